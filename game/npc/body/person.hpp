#pragma once
// Person::Person: the body of every person of a mission. When created it builds its model from one of
// its model templates, dresses it with head, body and hand attachments, and takes its health from the
// level's weapon requirement. It takes damage with separate head and body multipliers, dies or freezes
// at zero health, drives the model's animator from its motion and shows its hits (person_feedback.cpp).
//
// Messages it sends to its own object (no receiver required): "DamageTaken", "DamageHit",
// "DamageHitEnded"; at a kill it broadcasts "OnKill" below its object. It answers "FallEnded" from the
// model. It listens to the in-level bus from its first frame until it is destroyed.
//
// Choice: GetPrefab tries each template path at most once per creation, in a random order; when none
// loads the person is left without a model and one error names the person and the paths.
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "game/mission/action.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/mission_neighbours.hpp"
#include "game/npc/body/person_feed_back.hpp"
#include "game/npc/body/person_model.hpp"

namespace Person {

class Person : public Engine::Behaviour, public Mission::IPerson {
public:
    // The person's own attachment templates, by content path; an empty or unavailable path gives none.
    struct Attachments {
        std::string _attachToHeadResourcePath, _attachToBodyResourcePath, _attachToLeftHandResourcePath,
            _attachToRightHandResourcePath;
        Engine::GameObject* HeadAttachment() const;
        Engine::GameObject* BodyAttachment() const;
        Engine::GameObject* LeftHandAttachment() const;
        Engine::GameObject* RightHandAttachment() const;
    };

    // A template by content path: from the content bundles while they are in use, else from the shipped
    // resources. None (and nothing logged) when it is not available.
    static Engine::GameObject* Load(const std::string& path);

    // Events.
    Engine::Event<> Killed;
    Engine::Event<> FeedbackKilled;
    Engine::Event<double, bool> OnShot;  // damage before the multiplier, headshot
    Engine::Event<> Frozen;
    Engine::Event<> OnFreeze;
    Engine::Event<> OnHeadshot;
    Engine::Event<> OnFreezeShatter;

    // Health and damage. TakeDamages answers whether health is 0 or less afterwards.
    bool TakeDamages(double damage, bool headshot, bool isExplosion);
    bool TakeDamage(double damage) { return TakeDamages(damage, false, false); }
    void SetMaxHealth(double health) { _health = _currentHealth = health; }
    double CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(double value) { _currentHealth = value; }
    double BaseHealth() const { return _health; }
    double HealthRatio() const { return _currentHealth / _health; }
    bool IsAlive() const { return _alive; }
    bool CanKill() const { return _alive; }
    bool IsFrozen() const { return _isFrozen; }
    bool Dying() const { return _dying; }
    bool IsMan() const { return _isMan; }
    bool IsOnKillCam() const { return _isOnKillCam; }
    void SetIsOnKillCam(bool value);
    bool KeepColliderActiveAfterDeath() const { return _keepColliderActiveAfterDeath; }
    void SetKeepColliderActiveAfterDeath(bool value) { _keepColliderActiveAfterDeath = value; }
    Engine::Collider* MainCollider();
    Engine::Rigidbody* Rigidbody() const { return _rigidbody.get(); }
    Engine::BoxCollider* BodyHitCollider() const { return _model ? _model->BodyHitCollider() : nullptr; }
    Engine::SphereCollider* HeadHitCollider() const { return _model ? _model->HeadHitCollider() : nullptr; }
    Engine::Animator* PersionAnimtor() const { return _animtor.get(); }
    PersonModel* Model() const { return _model.get(); }
    Engine::GameObject* LeftHandAttachmentInstance() const { return _leftHandAttachment.get(); }
    Engine::GameObject* RightHandAttachmentInstance() const { return _rightHandAttachment.get(); }
    Engine::GameObject* HeadAttachmentInstance() const { return _headAttachment.get(); }
    Engine::GameObject* BodyAttachmentInstance() const { return _bodyAttachment.get(); }

