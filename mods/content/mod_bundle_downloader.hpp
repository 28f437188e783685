#pragma once
// Player::Mod::ModBundleDownloader: the mods' content downloader ("ModBundle"), what the download-state
// views and the tournament screens drive. Every answer is the game's bundles' for the mods group; with
// no bundles component every answer is false (an empty state) and the actions do nothing.
#include "framework/bundles/i_bundle_downloader.hpp"

class Bundles;

namespace Player::Mod {

class ModBundleDownloader final : public HVFramework::Core::AssetBundles::IBundleDownloader {
public:
    // Borrowed: the hub's bundles component, read anew at each call when none is given.
    explicit ModBundleDownloader(::Bundles* bundles = nullptr) : _bundles(bundles) {}

    bool IsReady() override;
    bool IsCached() override;
    HVFramework::Core::AssetBundles::BundlesDownloadState downloadState() override;
    void UserCache() override;
    void Cache() override;
    bool Request() override;

private:
    ::Bundles* Target() const;
    ::Bundles* _bundles;
};

}  // namespace Player::Mod
