#pragma once
// Where authored content comes from. Scenes ("scenes/Start.json") and resources ("resources/BuildInfo.txt")
// are read by relative path through an ordered list of sources; the first source that has a path answers
// it, so a source in front shadows the files of those behind it.
//
// The shipped content folder (Settings::contentFolder) is always in the list, at priority 0; Initialize
// points it at the configured folder. Sources added with AddSource (content bundles) go in front of it
// at a priority above 0 and are removed by Engine::Reset().
//
// A path is relative, with "/" between its parts, and may not leave its source: no empty, "." or ".."
// part, no leading "/", no "\", no NUL. Such a path is answered as absent by every call here.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ContentSource {
public:
    virtual ~ContentSource() = default;
    // `path` has been checked with Content::IsSafePath.
    virtual bool Exists(std::string_view path) = 0;
    // The file's bytes, or nullopt when the source does not have it (or cannot read it).
    virtual std::optional<std::string> Read(std::string_view path) = 0;
    // The names (no folder part) of the files directly inside `folder` ("resources/Bundles"; "" for the
    // top), in any order.
    virtual std::vector<std::string> List(std::string_view folder) = 0;
    // For log lines: "content folder /path", "bundle Weapons".
    virtual std::string Describe() const = 0;
};

// Files of a folder on disk.
class FolderSource : public ContentSource {
public:
    explicit FolderSource(std::string root = {}) : root_(std::move(root)) {}
    void set_root(std::string root) { root_ = std::move(root); }
    const std::string& root() const { return root_; }

    bool Exists(std::string_view path) override;
    std::optional<std::string> Read(std::string_view path) override;
    std::vector<std::string> List(std::string_view folder) override;
    std::string Describe() const override;

private:
    std::string root_;  // empty: no folder, nothing exists
};

namespace Content {

inline constexpr int kShippedPriority = 0;

// Puts `source` in the list: higher priorities are asked first; among equal priorities the source added
// last is asked first (so any priority of 0 or more goes in front of the shipped folder). Adding a source
// already in the list moves it to its new place.
void AddSource(std::shared_ptr<ContentSource> source, int priority);
// Answers false when the source was not in the list. The shipped folder cannot be removed.
bool RemoveSource(const std::shared_ptr<ContentSource>& source);
// The shipped folder's source (priority 0).
FolderSource& ShippedFolder();

bool IsSafePath(std::string_view path);
bool Exists(std::string_view path);
// The bytes from the first source that has the path.
std::optional<std::string> Read(std::string_view path);
// The names in `folder` from every source, sorted, each once.
std::vector<std::string> List(std::string_view folder);
// The first source that has the path, or nullptr.
ContentSource* SourceOf(std::string_view path);
// Every source, the first asked first.
std::vector<ContentSource*> Sources();

}  // namespace Content
}  // namespace Engine
