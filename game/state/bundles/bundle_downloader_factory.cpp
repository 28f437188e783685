/*
 * Builds downloaders that hold exactly one entry, the bundle of a single picture. The public
 * methods work out the bundle name and the owner to report, and Group looks the name up in
 * Bundles.
 */
#include "game/state/bundles/bundle_downloader_factory.hpp"

#include "game/state/bundles/bundle_names.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/regions/region_data.hpp"

BundleDownloaderFactory::BundleDownloaderFactory(Bundles* bundles) : _bundles(bundles) {}

BundleDownloaderFactory::CompositeBundleDownloader BundleDownloaderFactory::CreateWeaponTextureDownloader(
    const WeaponDatas::WeaponData* weapon) const {
    // A null weapon still gives one null entry, not an empty list, so the result has the same
    // shape as for a bundle the manifest lacks.
    if (!weapon) return CompositeBundleDownloader(_bundles.get(), {nullptr});
    return Group("weapon texture", weapon->Name(), BundleNames::WeaponTexture(weapon->Name()));
}

BundleDownloaderFactory::CompositeBundleDownloader BundleDownloaderFactory::CreateImageLockedTextureDownloader(
    const RegionData* region) const {
    if (!region) return CompositeBundleDownloader(_bundles.get(), {nullptr});
    // The region's own name only labels the error line; the bundle is found by the locked image's
    // name.
    return Group("region locked picture", region->name(), BundleNames::ImageLockedTexture(region->ImageLockedName()));
}

BundleDownloaderFactory::CompositeBundleDownloader BundleDownloaderFactory::CreateTextureDownloader(
    std::string_view bundleName) const {
    return Group("texture", bundleName, bundleName);
}

BundleDownloaderFactory::CompositeBundleDownloader BundleDownloaderFactory::Group(std::string_view kind, std::string_view owner,
                                                                                 std::string_view bundleName) const {
    Bundles* bundles = _bundles.get();
    const Bundles::Bundle* bundle = nullptr;
    // Without a manifest the entry is null but nothing is reported, since a name can only be
    // called missing once there is a manifest to check.
    if (bundles && bundles->HasBundles()) {
        bundle = bundles->GetBundle(bundleName);
        if (!bundle) bundles->ReportMissing(kind, owner, bundleName);
    }
    return CompositeBundleDownloader(bundles, {bundle});
}
