#include "engine/physics/internal/physics_world.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/internal/bullet_convert.hpp"
#include "engine/physics/physics.hpp"
#include "engine/runtime/frame.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/internal/layer_writes.hpp"
#include "engine/scene/transform.hpp"

// Bullet's padding of a moving box in its broad-phase tree (0.05 m by default): a box that stays inside
// its padded leaf is not reinserted.
extern btScalar gDbvtMargin;

namespace Engine::detail {

namespace {
// A person walks about 4 cm a frame: with a quarter metre of padding its bones' boxes are reinserted
// every few frames instead of every frame. Queries test the shapes themselves, so answers are the same.
constexpr btScalar kMovingBoxMargin = 0.25f;

std::unique_ptr<PhysicsWorld>& Slot() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}
int& RunCounter() {
    static int run = 0;
    return run;
}

const bool kResetRegistered = RegisterResetHook("Physics.World", [] { PhysicsWorld::Destroy(); });

// A body without a collider has an empty shape.
bool WithoutShape(const btCollisionObject& object) {
    return object.getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE;
}

// Bullet predicts every body's motion each step, asleep or not. A sleeping body at rest would be
// predicted where it is, and nothing reads that prediction: Bullet refreshes only active bodies' boxes,
// a body woken in the step integrates from its own pose, and one moved by the sync gets its pose as
// the prediction too. So resting bodies are left out; a sleeper that still has a velocity (put to sleep
// by game code) keeps Bullet's damping and prediction.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject()) continue;
            if (!body->isActive() && body->getLinearVelocity().isZero() && body->getAngularVelocity().isZero()) continue;
            body->applyDamping(timeStep);
            // The prediction only widens the body's box for the broad phase, which a body without a
            // collider is not refreshed in (see updateAabbs); the step integrates from the pose itself.
            if (!WithoutShape(*body)) body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }

    // A body without a collider (its shape is empty) meets nothing: the pair filter pairs it with no
    // object and no query hits an empty shape. Its box in the broad phase is never read, so moving it
    // every step (and re-pairing its leaf) is skipped; it rests in the broad phase's resting tree.
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            if ((m_forceUpdateAllAabbs || object->isActive()) && !WithoutShape(*object)) updateSingleAabb(object);
        }
    }

    // Bullet predicts every moving body's motion once more here, only to compare it with the body's
    // continuous-collision threshold, and no body of ours has one. Without one, all the pass leaves is
    // each body's hit fraction reset; a body given a threshold gets Bullet's own pass.
    void createPredictiveContacts(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0) {
                btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
                return;
            }
        }
        releasePredictiveContacts();
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1.f);
    }
};

// Bullet pairs any two overlapping objects whose groups and masks agree and only asks later, every
// step, whether the two can touch. Two static colliders never do (both always sleep), nor does a body
// without a collider (its empty shape meets nothing); such pairs, a person's own colliders with each
// other and with the ground, were most of the pairs, so they are not made.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 || (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0)
            return false;
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        if (first->isStaticObject() && second->isStaticObject()) return false;
        return first->getCollisionShape()->getShapeType() != EMPTY_SHAPE_PROXYTYPE &&
               second->getCollisionShape()->getShapeType() != EMPTY_SHAPE_PROXYTYPE;
    }
};
PairFilter pairFilter;

Vector3 ScaledCenter(Vector3 scale, Vector3 center) {
    return Vector3(center.x * scale.x, center.y * scale.y, center.z * scale.z);
}

}  // namespace

Rigidbody* PhysicsWorld::FindBody(GameObject& go) {
    for (Transform* t = go.transform(); t != nullptr; t = t->parent()) {
        auto* body = t->gameObject()->GetComponent<Rigidbody>();
        if (body != nullptr && body->worldIndex_ >= 0) return body;
    }
    return nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        (void)kResetRegistered;
        Frame::Register(Frame::Hook::FixedStep, "Physics", [] {
            if (Existing() != nullptr) Physics::Simulate(Time::fixedDeltaTime());
        });
    }
    auto& slot = Slot();
    if (!slot) {
        slot.reset(new PhysicsWorld());
        ++RunCounter();
    }
    return *slot;
}

PhysicsWorld* PhysicsWorld::Existing() { return Slot().get(); }
int PhysicsWorld::Run() { return RunCounter(); }

