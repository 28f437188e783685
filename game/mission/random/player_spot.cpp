/*
 * Turns a chosen spot into the start of a mission. Both Place variants work out a position and
 * rotation and hand them to PlacePlayer, which moves the player, thins the three path groups by
 * draws, destroys the generators not kept and leads the kept chains to the spot. Choosing moves
 * generators from the authored lists to the selected ones, and the later steps read only the
 * selected lists, so choosing must come before destroying and extending.
 */
#include "game/mission/random/player_spot.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/math/quaternion.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/random/player_spot_manager.hpp"
#include "game/mission/random/random_level_controller.hpp"
#include "game/mission/runaway_point.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_movement.hpp"
#include "game/player/character_shooter.hpp"

namespace RandomMission {

namespace {

// The cast gives null for any other kind of level controller; the limit is then 1, so ChoosePaths
// keeps one path.
int MaxTargetPaths() {
    auto* controller = dynamic_cast<RandomLevelController*>(LevelController::Instance());
    return controller ? controller->MaxTargetPaths() : 1;
}

bool Kept(const PlayerSpot::Generators& kept, const TargetGenerator* generator) {
    return std::any_of(kept.begin(), kept.end(), [&](const auto& entry) { return entry.get() == generator; });
}

}  // namespace

// Looks at the direct parent only. On null the callers use a head height of 0 and a view threshold
// of 1.
PlayerSpotManager* PlayerSpot::Manager() const {
    Engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<PlayerSpotManager>() : nullptr;
}

Engine::GameObject* PlayerSpot::Place() {
    const PlayerSpotManager* manager = Manager();
    const float head = manager ? manager->HeadHeight() : 0.0f;
    // Only the spot's yaw is used, so a tilted spot still stands the player upright.
    const Engine::Quaternion yaw = Engine::Quaternion::Euler(0.0f, transform()->eulerAngles().y, 0.0f);
    return PlacePlayer(transform()->position() + Engine::Vector3::up() * head, yaw, true);
}

Engine::GameObject* PlayerVolumeSpot::Place() {
    const PlayerSpotManager* manager = Manager();
    const float head = manager ? manager->HeadHeight() : 0.0f;
    const Volume* volume = _volume.get();
    const Engine::Vector3 at = volume ? volume->RandomPoint() : transform()->position();
    return PlacePlayer(at + Engine::Vector3::up() * head, Engine::Quaternion::identity(), false);
}

Engine::GameObject* PlayerSpot::PlacePlayer(Engine::Vector3 position, Engine::Quaternion rotation, bool switchCarPaths) {
    auto* shooter = Engine::FindObjectOfType<Player::CharacterShooter>();
    if (shooter) {
        shooter->transform()->set_position(position);
        shooter->transform()->set_rotation(rotation);
        if (Player::CameraMovement* camera = shooter->AimCamera())
            camera->transform()->set_localRotation(Engine::Quaternion::Euler(_lookVerticalAngle, 0.0f, 0.0f));
        if (auto* movement = shooter->GetComponent<Player::CharacterMovement>()) movement->Reset();
    }
    // The groups draw in this order, so swapping the calls would change what a seed gives.
    ChoosePaths(_targetGenerator, _selectedGeneratorPaths);
    ChoosePaths(_sencondaryTargetGenerator, _selectedSencondaryGeneratorPaths);
    ChoosePaths(_thirdTargetGenerator, _selectedThirdGeneratorPaths);
    if (switchCarPaths)
        for (const auto& path : _selectCarPaths)
            if (Engine::GameObject* object = path.get()) object->SetActive(true);
    // Being kept by one of the three groups is enough to survive. This runs without a player too.
    for (TargetGenerator* generator : Engine::FindObjectsOfType<TargetGenerator>(true)) {
        if (Kept(_selectedGeneratorPaths, generator) || Kept(_selectedSencondaryGeneratorPaths, generator) ||
            Kept(_selectedThirdGeneratorPaths, generator))
            continue;
        Engine::Destroy(generator->gameObject());
    }
    if (_setPathToPlayer) SetPathsToPlayer();
    return shooter ? shooter->gameObject() : nullptr;
}

// Draws without repeats by moving each pick out of the candidates. Range excludes its upper bound,
// hence the + 1: with a limit of 3, Range(1, 4) gives 1 to 3. If n exceeds the candidates, the
// loop ends when they run out. An empty group costs no draw.
void PlayerSpot::ChoosePaths(Generators& candidates, Generators& kept) const {
    if (candidates.empty()) return;
    Framework::IRandom& random = MissionDraws();
    const int n = _useAllPath ? static_cast<int>(candidates.size()) : random.Range(1, MaxTargetPaths() + 1);
    for (int i = 0; i < n && !candidates.empty(); ++i) {
        const auto j = static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())));
        kept.push_back(candidates[j]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(j));
    }
}

