/*
 * Resolves a cone shot in two passes. ShootTest first picks persons and hitables by their angle
 * from the aim, and these entries carry the damage; it then casts ShotCount random pellets, whose
 * entries name no person or hitable and so deal none. PerformDamages scales what a picked target
 * takes by its distance from the player and by the angle stored in its entry, so it depends on the
 * list built here. Clone stores the headshot chance and the mask that the rays use in place of the
 * caller's.
 */
#include "game/player/weapon_spread.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/physics.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/body/person.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Player {

void WeaponSpread::Clone(const Weapon& origin, float headshotChance, int visibilityMask) {
    Weapon::Clone(origin);
    _headshotChance = headshotChance;
    _visibilityMask = visibilityMask;
}

bool WeaponSpread::ClearLine(Engine::Vector3 point, Engine::Vector3 origin) const {
    const Engine::Vector3 towards = origin - point;
    return Engine::Physics::Raycast(point, towards, towards.magnitude(), _visibilityMask);
}

std::vector<Weapon::HitInfo> WeaponSpread::ShootTest(Engine::Ray shootRay, int /*shootMask*/) {
    std::vector<HitInfo> hits;
    const WeaponDatas::WeaponData* data = _data.get();
    LevelController* controller = LevelController::Instance();
    const Engine::Vector3 origin = shootRay.origin;
    const Engine::Vector3 axis = shootRay.direction;
    const float spread = data ? data->UpgradedParamsMods().Spread() : 0.0f;
    const int shotCount = data ? data->UpgradedParamsMods().ShotCount() : 0;
    int count = 0;
    if (data) {
        const auto range = data->SpreadMaxHits();
        const float a = Engine::Random::Range(range.Min, range.Max);
        const float b = Engine::Random::Range(range.Min, range.Max);
        // The mean of two draws favours the middle of the range over its ends; draws of 2 and 4
        // give 3.
        count = Engine::Mathf::RoundToInt((a + b) * 0.5f);
    }
    auto towardsOrigin = [&](Engine::Vector3 p) { return (origin - p).normalized(); };
    if (controller) {
        for (const Engine::Ref<Mission::IPerson>& entry : controller->PersonList()) {
            if (count < 1 || shotCount < 1) break;
            auto* person = dynamic_cast<::Person::Person*>(entry.get());
            if (!person || !person->gameObject()->activeInHierarchy() || !person->CanKill()) continue;
            Engine::Collider* body = person->BodyHitCollider();
            Engine::SphereCollider* head = person->HeadHitCollider();
            if (!body || !head) continue;
            const Engine::Vector3 bodyPoint = body->transform()->position();
            const Engine::Vector3 headPoint = head->transform()->position();
            // The smaller angle decides, so one part inside the cone is enough: with a spread of
            // 8, a body at 12 and a head at 7 is in, and 7 becomes the angle that scales the
            // damage.
            const float angle = std::min(Engine::Vector3::Angle(axis, bodyPoint - origin), Engine::Vector3::Angle(axis, headPoint - origin));
            if (angle > spread) continue;
            Engine::Vector3 point;
            Engine::Collider* struck = nullptr;
            // The head gets one try, at a random point within its sphere. If the draw or ClearLine
            // turns it down, struck stays null and the body is tried next; a person with neither
            // struck gets no entry.
            if (Engine::Random::value() <= _headshotChance) {
                const Engine::Vector3 p = headPoint + Engine::Random::insideUnitSphere() * head->radius();
                if (ClearLine(p, origin)) {
                    point = p;
                    struck = head;
                }
            }
            if (!struck && ClearLine(bodyPoint, origin)) {
                point = bodyPoint;
                struck = body;
            }
            if (!struck) continue;
            HitInfo hit;
            hit.Person = person;
            hit.Point = point;
            hit.Normal = hit.direction = towardsOrigin(point);
            hit.Collider = struck;
            hit.LocalPoint = struck->transform()->InverseTransformPoint(point);
            hit.Angle = angle;
            hit.HitType = FakeBullet::HitType::Flesh;
            hits.push_back(hit);
        }
        int h = 0;
        for (const Engine::Ref<Mission::IHitable>& entry : controller->HitableList()) {
            // h counts accepted hitables alone, and the smaller limit ends the loop: with count at
            // 4 and shotCount at 3, at most three are taken.
            if (h >= count || h >= shotCount) break;
            auto* hitable = dynamic_cast<::Hitable*>(entry.get());
            if (!hitable) continue;
            const Engine::Vector3 position = hitable->transform()->position();
            const float angle = Engine::Vector3::Angle(axis, position - origin);
            if (angle > spread || !ClearLine(position, origin)) continue;
            HitInfo hit;
            hit.Hitable = hitable;
            hit.Point = position;
            hit.Normal = hit.direction = towardsOrigin(position);
            // The collider is optional: without one the entry has no LocalPoint to follow, and
            // InstantPoint answers with Point.
            if (Engine::Collider* collider = hitable->GetComponent<Engine::Collider>()) {
                hit.Collider = collider;
                hit.LocalPoint = collider->transform()->InverseTransformPoint(position);
            }
            hit.Angle = angle;
            hit.HitType = FakeBullet::HitType::Concrete;
            hits.push_back(hit);
            ++h;
        }
    }
    // Radius of the cone's cross-section one unit ahead: 10 degrees give about 0.176. A disc point
    // scaled by it keeps the pellet within the spread, given an axis of unit length.
    const float radius = std::tan(spread * Engine::Mathf::Deg2Rad);
    for (int i = 0; i < shotCount; ++i) {
        const Engine::Vector2 disc = Engine::Random::insideUnitCircle() * radius;
        const Engine::Vector3 pellet = axis + Engine::Quaternion::LookRotation(axis) * Engine::Vector3(disc.x, disc.y, 0.0f);
        Engine::RaycastHit found;
        if (Engine::Physics::Raycast(origin, pellet, found, TestDistance, _visibilityMask)) {
            // Both pointers are null even when the pellet lands on a person, who may already be in
            // the list and would otherwise be hurt twice.
            hits.push_back(ComputeHit(nullptr, nullptr, found, pellet, false));
        } else {
            HitInfo miss;
            miss.Point = origin + pellet * TestDistance;
            miss.Normal = pellet * -1.0f;
            miss.direction = axis.normalized();
            hits.push_back(miss);
        }
    }
    if (hits.empty()) {
        // The shooter needs an entry: a pellet-less shot misses straight along the aim.
        HitInfo miss;
        miss.Point = origin + axis * TestDistance;
        miss.Normal = axis * -1.0f;
        miss.direction = axis;
        hits.push_back(miss);
    }
    return hits;
}

