/*
 * Fills a message dialog, holds it open for its view time, then lets it close or lead on to
 * another screen. Filling blocks dismissal and OnEnable arranges the release, so the texts are set
 * before the popup is activated. Both button handlers start the inherited Dismiss and carry on
 * without waiting for its tweens, after testing a handle to the popup.
 */
#include "framework/menu/dialogs/ui_dialog_popup.hpp"

#include "engine/audio/audio_source.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "framework/menu/button_binding.hpp"
#include "framework/menu/dialogs/dialog_steps.hpp"
#include "framework/menu/i_menu_navigator.hpp"

namespace Kestrova::UI::Menus {

void UIDialogPopup::Awake() {
    UIPopupWindow::Awake();
    _buttonHooks.push_back(HVFramework::Menu::BindButton(_closeButton, [this] { OnClose(); }));
    _buttonHooks.push_back(HVFramework::Menu::BindButton(_arsenalButton, [this] { OpenArsenal(); }));
}

void UIDialogPopup::SetTexts(const std::string& title, const std::string& body) {
    if (_title) _title->set_text(title);
    if (_content) _content->set_text(body);
}

void UIDialogPopup::SetInfo(const std::string& contentKey, bool split, std::function<void()> eventTrigger) {
    SetInfoText(DialogSteps::Localized(contentKey), split, std::move(eventTrigger));
}

void UIDialogPopup::SetInfoText(const std::string& text, bool split, std::function<void()> eventTrigger) {
    EventClose = std::move(eventTrigger);
    if (split) {
        std::vector<std::string> parts = DialogSteps::Split(text);
        // With A|B|C the title is A, the body is B and C is dropped.
        SetTexts(parts[0], parts.size() > 1 ? parts[1] : parts[0]);
    } else {
        SetTexts({}, text);
    }
    SetCanDismiss(false);
}

void UIDialogPopup::SetInfo(const std::string& titleKey, const std::string& contentKey) {
    SetTexts(DialogSteps::Localized(titleKey), DialogSteps::Localized(contentKey));
    SetCanDismiss(false);
}

void UIDialogPopup::OnEnable() {
    UIPopupWindow::OnEnable();
    if (!_tween.empty()) StartCoroutine(DialogSteps::Entrance(*this, _tween, false));
    Framework::AudioSourceExtensions::PlayOneShot(GetComponent<Engine::AudioSource>(), &_openSound);
    if (_minViewTime > 0.0f)
        StartCoroutine(DialogSteps::ViewTimer(*this, _minViewTime));
    else
        SetCanDismiss(true);
}

void UIDialogPopup::OnDisable() {
    UIPopupWindow::OnDisable();
    DialogSteps::Rewind(_tween);
}

void UIDialogPopup::OnClose() {
    if (!CanDismiss()) return;
    Engine::Ref<UIDialogPopup> self(this);
    Dismiss();
    // When no tween plays, Dismiss has already run the close callback; otherwise the action below
    // comes first and the callback follows once the tweens have stopped.
    if (!self) return;
    // A copy: the action may fill the dialog again.
    if (std::function<void()> action = EventClose) action();
    if (self) DialogSteps::PlayAt(_okSound, *this);
}

void UIDialogPopup::OpenArsenal() {
    if (!CanDismiss()) return;
    Engine::Ref<UIDialogPopup> self(this);
    Dismiss();
    if (!self || !_menu || !_arsenal) return;
    // _menu is held as a plain component, so the cast asks whether it also implements the
    // navigator; if not, the popup still closes but no screen opens and no sound plays.
    auto* navigator = dynamic_cast<HVFramework::Menu::IMenuNavigator*>(_menu.get());
    if (!navigator) return;
    DialogSteps::PlayAt(_openSound, *this);
    navigator->ShowScreenComponent(_arsenal.get());
}

}  // namespace Kestrova::UI::Menus
