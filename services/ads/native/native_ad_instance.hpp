#pragma once
// NativeAdInstance: one native ad of one placement, kept loaded for its provider. Empty or loading, then
// loaded, then shown in a zone; Destroy returns it to empty and loads the next ad. A failed load is
// tried again after 30 s times the failures in a row (30, 60, 90 s, without limit); a success resets the
// count.
#include <memory>

#include "services/ads/native/native_instance_base.hpp"
#include "services/ads/native/native_zone.hpp"

namespace HVFramework::Services::AdsModule {

class NativeAdInstance final : public NativeInstanceBase {
public:
    static constexpr float kRetryStepSeconds = 30.0f;

    static std::shared_ptr<NativeAdInstance> Make(Placement placement, Engine::Behaviour* parent) {
        return std::shared_ptr<NativeAdInstance>(new NativeAdInstance(std::move(placement), parent));
    }

    void Cache() override;
    // Binds the loaded ad to the zone; without one, starts a load and answers false.
    bool Show(INativeZone& nativeZone);
    // A shown ad goes and the next one loads.
    void Destroy();
    // The ad goes, a waiting retry stops; nothing loads.
    void Dispose();

    int FailTime() const { return _failTime; }

private:
    using NativeInstanceBase::NativeInstanceBase;
    void Loaded();
    void Failed(const std::string& error);

    int _failTime = 0;
};

}  // namespace HVFramework::Services::AdsModule
