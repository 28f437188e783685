#pragma once
// The archive of one content bundle: a zip file of content files laid out as in the shipped content
// folder ("resources/<asset>.json", "resources/<asset>.<ext>", "scenes/<scene>.json") and the index
// entry "bundle.json":
//
//   {"name": "Weapons", "assets": ["Rifle01", ...], "scenes": ["Desert", ...]}
//
// Opening checks the whole archive before anything is read from it, so a refused file never reaches the
// cache or a content source: the CRC-32 of the whole file against the one the manifest records, the
// zip structure (a truncated file fails here), every entry name (relative, "/"-separated, no "..", ".",
// empty part, backslash or NUL: Content::IsSafePath), the sum of the entries' expanded sizes against a
// limit, and the index (each name listed must have its file). Entry contents are checked against their
// own CRC-32 by libzip as they are read. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct BundleLimits {
    // The most bytes all entries of one bundle may expand to, and the most entries it may hold.
    std::uint64_t maxExpandedBytes = 1ull << 30;
    std::uint64_t maxEntries = 100000;
};

struct BundleIndex {
    static constexpr const char* kEntryName = "bundle.json";
    std::string name;
    std::vector<std::string> assets;
    std::vector<std::string> scenes;
};

// The CRC-32 (zlib's) of a file's bytes; nullopt when it cannot be read.
std::optional<std::uint32_t> Crc32OfFile(const std::string& path);

class BundleArchive {
public:
    // The checked archive, or nullptr with `error` saying why. `expectedCrc` is the CRC-32 of the whole
    // file; nullopt skips that check (the caller computed it while the file was written).
    static std::unique_ptr<BundleArchive> Open(const std::string& path, std::optional<std::uint32_t> expectedCrc,
                                               const BundleLimits& limits, std::string& error);
    ~BundleArchive();
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    const BundleIndex& index() const { return index_; }
    bool Has(std::string_view entry) const { return entries_.find(entry) != entries_.end(); }
    // The entry's bytes; nullopt when absent or when it fails to expand (logged by the caller).
    std::optional<std::string> Read(std::string_view entry, std::string* error = nullptr) const;
    // Names (no folder part) of the files directly inside `folder` ("" for the top).
    std::vector<std::string> List(std::string_view folder) const;
    // The entry of an asset listed in the index: "resources/<name>.json" when present, else the first
    // "resources/<name>.<ext>"; empty when there is none.
    std::string AssetEntry(std::string_view assetName) const;
    std::uint64_t expandedBytes() const { return expandedBytes_; }

private:
    BundleArchive() = default;
    void* zip_ = nullptr;  // zip_t
    std::map<std::string, std::uint64_t, std::less<>> entries_;  // name -> libzip index
    BundleIndex index_;
    std::uint64_t expandedBytes_ = 0;
};

}  // namespace Engine
