#pragma once
// The content-bundle manager: a component of the app hub (one per run). It reads the settings and the
// manifest shipped with the app, keeps one BundlesState per manifest bundle, downloads missing bundles
// into its versioned content cache (at most MaxConnection at once, in queueing order; a requested
// bundle that fails is tried again every 2 s of real time; a download whose progress stands still for
// DownloadTimeout seconds is aborted), loads cached and shipped bundles, keeps at most MaxLoadedBundles
// downloaded bundles loaded (least recently used out first), deletes cache folders of versions the
// manifest no longer lists, caches in the background while idle (DoCustomCache, filled by the game) and
// hands out assets from the loaded bundles.
//
// The cache root is the manager's own: SetCachePath before Initialize (default: the folder
// "BundleCache" in the app's temporary-cache folder). Only direct sub-folders named by exactly 40
// lower-case hex digits (bundle codes) are ever deleted there; links are neither followed nor deleted.
// A root that cannot be made is one error at Initialize; every download then fails at once
// (DownloadFailed), while the bundles shipped with the app still load.
//
// Events: BundleReady(name) when a bundle has been loaded, BundleCached(name) when a download ended
// without a transfer error, BundleLoadCompleted() when the manifest is set up. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/bundle_archive.hpp"
#include "engine/bundles/content_cache.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "framework/bundles/bundles_config.hpp"
#include "framework/bundles/bundles_download_state.hpp"
#include "framework/bundles/bundles_state.hpp"
#include "framework/bundles/manifest.hpp"

namespace HVFramework::Core::AssetBundles {

using BundleList = std::vector<const Bundle*>;

class Bundles : public Engine::Behaviour {
public:
    struct DebugWWW {
        std::string bundleName;
        float progress = 0;
        float timeoutTime = 0;  // seconds since the progress last changed
        std::string error;      // "NoInternet", "Timeout" or the request's error text
    };

    static std::string AssetNamePrefix;

    Engine::Event<std::string> BundleReady;
    Engine::Event<std::string> BundleCached;
    Engine::Event<> BundleLoadCompleted;

    ~Bundles() override;

    // Hooks, in this order.
    void Awake() override { OnCreated(); }
    void Update() override { OnFrame(); }
    virtual void OnCreated() {}
    virtual void OnFrame() { PerFramePass(); }
    virtual void DoCustomCache() {}
    // Logs "<message>:<bundle name>" while the app is a demo build.
    virtual void LogDownload(std::string_view message, std::string_view bundleName);
    virtual void Initialize();
    virtual bool IsAppValid() { return true; }
    virtual bool CanDownload() { return true; }
    virtual void DeleteUnusedBundles() {}
    template <class T>
    T* LoadAsset(std::string_view assetName);

    // Settings of the manager itself (before Initialize).
    void SetCachePath(std::string root);
    void SetArchiveLimits(Engine::BundleLimits limits) { _limits = limits; }

    // The cache root: the one set, else the default; never empty, also before Initialize.
    std::string CachePath() const;
    // "<temporary cache>/BundleCache".
    static std::string DefaultCachePath();
    bool HasBundles() const { return _manifest.has_value(); }
    const Manifest* GetManifest() const { return _manifest ? &*_manifest : nullptr; }
    // The state of a manifest bundle; a bundle that is not in the manifest is a programming error
    // (std::out_of_range).
    BundlesState& operator[](const Bundle* bundle);
    // The download base address; "" with `error` "Unsupported bundle platform" on other platforms.
    std::string PlatformUrl(std::string* error = nullptr) const;
    std::string BundlesUrl(std::string* error = nullptr) const { return PlatformUrl(error); }
    BundlesConfig* Config() const;
    bool ClearWeaponsCache() const;
    BundleList StartupCacheBundles() const;

