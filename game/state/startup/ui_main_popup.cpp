/*
 * Shows the failure message and turns a Retry click into a close notice for whoever subscribed.
 */
#include "game/state/startup/ui_main_popup.hpp"

#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"

void UIMainPopup::Awake() {
    if (Engine::UI::Button* retry = _btnRetry.get()) {
        _retryClicked = retry->onClick.Subscribe([this] { OnRetryClicked(); });
    }
}

void UIMainPopup::ShowPopup(const std::string& message) {
    if (!message.empty()) {
        if (Engine::UI::Text* text = _txtMessage.get()) text->set_text(message);
    }
    if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayDialogOpenSound();
    gameObject()->SetActive(true);
}

void UIMainPopup::OnRetryClicked() {
    // Hidden before the notice goes out, so a listener that shows the popup again at once is not
    // undone.
    gameObject()->SetActive(false);
    OnPopupClose.Invoke();
}
