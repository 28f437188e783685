#pragma once
// A loaded content bundle. While loaded it is a content source in front of the shipped folder
// (priority kPriority), so its assets load through Resources and its scenes through SceneManager like
// shipped ones; LoadAsset answers only the assets its index lists. Unload takes it out of the content
// sources and closes the archive; the assets already taken from it stay alive in the resources (a
// later LoadAsset of the same name answers the asset already taken, as the resources keep it).
// Shared ownership: the manager's state, a download request and a test may hold the same bundle.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/bundle_archive.hpp"
#include "engine/content/content_source.hpp"
#include "engine/resources/resources.hpp"

namespace Engine {

class AssetBundle : public ContentSource, public std::enable_shared_from_this<AssetBundle> {
public:
    static constexpr int kPriority = 10;

    // Opens and checks the archive at `path` (see BundleArchive) and mounts it; nullptr with `error`.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::optional<std::uint32_t> crc,
                                                     const BundleLimits& limits, std::string& error);

    ~AssetBundle() override;

    // The index's name, else the file's.
    const std::string& name() const { return name_; }
    bool isLoaded() const { return archive_ != nullptr; }
    bool isStreamedSceneAssetBundle() const { return archive_ && !archive_->index().scenes.empty(); }
    bool Contains(std::string_view assetName) const;
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;  // "scenes/<name>.json"

    // The asset of type T named so, when this bundle lists it and it reads as a T; else nullptr.
    template <class T>
    T* LoadAsset(std::string_view assetName) {
        if (!Contains(assetName)) return nullptr;
        return Resources::Load<T>(assetName);
    }

    // Leaves the content sources and closes the archive. Assets already taken stay (they belong to the
    // resources); `unloadAllLoadedObjects` is accepted for the callers' sake and changes nothing, since
    // the resources hold every loaded asset for the run.
    void Unload(bool unloadAllLoadedObjects);

    // ContentSource.
    bool Exists(std::string_view path) override;
    std::optional<std::string> Read(std::string_view path) override;
    std::vector<std::string> List(std::string_view folder) override;
    std::string Describe() const override { return "bundle " + name_; }

private:
    AssetBundle() = default;
    std::unique_ptr<BundleArchive> archive_;
    std::string name_;
    std::string path_;
};

}  // namespace Engine