    bool IsReady(const BundleList& bundles);
    bool IsReady(const Bundle* bundle);
    bool IsCached(const BundleList& bundles);
    bool IsCached(const Bundle* bundle);
    BundlesDownloadState GetDownloadState(const BundleList& bundles);
    bool Cache(const BundleList& bundles);
    bool Cache(const Bundle* bundle);
    bool Request(const BundleList& bundles);
    bool Request(const Bundle* bundle);

    const Bundle* GetBundle(std::string_view name) const;
    BundleList GetBundlesByName(const std::vector<std::string>& names, bool includeDependencies) const;
    BundleList GetBundlesDependencies(const BundleList& bundles) const;

    void UncahceBundles(const BundleList& bundles);
    bool HasBundle(const Bundle* bundle) const { return bundle && _bundlesStates.count(bundle) > 0; }
    bool HasDownloadedBundle(std::string_view name) const;
    void DeleteBundlesByCode(const std::vector<std::string>& codes);
    bool CacheDirectoryExsits() const;
    std::vector<std::string> GetCacheDirectories() const;
    bool QueueDownload(BundlesState* state);

    // SHA-1 of Name followed by Hash, 40 lower-case hex digits: the bundle's cache folder name.
    static std::string BundleCode(const Bundle& bundle);
    // Exactly 40 lower-case hex digits.
    static bool IsBundleCode(std::string_view text);

    // For the screens' diagnostics and for tests.
    const std::vector<BundlesState*>& DownloadQueue() const { return _downloadQueue; }
    const std::vector<BundlesState*>& LoadedList() const { return _loadedList; }
    const std::vector<BundlesState*>& LoadingList() const { return _loadingList; }
    const std::vector<std::shared_ptr<DebugWWW>>& DebugWWWs() const { return _debugWWWs; }
    float IdleCountdown() const { return _idleTime; }
    const std::shared_ptr<Engine::ContentCache>& ContentCache() const { return _cache; }

private:
    Engine::IEnumerator ManifestTask();
    Engine::IEnumerator SetupTask(std::shared_ptr<Manifest> manifest);
    Engine::IEnumerator IncludedLoad(const Bundle* bundle);
    Engine::IEnumerator LoadTask(BundlesState* state);
    Engine::IEnumerator DownloadTask(BundlesState* state);
    void PerFramePass();
    void DeleteOldVersions(const Manifest& manifest);
    void BundleLoaded(BundlesState& state);
    void RemoveFromQueue(BundlesState* state);
    // One warning per bundle and distinct reason: a bundle retried every 2 s for the same fault is not
    // logged every 2 s.
    void LogFailure(BundlesState& state, const std::string& reason);
    Engine::AssetBundle* LoadedBundleForAsset(std::string_view assetName);
    std::string IncludedUrl(const Bundle& bundle);
    bool NeedsNetwork(const std::string& url) const;

    float _idleTime = 0;
    Engine::Ref<BundlesConfig> _config;
    std::unique_ptr<BundlesConfig> _builtInConfig;
    std::optional<Manifest> _manifest;
    bool _initialized = false;
    std::map<const Bundle*, std::shared_ptr<BundlesState>> _bundlesStates;  // shared: disposers hold weak references
    std::vector<BundlesState*> _loadingList;
    std::vector<BundlesState*> _loadedList;
    std::vector<BundlesState*> _downloadQueue;
    std::vector<std::shared_ptr<DebugWWW>> _debugWWWs;

    std::string _cachePath;
    std::shared_ptr<Engine::ContentCache> _cache;
    Engine::BundleLimits _limits;
    // Tasks' end-of-task guards check it: a task frame freed after the manager must not touch it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <class T>
T* Bundles::LoadAsset(std::string_view assetName) {
    Engine::AssetBundle* bundle = LoadedBundleForAsset(assetName);
    if (!bundle) return nullptr;
    return bundle->LoadAsset<T>(AssetNamePrefix + std::string(assetName));
}

}  // namespace HVFramework::Core::AssetBundles
