#pragma once
// RandomMission::RandomLevelController: the controller of a mission scene whose content is chosen when
// the scene starts, from one seeded generator per mission (the repetition seed of repetition and
// time-event levels, the clock otherwise), so a repetition level replays the same layout until its seed
// changes.
#include <memory>

#include "framework/random/i_random.hpp"
#include "game/mission/level_controller.hpp"
#include "game/state/levels/mission_runtime.hpp"

class VIP;

namespace RandomMission {

class TargetSpotManager;

class RandomLevelController : public LevelController, public Mission::IRandomLevelController {
public:
    // The mission generator: present while a random mission controller lives, absent otherwise.
    static Framework::IRandom* Random();
    // The scene's controller as a random mission controller; throws std::bad_cast when the scene's
    // controller is another kind, and is null without a controller.
    static RandomLevelController* Instance();

    VIP* CurrentVIP() const { return _currentVIP.get(); }

    void PerformSkip() override {}

    static void Reflect(auto& t) { LevelController::Reflect(t); }

protected:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<VIP> _currentVIP;
};

}  // namespace RandomMission
