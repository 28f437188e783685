/*
 * Checks the clocks, state machines and turning prop under the wheel by stepping frames of chosen
 * length and reading what changed. A TimeManager advances its master TimeSource, and a state
 * machine hands its source's total wheel time to the handlers it calls. The component version
 * finds its handlers by the method names in a table. The engine's time scale is shared state: the
 * master source writes it, and it outlives the manager's object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/game_object.hpp"
#include "liveops/wheel/kit/finite_state_machine.hpp"
#include "liveops/wheel/kit/fly_wheel_ro.hpp"
#include "liveops/wheel/kit/fsm.hpp"
#include "liveops/wheel/kit/time_manager.hpp"
#include "liveops/wheel/kit/time_source.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using namespace Kestrova::UI::Menus::Wheel;

class WheelKitTest : public TestSupport::EngineTest {
protected:
    // Every call makes a new object with its own manager, so a test that loops destroys it before
    // the next pass.
    TimeManager* MakeManager() { return Engine::GameObject::Create("Time")->AddComponent<TimeManager>(); }
};

// ---- clocks ----

TEST_F(WheelKitTest, OneAdvanceIsCappedToATwelfthOfASecondTimesTheMultiplier) {
    struct Case { float frame; float multiplier; float expected; };
    // The frame is capped first and multiplied afterwards: 0.5 s becomes 1/12 s, and times 2 gives
    // 2/12. Capping last would give 1/12 there. A frame of 0.05 s is under the cap, so half speed
    // gives 0.025, with the multiplier counted once although the master also sets the scene's
    // scale.
    const std::vector<Case> cases = {{0.5f, 1.0f, 1.0f / 12.0f}, {0.5f, 2.0f, 2.0f / 12.0f}, {0.05f, 1.0f, 0.05f}, {0.05f, 0.5f, 0.025f}};
    for (const Case& c : cases) {
        TimeManager* manager = MakeManager();
        TimeSource* master = manager->MasterSource();
        // Starts the totals from zero, so that after one frame they must equal that frame's delta.
        master->Reset();
        master->SetTimeMultiplier(c.multiplier);
        TestSupport::Driver::StepFrames(1, c.frame);
        EXPECT_NEAR(master->DeltaTime(), c.expected, 1e-5) << c.frame << " x" << c.multiplier;
        EXPECT_NEAR(master->TotalWheelTime(), c.expected, 1e-5);
        EXPECT_NEAR(master->TotalPanelTime(), c.expected, 1e-5);
        Engine::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(WheelKitTest, NestedPausesNeedAsManyResumesAndCountFromTheFirstPauseToTheLastResume) {
    TimeManager* manager = MakeManager();
    TimeSource* master = manager->MasterSource();
    TestSupport::Driver::StepFrames(1, 0.05f);
    // Taken right at the first pause. Three frames pass before the last resume but just two after
    // the second pause, so a span measured from the wrong pause would come out one frame short.
    const float start = Engine::Time::realtimeSinceStartup();
    master->Pause();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the master's pause stops the scene's scaled time";
    TestSupport::Driver::StepFrames(1, 0.05f);
    master->Pause();
    TestSupport::Driver::StepFrames(1, 0.05f);
    // Takes the count of open pauses from two to one, so the source must still report itself
    // paused, with a delta and a multiplier of zero.
    master->Resume();
    EXPECT_TRUE(master->IsPaused());
    EXPECT_EQ(master->DeltaTime(), 0.0f);
    EXPECT_EQ(master->TimeMultiplier(), 0.0f);
    const float wheelWhilePaused = master->TotalWheelTime();
    TestSupport::Driver::StepFrames(1, 0.05f);
    EXPECT_EQ(master->TotalWheelTime(), wheelWhilePaused);
    master->Resume();
    EXPECT_FALSE(master->IsPaused());
    EXPECT_NEAR(master->totalPauseTime, Engine::Time::realtimeSinceStartup() - start, 1e-4);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    TestSupport::Driver::StepFrames(1, 0.05f);
    // The total moves by the last frame alone. The frames spent paused are not made up for after
    // the resume.
    EXPECT_NEAR(master->TotalWheelTime() - wheelWhilePaused, 0.05f, 1e-4) << "the paused span never counts";
}

TEST_F(WheelKitTest, TheMultiplierIsNeverNegativeAndOnlyTheMasterSetsTheTimeScale) {
    TimeManager* manager = MakeManager();
    TimeSource other;
    // The manager is given the address of a local variable, so the source is removed again before
    // the test ends. The second removal finds nothing and reports false.
    manager->AddSource(&other);
    other.SetTimeMultiplier(3.0f);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "a source that is not the master leaves the time scale";
    EXPECT_FALSE(other.IsMaster());
    // A negative multiplier is stored as 0, and since this is the master the scene stops with it.
    manager->MasterSource()->SetTimeMultiplier(-2.0f);
    EXPECT_EQ(manager->MasterSource()->timeMultiplier, 0.0f);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    manager->MasterSource()->SetTimeMultiplier(0.5f);
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f);
    EXPECT_TRUE(manager->RemoveSource(&other));
    EXPECT_FALSE(manager->RemoveSource(&other));
}

TEST_F(WheelKitTest, TheManagerPausesTheMasterWithTheApplicationAndGoesAwayWithItsObject) {
    TimeManager* manager = MakeManager();
    EXPECT_EQ(TimeManager::Instance(), manager);
    manager->OnApplicationPause(true);
    // The repeated call must not raise the counter. At 2, the single resume below would leave the
    // clock paused.
    manager->OnApplicationPause(true);
    EXPECT_EQ(manager->MasterSource()->pauseCounter, 1) << "only a change from running to paused pauses";
    manager->OnApplicationPause(false);
    EXPECT_FALSE(manager->MasterSource()->IsPaused());
    Engine::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(TimeManager::Instance(), nullptr);
}

TEST_F(WheelKitTest, AManagerGoingAwayWhilePausedLeavesTheNextSceneRunning) {
    // The menus left without focus (or in the background): the next scene must not stay frozen.
    struct Case {
        const char* what;
        float multiplier;
    };
    for (const Case& c : std::vector<Case>{{"plain clock", 1.0f}, {"slowed clock", 0.5f}}) {
        TimeManager* manager = MakeManager();
        manager->MasterSource()->SetTimeMultiplier(c.multiplier);
        manager->OnApplicationPause(true);
        ASSERT_EQ(Engine::Time::timeScale(), 0.0f) << c.what;
        Engine::DestroyImmediate(manager->gameObject());
        // The scale returns to the clock's own multiplier, not simply to 1: the slowed clock has
        // to leave 0.5 behind.
        EXPECT_EQ(Engine::Time::timeScale(), c.multiplier) << c.what;
        const float before = Engine::Time::time();
        TestSupport::Driver::StepFrames(3);
        EXPECT_GT(Engine::Time::time(), before) << c.what;
        // No manager is left to set the scale, so it is put back by hand before the next case.
        Engine::Time::set_timeScale(1.0f);
    }
    // A running manager going away leaves the time scale as it was.
    TimeManager* manager = MakeManager();
    // Written past the manager, whose own multiplier is still 1. A manager that restored the scale
    // without having been paused would overwrite the 0.25.
    Engine::Time::set_timeScale(0.25f);
    Engine::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(Engine::Time::timeScale(), 0.25f);
}

// ---- the generic machine ----

struct Owner : FSM::Object<Owner, int> {
    // The machine keeps the source it is given, so the tests declare the source first and it is
    // destroyed last.
    explicit Owner(TimeSource* source) : FSM::Object<Owner, int>(source) {}
    std::vector<std::string> log;
    // Gives the state three handlers that log their name and key. The key is captured by value
    // because the handlers are called long after Add has returned.
    void Add(int key) {
        AddState(
            key, [key](Owner& o, float) { o.log.push_back("enter " + std::to_string(key)); },
            [key](Owner& o, float) { o.log.push_back("exec " + std::to_string(key)); },
            [key](Owner& o, float) { o.log.push_back("exit " + std::to_string(key)); });
    }
};

TEST_F(WheelKitTest, AnUnknownKeyLeavesNoStateAndTheNextKeyRunsNoExit) {
    TimeSource source;
    Owner m(&source);
    m.Add(0);
    m.Add(1);
    m.SetState(0);
    m.SetState(7);
    EXPECT_FALSE(m.HasState());
    // With no state set, an update calls no handler, which is why the log below has no line
    // between exit 0 and enter 1.
    m.Update();
    m.SetState(1);
    EXPECT_EQ(m.log, (std::vector<std::string>{"enter 0", "exit 0", "enter 1"}));
    EXPECT_EQ(m.GetState(), 1);
}

TEST_F(WheelKitTest, SettingTheCurrentStateRunsItsExitAndEnterAgain) {
    TimeSource source;
    Owner m(&source);
    m.Add(2);
    m.SetState(2);
    m.SetState(2);
    EXPECT_EQ(m.log, (std::vector<std::string>{"enter 2", "exit 2", "enter 2"}));
    EXPECT_EQ(m.PrevState(), 2);
}

TEST_F(WheelKitTest, ATransitionFromAnExecHandlerTakesEffectAtOnceAndTheHandlerFinishes) {
    TimeSource source;
    // Set directly, since no manager advances this source. Both handlers must then see exactly
    // 4.5.
    source.totalWheelTime = 4.5f;
    Owner m(&source);
    std::vector<float> times;
    m.AddState(0, nullptr, [&](Owner& o, float t) {
        times.push_back(t);
        o.SetState(1);
        o.log.push_back("after");
    }, nullptr);
    m.AddState(1, [&](Owner& o, float t) { times.push_back(t); o.log.push_back("enter 1"); }, nullptr, nullptr);
    m.SetState(0);
    // The exec of state 0 logs its time and switches. Enter 1 runs inside that call, and only then
    // does the handler go on to log "after". The missing handlers are passed as null and skipped.
    m.Update();
    EXPECT_EQ(m.log, (std::vector<std::string>{"enter 1", "after"}));
    EXPECT_EQ(times, (std::vector<float>{4.5f, 4.5f})) << "handlers get the source's total wheel time";
}

// ---- the component built from an authored table ----

class Receiver final : public Engine::Behaviour {
public:
    std::vector<std::string> log;
    void Enter(float) { log.push_back("enter"); }
    void Exec(float) { log.push_back("exec"); }
    void Exit(float) { log.push_back("exit"); }
    // The state table holds method names as text, so the handlers have to be registered under
    // those same names.
    static void Reflect(auto& t) {
        t.Method("Enter", &Receiver::Enter).Method("Exec", &Receiver::Exec).Method("Exit", &Receiver::Exit);
    }
};

TEST_F(WheelKitTest, TheComponentAdvancesOnlyInItsPhaseOrThroughForceUpdateWhenManual) {
    Engine::RegisterType<Receiver>("Tests.WheelKitReceiver");
    MakeManager();
    struct Case { bool manual; FiniteStateMachine::UpdateFunction phase; int execsAfterTwoFrames; };
    const std::vector<Case> cases = {
        {false, FiniteStateMachine::UpdateFunction::Update, 2},
        {false, FiniteStateMachine::UpdateFunction::LateUpdate, 2},
        {true, FiniteStateMachine::UpdateFunction::Update, 0},
        {true, FiniteStateMachine::UpdateFunction::LateUpdate, 0},
    };
    for (const Case& c : cases) {
        Engine::GameObject* go = Engine::GameObject::Create("Machine");
        auto* receiver = go->AddComponent<Receiver>();
        auto* fsm = go->AddComponent<FiniteStateMachine>();
        // The fields are filled after the component is added but before the first frame, in which
        // it starts and enters the start state.
        fsm->manualUpdate = c.manual;
        fsm->updateFunction = c.phase;
        fsm->states = {{5, "Enter", "Exec", "Exit"}};
        fsm->startState = 5;
        TestSupport::Driver::StepFrames(2);
        int execs = 0;
        for (const auto& line : receiver->log) execs += line == "exec";
        EXPECT_EQ(receiver->log.front(), "enter") << "the start state is entered when the component starts";
        // Two frames give two execs, so the frame in which the machine starts already counts. A
        // manual machine is entered as well but does not advance by itself.
        EXPECT_EQ(execs, c.execsAfterTwoFrames) << "manual " << c.manual;
        fsm->ForceUpdate();
        EXPECT_EQ(receiver->log.back(), "exec");
        EXPECT_EQ(fsm->State(), 5);
        Engine::DestroyImmediate(go);
    }
}

// ---- the rotating wheels prop ----

TEST_F(WheelKitTest, FlyWheelTurnsEachWheelBySpeedDegreesPerFrame) {
    struct Case { float speed; float expectedX; };
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f}, {10.0f, 30.0f}, {-10.0f, 330.0f}}) {
        Engine::GameObject* prop = Engine::GameObject::Create("Prop");
        Engine::GameObject* wheel = Engine::GameObject::Create("Wheel");
        auto* fly = prop->AddComponent<FlyWheelRo>();
        fly->_wheels = {wheel->transform()};
        fly->_speed = c.speed;
        TestSupport::Driver::StepFrames(3);
        // Three frames of 10 degrees make 30, and three of -10 make -30, the same rotation as 330.
        // Comparing the angle between rotations avoids depending on how the turn is written in
        // Euler angles.
        EXPECT_NEAR(Engine::Quaternion::Angle(wheel->transform()->localRotation(), Engine::Quaternion::Euler(c.expectedX, 0, 0)), 0.0f, 0.01f)
            << "speed " << c.speed;
        Engine::DestroyImmediate(prop);
        Engine::DestroyImmediate(wheel);
    }
    Engine::GameObject* empty = Engine::GameObject::Create("Empty");
    empty->AddComponent<FlyWheelRo>()->_speed = 5.0f;
    TestSupport::Driver::StepFrames(2);  // nothing to turn, nothing breaks
}

}  // namespace
