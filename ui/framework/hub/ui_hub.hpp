#pragma once
// UIHub: the window of the hub screen. Its menu toggles, each marked by a UIMenuTypePin, open the
// Package, Arsenal and Upgrade screens through the navigator when switched on (the Mission entry is the
// hub's own content; a locked entry opens nothing). Each time the hub is shown the Mission toggle is
// switched on.
//
// Two badges tell that bought part upgrades have arrived: one lit while a ready pending order of the
// store holds a part of the selected weapon, the other while one holds a part of another weapon
// (orders of anything but parts count for neither). They are refreshed when the window is enabled,
// when the app returns from a pause, and when the store reports an order delivered.
//
// The engine has no authored event bindings, so the layout names the toggles' pins in "_menuPins" and
// the window subscribes to their toggles when created.
//
// Authored fields: "_upgradesArrivedCurrentWeapon", "_upgradesArrivedAsenal" (badge objects), "_menus"
// (the navigator), "_arsenal", "_upGrades", "_packageObject" (screens), "_missionToggle", "_menuPins".
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/ui_window.hpp"
#include "ui/framework/hub/ui_menu_type_pin.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"

namespace Kestrova::UI::Menus {

class UIHub : public HVFramework::Menu::UIWindow {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_upgradesArrivedCurrentWeapon", &UIHub::_upgradesArrivedCurrentWeapon)
            .Field("_upgradesArrivedAsenal", &UIHub::_upgradesArrivedAsenal)
            .Field("_menus", &UIHub::_menus)
            .Field("_arsenal", &UIHub::_arsenal)
            .Field("_upGrades", &UIHub::_upGrades)
            .Field("_packageObject", &UIHub::_packageObject)
            .Field("_missionToggle", &UIHub::_missionToggle)
            .Field("_menuPins", &UIHub::_menuPins);
    }

    // Opens the pin's entry when it is not locked and the toggle on its object is on.
    void ToggleValueChanged(UIMenuTypePin* pin);
    // Lights each badge by the store's ready part orders.
    void RefreshBadges();
    // Whether the store's ready pending orders hold a part of the selected weapon, and one of another
    // weapon (orders of anything but parts count for neither; without a selected weapon every part is
    // of another weapon).
    struct PartArrivals {
        bool selectedWeapon = false;
        bool otherWeapon = false;
    };
    static PartArrivals ReadyPartArrivals();

    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

private:
    void Open(MenuType type);

    Engine::Ref<Engine::GameObject> _upgradesArrivedCurrentWeapon;
    Engine::Ref<Engine::GameObject> _upgradesArrivedAsenal;
    Engine::Ref<UIControl> _menus;
    Engine::Ref<UIScreen> _arsenal;
    Engine::Ref<UIScreen> _upGrades;
    Engine::Ref<UIScreen> _packageObject;
    Engine::Ref<Engine::UI::Toggle> _missionToggle;
    std::vector<Engine::Ref<UIMenuTypePin>> _menuPins;
    Engine::Connection _orderUpdated;
    std::vector<Engine::Connection> _toggleChanges;
};

}  // namespace Kestrova::UI::Menus
