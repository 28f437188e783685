#pragma once
// NativeAdProvider: a scene component that keeps one native ad loaded per authored placement and binds
// them to zones on request. Authored: "_placementIds" (a list of placements). Raises OnNativeAdLoaded
// after each successful load of any of its instances. Its ads and retries end with it.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "services/ads/native/native_ad_instance.hpp"
#include "services/ads/native/placement.hpp"

namespace HVFramework::Services::AdsModule {

class NativeAdProvider : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_placementIds", &NativeAdProvider::_placementIds); }

    // Any instance has an ad loaded and unbound.
    bool IsReady() const;
    // The first ready instance not already bound is shown in the zone; false when none is.
    bool Show(INativeZone& nativeZone);
    // The zone's instance, if any, drops its ad and loads the next.
    void DestroyNative(INativeZone& nativeZone);

    Engine::Event<> OnNativeAdLoaded;

    const std::vector<std::shared_ptr<NativeAdInstance>>& Instances() const { return _instances; }

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Placement> _placementIds;
    std::vector<std::shared_ptr<NativeAdInstance>> _instances;
    std::vector<std::pair<Engine::Ref<INativeZone>, std::shared_ptr<NativeAdInstance>>> _showingList;
};

}  // namespace HVFramework::Services::AdsModule