    // Death and freezing.
    virtual void Kill(bool headshot);
    virtual void Kill() { Kill(false); }
    void Freeze(bool headshot);
    void ShatterFrozen();
    void TriggerOnFreeze() { OnFreeze.Invoke(); }
    void TriggerOnHeadshot() { OnHeadshot.Invoke(); }
    void TriggerOnFreezeShatter() { OnFreezeShatter.Invoke(); }

    // Feedback (person_feedback.cpp): shows a hit already applied.
    void DoFeedBack(Engine::Vector3 shootPoint, Engine::Vector3 shootDirection, Engine::Transform* hitTransfrom);
    void InjectFeedback(IPersonFeedBack* feedBack);
    void UninjectFeedback(IPersonFeedBack* feedBack);
    void FallEnded();

    // Model and attachments.
    virtual Engine::GameObject* GetPrefab();
    void AttachToHead(Engine::GameObject* attachment);
    void AttachToBody(Engine::GameObject* attachment);
    void AttachToLeftHand(Engine::GameObject* attachment);
    void AttachToRightHand(Engine::GameObject* attachment);
    void AttachInstanceToHead(Engine::GameObject* instance);
    void AttachInstanceToBody(Engine::GameObject* instance);
    void AttachInstanceToLeftHand(Engine::GameObject* instance);
    void AttachInstanceToRightHand(Engine::GameObject* instance);
    void UpdateColliders() override;

    // Reached by name from authored action lists and animation events.
    void PlayAnimation(std::string name);
    void AddForce(Engine::Vector3 force);
    void DestoryLeftAttachment();
    void DestoryRightAttachment();
    void EnableRigidbody();
    void DisabledGravity();
    void UseGravity();
    void EnableRigidbodyConstraints();
    void SetSpeedZero();
    void FaceTo(Engine::GameObject* go);
    void StopShoot();
    void CheckTarget();
    void CheckTargetZero();
    void DestoryTarget(Engine::Material* destroyMaterial);
    void ZombieExplode();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static void Reflect(auto& t);

protected:
    // The set-up run when the component is created.
    virtual void Initialize();

    std::vector<std::string> _prefabsPaths;
    float _modelScale = 1.0f;
    double _health = 1.0;
    float _hitReactionTime = 1.0f;
    Mission::Action _OnKilled;
    Mission::Action _OnKilledFeedBack;
    Mission::Action _OnDamageTaken;
    bool _increaseAwarenessOnDamage = true;
    float _animationSpeed = 1.0f;
    Engine::Ref<Engine::GameObject> _preview;
    float _idleChangeMinTime = 0.0f, _idleChangeMaxTime = 0.0f;
    std::string _controllerName;
    std::vector<std::string> _enabledIdles;
    bool _useGravityWhenDead = false;
    bool _continuePathWhenDead = false;
    bool _keepColliderActiveAfterDeath = false;
    Engine::PhysicMaterial _deadPhysicsMaterial;
    bool _hasDeadPhysicsMaterial = false;
    float _headShotDamageMultiplier = 1.0f;
    float _bodyShotDamageMultiplier = 1.0f;
    bool _lockXZRotation = true;
    bool _dynamicYLimiting = false;
    bool _limitYPosition = false;
    float _floorLimit = 0.1f;
    bool _canUseCustomFeedback = true;
    Engine::Ref<Engine::GameObject> _rightHandAttachment, _leftHandAttachment, _headAttachment, _bodyAttachment;
    bool _isMan = false;
    Engine::Ref<PersonModel> _model;
    Attachments _attachments;
    float _attachmentLeaveSpeed = 1.0f;
    double _currentHealth = 0.0;
    bool _alive = true;
    bool _dead = false;
    bool _isFrozen = false;
    Engine::Ref<Engine::GameObject> _modelInstance;
    Engine::Ref<Engine::Animator> _animtor;
    bool _dying = false;
    float _moveSpeed = 0.0f;
    float _timer = 0.0f;
    bool _isOnKillCam = false;
    Engine::Vector3 _velocityBkp;
    Engine::Ref<Engine::Transform> _hitTransform;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Collider> _mainCollider;
    IPersonFeedBack* personFeedBack = nullptr;  // borrowed; the feedback unjects itself before it goes

private:
    void HandleEvent(const EventManager::Event& ev);
    void SwitchBehavioursForDeath();
    void StopVerticalMotion();
    Engine::GameObject* CreateAttachment(Engine::GameObject* attachment, Engine::Transform* bone);
    void PlaceInstance(Engine::GameObject* instance, Engine::Transform* bone);
    // Removes the model copied along when this person was cloned from one that had already woken.
    void DropCopiedModels();
    // person_feedback.cpp
    Engine::IEnumerator DamageFeedBack(Engine::Vector3 shootPoint, Engine::Vector3 shootDirection,
                                       Engine::Ref<Engine::Transform> hitTransfrom);
    void KillFeedBack(Engine::Vector3 shootPoint, Engine::Vector3 shootDirection, Engine::Transform* hitTransfrom);
    void LeaveAttachment(Engine::GameObject* attachment);
    Engine::IEnumerator RestoreVelocity();
    Engine::IEnumerator PlaceWallBlood();
    Engine::IEnumerator RotateTo(Engine::Vector3 point);

