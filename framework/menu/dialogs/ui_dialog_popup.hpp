#pragma once
// Kestrova::UI::Menus::UIDialogPopup: a one-button message dialog with an optional close action and an
// optional way on to the arsenal. Either SetInfo makes the popup undismissable until its view timer
// (`_minViewTime` seconds of real time from the showing) has run; with a view time of 0 or less it can
// be dismissed as soon as it shows, since no timer would ever allow it again.
//
// Authored: "_title", "_content" (texts), "_minViewTime", "_openSound", "_okSound" (clips with volume),
// "_menu" (the navigator), "_arsenal" (the arsenal screen), "_tween" (entrance tweens), "_closeButton"
// and "_arsenalButton" (bound to OnClose and OpenArsenal). Methods "OnClose", "OpenArsenal".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/menu/ui_popup_window.hpp"

namespace Kestrova::UI::Menus {

class UIDialogPopup : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_title", &UIDialogPopup::_title)
            .Field("_content", &UIDialogPopup::_content)
            .Field("_minViewTime", &UIDialogPopup::_minViewTime)
            .Field("_openSound", &UIDialogPopup::_openSound)
            .Field("_okSound", &UIDialogPopup::_okSound)
            .Field("_menu", &UIDialogPopup::_menu)
            .Field("_arsenal", &UIDialogPopup::_arsenal)
            .Field("_tween", &UIDialogPopup::_tween)
            .Field("_closeButton", &UIDialogPopup::_closeButton)
            .Field("_arsenalButton", &UIDialogPopup::_arsenalButton);
        t.Method("OnClose", &UIDialogPopup::OnClose).Method("OpenArsenal", &UIDialogPopup::OpenArsenal);
    }

    // The close action of the current content; none by default.
    std::function<void()> EventClose;

    // The localized key's text: with `split` the piece before the first '|' is the title and the second
    // the body (a text without '|' is both); without it the title is empty and the text is the body.
    // Replaces EventClose with `eventTrigger` (none allowed).
    void SetInfo(const std::string& contentKey, bool split, std::function<void()> eventTrigger);
    // As SetInfo, for a text already localized (and formatted) by the caller.
    void SetInfoText(const std::string& text, bool split, std::function<void()> eventTrigger);
    // Title and body are the localized texts of the two keys; EventClose stays.
    void SetInfo(const std::string& titleKey, const std::string& contentKey);
    void OnClose();
    void OpenArsenal();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTexts(const std::string& title, const std::string& body);

    Engine::Ref<Engine::UI::Text> _title;
    Engine::Ref<Engine::UI::Text> _content;
    float _minViewTime = 0.0f;
    Framework::AudioClipInfo _openSound;
    Framework::AudioClipInfo _okSound;
    Engine::Ref<Engine::Component> _menu;
    Engine::Ref<Engine::Component> _arsenal;
    std::vector<Engine::Ref<Engine::Tween>> _tween;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _arsenalButton;
    std::vector<Engine::Connection> _buttonHooks;
};

}  // namespace Kestrova::UI::Menus
