/*
 * Ties the control, the popup and the three banner views to the type names the engine's registry
 * knows them by. The names are literal text, so renaming a class or namespace leaves them
 * unchanged.
 */
#include "store/banners/startup_banner_registration.hpp"

#include "engine/core/type_builder.hpp"
#include "store/banners/startup_banner_control.hpp"
#include "store/banners/ui/ui_startup_banner_popup.hpp"
#include "store/banners/ui/ui_startup_currency_banner.hpp"
#include "store/banners/ui/ui_startup_start_pack_banner.hpp"
#include "store/banners/ui/ui_startup_weapon_banner.hpp"

namespace Store::Offer::StartupBanner {

void RegisterStartupBannerTypes() {
    // Same text as the control's header gives for the component on the hub's object.
    Engine::RegisterType<StartupBannerControl>("Store.Offer.StartupBanner.StartupBannerControl");
    Engine::RegisterType<UI::UIStartupBannerPopup>("Store.Offer.StartupBanner.UI.UIStartupBannerPopup");
    Engine::RegisterType<UI::UIStartupCurrencyBanner>("Store.Offer.StartupBanner.UI.UIStartupCurrencyBanner");
    Engine::RegisterType<UI::UIStartupStartPackBanner>("Store.Offer.StartupBanner.UI.UIStartupStartPackBanner");
    Engine::RegisterType<UI::UIStartupWeaponBanner>("Store.Offer.StartupBanner.UI.UIStartupWeaponBanner");
}

}  // namespace Store::Offer::StartupBanner
