/*
 * Takes a weapon model through a shot. ShootTest bends the aim ray by the current spread and turns
 * what it meets into HitInfo entries; PerformDamages later walks that same list, deals the damage
 * and writes Killed back into it. _spreadAmount links one shot to the next: IncreaseSpread pushes
 * it up, RecoverSpread draws it back over time and GetSpreadDirection reads it. SetData has to
 * come first, since without a definition the spread offset and WeaponDamage are zero.
 */
#include "game/player/weapon.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/body/person.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/player/camera_movement.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Player {

// Carries LocalPoint through the collider's current transform, so the point moves and turns with
// the target. Without a collider, as for a miss, the world point recorded at the shot is returned.
Engine::Vector3 Weapon::HitInfo::InstantPoint() const {
    const Engine::Collider* collider = Collider.get();
    return collider ? collider->transform()->TransformPoint(LocalPoint) : Point;
}

void Weapon::SetData(WeaponDatas::WeaponData* data) {
    // Stored before the early return, so spread and damage work even in a level that hides
    // attachments. With no level controller at all, the parts are still mounted.
    _data = data;
    LevelController* controller = LevelController::Instance();
    if (!data || (controller && controller->HideWeaponAttachment())) return;
    const WeaponDatas::Params& params = data->UpgradeParams();
    SetParts(params.GetPrefabForPart("Scope"), params.GetPrefabForPart("Muzzle"), params.GetPrefabForPart("Clip"));
}

void Weapon::SetParts(Engine::GameObject* scopePrefab, Engine::GameObject* muzzlePrefab, Engine::GameObject* clipPrefab) {
    auto mount = [](Engine::Ref<Engine::GameObject>& mounted, Engine::Transform* slot, Engine::GameObject* prefab) {
        // A missing slot or prefab leaves the mounted part in place; a null prefab does not take
        // it off.
        if (!slot || !prefab) return;
        if (Engine::GameObject* previous = mounted.get()) Engine::Destroy(previous);
        Engine::GameObject* instance = Engine::Instantiate(prefab, slot);
        instance->transform()->set_localPosition(Engine::Vector3::zero());
        instance->transform()->set_localRotation(Engine::Quaternion::identity());
        instance->transform()->set_localScale(Engine::Vector3::one());
        mounted = instance;
    };
    mount(_scope, _scopeSlot.get(), scopePrefab);
    mount(_muzzle, _muzzleSlot.get(), muzzlePrefab);
    mount(_clip, _clipSlot.get(), clipPrefab);
}

Engine::Vector3 Weapon::GetSpreadDirection(const Engine::Ray& shootRay) const {
    const WeaponDatas::WeaponData* data = _data.get();
    if (!data) return Engine::Vector3::zero();
    const float spread = data->UpgradedParamsMods().Spread() * data->SpreadCurve().Evaluate(_spreadAmount);
    Engine::Vector3 offset = Engine::Random::insideUnitSphere() * spread;
    // Local z is the aim axis, so dropping it before the rotation keeps the offset square to the
    // aim. The result is added to the ray direction: with a unit ray, an offset of 0.1 turns the
    // shot by about 5.7 degrees.
    offset.z = 0.0f;
    return Engine::Quaternion::LookRotation(shootRay.direction) * offset;
}

