#pragma once
// Kestrova::UI::Menus::UIDailyBonusPopup: the daily-bonus window the menus' entry shows when a daily
// prize is due. The session entry waits on Dismissed before it goes on to the start-up banner.
//
// Authored: the fields of UIWindow, "_giftConfirmation" (optional: the gift confirmation window the
// prize opens; the popup counts as dismissed only when that one is closed too).
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/menu/ui_window.hpp"

namespace Kestrova::UI::Menus {

class UIDailyBonusPopup : public HVFramework::Menu::UIWindow {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_giftConfirmation", &UIDailyBonusPopup::_giftConfirmation);
    }

    // The window and its gift confirmation are both closed.
    bool Dismissed() const {
        const bool windowOpen = gameObject() && gameObject()->activeInHierarchy();
        const bool giftOpen = _giftConfirmation && _giftConfirmation->activeInHierarchy();
        return !windowOpen && !giftOpen;
    }

    Engine::Ref<Engine::GameObject> _giftConfirmation;
};

}  // namespace Kestrova::UI::Menus
