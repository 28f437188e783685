/*
 * Pays currency for watched videos and keeps the countdown to the wheel's next bonus spin current.
 * A button click goes to WatchVideo, but the balance changes only in the callback that the ad
 * service answers through. Apart from that, Update polls the wheel on each frame and redraws the
 * text and the clock from its answer. The click subscriptions made in Awake live in one list,
 * which OnDestroy clears before the base window is torn down.
 */
#include "store/ui/ui_free_video_popup.hpp"

#include "engine/localization/localization.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/timed/time_utils.hpp"
#include "services/ads/control.hpp"
#include "store/reward_popup.hpp"
#include "store/ui/video_button.hpp"

namespace Kestrova::UI::Menus {

namespace {

// A null object gives a null button, so callers can pass an unassigned field directly and test
// only the result.
Engine::UI::Button* ButtonBelow(Engine::GameObject* object) {
    return object ? object->GetComponentInChildren<Engine::UI::Button>(true) : nullptr;
}

}  // namespace

void UIFreeVideoPopUp::Awake() {
    UIPopupWindow::Awake();
    if (Engine::UI::Button* hard = ButtonBelow(_hardCurrencyWatchVideoButton.get()))
        _buttonHooks.push_back(hard->onClick.Subscribe([this] { WatchVideo(0); }));
    if (Engine::UI::Button* soft = ButtonBelow(_softCurrencyWatchVideoButton.get()))
        _buttonHooks.push_back(soft->onClick.Subscribe([this] { WatchVideo(1); }));
    if (_closeButton) _buttonHooks.push_back(_closeButton->onClick.Subscribe([this] { OnCancel(); }));
}

void UIFreeVideoPopUp::OnDestroy() {
    _buttonHooks.clear();
    UIPopupWindow::OnDestroy();
}

// Both buttons are brought up to date at each enabling, because the only other refresh is the one
// after a watched video, and that covers just the button used.
void UIFreeVideoPopUp::OnEnable() {
    UIPopupWindow::OnEnable();
    RefreshVideoButton(_hardCurrencyWatchVideoButton.get());
    RefreshVideoButton(_softCurrencyWatchVideoButton.get());
}

void UIFreeVideoPopUp::RefreshVideoButton(Engine::GameObject* object) {
    if (!object) return;
    Store::RefreshVideoButton(ButtonBelow(object), object->GetComponent<Engine::UI::CanvasGroup>());
}

void UIFreeVideoPopUp::WatchVideo(int index) {
    Hub::IAdsControl* ads = App::IsVaild() ? App::Ads() : nullptr;
    if (!ads) return;
    // The callback tests this Ref before it touches the popup, so an answer that comes after the
    // popup is gone grants nothing.
    Engine::Ref<UIFreeVideoPopUp> self(this);
    ads->ShowIncentivizedVideo(static_cast<int32_t>(HVFramework::Services::AdsModule::Video::VideoLocation::Home),
                               [self, index](bool watched) {
                                   if (!watched || !self || !App::IsVaild()) return;
                                   User::Profile* profile = App::User();
                                   auto* gift = dynamic_cast<Store::IRewardPopup*>(self->_giftPopup.get());
                                   // Another index pays nothing and shows no gift, yet the watched
                                   // video is still reported to the ad facade below.
                                   if (index == 0 || index == 1) {
                                       Engine::GameObject* object =
                                           (index == 0 ? self->_hardCurrencyWatchVideoButton : self->_softCurrencyWatchVideoButton).get();
                                       if (Engine::UI::Button* button = ButtonBelow(object)) button->set_interactable(false);
                                       if (index == 0) {
                                           if (profile) profile->SetHardCurrency(profile->HardCurrency() + self->_freeDiamondNum);
                                           // Soft currency is the first argument and hard the
                                           // second: with the default amounts, index 0 shows (0,
                                           // 1, 0, 0) and index 1 shows (500, 0, 0, 0).
                                           if (gift) gift->ShowReward(RewardsData::Info(0, self->_freeDiamondNum, 0, 0));
                                       } else {
                                           if (profile) profile->SetSoftCurrency(profile->SoftCurrency() + self->_freeCoinNum);
                                           if (gift) gift->ShowReward(RewardsData::Info(self->_freeCoinNum, 0, 0, 0));
                                       }
                                       // The Ref is tested again because the profile and gift
                                       // calls have run since the first test.
                                       if (self) self->RefreshVideoButton(object);
                                   }
                                   if (Hub::IAdsControl* facade = App::Ads()) facade->OnWatchedVideo();
                               });
}

void UIFreeVideoPopUp::OnCancel() {
    // A dismissal under way would make Dismiss do nothing: show turns it round, then it closes.
    if (Dismissing()) Show(DissmissCallBack());
    if (App::IsVaild())
        if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayBackButtonClip();
    Dismiss();
}

void UIFreeVideoPopUp::Update() {
    UIPopupWindow::Update();
    UpdateFreeSpin();
}

void UIFreeVideoPopUp::UpdateFreeSpin() {
    Hub::IWheelManager* wheel = App::IsVaild() ? App::WheelManager() : nullptr;
    if (!wheel) return;
    const System::DateTime next = wheel->NextSpinBonusDate();
    // Either extreme date means there is nothing to count down to, so the text is hidden and the
    // wheel is not asked for a bonus.
    if (next == System::DateTime::MinValue() || next == System::DateTime::MaxValue()) {
        if (_freeSpinText) _freeSpinText->gameObject()->SetActive(false);
    } else {
        if (_freeSpinText) _freeSpinText->gameObject()->SetActive(true);
        const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
        // With the next spin at 12:00:00 and the time at 11:58:30, the text shows the remaining 90
        // seconds followed by the localized suffix. At exactly 12:00:00 the comparison fails and
        // the wheel is asked to grant the spin instead.
        if (next > now) {
            if (_freeSpinText)
                _freeSpinText->set_text(TimeUtils::FormatTimeSpan2(next - now) + Engine::Localization::Get(_freeFormat));
        } else {
            wheel->CheckDailyBonus();
        }
    }
    // Read after CheckDailyBonus, so a spin granted in this frame can hide the clock at once.
    if (_clockObject) _clockObject->SetActive(!wheel->BonusSpinAvailable());
}

}  // namespace Kestrova::UI::Menus
