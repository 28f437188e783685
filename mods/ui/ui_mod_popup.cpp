/*
 * Fills the mod bubbles with text, places them beside a tapped point and turns their button
 * presses into equip, unequip and replace calls on the mod manager. The caller runs SetupInfo
 * first, which stores the copy or definition, and then Show, which positions the container and
 * opens the window. In UIModPopup a press either acts at once and dismisses, or leaves the popup
 * open for a confirmation, an error or a slot choice. The stored copy and the pressed slot index
 * carry the state between those steps. RegisterModsTypes registers the popups together with the
 * manager, card, slot and store types.
 */
#include "mods/gacha/gatch_types.hpp"
#include "mods/ui/ui_mod_popup.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/type_builder.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/core/singleton.hpp"
#include "framework/menu/button_binding.hpp"
#include "game/state/app/app.hpp"
#include "mods/content/mod_assets_collector.hpp"
#include "mods/mod_data.hpp"
#include "mods/mod_manager.hpp"
#include "mods/store/mod_analystics.hpp"
#include "mods/store/store_mod_pack_data.hpp"
#include "mods/ui/ui_mod_cards.hpp"
#include "mods/ui/ui_mod_equipped.hpp"
#include "mods/ui/ui_mod_store.hpp"
#include "mods/ui/ui_mod_support.hpp"

