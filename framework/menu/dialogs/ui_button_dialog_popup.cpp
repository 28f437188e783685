/*
 * Fills a confirm-or-cancel dialog from one packed text and turns its button presses into a
 * result. Both buttons meet in Close, which deactivates the object itself instead of calling
 * Dismiss, so WillDismiss is not raised. Dissmissed listeners are therefore served before those of
 * Confirm or Cancel. CanDismiss, which the view timer switches, gates both buttons.
 */
#include "framework/menu/dialogs/ui_button_dialog_popup.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "framework/menu/button_binding.hpp"
#include "framework/menu/dialogs/dialog_steps.hpp"

namespace Kestrova::UI::Menus {

void UIButtonDialogPopup::Awake() {
    UIPopupWindow::Awake();
    _buttonHooks.push_back(HVFramework::Menu::BindButton(_okButton, [this] { OnConfirm(); }));
    for (const auto& button : _closeButtons) _buttonHooks.push_back(HVFramework::Menu::BindButton(button, [this] { OnClose(); }));
}

void UIButtonDialogPopup::SetInfo(const std::string& contentKey, bool split, const std::vector<std::string>& args) {
    const std::string text = DialogSteps::Localized(contentKey, args);
    std::string title;
    std::string body = text;
    if (split) {
        // Arguments are filled in before the cut, so a '|' inside one shifts the pieces:
        // "{0}|Body" with the argument "A|B" becomes three pieces, A the title, B the confirm
        // label and Body the body.
        std::vector<std::string> parts = DialogSteps::Split(text);
        title = parts[0];
        if (parts.size() == 2) {
            body = parts[1];
        } else if (parts.size() == 3) {
            if (_buttonOkLabel) _buttonOkLabel->set_text(parts[1]);
            body = parts[2];
        } else if (parts.size() >= 4) {
            if (_buttonOkLabel) _buttonOkLabel->set_text(parts[1]);
            if (_buttonCancel) _buttonCancel->SetActive(true);
            body = parts[3];
        }
    }
    if (_title) _title->set_text(title);
    if (_content) _content->set_text(body);
}

void UIButtonDialogPopup::OnEnable() {
    UIPopupWindow::OnEnable();
    _popupResult = ResultType::None;
    StartCoroutine(DialogSteps::Entrance(*this, _tween, true));
    Framework::AudioSourceExtensions::PlayOneShot(GetComponent<Engine::AudioSource>(), &_openSound);
    if (_minViewTime > 0.0f) StartCoroutine(DialogSteps::ViewTimer(*this, _minViewTime));
}

void UIButtonDialogPopup::OnDisable() {
    UIPopupWindow::OnDisable();
    DialogSteps::Rewind(_tween);
}

void UIButtonDialogPopup::OnConfirm() { Close(ResultType::Confirm, _okSound, Confirm); }

void UIButtonDialogPopup::OnClose() { Close(ResultType::Cancel, _cancelSound, Cancel); }

void UIButtonDialogPopup::Close(ResultType result, const Framework::AudioClipInfo& sound, Engine::Event<>& event) {
    if (!CanDismiss()) return;
    Engine::Ref<UIButtonDialogPopup> self(this);
    // Set before the deactivation, so a Dissmissed listener already reads the new Result.
    _popupResult = result;
    // At once, without the reverse animation; the deactivation raises Dissmissed.
    gameObject()->SetActive(false);
    // A listener run by the deactivation may destroy the popup; `sound` and `event` refer to its
    // members, so neither may be used then.
    if (!self) return;
    DialogSteps::PlayAt(sound, *this);
    event.Invoke();
}

}  // namespace Kestrova::UI::Menus
