#pragma once
// IKTest: a rig test on an object with an Animator. At each inverse-kinematics pass of that animator it
// logs "IK"; while `ikActive` it pins the left hand's goal, with weight 1, to the authored camera's
// position and turns the authored head to face the camera; otherwise it lets the hand go (weight 0).
#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"

class IKTest final : public Engine::Behaviour {
public:
    bool ikActive = false;
    Engine::Ref<Engine::Transform> lookObj;  // the camera the hand reaches for and the head faces
    Engine::Ref<Engine::Transform> head;

    void OnEnable() override;
    void OnDisable() override;
    // The animator's inverse-kinematics pass.
    void OnAnimatorIK(int layerIndex);

    static void Reflect(auto& t) {
        t.Field("ikActive", &IKTest::ikActive).Field("lookObj", &IKTest::lookObj).Field("head", &IKTest::head);
    }

private:
    Engine::Ref<Engine::Animator> animator_;
    Engine::Connection pass_;
};
