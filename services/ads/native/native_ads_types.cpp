/*
 * Registers the native-ad component types with the engine, tying a name string to a C++ class.
 */
#include "services/ads/native/native_ads_types.hpp"

#include "engine/core/type_builder.hpp"
#include "services/ads/native/native_ad_provider.hpp"
#include "services/ads/native/native_banner_provider.hpp"
#include "services/ads/native/ui_main_mission_type_native_ad_pin.hpp"
#include "services/ads/native/ui_native_banner.hpp"

namespace HVFramework::Services::AdsModule {

void RegisterNativeAdsTypes() {
    // The names are literals, independent of the C++ identifiers, so renaming a class does not
    // change the name it is registered under. This type and UINativeZone come in through the
    // provider headers, which reach native_zone.hpp by way of their instances.
    Engine::RegisterType<Platform::NativeAdChoices>("Platform.NativeAdChoices");
    Engine::RegisterType<UINativeZone>("HVFramework.Services.AdsModule.UINativeZone");
    Engine::RegisterType<NativeAdProvider>("HVFramework.Services.AdsModule.NativeAdProvider");
    Engine::RegisterType<NativeBannerProvider>("HVFramework.Services.AdsModule.NativeBannerProvider");
    Engine::RegisterType<UINativeBanner>("HVFramework.Services.AdsModule.UINativeBanner");
    Engine::RegisterType<UIMainMissionTypeNativeAdPin>("HVFramework.Services.AdsModule.UIMainMissionTypeNativeAdPin");
}

}  // namespace HVFramework::Services::AdsModule
