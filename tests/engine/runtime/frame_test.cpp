// The frame table, its hooks, the fixed-step cap and failures of any kind inside a pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/runtime/frame.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "tests/engine/probe.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using EngineTests::KernelTest;

namespace {
// The counter is static, so the test reads it without holding the component, and must zero it
// before each measurement.
struct Counter : Behaviour {
    static inline int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};
// Counts before it throws, so the total shows how often Update was entered. Throwing an int gets
// past any handler that catches std::exception alone.
struct Thrower : Behaviour {
    static inline int thrown = 0;
    void Update() override {
        ++thrown;
        throw 42;  // not a std::exception
    }
};
struct After : Behaviour {
    static inline int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

TEST_F(KernelTest, TheFrameTableListsEveryPhaseAndRegisteredHooksInOrder) {
    std::vector<std::string> ran;
    // Registered in the opposite of the expected order: the last argument decides, so -10 runs
    // before 10.
    auto late = Frame::Register(Frame::Hook::AfterUpdate, "late", [&] { ran.push_back("late"); }, 10);
    auto early = Frame::Register(Frame::Hook::AfterUpdate, "early", [&] { ran.push_back("early"); }, -10);
    auto physics = Frame::Register(Frame::Hook::FixedStep, "physics", [&] { ran.push_back("physics"); });
    auto names = Frame::PhaseNames();
    // Position of a phase in the table. An absent name gives names.size(), which is past the real
    // positions.
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(at("FixedUpdate"), at("FixedStep:physics"));
    EXPECT_LT(at("FixedStep:physics"), at("FixedTasks"));
    EXPECT_LT(at("Update"), at("AfterUpdate:early"));
    EXPECT_LT(at("AfterUpdate:early"), at("AfterUpdate:late"));
    EXPECT_LT(at("AfterUpdate:late"), at("LateUpdate"));
    Engine::Step(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"physics", "early", "late"}));
    // The hooks capture the local ran by reference, so they have to be gone before this test
    // returns.
    for (auto id : {late, early, physics}) Frame::Unregister(id);
    ran.clear();
    Engine::Step(0.02f);
    EXPECT_TRUE(ran.empty());
}

TEST_F(KernelTest, AFrameRunsAtMostAHundredFixedStepsAndDropsTheRestOfTheBacklog) {
    Counter::fixedSteps = 0;
    GameObject::Create("c")->AddComponent<Counter>();
    Engine::Step(0.0f);  // Start; FixedUpdate runs from the next frame
    Time::set_fixedDeltaTime(0.001f);
    TestSupport::ExpectWarning("fixed step cap of 100 steps hit in frame 2");
    Engine::Step(1.0f);  // capped to maximumDeltaTime (1/3 s): 333 steps due
    // Of the 333 steps due, 100 run and 233 are dropped.
    EXPECT_EQ(Counter::fixedSteps, 100);
    EXPECT_EQ(Engine::loopCapHits(), 1);
    Counter::fixedSteps = 0;
    Engine::Step(0.01f);  // the backlog is gone: only this frame's steps run
    // 0.01 s at 0.001 s per step makes 10, give or take one for float rounding. A backlog carried
    // over would have hit the cap again.
    EXPECT_NEAR(Counter::fixedSteps, 10, 1);
}

TEST_F(KernelTest, AnUpdateThrowingAnythingIsLoggedAndTheOthersStillRun) {
    Thrower::thrown = 0;
    After::updates = 0;
    GameObject::Create("thrower")->AddComponent<Thrower>();
    GameObject::Create("after")->AddComponent<After>();
    // A thrown int carries no message, hence the fixed text after the phase and the object's name.
    TestSupport::ExpectLog(LogType::Exception, "Update of thrower: unknown failure");
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    // Two frames and two throws: a component that fails is still updated in the next frame.
    EXPECT_EQ(Thrower::thrown, 2);
    EXPECT_EQ(After::updates, 2);
}
