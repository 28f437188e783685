#include "framework/menu/ui_popup_window.hpp"

#include "engine/input/input.hpp"

namespace HVFramework::Menu {

void UIPopupWindow::Update() {
    // The key is read only when it can act: read once, it would otherwise be lost to the navigator.
    if (CanDismiss() && Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) Dismiss();
}

}  // namespace HVFramework::Menu
