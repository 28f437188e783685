// What each power-up does while it runs: the effect task started with it, one step at the end of every
// frame, undoing its effect in the first step after the power-up stopped.
#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/transform.hpp"
#include "framework/time/game_time.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/body/person.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "game/player/weapon.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Player::Powerup {

namespace {
constexpr float MaxEasingStep = 0.02f;  // seconds of real time one easing step may use
}

// Without a level the task ends here, while the clock still runs its full time. The level, shooter
// and sight are held as handles and tested again at the end, since any of them may be gone after
// the many frames in between.
Engine::IEnumerator PowerupBullet::ActionUpdate() {
    LevelController* level = LevelController::Instance();
    Engine::Ref<CharacterShooter> shooter(level ? level->Player() : nullptr);
    Engine::Ref<Kestrova::UI::Game::CrossHair::UISightControl> sight(shooter ? shooter->SightControl() : nullptr);
    if (!level) co_return;
    Engine::Ref<LevelController> held(level);
    // The values restored at the stop are the ones read here, whatever changed them meanwhile.
    const float body = level->ScalePersonBodyCollider();
    const float head = level->ScalePersonHeadCollider();
    const bool ballistics = level->UseBallistics();
    const bool disableWind = level->DisableWind();
    const float wind = level->Wind();
    const bool hitKill = level->HitKillEnabled;
    const bool prioritize = shooter && shooter->PrioritizeTargets();
    const bool normalize = shooter && shooter->NormalizeHitPoints();
    const bool helper = sight && sight->ShowHelper();
    level->SetScalePersonBodyCollider(_bodyColliderScale);
    level->SetScalePersonHeadCollider(_headColliderScale);
    level->SetUseBallistics(false);
    level->SetDisableWind(true);
    level->SetWind(0.0f);
    level->HitKillEnabled = true;
    if (sight) sight->SetShowHelper(true);
    WeaponDatas::WeaponData* weapon = shooter ? shooter->InstalledWeaponData() : nullptr;
    const bool shotgun = weapon && weapon->WeaponCatagory() == WeaponDatas::Category::Shotgun;
    // With a shotgun the two aiming options keep their values, though the level's changes and the
    // markers still apply.
    if (shooter && !shotgun) {
        shooter->SetPrioritizeTargets(true);
        shooter->SetNormalizeHitPoints(true);
    }
    _markers.clear();
    // All markers are made up front and hidden, so no frame of the run has to create one. Without
    // a marker prefab the list stays empty and PlaceMarkers has nothing to place.
    for (int32_t i = 0; i < _maxMarkerCount && _maker; ++i) {
        Engine::GameObject* marker = Engine::Instantiate(_maker.get());
        marker->SetActive(false);
        _markers.emplace_back(marker);
    }

    while (_executing) {
        co_await Engine::WaitForEndOfFrame{};
        // The stop may come during the wait. Leaving here keeps a marker from being switched on
        // again after the power-up ended.
        if (!_executing) break;
        if (shooter) PlaceMarkers(*shooter);
    }

    if (held) {
        held->SetScalePersonHeadCollider(head);
        held->SetScalePersonBodyCollider(body);
        held->SetUseBallistics(ballistics);
        held->SetDisableWind(disableWind);
        held->SetWind(wind);
        held->HitKillEnabled = hitKill;
    }
    // The sight and the shooter are restored apart from the level, so losing one of them does not
    // keep the others from getting their values back.
    if (sight) sight->SetShowHelper(helper);
    if (shooter) {
        shooter->SetPrioritizeTargets(prioritize);
        shooter->SetNormalizeHitPoints(normalize);
    }
    for (const Engine::Ref<Engine::GameObject>& marker : _markers)
        if (marker) marker->SetActive(false);
}

// Pairs hits and markers by index, in the order ShootTest returns them, and moves the existing
// markers instead of creating new ones.
void PowerupBullet::PlaceMarkers(CharacterShooter& shooter) {
    const std::vector<Player::Weapon::HitInfo> hits = shooter.ShootTest();
    // The shorter list decides: 5 hits with 3 markers mark the first 3 hits.
    const size_t count = std::min(hits.size(), _markers.size());
    for (size_t i = 0; i < count; ++i) {
        const Player::Weapon::HitInfo& hit = hits[i];
        // A person is marked on the head collider, whichever part the shot would meet. A hitable
        // object replaces that with the collider actually hit, and a hit with neither gets no
        // marker.
        Engine::Collider* collider = hit.Person ? hit.Person->HeadHitCollider() : nullptr;
        if (hit.Hitable) collider = hit.Collider.get();
        Engine::GameObject* marker = _markers[i].get();
        if (!collider || !marker) continue;
        marker->SetActive(true);
        Engine::Transform* transform = marker->transform();
        // Parented to the collider's transform, the marker follows a moving target between
        // updates. The local values are then reset so that nothing from its previous parent
        // remains.
        transform->SetParent(collider->transform(), false);
        transform->set_localPosition(Engine::Vector3::zero());
        transform->set_localRotation(Engine::Quaternion::identity());
        Engine::Vector3 scale = Engine::Vector3::one();
        // The scale is the sphere's diameter: a radius of 0.15 gives 0.3, so a marker one unit
        // across just spans the sphere. Other collider shapes keep a scale of 1.
        if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(collider)) scale = scale * (2.0f * sphere->radius());
        transform->set_localScale(scale);
    }
}

