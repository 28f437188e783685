#pragma once
// FacebookFriendItem: a plain friend entry with a gift button. Setting its user refreshes the picture and
// the name; while active a change of its own user's record refreshes it too. The button sends the user
// hard currency, whose success only writes the log line "send succrss!".
//
// Authored: "picture" (raw image), "userName" (text), "sendButton" (button).
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace HVFramework::Services::SocialNetworking {
class IUser;
}

class FacebookFriendItem : public Engine::Behaviour {
public:
    static constexpr const char* DIAMOND_KEY = "Diamond";  // carried; nothing reads it

    static void Reflect(auto& t) {
        t.Field("picture", &FacebookFriendItem::picture)
            .Field("userName", &FacebookFriendItem::userName)
            .Field("sendButton", &FacebookFriendItem::sendButton);
        t.Method("OnButtonClick", &FacebookFriendItem::OnButtonClick);
    }

    // The friend by id (the session keeps the record); empty for none.
    const std::string& User() const { return _userId; }
    void SetUser(const HVFramework::Services::SocialNetworking::IUser* user);

    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick();
    void UpdateUI();

    Engine::Ref<Engine::UI::RawImage> picture;
    Engine::Ref<Engine::UI::Text> userName;
    Engine::Ref<Engine::UI::Button> sendButton;

private:
    std::string _userId;
    Engine::Connection _userChanged;
    Engine::Connection _clicked;
};