Engine::GameObject* Weapon::HitObject(const Engine::RaycastHit& hit) {
    if (Engine::Rigidbody* body = hit.rigidbody()) return body->gameObject();
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

std::vector<Weapon::HitInfo> Weapon::ShootTest(Engine::Ray shootRay, int shootMask) {
    const Engine::Vector3 direction = (shootRay.direction + GetSpreadDirection(shootRay)).normalized();
    std::vector<HitInfo> hits;
    const std::vector<Engine::RaycastHit> found =
        Engine::Physics::RaycastAll(shootRay.origin, direction, TestDistance, shootMask);
    hits.reserve(found.size());
    // The persons already in the list (what CheckDuplicatedHit answers, without a scan per hit: a line
    // through a crowd would otherwise cost the square of its length).
    std::unordered_set<const ::Person::Person*> listed;
    for (const Engine::RaycastHit& hit : found) {
        Engine::Collider* collider = hit.collider.get();
        if (!collider) continue;
        ::Hitable* hitable = collider->gameObject()->GetComponent<::Hitable>();
        Engine::GameObject* object = HitObject(hit);
        ::Person::Person* person = object ? object->GetComponentInParent<::Person::Person>() : nullptr;
        // A hitable on the struck collider's own object wins over a person found from the rigid
        // body upwards. One already destroyed is skipped, and the shot goes on past it.
        if (hitable) {
            if (hitable->Destoryed()) continue;
            hits.push_back(ComputeHit(nullptr, hitable, hit, direction, false));
            break;
        }
        if (person) {
            // insert reports true for a new person only, so the first collider met decides between
            // head and body. Persons do not stop the shot: A's head, A's chest, B, then a wall
            // give three entries (A by the head, B, the wall), and hits after the wall are
            // dropped.
            if (person->CanKill() && listed.insert(person).second) hits.push_back(ComputeHit(person, nullptr, hit, direction, false));
            continue;
        }
        hits.push_back(ComputeHit(nullptr, nullptr, hit, direction, false));
        break;
    }
    // Empty means that the ray met nothing, or just things it passes, such as destroyed hitables
    // and persons who cannot be killed. The miss entry lies at full reach, with no collider and
    // HitType None.
    if (hits.empty()) {
        Engine::RaycastHit miss;
        miss.point = shootRay.origin + direction * TestDistance;
        miss.normal = direction * -1.0f;
        hits.push_back(ComputeHit(nullptr, nullptr, miss, direction, true));
    }
    return hits;
}

Weapon::HitInfo Weapon::ComputeHit(::Person::Person* person, ::Hitable* hitable, const Engine::RaycastHit& hit,
                                   Engine::Vector3 direction, bool miss) {
    HitInfo info;
    info.Person = person;
    info.Hitable = hitable;
    info.Point = hit.point;
    info.Normal = hit.normal;
    info.direction = direction;
    if (Engine::Collider* collider = hit.collider.get()) {
        info.Collider = collider;
        info.LocalPoint = collider->transform()->InverseTransformPoint(hit.point);
    }
    if (person) info.HitType = FakeBullet::HitType::Flesh;
    else if (hitable || !miss) info.HitType = FakeBullet::HitType::Concrete;
    else info.HitType = FakeBullet::HitType::None;
    return info;
}

bool Weapon::CheckDuplicatedHit(const std::vector<HitInfo>& hitList, const ::Person::Person* person) {
    return std::any_of(hitList.begin(), hitList.end(), [person](const HitInfo& h) { return h.Person.get() == person; });
}

double Weapon::WeaponDamage(bool headshot) const {
    const WeaponDatas::WeaponData* data = _data.get();
    if (!data) return 0.0;
    const LevelData* level = LevelController::Data();
    return data->UpgradeParams().DamageOutput(headshot, level && level->IsTournament());
}

void Weapon::PerformDamages(std::vector<HitInfo>& hitInfos) {
    LevelController* controller = LevelController::Instance();
    for (HitInfo& hit : hitInfos) {
        if (::Person::Person* person = hit.Person.get()) {
            if (person->IsFrozen()) {
                person->ShatterFrozen();
                continue;
            }
            const Engine::Collider* collider = hit.Collider.get();
            const bool headshot = collider && collider->gameObject()->CompareTag("Head");
            // With HitKillEnabled the damage is one more than the health left, say 81 against 80,
            // so the weapon's own damage plays no part.
            const double damage = controller && controller->HitKillEnabled ? person->CurrentHealth() + 1.0 : WeaponDamage(headshot);
            hit.Killed = person->TakeDamages(damage, headshot, false);
            // hit.Person is read again because the damage just dealt may have removed the person.
            // The headshot is counted just for a person with a PersonTarget.
            if (hit.Killed && headshot && controller && hit.Person && hit.Person->GetComponent<::Person::PersonTarget>())
                controller->ComputeHeadshot();
        } else if (::Hitable* hitable = hit.Hitable.get()) {
            hitable->TakeHit(WeaponDamage(false), hit.Point, hit.Normal, hit.direction);
        }
    }
}

void Weapon::IncreaseSpread() {
    const WeaponDatas::WeaponData* data = _data.get();
    if (!data) return;
    const Engine::AnimationCurve& curve = data->SpreadCurve();
    if (curve.length() == 0) {
        _spreadAmount = 0.0f;
        return;
    }
    // _spreadAmount is a position on the curve's time axis, not an angle, so the last key is its
    // ceiling: 0.9 plus a sensitivity of 0.3 stops at 1.0 if the curve ends there. back() needs
    // the empty-curve test above.
    _spreadAmount = Engine::Mathf::Clamp(_spreadAmount + data->SpreadSensivity(), 0.0f, curve.keys().back().time);
}

void Weapon::RecoverSpread() {
    const WeaponDatas::WeaponData* data = _data.get();
    if (!data || _spreadAmount <= 0.0f) return;
    // Takes off one frame's share, so it is meant to run each frame: at a recover speed of 2, an
    // amount of 0.5 is gone after a quarter of a second.
    _spreadAmount = std::max(0.0f, _spreadAmount - data->SpreadRecoverSpeed() * Engine::Time::deltaTime());
}

void Weapon::CameraSpread(CameraMovement* cameraMovement) {
    const WeaponDatas::WeaponData* data = _data.get();
    if (!data || !data->ChakeEffect() || !cameraMovement) return;
    float value = Engine::Random::Range(data->ChakeForce().Min, data->ChakeForce().Max);
    if (Engine::Random::value() >= 0.5f) value = -value;
    cameraMovement->Shake(value);
}

void Weapon::FireFeedback() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(FireInternal());
}

