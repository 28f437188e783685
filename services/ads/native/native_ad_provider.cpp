/*
 * Keeps a list of native ad instances and lends them to zones. Start builds an instance per
 * placement and then starts the loads; a loaded ad is announced through OnNativeAdLoaded, after
 * which a listener can call Show. _showingList records which instance a zone holds, so
 * DestroyNative can find it from the zone alone.
 */
#include "services/ads/native/native_ad_provider.hpp"

#include <algorithm>

namespace HVFramework::Services::AdsModule {

void NativeAdProvider::Start() {
    for (const Placement& placement : _placementIds) {
        std::shared_ptr<NativeAdInstance> instance = NativeAdInstance::Make(placement, this);
        // The callback captures this raw. After OnDestroy no load answer reaches it, because
        // Dispose clears the current ad that Guarded checks for.
        instance->OnLoaded = [this] { OnNativeAdLoaded.Invoke(); };
        _instances.push_back(std::move(instance));
    }
    // A copy: a handler of the loaded notice may not add instances, but keep the walk independent of it.
    for (const std::shared_ptr<NativeAdInstance>& instance : std::vector(_instances)) instance->Cache();
}

bool NativeAdProvider::IsReady() const {
    return std::any_of(_instances.begin(), _instances.end(), [](const auto& instance) { return instance->IsReady(); });
}

bool NativeAdProvider::Show(INativeZone& nativeZone) {
    for (const std::shared_ptr<NativeAdInstance>& instance : _instances) {
        if (!instance->IsReady()) continue;
        const bool bound = std::any_of(_showingList.begin(), _showingList.end(),
                                       [&](const auto& entry) { return entry.second == instance; });
        if (bound) continue;
        instance->Show(nativeZone);
        auto entry = std::find_if(_showingList.begin(), _showingList.end(),
                                  [&](const auto& e) { return e.first.get() == &nativeZone; });
        if (entry != _showingList.end())
            entry->second = instance;
        else
            _showingList.emplace_back(&nativeZone, instance);
        return true;
    }
    return false;
}

void NativeAdProvider::DestroyNative(INativeZone& nativeZone) {
    auto entry = std::find_if(_showingList.begin(), _showingList.end(),
                              [&](const auto& e) { return e.first.get() == &nativeZone; });
    if (entry == _showingList.end()) return;
    // The pointer is copied out because erase destroys the entry that holds it. Erasing before
    // Destroy also means that a Show called while the next load starts no longer finds this
    // instance listed as bound.
    std::shared_ptr<NativeAdInstance> instance = entry->second;
    _showingList.erase(entry);
    instance->Destroy();
}

void NativeAdProvider::OnDestroy() {
    _showingList.clear();
    for (const std::shared_ptr<NativeAdInstance>& instance : _instances) instance->Dispose();
    _instances.clear();
}

}  // namespace HVFramework::Services::AdsModule
