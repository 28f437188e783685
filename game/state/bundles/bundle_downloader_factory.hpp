#pragma once
// Downloaders over one single-texture bundle, for screens that show a weapon's or a locked region's
// picture. Made by the hub with its Bundles and held by it. A group whose bundle the manifest lacks
// has a none entry (one error line names it) and answers IsValid false.
#include <string_view>

#include "engine/core/ref.hpp"
#include "framework/bundles/composite_bundle_downloader.hpp"
#include "game/state/items/item_kinds.hpp"

class Bundles;
class RegionData;

class BundleDownloaderFactory {
public:
    using CompositeBundleDownloader = HVFramework::Core::AssetBundles::CompositeBundleDownloader;

    explicit BundleDownloaderFactory(Bundles* bundles);

    CompositeBundleDownloader CreateWeaponTextureDownloader(const WeaponDatas::WeaponData* weapon) const;
    CompositeBundleDownloader CreateImageLockedTextureDownloader(const RegionData* region) const;
    CompositeBundleDownloader CreateTextureDownloader(std::string_view bundleName) const;

private:
    // One entry: the bundle of that name, none (with one error line naming kind and owner) when the
    // manifest lacks it.
    CompositeBundleDownloader Group(std::string_view kind, std::string_view owner, std::string_view bundleName) const;

    Engine::Ref<Bundles> _bundles;
};
