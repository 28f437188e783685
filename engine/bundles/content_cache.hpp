#pragma once
// The versioned content cache: one folder per cached bundle version directly under a root that its
// owner names (the bundle manager owns its root; nothing else is kept there), named by the version's
// code, holding the checked archive as "bundle.zip". A version is stored only after its archive passed
// every check (see BundleArchive), by a rename within the root, so the cache never holds a partial or
// refused file. Downloads in progress write "<code>.partial" files in the root, which are not version
// folders. Main thread only.
//
// The cache answers from what it knows: the root as it was last read (when made, and at every
// `Refresh`) and its own writes since (`Store`, `Remove`). Questions (`ready`, `HasVersion`, `Folders`)
// never touch the file system, so a frame that only asks costs no system call. A change made behind the
// cache's back is seen at the next `Refresh`, which the owner calls when it has a reason to look (a
// download ended, a clean-up ran, a cached copy failed to load); until then a version deleted by
// someone else answers as cached, and loading it fails and deletes it, which is the owner's reason.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ContentCache {
public:
    static constexpr const char* kBundleFile = "bundle.zip";

    // Makes the root when it does not exist and reads it; `ready()` tells whether that worked,
    // `problem()` why not.
    explicit ContentCache(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    bool ready() const { return ready_; }
    // Why the root could not be made a folder, naming it; empty when it was.
    const std::string& problem() const { return problem_; }
    // A code is one path segment: letters, digits, "-" and "_" only. Anything else is never cached.
    static bool IsValidCode(std::string_view code);

    // Whether root/<code> is a folder (not a link) holding a regular "bundle.zip", as last known.
    bool HasVersion(std::string_view code) const;
    // root/<code>/bundle.zip (whether or not it exists); empty for an invalid code.
    std::filesystem::path BundlePath(std::string_view code) const;
    // root/<code>.partial: where a download of that version is written first.
    std::filesystem::path PartialPath(std::string_view code) const;
    // Moves a checked file into root/<code>/bundle.zip, replacing an older copy; false with `error`.
    bool Store(const std::filesystem::path& checkedFile, std::string_view code, std::string& error);
    // Deletes the version's folder (links are removed, never followed); true when nothing is left,
    // else false with the reason in `error` when given.
    bool Remove(std::string_view code, std::string* error = nullptr);
    // The root's direct sub-folders (not links), by full path, as last known; `ok` false when the root
    // could not be listed.
    std::vector<std::filesystem::path> Folders(bool* ok = nullptr) const;

    // Reads the root again (making it first when it has gone), replacing what the cache knew.
    void Refresh();

    // How many file-system calls the cache has made since it was created: the count that shows a
    // frame which only asks questions touched nothing.
    std::uint64_t fileSystemCalls() const { return fileSystemCalls_; }

private:
    // Counts one file-system call; every call the cache makes goes through here.
    void Touched(std::uint64_t calls = 1) { fileSystemCalls_ += calls; }

    std::filesystem::path root_;
    std::string problem_;
    bool ready_ = false;
    bool listed_ = false;
    std::set<std::string, std::less<>> folders_;   // direct sub-folders of the root, by name
    std::set<std::string, std::less<>> versions_;  // codes whose folder holds a regular bundle.zip
    std::uint64_t fileSystemCalls_ = 0;
};

}  // namespace Engine
