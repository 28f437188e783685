#pragma once
// The loading page's failure popup: a message and a Retry button. Inactive until shown.
//
// Authored: "_txtMessage" (the message text), "_btnRetry" (optional: its clicks call OnRetryClicked; an
// authored action list can call the named method "OnRetryClicked" instead).
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

class UIMainPopup : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_txtMessage", &UIMainPopup::_txtMessage).Field("_btnRetry", &UIMainPopup::_btnRetry);
        t.Method("OnRetryClicked", &UIMainPopup::OnRetryClicked);
    }

    // Raised when the player presses Retry, after the popup has closed.
    Engine::Event<> OnPopupClose;

    // A non-empty message replaces the text; plays the dialog-open sound of the menu music (when the hub
    // has one) and activates the popup's object.
    void ShowPopup(const std::string& message);
    // Deactivates the popup, then raises OnPopupClose.
    void OnRetryClicked();

    void Awake() override;

private:
    Engine::Ref<Engine::UI::Text> _txtMessage;
    Engine::Ref<Engine::UI::Button> _btnRetry;
    Engine::Connection _retryClicked;
};
