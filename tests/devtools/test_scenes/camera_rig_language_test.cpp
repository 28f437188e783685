// The orbit camera, the rig's inverse-kinematics check and the language setter of the developer scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "devtools/test_scenes/ik_test.hpp"
#include "devtools/test_scenes/language_setter.hpp"
#include "devtools/test_scenes/quatetion_test.hpp"
#include "engine/animation/animator.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using TestSupport::Driver;

// Compares component by component within a tolerance, since the expected vectors come out of
// rotations and are not exact in floating point.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Counts the plain log entries whose whole message equals the line. The count matters as well as
// the presence, because the rig's test expects one line per pass.
int Logged(const std::string& line) {
    int n = 0;
    for (const auto& e : TestSupport::LogCapture::Get().entries())
        if (e.type == Engine::LogType::Log && e.message == line) ++n;
    return n;
}

// Sets the target at the origin and the camera 10 units behind it, the distance the drag and orbit
// tests expect to be kept.
class QuatetionTestTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The expected angles below divide by a height of 720, so changing this resolution means
        // changing them as well.
        Engine::Screen::SetResolution(1280, 720);
        target = GameObject::Create("Target")->transform();
        camera = GameObject::Create("Camera")->transform();
        camera->set_position({0, 0, -10});
        orbit = camera->gameObject()->AddComponent<QuatetionTest>();
        orbit->target = target;
    }
    // A finger down, and the first frame: the camera faces the target, the press turns the target's
    // forward axis toward the camera.
    void Press(Vector2 at) {
        // The touch has to begin before the step, so that the component's first frame already sees
        // the press. Without it that frame would orbit the camera instead.
        Engine::Input::BeginTouch(0, at);
        Driver::StepFrames(1);
    }
    Engine::Transform* target = nullptr;
    Engine::Transform* camera = nullptr;
    QuatetionTest* orbit = nullptr;
};

TEST_F(QuatetionTestTest, ADragBeyondATenthOfAPixelTurnsTheTargetAndCarriesTheCameraOnItsForwardAxis) {
    Press({100, 100});
    // The camera stands at z = -10 and the target at the origin, so the direction from target to
    // camera is (0, 0, -1) and the camera looks back along (0, 0, 1).
    ExpectNear(target->forward(), {0, 0, -1});
    ExpectNear(camera->forward(), {0, 0, 1});
    const Quaternion pressed = target->rotation();

    Engine::Input::MoveTouch(0, {130, 120});
    Driver::StepFrames(1);
    // dx 30, dy 20 on a screen 720 high: (-20, 30, 0) x 1000 / 720 degrees about the target's own axes.
    const Quaternion expected = pressed * Quaternion::Euler(-20.0f * 1000.0f / 720.0f, 30.0f * 1000.0f / 720.0f, 0.0f);
    // The drag comes to about -27.8 degrees about x and 41.7 about y. Measuring the angle between
    // the rotations avoids comparing components, where a quaternion and its negative stand for the
    // same rotation.
    EXPECT_LT(Quaternion::Angle(target->rotation(), expected), 0.01f);
    // The camera is carried along with the turn: it stays 10 units out on the target's new forward
    // axis and faces back at it.
    ExpectNear(camera->position(), target->position() + target->forward() * 10.0f);
    ExpectNear(camera->forward(), -target->forward());

    // The next drag is measured from where the last one was taken.
    const Quaternion afterFirst = target->rotation();
    // Only y changes, from 120 to 110, so dy is -10 and the turn is about +13.9 degrees around x
    // alone. Measured from the press at (100, 100) it would be dx 30 and dy 10, a quite different
    // rotation.
    Engine::Input::MoveTouch(0, {130, 110});
    Driver::StepFrames(1);
    const Quaternion second = afterFirst * Quaternion::Euler(10.0f * 1000.0f / 720.0f, 0.0f, 0.0f);
    EXPECT_LT(Quaternion::Angle(target->rotation(), second), 0.01f);
}

TEST_F(QuatetionTestTest, ADragWithinATenthOfAPixelChangesNothing) {
    Press({100, 100});
    const Quaternion rotation = target->rotation();
    const Vector3 position = camera->position();
    // The first point is 0.05 away on both axes. The second sits at the limit on y, where the
    // float difference between 100.1 and 100 comes out just below 0.1.
    for (Vector2 at : {Vector2{100.05f, 100.05f}, Vector2{100.0f, 100.1f}}) {
        Engine::Input::MoveTouch(0, at);
        Driver::StepFrames(1);
        // Exact equality is meant here: a drag this small must leave the values untouched, not
        // merely close.
        EXPECT_EQ(target->rotation(), rotation);
        EXPECT_EQ(camera->position(), position);
    }
}

TEST_F(QuatetionTestTest, WithTheButtonUpTheCameraOrbitsTheTargetsVerticalAxisAtItsOwnHeight) {
    camera->set_position({0, 3, -10});
    Driver::StepFrames(1);  // start, and the first turn
    // About 6.94 degrees per frame, scaled by the screen height in the same way as a drag.
    const float step = 5.0f * 1000.0f / 720.0f;
    for (int frame = 0; frame < 3; ++frame) {
        const Vector3 before = camera->position();
        Driver::StepFrames(1);
        const Vector3 after = camera->position();
        EXPECT_NEAR(after.y, 3.0f, 1e-3f);
        // The target is at the origin, so the length in x and z is the radius of the orbit. It is
        // 10 whatever the height, while the full distance to the target is longer because of the 3
        // units in y.
        EXPECT_NEAR(std::hypot(after.x, after.z), 10.0f, 1e-3f);
        // The cross and dot products of the two horizontal positions give the signed angle between
        // them through atan2. The next line drops the sign, so the test fixes the size of a step
        // but not its direction.
        const float turned = std::atan2(before.x * after.z - before.z * after.x, before.x * after.x + before.z * after.z);
        EXPECT_NEAR(std::fabs(turned) * 180.0f / 3.14159265f, step, 1e-2f);
    }
    // A press stops the orbit.
    Press({10, 10});
    // Taken after the frame of the press, which may still move the camera; from then on the finger
    // stays down and the position must not change at all.
    const Vector3 held = camera->position();
    Driver::StepFrames(2);
    EXPECT_EQ(camera->position(), held);
}

