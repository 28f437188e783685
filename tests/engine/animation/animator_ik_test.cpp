// The animator's inverse-kinematics pass and the goals it records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using Engine::AvatarIKGoal;
using TestSupport::Driver;

class AnimatorIKTest : public TestSupport::EngineTest {};

// The handler gets layer 0 once per frame, although this animator was given no table.
TEST_F(AnimatorIKTest, EachEnabledAnimatorRunsOnePassPerFrameAfterItsTickEvenWithoutStates) {
    auto* animator = Engine::GameObject::Create("Rig")->AddComponent<Engine::Animator>();
    std::vector<int> layers;
    Engine::Connection pass = animator->animatorIK.Subscribe([&](int layer) { layers.push_back(layer); });
    Driver::StepFrames(3);
    EXPECT_EQ(layers, (std::vector<int>{0, 0, 0}));

    animator->set_enabled(false);
    Driver::StepFrames(2);
    EXPECT_EQ(layers.size(), 3u) << "a disabled animator has no pass";
    // Enabled again first, so that only the inactive object can be what holds back the pass.
    animator->set_enabled(true);
    animator->gameObject()->SetActive(false);
    Driver::StepFrames(2);
    EXPECT_EQ(layers.size(), 3u) << "nor one on an inactive object";
}

TEST_F(AnimatorIKTest, GoalsAreRecordedPerLimbWithTheWeightClampedToZeroToOne) {
    auto* animator = Engine::GameObject::Create("Rig")->AddComponent<Engine::Animator>();
    struct Case {
        AvatarIKGoal goal;
        float weight, recorded;
        Engine::Vector3 position;
    };
    // Weights inside the range are kept, -1 is raised to 0 and 3 is lowered to 1. Positions are
    // stored as given, even for a weight of 0.
    const Case cases[] = {
        {AvatarIKGoal::LeftFoot, 0.25f, 0.25f, {1, 0, 0}},
        {AvatarIKGoal::RightFoot, -1.0f, 0.0f, {0, 1, 0}},
        {AvatarIKGoal::LeftHand, 1.0f, 1.0f, {0, 0, 1}},
        {AvatarIKGoal::RightHand, 3.0f, 1.0f, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        animator->SetIKPositionWeight(c.goal, c.weight);
        animator->SetIKPosition(c.goal, c.position);
    }
    // Reads back only after all four goals are set, so a goal that overwrote another limb's entry
    // would be noticed.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(c.goal), c.recorded) << static_cast<int>(c.goal);
        EXPECT_EQ(animator->GetIKPosition(c.goal), c.position) << static_cast<int>(c.goal);
    }
}

// The rig is destroyed from inside its own handler in the first frame. The pass has to go on to
// the other animators and must not call this handler again, because it uses the destroyed
// animator. Other counts 2, one pass for each frame.
TEST_F(AnimatorIKTest, AHandlerMayDestroyTheRigDuringThePass) {
    auto* animator = Engine::GameObject::Create("Rig")->AddComponent<Engine::Animator>();
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::Animator>();
    int otherPasses = 0;
    Engine::Connection first =
        animator->animatorIK.Subscribe([&](int) { Engine::DestroyImmediate(animator->gameObject()); });
    Engine::Connection second = other->animatorIK.Subscribe([&](int) { ++otherPasses; });
    Driver::StepFrames(2);
    EXPECT_EQ(otherPasses, 2);
}

}  // namespace
