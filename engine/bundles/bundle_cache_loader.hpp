#pragma once
// The load-from-cache-or-download loader: a bundle version already in the content cache is opened from
// there (checked against its CRC-32 again, so a damaged cached copy is never used); a version that is
// not cached is downloaded through a BundleWebRequest; an address without a scheme is a shipped file
// (the bundles inside the app package), opened in place and never copied into the cache.
// A cached copy that fails its checks is deleted from the cache, so the next attempt downloads it afresh.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/bundles/bundle_web_request.hpp"

namespace Engine {

class BundleCacheLoader {
public:
    static std::shared_ptr<BundleCacheLoader> LoadFromCacheOrDownload(std::shared_ptr<ContentCache> cache, std::string url,
                                                                      std::string code, Hash128 hash, std::uint32_t crc,
                                                                      BundleLimits limits = {});

    float progress() const { return request_ ? request_->progress() : 1.0f; }
    bool isDone() const { return request_ ? request_->isDone() : true; }
    const std::string& error() const { return request_ && request_->isDone() ? request_->error() : error_; }
    std::shared_ptr<AssetBundle> assetBundle() const { return request_ ? request_->assetBundle() : bundle_; }
    // True when the bundle came from (or was refused by) the cache or a shipped file, not a download.
    bool fromCache() const { return !request_; }
    void Dispose();

private:
    std::shared_ptr<BundleWebRequest> request_;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
};

// The bytes of a file shipped inside the app package: `pathOrUrl` is a path or a "file://" address that
// must lie inside Application::streamingAssetsPath() (".." segments are refused); nullopt with `error`.
std::optional<std::string> ReadShippedFile(const std::string& pathOrUrl, std::string& error);

}  // namespace Engine
