/*
 * Runs the load and retry cycle shared by both kinds of native instance. StartLoad replaces the ad
 * object and starts its load; after a failure the derived class calls RetryAfter, whose coroutine
 * waits on the parent and then calls Cache again. A pending retry blocks StartLoad, so another
 * Cache call does not cut the wait short.
 */
#include "services/ads/native/native_instance_base.hpp"

#include "engine/scene/game_object.hpp"

namespace HVFramework::Services::AdsModule {

void NativeInstanceBase::StartLoad(Platform::NativeAd::Kind kind,
                                   const std::function<void(Platform::NativeAd::Callbacks&)>& fill, bool clearShowing) {
    if (RetryPending() || _isLoaded || _isShowing) return;
    DisposeAd();
    _isLoaded = false;
    if (clearShowing) _isShowing = false;
    if (_placement.Id.empty()) return;
    Platform::NativeAdsService& service = Platform::CurrentNativeAds();
    _nativeAd = kind == Platform::NativeAd::Kind::Banner ? service.CreateBanner(_placement.Id) : service.Create(_placement.Id);
    if (!_nativeAd) return;
    if (Engine::Behaviour* parent = _parent.get()) _nativeAd->RegisterGameObject(parent->gameObject()->name());
    Platform::NativeAd::Callbacks callbacks;
    // fill runs after _nativeAd is set, because Guarded ties the callbacks to that object, and
    // before Load, so that an immediate answer finds them in place.
    fill(callbacks);
    _nativeAd->SetCallbacks(std::move(callbacks));
    _nativeAd->Load();
}

Engine::IEnumerator NativeInstanceBase::DelayCache(std::weak_ptr<NativeInstanceBase> self, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    const std::shared_ptr<NativeInstanceBase> instance = self.lock();
    if (!instance) co_return;
    // Cleared first: this coroutine has not finished, so RetryPending would still be true and
    // Cache would return without loading.
    instance->_delayCacheCoroutine = {};
    instance->Cache();
}

void NativeInstanceBase::RetryAfter(float seconds) {
    Engine::Behaviour* parent = _parent.get();
    if (!parent || !parent->isActiveAndEnabled()) return;
    _delayCacheCoroutine = parent->StartCoroutine(DelayCache(weak_from_this(), seconds));
}

void NativeInstanceBase::StopRetry() {
    if (_delayCacheCoroutine) {
        if (Engine::Behaviour* parent = _parent.get()) parent->StopCoroutine(_delayCacheCoroutine);
    }
    _delayCacheCoroutine = {};
}

void NativeInstanceBase::DisposeAd() {
    if (_nativeAd) _nativeAd->Dispose();
    _nativeAd = nullptr;
}

}  // namespace HVFramework::Services::AdsModule
