#pragma once
// MissionLoader: sits in a scenery scene and, when it starts, loads the optional city-detail scene (when
// the quality asks for details) and then the current level's mission scene, both additively through the
// hub; a scene already loaded or loading is not loaded twice.
#include <string>

#include "engine/scene/behaviour.hpp"

class LevelData;

class MissionLoader final : public Engine::Behaviour {
public:
    std::string _detailSceneName;

    static ::LevelData* LevelData();

    static void Reflect(auto& t) { t.Field("_detailSceneName", &MissionLoader::_detailSceneName); }

    void Start() override;

private:
    Engine::IEnumerator Load();
};
