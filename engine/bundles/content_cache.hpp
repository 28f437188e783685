#pragma once
// The versioned content cache: one folder per cached bundle version directly under a root that its
// owner names (the bundle manager owns its root; nothing else is kept there), named by the version's
// code, holding the checked archive as "bundle.zip". A version is stored only after its archive passed
// every check (see BundleArchive), by a rename within the root, so the cache never holds a partial or
// refused file. Downloads in progress write "<code>.partial" files in the root, which are not version
// folders. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ContentCache {
public:
    static constexpr const char* kBundleFile = "bundle.zip";

    // Makes the root when it does not exist; `ready()` tells whether that worked, `problem()` why not.
    explicit ContentCache(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    bool ready() const;
    // Why the root could not be made a folder, naming it; empty when it was.
    const std::string& problem() const { return problem_; }
    // A code is one path segment: letters, digits, "-" and "_" only. Anything else is never cached.
    static bool IsValidCode(std::string_view code);

    bool HasVersion(std::string_view code) const;
    // root/<code>/bundle.zip (whether or not it exists); empty for an invalid code.
    std::filesystem::path BundlePath(std::string_view code) const;
    // root/<code>.partial: where a download of that version is written first.
    std::filesystem::path PartialPath(std::string_view code) const;
    // Moves a checked file into root/<code>/bundle.zip, replacing an older copy; false with `error`.
    bool Store(const std::filesystem::path& checkedFile, std::string_view code, std::string& error);
    // Deletes the version's folder (links are removed, never followed); true when nothing is left.
    bool Remove(std::string_view code);
    // The root's direct sub-folders (not links), by full path; `ok` false when the root cannot be listed.
    std::vector<std::filesystem::path> Folders(bool* ok = nullptr) const;

private:
    std::filesystem::path root_;
    std::string problem_;
};

}  // namespace Engine
