#pragma once
// NativeBannerProvider: keeps one native banner loaded per authored placement ("_placements") and
// shows them in the banner views' zones. A component of the hub's object (the hub's NativeBannerAd,
// reached through OnHub). Raises OnNativeBannerLoaded after each load and OnNativeBannerDisposed with
// the zone whose banner went (a tap replaces a banner). Its ads end with it.
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"
#include "services/ads/native/native_banner_instance.hpp"
#include "services/ads/native/placement.hpp"

namespace HVFramework::Services::AdsModule {

class NativeBannerProvider : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_placements", &NativeBannerProvider::_placements); }

    // The provider on the hub's object; none without a hub (a hub is not brought up for it).
    static NativeBannerProvider* OnHub();

    bool IsReady() const;
    // The first ready instance is shown in the zone; false without a zone, without instances or when
    // none is ready.
    bool Show(INativeZone* nativeZone);
    // The instance showing the zone drops its banner and loads the next.
    void Hide(INativeZone* nativeZone);

    Engine::Event<> OnNativeBannerLoaded;
    Engine::Event<INativeZone*> OnNativeBannerDisposed;

    const std::vector<std::shared_ptr<NativeBannerInstance>>& Instances() const { return _instances; }

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Placement> _placements;
    std::vector<std::shared_ptr<NativeBannerInstance>> _instances;
};

}  // namespace HVFramework::Services::AdsModule
