#include "engine/bundles/content_cache.hpp"

#include <fmt/format.h>

namespace Engine {

namespace fs = std::filesystem;

ContentCache::ContentCache(fs::path root) : root_(std::move(root)) {
    if (root_.empty()) {
        problem_ = "no content cache folder is set";
        return;
    }
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) problem_ = fmt::format("cannot make the content cache folder {}: {}", root_.string(), ec.message());
    else if (!ready()) problem_ = fmt::format("the content cache folder {} is not a folder", root_.string());
}

bool ContentCache::ready() const {
    std::error_code ec;
    return !root_.empty() && fs::is_directory(fs::symlink_status(root_, ec));
}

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

bool ContentCache::HasVersion(std::string_view code) const {
    if (!ready() || !IsValidCode(code)) return false;
    std::error_code ec;
    fs::path folder = root_ / std::string(code);
    return fs::is_directory(fs::symlink_status(folder, ec)) && fs::is_regular_file(fs::symlink_status(folder / kBundleFile, ec));
}

bool ContentCache::Store(const fs::path& checkedFile, std::string_view code, std::string& error) {
    if (!IsValidCode(code)) {
        error = fmt::format("\"{}\" is not a cache version code", code);
        return false;
    }
    std::error_code ec;
    fs::path folder = root_ / std::string(code);
    // A link or a plain file in the version's place is never written through.
    fs::file_status st = fs::symlink_status(folder, ec);
    if (fs::exists(st) && !fs::is_directory(st)) fs::remove(folder, ec);
    fs::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot make the cache folder {}: {}", folder.string(), ec.message());
        return false;
    }
    fs::rename(checkedFile, folder / kBundleFile, ec);
    if (ec) {
        error = fmt::format("cannot store {} in the cache: {}", checkedFile.string(), ec.message());
        return false;
    }
    return true;
}

bool ContentCache::Remove(std::string_view code) {
    if (!IsValidCode(code)) return false;
    std::error_code ec;
    fs::remove_all(root_ / std::string(code), ec);  // remove_all deletes links themselves, never their targets
    return !ec;
}

std::vector<fs::path> ContentCache::Folders(bool* ok) const {
    std::vector<fs::path> out;
    std::error_code ec;
    if (ok) *ok = false;
    if (!ready()) return out;
    fs::directory_iterator it(root_, ec), end;
    if (ec) return out;
    for (; it != end; it.increment(ec)) {
        if (ec) return out;
        std::error_code sec;
        if (fs::is_directory(it->symlink_status(sec))) out.push_back(it->path());
    }
    if (ok) *ok = true;
    return out;
}

}  // namespace Engine
