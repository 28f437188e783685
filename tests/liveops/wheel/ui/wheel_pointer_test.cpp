// The pointer parts of a turning wheel: 24 dots and 8 slices on a wheel body that nothing turns (the
// tests set its rotation), the red arrow over them, and the window three levels above the arrow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "liveops/wheel/kit/time_manager.hpp"
#include "liveops/wheel/ui/spin_item.hpp"
#include "liveops/wheel/ui/ui_reward_window.hpp"
#include "liveops/wheel/ui/wheel_pointer.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

using namespace Kestrova::UI::Menus::Wheel;
using Engine::GameObject;

class WheelPointerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        ASSERT_NE(App::Instance(), nullptr);
        App* hub = App::Instance();
        if (auto* shipped = dynamic_cast<Engine::Component*>(App::MenuMusic())) Engine::DestroyImmediate(shipped);
        music = hub->gameObject()->AddComponent<Hub::StandInMenuMusic>();
        GameObject::Create("Time")->AddComponent<TimeManager>();
        Build();
        UIRewardWindow::ACTIVATE_LIGHTS = true;
        // One frame is played before the test body. The wiring test relies on this, as it reads
        // the links between the parts without stepping again.
        TestSupport::Driver::StepFrames(1);
    }
    void TearDown() override {
        UIRewardWindow::ACTIVATE_LIGHTS = false;
        EngineTest::TearDown();
    }

    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    // The position is local to the parent, so dots and slices turn with the wheel body. The
    // selected graphic starts hidden and the normal one is left as created, which makes Selected()
    // false until the wheel lights the element.
    UIWheelActiveElement* Element(GameObject* parent, const std::string& name, Engine::Vector3 at) {
        GameObject* go = Child(parent, name);
        go->transform()->set_localPosition(at);
        auto* element = go->AddComponent<UIWheelActiveElement>();
        element->selectedGraphic = Child(go, "selected");
        element->normalGraphic = Child(go, "normal");
        element->selectedGraphic->SetActive(false);
        return element;
    }

    // window / holder / root {centerRef, red_arrow, wheel body {dots/dot0..23, slices/slice0..7}}; dot k
    // stands k x 15 degrees clockwise from straight up, slice s at the middle of dots 3s .. 3s + 2.
    void Build() {
        // The object names and nesting matter here: the parts are expected to find the window, the
        // centerRef object and the body from their own place in this tree.
        GameObject* windowGo = GameObject::Create("WheelWindow");
        window = windowGo->AddComponent<UIRewardWindow>();
        for (int i = 0; i < 2; ++i) {
            auto* item = Child(windowGo, "light" + std::to_string(i))->AddComponent<SpinItem>();
            window->_spinItemList.push_back(item);
        }
        GameObject* root = Child(Child(windowGo, "holder"), "root");
        Child(root, "centerRef");
        arrow = Child(root, "red_arrow")->AddComponent<UIWheelArrow>();
        body = Child(root, "wheel");
        auto* rb = body->AddComponent<Engine::Rigidbody>();
        // Without this, gravity could pull the body away from the arrow during the physics steps.
        rb->set_useGravity(false);
        GameObject* dotsGo = Child(body, "dots");
        GameObject* slicesGo = Child(body, "slices");
        for (int k = 0; k < 24; ++k) {
            // Sine goes to x and cosine to y, so angles run clockwise from the top: dot 6 is at 90
            // degrees and lands at (100, 0), to the right.
            const float a = static_cast<float>(k) * 15.0f * Engine::Mathf::Deg2Rad;
            dots.push_back(Element(dotsGo, "dot" + std::to_string(k), {100 * std::sin(a), 100 * std::cos(a), 0}));
        }
        for (int s = 0; s < 8; ++s) {
            // Slice 1 gets 45 + 15 = 60 degrees, the same direction as dot 4, the middle one of
            // dots 3 to 5.
            const float a = (static_cast<float>(s) * 45.0f + 15.0f) * Engine::Mathf::Deg2Rad;
            slices.push_back(Element(slicesGo, "slice" + std::to_string(s), {80 * std::sin(a), 80 * std::cos(a), 0}));
        }
    }

    // Turns the wheel so that dot k stands under the arrow, and plays a few physics steps.
    void Turn(float degrees, float seconds = 0.06f) {
        body->transform()->set_localRotation(Engine::Quaternion::Euler({0, 0, degrees}));
        TestSupport::Driver::StepFrames(1, seconds);
    }
    // Finds the index by comparing game objects. The result is -1 when the arrow has no active
    // slice or one that is not in the list.
    int ActiveSlice() const {
        for (size_t s = 0; s < slices.size(); ++s)
            if (arrow->CurrentSliceActive() == slices[s]->gameObject()) return static_cast<int>(s);
        return -1;
    }
    // Both graphics must agree: a selected graphic that shows together with the normal one does
    // not count as selected.
    static bool Selected(const UIWheelActiveElement* e) { return e->selectedGraphic->activeSelf() && !e->normalGraphic->activeSelf(); }

    Hub::StandInMenuMusic* music = nullptr;
    UIRewardWindow* window = nullptr;
    UIWheelArrow* arrow = nullptr;
    GameObject* body = nullptr;
    // The index in each list equals the number in the object's name, because Build appends them in
    // order.
    std::vector<UIWheelActiveElement*> dots;
    std::vector<UIWheelActiveElement*> slices;
};

