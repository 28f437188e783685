/*
 * Gives a player short of energy two ways to get more: a rewarded video, paid in the ad callback,
 * or a request to friends, prepared on the friends window before its screen opens. A separate mark
 * records that the popup was opened for a mission, and callers combine it with the popup's active
 * state through ShouldAutoStartMission. Click subscriptions last from Awake to OnDestroy.
 */
#include "store/ui/ui_not_enough_energy.hpp"

#include "engine/ui/canvas_group.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "services/ads/control.hpp"
#include "store/reward_popup.hpp"
#include "store/ui/video_button.hpp"

namespace Kestrova::UI::Menus {

namespace {

}  // namespace

void UINotEnoughEnergy::Awake() {
    UIPopupWindow::Awake();
    if (_hardCurrencyWatchVideoButton) _buttonHooks.push_back(_hardCurrencyWatchVideoButton->onClick.Subscribe([this] { WatchVideo(); }));
    if (_askFriendsButton) _buttonHooks.push_back(_askFriendsButton->onClick.Subscribe([this] { AskForEnergy(); }));
    if (_closeButton) _buttonHooks.push_back(_closeButton->onClick.Subscribe([this] { OnCancel(); }));
}

void UINotEnoughEnergy::OnDestroy() {
    _buttonHooks.clear();
    UIPopupWindow::OnDestroy();
}

void UINotEnoughEnergy::OnEnable() {
    UIPopupWindow::OnEnable();
    RefreshVideoButton();
}

void UINotEnoughEnergy::RefreshVideoButton() {
    Engine::UI::Button* button = _hardCurrencyWatchVideoButton.get();
    // The canvas group is looked up on the button's own object; without a button the helper is
    // still called, with both arguments null.
    Store::RefreshVideoButton(button, button ? button->gameObject()->GetComponent<Engine::UI::CanvasGroup>() : nullptr);
}

void UINotEnoughEnergy::ShowNotEnoughEnergy() {
    // Set before Show, so code that runs during the showing already finds the mark.
    _shouldAutoStartMission = true;
    Show();
}

bool UINotEnoughEnergy::ShouldAutoStartMission() const {
    // The mark outlives the showing, so the active state is what turns the answer false once the
    // popup is hidden.
    return gameObject()->activeInHierarchy() && _shouldAutoStartMission;
}

void UINotEnoughEnergy::WatchVideo() {
    Hub::IAdsControl* ads = App::IsVaild() ? App::Ads() : nullptr;
    if (!ads) return;
    Engine::Ref<UINotEnoughEnergy> self(this);
    ads->ShowIncentivizedVideo(static_cast<int32_t>(HVFramework::Services::AdsModule::Video::VideoLocation::NotEnoughEnergy),
                               [self](bool watched) {
                                   // An unfinished video, a popup already gone or an app no longer
                                   // valid ends here, before energy is added or the ad facade is
                                   // told.
                                   if (!watched || !self || !App::IsVaild()) return;
                                   if (self->_hardCurrencyWatchVideoButton) self->_hardCurrencyWatchVideoButton->set_interactable(false);
                                   if (User::Profile* profile = App::User()) profile->SetEnergy(profile->Energy() + 1);
                                   if (auto* gift = dynamic_cast<Store::IRewardPopup*>(self->_giftPopup.get()))
                                       gift->ShowReward(RewardsData::Info(0, 0, 1, 0));
                                   self->RefreshVideoButton();
                                   if (Hub::IAdsControl* facade = App::Ads()) facade->OnWatchedVideo();
                               });
}

void UINotEnoughEnergy::AskForEnergy() {
    if (_uiFriendMenu) {
        // Written before the screen is shown, so the friends window already holds the energy
        // request when it opens.
        _uiFriendMenu->requestType = UIFriendRequestType::AskFor;
        _uiFriendMenu->requestObjectType = UIFreiendRequestObjectType::Energy;
    }
    Dismiss();
    // The field holds a plain component, so the navigator interface is found by a cast. If it is
    // unassigned or of another kind, the cast gives null and the popup closes without opening the
    // friends screen.
    if (auto* navigator = dynamic_cast<HVFramework::Menu::IMenuNavigator*>(_menu.get()))
        navigator->ShowScreenComponent(_friendMenuScreen.get());
}

void UINotEnoughEnergy::OnCancel() {
    if (App::IsVaild())
        if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayBackButtonClip();
    Dismiss();
}

}  // namespace Kestrova::UI::Menus