Engine::IEnumerator Weapon::FireKillCam() { return FireInternal(); }

Engine::IEnumerator Weapon::FireInternal() {
    if (!_muzzleFireFx) co_return;
    Engine::Transform* parent = _muzzleEffect ? _muzzleEffect.get() : _muzzleTraget.get();
    Engine::Ref<Engine::GameObject> flash = Engine::Instantiate(_muzzleFireFx.get(), parent);
    flash->transform()->set_localPosition(Engine::Vector3::zero());
    flash->transform()->set_localRotation(Engine::Quaternion::identity());
    _muzzleFire = flash;
    co_await Engine::WaitForSeconds{1.0f};
    // The local reference is used because _muzzleFire may by now name the flash of a later shot.
    // It may also be empty, if the flash was destroyed during the wait.
    if (Engine::GameObject* instance = flash.get()) Engine::Destroy(instance);
}

Engine::Vector3 Weapon::ShellForce() const {
    const Engine::Transform* slot = _shellSlot.get();
    return slot ? slot->forward() * _shellEjectVelocity : Engine::Vector3::zero();
}

// Copies references, not objects: both weapons then name the same slots, mounted parts and flash.
// _muzzleEffect, the shell settings and _spreadAmount are not copied and keep this weapon's own
// values.
void Weapon::Clone(const Weapon& origin) {
    _muzzleTraget = origin._muzzleTraget;
    _muzzleSlot = origin._muzzleSlot;
    _scopeSlot = origin._scopeSlot;
    _clipSlot = origin._clipSlot;
    _muzzleFireFx = origin._muzzleFireFx;
    _fireDuration = origin._fireDuration;
    _killCamBullet = origin._killCamBullet;
    _barrelOffset = origin._barrelOffset;
    _shootingSounds = origin._shootingSounds;
    _silencedShootingSounds = origin._silencedShootingSounds;
    _reloadingSounds = origin._reloadingSounds;
    _reloadingPosition = origin._reloadingPosition;
    _reloadingRotation = origin._reloadingRotation;
    _scope = origin._scope;
    _muzzle = origin._muzzle;
    _clip = origin._clip;
    _scopeTarget = origin._scopeTarget;
    _data = origin._data;
    _muzzleFire = origin._muzzleFire;
}

}  // namespace Player
