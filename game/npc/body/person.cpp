/*
 * Builds a person's visible model and carries it through damage, freezing and death. Initialize
 * picks a template, instantiates it below the person, and dresses it with its own or the region's
 * attachments; Start then registers the person and listens to the bus. Update feeds the body's
 * speed to the animator. Damage enters through TakeDamages, which ends in Kill or Freeze once
 * health is used up, and both use SwitchBehavioursForDeath. A frozen person still counts as alive
 * until ShatterFrozen or a further hit ends it, so `_alive` and `_isFrozen` must be read together.
 */
#include "game/npc/body/person.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/transform.hpp"
#include "framework/util/utils_random.hpp"
#include "game/mission/level_controller.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Person {

namespace {
Engine::GameObject* Sample(const std::vector<Engine::Ref<Engine::GameObject>>& list) {
    // Null is a valid answer here, as the AttachTo methods ignore a null attachment.
    if (list.empty()) return nullptr;
    return HVFramework::Util::Utils::Sample(list).get();
}
}  // namespace

Engine::GameObject* Person::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    // Once bundles are loaded they alone answer: a path they lack is not looked for in the
    // resources afterwards.
    if (::Bundles* bundles = App::Bundles(); bundles && bundles->LoadedBundles())
        return bundles->LoadAsset<Engine::GameObject>(path);
    if (!Engine::Resources::Exists(path)) return nullptr;
    return Engine::Resources::LoadTemplate(path);
}

// An unset path loads as null, which is how Initialize learns that the person has no attachment of
// its own for this place.
Engine::GameObject* Person::Attachments::HeadAttachment() const { return Load(_attachToHeadResourcePath); }
Engine::GameObject* Person::Attachments::BodyAttachment() const { return Load(_attachToBodyResourcePath); }
Engine::GameObject* Person::Attachments::LeftHandAttachment() const { return Load(_attachToLeftHandResourcePath); }
Engine::GameObject* Person::Attachments::RightHandAttachment() const { return Load(_attachToRightHandResourcePath); }

void Person::Awake() { Initialize(); }

