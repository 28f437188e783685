#include "game/state/regions/scenery_data.hpp"

#include <functional>

#include "engine/core/log.hpp"

std::string SceneryData::SceneNameAB() const {
    const std::string& name = _sceneName;
    if (name.find_first_of("/.") == std::string::npos) return name;
    size_t slash = name.rfind('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = name.rfind('.');
    // A name whose last "." lies inside a folder name (or that has none) keeps everything after the
    // last "/".
    if (dot == std::string::npos || dot < start) return name.substr(start);
    return name.substr(start, dot - start);
}

std::string SceneryData::GetSceneryIndex() const {
    static constexpr std::string_view marker = "Scenery";
    const std::string& asset = name();
    size_t at = asset.rfind(marker);
    if (at == std::string::npos) return asset;
    return asset.substr(at + marker.size());
}

void SceneryData::OnEnable() {
    // The asset name may carry its folder ("Campaign/Sceneries/SceneryCity"); the check is on the name.
    if (name().find("Scenery") == std::string::npos)
        Engine::Debug::LogError("SceneryData " + name() + " should contain Scenery in its name!", this);
}

std::size_t SceneryData::GetHashCode() const { return std::hash<std::string>{}(_sceneName); }
