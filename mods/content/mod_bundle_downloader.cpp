/*
 * Adapts the game's bundles component to the downloader interface; calls resolve the component
 * through Target() and pass on to its mods group, with no download state kept here.
 */
#include "mods/content/mod_bundle_downloader.hpp"

#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"

namespace Player::Mod {

::Bundles* ModBundleDownloader::Target() const {
    // A component given at construction wins over the hub's and must outlive this object.
    if (_bundles) return _bundles;
    return App::IsVaild() ? App::Bundles() : nullptr;
}

bool ModBundleDownloader::IsReady() {
    ::Bundles* bundles = Target();
    return bundles && bundles->IsModsReady();
}
bool ModBundleDownloader::IsCached() {
    ::Bundles* bundles = Target();
    return bundles && bundles->IsModsCached();
}
HVFramework::Core::AssetBundles::BundlesDownloadState ModBundleDownloader::downloadState() {
    ::Bundles* bundles = Target();
    return bundles ? bundles->GetModsDownloadState() : HVFramework::Core::AssetBundles::BundlesDownloadState{};
}
// Takes the same path as Cache(), so both have the same effect.
void ModBundleDownloader::UserCache() { Cache(); }
void ModBundleDownloader::Cache() {
    if (::Bundles* bundles = Target()) bundles->CacheMods();
}
bool ModBundleDownloader::Request() {
    ::Bundles* bundles = Target();
    return bundles && bundles->RequestMods();
}

}  // namespace Player::Mod
