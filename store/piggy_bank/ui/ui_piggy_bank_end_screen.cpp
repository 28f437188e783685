/*
 * Presents the bank's growth after a won mission. CheckAndShow finds the bank, starts watching its
 * amount and shows the window if the bank qualifies; OnLateEnable then either opens the popup or
 * draws the count. Two watches have different lifetimes: the amount watch lasts until destruction,
 * the break watch only while the window is enabled. Each redraw goes through Refresh, which guards
 * RefreshContent against a missing bank, an inactive object and exceptions.
 */
#include "store/piggy_bank/ui/ui_piggy_bank_end_screen.hpp"

#include <exception>
#include <string>

#include "engine/ui/image.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "game/state/app/app.hpp"
#include "store/piggy_bank/ui/piggy_view_parts.hpp"

namespace Store::PiggyBank {

namespace {

// Names the delayed eating animation, so that a newer refresh or the destruction of the screen can
// cancel it.
constexpr const char* kPigEats = "PigEats";

void ReportNonFatal(const std::exception& error) {
    using HVFramework::Services::Analystics::AnalysticManager;
    // Without an analytics manager the error is dropped silently.
    if (auto* manager = HVFramework::Core::Singleton<AnalysticManager>::Instance())
        manager->LogEvent("PiggyBank_Non_Fatal",
                          {{"StackTrace", ""}, {"Message", std::string(error.what())}, {"Source", "Store.PiggyBank.UIPiggyBankEndScreen"}},
                          false);
}

}  // namespace

void UIPiggyBankEndScreen::Awake() {
    UIWindow::Awake();
    if (_piggyButton) _buttonHook = _piggyButton->onClick.Subscribe([this] { ShowPiggyPopup(); });
}

void UIPiggyBankEndScreen::CheckAndShow() {
    _piggyBankIndicator = HubPiggyBank();
    PiggyBankIndicator* indicator = _piggyBankIndicator.get();
    if (!indicator) return;
    // The event delivers old then new, while Refresh takes new then old, hence the swap. The watch
    // is set before Show and also when the window stays hidden; Refresh ignores events while
    // inactive.
    _amountWatch = indicator->StoredAmountChanged.Subscribe([this](int oldAmount, int newAmount) { Refresh(newAmount, oldAmount); });
    if (indicator->IsPiggyBankCanOpen() && indicator->ShoundShowOnLevel()) Show();
}

void UIPiggyBankEndScreen::OnLateEnable() {
    PiggyBankIndicator* indicator = _piggyBankIndicator.get();
    if (!indicator) return;
    if (indicator->MustShowPiggyPopup()) {
        if (_piggyBankPopup) _piggyBankPopup->Show();
        // Returning here skips the break watch, so on this path a break reaches the screen through
        // the amount watch, whose refresh finds an empty bank and dismisses.
        return;
    }
    Refresh(indicator->CurrentAmount(), indicator->OldAmount());
    _breakWatch = indicator->BrokenPiggyBank.Subscribe([this] { OnBroken(); });
}

void UIPiggyBankEndScreen::ShowPiggyPopup() {
    if (_piggyBankPopup) _piggyBankPopup->Show();
}

void UIPiggyBankEndScreen::Refresh(int newAmount, int oldAmount) {
    if (!_piggyBankIndicator || !gameObject()->activeInHierarchy()) return;
    try {
        RefreshContent(newAmount, oldAmount);
    } catch (const std::exception& error) {
        ReportNonFatal(error);
    }
}

void UIPiggyBankEndScreen::RefreshContent(int newAmount, int oldAmount) {
    PiggyBankIndicator& indicator = *_piggyBankIndicator;
    if (!indicator.IsPiggyBankCanOpen() || !indicator.ShoundShowOnLevel() || indicator.CurrentAmount() <= 0) {
        Dismiss();
        return;
    }
    if (indicator.IsFull()) {
        FullAnimations();
        if (_amountLabel) _amountLabel->SetNonAnimatedValue(newAmount);
    } else {
        // A refresh within the 0.4 s wait replaces the pending trigger, so the pig eats once
        // rather than once per refresh.
        CancelInvoke(kPigEats);
        Invoke([this] { if (_pigEatGoldAnimation) _pigEatGoldAnimation->SetTrigger("Start"); }, 0.4f, kPigEats);
        if (_amountLabel) {
            // The label is set to the old amount first so the count starts there: with 300 stored
            // and a deposit of 50 it runs from 250 to 300. At the default `_offset` of 0.6 the
            // next call passes 2.1.
            _amountLabel->SetNonAnimatedValue(oldAmount);
            _amountLabel->SetValue(newAmount, _offset + 1.5f, 0, true);
        }
    }
    ShowDeadline(indicator, _expireTimeContainer.get(), _expireTimeLabel.get(), _expireTimeLabelColor);
}

void UIPiggyBankEndScreen::FullAnimations() {
    // Both references are required: without the dialog the pig gets no animation either.
    if (!_pigImage || !_pigDialog) return;
    Engine::GameObject* pig = _pigImage->gameObject();
    const Engine::Vector3 scale = _pigImage->localScale();
    // The target x scale is negative, a mirrored pig. An image authored with a positive x scale
    // would shrink through zero width and flip on its way there.
    if (Engine::Tween* grow = KeptTween(pig, Engine::TweenKind::Scale, {scale.x, scale.y, scale.z, 0}, {-1.1f, 1.1f, 1.0f, 0},
                                        0.5f, Engine::LoopType::PingPong)) {
        grow->set_delay(_offset);
        grow->Restart();
    }
    if (auto* image = pig->GetComponent<Engine::UI::Image>()) {
        const Engine::Color from = image->color();
        KeptTween(pig, Engine::TweenKind::Color, {from.r, from.g, from.b, from.a},
                  {_animationColor.r, _animationColor.g, _animationColor.b, _animationColor.a}, 0.5f, Engine::LoopType::PingPong);
    }
    // The fade starts from the dialog's present alpha and runs once to fully opaque, so it needs
    // neither looping nor keeping.
    if (Engine::Tween* fade = Engine::Tween::To(_pigDialog->gameObject(), Engine::TweenKind::Alpha, {_pigDialog->alpha, 0, 0, 0},
                                                {1, 0, 0, 0}, 0.5f))
        fade->set_ignoreTimeScale(true);
}

void UIPiggyBankEndScreen::OnBroken() {
    Dismiss();
    // The popup is a separate window that may lie over this one, so it is closed too, but only if
    // it is open.
    if (_piggyBankPopup && _piggyBankPopup->gameObject()->activeSelf()) _piggyBankPopup->Dismiss();
}

void UIPiggyBankEndScreen::OnDisable() {
    // The next OnLateEnable subscribes again when it takes the counting path.
    _breakWatch = {};
    UIWindow::OnDisable();
}

void UIPiggyBankEndScreen::OnDestroy() {
    // The callbacks capture `this`, so the hooks and the pending animation must end before the
    // object does.
    _amountWatch = {};
    _buttonHook = {};
    CancelInvoke(kPigEats);
    UIWindow::OnDestroy();
}

}  // namespace Store::PiggyBank
