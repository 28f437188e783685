#pragma once
// Store::Offer::StartupBanner::UI::UIStartupBannerPopup: the popup of the start-up banners. Show(type)
// shows it when a banner of that type can show and dismisses it when none can. The offers are not built
// yet, so the one banner known is the starter pack, which the hub's start-up banners decide.
//
// Authored: the fields of UIPopupWindow.
#include <cstdint>

#include "framework/menu/ui_popup_window.hpp"

namespace Store::Offer::StartupBanner {

enum class StartupBannerType : int32_t { StartPack = 7 };

namespace UI {

class UIStartupBannerPopup : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) { UIPopupWindow::Reflect(t); }

    using UIPopupWindow::Show;
    void Show(StartupBannerType type);
    // The type of the last Show(type).
    StartupBannerType ShownType() const { return _type; }

private:
    StartupBannerType _type = StartupBannerType::StartPack;
};

}  // namespace UI
}  // namespace Store::Offer::StartupBanner
