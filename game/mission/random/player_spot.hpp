#pragma once
// RandomMission::PlayerSpot: where the player may stand in a random mission. When chosen it moves the
// player there (head height above it, its yaw, the aim camera's authored pitch), keeps 1 to
// MaxTargetPaths target paths of each of its three path groups (all with _useAllPath; mission draws),
// switches its car paths on, destroys every other target generator of the scene, and extends each
// kept path by a "LastPoint" under the player's spot. The volume kind stands the player at a point of
// its volume facing world yaw 0 and leaves the car paths alone.
//
// Choices: a kept generator without a first waypoint logs an error and is not extended.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/mission/random/spot.hpp"
#include "game/mission/spawn/target_generator.hpp"
#include "game/mission/volume.hpp"
#include "game/npc/vip/vip.hpp"

namespace RandomMission {

class PersonSpot;
class PlayerSpotManager;

class PlayerSpot : public Spot {
public:
    using Generators = std::vector<Engine::Ref<TargetGenerator>>;

    bool IsPlaceable() override { return true; }
    // Places the player and the paths; answers the player's object.
    Engine::GameObject* Place() override;
    // The three path extensions, in group order.
    void SetPathsToPlayer();
    // This spot's view test of a direction, with the manager's threshold and the aim camera's limits.
    bool VerifyView(Engine::Vector3 direction) const;
    // Where one innocent gathers: a point of the gathering sphere, flattened to the centre's height
    // (a global draw).
    Engine::Vector3 InnocentSpawnPosition() const;

    const std::vector<Engine::Ref<PersonSpot>>& VisiablePersons() const { return _visablePersons; }
    const std::vector<Engine::Ref<LinkedWaypoint>>& VisiableWaypoints() const { return _visibleWaypoints; }
    const std::vector<Engine::Ref<VIP>>& PossibleVIP() const { return _possibleVips; }
    const Generators& SelectedGeneratorPaths() const { return _selectedGeneratorPaths; }
    const Generators& SelectedSencondaryGeneratorPaths() const { return _selectedSencondaryGeneratorPaths; }
    const Generators& SelectedThirdGeneratorPaths() const { return _selectedThirdGeneratorPaths; }
    float LookVerticalAngle() const { return _lookVerticalAngle; }

    static void Reflect(auto& t) {
        Spot::Reflect(t);
        t.Field("_lookVerticalAngle", &PlayerSpot::_lookVerticalAngle)
            .Field("_visablePersons", &PlayerSpot::_visablePersons)
            .Field("_targetGenerator", &PlayerSpot::_targetGenerator)
            .Field("_sencondaryTargetGenerator", &PlayerSpot::_sencondaryTargetGenerator)
            .Field("_thirdTargetGenerator", &PlayerSpot::_thirdTargetGenerator)
            .Field("_possibleVips", &PlayerSpot::_possibleVips)
            .Field("_setPathToPlayer", &PlayerSpot::_setPathToPlayer)
            .Field("_visibleWaypoints", &PlayerSpot::_visibleWaypoints)
            .Field("_peopleSpawnCenter", &PlayerSpot::_peopleSpawnCenter)
            .Field("_peopleSpawnRadius", &PlayerSpot::_peopleSpawnRadius)
            .Field("_useAllPath", &PlayerSpot::_useAllPath)
            .Field("_selectCarPaths", &PlayerSpot::_selectCarPaths);
    }

protected:
    PlayerSpotManager* Manager() const;
    // Stands the player at `position` facing `rotation`, pitches the aim camera, resets the body's
    // movement origin and chooses the paths; answers the player's shooter (none without a player).
    Engine::GameObject* PlacePlayer(Engine::Vector3 position, Engine::Quaternion rotation, bool switchCarPaths);

    float _lookVerticalAngle = 0.0f;
    std::vector<Engine::Ref<PersonSpot>> _visablePersons;
    Generators _targetGenerator;
    Generators _sencondaryTargetGenerator;
    Generators _thirdTargetGenerator;
    std::vector<Engine::Ref<VIP>> _possibleVips;
    bool _setPathToPlayer = true;
    std::vector<Engine::Ref<LinkedWaypoint>> _visibleWaypoints;
    Engine::Vector3 _peopleSpawnCenter;
    float _peopleSpawnRadius = 0.0f;
    bool _useAllPath = false;
    std::vector<Engine::Ref<Engine::GameObject>> _selectCarPaths;
    Generators _selectedGeneratorPaths;
    Generators _selectedSencondaryGeneratorPaths;
    Generators _selectedThirdGeneratorPaths;

private:
    void ChoosePaths(Generators& candidates, Generators& kept) const;
    void ExtendPaths(const Generators& kept) const;
};

class PlayerVolumeSpot final : public PlayerSpot {
public:
    Engine::GameObject* Place() override;

    static void Reflect(auto& t) {
        PlayerSpot::Reflect(t);
        t.Field("_volume", &PlayerVolumeSpot::_volume);
    }

private:
    Engine::Ref<Volume> _volume;
};

}  // namespace RandomMission
