/*
 * Loads one native banner, shows it in a zone and swaps it for a fresh one after a tap or when the
 * zone hides it. Load answers arrive through Guarded, so those for a replaced ad are dropped. Show
 * remembers the zone, Destroy compares against it, and Dispose hands it to OnDisposed.
 */
#include "services/ads/native/native_banner_instance.hpp"

#include "engine/core/log.hpp"

namespace HVFramework::Services::AdsModule {

void NativeBannerInstance::Cache() {
    StartLoad(
        Platform::NativeAd::Kind::Banner,
        [this](Platform::NativeAd::Callbacks& callbacks) {
            callbacks.loaded = Guarded<NativeBannerInstance>(_nativeAd, [](NativeBannerInstance& self) { self.Loaded(); });
            callbacks.failed = Guarded<NativeBannerInstance, const std::string&>(
                _nativeAd, [](NativeBannerInstance& self, const std::string& error) {
                    self._isLoaded = false;
                    Engine::Debug::LogWarning("Native Banner " + self._placement.Name + " failed to load: " + error);
                    self.RetryAfter(kRetrySeconds);
                });
            callbacks.clickHandled = Guarded<NativeBannerInstance>(_nativeAd, [](NativeBannerInstance& self) {
                // Dispose comes first: it clears the showing flag that would make Cache return at
                // once.
                self.Dispose();
                self.Cache();
            });
        },
        true);
}

void NativeBannerInstance::Loaded() {
    _isLoaded = true;
    StopRetry();
    if (OnLoaded) OnLoaded();
    Engine::Debug::Log("Native Banner " + _placement.Name + " Loaded!");
}

void NativeBannerInstance::Show(INativeZone& nativeZone) {
    if (!_nativeAd) return;
    Engine::RectTransform* icon = nativeZone.IconView();
    RegisterAndFillZone(_nativeAd, nativeZone, icon, {icon, nativeZone.CTARectTransform()});
    _nativeZone = &nativeZone;
    _isLoaded = false;
    _isShowing = true;
}

void NativeBannerInstance::Destroy(INativeZone* nativeZone) {
    if (!_isShowing || !nativeZone || _nativeZone.get() != nativeZone) return;
    Dispose();
    Cache();
}

void NativeBannerInstance::Dispose() {
    DisposeAd();
    const bool wasShowing = _isShowing;
    // The zone is read before the reference is cleared, and the notice goes out last, so a handler
    // that calls Destroy for the same zone finds nothing showing and does not recurse.
    INativeZone* zone = _nativeZone.get();
    _nativeZone = nullptr;
    _isLoaded = false;
    _isShowing = false;
    if (wasShowing && OnDisposed) OnDisposed(zone);
}

}  // namespace HVFramework::Services::AdsModule
