/*
 * Picks the next node of a walk by filtering a node's links and drawing one of the rest. The three
 * Next methods differ only in the filter: each skips links that no longer resolve and draws
 * through Random(). The generator behind it is one static pointer shared by all nodes, which an
 * engine reset clears.
 */
#include "game/mission/linked_waypoint.hpp"

#include "engine/core/random.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/util/utils_random.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"

namespace RandomMission {

namespace {
// Returned by reference so the setter and the reset hook can assign through it.
Framework::IRandom*& MissionRandom() {
    static Framework::IRandom* random = nullptr;
    return random;
}
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("LinkedWaypoint.MissionRandom", [] { MissionRandom() = nullptr; });

LinkedWaypoint* Draw(const std::vector<LinkedWaypoint*>& choices) {
    return HVFramework::Util::Utils::Sample(choices, LinkedWaypoint::Random());
}

std::vector<LinkedWaypoint*> Alive(const std::vector<Engine::Ref<LinkedWaypoint>>& links) {
    std::vector<LinkedWaypoint*> alive;
    for (const auto& link : links)
        if (LinkedWaypoint* node = link.get()) alive.push_back(node);
    return alive;
}
}  // namespace

Framework::IRandom& LinkedWaypoint::Random() {
    if (Framework::IRandom* mission = MissionRandom()) return *mission;
    return Framework::RandomGenerator::Engine();
}

void LinkedWaypoint::SetMissionRandom(Framework::IRandom* random) { MissionRandom() = random; }

Framework::IRandom* LinkedWaypoint::InstalledMissionRandom() { return MissionRandom(); }

void LinkedWaypoint::Start() {
    if (LevelController* controller = LevelController::Instance()) controller->RegisterLinkedWaypoint(this);
}

LinkedWaypoint* LinkedWaypoint::Next() const { return Draw(Alive(_canGoTo)); }

LinkedWaypoint* LinkedWaypoint::NextUsingIsVisible() const {
    std::vector<LinkedWaypoint*> all = Alive(_canGoTo);
    std::vector<LinkedWaypoint*> visible;
    for (LinkedWaypoint* node : all)
        if (node->IsVisible) visible.push_back(node);
    // With three live links of which two have IsVisible set, the draw is between those two; with
    // none set, it is among all three.
    return Draw(visible.empty() ? all : visible);
}

LinkedWaypoint* LinkedWaypoint::NextInView() {
    // Nodes are judged from the camera as it is on the first call. Links are stored, not raw
    // pointers, so Alive can drop a node destroyed later.
    if (!_inViewBuilt) {
        _inViewBuilt = true;
        LevelController* controller = LevelController::Instance();
        Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr;
        Player::CameraMovement* camera = shooter ? shooter->AimCamera() : nullptr;
        for (const auto& link : _canGoTo) {
            LinkedWaypoint* node = link.get();
            if (!node || !camera) continue;
            if (camera->VerifyView(node->transform()->position() - camera->transform()->position()))
                _canGoInView.push_back(link);
        }
    }
    return Draw(Alive(_canGoInView));
}

Engine::Vector3 LinkedWaypoint::RandomPosition() const {
    // Normalizing moves the random point onto the rim. For a direction of (0.6, 0.8) and radius 2
    // the offset is (1.2, 1.6), so a node at (10, 3, 5) gives (11.2, 3, 6.6).
    Engine::Vector2 circle = Engine::Random::insideUnitCircle().normalized() * _radius;
    Engine::Vector3 at = transform()->position();
    return {at.x + circle.x, at.y, at.z + circle.y};
}

void LinkedWaypoint::RemoveFromGotoList(LinkedWaypoint* waypoint) {
    // Removes duplicates of the link too; null removes the links that no longer resolve.
    std::erase_if(_canGoTo, [waypoint](const Engine::Ref<LinkedWaypoint>& link) { return link.get() == waypoint; });
}

}  // namespace RandomMission
