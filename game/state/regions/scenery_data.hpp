#pragma once
// SceneryData: the 3D scene a region's (or a tournament week's) missions are played in, known by its
// scene name. Two definitions naming the same scene are the same scenery.
#include <cstddef>
#include <string>

#include "engine/resources/resources.hpp"

class SceneryData : public Engine::ScriptableObject {
public:
    const std::string& SceneName() const { return _sceneName; }
    // The bare scene name: between the last "/" and the last "." of a path, else the name itself.
    std::string SceneNameAB() const;
    bool IsCached() const { return true; }
    // The text after the asset name's last "Scenery" (the whole name without one).
    std::string GetSceneryIndex() const;

    // An asset whose name lacks "Scenery" is one error line ("SceneryData <name> should contain
    // Scenery in its name!"); the scenery still works.
    void OnEnable() override;

    bool operator==(const SceneryData& other) const { return _sceneName == other._sceneName; }
    // By scene name; absent is never equal.
    bool Equals(const SceneryData* other) const { return other && *this == *other; }
    std::size_t GetHashCode() const;

    static void Reflect(auto& t) { t.Field("_sceneName", &SceneryData::_sceneName); }

    std::string _sceneName;
};
