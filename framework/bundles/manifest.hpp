#pragma once
// The list of every content bundle, shipped with the app as the JSON file "Manifest":
//   {"Bundles": [{"Name": "...", "Hash": "...", "CRC": 123, "Size": 456, "Included": false, ...}, ...]}
// Records own their `Bundle`; a record's address stays the same for the manifest's life, so the manager
// keys its states by it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bundles/bundle.hpp"

namespace HVFramework::Core::AssetBundles {

class Manifest {
public:
    // Reads a manifest text. Any fault (not JSON, a member of the wrong kind, a hash that is not 32 hex
    // digits, a negative size, a record without a name) refuses the whole manifest: nullopt and `error`
    // names the file, the record and the field with its value. An absent list member is an empty list.
    static std::optional<Manifest> Parse(std::string_view text, std::string_view fileName, std::string& error);

    std::vector<std::shared_ptr<Bundle>> Bundles;

    // Rebuilds the exact-name index from `Bundles`; a later record of the same name wins.
    void Setup();
    void Add(std::shared_ptr<Bundle> bundle);
    // Exact (case-sensitive) name.
    const Bundle* Get(std::string_view name) const;
    // Names compared ignoring case (ordinal), first in list order.
    const Bundle* GetFromList(std::string_view name) const;
    bool BundleExists(std::string_view name) const { return GetFromList(name) != nullptr; }
    // The first asset (not scene) bundle whose Assets hold the name, ignoring case.
    const Bundle* FindBundleAsset(std::string_view assetName) const;
    // The first scene bundle whose Assets hold the scene name, ignoring case.
    const Bundle* FindBundleScene(std::string_view sceneName) const;
    bool IsLoaded() const { return !Bundles.empty(); }

private:
    const Bundle* FindIn(std::string_view name, bool scenes) const;
    std::map<std::string, const Bundle*, std::less<>> _bundlesDic;
};

}  // namespace HVFramework::Core::AssetBundles
