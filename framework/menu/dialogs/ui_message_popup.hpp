#pragma once
// Kestrova::UI::Menus::UIMessagePopup: the toast, one message strip shown for `aliveTime` seconds of
// real time (unaffected by the time scale), reached through static calls. The first toast created is
// the one live `instance` (a handle: a destroyed toast counts as absent and the next one created takes
// its place); a toast created while another lives destroys its own object. A new message while one
// shows replaces the text and restarts the period.
//
// Authored: "messageObject" (the strip), "labelMessage" (its text), "aliveTime" (seconds, default 3).
#include <string>
#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/text.hpp"

namespace Kestrova::UI::Menus {

class UIMessagePopup : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("messageObject", &UIMessagePopup::messageObject)
            .Field("labelMessage", &UIMessagePopup::labelMessage)
            .Field("aliveTime", &UIMessagePopup::aliveTime);
    }

    // Nothing without a live toast; else shows the message from now on.
    static void Show(const std::string& message);
    // Show of the key's localized text, the key itself (without a warning) when the table lacks it.
    static void ShowByKey(std::string_view localizeKey);
    static UIMessagePopup* Instance();

    bool Showing() const { return showing; }

    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::GameObject> messageObject;
    Engine::Ref<Engine::UI::Text> labelMessage;
    float aliveTime = 3.0f;

private:
    float lastTime = 0.0f;
    bool showing = false;
};

}  // namespace Kestrova::UI::Menus
