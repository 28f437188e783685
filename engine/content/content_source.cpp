/*
 * Holds one process-wide, sorted list of content sources and answers path questions by asking them
 * in order. The Content functions check the path, copy the list and go through the copy, so a
 * source may change the list while it answers. AddSource sorts after inserting; removals keep the
 * order and need no sort. The shipped FolderSource is in the list from the start and is never
 * taken out, and only its root changes, through SetContentFolder.
 */
#include "engine/content/content_source.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/reset_hooks.hpp"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Entry {
    std::shared_ptr<ContentSource> source;
    int priority;
    long long order;  // when it was added; later first among equal priorities
};

struct SourceList {
    std::shared_ptr<FolderSource> shipped = std::make_shared<FolderSource>();
    std::vector<Entry> entries{{shipped, Content::kShippedPriority, 0}};
    // Starts at 1 because the shipped folder has order 0, which puts it last among sources of
    // priority 0.
    long long nextOrder = 1;

    // With the shipped folder at (priority 0, order 0) and sources added at (5, 1), (5, 2) and (0,
    // 3), the result is (5, 2), (5, 1), (0, 3), shipped.
    void Sort() {
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.priority != b.priority) return a.priority > b.priority;
            return a.order > b.order;
        });
    }
};

// A function-local static is built on first use, so the list is ready even when called during the
// static initialization of another file.
SourceList& Registry() {
    static SourceList list;
    return list;
}

// Sources added at run time (bundles) go with the run; the shipped folder stays and Initialize re-points it.
[[maybe_unused]] const bool kResetRegistered = RegisterResetHook("Content.Sources", [] {
    auto& list = Registry();
    std::erase_if(list.entries, [&](const Entry& e) { return e.source != list.shipped; });
});

}  // namespace

bool FolderSource::Exists(std::string_view path) {
    // Without this check an empty root would leave a bare relative path, looked up in the
    // process's working directory.
    if (root_.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(root_) / fs::path(path), ec);
}

std::optional<std::string> FolderSource::Read(std::string_view path) {
    // Also rules out folders, which some platforms let a stream open.
    if (!Exists(path)) return std::nullopt;
    std::ifstream in(fs::path(root_) / fs::path(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::vector<std::string> FolderSource::List(std::string_view folder) {
    std::vector<std::string> out;
    if (root_.empty()) return out;
    std::error_code ec;
    fs::path dir = folder.empty() ? fs::path(root_) : fs::path(root_) / fs::path(folder);
    if (!fs::is_directory(dir, ec)) return out;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) out.push_back(it->path().filename().string());
    return out;
}

std::string FolderSource::Describe() const { return "content folder " + (root_.empty() ? std::string("(none)") : root_); }

namespace Content {

void AddSource(std::shared_ptr<ContentSource> source, int priority) {
    if (!source) return;
    auto& list = Registry();
    // The shipped folder keeps its fixed priority, even if someone adds it again.
    if (source == list.shipped) return;
    // Dropping the old entry first keeps each source in the list once; the new entry gets a fresh
    // order number and so goes ahead of its equals.
    std::erase_if(list.entries, [&](const Entry& e) { return e.source == source; });
    list.entries.push_back({std::move(source), priority, list.nextOrder++});
    list.Sort();
}

bool RemoveSource(const std::shared_ptr<ContentSource>& source) {
    auto& list = Registry();
    if (!source || source == list.shipped) return false;
    return std::erase_if(list.entries, [&](const Entry& e) { return e.source == source; }) > 0;
}

FolderSource& ShippedFolder() { return *Registry().shipped; }

// Walks the parts between slashes: "scenes/Start.json" passes, while "a//b" and "a/" fail on an
// empty part. Only a whole part of dots is refused, so "a..b" is allowed.
bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// The pointer does not own the source: the copied list ends with this call, so it stays valid only
// while the registry or another holder keeps the source.
ContentSource* SourceOf(std::string_view path) {
    if (!IsSafePath(path)) return nullptr;
    // A copy: a source may add or remove sources while it answers.
    auto entries = Registry().entries;
    for (auto& e : entries)
        if (e.source->Exists(path)) return e.source.get();
    return nullptr;
}

bool Exists(std::string_view path) { return SourceOf(path) != nullptr; }

std::optional<std::string> Read(std::string_view path) {
    if (!IsSafePath(path)) return std::nullopt;
    auto entries = Registry().entries;
    for (auto& e : entries)
        if (e.source->Exists(path)) return e.source->Read(path);
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> out;
    // The empty folder means the top level and must be let through here, since IsSafePath refuses
    // empty text.
    if (!folder.empty() && !IsSafePath(folder)) return out;
    auto entries = Registry().entries;
    for (auto& e : entries) {
        auto names = e.source->List(folder);
        out.insert(out.end(), std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
    }
    // std::unique drops only neighbouring duplicates, so a name found in several sources must be
    // sorted together first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<ContentSource*> Sources() {
    std::vector<ContentSource*> out;
    for (auto& e : Registry().entries) out.push_back(e.source.get());
    return out;
}

}  // namespace Content

namespace detail {
void SetContentFolder(std::string folder) { Content::ShippedFolder().set_root(std::move(folder)); }
const std::string& ContentFolder() { return Content::ShippedFolder().root(); }
}  // namespace detail

}  // namespace Engine