TEST_F(WheelPointerTest, ThePartsFindEachOtherByTheirPlaceAndNames) {
    EXPECT_EQ(arrow->wheelPopup.get(), window);
    EXPECT_EQ(dots[5]->wheelArrow.get(), arrow);
    EXPECT_EQ(dots[5]->wheelRb.get(), body->GetComponent<Engine::Rigidbody>());
    ASSERT_TRUE(dots[5]->centerTransformRef);
    EXPECT_EQ(dots[5]->centerTransformRef->gameObject()->name(), "centerRef");
    EXPECT_TRUE(dots[5]->isADot);
    EXPECT_FALSE(slices[2]->isADot);
}

TEST_F(WheelPointerTest, EveryThirdDotUnderTheArrowMovesTheLitSlice) {
    // The wheel turns anticlockwise: dot k comes under the arrow at k x 15 degrees.
    struct Step {
        int dot;
        int slice;  // the arrow's active slice after the dot
    };
    // The last dot of a trio, 3s + 2, moves the light: dot 5 gives slice 1 and dot 8 gives slice
    // 2, while dot 3 leaves slice 0 active. Dot 0 appears twice: the first time no slice has been
    // active yet, so -1 is expected; after dot 23 it already gives slice 0, and dots 1 and 2 keep
    // it.
    const std::vector<Step> steps{{0, -1}, {2, 0}, {3, 0}, {5, 1}, {8, 2}, {11, 3}, {14, 4}, {17, 5}, {20, 6}, {23, 7}, {0, 0}, {1, 0}, {2, 0}};
    for (const Step& step : steps) {
        Turn(static_cast<float>(step.dot) * 15.0f);
        EXPECT_EQ(arrow->actualDotCollided.get(), dots[static_cast<size_t>(step.dot)]->gameObject()) << "dot " << step.dot;
        EXPECT_TRUE(Selected(dots[static_cast<size_t>(step.dot)])) << "dot " << step.dot;
        EXPECT_EQ(ActiveSlice(), step.slice) << "after dot " << step.dot;
        if (step.slice >= 0) {
            EXPECT_TRUE(Selected(slices[static_cast<size_t>(step.slice)])) << "after dot " << step.dot;
        }
    }
    EXPECT_FALSE(Selected(dots[14])) << "a dot that left the arrow shows its normal look";
}

TEST_F(WheelPointerTest, ANewActiveSliceTurnsTheWindowsLightsOff) {
    // Dot 0 comes first so that the later turn to dot 2 has a previous dot to change from.
    Turn(0);
    window->SpinItems()[1]->ShowLight(true, false);
    ASSERT_TRUE(window->SpinItems()[1]->LightOn());
    Turn(30);  // dot 2: slice 0 becomes the active one
    EXPECT_EQ(ActiveSlice(), 0);
    EXPECT_FALSE(window->SpinItems()[1]->LightOn());
}

