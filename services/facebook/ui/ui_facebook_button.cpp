/*
 * Drives the login button and pays the first-login reward. Creation, session changes and login
 * answers all lead to Refresh, which settles the reward and then decides whether the button shows.
 * The profile's HasReceivedFacebookGems flag is the shared guard that keeps these repeated
 * refreshes from paying twice.
 */
#include "services/facebook/ui/ui_facebook_button.hpp"

#include "engine/core/log.hpp"
#include "framework/menu/button_binding.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "services/facebook/ui/social_screens.hpp"

namespace Kestrova::UI::Menus {

void UIFacebookButton::Awake() {
    if (!_facebookButton) _facebookButton = gameObject()->GetComponent<Engine::UI::Button>();
    // Subscribed until OnDestroy, not just while enabled: Refresh can deactivate the button's
    // object, which may be this component's own, and later session changes must still arrive.
    if (auto* session = SocialScreens::Session())
        _sessionChanged = session->SessionStateChanged.Subscribe([this] { Refresh(); });
    _clicked = HVFramework::Menu::BindButton(_facebookButton, [this] { OnButtonClicked(); });
    Refresh();
}

void UIFacebookButton::OnDestroy() {
    _sessionChanged = {};
    _clicked = {};
}

void UIFacebookButton::Refresh() {
    User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
    if (_reward && _connectPosition && profile && profile->HasReceivedFacebookGems) {
        _reward->SetActive(false);
        // Only x is kept; y and z go to 0.
        SocialScreens::SetLocalPosition(*_connectPosition, {SocialScreens::LocalPosition(*_connectPosition).x, 0.0f, 0.0f});
    }
    auto* session = SocialScreens::Session();
    const bool loggedIn = session && session->Service().IsLoggedIn();
    // A logged-in state implies a session and hence a valid hub, which PayFirstLoginReward relies
    // on when it reads App::User() unchecked.
    if (loggedIn) PayFirstLoginReward();
    const bool offered = session && session->Service().IsInitialized() && !loggedIn && session->IsEnabled();
    if (_facebookButton) _facebookButton->gameObject()->SetActive(offered);
}

void UIFacebookButton::PayFirstLoginReward() {
    User::Profile* profile = App::User();
    if (!profile || profile->HasReceivedFacebookGems) return;
    // A balance of 25 becomes 35, and the event carries the change 10 and the new balance 35.
    // Balance and flag are both set before SaveGame, so one save holds both.
    profile->SetHardCurrency(profile->HardCurrency() + kFirstLoginReward);
    profile->HasReceivedFacebookGems = true;
    KestrovaAnalystics::CurrencyVariation("Hard", "FacebookLogin", kFirstLoginReward, profile->HardCurrency(), nullptr);
    App::SaveGame();
    SocialScreens::ShowReward(_giftPopup.get(), RewardsData::Info(0, kFirstLoginReward, 0, 0));
}

void UIFacebookButton::OnButtonClicked() {
    auto* session = SocialScreens::Session();
    if (!session) return;
    // The login answer may come after the button is gone, so the callback holds a reference it can
    // test, not a bare this.
    Engine::Ref<UIFacebookButton> self(this);
    session->Login([self](bool loggedIn) {
        if (!self) return;
        // A failed login refreshes the button too; only the toast and the log line need success.
        self->Refresh();
        if (!loggedIn) return;
        SocialScreens::ShowMessage("Login Succeeded!");
        Engine::Debug::Log("Facebook Login: connected");
    });
}

}  // namespace Kestrova::UI::Menus
