/*
 * Feeds in touches, the back key and tilt values by hand and steps the engine to see how input
 * ages from frame to frame. Input injected between steps is seen by the next Update, and the end
 * of that step then drops or ages it. The input state is shared by all readers, and Engine::Reset
 * returns it to its defaults.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;

namespace {

using InputTest = TestSupport::EngineTest;

// Reads the back key from Update, recording whether this reader got it.
class BackReader : public Behaviour {
public:
    // Borrowed from the test, which must set it before the first Update; two readers share one
    // log, so its entries follow their Update order.
    std::vector<bool>* log = nullptr;
    void Update() override { log->push_back(Input::GetKeyUp(KeyCode::Escape)); }
};

TEST_F(InputTest, BackKeyIsDeliveredToTheFirstReaderOfOneFrameOnly) {
    std::vector<bool> log;
    auto* go = GameObject::Create("Readers", true);
    go->AddComponent<BackReader>()->log = &log;
    go->AddComponent<BackReader>()->log = &log;
    Engine::Step(1 / 60.f);  // Start
    // Drops whatever the first step recorded, leaving the log to the frame with the press.
    log.clear();
    Input::PressBack();
    Engine::Step(1 / 60.f);
    EXPECT_EQ(log, (std::vector<bool>{true, false}));
    log.clear();
    Engine::Step(1 / 60.f);
    EXPECT_EQ(log, (std::vector<bool>{false, false}));
    // A press nobody reads in its frame does not linger into the next.
    go->SetActive(false);
    Input::PressBack();
    Engine::Step(1 / 60.f);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TouchPhasesAgeAtTheEndOfEachFrame) {
    Input::BeginTouch(3, {10, 20});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    Engine::Step(1 / 60.f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Two moves in one frame add up: (5, 0) and (3, 4) give the delta (8, 4).
    Input::MoveTouch(3, {15, 20});
    Input::MoveTouch(3, {18, 24});
    Engine::Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, Vector2(8, 4));
    Engine::Step(1 / 60.f);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Input::BeginTouch(5, {100, 100});
    // A lifted finger stays listed as Ended until the frame finishes, so the count is 2 here and
    // finger 5 moves to index 0 only after the step.
    Input::EndTouch(3, {18, 24});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Engine::Step(1 / 60.f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
    // Out of range answers a default touch, not garbage.
    EXPECT_EQ(Input::GetTouch(7).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Began);
    // Moving or lifting a finger that is not down changes nothing.
    Input::MoveTouch(9, {1, 1});
    Input::EndTouch(9, {1, 1});
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TiltAndStateStartFreshAfterReset) {
    Input::SetAcceleration({0.5f, 0, -0.8f});
    Input::SetGyroAttitude(Quaternion::Euler(10, 0, 0));
    Input::BeginTouch(1, {5, 5});
    Input::PressBack();
    EXPECT_EQ(Input::acceleration(), Vector3(0.5f, 0, -0.8f));
    Engine::Reset();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
    EXPECT_FLOAT_EQ(Quaternion::Angle(Input::gyroAttitude(), Quaternion::identity()), 0.0f);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

}  // namespace
