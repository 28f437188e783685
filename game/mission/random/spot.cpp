/*
 * Decides whether a spot can be used and instantiates its content there. Person spots draw from a
 * list they hold themselves, while a target spot looks up the TargetSpotManager on its parent for
 * both the list and the ground mask. IsPlaceable is more than a query: in person and target spots
 * it refreshes `_inPlayerSight`, and a target spot also switches its own object on or off.
 */
#include "game/mission/random/spot.hpp"

#include "engine/physics/physics.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/mission/random/spot_manager.hpp"
#include "game/mission/volume.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"

namespace RandomMission {

Framework::IRandom& MissionDraws() { return LinkedWaypoint::Random(); }

bool InPlayerView(Engine::Vector3 point) {
    LevelController* controller = LevelController::Instance();
    Player::CharacterShooter* player = controller ? controller->Player() : nullptr;
    Player::CameraMovement* camera = player ? player->AimCamera() : nullptr;
    if (!camera) return false;
    return camera->VerifyView(point - player->transform()->position());
}

// ---- person spots ----

bool PersonSpot::IsPlaceable() {
    _inPlayerSight = InPlayerView(transform()->position());
    return _inPlayerSight;
}

// An empty list returns before any draw, so it leaves the mission sequence untouched; a null entry
// is found only after its draw is spent. The upper bound is excluded: three entries give k from 0
// to 2.
Engine::GameObject* PersonSpot::DrawTemplate() {
    if (_gameobjectList.empty()) {
        HVFramework::Util::Utils::LogError(gameObject(), "Spot: nothing to place (empty GameObjectList)", this);
        return nullptr;
    }
    const int k = MissionDraws().Range(0, static_cast<int>(_gameobjectList.size()));
    Engine::GameObject* chosen = _gameobjectList[static_cast<size_t>(k)].get();
    if (!chosen) HVFramework::Util::Utils::LogError(gameObject(), "Spot: the drawn template is missing", this);
    return chosen;
}

// When nothing can be drawn the spot stays active. After a placement it is deactivated, and since
// SpotManager::GetSpotList skips inactive spots, it is not offered again.
Engine::GameObject* PersonSpot::Place() {
    Engine::GameObject* chosen = DrawTemplate();
    if (!chosen) return nullptr;
    Engine::GameObject* placed = Engine::Instantiate(chosen, transform()->position(), transform()->rotation());
    _inPlayerSight = false;
    gameObject()->SetActive(false);
    return placed;
}

// Unlike the base version this leaves the spot active, so it can be collected again. Without a
// volume the object goes to the spot's own position.
Engine::GameObject* PersonVolumeSpot::Place() {
    Engine::GameObject* chosen = DrawTemplate();
    if (!chosen) return nullptr;
    const Volume* volume = _volume.get();
    const Engine::Vector3 at = volume ? volume->RandomPoint() : transform()->position();
    return Engine::Instantiate(chosen, at, transform()->rotation());
}

// ---- target spots ----

void TargetSpot::SetInPlayerSight(bool value) {
    _inPlayerSight = value;
    // GetSpotList asks only active spots, so a spot hidden here is not tested by it again until
    // something reactivates it.
    gameObject()->SetActive(value);
}

bool TargetSpot::IsPlaceable() {
    SetInPlayerSight(InPlayerView(transform()->position()));
    return _inPlayerSight;
}

// Ground 3 metres below gives the hit point; ground 60 metres below is beyond GroundReach, so the
// target stands at the spot's own height.
Engine::Vector3 TargetSpot::SpawnPosition() const {
    Engine::Transform* parent = transform()->parent();
    auto* manager = parent ? parent->gameObject()->GetComponent<TargetSpotManager>() : nullptr;
    const int mask = manager ? manager->PlaceLayerMask() : Engine::Physics::DefaultRaycastLayers;
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(transform()->position(), Engine::Vector3::down(), hit, GroundReach, mask)) return hit.point;
    return transform()->position();
}

// The manager must sit on the direct parent. Without one, or with an empty list, the result is
// null with no log and no draw; a null entry is logged.
Engine::GameObject* TargetSpot::Place() {
    Engine::Transform* parent = transform()->parent();
    auto* manager = parent ? parent->gameObject()->GetComponent<TargetSpotManager>() : nullptr;
    if (!manager || manager->PersonList().empty()) return nullptr;
    const auto& list = manager->PersonList();
    const int k = MissionDraws().Range(0, static_cast<int>(list.size()));
    Person::Person* person = list[static_cast<size_t>(k)].get();
    if (!person) {
        HVFramework::Util::Utils::LogError(gameObject(), "TargetSpot: the drawn target is missing", this);
        return nullptr;
    }
    return Engine::Instantiate(person->gameObject(), SpawnPosition(), transform()->rotation());
}

}  // namespace RandomMission