void Person::Initialize() {
    if (_preview) _preview->SetActive(false);
    Engine::GameObject* prefab = GetPrefab();
    // With no template the person stays without model, animator and cached rigid body, which is
    // why the other methods test these before use.
    if (!prefab) return;
    // Must come before the new model is instantiated: that one is also a child with a PersonModel
    // and would be destroyed along with the copies.
    DropCopiedModels();

    Engine::GameObject* instance = Engine::Instantiate(prefab, transform());
    _modelInstance = instance;
    instance->transform()->set_localScale(Engine::Vector3(_modelScale, _modelScale, _modelScale));
    instance->transform()->set_localPosition(Engine::Vector3::zero());
    instance->transform()->set_localRotation(Engine::Quaternion::identity());

    _animtor = instance->GetComponentInChildren<Engine::Animator>(true);
    if (_animtor && !_controllerName.empty()) {
        // A controller is authored as a template whose animator carries the table.
        Engine::GameObject* controller = Load(_controllerName);
        Engine::Animator* source = controller ? controller->GetComponentInChildren<Engine::Animator>(true) : nullptr;
        // The model keeps its own animator and takes over just the table. If the controller does
        // not load, the table it came with stays in use.
        if (source)
            _animtor->SetTable(source->table());
        else
            Engine::Debug::LogWarning("Animator controller missed :" + _controllerName, this);
    }
    _model = instance->GetComponent<PersonModel>();
    // The template's name decides, by prefix and case: "Woman_02" counts as a woman, "OldWoman_02"
    // as a man. The flag selects the region's attachment list below.
    _isMan = prefab->name().rfind("Woman", 0) != 0;

    LevelData* current = App::CurrentLevel();
    RegionData* region = current ? current->Region() : nullptr;
    const RegionData::GlobalAttachments* global =
        region ? (_isMan ? &region->ManGlobalAttachments : &region->WomanGlobalAttachments) : nullptr;

    LevelData* selected = App::SelectedLevel();
    // Repetition and world tour levels get no head attachment, neither the person's own nor a
    // regional one. Without a selected level it is allowed.
    bool headAllowed = !selected || (selected->LevelType() != LevelData::Type::Repetition &&
                                     selected->LevelType() != LevelData::Type::WorldTour);
    if (headAllowed) {
        if (Engine::GameObject* head = _attachments.HeadAttachment()) {
            AttachToHead(head);
        } else if (global && !global->HeadAttachments.empty() && _model && _model->Head() &&
                   Engine::Random::value() < global->AttachChance) {
            Engine::Transform* bone = _model->Head();
            // Clears the head bone for the regional piece but spares children that hold a
            // collider, since hits on the head may depend on them. Counting down keeps the
            // remaining indices right while children are destroyed.
            for (int i = bone->childCount() - 1; i >= 0; --i) {
                Engine::GameObject* child = bone->GetChild(i)->gameObject();
                if (!child->GetComponentInChildren<Engine::Collider>(true)) Engine::DestroyImmediate(child);
            }
            AttachToHead(Sample(global->HeadAttachments));
        }
    }
    // The same choice for body and hands: the person's own attachment first, else a random one
    // from the region. Unlike the head, no chance is rolled, so a filled regional list always
    // supplies a piece.
    auto place = [&](Engine::GameObject* own, const std::vector<Engine::Ref<Engine::GameObject>>* list,
                     void (Person::*attach)(Engine::GameObject*)) {
        if (own)
            (this->*attach)(own);
        else if (list && !list->empty())
            (this->*attach)(Sample(*list));
    };
    place(_attachments.BodyAttachment(), global ? &global->BodyAttachments : nullptr, &Person::AttachToBody);
    place(_attachments.LeftHandAttachment(), global ? &global->LeftHandAttachments : nullptr, &Person::AttachToLeftHand);
    place(_attachments.RightHandAttachment(), global ? &global->RightHandAttachments : nullptr,
          &Person::AttachToRightHand);

    // Half of the level's expected damage, so 100 gives 50 health. For a mission target,
    // TargetAwareness::Start later passes a value based on the full figure to SetMaxHealth, except
    // in daily and time event levels.
    if (LevelData* level = LevelController::Data()) _health = _currentHealth = 0.5 * level->WeaponRequirements().ExpDamage();
    _rigidbody = GetComponent<Engine::Rigidbody>();
}

void Person::DropCopiedModels() {
    // A person cloned after it woke carries a copy of its original's model (a model is a child with a
    // PersonModel at its root). The clone picks and builds its own below, so the copy goes first:
    // otherwise it would walk with two bodies, two animators, two shadows and two sets of hit colliders.
    Engine::Transform* self = transform();
    for (int i = self->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = self->GetChild(i)->gameObject();
        // The preview is spared even if it has a PersonModel at its root, because Initialize
        // merely hides it.
        if (child == _preview.get() || !child->GetComponent<PersonModel>()) continue;
        Engine::DestroyImmediate(child);
    }
}

Engine::GameObject* Person::GetPrefab() {
    if (_prefabsPaths.empty()) return nullptr;
    // Each path at most once, in a random order: a list where nothing loads must not spin forever.
    std::vector<size_t> order(_prefabsPaths.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (size_t left = order.size(); left > 0; --left) {
        // `left` equals the size of `order` on each pass, so the pick is a valid index. With three
        // paths and a failed pick of 1, `order` shrinks from [0, 1, 2] to [0, 2] and the next pick
        // is 0 or 1. A path listed twice is drawn more often.
        size_t pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(left)));
        if (Engine::GameObject* prefab = Load(_prefabsPaths[order[pick]])) return prefab;
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    std::string paths;
    for (const auto& path : _prefabsPaths) paths += (paths.empty() ? "" : ", ") + path;
    Engine::Debug::LogError(fmt::format("Person \"{}\": no model template loads of {}", gameObject()->name(), paths),
                            this);
    return nullptr;
}

void Person::Start() {
    if (LevelController* controller = LevelController::Instance()) controller->RegisterPerson(this);
    if (_animtor) _animtor->set_logWarnings(false);
    UpdateColliders();
    if (EventManager* bus = EventManager::Instance())
        _busConnection = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { HandleEvent(ev); });
}