void PlayerSpot::SetPathsToPlayer() {
    ExtendPaths(_selectedGeneratorPaths);
    ExtendPaths(_selectedSencondaryGeneratorPaths);
    ExtendPaths(_selectedThirdGeneratorPaths);
}

void PlayerSpot::ExtendPaths(const Generators& kept) const {
    for (const auto& entry : kept) {
        TargetGenerator* generator = entry.get();
        if (!generator) continue;
        RunawayPoint* last = generator->FirstWaypoint();
        if (!last) {
            HVFramework::Util::Utils::LogError(generator->gameObject(), "PlayerSpot: a kept target path has no first waypoint", generator);
            continue;
        }
        // A chain that loops back on itself would never end; it is cut at the first repeat.
        std::vector<const RunawayPoint*> seen{last};
        // For a chain A, B, C, B the walk stops with last at C, and SetNext below then replaces
        // C's link back to B with the new point.
        while (RunawayPoint* next = last->Next()) {
            if (std::find(seen.begin(), seen.end(), next) != seen.end()) break;
            seen.push_back(next);
            last = next;
        }
        Engine::GameObject* object = Engine::GameObject::Create("LastPoint");
        // The parent is set before the position because the y zeroed below is local to it. With an
        // unrotated, unscaled parent at (0, 5, 0), a spot at (3, 9, 4) gives a point at (3, 5, 4).
        object->transform()->SetParent(last->transform()->parent(), false);
        auto* point = object->AddComponent<RunawayPoint>();
        point->SetRadius(2.0f);
        last->SetNext(point);
        object->transform()->set_position(transform()->position());
        Engine::Vector3 local = object->transform()->localPosition();
        local.y = 0.0f;
        object->transform()->set_localPosition(local);
    }
}

// Splits the direction into a turn about the spot's up axis (a) and a tilt about its right axis
// (b). Without a player or aim camera the answer is false.
bool PlayerSpot::VerifyView(Engine::Vector3 direction) const {
    const PlayerSpotManager* manager = Manager();
    const float t = manager ? manager->DirectionThreshold() : 1.0f;
    auto* shooter = Engine::FindObjectOfType<Player::CharacterShooter>();
    Player::CameraMovement* camera = shooter ? shooter->AimCamera() : nullptr;
    if (!camera) return false;
    const Engine::Vector3 forward = transform()->forward();
    const float a = Engine::Vector3::Angle(forward, Engine::Vector3::ProjectOnPlane(direction, transform()->up()));
    const float b = Engine::Vector3::Angle(forward, Engine::Vector3::ProjectOnPlane(direction, transform()->right()));
    return a < t * camera->MaxRotation().x && b < t * camera->MaxRotation().y && b > t * camera->MinRotation().y;
}

Engine::Vector3 PlayerSpot::InnocentSpawnPosition() const {
    // The offset is added in world axes, so turning the spot does not turn it. With centre (10, 2,
    // 5), radius 3 and sphere point (0.5, 0.8, -0.2) the result is (11.5, 2, 4.4).
    const Engine::Vector3 centre = transform()->position() + _peopleSpawnCenter;
    const Engine::Vector3 p = centre + Engine::Random::insideUnitSphere() * _peopleSpawnRadius;
    return {p.x, centre.y, p.z};
}

}  // namespace RandomMission
