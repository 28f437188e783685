#pragma once
// Player::Mod::UI::UIModPopupEx: a popup placed next to a point of the screen before it shows.
// Player::Mod::UI::UIModNotownedPopup: the item information popup ("ShopItemInfoPopup" in the menus),
// a name and a description over the item that was tapped.
//
// So far the popup stands on the point itself; flipping it above or below and keeping it inside its
// canvas come with the mod screens.
//
// Authored: UIModNotownedPopup "_title", "_dec" (texts), and the fields of UIPopupWindow.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_popup_window.hpp"

namespace Player::Mod::UI {

class UIModPopupEx : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) { UIPopupWindow::Reflect(t); }

    void Show(Engine::Vector3 pos, CloseCallback callback);
    using UIPopupWindow::Show;
};

class UIModNotownedPopup : public UIModPopupEx {
public:
    static void Reflect(auto& t) {
        UIModPopupEx::Reflect(t);
        t.Field("_title", &UIModNotownedPopup::_title).Field("_dec", &UIModNotownedPopup::_dec);
    }

    void SetupInfo(const std::string& title, const std::string& dec);

private:
    Engine::Ref<Engine::UI::Text> _title;
    Engine::Ref<Engine::UI::Text> _dec;
};

void RegisterModsTypes();

}  // namespace Player::Mod::UI
