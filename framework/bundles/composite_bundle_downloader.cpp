/*
 * Passes each question or command about its group to the manager, asking the reference anew on
 * every call because the manager may be destroyed first. After that, IsReady, IsCached and Request
 * answer false, while Cache and Uncache do nothing.
 */
#include "framework/bundles/composite_bundle_downloader.hpp"

namespace HVFramework::Core::AssetBundles {

// An empty group is valid, even without a manager.
bool CompositeBundleDownloader::IsValid() const {
    Bundles* control = _control.get();
    for (const Bundle* b : _bundles)
        if (!b || !control || !control->HasBundle(b)) return false;
    return true;
}

bool CompositeBundleDownloader::IsReady() {
    Bundles* control = _control.get();
    return control && control->IsReady(_bundles);
}

bool CompositeBundleDownloader::IsCached() {
    Bundles* control = _control.get();
    return control && control->IsCached(_bundles);
}

BundlesDownloadState CompositeBundleDownloader::downloadState() {
    Bundles* control = _control.get();
    // A total of 1 makes Progress 0 / 1 = 0 instead of NaN.
    if (!control) return {BundlesDownloadState::Status::ErrorNoBundles, 0, 1};
    return control->GetDownloadState(_bundles);
}

void CompositeBundleDownloader::Cache() {
    if (Bundles* control = _control.get()) control->Cache(_bundles);
}

bool CompositeBundleDownloader::Request() {
    Bundles* control = _control.get();
    return control && control->Request(_bundles);
}

void CompositeBundleDownloader::Uncache() {
    if (Bundles* control = _control.get()) control->UncahceBundles(_bundles);
}

}  // namespace HVFramework::Core::AssetBundles
