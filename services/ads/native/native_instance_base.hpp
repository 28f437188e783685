#pragma once
// What the two kinds of native instance share: the placement, the provider that runs the delayed
// retries, the current ad object, the loaded and showing flags, the pending retry and the loaded
// callback. Instances are held by their provider in shared pointers; the service's callbacks hold them
// weakly and answer only for the instance's current ad, so an answer that arrives after the provider
// dropped the instance, or for an ad the instance has already replaced, does nothing.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "platform/native_ads.hpp"
#include "services/ads/native/placement.hpp"

namespace HVFramework::Services::AdsModule {

class NativeInstanceBase : public std::enable_shared_from_this<NativeInstanceBase> {
public:
    virtual ~NativeInstanceBase() = default;

    // An ad has loaded and is not bound to a zone.
    bool IsReady() const { return _isLoaded && !_isShowing; }
    bool Showing() const { return _isShowing; }
    const Placement& GetPlacement() const { return _placement; }
    // A delayed retry is waiting.
    bool RetryPending() const { return _delayCacheCoroutine && !_delayCacheCoroutine.done(); }

    virtual void Cache() = 0;

    // Called after each successful load.
    std::function<void()> OnLoaded;

protected:
    NativeInstanceBase(Placement placement, Engine::Behaviour* parent) : _placement(std::move(placement)), _parent(parent) {}

    // Steps 1 to 4 of a load: nothing while a retry waits or an ad is loaded or shown; the old ad goes;
    // a placement without an id stops there; else a new ad of `kind` with the parent as owner, the
    // callbacks `fill` sets (through Guarded), and a load.
    void StartLoad(Platform::NativeAd::Kind kind, const std::function<void(Platform::NativeAd::Callbacks&)>& fill,
                   bool clearShowing);
    // Runs Cache() on the parent after `seconds` of game time (nothing without an active parent).
    void RetryAfter(float seconds);
    void StopRetry();
    void DisposeAd();

    // `handler(Derived&, args...)` run only while this instance lives and `ad` is still its current ad.
    template <class Derived, class... Args, class F>
    std::function<void(Args...)> Guarded(const std::shared_ptr<Platform::NativeAd>& ad, F handler) {
        return [self = weak_from_this(), weakAd = std::weak_ptr<Platform::NativeAd>(ad), handler](Args... args) {
            const std::shared_ptr<NativeInstanceBase> instance = self.lock();
            if (!instance || !instance->_nativeAd || instance->_nativeAd != weakAd.lock()) return;
            handler(static_cast<Derived&>(*instance), args...);
        };
    }

    Placement _placement;
    Engine::Ref<Engine::Behaviour> _parent;
    std::shared_ptr<Platform::NativeAd> _nativeAd;
    Engine::Coroutine _delayCacheCoroutine;
    bool _isLoaded = false;
    bool _isShowing = false;

private:
    static Engine::IEnumerator DelayCache(std::weak_ptr<NativeInstanceBase> self, float seconds);
};

}  // namespace HVFramework::Services::AdsModule