Engine::IEnumerator PowerupSlowMotion::ActionUpdate() {
    // Easing is measured in real time, because game time slows down with the very scale being
    // changed here.
    float remembered = Engine::Time::realtimeSinceStartup();
    LevelController* level = LevelController::Instance();
    Engine::Ref<CameraMovement> camera(level && level->Player() ? level->Player()->AimCamera() : nullptr);
    // Nothing switches the camera back: it keeps the real-time look step for the rest of the level.
    if (camera) camera->SetIgnoreTimeScale(true);
    while (_executing) {
        co_await Engine::WaitForEndOfFrame{};
        if (camera && camera->IsAiming()) {
            const float now = Engine::Time::realtimeSinceStartup();
            // The remembered time advances only while aiming. After 3 seconds out of the scope the
            // raw difference would be 3, and the clamp cuts it to 0.02, so the slowdown begins
            // gently instead of jumping.
            const float step = Engine::Mathf::Clamp(now - remembered, 0.0f, MaxEasingStep);
            remembered = now;
            // Each step covers a share of the gap that is left. With a multiplier of 0.5, a speed
            // of 1 and full steps of 0.02, the scale goes from 1 to 0.99 and then to 0.9802, so
            // the change is fastest at the start.
            GameTime::set_TimeScale(Engine::Mathf::Lerp(GameTime::TimeScale(), _timeScaleMultiplier, step * _transitionSpeed));
        } else {
            // Leaving the scope returns to full speed at once, without easing. It is written every
            // frame, so a game time scale set elsewhere does not last while this power-up runs.
            GameTime::set_TimeScale(1.0f);
        }
    }
    // Covers a stop while still aiming. The scale becomes 1, not the value found at the start.
    GameTime::set_TimeScale(1.0f);
}

// Gives plain pointers to the markers that exist at the time of the call; entries whose marker is
// gone are left out.
std::vector<Engine::GameObject*> PowerupTargetHelper::Spotters() const {
    std::vector<Engine::GameObject*> spotters;
    for (const auto& entry : _targetSpotters)
        if (entry.second) spotters.push_back(entry.second.get());
    return spotters;
}

// Keeps pairs of a target and its marker. The elimination handler removes pairs while this task
// waits between frames, and the loop turns whatever markers are left.
Engine::IEnumerator PowerupTargetHelper::ActionUpdate() {
    LevelController* level = LevelController::Instance();
    Engine::Ref<LevelController> held(level);
    _targetSpotters.clear();
    Engine::Connection eliminated;
    if (level) {
        eliminated = level->TargetEliminated.Subscribe([this](Engine::GameObject* target, int) {
            auto found = std::find_if(_targetSpotters.begin(), _targetSpotters.end(),
                                      [target](const auto& entry) { return entry.first.get() == target; });
            // An eliminated object without a recorded marker is ignored.
            if (found == _targetSpotters.end()) return;
            if (found->second) Engine::Destroy(found->second.get());
            _targetSpotters.erase(found);
        });
        for (const Engine::Ref<Engine::GameObject>& target : level->TargetList()) {
            // Without a marker prefab no pair is recorded, so the loop below never runs.
            if (!target || !_spotter) continue;
            Engine::Transform* at = target->transform();
            Engine::GameObject* spotter = Engine::Instantiate(_spotter.get(), at->position(), at->rotation());
            spotter->transform()->SetParent(at);
            // Set after parenting, so the offset is measured in the target's own space and the
            // marker moves along with it.
            spotter->transform()->set_localPosition(_spotterPostion);
            _targetSpotters.emplace_back(target, spotter);
        }
    }
    // Once the last pair is gone the task ends early, but the power-up still counts as running
    // until its clock or a Stop call ends it.
    while (_executing && !_targetSpotters.empty()) {
        co_await Engine::WaitForEndOfFrame{};
        if (!_executing) break;
        CharacterShooter* player = held ? held->Player() : nullptr;
        // Goes back to the wait, so a missing player only skips this frame's turning.
        if (!player) continue;
        const Engine::Vector3 at = player->transform()->position();
        for (const auto& entry : _targetSpotters) {
            Engine::GameObject* spotter = entry.second.get();
            if (!spotter) continue;
            Engine::Transform* transform = spotter->transform();
            // Aims at the player's x and z but at the marker's own height, so it turns without
            // tilting: for a player at (3, 1.5, 4) and a marker at height 6 the point is (3, 6,
            // 4).
            transform->LookAt(Engine::Vector3{at.x, transform->position().y, at.z});
        }
    }
    // Dropping the connection unsubscribes; markers still recorded stay on their targets.
}

}  // namespace Player::Powerup
