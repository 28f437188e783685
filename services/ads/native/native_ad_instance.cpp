/*
 * Loads one native ad, binds it to a zone and replaces it when the zone lets go. Loading runs
 * through StartLoad of the base, whose answers come back to Loaded or Failed. Show moves the
 * instance from loaded to showing, and while it shows, Cache does nothing. Destroy ends that state
 * and starts the next load, whereas Dispose leaves the instance empty.
 */
#include "services/ads/native/native_ad_instance.hpp"

#include "engine/core/log.hpp"

namespace HVFramework::Services::AdsModule {

void NativeAdInstance::Cache() {
    StartLoad(
        Platform::NativeAd::Kind::Native,
        [this](Platform::NativeAd::Callbacks& callbacks) {
            callbacks.loaded = Guarded<NativeAdInstance>(_nativeAd, [](NativeAdInstance& self) { self.Loaded(); });
            callbacks.failed = Guarded<NativeAdInstance, const std::string&>(
                _nativeAd, [](NativeAdInstance& self, const std::string& error) { self.Failed(error); });
        },
        false);
}

void NativeAdInstance::Loaded() {
    _isLoaded = true;
    _failTime = 0;
    StopRetry();
    if (OnLoaded) OnLoaded();
}

void NativeAdInstance::Failed(const std::string& error) {
    _isLoaded = false;
    Engine::Debug::LogWarning("Native ad " + _placement.Name + " failed to load: " + error);
    // Counted up before the delay is worked out; otherwise the first retry would wait 0 s.
    ++_failTime;
    RetryAfter(static_cast<float>(_failTime) * kRetryStepSeconds);
}

bool NativeAdInstance::Show(INativeZone& nativeZone) {
    if (!_nativeAd || !_isLoaded) {
        Cache();
        return false;
    }
    Engine::RectTransform* media = nativeZone.MediaView();
    Engine::Transform* owner = media ? media->parent() : nullptr;
    RegisterAndFillZone(_nativeAd, nativeZone, owner,
                        {media, nativeZone.CTARectTransform(), nativeZone.IconView()});
    _isLoaded = false;
    _isShowing = true;
    return true;
}

void NativeAdInstance::Destroy() {
    if (!_isShowing) return;
    if (_nativeAd && _nativeAd->IsValid()) _nativeAd->Dispose();
    _nativeAd = nullptr;
    // Both flags must be down before Cache, since StartLoad returns at once while either is set.
    _isLoaded = false;
    _isShowing = false;
    Cache();
}

void NativeAdInstance::Dispose() {
    DisposeAd();
    StopRetry();
    _isLoaded = false;
    _isShowing = false;
}

}  // namespace HVFramework::Services::AdsModule