    Engine::Connection _busConnection;
};

void Person::Reflect(auto& t) {
    t.Field("_prefabsPaths", &Person::_prefabsPaths)
        .Field("_modelScale", &Person::_modelScale)
        .Field("_health", &Person::_health)
        .Field("_hitReactionTime", &Person::_hitReactionTime)
        .Field("_OnKilled", &Person::_OnKilled)
        .Field("_OnKilledFeedBack", &Person::_OnKilledFeedBack)
        .Field("_OnDamageTaken", &Person::_OnDamageTaken)
        .Field("_increaseAwarenessOnDamage", &Person::_increaseAwarenessOnDamage)
        .Field("_animationSpeed", &Person::_animationSpeed)
        .Field("_preview", &Person::_preview)
        .Field("_idleChangeMinTime", &Person::_idleChangeMinTime)
        .Field("_idleChangeMaxTime", &Person::_idleChangeMaxTime)
        .Field("_controllerName", &Person::_controllerName)
        .Field("_enabledIdles", &Person::_enabledIdles)
        .Field("_useGravityWhenDead", &Person::_useGravityWhenDead)
        .Field("_continuePathWhenDead", &Person::_continuePathWhenDead)
        .Field("_keepColliderActiveAfterDeath", &Person::_keepColliderActiveAfterDeath)
        .Field("_headShotDamageMultiplier", &Person::_headShotDamageMultiplier)
        .Field("_bodyShotDamageMultiplier", &Person::_bodyShotDamageMultiplier)
        .Field("_lockXZRotation", &Person::_lockXZRotation)
        .Field("_dynamicYLimiting", &Person::_dynamicYLimiting)
        .Field("_limitYPosition", &Person::_limitYPosition)
        .Field("_floorLimit", &Person::_floorLimit)
        .Field("_canUseCustomFeedback", &Person::_canUseCustomFeedback)
        .Field("_attachments", &Person::_attachments)
        .Field("_attachmentLeaveSpeed", &Person::_attachmentLeaveSpeed)
        .Method("PlayAnimation", &Person::PlayAnimation)
        .Method("AddForce", &Person::AddForce)
        .Method("FallEnded", &Person::FallEnded)
        .Method("DestoryLeftAttachment", &Person::DestoryLeftAttachment)
        .Method("DestoryRightAttachment", &Person::DestoryRightAttachment)
        .Method("EnableRigidbody", &Person::EnableRigidbody)
        .Method("DisabledGravity", &Person::DisabledGravity)
        .Method("UseGravity", &Person::UseGravity)
        .Method("EnableRigidbodyConstraints", &Person::EnableRigidbodyConstraints)
        .Method("SetSpeedZero", &Person::SetSpeedZero)
        .Method("FaceTo", &Person::FaceTo)
        .Method("StopShoot", &Person::StopShoot)
        .Method("CheckTarget", &Person::CheckTarget)
        .Method("CheckTargetZero", &Person::CheckTargetZero)
        .Method("DestoryTarget", &Person::DestoryTarget)
        .Method("ZombieExplode", &Person::ZombieExplode);
}

}  // namespace Person

namespace Engine {
template <>
struct FieldIO<Person::Person::Attachments> {
    using T = Person::Person::Attachments;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
