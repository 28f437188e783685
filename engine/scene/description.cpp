/*
 * Turns JSON descriptions into live objects, in two passes. The first creates the tree of objects
 * with their tags, transforms and components, collects the ids and queues the field values; the
 * second reads those values, so a field can refer to an object that appears later in the file.
 * Mistakes are logged with the file and the path inside it, and the build goes on with what is
 * usable. ReadJsonFile supplies parsed input, after a depth check that guards the recursive work
 * on it.
 */
#include "engine/scene/internal/description.hpp"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/content/content_source.hpp"
#include "engine/core/field_value.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/internal/asset_reference.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine::detail {
namespace {

using Json = nlohmann::json;

// Field values waiting for the second pass. The pointer leads into the caller's JSON, which must
// stay alive and unmoved until ReadPendingFields has run; the Ref notices a component that has
// gone in the meantime.
struct PendingFields {
    Ref<Component> component;
    const Json* fields;
    std::string where;  // "objects[0] \"A\".components[1] Tests.Probe"
};

// Resolves references found in field values. It belongs to one Builder, so ids are known only
// within a single build and two templates may use the same id.
class DescriptionContext : public FieldContext {
public:
    // Splits the text from the outside in: "#enemy/Arm/Hand:Engine.Camera" gives the type
    // "Engine.Camera", then the id "enemy" and the path "Arm/Hand". Without a type the answer is
    // the GameObject itself. On failure it answers null and fills the error text, leaving the
    // logging to the field's reader.
    Object* ResolveObject(const std::string& reference, std::string& error) override {
        if (reference.empty() || reference[0] != '#') {
            error = fmt::format("\"{}\" is not a reference (\"#id\", \"#id/Path\", \"#id:Type\")", reference);
            return nullptr;
        }
        std::string rest = reference.substr(1);
        std::string type;
        // The type is cut off at the first colon before the slash is looked for, so neither an id
        // nor a child path can contain a colon.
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
        // The Ref can be empty although the id is known, when the object has been destroyed since.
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
        return ResolveAssetReference(name, error);
    }

