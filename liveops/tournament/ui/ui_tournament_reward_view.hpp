#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentRewardView: the tournament's prize popup. Its show with a
// prize's contents does nothing: the popup is never shown by it, so no screen collects a prize through
// it (the home window still hands it the prize and a collect callback).
#include <cstdint>
#include <functional>

#include "framework/menu/ui_popup_window.hpp"

namespace WeaponDatas {
class WeaponData;
}

namespace Kestrova::UI::Menus::Tournament {

class UITournamentRewardView : public HVFramework::Menu::UIPopupWindow {
public:
    using HVFramework::Menu::UIWindow::Show;
    void Show(int32_t diamonds, int64_t coins, int32_t position, int32_t energy, WeaponDatas::WeaponData* weapon,
              std::function<void()> onCollect, bool useThumbAsView) {
        (void)diamonds, (void)coins, (void)position, (void)energy, (void)weapon, (void)onCollect, (void)useThumbAsView;
    }

    static void Reflect(auto& t) { UIPopupWindow::Reflect(t); }
};

}  // namespace Kestrova::UI::Menus::Tournament