void WeaponSpread::PerformDamages(std::vector<HitInfo>& hitInfos) {
    const WeaponDatas::WeaponData* data = _data.get();
    if (!data) return;
    LevelController* controller = LevelController::Instance();
    const Engine::GameObject* player = Engine::GameObject::FindWithTag("Player");
    const float spread = data->UpgradedParamsMods().Spread();
    for (HitInfo& hit : hitInfos) {
        // Runs from 1 on the axis to 0 at the cone's edge: an angle of 4 in a spread of 10 gives
        // 0.6. A zero spread counts as dead centre, which also avoids a division by zero.
        const float t = spread > 0.0f ? 1.0f - hit.Angle / spread : 1.0f;
        const float d = player ? Engine::Vector3::Distance(hit.Point, player->transform()->position()) : 0.0f;
        // The two curves multiply, so either can bring the damage to zero: 0.5 for distance and
        // 0.8 for angle leave 20 of 50.
        const double scale = static_cast<double>(data->DamageOverDistanceCurve().Evaluate(d)) * data->DamageFalloffCurve().Evaluate(t);
        if (::Person::Person* person = hit.Person.get()) {
            // A frozen person shatters whatever the scale, and Killed stays false for the entry.
            if (person->IsFrozen()) {
                person->ShatterFrozen();
                continue;
            }
            const Engine::Collider* collider = hit.Collider.get();
            const bool headshot = collider && collider->gameObject()->CompareTag("Head");
            hit.Killed = person->TakeDamages(WeaponDamage(headshot) * scale, headshot, false);
            if (hit.Killed && headshot && controller) controller->ComputeHeadshot();
        } else if (::Hitable* hitable = hit.Hitable.get()) {
            hitable->TakeHit(WeaponDamage(false) * scale, hit.Point, hit.Normal, hit.direction);
        }
    }
}

}  // namespace Player
