/*
 * Presents one opened archive as a content source. LoadFromFile opens the archive, hands its
 * ownership to a new bundle and registers that bundle with Content; lookups, listings and reads
 * are then forwarded to the archive. A null archive_ is the unloaded state, in which the queries
 * answer false, nothing or an empty list while the name stays available.
 */
#include "engine/bundles/asset_bundle.hpp"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace Engine {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::optional<std::uint32_t> crc,
                                                       const BundleLimits& limits, std::string& error) {
    std::unique_ptr<BundleArchive> archive = BundleArchive::Open(path, crc, limits, error);
    if (!archive) return nullptr;
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->name_ = archive->index().name.empty() ? std::filesystem::path(path).filename().string() : archive->index().name;
    bundle->path_ = path;
    bundle->archive_ = std::move(archive);
    // Registered last, once name, path and archive are set; an archive that fails to open returns
    // earlier and is never registered.
    Content::AddSource(bundle, kPriority);
    return bundle;
}

AssetBundle::~AssetBundle() = default;

bool AssetBundle::Contains(std::string_view assetName) const {
    if (!archive_) return false;
    const auto& assets = archive_->index().assets;
    return std::find(assets.begin(), assets.end(), assetName) != assets.end();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return archive_ ? archive_->index().assets : std::vector<std::string>{};
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    if (!archive_) return out;
    for (const std::string& scene : archive_->index().scenes) out.push_back("scenes/" + scene + ".json");
    return out;
}

// A second call returns at once because archive_ is already null. shared_from_this needs a
// shared_ptr owner, which LoadFromFile sets up.
void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    if (!archive_) return;
    Content::RemoveSource(shared_from_this());
    archive_.reset();
}

bool AssetBundle::Exists(std::string_view path) { return archive_ && archive_->Has(path); }

std::optional<std::string> AssetBundle::Read(std::string_view path) {
    if (!archive_) return std::nullopt;
    std::string error;
    std::optional<std::string> bytes = archive_->Read(path, &error);
    // An absent entry leaves `error` empty and is answered silently, so a lookup that misses does
    // not fill the log.
    if (!bytes && !error.empty()) Debug::LogError(fmt::format("bundle {} ({}): {}", name_, path_, error));
    return bytes;
}

std::vector<std::string> AssetBundle::List(std::string_view folder) {
    return archive_ ? archive_->List(folder) : std::vector<std::string>{};
}

}  // namespace Engine
