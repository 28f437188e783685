/*
 * Loads a small scene from memory, with a Shooter and an Animator on one object, and steps it with
 * chosen frame times to check states, transitions, parameters and events. Load builds the scene
 * around a state table, so a test can bring its own. The Shooter writes the messages it receives
 * to the fixture's recorder through a static pointer, while the animator's own recording lists the
 * states left and entered and the events sent. SetUp must register the Shooter type and add the
 * source before Load is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using TestSupport::Driver;
using Lines = std::vector<std::string>;

namespace {

// Hears the animation events.
class Shooter : public Behaviour {
public:
    // The scene loader creates the Shooter, so a test has no constructor to hand the recorder to.
    // The shared pointer stands in for that; while it is null, messages are not recorded.
    static TestSupport::Recorder*& Sink() {
        static TestSupport::Recorder* sink = nullptr;
        return sink;
    }
    void MuzzleFlash() {
        // Writes its line before destroying the object, and includes the frame number so that a
        // test can tell when the event fired.
        if (Sink()) Sink()->Add("MuzzleFlash at " + std::to_string(Time::frameCount()));
        if (destroyOnFlash) Destroy(gameObject());
    }
    void Step(std::string foot) {
        if (Sink()) Sink()->Add("Step " + foot);
    }
    // Makes the methods reachable by the names that the table's events use as their message.
    static void Reflect(auto& t) { t.Method("MuzzleFlash", &Shooter::MuzzleFlash).Method("Step", &Shooter::Step); }
    bool destroyOnFlash = false;
};

// Idle (loops, 1 s) -Fire-> Shoot (0.5 s at speed 2, flash at 0.25 s) -exit time-> Idle; any -Dead-> Die.
constexpr const char* kTable = R"({
    "parameters": [{"name": "Fire", "type": "trigger"}, {"name": "Dead", "type": "bool"},
                   {"name": "Speed", "type": "float", "default": 0}, {"name": "Ammo", "type": "int", "default": 3}],
    "defaultState": "Idle",
    "states": [
        {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.5, "message": "Step", "argument": "left"}]},
        {"name": "Shoot", "length": 0.5, "speed": 2, "events": [{"time": 0.25, "message": "MuzzleFlash"}]},
        {"name": "Walk", "length": 1, "loop": true},
        {"name": "Die", "length": 2}],
    "transitions": [
        {"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "Fire", "mode": "if"},
                                                       {"parameter": "Ammo", "mode": "greater", "threshold": 0}]},
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]},
        {"from": "Shoot", "to": "Idle", "exitTime": 1},
        {"from": "Any", "to": "Die", "conditions": [{"parameter": "Dead", "mode": "if"}]}]})";

class AnimatorTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene text names this type, so it has to be known before the first load.
        RegisterType<Shooter>("Tests.Shooter");
        Shooter::Sink() = &recorder;
        source = std::make_shared<MemorySource>();
        Content::AddSource(source, 10);
    }
    void TearDown() override {
        // The static pointer outlives the fixture, so it is cleared before the recorder goes away.
        Shooter::Sink() = nullptr;
        EngineTest::TearDown();
    }
    // Puts the table text into the scene as it stands, so it must be valid JSON by itself. Another
    // call replaces the stored scene and loads it again. Returns null if the object was not
    // created.
    Animator* Load(const std::string& tableJson = kTable) {
        // The order of the components counts: the Animator is the second, which is why the
        // expected errors further down say components[1].
        source->Set("scenes/Anim.json", std::string(R"({"objects": [{"name": "Rifleman", "components": [
            {"type": "Tests.Shooter"}, {"type": "Engine.Animator", "fields": {"table": )") + tableJson + "}}]}]}");
        // An EXPECT, because googletest's ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(SceneManager::LoadScene("Anim"));
        auto* go = GameObject::Find("Rifleman");
        return go ? go->GetComponent<Animator>() : nullptr;
    }
    std::shared_ptr<MemorySource> source;
};

TEST_F(AnimatorTest, ATriggerLeadsToAStateWhoseEventSendsItsMessageThenExitTimeReturns) {
    Animator* animator = Load();
    ASSERT_NE(animator, nullptr);
    animator->set_recording(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    // The transition also needs Ammo above 0, which the table's default of 3 provides.
    animator->SetTrigger("Fire");
    Driver::StepFrames(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Shoot"));
    EXPECT_FALSE(animator->GetBool("Fire")) << "the transition used the trigger up";
    // Shoot runs at speed 2: its flash at 0.25 s of state time comes 0.125 s of frame time in.
    Driver::StepFrames(1, 0.1f);
    // The frame that enters Shoot leaves its time at 0. At speed 2 the next frames of 0.1 s bring
    // it to 0.2, then 0.4, then 0.6: the flash at 0.25 falls in the third frame, the exit in the
    // fourth.
    EXPECT_TRUE(recorder.lines().empty());
    Driver::StepFrames(1, 0.1f);
    EXPECT_EQ(recorder.lines(), (Lines{"MuzzleFlash at 3"}));
    Driver::StepFrames(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle")) << "0.4 s x 2 > 0.5 s: exit time reached";
    EXPECT_EQ(animator->recorded(), (Lines{"exit Idle", "enter Shoot", "event MuzzleFlash", "exit Shoot", "enter Idle"}));
    EXPECT_EQ(recorder.Count("MuzzleFlash at 3"), 1) << "once: Shoot does not loop";
}

TEST_F(AnimatorTest, StateInfoDuringAndAfterAState) {
    Animator* animator = Load();
    animator->Play("Die");
    Driver::StepFrames(2, 0.25f);
    AnimatorStateInfo during = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(during.IsName("Die"));
    EXPECT_FALSE(during.IsName("Idle"));
    EXPECT_FLOAT_EQ(during.length, 2.0f);
    // Two frames of 0.25 s are 0.5 s of a 2 s state, so 0.25. Eight more make 2.5 s, so 1.25: the
    // value is not capped for a state that does not loop.
    EXPECT_FLOAT_EQ(during.normalizedTime, 0.25f);
    EXPECT_EQ(during.shortNameHash, Animator::StringToHash("Die"));
    Driver::StepFrames(8, 0.25f);
    AnimatorStateInfo after = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(after.IsName("Die")) << "a state without a way out stays";
    EXPECT_FLOAT_EQ(after.normalizedTime, 1.25f) << "past 1 once it has run through";
    // A start position given to Play can be read back at once, before any frame runs.
    animator->Play("Idle", 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ParametersConditionsAndAnyStateTransitions) {
    Animator* animator = Load();
    // With no ammo the "greater than 0" condition fails while the trigger condition holds.
    animator->SetInteger("Ammo", 0);
    animator->SetTrigger("Fire");
    Driver::StepFrames(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle")) << "both conditions must hold";
    // A trigger can be read like a bool, and only a transition that is taken uses it up.
    EXPECT_TRUE(animator->GetBool("Fire")) << "an unused trigger stays set";
    animator->ResetTrigger("Fire");
    // Set by hash here and by name further down: both lead to the same parameter.
    animator->SetFloat(Animator::StringToHash("Speed"), 2.0f);
    Driver::StepFrames(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Walk"));
    animator->SetFloat("Speed", 0.0f);
    Driver::StepFrames(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    animator->SetBool("Dead", true);
    Driver::StepFrames(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Die"));
    // Recording starts only after Die was entered. Dead is still true in the next three frames, so
    // a repeated entry would show up as new lines.
    animator->set_recording(true);
    Driver::StepFrames(3, 0.1f);
    EXPECT_TRUE(animator->recorded().empty()) << "an any-state transition does not re-enter the state it leads to";
}

TEST_F(AnimatorTest, UnknownParametersAreIgnoredWithOneWarningEach) {
    Animator* animator = Load();
    TestSupport::ExpectWarning("unknown parameter \"Reload\"");
    animator->SetTrigger("Reload");
    // The second use of the name and the different setter must stay silent: the warning is given
    // once per name, not once per call. Reading the unknown float gives 0.
    animator->SetTrigger("Reload");
    animator->SetFloat("Reload", 1.0f);
    EXPECT_FALSE(animator->HasParameter("Reload"));
    EXPECT_EQ(animator->GetFloat("Reload"), 0.0f);
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Warning), 1);
    EXPECT_EQ(animator->GetInteger("Ammo"), 3) << "defaults from the table";
}

TEST_F(AnimatorTest, WithWarningsSwitchedOffUnknownParametersAreIgnoredSilently) {
    Animator* animator = Load();
    animator->set_logWarnings(false);
    animator->SetTrigger("Reload");
    // Goes in by hash as well, so the switch has to cover both ways of naming a parameter.
    animator->SetBool(Animator::StringToHash("Reload"), true);
    EXPECT_FALSE(animator->HasParameter("Reload"));
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Warning), 0);
}

TEST_F(AnimatorTest, SpeedEnabledAndUnscaledTimeDecideHowFarItRuns) {
    Animator* animator = Load();
    animator->set_recording(true);
    animator->set_speed(0.5f);
    Driver::StepFrames(2, 0.25f);
    // 0.5 s of frame time at speed 0.5 is 0.25 s of the one-second Idle.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
    animator->set_enabled(false);
    Driver::StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f) << "a disabled animator holds";
    animator->set_enabled(true);
    animator->set_speed(1.0f);
    Time::set_timeScale(0.0f);
    Driver::StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f) << "paused game time";
    animator->set_updateMode(AnimatorUpdateMode::UnscaledTime);
    Driver::StepFrames(2, 0.25f);
    // The time scale is still 0, so the added 0.5 s comes from unscaled time. Going from 0.25 to
    // 0.75 passes the event at 0.5 for the first time.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f) << "menus animate while paused";
    EXPECT_EQ(recorder.lines(), (Lines{"Step left"})) << "the looping Idle's event, with its argument";
    // One more second takes Idle from 0.75 to 1.75, past the event of the second lap at 1.5.
    Driver::StepFrames(4, 0.25f);
    EXPECT_EQ(recorder.Count("Step left"), 2) << "again on the next lap";
}

TEST_F(AnimatorTest, EnterAndExitCallbacksMayDestroyTheAnimator) {
    Animator* animator = Load();
    Lines seen;
    auto a = animator->stateExited.Subscribe([&](const std::string& s) { seen.push_back("exit " + s); });
    auto b = animator->stateEntered.Subscribe([&](const std::string& s) {
        seen.push_back("enter " + s);
        // Destroys the animator while it is still inside the transition that raised this callback,
        // so it must not touch its own state after the call.
        if (s == "Shoot") DestroyImmediate(animator->gameObject());
    });
    // A plain pointer cannot tell that its object is gone. The Ref can, so it is the one checked
    // after the frames.
    Ref<Animator> handle(animator);
    animator->SetTrigger("Fire");
    // The second frame runs with the animator already destroyed.
    Driver::StepFrames(2, 0.1f);
    EXPECT_EQ(seen, (Lines{"exit Idle", "enter Shoot"}));
    EXPECT_FALSE(handle);
}

TEST_F(AnimatorTest, AnEventReceiverThatDestroysItsObjectEndsThePass) {
    Animator* animator = Load();
    GameObject::Find("Rifleman")->GetComponent<Shooter>()->destroyOnFlash = true;
    Ref<Animator> handle(animator);
    animator->Play("Shoot");
    // Play enters Shoot before the first frame, so the state's time is 0.2 and then 0.4. The flash
    // therefore comes in frame 2, one earlier than when a trigger has to lead there, and the third
    // frame runs without the object.
    Driver::StepFrames(3, 0.1f);
    EXPECT_EQ(recorder.Count("MuzzleFlash at 2"), 1);
    EXPECT_FALSE(handle);
}

// Each broken table must give one error with the full path from the scene file down to the bad
// field, and must not stop the scene from loading.
TEST_F(AnimatorTest, MalformedTablesAreOneErrorNamingTheFieldAndTheRestLoads) {
    struct Case {
        const char* table;
        const char* error;
    };
    const Case cases[] = {
        {R"({"states": [{"name": "A", "length": "long"}]})", "table: states[0].length: expected a number"},
        {R"({"states": [{"name": "A", "length": -1}]})", "table: states[0].length: -1 is negative"},
        {R"({"states": [{"length": 1}]})", "table: states[0].name: missing"},
        {R"({"parameters": [{"name": "P", "type": "colour"}]})", "table: parameters[0].type: unknown type \"colour\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "table: transitions[0].to: no state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "X"}]}]})",
         "table: transitions[0].conditions[0].parameter: no parameter \"X\""},
        {R"({"states": [{"name": "A", "events": [{"time": 0.1}]}]})", "table: states[0].events[0].message: missing"},
        {R"({"states": 3})", "table: states: expected a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The expected error is announced before the load that raises it. Its first part is the
        // same for all the cases, as only the table inside the scene changes.
        TestSupport::ExpectError(std::string("scenes/Anim.json: ") + "objects[0] \"Rifleman\".components[1] Engine.Animator.fields." + c.error);
        Animator* animator = Load(c.table);
        ASSERT_NE(animator, nullptr) << "the component loads with its default (empty) table";
        // One bad entry discards the whole table: the case with the missing state "B" has a valid
        // state "A", which is not kept either.
        EXPECT_TRUE(animator->table().states.empty());
        // The component next to the broken one is still created.
        EXPECT_NE(GameObject::Find("Rifleman")->GetComponent<Shooter>(), nullptr);
    }
}

}  // namespace