void PhysicsWorld::Destroy() {
    auto& slot = Slot();
    if (!slot) return;
    // Objects that outlive the run (none should: Reset destroys every object first) let go of the world.
    while (!slot->bodies_.empty()) slot->RemoveBody(*slot->bodies_.back());
    while (!slot->colliders_.empty()) slot->RemoveCollider(*slot->colliders_.back());
    slot.reset();
}

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(ToBt(gravity));
    // Bullet refreshes the boxes of active objects only: static colliders and sleeping bodies keep
    // theirs until the sync moves them, and resting objects leave the broad phase's moving tree. A body
    // Bullet puts to sleep rests where its box was made (it is not moved in that step); one put to sleep
    // between steps gets its box at once (RefreshSleeper).
    world_->setForceUpdateAllAabbs(false);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    // Pairs of a moved box are looked for when its leaf changes (it leaves its padded leaf or comes out
    // of the resting tree), by one walk of each tree for that leaf. With the padding most moves change no
    // leaf, so this is far cheaper than Bullet's deferred mode, which walks the whole moving tree against
    // itself and the resting tree every step. Either way the step sees every pair whose leaves overlap.
    broadphase_->m_deferedcollide = false;
    gDbvtMargin = kMovingBoxMargin;
    layerMasks_.fill(~0);
}

PhysicsWorld::~PhysicsWorld() = default;

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object) {
    return object == nullptr ? nullptr : static_cast<Collider*>(object->getUserPointer());
}

void PhysicsWorld::ApplyFilter(btCollisionObject& object, int layer) {
    ++revision;
    auto* proxy = object.getBroadphaseHandle();
    if (proxy == nullptr) return;
    const int group = GroupOf(layer), mask = MaskOf(layer);
    if (proxy->m_collisionFilterGroup == group && proxy->m_collisionFilterMask == mask) return;
    // The broad phase asks the filter only when it makes a pair, and keeps a pair it made (an object put
    // on an ignored layer would go on resting on what it lay on). Taken out and put back, the object
    // loses the pairs the new filter refuses at once and gets the ones it now allows.
    if (auto* body = btRigidBody::upcast(&object)) {
        world_->removeRigidBody(body);
        world_->addRigidBody(body, group, mask);
    } else {
        world_->removeCollisionObject(&object);
        world_->addCollisionObject(&object, group, mask);
    }
}

void PhysicsWorld::SetIgnoreLayers(int a, int b, bool ignore) {
    ++revision;
    a &= 31;
    b &= 31;
    if (ignore) {
        layerMasks_[a] &= ~(1 << b);
        layerMasks_[b] &= ~(1 << a);
    } else {
        layerMasks_[a] |= 1 << b;
        layerMasks_[b] |= 1 << a;
    }
    for (Collider* c : colliders_)
        if (c->object_) ApplyFilter(*c->object_, c->syncedLayer_);
    for (Rigidbody* r : bodies_) ApplyFilter(*r->body_, r->syncedLayer_);
}

void PhysicsWorld::RebuildShape(Collider& c) {
    ++revision;
    c.offsetShape_.reset();
    c.shape_.reset();
    Vector3 scale = c.transform()->lossyScale();
    c.shape_ = c.BuildShape(scale);
    c.syncedScale_ = scale;
}

void PhysicsWorld::PlaceStandalone(Collider& c) {
    ++revision;
    if (!c.shape_) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape_.get());
    object->setUserPointer(&c);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // As Bullet does for its own static bodies: a static object never wakes a pair, so sleeping bodies
    // resting on it cost nothing (their last contacts stay in the manifold).
    object->setActivationState(ISLAND_SLEEPING);
    object->setFriction(c.friction_);
    object->setRestitution(c.bounciness_);
    Transform* t = c.transform();
    Vector3 pos = t->position() + t->rotation() * ScaledCenter(c.syncedScale_, c.localCenter());
    object->setWorldTransform(ToBt(pos, t->rotation()));
    if (c.body_) object->setIgnoreCollisionCheck(c.body_->body_.get(), true);
    c.syncedLayer_ = c.gameObject()->layer();
    world_->addCollisionObject(object.get(), GroupOf(c.syncedLayer_), MaskOf(c.syncedLayer_));
    ++insertsSinceOptimize_;
    c.object_ = std::move(object);
}

