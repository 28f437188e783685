#pragma once
// The downloader of a fixed group of manifest bundles: every question goes to the bundle manager at
// the moment it is asked, so the answers follow the manager's tasks frame by frame. An entry is none
// when its name was not in the manifest; callers check IsValid first.
#include <vector>

#include "engine/core/ref.hpp"
#include "framework/bundles/bundles.hpp"
#include "framework/bundles/i_bundle_downloader.hpp"

namespace HVFramework::Core::AssetBundles {

class CompositeBundleDownloader : public IBundleDownloader {
public:
    CompositeBundleDownloader(Bundles* control, BundleList bundles) : _control(control), _bundles(std::move(bundles)) {}

    const Bundle* FirstBundle() const { return _bundles.empty() ? nullptr : _bundles.front(); }
    bool IsValid() const;
    const BundleList& bundles() const { return _bundles; }

    bool IsReady() override;
    bool IsCached() override;
    BundlesDownloadState downloadState() override;
    void UserCache() override { Cache(); }
    void Cache() override;
    bool Request() override;
    void Uncache();

private:
    Engine::Ref<Bundles> _control;  // the manager lives on the app hub; absent after it is destroyed
    BundleList _bundles;
};

}  // namespace HVFramework::Core::AssetBundles
