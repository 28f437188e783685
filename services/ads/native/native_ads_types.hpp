#pragma once

namespace HVFramework::Services::AdsModule {

// Registers the native-ad components ("HVFramework.Services.AdsModule.UINativeZone", "...NativeAdProvider",
// "...NativeBannerProvider", "...UINativeBanner", "...UIMainMissionTypeNativeAdPin") and the service's
// ad-choices mark ("Platform.NativeAdChoices").
void RegisterNativeAdsTypes();

}  // namespace HVFramework::Services::AdsModule