void PhysicsWorld::UpdateBodyShape(Rigidbody& b) {
    ++revision;
    btRigidBody& body = *b.body_;
    world_->removeRigidBody(&body);
    Collider* c = b.shapeCollider_.get();
    btCollisionShape* shape = b.emptyShape_.get();
    if (c != nullptr && c->shape_) {
        Vector3 center = ScaledCenter(c->syncedScale_, c->localCenter());
        if (center.sqrMagnitude() > 0.0f) {
            auto compound = std::make_unique<btCompoundShape>();
            compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(center)), c->shape_.get());
            c->offsetShape_ = std::move(compound);
            shape = c->offsetShape_.get();
        } else {
            shape = c->shape_.get();
        }
    }
    body.setCollisionShape(shape);
    body.setUserPointer(c);
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (c != nullptr && c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    if (c != nullptr) {
        body.setFriction(c->friction_);
        body.setRestitution(c->bounciness_);
    }
    b.ApplySettings();
    b.syncedLayer_ = b.gameObject()->layer();
    world_->addRigidBody(&body, GroupOf(b.syncedLayer_), MaskOf(b.syncedLayer_));
}

void PhysicsWorld::AttachToBody(Collider& c, Rigidbody& body) {
    c.bodyShape_ = true;
    c.body_ = &body;
    body.shapeCollider_ = &c;
    UpdateBodyShape(body);
}

void PhysicsWorld::AddCollider(Collider& c) {
    ++revision;
    if (c.worldIndex_ >= 0 && c.worldRun_ == Run()) return;
    c.worldIndex_ = static_cast<int>(colliders_.size());
    c.worldRun_ = Run();
    colliders_.push_back(&c);
    colliderTransforms_.push_back(c.transform());
    RebuildShape(c);
    Rigidbody* body = FindBody(*c.gameObject());
    c.body_ = body;
    c.bodyShape_ = false;
    if (body != nullptr && body->gameObject() == c.gameObject() && !body->shapeCollider_) {
        AttachToBody(c, *body);
    } else {
        PlaceStandalone(c);
    }
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    ++revision;
    Rigidbody* body = c.bodyShape_ ? c.body_.get() : nullptr;
    if (c.worldIndex_ < 0 || c.worldRun_ != Run()) {
        c.worldIndex_ = -1;
        return;
    }
    Collider* last = colliders_.back();
    colliders_[c.worldIndex_] = last;
    colliderTransforms_[c.worldIndex_] = colliderTransforms_.back();
    last->worldIndex_ = c.worldIndex_;
    colliders_.pop_back();
    colliderTransforms_.pop_back();
    c.worldIndex_ = -1;
    if (c.object_) {
        world_->removeCollisionObject(c.object_.get());
        c.object_.reset();
    }
    if (c.bodyShape_) {
        c.bodyShape_ = false;
        if (body != nullptr && body->worldIndex_ >= 0) {
            body->shapeCollider_ = nullptr;
            UpdateBodyShape(*body);
        }
    }
    c.body_ = nullptr;
    c.offsetShape_.reset();
    c.shape_.reset();
    // Another collider on the body's object becomes its shape.
    if (body != nullptr && body->worldIndex_ >= 0) RefreshBodyColliders(*body);
}

void PhysicsWorld::RefreshCollider(Collider& c) {
    ++revision;
    if (c.worldIndex_ < 0 || c.worldRun_ != Run()) return;
    Rigidbody* body = c.bodyShape_ ? c.body_.get() : nullptr;
    if (body != nullptr) {
        // Keep it the body's shape: rebuild in place.
        RebuildShape(c);
        UpdateBodyShape(*body);
        return;
    }
    RemoveCollider(c);
    AddCollider(c);
}

void PhysicsWorld::RefreshBodyColliders(Rigidbody& b) {
    // Standalone colliders under the body's object whose body changed, or that should be its shape.
    std::vector<Collider*> mine;
    for (Collider* c : colliders_) {
        if (c->bodyShape_) continue;
        for (Transform* t = c->transform(); t != nullptr; t = t->parent()) {
            if (t == b.transform()) {
                mine.push_back(c);
                break;
            }
        }
    }
    for (Collider* c : mine) {
        Rigidbody* want = FindBody(*c->gameObject());
        bool wantShape = want != nullptr && want->gameObject() == c->gameObject() && !want->shapeCollider_;
        if (c->body_.get() == want && !wantShape) continue;
        RemoveCollider(*c);
        AddCollider(*c);
    }
}

