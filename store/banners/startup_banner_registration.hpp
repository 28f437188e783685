#pragma once

namespace Store::Offer::StartupBanner {

// Registers the start-up banners' control, popup and banner views with the engine's type registry.
void RegisterStartupBannerTypes();

}  // namespace Store::Offer::StartupBanner