    std::map<std::string, Ref<GameObject>, std::less<>> ids;
};

// Logs and returns; each caller decides what to skip.
void Fail(const std::string& file, const std::string& where, const std::string& what) {
    Debug::LogError(fmt::format("{}: {}: {}", file, where, what));
}

std::string Short(const Json& value) { return FieldValue(value).ShortText(); }

// Answers a pointer into the JSON, null only for an absent key. An explicit null value is present,
// so "tag": null is reported as a wrong type and not taken as left out.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A member that must be a text; answers nullopt (logged when present) otherwise.
std::optional<std::string> Text(const Json& desc, const char* key, const std::string& file, const std::string& where) {
    const Json* v = Member(desc, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        Fail(file, where + "." + key, fmt::format("expected a string (value {})", Short(*v)));
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<bool> Flag(const Json& desc, const char* key, const std::string& file, const std::string& where) {
    const Json* v = Member(desc, key);
    if (!v) return std::nullopt;
    // Numbers do not pass: 0 and 1 are reported, and the caller then acts as if the key were
    // absent.
    if (!v->is_boolean()) {
        Fail(file, where + "." + key, fmt::format("expected true or false (value {})", Short(*v)));
        return std::nullopt;
    }
    return v->get<bool>();
}

// Holds what one build shares: the file name for messages, the scene for root objects, the ids and
// the queued fields. Call Build for the roots first and ReadPendingFields once after them.
class Builder {
public:
    Builder(std::string file, int sceneHandle) : file_(std::move(file)), sceneHandle_(sceneHandle) {}

    // Builds one object and, by recursion, its children. Null comes back only when the description
    // is not a JSON object; any lesser mistake costs just the part it concerns.
    GameObject* Build(const Json& desc, Transform* parent, const std::string& where, int depth) {
        if (!desc.is_object()) {
            Fail(file_, where, fmt::format("an object description must be a JSON object (value {})", Short(desc)));
            return nullptr;
        }
        std::string name = Text(desc, "name", file_, where).value_or("GameObject");
        bool rect = Flag(desc, "rect", file_, where).value_or(false);
        std::optional<std::string> id = Text(desc, "id", file_, where);
        // The path for messages grows on the way down, for example: objects[0] "Tank"
        // #t1.children[2] "Gun".
        std::string here = where + " \"" + name + "\"";
        if (id) here += " #" + *id;

        // Only a root is created with the scene's handle; a child is created with 0 and attached
        // to its parent next.
        GameObject* go = World::Get().NewGameObject(name, rect, parent ? 0 : sceneHandle_);
        if (parent) go->transform()->SetParent(parent, false);
        // Entered before the components and children are built. For a duplicate the first object
        // keeps the id, but the second is still built and merely cannot be referred to by it.
        if (id) {
            auto [it, added] = ctx.ids.try_emplace(*id, go);
            if (!added) Fail(file_, here + ".id", fmt::format("duplicate id \"{}\" (the first object keeps it)", *id));
        }
        if (auto tag = Text(desc, "tag", file_, here)) go->set_tag(*tag);
        if (const Json* l = Member(desc, "layer")) ReadLayer(*l, *go, here);
        if (auto isStatic = Flag(desc, "static", file_, here)) go->set_isStatic(*isStatic);
        ReadTransform(desc, *go, here);
        // An object's own components are added before its children are built, in the order of the
        // list.
        if (const Json* comps = Member(desc, "components")) {
            if (!comps->is_array())
                Fail(file_, here + ".components", fmt::format("expected a list (value {})", Short(*comps)));
            else
                for (size_t i = 0; i < comps->size(); ++i)
                    AddComponent((*comps)[i], *go, fmt::format("{}.components[{}]", here, i));
        }
        if (const Json* children = Member(desc, "children")) {
            if (!children->is_array()) {
                // The root has depth 0, so with a limit of 3 the depths 0, 1 and 2 are built and
                // children of the last are skipped. An empty list there is no error.
                Fail(file_, here + ".children", fmt::format("expected a list (value {})", Short(*children)));
            } else if (depth + 1 >= kMaxObjectDepth && !children->empty()) {
                Fail(file_, here + ".children", fmt::format("objects nested deeper than {} levels are skipped", kMaxObjectDepth));
            } else {
                for (size_t i = 0; i < children->size(); ++i)
                    Build((*children)[i], go->transform(), fmt::format("{}.children[{}]", here, i), depth + 1);
            }
        }
        // Done after the children exist. Only an explicit false has an effect; true and a missing
        // key both leave the object as created.
        if (auto active = Flag(desc, "active", file_, here); active && !*active) go->SetActive(false);
        return go;
    }

    void ReadPendingFields() {
        for (auto& p : pending_) {
            // A component can be gone by now, and its values are then dropped without a message.
            Component* c = p.component.get();
            if (c) ReadFields(*c, c->type(), *p.fields, ctx, file_, p.where + ".fields");
        }
        pending_.clear();
    }

    DescriptionContext ctx;

private:
    void ReadLayer(const Json& l, GameObject& go, const std::string& here) {
        // Stays -1 unless a valid layer is found, so a bad number, an unknown name and a wrong
        // JSON type end in the same message. A number written as 5.0 is not an integer in JSON
        // terms and is refused.
        int layer = -1;
        if (l.is_number_integer()) {
            auto n = FieldValue(l).asInteger();
            if (n && *n >= 0 && *n <= 31) layer = static_cast<int>(*n);
        } else if (l.is_string()) {
            layer = LayerMask::NameToLayer(l.get<std::string>());
        }
        if (layer < 0 || layer > 31)
            Fail(file_, here + ".layer", fmt::format("unknown layer {} (a layer name or 0 to 31)", Short(l)));
        else
            go.set_layer(layer);
    }

    // Applies position, rotation and scale, then the rectangle's values, each in the order of the
    // code and not of the file. A missing or bad entry leaves the value the transform already has.
    void ReadTransform(const Json& desc, GameObject& go, const std::string& here) {
        Transform* t = go.transform();
        static constexpr const char* kKeys[] = {"position", "rotation", "scale"};
        for (int k = 0; k < 3; ++k) {
            const Json* v = Member(desc, kKeys[k]);
            if (!v) continue;
            Vector3 value;
            std::string err;
            // Passing the address of x as an array relies on x, y and z being adjacent floats in
            // the vector.
            if (!ReadFloats(*v, &value.x, 3, err)) {
                Fail(file_, here + "." + kKeys[k],
                     fmt::format("{}{} (value {})", err, k == 1 ? ", Euler angles in degrees" : "", Short(*v)));
                continue;
            }
            if (k == 0) t->set_localPosition(value);
            else if (k == 1) t->set_localEulerAngles(value);
            else t->set_localScale(value);
        }
        const Json* r = Member(desc, "rectTransform");
        RectTransform* rt = go.rectTransform();
        // A "rectTransform" block on an object without a RectTransform is passed over without a
        // message.
        if (!r || !rt) return;
        if (!r->is_object()) {
            Fail(file_, here + ".rectTransform", fmt::format("expected an object (value {})", Short(*r)));
            return;
        }
        // Reads a pair and hands it to the setter only when both numbers are good, so a half-read
        // pair is never stored.
        auto read2 = [&](const char* key, auto&& store) {
            const Json* v = Member(*r, key);
            if (!v) return;
            Vector2 value;
            std::string err;
            if (ReadFloats(*v, &value.x, 2, err)) store(value);
            else Fail(file_, here + ".rectTransform." + key, fmt::format("{} (value {})", err, Short(*v)));
        };
        read2("anchorMin", [rt](Vector2 v) { rt->set_anchorMin(v); });
        read2("anchorMax", [rt](Vector2 v) { rt->set_anchorMax(v); });
        read2("pivot", [rt](Vector2 v) { rt->set_pivot(v); });
        read2("anchoredPosition", [rt](Vector2 v) { rt->anchoredPosition = v; });
        read2("sizeDelta", [rt](Vector2 v) { rt->set_sizeDelta(v); });
    }

    // Adds one component, or skips the entry with a message when its type is missing or unknown.
    // Field values are only queued here, since they may refer to objects not built yet.
    void AddComponent(const Json& c, GameObject& go, const std::string& cwhere) {
        if (!c.is_object()) {
            Fail(file_, cwhere, fmt::format("a component entry must be an object (value {})", Short(c)));
            return;
        }
        const Json* typeValue = Member(c, "type");
        if (!typeValue || !typeValue->is_string()) {
            Fail(file_, cwhere + ".type",
                 typeValue ? fmt::format("expected a component type name (value {})", Short(*typeValue))
                           : std::string("a component needs a \"type\" text"));
            return;
        }
        std::string typeName = typeValue->get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        // A type that is registered but is no component, or has no create function, gets the same
        // message as an unregistered name.
        if (!type || !type->isComponent || !type->create) {
            Fail(file_, cwhere + ".type", fmt::format("unknown component type \"{}\"", typeName));
            return;
        }
        std::optional<bool> enabled = Flag(c, "enabled", file_, cwhere);
        const Json* fields = Member(c, "fields");
        if (fields && !fields->is_object()) {
            Fail(file_, cwhere + " " + typeName + ".fields",
                 fmt::format("expected an object of field values (value {})", Short(*fields)));
            // The component is still added and keeps its default values.
            fields = nullptr;
        }
        Component* component;
        // An object already has its transform, so such an entry means the existing one.
        // "Engine.Transform" on a rectangle object therefore addresses its RectTransform.
        if (type->type == typeid(Transform) || type->type == typeid(RectTransform))
            component = go.transform();
        else
            component = go.AddComponent(*type);
        if (!component) return;
        // For a component that is not a Behaviour the switch has no meaning and is ignored
        // silently.
        if (enabled)
            if (auto* b = dynamic_cast<Behaviour*>(component)) b->set_enabled(*enabled);
        if (fields) pending_.push_back({Ref<Component>(component), fields, cwhere + " " + typeName});
    }

    std::string file_;
    int sceneHandle_;
    std::vector<PendingFields> pending_;
};

}  // namespace

// Reads count numbers from a list of exactly that length or from an object with the members x, y,
// z, w. For count 3, [1, 2, 3] passes, [1, 2] is refused for its length and {"x": 1, "y": 2} fails
// on "z". Extra members of an object are ignored. count must be at most 4, the size of the local
// buffers.
bool ReadFloats(const FieldValue& j, float* out, int count, std::string& error) {
    static const char* names[] = {"x", "y", "z", "w"};
    float values[4] = {0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        std::optional<FieldValue> item;
        if (j.isObject()) {
            item = j.member(names[i]);
        } else if (j.isArray() && static_cast<int>(j.size()) == count) {
            item = j.item(static_cast<size_t>(i));
        } else {
            error = fmt::format("expected a list of {} numbers", count);
            return false;
        }
        std::optional<double> number = item ? item->asNumber() : std::nullopt;
        // Beyond a float's range the conversion is undefined.
        if (!number || !(*number >= -3.4e38 && *number <= 3.4e38)) {
            error = j.isObject() ? fmt::format("expected a number in \"{}\"", names[i]) : fmt::format("expected a number at {}", i);
            return false;
        }
        values[i] = static_cast<float>(*number);
    }
    // Copied only once all have been read, so on failure the caller's values are untouched.
    for (int i = 0; i < count; ++i) out[i] = values[i];
    return true;
}

// Builds the root objects of a scene and answers those that could be built, in file order. An
// entry that is not an object is logged and left out, so positions in the result need not match
// those in the file.
std::vector<GameObject*> BuildDescription(const Json& objects, int sceneHandle, const std::string& file) {
    std::vector<GameObject*> roots;
    if (!objects.is_array()) {
        Fail(file, "objects", fmt::format("expected a list of objects (value {})", Short(objects)));
        return roots;
    }
    // Lives until the function returns and so spans both passes, not just the creation of the
    // objects.
    World::SuspendCallbacks hold;
    Builder builder(file, sceneHandle);
    for (size_t i = 0; i < objects.size(); ++i)
        if (GameObject* go = builder.Build(objects[i], nullptr, fmt::format("objects[{}]", i), 0)) roots.push_back(go);
    // One pass after all roots, so a reference may cross from one root to another in either
    // direction.
    builder.ReadPendingFields();
    return roots;
}

// The same two passes for a single tree, created with scene handle 0. Answers null when the
// description is not a JSON object; the queue is then empty and the second pass does nothing.
GameObject* BuildTemplate(const Json& object, const std::string& file) {
    World::SuspendCallbacks hold;
    Builder builder(file, 0);
    GameObject* root = builder.Build(object, nullptr, "object", 0);
    builder.ReadPendingFields();
    return root;
}

// Sets the named fields of one target through the type's field readers. Each field stands alone:
// an unknown name or a bad value is logged and the rest are still read. Fields the JSON does not
// mention are not touched.
void ReadFields(Object& target, const TypeInfo& type, const Json& fields, FieldContext& ctx, const std::string& file,
                const std::string& where) {
    if (!fields.is_object()) {
        Fail(file, where, fmt::format("expected an object of field values (value {})", Short(fields)));
        return;
    }
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldInfo* field = type.FindField(it.key());
        if (!field) {
            Fail(file, where + "." + it.key(), fmt::format("{} has no authored field \"{}\"", type.fullName, it.key()));
            continue;
        }
        std::string error;
        // Starts as false so that a reader that throws ends in the same message as one that
        // answers false.
        bool ok = false;
        try {
            ok = field->read(target, FieldValue(it.value()), ctx, error);
        } catch (const std::exception& e) {
            // A reader of the game's own (from_json) may throw; the field keeps what it held.
            error = e.what();
        }
        if (!ok) Fail(file, where + "." + it.key(), fmt::format("{} (value {})", error, Short(it.value())));
    }
}

// Scans the raw text before anything is parsed and stops at the first bracket beyond the limit:
// "[[1]]" with limit 1 reaches depth 2 and answers true. It does not check that brackets match;
// faulty text is left for the parser to report.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string and
            // brackets inside it stay uncounted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Reads and parses a file. Failure is answered as a discarded value, not as an exception or JSON
// null, so callers must test for it before use. logMissing silences only the message for a file
// that cannot be read; malformed content is logged in either case.
Json ReadJsonFile(std::string_view path, bool logMissing) {
    std::optional<std::string> text = Content::Read(path);
    if (!text) {
        if (logMissing) Debug::LogError(fmt::format("{}: cannot open the file", path));
        return Json(Json::value_t::discarded);
    }
    // The parser itself does not recurse, but copying, comparing and printing a value do.
    if (NestsDeeperThan(*text, kMaxJsonDepth)) {
        Debug::LogError(fmt::format("{}: malformed JSON: nested deeper than {} levels", path, kMaxJsonDepth));
        return Json(Json::value_t::discarded);
    }
    try {
        return Json::parse(*text);
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("{}: malformed JSON: {}", path, e.what()));
        return Json(Json::value_t::discarded);
    }
}

}  // namespace Engine::detail
