/*
 * Lends loaded banners to zones and passes on the notices of its instances. Start creates the
 * instances before the first load begins, so a listener reacting to a loaded notice meets the full
 * list. Show takes the first ready instance; Hide offers the zone to the instances, and the one
 * holding it reacts.
 */
#include "services/ads/native/native_banner_provider.hpp"

#include <algorithm>

#include "framework/core/singleton.hpp"
#include "game/state/app/app.hpp"

namespace HVFramework::Services::AdsModule {

NativeBannerProvider* NativeBannerProvider::OnHub() {
    if (!App::IsVaild()) return nullptr;
    App* hub = App::Instance();
    return hub ? hub->GetComponent<NativeBannerProvider>() : nullptr;
}

void NativeBannerProvider::Start() {
    if (_placements.empty()) return;
    for (const Placement& placement : _placements) {
        std::shared_ptr<NativeBannerInstance> instance = NativeBannerInstance::Make(placement, this);
        instance->OnLoaded = [this] { OnNativeBannerLoaded.Invoke(); };
        instance->OnDisposed = [this](INativeZone* zone) { OnNativeBannerDisposed.Invoke(zone); };
        _instances.push_back(std::move(instance));
    }
    for (const std::shared_ptr<NativeBannerInstance>& instance : std::vector(_instances)) instance->Cache();
}

bool NativeBannerProvider::IsReady() const {
    return std::any_of(_instances.begin(), _instances.end(), [](const auto& instance) { return instance->IsReady(); });
}

bool NativeBannerProvider::Show(INativeZone* nativeZone) {
    if (!nativeZone || _instances.empty()) return false;
    for (const std::shared_ptr<NativeBannerInstance>& instance : _instances) {
        if (!instance->IsReady()) continue;
        instance->Show(*nativeZone);
        return true;
    }
    return false;
}

void NativeBannerProvider::Hide(INativeZone* nativeZone) {
    // Destroy can raise OnNativeBannerDisposed in the middle of this walk; the copy keeps the walk
    // valid if _instances changes meanwhile.
    for (const std::shared_ptr<NativeBannerInstance>& instance : std::vector(_instances)) instance->Destroy(nativeZone);
}

void NativeBannerProvider::OnDestroy() {
    // Dispose leaves a waiting retry running, but its coroutine holds the instance weakly, so once
    // the last shared pointer is gone it ends without loading.
    for (const std::shared_ptr<NativeBannerInstance>& instance : _instances) instance->Dispose();
    _instances.clear();
}

}  // namespace HVFramework::Services::AdsModule
