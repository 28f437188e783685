/*
 * Draws the store's mod cards and reports taps on them. An owned card needs its copy set before
 * Init, which subscribes to the copy's events. Those handlers merely record what changed; a later
 * UpdateUI turns it into new texts, a flash and, after a gain, the experience bar. The redraw flag
 * is cleared in EndFlash, so refresh and flash belong together. Highlight holds the flash and
 * lifts the card until HideHighlight, while a not-owned card has just the lift.
 */
#include "mods/ui/ui_mod_cards.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/time.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/tasks/task.hpp"
#include "framework/core/singleton.hpp"
#include "framework/menu/button_binding.hpp"
#include "framework/format/formatting_extensions.hpp"
#include "game/state/app/app.hpp"
#include "mods/mod_data.hpp"
#include "mods/ui/ui_mod_support.hpp"

namespace Player::Mod::UI {

// The override alone is not enough: order 10 still counts as not showing, 11 as showing. Highlight
// only switches the override, so the order has to come from the canvas itself.
bool IsCardShowing(const Engine::UI::Canvas* canvas) { return canvas && canvas->overrideSorting && canvas->sortOrder > 10; }

void UIModOwned::Awake() {
    if (_canvas) _canvas->overrideSorting = false;
    _click = HVFramework::Menu::BindButton(_button, [this] { OnClickedModOwnedUI(); });
}

void UIModNotOwned::Awake() { _click = HVFramework::Menu::BindButton(_button, [this] { OnClickedModUI(); }); }

void UIModOwned::Init() {
    if (_modObj) {
        if (_upgrModXpbar) _upgrModXpbar->gameObject()->SetActive(false);
        _oldXpAmount = 0;
        _newXpAmount = 0;
        _mustShowXPBar = false;
        _xpChanged = _modObj->ModCurrentXpChanged.Subscribe([this](ModItem& item, int32_t oldXp, int32_t newXp) {
            if (&item != _modObj.get()) return;
            _mustUpdateUI = true;
            // Every experience change asks for a redraw, but only a gain arms the bar; a drop
            // keeps the last recorded gain.
            if (oldXp < newXp) {
                _mustShowXPBar = true;
                _oldXpAmount = oldXp;
                _newXpAmount = newXp;
            }
        });
        _amountChanged = _modObj->ModAmountChanged.Subscribe([this](ModItem& item, int32_t oldAmount, int32_t newAmount) {
            if (&item != _modObj.get()) throw std::logic_error("ModItemUI: subscribed to an Event from another ModItem");
            // A shrinking stack sets no flag; its label is rewritten when the equipped copies
            // change.
            if (oldAmount < newAmount) _mustUpdateUI = true;
        });
        _levelChanged = _modObj->ModLevelChanged.Subscribe([this](ModItem& item, int32_t oldLevel, int32_t newLevel) {
            if (oldLevel < newLevel && &item == _modObj.get()) {
                _mustUpdateUI = true;
                _justLeveledUp = true;
            }
        });
        if (ModManager* manager = ScreenModManager())
            _equippedChanged = manager->EquippedModChanged.Subscribe([this] {
                UpdateAmount();
                UpdateEquippedDimming();
            });
        _hasSubscribed = true;
    }
    SetupUI();
    StartFlash(true);
    UpdateEquippedDimming();
}

void UIModOwned::SetupUI() {
    if (!_modObj) return;
    if (_icon) _icon->set_sprite(_modObj->ModInfo()->Icon());
    if (_lblLevel) _lblLevel->set_text(HVFramework::Util::BigNumerFormatting::IntFormattingExtension::ToRoman(_modObj->CurrentLevel()));
    const bool upgradable = _modObj->ModType() == ModType::Upgradable;
    Engine::SetActiveIfPresent(_ownedTempBg, !upgradable);
    Engine::SetActiveIfPresent(_ownedUpgrBg, upgradable);
    if (_lblAmount) _lblAmount->gameObject()->SetActive(!upgradable);
    UpdateAmount();
    if (_canvas) _canvas->overrideSorting = false;
}

void UIModOwned::UpdateAmount() {
    if (_lblAmount && _modObj) _lblAmount->set_text(Engine::FormatText("x{0}", {_modObj->Amount()}));
}

void UIModOwned::UpdateEquippedDimming() {
    if (_canvasGroup) _canvasGroup->alpha = IsInSlot(_modObj.get()) ? 0.2f : 1.0f;
}

void UIModOwned::UpdateUI() {
    StartFlash(true);
    if (!_modObj) return;
    if (_lblLevel) _lblLevel->set_text(HVFramework::Util::BigNumerFormatting::IntFormattingExtension::ToRoman(_modObj->CurrentLevel()));
    UpdateAmount();
    if (_mustShowXPBar) StartCoroutine("AnimateXpBar", AnimateXpBar());
}

Engine::IEnumerator UIModOwned::AnimateXpBar() {
    // Fractions are of the current level's need: a gain from 30 to 60 with 100 needed fills 0.3 to
    // 0.6. A need of 0 gives an empty bar instead of a division by zero.
    const float needed = static_cast<float>(_modObj->XpToNextLvl());
    float start = needed != 0 ? static_cast<float>(_oldXpAmount) / needed : 0.0f;
    float end = needed != 0 ? static_cast<float>(_newXpAmount) / needed : 0.0f;
    // After a level-up the old amount belongs to an earlier level, so the bar starts at 0: 20 of
    // 200 now runs from 0 to 0.1. Clearing the flag lets the next plain gain start from its old
    // amount.
    if (_justLeveledUp) {
        start = 0.0f;
        end = needed != 0 ? static_cast<float>(_modObj->CurrentXp()) / needed : 0.0f;
        _justLeveledUp = false;
    }
    if (_upgrModXpbar) {
        _upgrModXpbar->set_value(start);
        _upgrModXpbar->gameObject()->SetActive(true);
    }
    if (_xpBarTween) _xpBarTween->PlayForward();
    float elapsed = 0.0f;
    // The last pass overshoots the duration and the clamp makes t exactly 1, so the bar lands on
    // its end value.
    while (elapsed <= _lerpDuration) {
        elapsed += Engine::Time::deltaTime();
        const float t = _lerpDuration > 0 ? std::clamp(elapsed / _lerpDuration, 0.0f, 1.0f) : 1.0f;
        if (_upgrModXpbar) _upgrModXpbar->set_value(start + (end - start) * t);
        co_yield Engine::NextFrame{};
    }
    if (_xpBarTween) {
        _xpBarTween->Rewind();
        _xpBarTween->PlayBackwards();
    }
    // Keeps the bar visible while its tween plays back.
    co_yield Engine::WaitForSeconds{_lerpDuration};
    if (_upgrModXpbar) _upgrModXpbar->gameObject()->SetActive(false);
}

void UIModOwned::Highlight() {
    StartFlash(false);
    if (_highlightAnimation) {
        _highlightAnimation->Rewind();
        _highlightAnimation->PlayForward();
    }
    if (_canvas) _canvas->overrideSorting = true;
}

void UIModOwned::HideHighlight() {
    _autoEndFlash = true;
    EndFlash();
    PauseTween(_highlightAnimation.get());
    if (_canvas) _canvas->overrideSorting = false;
}

void UIModOwned::StartFlash(bool autoEnd) {
    if (_flash && !_flash->gameObject()->activeSelf()) _flash->gameObject()->SetActive(true);
    _autoEndFlash = autoEnd;
    if (_flash) _flash->PlayForward();
}

void UIModOwned::EndFlash() {
    // A highlighted card keeps its flash and redraw flag until HideHighlight turns auto-end on and
    // calls this again.
    if (!_autoEndFlash) return;
    if (_flash) _flash->PlayBackwards();
    _mustUpdateUI = false;
}

void UIModOwned::OnClickedModOwnedUI() {
    // Listeners run before the card lifts itself, so a handler that clears the highlight of all
    // cards does not undo this one.
    if (!IsCardShowing(_canvas.get()) && PressedModOwnedUI.HasListeners()) {
        PressedModOwnedUI(this);
        Highlight();
    }
    Engine::SetActiveIfPresent(_arrowPointer, false);
}

void UIModOwned::OnDestroy() {
    if (!_hasSubscribed) return;
    _xpChanged.Disconnect();
    _amountChanged.Disconnect();
    _levelChanged.Disconnect();
    // This event belongs to the manager, not to the copy, so it is released only while the app is
    // valid.
    if (App::IsVaild()) _equippedChanged.Disconnect();
}

void UIModNotOwned::SetupUI() {
    if (_icon && _modData) _icon->set_sprite(_modData->Icon());
}

void UIModNotOwned::OnClickedModUI() {
    if (IsCardShowing(_canvas.get())) return;
    if (PressedModNotOwnedUI.HasListeners()) PressedModNotOwnedUI(this);
}

void UIModNotOwned::Highlight() {
    if (_canvas) _canvas->overrideSorting = true;
}

void UIModNotOwned::HideHighlight() {
    if (_canvas) _canvas->overrideSorting = false;
}

}  // namespace Player::Mod::UI
