// How a person shows a hit that has been applied: a hit reaction with blood for a non-lethal hit; for a
// lethal one the death (animator triggers or an injected feedback), the hand attachments thrown off, the
// kill effect and a blood decal; and the wall blood when the fall ends. The gore follows the player's
// parental level.
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/scene/transform.hpp"
#include "framework/pool/simple_game_object_pool.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/body/person.hpp"
#include "game/state/app/app.hpp"
#include "game/state/parental/parental.hpp"
#include "game/state/quality/quality.hpp"

namespace Person {

namespace {
// Null when there is no parental state; callers then show no gore.
const Parental::Level* GoreLevel() {
    ::Parental* parental = App::Parental();
    return parental ? parental->GetParentalLevel() : nullptr;
}

bool IsHead(const Engine::Transform* node) { return node && node->gameObject()->CompareTag("Head"); }

// Places an effect copy under parent (when given) at point, facing direction, active.
Engine::GameObject* PlaceEffect(Engine::GameObject* effect, Engine::Transform* parent, Engine::Vector3 point,
                                Engine::Vector3 direction) {
    if (!effect) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(effect, parent);
    copy->transform()->set_position(point);
    copy->transform()->set_rotation(Engine::Quaternion::LookRotation(direction));
    copy->SetActive(true);
    return copy;
}
}  // namespace

// Health is read after the damage was applied, so a hit that leaves exactly 0 already takes the
// kill path.
void Person::DoFeedBack(Engine::Vector3 shootPoint, Engine::Vector3 shootDirection, Engine::Transform* hitTransfrom) {
    if (_currentHealth > 0.0)
        StartCoroutine(DamageFeedBack(shootPoint, shootDirection, hitTransfrom));
    else
        KillFeedBack(shootPoint, shootDirection, hitTransfrom);
}

Engine::IEnumerator Person::DamageFeedBack(Engine::Vector3 shootPoint, Engine::Vector3 shootDirection,
                                           Engine::Ref<Engine::Transform> hitTransfrom) {
    if (!_alive) co_return;
    bool head = IsHead(hitTransfrom.get());
    if (_animtor) _animtor->SetTrigger(head ? "HitHead" : "HitBody");
    // With a body multiplier of 0.5, a body hit plays its reaction but gets no effect; a head hit
    // gets one at any multiplier.
    if (_bodyShotDamageMultiplier == 1.0f || head)
        if (const Parental::Level* gore = GoreLevel())
            PlaceEffect(gore->DamageHit(), hitTransfrom ? hitTransfrom->parent() : nullptr, shootPoint, shootDirection);
    gameObject()->SendMessage("DamageHit", {}, Engine::SendMessageOptions::DontRequireReceiver);
    // Each hit waits on its own: with a reaction time of 1 second, a second hit after 0.4 seconds
    // sends its DamageHit before the first DamageHitEnded.
    co_await Engine::WaitForSeconds{_hitReactionTime};
    gameObject()->SendMessage("DamageHitEnded", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

// Further hits on a body at zero health arrive here too; _dead lets only the first one through,
// since a repeat would raise _floorLimit again and replay the effects.
void Person::KillFeedBack(Engine::Vector3 shootPoint, Engine::Vector3 shootDirection, Engine::Transform* hitTransfrom) {
    if (_dead) return;
    _dead = true;
    bool head = IsHead(hitTransfrom);
    // An injected feedback replaces only the animator triggers; everything after this runs in both
    // cases.
    if (personFeedBack) {
        personFeedBack->Kill(shootDirection, shootPoint, hitTransfrom);
    } else if (_animtor) {
        _animtor->SetBool("Texting", true);
        _animtor->SetTrigger(head ? "KillHead" : "KillBody");
        _animtor->SetBool("Aim", false);
    }
    // Thrown before the colliders are switched below: the thrown pieces have left the hierarchy by
    // then, so the switch to triggers does not reach them.
    if (_leftHandAttachment) LeaveAttachment(_leftHandAttachment.get());
    if (_rightHandAttachment) LeaveAttachment(_rightHandAttachment.get());

    const Parental::Level* gore = GoreLevel();
    Engine::GameObject* effect = nullptr;
    if (_isOnKillCam) {
        if (_animtor) _animtor->set_speed(1.0f);
        if (_rigidbody && !_rigidbody->isKinematic() && gameObject()->activeInHierarchy()) StartCoroutine(RestoreVelocity());
        effect = gore ? gore->KillCamHit() : nullptr;
    } else {
        effect = gore ? gore->KillHit() : nullptr;
    }
    LevelController* controller = LevelController::Instance();
    if (Engine::GameObject* placed =
            PlaceEffect(effect, hitTransfrom ? hitTransfrom->parent() : nullptr, shootPoint, shootDirection)) {
        // Keeps the placed effect, not the hit node: PlaceWallBlood takes its position and
        // rotation from it once the fall ends.
        _hitTransform = placed->transform();
        if (controller) controller->KillHitPool()->AddObject(placed);
    }

    // With the flag set only the main collider becomes a trigger; otherwise all of them do, those
    // on inactive children included.
    if (_keepColliderActiveAfterDeath) {
        if (Engine::Collider* main = MainCollider()) main->set_isTrigger(true);
    } else {
        for (Engine::Collider* collider : gameObject()->GetComponentsInChildren<Engine::Collider>(true))
            collider->set_isTrigger(true);
    }
    if (_hasDeadPhysicsMaterial)
        if (Engine::Collider* main = MainCollider()) main->set_material(_deadPhysicsMaterial);
    if (_rigidbody) {
        if (_useGravityWhenDead) {
            _rigidbody->set_useGravity(true);
            set_enabled(false);
        } else {
            _rigidbody->set_useGravity(false);
            _rigidbody->Sleep();
        }
    }
    // _floorLimit changes meaning here, from an offset to a world height: at y = 2 with 0.1 the
    // person is lifted to 2.1 and 2.1 is stored.
    if (_dynamicYLimiting) {
        transform()->set_position(transform()->position() + Engine::Vector3(0.0f, _floorLimit, 0.0f));
        _floorLimit = transform()->position().y;
    }
    FeedbackKilled.Invoke();
    _OnKilledFeedBack.PerformAction(gameObject());

    if (gore && gore->BloodDecay()) {
        Engine::GameObject* decal = Engine::Instantiate(gore->BloodDecay());
        decal->transform()->set_position(shootPoint);
        // The pitch is fixed at 30 degrees and only yaw and roll come from the reversed shot, so a
        // level shot and a downward one with the same heading turn the decal alike.
        Engine::Vector3 euler = Engine::Quaternion::LookRotation(-shootDirection).eulerAngles();
        decal->transform()->set_rotation(Engine::Quaternion::Euler(30.0f, euler.y, euler.z));
        if (controller) controller->WallFXPool()->AddObject(decal);
    }
}

// Throws the node that carries the collider, which may be a child of the attachment, away from the
// body.
void Person::LeaveAttachment(Engine::GameObject* attachment) {
    Engine::Collider* collider = attachment->GetComponentInChildren<Engine::Collider>(true);
    Engine::GameObject* thrown = collider ? collider->gameObject() : attachment;
    thrown->transform()->SetParent(nullptr, true);
    if (collider) collider->set_enabled(true);
    Engine::Rigidbody* body = thrown->GetComponent<Engine::Rigidbody>();
    if (!body) body = thrown->AddComponent<Engine::Rigidbody>();
    Engine::Vector3 from = BodyHitCollider() ? BodyHitCollider()->transform()->position() : transform()->position();
    Engine::Vector3 direction = thrown->transform()->position() - from;
    // The vertical part is made positive so that a hand below the body collider still throws
    // upwards: an offset of (0.3, -0.4, 0) becomes (0.6, 0.8, 0) once normalized.
    direction.y = std::fabs(direction.y);
    direction = direction.normalized();
    body->AddTorque(direction * _attachmentLeaveSpeed, Engine::ForceMode::VelocityChange);
    body->AddForce(direction * _attachmentLeaveSpeed, Engine::ForceMode::VelocityChange);
    // The thrown piece may have left the attachment's hierarchy; it goes with it rather than staying on
    // the ground for the rest of the mission.
    Engine::Destroy(attachment, 5.0f);
    if (thrown != attachment) Engine::Destroy(thrown, 5.0f);
}

// Writes the saved velocity on three frames in a row, the first at once, with no wait after the
// last.
Engine::IEnumerator Person::RestoreVelocity() {
    for (int frame = 0; frame < 3; ++frame) {
        if (_rigidbody) _rigidbody->set_velocity(_velocityBkp);
        if (frame < 2) co_await Engine::NextFrame{};
    }
}

void Person::InjectFeedback(IPersonFeedBack* feedBack) {
    // A person that refuses custom feedback also drops the current one, and Initialize is not
    // called.
    if (!_canUseCustomFeedback) {
        personFeedBack = nullptr;
        return;
    }
    personFeedBack = feedBack;
    if (feedBack) feedBack->Initialize(*this);
}

void Person::UninjectFeedback(IPersonFeedBack* feedBack) {
    // Compares first, so that a feedback leaving late does not clear the one that replaced it.
    if (personFeedBack == feedBack) personFeedBack = nullptr;
}

void Person::FallEnded() {
    _dying = false;
    LevelController* controller = LevelController::Instance();
    ::Quality* quality = App::Quality();
    const Parental::Level* gore = GoreLevel();
    if ((controller && controller->DisableWallBlood()) || !quality || quality->MaxWallFx() < 1 || !gore ||
        !gore->WallFX())
        return;
    StartCoroutine(PlaceWallBlood());
}

Engine::IEnumerator Person::PlaceWallBlood() {
    co_await Engine::WaitForSeconds{0.1f};
    // Looked up again after the wait, since the effect or the gore level may have gone in the
    // meantime.
    const Parental::Level* gore = GoreLevel();
    Engine::Transform* at = _hitTransform.get();
    if (!at || !gore || !gore->WallFX()) co_return;
    // The extra 90 degrees turn about the effect's own x axis, because that factor stands on the
    // right.
    Engine::GameObject* wall = Engine::Instantiate(gore->WallFX(), at->position(),
                                                   at->rotation() * Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    if (LevelController* controller = LevelController::Instance()) controller->WallFXPool()->AddObject(wall);
}

}  // namespace Person