void Person::OnDestroy() { _busConnection = Engine::Connection(); }

void Person::UpdateColliders() {
    LevelController* controller = LevelController::Instance();
    if (!controller) return;
    float head = controller->ScalePersonHeadCollider();
    // A scale of zero or below means the authored size stays. The value replaces the local scale
    // instead of multiplying it, so calling this twice with 1.5 still gives 1.5.
    if (head > 0.0f && HeadHitCollider()) HeadHitCollider()->transform()->set_localScale({head, head, head});
    float body = controller->ScalePersonBodyCollider();
    if (body > 0.0f && BodyHitCollider()) BodyHitCollider()->transform()->set_localScale({body, body, body});
}

void Person::Update() {
    LevelController* controller = LevelController::Instance();
    Engine::Rigidbody* body = _rigidbody.get();
    if (controller && controller->State() == LevelController::LevelState::Briefing && body && !body->isKinematic()) {
        // Holds the person in place during the briefing but lets it fall to the ground.
        body->set_velocity({0.0f, body->velocity().y, 0.0f});
        body->set_angularVelocity(Engine::Vector3::zero());
    }
    if (Engine::Animator* animator = _animtor.get()) {
        float target = 0.0f, factor = 20.0f;
        if (_isOnKillCam) {
            animator->set_speed(0.5f);
            // The body itself is stopped further down during the kill cam, so the walk animation
            // lives on the velocity saved by SetIsOnKillCam.
            target = _velocityBkp.magnitude();
            factor = 10.0f;
        } else if (body) {
            target = body->velocity().magnitude();
        }
        // The share of the gap closed this frame. At factor 20 and 0.02 seconds it is 0.4, so a
        // speed of 0 heading for 3 becomes 1.2; the cap at 1 prevents overshooting on long frames.
        float t = std::min(1.0f, factor * Engine::Time::deltaTime());
        _moveSpeed += (target * _animationSpeed - _moveSpeed) * t;
        animator->SetFloat("Speed", _moveSpeed);
        animator->SetFloat("SpeedY", body ? body->velocity().y : 0.0f);
        // A minimum time of 0 turns idle changes off. The timer runs down just while the person
        // stands, so walking pauses it.
        if (_moveSpeed < 0.1f && _idleChangeMinTime != 0.0f && !_enabledIdles.empty() && _alive) {
            if (_timer <= 0.0f) {
                animator->SetTrigger(HVFramework::Util::Utils::Sample(_enabledIdles));
                _timer = Engine::Random::Range(_idleChangeMinTime, _idleChangeMaxTime);
            }
            _timer -= Engine::Time::deltaTime();
        }
    }
    if (_isOnKillCam && body && !body->isKinematic() && !_dead) body->set_velocity(Engine::Vector3::zero());
    if (!_alive && body && !body->isKinematic() && !_continuePathWhenDead) StopVerticalMotion();
    // Ends further acceleration below the floor limit; the fall speed reached so far is not
    // touched here.
    if (_limitYPosition && body && transform()->position().y < _floorLimit) body->set_useGravity(false);
}

void Person::FixedUpdate() {
    // Repeated on each physics step, so a push or collision cannot set a dead body moving for
    // longer than a step.
    if (_dead && _rigidbody) _rigidbody->set_velocity(Engine::Vector3::zero());
}

void Person::StopVerticalMotion() {
    // Expects a rigid body; both callers test for one first.
    Engine::Vector3 v = _rigidbody->velocity();
    _rigidbody->set_velocity({v.x, 0.0f, v.z});
}

void Person::SetIsOnKillCam(bool value) {
    _isOnKillCam = value;
    // Has to be read on entry, before Update sets the body's velocity to zero.
    if (value && _rigidbody) _velocityBkp = _rigidbody->velocity();
}

Engine::Collider* Person::MainCollider() {
    // A failed lookup is not remembered, so a "Collider" child added later is still found.
    if (!_mainCollider)
        if (Engine::Transform* child = transform()->Find("Collider"))
            _mainCollider = child->gameObject()->GetComponent<Engine::Collider>();
    return _mainCollider.get();
}

