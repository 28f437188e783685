#pragma once
// The run-time state of one manifest bundle: what was last tried and how it ended, the cache load or
// download in progress, whether a caller asked for it, and the loaded bundle. Made by the manager at
// set-up, one per record, and kept for the run.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/bundles/asset_bundle.hpp"
#include "engine/bundles/bundle_cache_loader.hpp"
#include "engine/bundles/bundle_web_request.hpp"
#include "engine/bundles/content_cache.hpp"
#include "framework/bundles/bundle.hpp"

namespace HVFramework::Core::AssetBundles {

using BundleRecord = Bundle;

class BundlesState : public std::enable_shared_from_this<BundlesState> {
public:
    enum class Status { Unknown = 0, Downloading = 1, Cached = 2, Loading = 3, Ready = 4 };
    enum class Error { None = 0, NoInternetConnection = 1, DownloadFailed = 2, InvalidBundle = 3 };

    // The fixed wait, in seconds of real time, before a failed bundle is tried again.
    static constexpr float kRetryWait = 2.0f;

    // `code` is the bundle's cache folder name.
    BundlesState(const BundleRecord* bundle, std::shared_ptr<Engine::ContentCache> cache, std::string code);

    const BundleRecord* bundle() const { return Bundle; }
    const std::string& code() const { return _code; }

    bool IsReady() const { return AssetBundle != nullptr; }
    bool IsCached() const;
    bool IsLoading() const { return IsCached() && www != nullptr; }
    bool IsDownloading() const { return !IsCached() && engineWebRequest != nullptr; }
    bool Waiting() const;
    Status CurrentStatus() const;
    std::int64_t AvailabeSize() const;

    Error LastError() const { return _lastError; }
    // Also stamps the try time with the real time now.
    void SetLastError(Error error);
    float LastTryTime() const { return _lastTryTime; }
    void Touch();
    void SetReady(std::shared_ptr<Engine::AssetBundle> bundle);
    // Unloads a loaded bundle (assets already taken stay) and clears Requested; nothing when none is loaded.
    void Unload();

    const BundleRecord* Bundle = nullptr;
    std::shared_ptr<Engine::BundleCacheLoader> www;
    std::shared_ptr<Engine::BundleWebRequest> engineWebRequest;
    bool Requested = false;
    std::shared_ptr<Engine::AssetBundle> AssetBundle;
    float LastUseTime = 0;

    // The last failure text logged for this bundle: a bundle that keeps failing for one reason is
    // logged once, not at every retry.
    std::string lastLoggedFailure;

private:
    Error _lastError = Error::None;
    float _lastTryTime = -1000.0f;
    std::shared_ptr<Engine::ContentCache> _cache;
    std::string _code;
};

}  // namespace HVFramework::Core::AssetBundles
