/*
 * Ties eight campaign classes to string names in the engine's type registry, one call per class.
 */
#include "game/state/regions/campaign_types.hpp"

#include "engine/core/type_builder.hpp"
#include "game/state/levels/level_kinds.hpp"
#include "game/state/levels/repetition_level_data.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/scenery_data.hpp"

// Each name repeats its class's spelling by hand, so renaming a class doesn't change the string it
// is registered under.
void RegisterCampaignTypes() {
    Engine::RegisterType<NormalLevelData>("NormalLevelData");
    Engine::RegisterType<SpecialLevelData>("SpecialLevelData");
    Engine::RegisterType<DailyMissionData>("DailyMissionData");
    Engine::RegisterType<RepetitionLevelData>("RepetitionLevelData");
    Engine::RegisterType<RandomLevel>("RandomLevel");
    Engine::RegisterType<FixedLevel>("FixedLevel");
    Engine::RegisterType<SceneryData>("SceneryData");
    Engine::RegisterType<RegionData>("RegionData");
}