void PhysicsWorld::AddBody(Rigidbody& b) {
    ++revision;
    if (b.worldIndex_ >= 0 && b.worldRun_ == Run()) return;
    b.emptyShape_ = std::make_unique<btEmptyShape>();
    Transform* t = b.transform();
    btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, b.emptyShape_.get());
    info.m_startWorldTransform = ToBt(t->position(), t->rotation());
    b.body_ = std::make_unique<btRigidBody>(info);
    b.body_->setFlags(b.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.body_->setSleepingThresholds(0.05f, 0.05f);
    b.writtenPosition_ = b.lastFinitePosition_ = t->position();
    b.writtenRotation_ = b.lastFiniteRotation_ = t->rotation();
    b.worldIndex_ = static_cast<int>(bodies_.size());
    b.worldRun_ = Run();
    bodies_.push_back(&b);
    b.syncedLayer_ = b.gameObject()->layer();
    world_->addRigidBody(b.body_.get(), GroupOf(b.syncedLayer_), MaskOf(b.syncedLayer_));
    b.ApplySettings();
    b.body_->setLinearVelocity(ToBt(b.velocity_));
    b.body_->setAngularVelocity(ToBt(b.angularVelocity_));
    RefreshBodyColliders(b);
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
    ++revision;
    if (b.worldIndex_ < 0 || b.worldRun_ != Run()) {
        b.worldIndex_ = -1;
        b.body_.reset();
        return;
    }
    b.velocity_ = FromBt(b.body_->getLinearVelocity());
    b.angularVelocity_ = FromBt(b.body_->getAngularVelocity());
    world_->removeRigidBody(b.body_.get());
    Rigidbody* last = bodies_.back();
    bodies_[b.worldIndex_] = last;
    last->worldIndex_ = b.worldIndex_;
    bodies_.pop_back();
    b.worldIndex_ = -1;  // from here on no collider finds or refreshes this body
    std::vector<Collider*> attached;
    for (Collider* c : colliders_)
        if (c->body_.get() == &b) attached.push_back(c);
    for (Collider* c : attached) RemoveCollider(*c);
    b.shapeCollider_ = nullptr;
    b.body_.reset();
    b.emptyShape_.reset();
    // The colliders stay in the world, now static (or attached to a body further up).
    for (Collider* c : attached) AddCollider(*c);
}

void PhysicsWorld::OptimizeIfNeeded() {
    if (insertsSinceOptimize_ < 64 || insertsSinceOptimize_ * 8 < colliders_.size()) return;
    broadphase_->optimize();
    ++revision;
    insertsSinceOptimize_ = 0;
}

void PhysicsWorld::SyncTransforms(bool layersToo) {
    // Flags are cleared after the pass, so two colliders on one transform both see it moved.
    static std::vector<Transform*> moved;
    moved.clear();
    // Every object's layer is looked at only when some layer changed since the last look.
    layersToo = layersToo && syncedLayerWrites != detail::LayerWrites();
    if (layersToo) syncedLayerWrites = detail::LayerWrites();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Transform* t = colliderTransforms_[i];
        if (layersToo) {
            Collider& c = *colliders_[i];
            if (c.object_ && c.gameObject()->layer() != c.syncedLayer_) {
                c.syncedLayer_ = c.gameObject()->layer();
                ApplyFilter(*c.object_, c.syncedLayer_);
            }
        }
        if (!t->hasChanged()) continue;
        Collider& c = *colliders_[i];
        if (c.bodyShape_) continue;
        moved.push_back(t);
        Vector3 scale = t->lossyScale();
        if (!(scale == c.syncedScale_)) {
            if (c.object_) {
                world_->removeCollisionObject(c.object_.get());
                c.object_.reset();
            }
            RebuildShape(c);
            PlaceStandalone(c);
            continue;
        }
        if (!c.object_) continue;
        Vector3 pos = t->position() + t->rotation() * ScaledCenter(scale, c.localCenter());
        const btTransform pose = ToBt(pos, t->rotation());
        // A transform flagged changed but back at the very same pose (an animated bone rewritten with
        // its value) leaves Bullet as it is: any new box, even an equal one, takes a resting object out
        // of the broad phase's resting tree and puts it back by a single insertion two steps later.
        if (pose == c.object_->getWorldTransform()) continue;
        c.object_->setWorldTransform(pose);
        world_->updateSingleAabb(c.object_.get());
    }
    for (Rigidbody* b : bodies_) {
        Transform* t = b->transform();
        if (layersToo && b->gameObject()->layer() != b->syncedLayer_) {
            b->syncedLayer_ = b->gameObject()->layer();
            ApplyFilter(*b->body_, b->syncedLayer_);
        }
        if (!t->hasChanged()) continue;
        moved.push_back(t);
        // A new scale resizes the body's shape.
        if (Collider* shape = b->shapeCollider_.get(); shape != nullptr && !(t->lossyScale() == shape->syncedScale_)) {
            RebuildShape(*shape);
            UpdateBodyShape(*b);
        }
        Vector3 pos = t->position();
        Quaternion rot = t->rotation();
        if (!b->isKinematic_ && pos == b->writtenPosition_ && rot == b->writtenRotation_) continue;
        // Moved by game code (or kinematic): the body goes where the transform is.
        btTransform pose = ToBt(pos, rot);
        b->body_->setWorldTransform(pose);
        b->body_->setInterpolationWorldTransform(pose);
        b->writtenPosition_ = pos;
        b->writtenRotation_ = rot;
        if (!b->isKinematic_) b->body_->activate(true);
        if (!WithoutShape(*b->body_)) world_->updateSingleAabb(b->body_.get());
    }
    // Only a pass that moved something changes what queries find (a moved lamp or shadow does not).
    if (!moved.empty()) ++revision;
    for (Transform* t : moved) t->set_hasChanged(false);
    syncedChangeCount = Transform::changeCount();
    OptimizeIfNeeded();
}

