#pragma once
// What a screen follows and drives for one piece of content (a weapon, a region, the start-up set).
#include "framework/bundles/bundles_download_state.hpp"

namespace HVFramework::Core::AssetBundles {

class IBundleDownloader {
public:
    virtual ~IBundleDownloader() = default;
    // All content is loaded and usable.
    virtual bool IsReady() = 0;
    // All content is in the local cache or shipped with the app.
    virtual bool IsCached() = 0;
    virtual BundlesDownloadState downloadState() = 0;
    // The player asked for the download.
    virtual void UserCache() = 0;
    // Downloads the content into the cache.
    virtual void Cache() = 0;
    // Loads the content, downloading it first when needed; true when it is already requested or ready.
    virtual bool Request() = 0;
};

}  // namespace HVFramework::Core::AssetBundles
