/*
 * Loads templates, data assets and texts by name and caches them until a reset. LoadTemplate and
 * LoadAsset share one path: look in the caches, take a LoadingGuard, then run a builder or read
 * the JSON file. Reading an asset's fields can re-enter that path through ResolveAssetReference,
 * and the guard's name list stops cycles. A failure either leaves its text in `error` for the
 * caller to report, or has been logged against its file and leaves `error` empty.
 */
#include "engine/resources/resources.hpp"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/content/content_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/resources/internal/asset_reference.hpp"
#include "engine/scene/internal/description.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine {
namespace {

// A chain of assets referring to one another deeper than this is refused, whatever the content, so a
// long chain cannot exhaust the stack.
constexpr size_t kMaxReferenceDepth = 32;

struct ResourceStore {
    // Configuration, kept across resets.
    std::map<std::string, Resources::TemplateBuilder, std::less<>> builders;
    // Owned here and left alone by ClearCaches, so these objects outlive a reset, unlike those in
    // `assets`.
    std::map<std::string, std::unique_ptr<Object>, std::less<>> registered;
    // Caches of the run.
    std::map<std::string, Ref<GameObject>, std::less<>> templates;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> assets;
    std::map<std::string, std::unique_ptr<TextAsset>, std::less<>> texts;
    // The templates and assets being read, outermost first: a name met again closes a cycle.
    std::vector<std::string> loading;
};

ResourceStore& Store() {
    static ResourceStore store;
    return store;
}

// The OnDisable pass finishes before any map is cleared, so every cached asset still exists while
// another one's OnDisable runs.
void ClearCaches() {
    auto& s = Store();
    for (auto& [name, asset] : s.assets)
        if (auto* so = dynamic_cast<ScriptableObject*>(asset.get())) so->OnDisable();
    s.templates.clear();  // the objects themselves went with the world
    s.assets.clear();
    s.texts.clear();
    s.loading.clear();
}

[[maybe_unused]] const bool kResetRegistered = RegisterResetHook("Resources.Caches", ClearCaches);

std::string JsonPath(std::string_view name) { return fmt::format("resources/{}.json", name); }

// Tests the whole path that will be opened, not the bare name.
bool SafeName(std::string_view name) { return Content::IsSafePath(JsonPath(name)); }

// "ui/icons/star" gives "star"; a name without a slash is returned whole. The result is a view
// into `name`.
std::string_view BaseName(std::string_view name) {
    size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// The path of the text asset `name`: the first file "<name>.*" (sorted) of its folder in any source.
std::string FindTextFile(std::string_view name) {
    if (!SafeName(name)) return {};
    std::string path = "resources/" + std::string(name);
    // The "resources/" prefix guarantees a slash, so the substr calls need no npos check.
    size_t slash = path.rfind('/');
    std::string folder = path.substr(0, slash);
    std::string_view base = std::string_view(path).substr(slash + 1);
    for (const std::string& file : Content::List(folder)) {
        size_t dot = file.rfind('.');
        // Only the last extension is cut: "notes.en.txt" has the stem "notes.en" and does not
        // answer to "notes". A file with no dot, or with its only dot in front, is compared whole.
        std::string_view stem = dot == std::string::npos || dot == 0 ? std::string_view(file) : std::string_view(file).substr(0, dot);
        if (stem == base) return folder + "/" + file;
    }
    return {};
}

// Marks `name` as being read for the guard's life; refuses a name already being read (a cycle) or a
// chain too deep.
class LoadingGuard {
public:
    LoadingGuard(std::string_view name, std::string& error) {
        auto& loading = Store().loading;
        auto it = std::find(loading.begin(), loading.end(), name);
        // The chain starts at the repeated name, not at the outermost load: with X, A, B being
        // read, asking for A reports "A -> B -> A".
        if (it != loading.end()) {
            std::string chain;
            for (; it != loading.end(); ++it) chain += *it + " -> ";
            error = fmt::format("asset reference cycle: {}{}", chain, name);
            return;
        }
        // 32 names may be open at once; the 33rd is refused.
        if (loading.size() >= kMaxReferenceDepth) {
            error = fmt::format("asset references nested deeper than {} (at \"{}\")", kMaxReferenceDepth, name);
            return;
        }
        loading.emplace_back(name);
        entered_ = true;
    }
    // Guards are locals of nested calls, so the last entry is this guard's own. A refused guard
    // added nothing and must remove nothing.
    ~LoadingGuard() {
        if (entered_) Store().loading.pop_back();
    }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;
    bool entered() const { return entered_; }

private:
    bool entered_ = false;
};

class AssetContext : public FieldContext {
public:
    Object* ResolveObject(const std::string& reference, std::string& error) override {
        error = fmt::format("\"{}\": a data asset can refer to resources (\"@Name\") only", reference);
        return nullptr;
    }
    Object* ResolveAsset(const std::string& name, std::string& error) override {
        return detail::ResolveAssetReference(name, error);
    }
};

// An entry whose Ref tests empty counts as missing, so the caller builds the template again and
// overwrites it.
GameObject* CachedTemplate(std::string_view name) {
    auto& s = Store();
    auto it = s.templates.find(name);
    return it != s.templates.end() && it->second ? it->second.get() : nullptr;
}

// The template root for `name`; nullptr with `error` set when there is none, or with `error` empty when
// the problem was logged against its file. The caller holds the loading guard.
GameObject* ReadTemplate(std::string_view name, const nlohmann::json* parsed, std::string& error) {
    auto& s = Store();
    GameObject* root = nullptr;
    if (auto b = s.builders.find(name); b != s.builders.end()) {
        // Stays in scope until the builder has run, so it covers the creation and the building
        // alike.
        World::SuspendCallbacks hold;
        root = World::Get().NewGameObject(std::string(name), false, 0);
        b->second(*root);
    } else {
        std::string file = JsonPath(name);
        // Declared outside the branch below because `parsed`, and then `object`, point into it
        // until BuildTemplate returns.
        nlohmann::json own;
        if (!parsed) {
            if (!SafeName(name) || !Content::Exists(file)) {
                error = fmt::format("no template \"{}\" (looked for {})", name, file);
                return nullptr;
            }
            own = detail::ReadJsonFile(file);
            if (own.is_discarded()) return nullptr;
            parsed = &own;
        }
        const nlohmann::json* object = nullptr;
        if (parsed->is_object())
            if (auto it = parsed->find("object"); it != parsed->end()) object = &*it;
        if (!object) {
            Debug::LogError(fmt::format("{}: object: a template needs an \"object\" description", file));
            return nullptr;
        }
        root = detail::BuildTemplate(*object, file);
        if (!root) return nullptr;
    }
    // Reached on success alone: a failed read leaves no entry, and the next request tries again.
    s.templates[std::string(name)] = root;
    return root;
}

GameObject* LoadTemplateChecked(std::string_view name, std::string& error) {
    // The cache is asked before the guard. A template still being read is not cached yet, so a
    // reference back to it reaches the guard and is reported as a cycle.
    if (GameObject* cached = CachedTemplate(name)) return cached;
    LoadingGuard guard(name, error);
    if (!guard.entered()) return nullptr;
    return ReadTemplate(name, nullptr, error);
}

// The data asset (or template root) `name`; as ReadTemplate for errors.
Object* LoadAssetChecked(std::string_view name, std::string& error) {
    auto& s = Store();
    // The order decides which source wins for a shared name: a registered asset, then a cached
    // data asset, then a cached template, then a builder, and the file last.
    if (auto it = s.registered.find(name); it != s.registered.end()) return it->second.get();
    if (auto it = s.assets.find(name); it != s.assets.end()) return it->second.get();
    if (GameObject* cached = CachedTemplate(name)) return cached;
    LoadingGuard guard(name, error);
    if (!guard.entered()) return nullptr;
    if (s.builders.count(name)) return ReadTemplate(name, nullptr, error);
    std::string file = JsonPath(name);
    if (!SafeName(name) || !Content::Exists(file)) {
        error = fmt::format("no resource \"{}\" (looked for {})", name, file);
        return nullptr;
    }
    nlohmann::json j = detail::ReadJsonFile(file);
    if (j.is_discarded()) return nullptr;
    if (!j.is_object()) {
        Debug::LogError(fmt::format("{}: a data asset must be a JSON object (value {})", file, FieldValue(j).ShortText()));
        return nullptr;
    }
    // Hands over the parsed JSON to save a second read. ReadTemplate relies on the guard held
    // here; taking another for the same name would report a cycle.
    if (j.contains("object")) return ReadTemplate(name, &j, error);
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) {
        Debug::LogError(fmt::format("{}: type: a data asset needs a \"type\" text{}", file,
                                    typeIt == j.end() ? std::string() : " (value " + FieldValue(*typeIt).ShortText() + ")"));
        return nullptr;
    }
    std::string typeName = typeIt->get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // Component types are refused, as are types that have no create function.
    if (!type || type->isComponent || !type->create) {
        Debug::LogError(fmt::format("{}: type: unknown data asset type \"{}\"", file, typeName));
        return nullptr;
    }
    std::unique_ptr<Object> asset(type->create());
    asset->set_name(std::string(BaseName(name)));
    // "fields" is optional; without it the asset stays as its type created it.
    if (auto fields = j.find("fields"); fields != j.end()) {
        AssetContext ctx;
        detail::ReadFields(*asset, *type, *fields, ctx, file, "fields");
    }
    Object* raw = asset.get();
    // Cached after its fields are read, so a reference to itself meets the guard instead of a
    // half-read asset.
    s.assets[std::string(name)] = std::move(asset);
    // Runs once the asset is filled in and cached, so loading its own name from OnEnable returns
    // this object.
    if (auto* so = dynamic_cast<ScriptableObject*>(raw)) so->OnEnable();
    return raw;
}

}  // namespace