bool Person::TakeDamages(double damage, bool headshot, bool isExplosion) {
    // The multiplier follows the hit zone: with 50 health, 20 damage and a head multiplier of 3, a
    // headshot leaves -10 and is fatal. The return value tells the caller whether health is used
    // up.
    _currentHealth -= damage * static_cast<double>(headshot ? _headShotDamageMultiplier : _bodyShotDamageMultiplier);
    LevelController* controller = LevelController::Instance();
    WeaponDatas::WeaponData* weapon = controller ? controller->PlayerWeapon() : nullptr;
    // With no weapon known, the shot counts as loud.
    if (!weapon || !weapon->UpgradeParams().Silenced()) EventManager::ThrowEvent(EventManager::EventType::ShotNoise);
    OnShot.Invoke(damage, headshot);
    if (_currentHealth <= 0.0) {
        Hub::IModManager* mods = App::ModManager();
        Hub::IFreezeShotMod* freeze = mods ? mods->EquippedFreezeShotMod() : nullptr;
        // The order matters: the chance is rolled last, for a hit that may freeze at all. A person
        // already frozen is killed by the next hit, which works because Freeze leaves `_alive`
        // true and so passes the guard in Kill.
        if (isExplosion || _isFrozen || !freeze || !freeze->RollFreezeChance(*this))
            Kill(headshot);
        else
            Freeze(headshot);
        return true;
    }
    // Reached by survivors only; TargetAwareness answers this message by raising its alarm.
    if (_increaseAwarenessOnDamage)
        gameObject()->SendMessage("DamageTaken", {}, Engine::SendMessageOptions::DontRequireReceiver);
    _OnDamageTaken.PerformAction(gameObject());
    return false;
}

void Person::SwitchBehavioursForDeath() {
    if (_animtor) _animtor->set_alwaysAnimate(true);
    // The body's physics (rigid body, colliders) is no behaviour of the person: it must stay in the world.
    for (Engine::Behaviour* behaviour : gameObject()->GetComponents<Engine::Behaviour>())
        if (!dynamic_cast<Engine::Rigidbody*>(behaviour) && !dynamic_cast<Engine::Collider*>(behaviour))
            behaviour->set_enabled(_continuePathWhenDead);
    // The loop above includes this component. It has to stay on, as its updates still steady the
    // body after death.
    set_enabled(true);
}

void Person::Kill(bool headshot) {
    if (!_alive) return;
    _currentHealth = 0.0;
    // Runs while the person still counts as alive. The flags change before `Killed` is invoked, so
    // its listeners see a dead person and a nested Kill returns at once.
    _OnKilled.PerformAction(gameObject());
    _alive = false;
    _dying = true;
    Killed.Invoke();
    SwitchBehavioursForDeath();
    if (_rigidbody)
        _rigidbody->set_constraints(_rigidbody->constraints() | Engine::RigidbodyConstraints::FreezePositionY |
                                    Engine::RigidbodyConstraints::FreezeRotationX |
                                    Engine::RigidbodyConstraints::FreezeRotationY |
                                    Engine::RigidbodyConstraints::FreezeRotationZ);
    gameObject()->BroadcastMessage("OnKill", {}, Engine::SendMessageOptions::DontRequireReceiver);
    if (headshot) OnHeadshot.Invoke();
}

void Person::Freeze(bool headshot) {
    if (!_alive) return;
    gameObject()->set_tag("ExplosionImmue");
    // Health drops to zero but `_alive` stays true, and neither the `_OnKilled` action nor the
    // "OnKill" message is sent from here.
    _currentHealth = 0.0;
    _isFrozen = true;
    Frozen.Invoke();
    SwitchBehavioursForDeath();
    if (_rigidbody && !_rigidbody->isKinematic() && !_continuePathWhenDead) StopVerticalMotion();
    OnFreeze.Invoke();
    if (headshot) OnHeadshot.Invoke();
}

