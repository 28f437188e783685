#pragma once
// Kestrova::UI::Menus::AppMenusNavigationInfo: a plain record, kept by the hub for the whole run, that
// remembers a screen of the menus before a level starts (the tournament writes it; the navigator does
// not read it when the menus load). The screen is remembered by its object's name and the classes of
// its windows, in order, never by reference: the menus scene is gone while the level plays.
#include <string>
#include <typeindex>
#include <vector>

namespace Kestrova::UI::Menus {

struct CachedScreenInfo {
    std::string gameObjctName;
    std::vector<std::type_index> windowTypeList;
};

class AppMenusNavigationInfo {
public:
    CachedScreenInfo NextScreenToShow;
    bool HasScreenToShowFromGame = false;

    // Any screen component with `Windows()` (a list of window handles); absent windows are skipped.
    template <class Screen>
    void SetNextScreenToShow(const Screen& screen) {
        CachedScreenInfo info;
        info.gameObjctName = screen.gameObject()->name();
        for (const auto& handle : screen.Windows()) {
            const auto* window = handle.get();
            if (window) info.windowTypeList.emplace_back(typeid(*window));
        }
        NextScreenToShow = std::move(info);
    }
};

}  // namespace Kestrova::UI::Menus
