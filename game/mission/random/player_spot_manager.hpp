#pragma once
// RandomMission::PlayerSpotManager: the player spots of a random mission (its direct children). It
// chooses the spot the player stands at, marks the person spots and waypoints visible from it, adds
// the innocents that gather near it and names its VIP candidates.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "framework/util/range.hpp"
#include "game/mission/random/player_spot.hpp"
#include "game/mission/random/spot_manager.hpp"

namespace RandomMission {

class PlayerSpotManager : public SpotManager {
public:
    void PlaceSpots() override;
    // For each chosen spot: RandomValue of `quantity` rounded (a global draw) innocents at the spot's
    // gathering place, facing yaw 180 plus the y of the player's rotation quaternion.
    void PlaceInnocent(const HVFramework::Util::Utils::RangeInt& quantity, Engine::GameObject* prefab);

    // The first chosen spot, or none before placing (or when nothing could be chosen).
    PlayerSpot* ChosenSpot() const;
    // The VIP candidates of the first chosen spot (empty without one).
    std::vector<VIP*> PossibleVIPs() const;

    int ComputeTargetVireMask() const { return _computeTargetViewMask; }
    float DirectionThreshold() const { return _directionThreshold; }
    float HeadHeight() const { return _headHeight; }
    float MinDistance() const { return _minDistance; }
    float MaxDistance() const { return _maxDistance; }

    static void Reflect(auto& t) {
        SpotManager::Reflect(t);
        t.Field("_computeTargetViewMask", &PlayerSpotManager::_computeTargetViewMask)
            .Field("_directionThreshold", &PlayerSpotManager::_directionThreshold)
            .Field("_headHeight", &PlayerSpotManager::_headHeight)
            .Field("_minDistance", &PlayerSpotManager::_minDistance)
            .Field("_maxDistance", &PlayerSpotManager::_maxDistance);
    }

private:
    Engine::LayerMaskField _computeTargetViewMask;
    float _directionThreshold = 1.0f;
    float _headHeight = 0.0f;
    float _minDistance = 0.0f;
    float _maxDistance = 0.0f;
};

// Holds volume player spots; nothing of its own.
class PlayerSpotVolumeManager final : public PlayerSpotManager {
public:
    static void Reflect(auto& t) { PlayerSpotManager::Reflect(t); }
};

}  // namespace RandomMission
