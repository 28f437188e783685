#pragma once
// Keeps finished engine loaders until they are released: the bundle manager's download task hands
// every finished request over with its state. The disposer is one scene object named after the
// component, made on the first handover and kept across scene loads; once destroyed, the next handover
// makes a new one. Each frame it looks at its entries from the last to the first and releases every
// loader that reports done (a loader is never released before). WWWDisposer is its twin for the
// load-from-cache loaders. Main thread only.
#include <memory>
#include <vector>

#include "engine/bundles/bundle_cache_loader.hpp"
#include "engine/bundles/bundle_web_request.hpp"
#include "engine/scene/behaviour.hpp"

namespace HVFramework::Core::AssetBundles {

class BundlesState;

class EngineWebRequestDisposer : public Engine::Behaviour {
public:
    static constexpr const char* kObjectName = "EngineWebRequestDisposer";

    struct EngineWebRequestPair {
        std::shared_ptr<Engine::BundleWebRequest> request;
        std::weak_ptr<BundlesState> bundlesState;  // the manager's, gone with it
        // The state still refers to this pair's request.
        bool IsStateVaild() const;
    };

    static void AddRequestToDisposer(std::shared_ptr<Engine::BundleWebRequest> request, BundlesState* bundlesState);
    // The live disposer, or nullptr.
    static EngineWebRequestDisposer* Instance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    const std::vector<EngineWebRequestPair>& Pending() const { return _requestToDispose; }

private:
    std::vector<EngineWebRequestPair> _requestToDispose;
};

class WWWDisposer : public Engine::Behaviour {
public:
    static constexpr const char* kObjectName = "WWWDisposer";

    struct WWWPair {
        std::shared_ptr<Engine::BundleCacheLoader> www;
        std::weak_ptr<BundlesState> bundleState;
        bool IsStateVaild() const;
    };

    static void AddwwwToDisposer(std::shared_ptr<Engine::BundleCacheLoader> toDispose, BundlesState* bundleState);
    static WWWDisposer* Instance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    const std::vector<WWWPair>& Pending() const { return _wwwsToDispose; }

private:
    std::vector<WWWPair> _wwwsToDispose;
};

}  // namespace HVFramework::Core::AssetBundles
