#pragma once
// Store::Offer::StartupBanner::UI::UIStartupBannerPopup: the one popup of the menus scene that hosts
// every start-up banner. Show(type) shows the banners of that kind that can show and opens the popup, or
// closes it at once when none shows (then nothing is logged or counted, and the control offers the same
// kind again at the next session start). Dismissing it with the back key counts no decline.
//
// Authored: "_banners" (the hosted banners), and the fields of UIPopupWindow.
#include <vector>

#include "engine/core/ref.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "store/banners/startup_banner_type.hpp"

namespace Store::Offer::StartupBanner::UI {

class UIStartupBanner;

class UIStartupBannerPopup : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_banners", &UIStartupBannerPopup::_banners);
    }

    using UIPopupWindow::Show;
    void Show(StartupBannerType bannerType);
    // The kind of the last Show(type).
    StartupBannerType ShownType() const { return _type; }
    const std::vector<Engine::Ref<UIStartupBanner>>& Banners() const { return _banners; }

    void OnDisable() override;

    // Authored.
    std::vector<Engine::Ref<UIStartupBanner>> _banners;

private:
    void DeactivateBanners();

    StartupBannerType _type = StartupBannerType::StartPack;
};

}  // namespace Store::Offer::StartupBanner::UI
