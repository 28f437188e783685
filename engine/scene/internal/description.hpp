#pragma once
// Internal to the engine: builds object trees from JSON descriptions (scenes and templates).
//
// An object: {"id": "hub", "name": "App", "active": true, "tag": "Player", "layer": "UI" or 5,
//   "static": false, "rect": false, "position": [x,y,z], "rotation": [x,y,z] (Euler degrees),
//   "scale": [x,y,z], "components": [{"type": "Full.Type", "enabled": true, "fields": {...}}],
//   "children": [...]}
// References in fields: "#id" (an object with that id), "#id/Child/Path", "#id:Type" or
// "#id/Child:Type" (a component), "@Name" (a resource), null.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {
class GameObject;
namespace detail {

// Builds the objects (a JSON list) at the root of the scene `sceneHandle` (0: as templates, outside
// every scene) with callbacks held back; the caller activates them. Errors are logged naming `file`;
// a bad field keeps its default, a bad object or component is skipped.
std::vector<GameObject*> BuildDescription(const nlohmann::json& objects, int sceneHandle, const std::string& file);

// Reads a JSON file; logs and answers a discarded value when it is missing or malformed.
nlohmann::json ReadJsonFile(const std::string& path, bool logMissing = true);

}  // namespace detail
}  // namespace Engine
