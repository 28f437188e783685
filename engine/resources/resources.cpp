#include "engine/resources/resources.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/scene/internal/description.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct ResourceStore {
    std::string contentFolder;
    std::map<std::string, Resources::TemplateBuilder, std::less<>> builders;
    std::map<std::string, Ref<GameObject>, std::less<>> templates;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> assets;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> registered;  // kept across resets
    std::map<std::string, std::unique_ptr<TextAsset>, std::less<>> texts;
};

ResourceStore& Store() {
    static ResourceStore store;
    return store;
}

fs::path ResourceFolder() { return fs::path(Store().contentFolder) / "resources"; }

// A resource name must stay inside the resources folder.
bool SafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    fs::path p(name);
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

// The file for a name: "<name>.json" for templates and assets; for texts the first "<name>.*".
std::string FindFile(std::string_view name, bool anyExtension) {
    if (!SafeName(name) || Store().contentFolder.empty()) return {};
    fs::path base = ResourceFolder() / std::string(name);
    std::error_code ec;
    if (!anyExtension) {
        fs::path json = base;
        json += ".json";
        return fs::is_regular_file(json, ec) ? json.string() : std::string();
    }
    fs::path folder = base.parent_path();
    std::string stem = base.filename().string();
    if (!fs::is_directory(folder, ec)) return {};
    std::vector<std::string> matches;
    for (auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        if (entry.path().stem().string() == stem) matches.push_back(entry.path().string());
    }
    std::sort(matches.begin(), matches.end());
    return matches.empty() ? std::string() : matches.front();
}

}  // namespace

namespace detail {

void SetContentFolder(std::string folder) { Store().contentFolder = std::move(folder); }
const std::string& ContentFolder() { return Store().contentFolder; }

void ResetResources() {
    auto& s = Store();
    for (auto& [name, asset] : s.assets)
        if (auto* so = dynamic_cast<ScriptableObject*>(asset.get())) so->OnDisable();
    s.templates.clear();  // the objects themselves went with the world
    s.assets.clear();
    s.texts.clear();
}

}  // namespace detail

namespace Resources {

void RegisterTemplate(std::string name, TemplateBuilder builder) { Store().builders[std::move(name)] = std::move(builder); }

void RegisterAsset(std::string name, std::unique_ptr<Object> asset) {
    if (auto* so = dynamic_cast<ScriptableObject*>(asset.get())) so->OnEnable();
    Store().registered[std::move(name)] = std::move(asset);
}

bool Exists(std::string_view name) {
    auto& s = Store();
    return s.builders.count(name) || s.registered.count(name) || !FindFile(name, true).empty();
}

GameObject* LoadTemplate(std::string_view name) {
    auto& s = Store();
    if (auto it = s.templates.find(name); it != s.templates.end() && it->second) return it->second.get();
    GameObject* root = nullptr;
    if (auto b = s.builders.find(name); b != s.builders.end()) {
        World::SuspendCallbacks hold;
        root = World::Get().NewGameObject(std::string(name), false, 0);
        b->second(*root);
    } else {
        std::string file = FindFile(name, false);
        if (file.empty()) {
            Debug::LogError(fmt::format("Resources: no template \"{}\" (looked for resources/{}.json)", name, name));
            return nullptr;
        }
        nlohmann::json j = detail::ReadJsonFile(file);
        if (j.is_discarded()) return nullptr;
        if (!j.is_object() || !j.contains("object")) {
            Debug::LogError(fmt::format("{}: object: a template needs an \"object\" description", file));
            return nullptr;
        }
        auto roots = detail::BuildDescription(nlohmann::json::array({j["object"]}), 0, file);
        if (roots.empty()) return nullptr;
        root = roots.front();
    }
    s.templates[std::string(name)] = root;
    return root;
}

TextAsset* LoadText(std::string_view name) {
    auto& s = Store();
    if (auto it = s.texts.find(name); it != s.texts.end()) return it->second.get();
    std::string file = FindFile(name, true);
    if (file.empty()) {
        Debug::LogError(fmt::format("Resources: no text asset \"{}\"", name));
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    size_t slash = name.rfind('/');
    auto asset = std::make_unique<TextAsset>(std::string(slash == std::string_view::npos ? name : name.substr(slash + 1)),
                                             ss.str());
    TextAsset* raw = asset.get();
    s.texts[std::string(name)] = std::move(asset);
    return raw;
}

Object* LoadAsset(std::string_view name) {
    auto& s = Store();
    if (auto it = s.registered.find(name); it != s.registered.end()) return it->second.get();
    if (auto it = s.assets.find(name); it != s.assets.end()) return it->second.get();
    if (s.builders.count(name)) return LoadTemplate(name);
    std::string file = FindFile(name, false);
    if (file.empty()) {
        Debug::LogError(fmt::format("Resources: no asset \"{}\" (looked for resources/{}.json)", name, name));
        return nullptr;
    }
    nlohmann::json j = detail::ReadJsonFile(file);
    if (j.is_discarded()) return nullptr;
    if (j.is_object() && j.contains("object")) return LoadTemplate(name);
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        Debug::LogError(fmt::format("{}: type: a data asset needs a \"type\" text", file));
        return nullptr;
    }
    std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || type->isComponent || !type->create) {
        Debug::LogError(fmt::format("{}: type: unknown data asset type \"{}\"", file, typeName));
        return nullptr;
    }
    std::unique_ptr<Object> asset(type->create());
    size_t slash = name.rfind('/');
    asset->set_name(std::string(slash == std::string_view::npos ? name : name.substr(slash + 1)));
    if (j.contains("fields")) {
        struct AssetContext : FieldContext {
            Object* ResolveObject(const std::string& reference, std::string& error) override {
                error = fmt::format("\"{}\": a data asset can refer to resources (\"@Name\") only", reference);
                return nullptr;
            }
            Object* ResolveAsset(const std::string& n, std::string& error) override {
                Object* o = LoadAsset(n);
                if (!o) error = fmt::format("no resource \"{}\"", n);
                return o;
            }
        } ctx;
        const auto& fields = j["fields"];
        for (auto it = fields.begin(); fields.is_object() && it != fields.end(); ++it) {
            const FieldInfo* field = type->FindField(it.key());
            if (!field) {
                Debug::LogError(fmt::format("{}: fields.{}: {} has no authored field \"{}\"", file, it.key(), typeName, it.key()));
                continue;
            }
            std::string error;
            if (!field->read(*asset, it.value(), ctx, error))
                Debug::LogError(fmt::format("{}: fields.{}: {} (value {})", file, it.key(), error, it.value().dump()));
        }
    }
    Object* raw = asset.get();
    s.assets[std::string(name)] = std::move(asset);
    if (auto* so = dynamic_cast<ScriptableObject*>(raw)) so->OnEnable();
    return raw;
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
