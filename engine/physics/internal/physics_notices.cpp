#include "engine/core/call_scope.hpp"
#include "engine/physics/internal/bullet_convert.hpp"
#include "engine/physics/internal/physics_world.hpp"
#include "engine/scene/game_object.hpp"

// The trigger and collision notices after a step: which pairs of colliders touch now, compared with
// the pairs after the last step.
namespace Engine::detail {

namespace {
// Contacts closer than this (metres) count as touching. Bullet's solver already acts on contacts a
// little apart (up to its breaking threshold of 2 cm), so those count: the enter notice comes in the
// step where the bodies start to push on each other, with the velocities of the impact.
constexpr float kTouchDistance = 0.02f;
}  // namespace

void PhysicsWorld::DeliverNotices() {
    TouchMap now;
    int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        Collider* a = ColliderOf(m->getBody0());
        Collider* b = ColliderOf(m->getBody1());
        if (a == nullptr || b == nullptr) continue;
        std::vector<ContactPoint> contacts;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > kTouchDistance) continue;
            contacts.push_back({FromBt(p.getPositionWorldOnB()), FromBt(p.m_normalWorldOnB), p.getDistance()});
        }
        if (contacts.empty()) continue;
        if (a->GetInstanceID() > b->GetInstanceID()) {
            std::swap(a, b);
            for (auto& c : contacts) c.normal = c.normal * -1.0f;
        }
        Touch& touch = now[{a->GetInstanceID(), b->GetInstanceID()}];
        touch.a = a;
        touch.b = b;
        touch.trigger = a->isTrigger_ || b->isTrigger_;
        touch.contacts = std::move(contacts);
    }

    enum class Phase { Enter, Stay, Exit };
    struct Notice {
        Phase phase;
        Touch touch;
    };
    std::vector<Notice> notices;
    for (auto& [key, touch] : now)
        notices.push_back({touching_.count(key) ? Phase::Stay : Phase::Enter, touch});
    for (auto& [key, touch] : touching_)
        if (!now.count(key)) notices.push_back({Phase::Exit, touch});
    touching_ = std::move(now);
    if (notices.empty()) return;

    static const char* kTrigger[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static const char* kCollision[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    CallScope scope;
    // Each side hears about the other; any receiver may destroy anything, so every send first tests
    // the handles.
    auto send = [](const Ref<Collider>& self, const Ref<Collider>& other, const char* message, bool trigger,
                   const std::vector<ContactPoint>& contacts, bool flip) {
        if (!self || !other) return;
        Ref<GameObject> own = self->gameObject();
        Rigidbody* ownBody = self->attachedRigidbody();
        Ref<GameObject> bodyObject = ownBody != nullptr && ownBody->gameObject() != own.get() ? ownBody->gameObject() : nullptr;
        MessageArg arg;
        if (trigger) {
            arg = other.get();
        } else {
            Collision c;
            c.collider = other;
            c.rigidbody = other->attachedRigidbody();
            // Velocities from before the step: after it the contact has already slowed them.
            Vector3 vo = c.rigidbody ? c.rigidbody->preStepVelocity_ : Vector3::zero();
            Vector3 vs = ownBody != nullptr ? ownBody->preStepVelocity_ : Vector3::zero();
            c.relativeVelocity = vo - vs;
            c.contacts = contacts;
            if (flip)
                for (auto& p : c.contacts) p.normal = p.normal * -1.0f;
            arg = std::move(c);
        }
        if (own) own->SendMessage(message, arg, SendMessageOptions::DontRequireReceiver);
        if (bodyObject && self) bodyObject->SendMessage(message, arg, SendMessageOptions::DontRequireReceiver);
    };
    for (const Notice& n : notices) {
        const char* message = n.touch.trigger ? kTrigger[static_cast<int>(n.phase)] : kCollision[static_cast<int>(n.phase)];
        // Normals point from b towards a: a's contacts as they are, b's flipped.
        send(n.touch.a, n.touch.b, message, n.touch.trigger, n.touch.contacts, false);
        send(n.touch.b, n.touch.a, message, n.touch.trigger, n.touch.contacts, true);
    }
}

}  // namespace Engine::detail