void Person::ShatterFrozen() {
    if (!_isFrozen) return;
    // Cleared first, so that whatever reacts to the shattering already finds the person dead.
    _alive = false;
    for (Engine::Component* component : gameObject()->GetComponents<Engine::Component>())
        if (auto* freezer = dynamic_cast<IFreezeController*>(component)) {
            freezer->ShatterExplosion();
            OnFreezeShatter.Invoke();
            return;
        }
}

void Person::HandleEvent(const EventManager::Event& ev) {
    // The bus carries events about other objects as well; the sender test picks out the shots
    // meant for this person, and a dead one ignores them.
    if (ev.eventType != EventManager::EventType::IsShot || ev.sender.get() != gameObject() || !_alive) return;
    // Spends the whole remaining health as a body hit: 50 health at a multiplier of 1 ends at 0.
    // Going through TakeDamages keeps the noise, the freeze roll and the listeners in play.
    TakeDamages(_currentHealth, false, false);
    if (auto* animator = gameObject()->GetComponentInChildren<Engine::Animator>()) animator->SetTrigger("KillBody");
    StopShoot();
    _OnKilledFeedBack.PerformAction(gameObject());
}

Engine::GameObject* Person::CreateAttachment(Engine::GameObject* attachment, Engine::Transform* bone) {
    // Works on a clone, so the loaded template is never moved and can serve other persons.
    Engine::GameObject* copy = Engine::Instantiate(attachment);
    PlaceInstance(copy, bone);
    return copy;
}

void Person::PlaceInstance(Engine::GameObject* instance, Engine::Transform* bone) {
    // Parented without keeping the world placement and then reset, so the piece sits exactly on
    // the bone and follows the model's scale. An offset authored on its root is lost.
    instance->transform()->SetParent(bone, false);
    instance->transform()->set_localPosition(Engine::Vector3::zero());
    instance->transform()->set_localRotation(Engine::Quaternion::identity());
    instance->transform()->set_localScale(Engine::Vector3::one());
}

void Person::AttachToHead(Engine::GameObject* attachment) {
    if (!attachment || !_model || !_model->Head()) return;
    _headAttachment = CreateAttachment(attachment, _model->Head());
    // Reached after a piece was really placed; the early return leaves the hair showing.
    _model->SetShowHair(false);
}
void Person::AttachToBody(Engine::GameObject* attachment) {
    if (!attachment || !_model) return;
    // A model without a body bone takes the piece at its root, whereas head and hands refuse it
    // when their bone is absent.
    _bodyAttachment = CreateAttachment(attachment, _model->Body() ? _model->Body() : _model->transform());
}
void Person::AttachToLeftHand(Engine::GameObject* attachment) {
    if (!attachment || !_model || !_model->LeftHand()) return;
    _leftHandAttachment = CreateAttachment(attachment, _model->LeftHand());
}
void Person::AttachToRightHand(Engine::GameObject* attachment) {
    if (!attachment || !_model || !_model->RightHand()) return;
    _rightHandAttachment = CreateAttachment(attachment, _model->RightHand());
}
void Person::AttachInstanceToHead(Engine::GameObject* instance) {
    if (!instance || !_model || !_model->Head()) return;
    // Moves the caller's object itself instead of a clone, so it leaves its former parent.
    PlaceInstance(instance, _model->Head());
    _headAttachment = instance;
    _model->SetShowHair(false);
}
void Person::AttachInstanceToBody(Engine::GameObject* instance) {
    if (!instance || !_model) return;
    PlaceInstance(instance, _model->Body() ? _model->Body() : _model->transform());
    _bodyAttachment = instance;
}
void Person::AttachInstanceToLeftHand(Engine::GameObject* instance) {
    if (!instance || !_model || !_model->LeftHand()) return;
    // Without a model or a hand bone this is not reached: the instance stays where it was and the
    // earlier attachment remains recorded.
    PlaceInstance(instance, _model->LeftHand());
    _leftHandAttachment = instance;
}
void Person::AttachInstanceToRightHand(Engine::GameObject* instance) {
    if (!instance || !_model || !_model->RightHand()) return;
    PlaceInstance(instance, _model->RightHand());
    _rightHandAttachment = instance;
}

}  // namespace Person
