#pragma once
// Kestrova::UI::Menus::UIFacebookButton: the social network's login button. It shows only while the
// session's service is up, nobody is logged in and the session's settings allow logins. Any refresh
// while a user is logged in pays the one-time reward of the first login (10 hard currency, the profile's
// `HasReceivedFacebookGems`), logged as a "Hard" currency change of kind "FacebookLogin", saved at once
// and confirmed in the reward popup. Once paid, the badge is hidden and the label moves to the middle.
//
// Refreshes at creation and at every session beginning; the click logs in and refreshes on the answer,
// with the toast "Login Succeeded!" for a successful one.
//
// Authored: "_facebookButton" (the component's own button when unset), "_reward" (the reward badge),
// "_connectPosition" (the label's transform), "_giftPopup" (the reward confirmation).
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/selectable.hpp"

namespace Kestrova::UI::Menus {

class UIFacebookButton : public Engine::Behaviour {
public:
    static constexpr int kFirstLoginReward = 10;

    static void Reflect(auto& t) {
        t.Field("_facebookButton", &UIFacebookButton::_facebookButton)
            .Field("_reward", &UIFacebookButton::_reward)
            .Field("_connectPosition", &UIFacebookButton::_connectPosition)
            .Field("_giftPopup", &UIFacebookButton::_giftPopup);
        t.Method("OnButtonClicked", &UIFacebookButton::OnButtonClicked).Method("Refresh", &UIFacebookButton::Refresh);
    }

    void Awake() override;
    void OnDestroy() override;

    void Refresh();
    void OnButtonClicked();

private:
    void PayFirstLoginReward();

    Engine::Ref<Engine::UI::Button> _facebookButton;
    Engine::Ref<Engine::GameObject> _reward;
    Engine::Ref<Engine::Transform> _connectPosition;
    Engine::Ref<Engine::Component> _giftPopup;
    Engine::Connection _sessionChanged;
    Engine::Connection _clicked;
};

}  // namespace Kestrova::UI::Menus
