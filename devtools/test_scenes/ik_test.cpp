/*
 * Holds a subscription to the animator's pass between OnEnable and OnDisable, and sets the hand
 * goal and head from inside that pass.
 */
#include "devtools/test_scenes/ik_test.hpp"

#include "engine/core/log.hpp"

void IKTest::OnEnable() {
    animator_ = GetComponent<Engine::Animator>();
    if (!animator_) {
        Engine::Debug::LogError("IKTest: no Animator on the object", this);
        return;
    }
    pass_ = animator_->animatorIK.Subscribe([this](int layer) { OnAnimatorIK(layer); });
}

// Drops the connection OnEnable stored, so the passes stop reaching this object.
void IKTest::OnDisable() { pass_ = {}; }

void IKTest::OnAnimatorIK(int) {
    Engine::Debug::Log("IK", this);
    if (!animator_) return;
    if (ikActive && lookObj) {
        // The head is optional; without it the hand still reaches.
        if (head) head->LookAt(lookObj->position());
        animator_->SetIKPositionWeight(Engine::AvatarIKGoal::LeftHand, 1.0f);
        animator_->SetIKPosition(Engine::AvatarIKGoal::LeftHand, lookObj->position());
    } else {
        animator_->SetIKPositionWeight(Engine::AvatarIKGoal::LeftHand, 0.0f);
    }
}
