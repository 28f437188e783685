#pragma once
// Internal to the engine: builds object trees from JSON descriptions (scenes and templates) and reads
// authored fields, for scenes, templates and data assets.
//
// An object: {"id": "hub", "name": "App", "active": true, "tag": "Player", "layer": "UI" or 5,
//   "static": false, "rect": false, "position": [x,y,z], "rotation": [x,y,z] (Euler degrees),
//   "scale": [x,y,z], "rectTransform": {"anchorMin": [x,y], ...},
//   "components": [{"type": "Full.Type", "enabled": true, "fields": {...}}], "children": [...]}
// References in fields: "#id" (an object with that id), "#id/Child/Path", "#id:Type" or
// "#id/Child:Type" (a component), "@Name" (a resource), null.
//
// Every value's kind is checked before it is read. A bad value is one error line naming the file, the
// object (index path, name and id) and the field, with the value when short; a bad field keeps its
// default, a bad object or component entry is skipped, and the rest loads.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {
class GameObject;
class Object;
class FieldContext;
struct TypeInfo;
namespace detail {

// Deeper JSON is refused before it is parsed, and deeper object trees are cut, so nothing reachable
// from content recurses without bound.
inline constexpr int kMaxJsonDepth = 200;
inline constexpr int kMaxObjectDepth = 64;

// Builds the objects (a JSON list) at the root of the scene `sceneHandle` with callbacks held back; the
// caller activates them.
std::vector<GameObject*> BuildDescription(const nlohmann::json& objects, int sceneHandle, const std::string& file);
// Builds one object tree outside every scene (a template), or answers nullptr when it is not an object.
GameObject* BuildTemplate(const nlohmann::json& object, const std::string& file);

// Reads `fields` (a JSON object of field name to value) into `target` of type `type`; errors name `file`
// and `where` ("fields" or "objects[0] \"A\".components[1] Probe.fields").
void ReadFields(Object& target, const TypeInfo& type, const nlohmann::json& fields, FieldContext& ctx,
                const std::string& file, const std::string& where);

// Reads and parses a JSON file through the content sources ("scenes/Start.json"); logs and answers a
// discarded value when it is missing (if `logMissing`), malformed or nested too deeply.
nlohmann::json ReadJsonFile(std::string_view path, bool logMissing = true);

// Whether `text` nests arrays and objects deeper than `limit` (strings are skipped).
bool NestsDeeperThan(std::string_view text, int limit);

}  // namespace detail
}  // namespace Engine
