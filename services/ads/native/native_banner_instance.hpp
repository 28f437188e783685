#pragma once
// NativeBannerInstance: one native banner ad of one placement. Loaded, then shown in one zone (kept);
// a tap on it replaces it with a fresh one, and its zone hears of the disposal through OnDisposed. A
// failed load is tried again after a fixed 30 s.
#include <functional>
#include <memory>

#include "services/ads/native/native_instance_base.hpp"
#include "services/ads/native/native_zone.hpp"

namespace HVFramework::Services::AdsModule {

class NativeBannerInstance final : public NativeInstanceBase {
public:
    static constexpr float kRetrySeconds = 30.0f;

    static std::shared_ptr<NativeBannerInstance> Make(Placement placement, Engine::Behaviour* parent) {
        return std::shared_ptr<NativeBannerInstance>(new NativeBannerInstance(std::move(placement), parent));
    }

    void Cache() override;
    // Binds the current ad to the zone (nothing without an ad object).
    void Show(INativeZone& nativeZone);
    // Only the instance showing this zone reacts: its ad goes and the next one loads.
    void Destroy(INativeZone* nativeZone);
    // The ad goes; a shown one reports its zone through OnDisposed. A waiting retry goes on.
    void Dispose();

    // The zone the disposed ad was shown in.
    std::function<void(INativeZone*)> OnDisposed;

private:
    using NativeInstanceBase::NativeInstanceBase;
    void Loaded();

    Engine::Ref<INativeZone> _nativeZone;
};

}  // namespace HVFramework::Services::AdsModule
