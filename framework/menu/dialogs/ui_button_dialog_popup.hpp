#pragma once
// Kestrova::UI::Menus::UIButtonDialogPopup: a confirm-or-cancel dialog whose whole text comes from one
// localization key. With `split` the text packs title|body, title|confirm label|body, or
// title|confirm label|(unused)|body, the last also showing the cancel button (which no text hides
// again; the layout authors it hidden). A text of a single piece is both title and body.
//
// Each showing sets Result to None; confirm and cancel (only while CanDismiss) hide the popup at once,
// set Result, play their sound where the popup stands and raise Confirm or Cancel. A dismissal by the
// back key leaves Result None. For `_minViewTime` seconds of real time after it shows (0 or less: no
// wait) nothing dismisses it.
//
// Authored: "_title", "_content", "_buttonOkLabel" (texts), "_buttonCancel" (the cancel button's
// object), "_minViewTime", "_openSound", "_okSound", "_cancelSound" (clips with volume), "_tween"
// (entrance tweens; collected on the first showing when unset), "_okButton" and "_closeButtons" (the
// buttons bound to OnConfirm and OnClose). Methods "OnConfirm", "OnClose".
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/menu/ui_popup_window.hpp"

namespace Kestrova::UI::Menus {

class UIButtonDialogPopup : public HVFramework::Menu::UIPopupWindow {
public:
    enum class ResultType : int32_t { None = 0, Confirm = 1, Cancel = 2 };

    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_title", &UIButtonDialogPopup::_title)
            .Field("_content", &UIButtonDialogPopup::_content)
            .Field("_buttonOkLabel", &UIButtonDialogPopup::_buttonOkLabel)
            .Field("_buttonCancel", &UIButtonDialogPopup::_buttonCancel)
            .Field("_minViewTime", &UIButtonDialogPopup::_minViewTime)
            .Field("_openSound", &UIButtonDialogPopup::_openSound)
            .Field("_okSound", &UIButtonDialogPopup::_okSound)
            .Field("_cancelSound", &UIButtonDialogPopup::_cancelSound)
            .Field("_tween", &UIButtonDialogPopup::_tween)
            .Field("_okButton", &UIButtonDialogPopup::_okButton)
            .Field("_closeButtons", &UIButtonDialogPopup::_closeButtons);
        t.Method("OnConfirm", &UIButtonDialogPopup::OnConfirm).Method("OnClose", &UIButtonDialogPopup::OnClose);
    }

    Engine::Event<> Confirm;
    Engine::Event<> Cancel;

    // Fills the texts from the localized key, formatted with `args` (before splitting) when any.
    void SetInfo(const std::string& contentKey, bool split, const std::vector<std::string>& args = {});
    ResultType Result() const { return _popupResult; }
    void OnConfirm();
    void OnClose();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Close(ResultType result, const Framework::AudioClipInfo& sound, Engine::Event<>& event);

    Engine::Ref<Engine::UI::Text> _title;
    Engine::Ref<Engine::UI::Text> _content;
    Engine::Ref<Engine::UI::Text> _buttonOkLabel;
    Engine::Ref<Engine::GameObject> _buttonCancel;
    float _minViewTime = 0.0f;
    Framework::AudioClipInfo _openSound;
    Framework::AudioClipInfo _okSound;
    Framework::AudioClipInfo _cancelSound;
    std::vector<Engine::Ref<Engine::Tween>> _tween;
    ResultType _popupResult = ResultType::None;
    Engine::Ref<Engine::UI::Button> _okButton;
    std::vector<Engine::Ref<Engine::UI::Button>> _closeButtons;
    std::vector<Engine::Connection> _buttonHooks;
};

}  // namespace Kestrova::UI::Menus