TEST_F(WheelPointerTest, ADotTicksOnceWithinATenthOfASecondOfWheelTime) {
    Turn(0);
    EXPECT_EQ(music->wheelTicks, 1);
    Turn(15, 0.03f);
    EXPECT_EQ(music->wheelTicks, 2) << "another dot ticks at once";
    Turn(0, 0.03f);
    EXPECT_EQ(music->wheelTicks, 2) << "dot 0 ticked 0.06 s ago";
    EXPECT_EQ(arrow->actualDotCollided.get(), dots[0]->gameObject()) << "it still becomes the arrow's dot";
    // Four frames add 0.2 s. Dot 1 then comes back 0.26 s after its last tick and dot 0 comes back
    // 0.32 s after its own, both beyond the tenth of a second, so the count goes from 2 to 4.
    TestSupport::Driver::StepFrames(4, 0.05f);  // dot 0 stays under the arrow: no tick
    EXPECT_EQ(music->wheelTicks, 2);
    Turn(15, 0.03f);
    Turn(0, 0.03f);
    EXPECT_EQ(music->wheelTicks, 4) << "both dots ticked long enough ago";
}

TEST_F(WheelPointerTest, NothingMovesWhileTheWindowIdlesOrTheBodyIsKinematic) {
    struct Case {
        const char* what;
        bool lights;
        bool kinematic;
    };
    // Each case sets just one of the two blocking conditions, so both are shown to be enough by
    // themselves.
    for (const Case& c : std::vector<Case>{{"idle window", false, false}, {"kinematic body", true, true}}) {
        UIRewardWindow::ACTIVATE_LIGHTS = c.lights;
        body->GetComponent<Engine::Rigidbody>()->set_isKinematic(c.kinematic);
        const int ticks = music->wheelTicks;
        Turn(30);
        EXPECT_EQ(arrow->actualDotCollided.get(), nullptr) << c.what;
        EXPECT_FALSE(Selected(dots[2])) << c.what;
        EXPECT_EQ(music->wheelTicks, ticks) << c.what;
    }
}

TEST_F(WheelPointerTest, TheIdleArrowTicksWhenItFallsBackUnderThirtyDegrees) {
    UIRewardWindow::ACTIVATE_LIGHTS = false;
    struct Step {
        float z;
        bool armed;
        int ticks;
    };
    // Going above 30 degrees arms the sound and dropping below it plays one tick and disarms: 40
    // arms, 35 keeps it armed, 10 ticks, and a second 10 is silent. The two ticks are three frames
    // of 0.03 s apart, so 0.09 s is not too soon for the idle arrow.
    const std::vector<Step> steps{{10, false, 0}, {40, true, 0}, {35, true, 0}, {10, false, 1}, {10, false, 1}, {31, true, 1}, {29, false, 2}};
    for (const Step& step : steps) {
        arrow->transform()->set_localRotation(Engine::Quaternion::Euler({0, 0, step.z}));
        TestSupport::Driver::StepFrames(1, 0.03f);
        EXPECT_EQ(arrow->enableTickSound, step.armed) << step.z;
        EXPECT_EQ(music->wheelTicks, step.ticks) << step.z;
    }
}

TEST_F(WheelPointerTest, DotNamesWithoutANumberOrBeforeAPreviousDotChangeNothing) {
    arrow->OnActiveDotChanged("dot2");
    EXPECT_EQ(ActiveSlice(), -1) << "no previous dot yet";
    // Set by hand, so that from here a rejected name is the sole reason for the slice to stay at
    // -1.
    arrow->lastDotCollided = dots[0]->gameObject();
    // The names cover a missing number, a name shorter than the prefix, letters in or after the
    // number, a negative number, the first index past dot 23, and a number too large for 32 bits.
    for (const std::string name : {"dot", "do", "dotx", "dot2a", "dot-1", "dot24", "dot99999999999"}) {
        arrow->OnActiveDotChanged(name);
        EXPECT_EQ(ActiveSlice(), -1) << name;
    }
    // A valid name under the same conditions does change the slice, which proves that the loop's
    // -1 results came from the names.
    arrow->OnActiveDotChanged("dot5");
    EXPECT_EQ(ActiveSlice(), 1);
}

}  // namespace