void PhysicsWorld::RefreshSleeper(btRigidBody& body) {
    if (body.getBroadphaseHandle() == nullptr) return;
    // At rest its prediction is its pose (the box spans both).
    body.setInterpolationWorldTransform(body.getWorldTransform());
    world_->updateSingleAabb(&body);
}

void PhysicsWorld::BeforeStep() {
    world_->setGravity(ToBt(gravity));
    float dt = Time::fixedDeltaTime();
    for (Rigidbody* b : bodies_) {
        btRigidBody& body = *b->body_;
        // Bullet's implicit gyroscopic term of a body that does not spin comes out as zeros, and the
        // torque impulse it is added to is +0 or non-zero in each component, so the sum is unchanged:
        // the solver is spared working it out (a Newton step with a 3x3 solve per body). Nothing from
        // here to the solver gives a still body a spin; drag only scales it.
        const int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
        body.setFlags(body.getAngularVelocity().isZero() ? body.getFlags() & ~gyroscopic : body.getFlags() | gyroscopic);
        body.setGravity(b->useGravity_ && !b->isKinematic_ ? ToBt(gravity) : btVector3(0, 0, 0));
        b->preStepVelocity_ = FromBt(body.getLinearVelocity());
        if (b->isKinematic_ || !body.isActive()) continue;
        Vector3 v = FromBt(body.getLinearVelocity());
        Vector3 w = FromBt(body.getAngularVelocity());
        if (!IsFinite(v) || !IsFinite(w)) {
            if (!b->reportedNonFinite_) {
                b->reportedNonFinite_ = true;
                Debug::LogError(fmt::format("Rigidbody on \"{}\": velocity is not finite; the body is stopped and put to sleep",
                                            b->gameObject()->name()), b);
            }
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.clearForces();
            body.setActivationState(ISLAND_SLEEPING);
            RefreshSleeper(body);
            continue;
        }
        // Drag as a factor per step, so a drag of 5 stops a body in a fifth of a second.
        if (b->drag_ > 0.0f) body.setLinearVelocity(body.getLinearVelocity() * std::max(0.0f, 1.0f - b->drag_ * dt));
        if (b->angularDrag_ > 0.0f)
            body.setAngularVelocity(body.getAngularVelocity() * std::max(0.0f, 1.0f - b->angularDrag_ * dt));
    }
}

void PhysicsWorld::AfterStep() {
    for (Rigidbody* b : bodies_) {
        btRigidBody& body = *b->body_;
        if (b->isKinematic_ || !body.isActive()) continue;
        const btTransform& pose = body.getWorldTransform();
        Vector3 pos = FromBt(pose.getOrigin());
        Quaternion rot = FromBt(pose.getRotation());
        if (!IsFinite(pos) || !IsFinite(rot)) {
            if (!b->reportedNonFinite_) {
                b->reportedNonFinite_ = true;
                Debug::LogError(fmt::format("Rigidbody on \"{}\": position is not finite; the body is put back and put to sleep",
                                            b->gameObject()->name()), b);
            }
            btTransform back = ToBt(b->lastFinitePosition_, b->lastFiniteRotation_);
            body.setWorldTransform(back);
            body.setInterpolationWorldTransform(back);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.clearForces();
            body.forceActivationState(ISLAND_SLEEPING);
            world_->updateSingleAabb(&body);
            continue;
        }
        b->lastFinitePosition_ = pos;
        b->lastFiniteRotation_ = rot;
        Transform* t = b->transform();
        t->SetPositionAndRotation(pos, rot);
        b->writtenPosition_ = t->position();
        b->writtenRotation_ = t->rotation();
    }
}

void PhysicsWorld::Step(float seconds) {
    ++revision;
    SyncTransforms(true);
    BeforeStep();
    world_->stepSimulation(seconds, 0, seconds);
    AfterStep();
    DeliverNotices();
}

}  // namespace Engine::detail
