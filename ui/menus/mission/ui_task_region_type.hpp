#pragma once
// Kestrova::UI::Menus::Mission::UITaskRegionType: one region page of the map carousel: picture, lock,
// the two copies of the normal progress bar and of the special steps, the starter-pack button on the
// first region, and the region's mission-type pins with their lock and selection. It also holds the
// unlock rules of each mission type's first mission, which the menu tutorial shares.
//
// Authored: "_missionPins", "_bg", "_lockedMaterial", "_content", "_lock", "_levelProgress",
// "_levelProgressCopy", "_specialSliderList", "_specialSliderListCopy", "_startPackButton".
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "game/state/regions/region_data.hpp"
#include "ui/menus/mission/ui_map_mission_pin.hpp"

namespace Kestrova::UI::Menus::Mission {

class UITaskRegionType : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_missionPins", &UITaskRegionType::_missionPins)
            .Field("_bg", &UITaskRegionType::_bg)
            .Field("_lockedMaterial", &UITaskRegionType::_lockedMaterial)
            .Field("_content", &UITaskRegionType::_content)
            .Field("_lock", &UITaskRegionType::_lock)
            .Field("_levelProgress", &UITaskRegionType::_levelProgress)
            .Field("_levelProgressCopy", &UITaskRegionType::_levelProgressCopy)
            .Field("_specialSliderList", &UITaskRegionType::_specialSliderList)
            .Field("_specialSliderListCopy", &UITaskRegionType::_specialSliderListCopy)
            .Field("_startPackButton", &UITaskRegionType::_startPackButton);
    }

    void UpdateUI(RegionData* selected);

    // All false without a selected weapon; t is the Number of the first region's top normal level.
    static bool CanPlayFirstMultiKillMission();   // t > 18
    static bool CanPlayFirstWantedMission();      // t > 3
    static bool CanPlayFirstBiologicalMission();  // t > 12
    // t >= 5, and t > 20 or the weapon's upgraded statistics beat the first special level's requirements.
    static bool CanPlayFirstSpecOps();

    // The region's levels of the list counted as done: the top level's Number, plus one when the list is
    // all completed; 0 without a top level.
    static int DoneCount(const RegionData::LevelList* list);

    const std::vector<Engine::Ref<UIMapMissionPin>>& MissionPins() const { return _missionPins; }

private:
    static bool SetLocked(bool locked, LevelData::Type type, int RepetitionIndex, const RegionData& selected);

    std::vector<Engine::Ref<UIMapMissionPin>> _missionPins;
    Engine::Ref<Engine::UI::RawImage> _bg;
    std::string _lockedMaterial;
    Engine::Ref<Engine::GameObject> _content;
    Engine::Ref<Engine::GameObject> _lock;
    Engine::Ref<Engine::UI::Slider> _levelProgress;
    Engine::Ref<Engine::UI::Slider> _levelProgressCopy;
    std::vector<Engine::Ref<Engine::GameObject>> _specialSliderList;
    std::vector<Engine::Ref<Engine::GameObject>> _specialSliderListCopy;
    Engine::Ref<Engine::GameObject> _startPackButton;
};

}  // namespace Kestrova::UI::Menus::Mission
