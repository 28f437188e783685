#include "engine/scene/internal/description.hpp"

#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/scene/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine::detail {
namespace {

struct PendingFields {
    Ref<Component> component;
    const nlohmann::json* fields;
    std::string where;  // "objects[0]/Child, component X"
};

class DescriptionContext : public FieldContext {
public:
    Object* ResolveObject(const std::string& reference, std::string& error) override {
        if (reference.empty() || reference[0] != '#') {
            error = fmt::format("\"{}\" is not a reference (\"#id\", \"#id/Path\", \"#id:Type\")", reference);
            return nullptr;
        }
        std::string rest = reference.substr(1);
        std::string type;
        if (size_t colon = rest.find(':'); colon != std::string::npos) {
            type = rest.substr(colon + 1);
            rest = rest.substr(0, colon);
        }
        std::string id = rest, path;
        if (size_t slash = rest.find('/'); slash != std::string::npos) {
            id = rest.substr(0, slash);
            path = rest.substr(slash + 1);
        }
        auto it = ids.find(id);
        if (it == ids.end() || !it->second) {
            error = fmt::format("no object with id \"{}\"", id);
            return nullptr;
        }
        GameObject* go = it->second.get();
        if (!path.empty()) {
            Transform* t = go->transform()->Find(path);
            if (!t) {
                error = fmt::format("\"{}\" has no child \"{}\"", id, path);
                return nullptr;
            }
            go = t->gameObject();
        }
        if (type.empty()) return go;
        Component* c = go->GetComponent(type);
        if (!c) error = fmt::format("\"{}\" has no component \"{}\"", reference, type);
        return c;
    }

    Object* ResolveAsset(const std::string& name, std::string& error) override {
        Object* o = Resources::LoadAsset(name);
        if (!o) error = fmt::format("no resource \"{}\"", name);
        return o;
    }