namespace detail {

// The caches are a reset hook ("Resources.Caches"); the runtime's direct call has nothing left to do.
void ResetResources() {}

// A null answer always comes with a text: when the cause was already logged and `error` is empty,
// a general one is filled in.
Object* ResolveAssetReference(std::string_view name, std::string& error) {
    error.clear();
    Object* o = LoadAssetChecked(name, error);
    if (!o && error.empty()) error = fmt::format("resource \"{}\" could not be loaded", name);
    return o;
}

}  // namespace detail

namespace Resources {

// Replaces an earlier builder of that name, but a template already cached is still answered until
// the reset.
void RegisterTemplate(std::string name, TemplateBuilder builder) { Store().builders[std::move(name)] = std::move(builder); }

void RegisterAsset(std::string name, std::unique_ptr<Object> asset) {
    if (auto* so = dynamic_cast<ScriptableObject*>(asset.get())) so->OnEnable();
    // Registering a name again destroys the object held under it, so pointers to the earlier one
    // end here.
    Store().registered[std::move(name)] = std::move(asset);
}

bool Exists(std::string_view name) {
    auto& s = Store();
    // Loads nothing. The file search accepts any extension, so it finds the JSON of templates and
    // data assets too.
    return s.builders.count(name) || s.registered.count(name) || !FindTextFile(name).empty();
}

GameObject* LoadTemplate(std::string_view name) {
    std::string error;
    GameObject* t = LoadTemplateChecked(name, error);
    // An empty `error` means the problem is already in the log, so nothing is reported twice.
    if (!t && !error.empty()) Debug::LogError("Resources: " + error);
    return t;
}

TextAsset* LoadText(std::string_view name) {
    auto& s = Store();
    if (auto it = s.texts.find(name); it != s.texts.end()) return it->second.get();
    std::string file = FindTextFile(name);
    std::optional<std::string> bytes = file.empty() ? std::nullopt : Content::Read(file);
    // Covers both no matching file and a failed read. Neither is cached, so the next call searches
    // again.
    if (!bytes) {
        Debug::LogError(fmt::format("Resources: no text asset \"{}\"", name));
        return nullptr;
    }
    auto asset = std::make_unique<TextAsset>(std::string(BaseName(name)), std::move(*bytes));
    TextAsset* raw = asset.get();
    // The map takes ownership; the returned pointer holds until the caches are cleared.
    s.texts[std::string(name)] = std::move(asset);
    return raw;
}

Object* LoadAsset(std::string_view name) {
    std::string error;
    Object* o = LoadAssetChecked(name, error);
    if (!o && !error.empty()) Debug::LogError("Resources: " + error);
    return o;
}

AsyncOperationPtr UnloadUnusedAssets() {
    // Nothing is counted as unused yet: loaded resources may be held by handles; the operation only
    // keeps the frame timing callers wait on.
    auto op = std::make_shared<AsyncOperation>();
    World::Get().frameOps.push_back(op);
    return op;
}

}  // namespace Resources
}  // namespace Engine
