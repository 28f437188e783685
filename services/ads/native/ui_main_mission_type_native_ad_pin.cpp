/*
 * Loads a native ad each time the pin is enabled and copies its texts into the pin's views.
 * OnEnable creates the ad, hooks its callbacks and starts the load; the loaded callback leads to
 * Loaded, which fills the views, while the others only write log lines. Callbacks reach the pin
 * through a check that it still holds the same ad.
 */
#include "services/ads/native/ui_main_mission_type_native_ad_pin.hpp"

#include <vector>

#include "engine/core/log.hpp"

namespace HVFramework::Services::AdsModule {

void UIMainMissionTypeNativeAdPin::OnEnable() {
    if (_nativeAd) _nativeAd->Dispose();
    _nativeAd = Platform::CurrentNativeAds().Create(_nativePlacementId);
    if (!_nativeAd) return;
    _nativeAd->RegisterGameObject(gameObject()->name());

    const Engine::Ref<UIMainMissionTypeNativeAdPin> self(this);
    // Held weakly, because a shared pointer captured in the ad's own callbacks could keep the ad
    // alive through itself.
    const std::weak_ptr<Platform::NativeAd> ad = _nativeAd;
    // Each answer counts only while the pin lives and the ad is still its own.
    const auto current = [self, ad]() -> UIMainMissionTypeNativeAdPin* {
        UIMainMissionTypeNativeAdPin* pin = self.get();
        // The null test on _nativeAd is needed because an expired ad locks to null, and two nulls
        // would compare equal.
        return pin && pin->_nativeAd && pin->_nativeAd == ad.lock() ? pin : nullptr;
    };
    Platform::NativeAd::Callbacks callbacks;
    callbacks.loaded = [current] {
        if (UIMainMissionTypeNativeAdPin* pin = current()) pin->Loaded();
    };
    callbacks.mediaDownloaded = [current] {
        if (current()) Engine::Debug::Log("Native ad media downloaded");
    };
    callbacks.failed = [current](const std::string& error) {
        if (current()) Engine::Debug::LogWarning("Native ad failed to load with error: " + error);
    };
    callbacks.impressionLogged = [current] {
        if (current()) Engine::Debug::Log("Native ad logged impression.");
    };
    callbacks.clicked = [current] {
        if (current()) Engine::Debug::Log("Native ad clicked.");
    };
    // Callbacks go in before Load, so an answer given during that call is not missed.
    _nativeAd->SetCallbacks(std::move(callbacks));
    _nativeAd->Load();
}

void UIMainMissionTypeNativeAdPin::OnDisable() {
    if (_nativeAd && _nativeAd->IsValid()) _nativeAd->Dispose();
}

void UIMainMissionTypeNativeAdPin::Loaded() {
    std::vector<std::string> clickables;
    // Clickable views are passed by object name; a view that is not set is left out.
    if (_mediaView) clickables.push_back(_mediaView->name());
    if (_callToActionButton) clickables.push_back(_callToActionButton->gameObject()->name());
    _nativeAd->RegisterClickables(clickables);
    Engine::Debug::Log("Native Ad Loaded");
    if (_adChoices) _adChoices->SetNativeAd(_nativeAd);
    if (_verndorName) _verndorName->set_text(_nativeAd->AdvertiserName());
    if (_callToActionText) _callToActionText->set_text(_nativeAd->CallToActionText());
}

}  // namespace HVFramework::Services::AdsModule
