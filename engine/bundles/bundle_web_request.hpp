#pragma once
// A bundle download by address, version hash and checksum: the body is written to the cache's partial
// file for the version while its CRC-32 is computed; once the whole body is there (status 2xx, exactly
// Content-Length bytes when the server gave one) the archive is checked (BundleArchive: the CRC-32 the
// manifest records, structure, entry names, expansion limit, index), moved into the cache under the
// version's code and loaded. Any failure (transfer error, HTTP error status, wrong length, refused
// archive, abort) deletes the partial file and leaves the cache as it was: no partial or refused file
// is ever cached. Started by Get; polled by whoever waits (progress, downloadedBytes, isDone, error).
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/bundles/asset_bundle.hpp"
#include "engine/bundles/bundle_transport.hpp"
#include "engine/bundles/content_cache.hpp"
#include "engine/bundles/hash128.hpp"

namespace Engine {

class BundleWebRequest {
public:
    // Starts the download at once; a request that cannot start is done with its error.
    static std::shared_ptr<BundleWebRequest> Get(std::shared_ptr<ContentCache> cache, std::string url, std::string code,
                                                 Hash128 hash, std::uint32_t crc, BundleLimits limits = {});
    ~BundleWebRequest();
    BundleWebRequest(const BundleWebRequest&) = delete;
    BundleWebRequest& operator=(const BundleWebRequest&) = delete;

    const std::string& url() const { return url_; }
    const Hash128& hash() const { return hash_; }
    // 0 to 1: bytes received over Content-Length (0 while unknown); 1 once done.
    float progress() const;
    std::int64_t downloadedBytes() const { return received_; }
    bool isDone() const { return done_; }
    // Empty on success.
    const std::string& error() const { return error_; }
    int responseCode() const { return status_; }
    // True when the whole file arrived but was refused (CRC-32 mismatch, not a valid bundle archive, too
    // large): the server holds something other than the bundle the manifest describes.
    bool refused() const { return refused_; }
    // The loaded bundle after a successful download; nullptr otherwise.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

    // Gives up: the transfer stops, the partial file is deleted, the request is done with "aborted".
    void Abort();

private:
    BundleWebRequest() = default;
    void OnData(int status, std::int64_t contentLength, std::string_view bytes);
    void OnEnd(int status, const std::string& error);
    void Fail(std::string error);
    void Finish();

    std::shared_ptr<ContentCache> cache_;
    std::string url_;
    std::string code_;
    Hash128 hash_;
    std::uint32_t crc_ = 0;
    BundleLimits limits_;

    std::unique_ptr<Fetch> fetch_;
    std::filesystem::path partial_;
    std::ofstream out_;
    unsigned long runningCrc_ = 0;
    std::int64_t received_ = 0;
    std::int64_t contentLength_ = -1;
    int status_ = 0;
    bool done_ = false;
    bool refused_ = false;
    std::string error_;
    std::shared_ptr<AssetBundle> bundle_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine
