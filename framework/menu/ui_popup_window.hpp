#pragma once
// HVFramework::Menu::UIPopupWindow: a window that the back key dismisses while `CanDismiss` is true; the
// base of every dialog and popup. While CanDismiss is false neither the back key nor the close buttons
// of the derived dialogs dismiss it, and the back key is left unread for whoever reads it next.
//
// Authored: "_canDismiss" (default true), and the fields of UIWindow.
#include "framework/menu/ui_window.hpp"

namespace HVFramework::Menu {

class UIPopupWindow : public UIWindow {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_canDismiss", &UIPopupWindow::_canDismiss);
    }

    bool CanDismiss() const { return _canDismiss; }
    void SetCanDismiss(bool value) { _canDismiss = value; }

    // With CanDismiss, a back key released this frame dismisses the popup (animated).
    void Update() override;

private:
    bool _canDismiss = true;
};

}  // namespace HVFramework::Menu
