#include "game/mission/random/random_level_controller.hpp"

#include <typeinfo>

#include "framework/random/random_generator.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/state/levels/level_data.hpp"

namespace RandomMission {

namespace {

// The generator of the running random mission; its pointer is installed as the mission generator that
// waypoints, spots, briefings and spawners draw from.
std::unique_ptr<Framework::RandomGenerator>& Generator() {
    static std::unique_ptr<Framework::RandomGenerator> generator;
    return generator;
}

}  // namespace

Framework::IRandom* RandomLevelController::Random() { return LinkedWaypoint::InstalledMissionRandom(); }

RandomLevelController* RandomLevelController::Instance() {
    LevelController* controller = LevelController::Instance();
    if (controller == nullptr) return nullptr;
    return &dynamic_cast<RandomLevelController&>(*controller);
}

void RandomLevelController::Awake() {
    LevelData* level = GetLevelData();
    Generator() = std::make_unique<Framework::RandomGenerator>(level ? Mission::RandomMissionSeed(*level) : 0);
    LinkedWaypoint::SetMissionRandom(Generator().get());
    LevelController::Awake();
}

void RandomLevelController::OnDestroy() {
    LinkedWaypoint::SetMissionRandom(nullptr);
    Generator().reset();
    LevelController::OnDestroy();
}

}  // namespace RandomMission
