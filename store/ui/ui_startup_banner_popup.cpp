/*
 * Records the requested type before deciding, so ShownType reports it even when another type, a
 * missing hub or the hub's refusal leads to Dismiss.
 */
#include "store/ui/ui_startup_banner_popup.hpp"

#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"

namespace Store::Offer::StartupBanner::UI {

void UIStartupBannerPopup::Show(StartupBannerType type) {
    _type = type;
    const Hub::IStartupBanners* banners = App::StartupBanners();
    const bool canShow = type == StartupBannerType::StartPack && banners && banners->StarterPackBannerToShow();
    if (canShow)
        Show();
    else
        Dismiss();
}

}  // namespace Store::Offer::StartupBanner::UI