    std::map<std::string, Ref<GameObject>> ids;
};

void Fail(const std::string& file, const std::string& where, const std::string& what) {
    Debug::LogError(fmt::format("{}: {}: {}", file, where, what));
}

bool ReadVector(const nlohmann::json& j, Vector3& out) {
    std::string err;
    return ReadFloats(j, &out.x, 3, err);
}

GameObject* BuildObject(const nlohmann::json& desc, int sceneHandle, Transform* parent, const std::string& file,
                        const std::string& where, DescriptionContext& ctx, std::vector<PendingFields>& pending) {
    if (!desc.is_object()) {
        Fail(file, where, "an object description must be a JSON object");
        return nullptr;
    }
    std::string name = desc.value("name", std::string("GameObject"));
    if (!desc.value("name", nlohmann::json()).is_null() && !desc["name"].is_string()) {
        Fail(file, where + ".name", "expected a string");
        name = "GameObject";
    }
    bool rect = desc.value("rect", false);
    World& w = World::Get();
    GameObject* go = w.NewGameObject(name, rect, parent ? 0 : sceneHandle);
    if (parent) go->transform()->SetParent(parent, false);
    std::string here = where + " \"" + name + "\"";
    if (desc.contains("id")) {
        if (desc["id"].is_string())
            ctx.ids[desc["id"].get<std::string>()] = go;
        else
            Fail(file, here + ".id", "expected a string");
    }
    if (desc.contains("tag")) {
        if (desc["tag"].is_string()) go->set_tag(desc["tag"].get<std::string>());
        else Fail(file, here + ".tag", "expected a string");
    }
    if (desc.contains("layer")) {
        const auto& l = desc["layer"];
        int layer = -1;
        if (l.is_number_integer()) layer = l.get<int>();
        else if (l.is_string()) layer = LayerMask::NameToLayer(l.get<std::string>());
        if (layer < 0 || layer > 31) Fail(file, here + ".layer", fmt::format("unknown layer {}", l.dump()));
        else go->set_layer(layer);
    }
    if (desc.contains("static")) go->set_isStatic(desc["static"].is_boolean() && desc["static"].get<bool>());
    Transform* t = go->transform();
    Vector3 v;
    if (desc.contains("position")) {
        if (ReadVector(desc["position"], v)) t->set_localPosition(v);
        else Fail(file, here + ".position", "expected three numbers");
    }
    if (desc.contains("rotation")) {
        if (ReadVector(desc["rotation"], v)) t->set_localEulerAngles(v);
        else Fail(file, here + ".rotation", "expected three numbers (Euler angles in degrees)");
    }
    if (desc.contains("scale")) {
        if (ReadVector(desc["scale"], v)) t->set_localScale(v);
        else Fail(file, here + ".scale", "expected three numbers");
    }
    if (auto* rt = go->rectTransform(); rt && desc.contains("rectTransform")) {
        const auto& r = desc["rectTransform"];
        std::string err;
        auto read2 = [&](const char* key, Vector2& out) {
            if (r.contains(key) && !ReadFloats(r[key], &out.x, 2, err))
                Fail(file, here + ".rectTransform." + key, "expected two numbers");
        };
        read2("anchorMin", rt->anchorMin);
        read2("anchorMax", rt->anchorMax);
        read2("pivot", rt->pivot);
        read2("anchoredPosition", rt->anchoredPosition);
        read2("sizeDelta", rt->sizeDelta);
    }
    if (desc.contains("components")) {
        const auto& comps = desc["components"];
        if (!comps.is_array()) Fail(file, here + ".components", "expected a list");
        for (size_t i = 0; comps.is_array() && i < comps.size(); ++i) {
            const auto& c = comps[i];
            std::string cwhere = fmt::format("{}.components[{}]", here, i);
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Fail(file, cwhere + ".type", "a component needs a \"type\" text");
                continue;
            }
            std::string typeName = c["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Find(typeName);
            if (!type || !type->isComponent || !type->create) {
                Fail(file, cwhere + ".type", fmt::format("unknown component type \"{}\"", typeName));
                continue;
            }
            Component* component;
            if (type->type == typeid(Transform) || type->type == typeid(RectTransform))
                component = go->transform();
            else
                component = go->AddComponent(*type);
            if (!component) continue;
            if (c.contains("enabled")) {
                if (auto* b = dynamic_cast<Behaviour*>(component); b && c["enabled"].is_boolean())
                    b->set_enabled(c["enabled"].get<bool>());
            }
            if (c.contains("fields")) pending.push_back({Ref<Component>(component), &c["fields"], cwhere + " " + typeName});
        }
    }
    if (desc.contains("children")) {
        const auto& children = desc["children"];
        if (!children.is_array()) Fail(file, here + ".children", "expected a list");
        for (size_t i = 0; children.is_array() && i < children.size(); ++i)
            BuildObject(children[i], sceneHandle, t, file, fmt::format("{}.children[{}]", here, i), ctx, pending);
    }
    if (desc.contains("active") && desc["active"].is_boolean() && !desc["active"].get<bool>()) go->SetActive(false);
    return go;
}

void ReadFields(const PendingFields& p, DescriptionContext& ctx, const std::string& file) {
    Component* c = p.component.get();
    if (!c) return;
    if (!p.fields->is_object()) {
        Fail(file, p.where + ".fields", "expected an object of field values");
        return;
    }
    for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        const FieldInfo* field = c->type().FindField(it.key());
        if (!field) {
            Fail(file, p.where + ".fields." + it.key(), fmt::format("{} has no authored field \"{}\"", c->type().fullName, it.key()));
            continue;
        }
        std::string error;
        if (!field->read(*c, it.value(), ctx, error))
            Fail(file, p.where + ".fields." + it.key(), fmt::format("{} (value {})", error, it.value().dump()));
    }
}

}  // namespace

bool ReadFloats(const nlohmann::json& j, float* out, int count, std::string& error) {
    if (j.is_object()) {
        static const char* names[] = {"x", "y", "z", "w"};
        for (int i = 0; i < count; ++i) {
            if (!j.contains(names[i]) || !j[names[i]].is_number()) {
                error = fmt::format("expected a number in \"{}\"", names[i]);
                return false;
            }
            out[i] = j[names[i]].get<float>();
        }
        return true;
    }
    if (!j.is_array() || static_cast<int>(j.size()) != count) {
        error = fmt::format("expected a list of {} numbers", count);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!j[i].is_number()) {
            error = fmt::format("expected a number at {}", i);
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

std::vector<GameObject*> BuildDescription(const nlohmann::json& objects, int sceneHandle, const std::string& file) {
    std::vector<GameObject*> roots;
    if (!objects.is_array()) {
        Fail(file, "objects", "expected a list of objects");
        return roots;
    }
    World::SuspendCallbacks hold;
    DescriptionContext ctx;
    std::vector<PendingFields> pending;
    for (size_t i = 0; i < objects.size(); ++i)
        if (GameObject* go = BuildObject(objects[i], sceneHandle, nullptr, file, fmt::format("objects[{}]", i), ctx, pending))
            roots.push_back(go);
    for (auto& p : pending) ReadFields(p, ctx, file);
    return roots;
}

nlohmann::json ReadJsonFile(const std::string& path, bool logMissing) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (logMissing) Debug::LogError(fmt::format("{}: cannot open the file", path));
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded()) {
        try {
            auto strict = nlohmann::json::parse(ss.str());
            (void)strict;
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("{}: malformed JSON: {}", path, e.what()));
        }
    }
    return j;
}

}  // namespace Engine::detail