namespace Player::Mod::UI {
namespace {

constexpr float kSlideSeconds = 0.3f;

std::string Upper(std::string text) {
    // The character is taken as unsigned because std::toupper is undefined for negative values
    // other than EOF, which a plain char above 127 can be. The change is made byte by byte, so the
    // length stays the same.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
bool IsActive(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }
// Null when the app is not valid, so callers test the result before playing a sound.
Hub::IMenuMusic* Music() { return App::IsVaild() ? App::MenuMusic() : nullptr; }

}  // namespace

// The slide is worked out from the tapped point. With pos.y -200, _offset.y -150 and _deltaRate
// 0.4 the container jumps by -60 to -260 and then slides to -350. Flipped, the offset becomes
// +150: it jumps to -140 and slides to -50.
void UIModPopupEx::Show(Engine::Vector3 pos, CloseCallback callback) {
    if (!_container) {
        transform()->set_position(pos);
        UIPopupWindow::Show(std::move(callback));
        return;
    }
    const Engine::RectTransform::RectValue canvas = _canvasRect ? _canvasRect->rect() : Engine::RectTransform::RectValue{};
    const float halfWidth = canvas.width / 2;
    const float halfHeight = canvas.height / 2;

    // The container must stand on the point before the edge test, since offsetMin and offsetMax
    // follow from the anchored position.
    _container->anchoredPosition = {pos.x, pos.y};
    const float y0 = pos.y;
    // Tests where the bottom edge would be after the whole offset, not where it is now. On a
    // canvas 1080 high the limit is -540: a bottom edge at -450 with an offset of -150 would reach
    // -600, so the bubble flips.
    const bool flip = _container->offsetMin().y + _offset.y < -halfHeight;
    const Engine::Vector3 scale = flip ? Engine::Vector3{1, -1, 1} : Engine::Vector3{1, 1, 1};
    _container->set_localScale(scale);
    if (_bgRect) _bgRect->set_localScale(scale);
    const float d = flip ? -_offset.y : _offset.y;

    _container->anchoredPosition = _container->anchoredPosition + Engine::Vector2{_offset.x, d * _deltaRate};

    if (_bgRect) {
        // Both edges are read after the jump, so they include _offset.x. With a half width of 500,
        // a container 300 wide and left at -560, the pivot becomes 0.5 - 60 / 300 = 0.3; with
        // right at 560 it becomes 0.7. A lower pivot moves the background right, a higher one
        // moves it left.
        const float left = _container->offsetMin().x;
        const float right = _container->offsetMax().x;
        const float width = _container->rect().width;
        float pivotX = 0.5f;
        if (width > 0 && left < -halfWidth)
            pivotX = 0.5f + (halfWidth + left) / width;
        else if (width > 0 && right > halfWidth)
            pivotX = 0.5f + (right - halfWidth) / width;
        _bgRect->set_pivot({pivotX, 0.5f});
    }
    UIPopupWindow::Show(std::move(callback));
    // The slide is made after the window woke: a window gathers the tweens of its direct children once,
    // and this one, dying at its end, must not be among those its dismissals wait for.
    for (Engine::Tween* old : _container->gameObject()->GetComponents<Engine::Tween>())
        if (old->autoKill() && old->kind() == Engine::TweenKind::AnchoredPosition) Engine::DestroyImmediate(old);
    // The tween starts where the jump ended, so it covers only the remaining share of the offset,
    // 0.6 of it at a rate of 0.4.
    const Engine::Vector2 at = _container->anchoredPosition;
    Engine::Tween::To(_container->gameObject(), Engine::TweenKind::AnchoredPosition, {at.x, at.y, 0, 0}, {at.x, y0 + d, 0, 0}, kSlideSeconds);
}

void UIModPopup::Awake() {
    UIModPopupEx::Awake();
    _clicks.push_back(HVFramework::Menu::BindButton(_equipButton, [this] { OnPressedEquipButton(); }));
    _clicks.push_back(HVFramework::Menu::BindButton(_yesButton, [this] { OnPressedUnequipYes(); }));
    _clicks.push_back(HVFramework::Menu::BindButton(_noButton, [this] { MustDismiss(); }));
    _clicks.push_back(HVFramework::Menu::BindButton(_closeButton, [this] { OnCancel(); }));
}

void UIModNotownedPopup::Awake() {
    UIModPopupEx::Awake();
    _close = HVFramework::Menu::BindButton(_closeButton, [this] { OnCancel(); });
}

// Hides the bubble alone and keeps the popup object active, so slot selection and the confirmation
// can go on without it.
void UIModPopup::ShowContainer(bool value) {
    if (_container) _container->gameObject()->SetActive(value);
}

// Prepares the popup for one copy and must run before the buttons are used. The confirmation and
// the pressed slot are reset first, so a slot chosen for an earlier copy cannot reach
// OnPressedUnequipYes.
void UIModPopup::SetupInfo(std::shared_ptr<ModItem> modItem) {
    Engine::SetActiveIfPresent(_unequipConfirm, false);
    _pressedSlot = -1;
    if (!modItem) throw std::invalid_argument("ModInfoPopUp.SetUpInfo: null reference of mod!");
    _modObj = std::move(modItem);
    // Taken once here; it picks both the button's label and the branch in OnPressedEquipButton.
    _isEquipped = IsInSlot(_modObj.get());
    ModData& data = *_modObj->ModInfo();

    if (_modNameLbl) _modNameLbl->set_text(data.Title());
    if (_modLvlLbl) _modLvlLbl->set_text(Engine::FormatText(Upper(Engine::Localization::Get("ModLvl")), {_modObj->CurrentLevel()}));
    if (_modDescLbl) _modDescLbl->set_text(_modObj->ModDescription());
    if (_modMaxDescLbl) _modMaxDescLbl->set_text(Engine::Localization::Get("ModLvlMax") + data.GetModMaxDescription());
    if (_modTypeLbl) _modTypeLbl->set_text(data.ModTypeString());

    const bool upgradable = _modObj->ModType() == ModType::Upgradable;
    if (_tempModDuration) _tempModDuration->gameObject()->SetActive(!upgradable);
    if (_upgrModXpProgressBar) _upgrModXpProgressBar->gameObject()->SetActive(upgradable);
    data.UpdateAllModStats(*_modObj);
    if (upgradable) {
        const int32_t needed = _modObj->XpToNextLvl();
        float fraction = needed != 0 ? static_cast<float>(_modObj->CurrentXp()) / static_cast<float>(needed) : 0.0f;
        // Progress below one percent is shown as none: 1 of 250 XP gives 0.004 and reads 0.00%,
        // while 50 of 200 gives 25.00%. A need of 0 also gives 0 instead of a division by zero.
        if (fraction > 0 && fraction < 0.01f) fraction = 0;
        std::string xpText = Engine::FormatText("{0:0.00}%", {fraction * 100});
        // The top level overrides the computed progress, whatever XP the copy holds.
        if (_modObj->CurrentLevel() == data.MaxLevel()) {
            fraction = 1;
            xpText = "MAX";
        }
        if (_upgrModXpProgressBar) _upgrModXpProgressBar->set_value(fraction);
        if (_upgrModXpLbl) {
            _upgrModXpLbl->gameObject()->SetActive(true);
            _upgrModXpLbl->set_text(xpText);
        }
    } else {
        if (_upgrModXpLbl) _upgrModXpLbl->gameObject()->SetActive(false);
        if (_tempModDuration) {
            if (auto* temporary = dynamic_cast<TemporaryModData*>(&data)) _tempModDuration->set_text(temporary->DurationString());
        }
    }
    if (_equipBtnLbl) _equipBtnLbl->set_text(Upper(Engine::Localization::Get(_isEquipped ? "UnequipButton" : "EquipButton")));
}

void UIModPopup::Show(Engine::Vector3 pos, CloseCallback callback) {
    // An earlier use may have ended during slot selection with the container hidden, so it is
    // turned on again here.
    ShowContainer(true);
    Engine::SetActiveIfPresent(_selectSlotGo, false);
    Engine::SetActiveIfPresent(_sameKindError, false);
    UIModPopupEx::Show(pos, std::move(callback));
}

void UIModPopup::ShowSameKindError() {
    Engine::SetActiveIfPresent(_sameKindError, true);
    if (_sameKindErrorAnimation) {
        // Rewinding lets a repeated press replay the animation from its start.
        _sameKindErrorAnimation->Rewind();
        _sameKindErrorAnimation->PlayForward();
    }
    if (_sameKindErrorAudio) _sameKindErrorAudio->Play();
}

void UIModPopup::OnPressedEquipButton() {
    ModManager* manager = ScreenModManager();
    if (!manager || !_modObj) return;
    if (_isEquipped) {
        // A temporary copy is not taken out yet: the confirmation opens and OnPressedUnequipYes
        // finishes the work. Without a confirmation object the copy is unequipped directly.
        if (_modObj->ModType() == ModType::Temporary && _unequipConfirm) {
            _unequipConfirm->SetActive(true);
            return;
        }
        manager->UnequipMod(*_modObj);
        MustDismiss();
    } else {
        ModSlotInfoList& slots = manager->ModSlotInfoListContainer();
        const auto equipped = slots.EquippedMods();
        // Compares definitions, not copies, so two copies of one mod count as the same kind even
        // at different levels.
        const bool sameKind = std::any_of(equipped.begin(), equipped.end(), [this](const auto& e) { return e->ModInfo() == _modObj->ModInfo(); });
        if (sameKind) {
            ShowSameKindError();
            return;
        }
        const auto count = static_cast<int32_t>(equipped.size());
        const int32_t available = slots.AvailableSlotsCount();
        // With 3 available slots, 2 equipped mods leave room and the copy goes in directly, 3
        // start slot selection, and 4 break the invariant and throw.
        if (count == available) {
            ShowContainer(false);
            Engine::SetActiveIfPresent(_selectSlotGo, true);
            if (_modStore) _modStore->HighlightSlotForSelected();
        } else if (count < available) {
            manager->EquipMod(_modObj);
            MustDismiss();
        } else {
            throw std::logic_error("ModInfoPopUp: Error more Mods equipped than Available Slots!!!!");
        }
    }
    // Reached after an equip, an unequip or the start of slot selection; the confirmation and the
    // same-kind error return earlier and stay without this sound.
    if (Hub::IMenuMusic* music = Music()) music->PlayEquipWeaponSound();
}

void UIModPopup::SelectSlot(ModSlot* slot) {
    ModManager* manager = ScreenModManager();
    if (!manager || !slot || !_modObj) return;
    // The index is stored before the confirmation opens, because OnPressedUnequipYes takes no
    // argument and reads the slot from here.
    _pressedSlot = manager->GetModSlotIndex(slot);
    const std::shared_ptr<ModItem>& held = slot->GetModItem();
    if (held && held->ModType() == ModType::Temporary && _unequipConfirm) {
        ShowContainer(false);
        Engine::SetActiveIfPresent(_selectSlotGo, false);
        _unequipConfirm->SetActive(true);
        return;
    }
    manager->EquipMod(_modObj, slot);
    MustDismiss();
}

// Finishes what the confirmation asked about: a copy that is in a slot is taken out, otherwise it
// replaces the one in the pressed slot.
void UIModPopup::OnPressedUnequipYes() {
    Engine::SetActiveIfPresent(_unequipConfirm, false);
    ModManager* manager = ScreenModManager();
    if (!manager || !_modObj) return;
    ModSlotInfoList& slots = manager->ModSlotInfoListContainer();
    std::shared_ptr<ModItem> usedUp;
    if (IsInSlot(_modObj.get())) {
        manager->UnequipMod(*_modObj);
        usedUp = _modObj;
    } else if (_pressedSlot >= 0) {
        // The held copy is fetched before EquipMod, since afterwards the slot no longer stands for
        // the replaced one. The shared pointer keeps it alive for the log call below.
        if (ModSlot* slot = slots.GetSlot(_pressedSlot)) usedUp = slot->GetModItem();
        manager->EquipMod(_modObj, _pressedSlot);
    } else {
        manager->EquipMod(_modObj);
        const auto equipped = slots.EquippedMods();
        if (!equipped.empty()) usedUp = equipped.back();
    }
    if (usedUp) ModAnalystics::LogDestroyMod(*usedUp);
    MustDismiss();
}

void UIModPopup::MustDismiss() {
    // Both overlays go off even when CanDismiss then refuses to close the window.
    if (IsActive(_unequipConfirm)) _unequipConfirm->SetActive(false);
    if (IsActive(_sameKindError)) _sameKindError->SetActive(false);
    if (CanDismiss()) Dismiss();
}

// Leaves the overlays as they are; SetupInfo clears the confirmation and Show clears the error at
// the next opening.
void UIModPopup::OnCancel() {
    if (Hub::IMenuMusic* music = Music()) music->PlayBackButtonClip();
    if (CanDismiss()) Dismiss();
}

void UIModNotownedPopup::SetupInfo(ModData* modInfo) {
    if (!modInfo) return;
    _modInfo = modInfo;
    if (_modNameLbl) _modNameLbl->set_text(modInfo->Title());
    // The maximum-level stats are calculated before the maximum description is requested; keep
    // this order.
    modInfo->CalcSpecificModStatForMax();
    if (_modDescLbl) _modDescLbl->set_text(modInfo->GetModMaxDescription());
}

void UIModNotownedPopup::SetupInfo(const std::string& title, const std::string& dec) {
    if (_modNameLbl) _modNameLbl->set_text(title);
    if (_modDescLbl) _modDescLbl->set_text(dec);
}

void UIModNotownedPopup::OnCancel() {
    if (Hub::IMenuMusic* music = Music()) music->PlayBackButtonClip();
    if (CanDismiss()) Dismiss();
}

void RegisterModsTypes() {
    // The strings are the registered names, so renaming a C++ class does not change them.
    Engine::RegisterType<UIModPopupEx>("Player.Mod.UI.UIModPopupEx");
    Engine::RegisterType<UIModNotownedPopup>("Player.Mod.UI.UIModNotownedPopup");
    Engine::RegisterType<ModManager>("Player.Mod.ModManager");
    Engine::RegisterType<Asset::ModAssetsCollector>("Player.Mod.Asset.ModAssetsCollector");
    Store::RegisterModStoreTypes();
    Engine::RegisterType<UIModPopup>("Player.Mod.UI.UIModPopup");
    Engine::RegisterType<UIModOwned>("Player.Mod.UI.UIModOwned");
    Engine::RegisterType<UIModNotOwned>("Player.Mod.UI.UIModNotOwned");
    Engine::RegisterType<UIModEquipped>("Player.Mod.UI.UIModEquipped");
    Engine::RegisterType<UIModEquippedList>("Player.Mod.UI.UIModEquippedList");
    Engine::RegisterType<UIModSlotBtnItem>("Player.Mod.UI.UIModSlotBtnItem");
    Engine::RegisterType<UIModStore>("Player.Mod.UI.UIModStore");
    Gatch::RegisterGatchTypes();
}

}  // namespace Player::Mod::UI
