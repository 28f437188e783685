#pragma once
// Kestrova::UI::Menus::UIFacebookUser: the player's badge. While active it refreshes at every user-record
// change and every session beginning: the avatar takes the local user's picture while a user is logged
// in, and the name always shows the online identity's `UserName` (reached through the hub's face, since
// the identity lives above services/).
//
// Authored: "_userAvatar" (raw image), "_userName" (text).
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace Kestrova::UI::Menus {

class UIFacebookUser : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_userAvatar", &UIFacebookUser::_userAvatar).Field("_userName", &UIFacebookUser::_userName);
    }

    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();

private:
    Engine::Ref<Engine::UI::RawImage> _userAvatar;
    Engine::Ref<Engine::UI::Text> _userName;
    Engine::Connection _userChanged;
    Engine::Connection _sessionChanged;
};

}  // namespace Kestrova::UI::Menus
