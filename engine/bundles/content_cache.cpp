/*
 * Keeps an in-memory picture of the root folder, in folders_ and versions_, and answers questions
 * from it. Refresh rebuilds that picture from disk, while Store and Remove change the disk first
 * and adjust the sets only on success. When either one's disk work fails halfway, it calls
 * Refresh, because the state of the disk is then unknown. Touched is called beside the disk
 * operations to count them.
 */
#include "engine/bundles/content_cache.hpp"

#include <fmt/format.h>

namespace Engine {

namespace fs = std::filesystem;

ContentCache::ContentCache(fs::path root) : root_(std::move(root)) { Refresh(); }

// State is cleared first, so every early return leaves a consistent answer. ready_ without listed_
// means the root exists but could not be read: HasVersion then says no and Folders reports `ok`
// false.
void ContentCache::Refresh() {
    ready_ = false;
    listed_ = false;
    problem_.clear();
    folders_.clear();
    versions_.clear();
    if (root_.empty()) {
        problem_ = "no content cache folder is set";
        return;
    }
    std::error_code ec;
    Touched();
    fs::create_directories(root_, ec);
    if (ec) {
        problem_ = fmt::format("cannot make the content cache folder {}: {}", root_.string(), ec.message());
        return;
    }
    Touched();
    // symlink_status does not follow links, so a root that is itself a link to a folder is turned
    // down.
    if (!fs::is_directory(fs::symlink_status(root_, ec))) {
        problem_ = fmt::format("the content cache folder {} is not a folder", root_.string());
        return;
    }
    ready_ = true;
    Touched();
    fs::directory_iterator it(root_, ec), end;
    if (ec) return;
    for (; it != end; Touched(), it.increment(ec)) {
        if (ec) {
            folders_.clear();
            versions_.clear();
            return;
        }
        std::error_code sec;
        Touched();
        if (!fs::is_directory(it->symlink_status(sec))) continue;
        std::string name = it->path().filename().string();
        Touched();
        // A folder may be listed without being a version: "old copy" has a space, so it enters
        // folders_ only, and so does a valid code without its bundle file.
        if (IsValidCode(name) && fs::is_regular_file(fs::symlink_status(it->path() / kBundleFile, sec))) versions_.insert(name);
        folders_.insert(std::move(name));
    }
    listed_ = true;
}

// Dots and slashes are excluded, so a code cannot climb out of the root, and "<code>.partial" can
// never equal another version's folder name.
bool ContentCache::IsValidCode(std::string_view code) {
    if (code.empty() || code.size() > 128) return false;
    for (char c : code) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

fs::path ContentCache::BundlePath(std::string_view code) const {
    if (!IsValidCode(code)) return {};
    return root_ / std::string(code) / kBundleFile;
}

fs::path ContentCache::PartialPath(std::string_view code) const {
    if (!IsValidCode(code)) return {};
    return root_ / (std::string(code) + ".partial");
}

bool ContentCache::HasVersion(std::string_view code) const { return ready_ && versions_.contains(code); }

bool ContentCache::Store(const fs::path& checkedFile, std::string_view code, std::string& error) {
    if (!IsValidCode(code)) {
        error = fmt::format("\"{}\" is not a cache version code", code);
        return false;
    }
    std::error_code ec;
    fs::path folder = root_ / std::string(code);
    // A link or a plain file in the version's place is never written through.
    Touched();
    fs::file_status st = fs::symlink_status(folder, ec);
    if (fs::exists(st) && !fs::is_directory(st)) {
        Touched();
        fs::remove(folder, ec);
    }
    Touched();
    fs::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot make the cache folder {}: {}", folder.string(), ec.message());
        Refresh();  // part of the way may have been made: what is there is read rather than guessed
        return false;
    }
    Touched();
    // The rename replaces an existing bundle file. It needs both paths on one file system, which
    // holds for files made at PartialPath.
    fs::rename(checkedFile, folder / kBundleFile, ec);
    if (ec) {
        error = fmt::format("cannot store {} in the cache: {}", checkedFile.string(), ec.message());
        Refresh();
        return false;
    }
    // Making the version's folder also makes a root that had gone.
    ready_ = true;
    problem_.clear();
    // listed_ is left alone: if the root could not be read before, knowing this one version does
    // not make the list complete.
    folders_.emplace(code);
    versions_.emplace(code);
    return true;
}

bool ContentCache::Remove(std::string_view code, std::string* error) {
    // This check also guards the root: an empty code would make the path below the root itself,
    // and remove_all would empty the whole cache.
    if (!IsValidCode(code)) return false;
    std::error_code ec;
    Touched();
    fs::remove_all(root_ / std::string(code), ec);  // remove_all deletes links themselves, never their targets
    if (ec) {
        if (error) *error = ec.message();
        Refresh();
        return false;
    }
    // Found first, then erased by iterator, because erasing by string_view key needs C++23.
    if (auto it = folders_.find(code); it != folders_.end()) folders_.erase(it);
    if (auto it = versions_.find(code); it != versions_.end()) versions_.erase(it);
    return true;
}

std::vector<fs::path> ContentCache::Folders(bool* ok) const {
    std::vector<fs::path> out;
    if (ok) *ok = ready_ && listed_;
    if (!ready_ || !listed_) return out;
    out.reserve(folders_.size());
    for (const std::string& name : folders_) out.push_back(root_ / name);
    return out;
}

}  // namespace Engine