// Builds a rig with an Animator and an IKTest on the same object and a head below it, with the
// look target at (1, 2, 3).
class IKTestTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        lookAt = GameObject::Create("Camera")->transform();
        lookAt->set_position({1, 2, 3});
        rig = GameObject::Create("Rig");
        animator = rig->AddComponent<Engine::Animator>();
        head = GameObject::Create("Head")->transform();
        head->SetParent(rig->transform(), false);
        // The position is set after the parenting, so it is the place in the world the head ends
        // up at.
        head->set_position({0, 1.7f, 0});
        ik = rig->AddComponent<IKTest>();
        ik->lookObj = lookAt;
        ik->head = head;
    }
    Engine::Transform* lookAt = nullptr;
    Engine::Transform* head = nullptr;
    GameObject* rig = nullptr;
    Engine::Animator* animator = nullptr;
    IKTest* ik = nullptr;
};

TEST_F(IKTestTest, EachPassLogsIKAndPinsTheLeftHandWithWeightOneOnlyWhileActive) {
    using Engine::AvatarIKGoal;
    struct Case {
        bool active;
        float weight;
    };
    // The inactive case stands between two active ones, so the weight has to fall from 1 back to 0
    // and then rise again, which a single switch would not show.
    const Case cases[] = {{true, 1.0f}, {false, 0.0f}, {true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active ? "active" : "inactive");
        ik->ikActive = c.active;
        // Cleared for each case, so that the three lines counted below belong to these three
        // frames.
        TestSupport::LogCapture::Get().Clear();
        Driver::StepFrames(3);
        EXPECT_EQ(Logged("IK"), 3) << "one line per pass";
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), c.weight);
        // The right hand is checked in both states to show that the left one alone is driven.
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
        if (c.active) {
            ExpectNear(animator->GetIKPosition(AvatarIKGoal::LeftHand), {1, 2, 3});
            // From the head at (0, 1.7, 0) to the target at (1, 2, 3) the direction is (1, 0.3,
            // 3), normalized before it is compared with a forward axis.
            ExpectNear(head->forward(), (lookAt->position() - head->position()).normalized());
        }
    }
}

TEST_F(IKTestTest, TheHeadStaysWhileInactiveAndTheRigGoesOnWithoutTheTest) {
    // ikActive is left at its default in this test, and that default has to be the inactive state
    // for the head to stay as it is.
    const Quaternion facing = head->rotation();
    Driver::StepFrames(2);
    EXPECT_EQ(head->rotation(), facing);

    // Destroys the component and not its object, so the Animator goes on running and would still
    // call a pass that had not been taken out.
    Engine::DestroyImmediate(ik);
    TestSupport::LogCapture::Get().Clear();
    Driver::StepFrames(2);
    EXPECT_EQ(Logged("IK"), 0) << "the pass no longer reaches a destroyed test";
    EXPECT_TRUE(animator->isActiveAndEnabled());
}

// Supplies two language tables that translate the same key differently, so the text of "Play"
// tells which table is in use.
class LanguageSetterTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tables = std::make_shared<Engine::MemorySource>("languages");
        tables->Set("localization/Elvish.json", R"({"Play": "LINDA"})");
        tables->Set("localization/Dwarvish.json", R"({"Play": "KHAZ"})");
        Engine::Content::AddSource(tables, 10);
    }
    std::shared_ptr<Engine::MemorySource> tables;
};

TEST_F(LanguageSetterTest, TheTableSwitchesOncePerChangeOfTheAuthoredLanguage) {
    auto* setter = GameObject::Create("Language")->AddComponent<LanguageSetter>();
    // The component applies a language when the authored name differs from the one it applied
    // last, not when it differs from the current language. The steps below keep those two apart.
    setter->systemLanguage = "Elvish";
    Driver::StepFrames(1);
    EXPECT_EQ(Engine::Localization::language(), "Elvish");
    EXPECT_EQ(Engine::Localization::Get("Play"), "LINDA");

    // Applied once: a language set elsewhere stands while the authored one stays the same.
    Engine::Localization::SetLanguage("English");
    Driver::StepFrames(5);
    EXPECT_EQ(Engine::Localization::language(), "English");

    setter->systemLanguage = "Dwarvish";
    Driver::StepFrames(1);
    EXPECT_EQ(Engine::Localization::Get("Play"), "KHAZ");
    // The current language is now Elvish while the authored one is still Dwarvish, and five frames
    // must not pull it back.
    Engine::Localization::SetLanguage("Elvish");
    Driver::StepFrames(5);
    EXPECT_EQ(Engine::Localization::language(), "Elvish");

    // Back to a language applied before is a change too.
    setter->systemLanguage = "Elvish";
    // Without this line the language would still be Elvish from the step above, and the check
    // below would pass even if the component did nothing.
    Engine::Localization::SetLanguage("English");
    Driver::StepFrames(1);
    EXPECT_EQ(Engine::Localization::language(), "Elvish");
}

}  // namespace
