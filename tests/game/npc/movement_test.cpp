// The movement base: starting and stopping on bus patterns (delay, once, both lists, while off), one
// behaviour at a time, the hit reaction and its injury factor; and the clip-driven behaviour.
#include <gtest/gtest.h>

#include "engine/animation/animation.hpp"
#include "game/npc/movement/animation.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "game/npc/movement/wander.hpp"
#include "tests/game/npc/movement_fixture.hpp"

using EventType = EventManager::EventType;
using MovementTests::RunToPoint;

// The fixture puts a path follower, and if asked a wanderer, on one object named "Walker", so both
// compete for the same body. Tests throw bus events or call Enable and Disable, step frames, and
// read Walking and Triggered. Tests that need several bodies build their own walkers.
class MovementBaseTest : public MovementTests::MovementTest {
protected:
    // A path follower "Walker" with the given base fields, walking two waypoints toward +x.
    static nlohmann::json PathFields(nlohmann::json fields) {
        // The waypoints overwrite any the caller passed, while the other fields stay. The argument
        // is a copy, so the caller's object is unchanged.
        fields["_wayPoints"] = {{{"Point", {0, 0, 0}}}, {{"Point", {10, 0, 0}}}};
        return fields;
    }
    void LoadWalker(nlohmann::json pathFields, nlohmann::json wanderFields = nullptr) {
        nlohmann::json components = {Component("Person.FollowPath", PathFields(std::move(pathFields)))};
        // Null means no wanderer. An empty object is not null and would add one with its default
        // fields.
        if (!wanderFields.is_null()) components.push_back(Component("Person.Wander", wanderFields));
        Load({Walker("Walker", {0, 0, 0}, components)});
    }
    static Person::FollowPath* Path() { return Find<Person::FollowPath>("Walker"); }
    static Person::Wander* Wanderer() { return Find<Person::Wander>("Walker"); }
};

TEST_F(MovementBaseTest, AMissionStartPatternStartsTheBehaviourAndACancelPatternStopsIt) {
    LoadWalker({{"_triggerEvents", {Pattern(EventType::MissionStart)}},
                {"_cancleEvents", {Pattern(EventType::Custom, {"Halt"})}}});
    ASSERT_NE(Path(), nullptr);
    EXPECT_FALSE(Path()->Walking());

    ThrowCustom("Other");
    EXPECT_FALSE(Path()->Walking()) << "a pattern that does not match starts nothing";
    ThrowMissionStart();
    EXPECT_TRUE(Path()->Walking());
    // Fifty frames of 0.02 s make one second, enough to show that the body really moves and not
    // just that the flag is set.
    Steps(50);
    EXPECT_GT(PositionOf("Walker").x, 0.5f);

    ThrowCustom("Halt");
    EXPECT_FALSE(Path()->Walking());
    ThrowMissionStart();
    EXPECT_TRUE(Path()->Walking()) << "without _once a later trigger starts it again";
}

TEST_F(MovementBaseTest, WithOnceEveryEventAfterTheFirstAcceptedTriggerIsIgnoredCancelsIncluded) {
    LoadWalker({{"_once", true},
                {"_triggerEvents", {Pattern(EventType::MissionStart)}},
                {"_cancleEvents", {Pattern(EventType::Custom, {"Halt"})}}});
    // A cancel that comes first must not use up _once, or the mission start below would be
    // ignored.
    ThrowCustom("Halt");
    EXPECT_FALSE(Path()->Triggered()) << "a cancel is no trigger";
    ThrowMissionStart();
    EXPECT_TRUE(Path()->Walking());
    ThrowCustom("Halt");
    EXPECT_TRUE(Path()->Walking()) << "the cancel after the accepted trigger is ignored";
    // Events no longer have any effect, so the walker is stopped by a direct call. Otherwise it
    // would still be walking and the next check could not show whether the trigger was ignored.
    Path()->Disable();
    ThrowMissionStart();
    EXPECT_FALSE(Path()->Walking()) << "and so is a second trigger";
}

TEST_F(MovementBaseTest, AnEventMatchingBothListsStartsTheBehaviourAndStopsItAtOnce) {
    const nlohmann::json go = Pattern(EventType::Custom, {"Go"});
    LoadWalker({{"_triggerEvents", {go}}, {"_cancleEvents", {go}}},
               {{"_triggerEvents", {Pattern(EventType::MissionStart)}}});
    // The wanderer runs first to serve as a witness. A path follower that is not walking looks the
    // same whether it started and stopped or never started, but only a start stops the wanderer.
    ThrowMissionStart();
    EXPECT_TRUE(Wanderer()->Walking());

    ThrowCustom("Go");
    EXPECT_TRUE(Path()->Triggered());
    EXPECT_FALSE(Path()->Walking()) << "stopped again at once";
    EXPECT_FALSE(Wanderer()->Walking()) << "yet it did start: its start stopped the wanderer";
}

TEST_F(MovementBaseTest, APendingDelayedStartIsCancelledByACancelPatternAndANegativeDelayStartsAtOnce) {
    struct Case {
        const char* name;
        float delay;
        bool cancel;
        bool walkingAtOnce;
        bool walkingLater;
    };
    // Each name serves as object name and as cancel parameter, so a cancel reaches its own walker
    // alone. The states are read at 0, 0.5 and 1.2 s around the delay of 1 s.
    const Case cases[] = {{"Delayed", 1.0f, false, false, true},
                          {"Cancelled", 1.0f, true, false, false},
                          {"Negative", -1.0f, false, true, true}};
    std::vector<nlohmann::json> walkers;
    for (const Case& c : cases)
        walkers.push_back(Walker(c.name, {0, 0, 0},
                                 {Component("Person.FollowPath",
                                            PathFields({{"delay", c.delay},
                                                        {"_triggerEvents", {Pattern(EventType::MissionStart)}},
                                                        {"_cancleEvents", {Pattern(EventType::Custom, {c.name})}}}))}));
    Load(walkers);
    ThrowMissionStart();
    for (const Case& c : cases) {
        EXPECT_EQ(Find<Person::FollowPath>(c.name)->Walking(), c.walkingAtOnce) << c.name;
        // The cancel comes right after the trigger, while the start is still pending, so there is
        // no walk to stop, only a start to call off.
        if (c.cancel) ThrowCustom(c.name);
    }
    StepFor(0.5f);
    for (const Case& c : cases)
        EXPECT_EQ(Find<Person::FollowPath>(c.name)->Walking(), c.walkingAtOnce) << c.name << " half-way through";
    // The total is now 1.2 s. The plain delayed start has run out by then, and the cancelled one
    // would have too.
    StepFor(0.7f);
    for (const Case& c : cases) EXPECT_EQ(Find<Person::FollowPath>(c.name)->Walking(), c.walkingLater) << c.name;
}

TEST_F(MovementBaseTest, EventsArrivingWhileTheComponentIsOffAreDroppedNotKept) {
    struct Case {
        const char* name;
        void (*switchOff)(Person::FollowPath&, bool off);
    };
    // Two ways of being off are covered: the component's own switch, and the whole object being
    // inactive while the component stays enabled.
    const Case cases[] = {
        {"SwitchedOff", [](Person::FollowPath& p, bool off) { p.set_enabled(!off); }},
        {"Inactive", [](Person::FollowPath& p, bool off) { p.gameObject()->SetActive(!off); }},
    };
    std::vector<nlohmann::json> walkers;
    for (const Case& c : cases)
        walkers.push_back(Walker(c.name, {0, 0, 0},
                                 {Component("Person.FollowPath",
                                            PathFields({{"_triggerEvents", {Pattern(EventType::MissionStart)}}}))}));
    Load(walkers);
    std::vector<Person::FollowPath*> paths;
    for (const Case& c : cases) {
        paths.push_back(Find<Person::FollowPath>(c.name));
        c.switchOff(*paths.back(), true);
    }
    ThrowMissionStart();
    // Switching on again, with a few frames after it, gives an event that had been stored the
    // chance to start the walk. Triggered must be false too, so the event was not even noted.
    for (size_t i = 0; i < paths.size(); ++i) cases[i].switchOff(*paths[i], false);
    Steps(5);
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_FALSE(paths[i]->Walking()) << cases[i].name;
        EXPECT_FALSE(paths[i]->Triggered()) << cases[i].name;
    }
    // This rules out the other explanation for the silence, namely that switching off had ended
    // the subscription for good.
    ThrowMissionStart();
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_TRUE(paths[i]->Walking()) << cases[i].name << ": switched on again it hears the next event";
}

TEST_F(MovementBaseTest, StartingOneOfTwoBehavioursDisablesTheOther) {
    LoadWalker({{"_triggerEvents", {Pattern(EventType::MissionStart)}}},
               {{"_triggerEvents", {Pattern(EventType::Custom, {"Wander"})}}, {"_stopChance", 0}});
    ThrowMissionStart();
    EXPECT_TRUE(Path()->Walking());
    EXPECT_FALSE(Wanderer()->Walking());
    ThrowCustom("Wander");
    EXPECT_TRUE(Wanderer()->Walking());
    EXPECT_FALSE(Path()->Walking());
    // No event is involved here: the exclusion belongs to the start itself and works in both
    // directions.
    Path()->Enable();
    EXPECT_TRUE(Path()->Walking());
    EXPECT_FALSE(Wanderer()->Walking()) << "an authored Enable takes over the same way";
}

TEST_F(MovementBaseTest, AHitReactionZeroesTheDesiredVelocityUntilItEnds) {
    // Equal Min and Max fix the random speed at 4 m/s. With 15 m to go, one second before the hit
    // and one after it use about 8 m, so the runner cannot arrive and stand still for that reason.
    Load({Walker("Runner", {0, 0, 0},
                 {Component("Tests.RunToPoint", {{"_point", Point({15, 0, 0})}, {"_runSpeed", {{"Min", 4}, {"Max", 4}}}})}),
          Walker("Walker", {0, 0, 5}, {Component("Person.FollowPath", PathFields({{"_moveSpeed", 2}}))})});
    auto* runner = Find<RunToPoint>("Runner");
    auto* path = Find<Person::FollowPath>("Walker");
    runner->Enable();
    path->Enable();
    StepFor(1.0f);
    Engine::Rigidbody* body = runner->GetComponent<Engine::Rigidbody>();
    EXPECT_GT(body->velocity().magnitude(), 2.0f);

    for (const char* name : {"Runner", "Walker"})
        Engine::GameObject::Find(name)->SendMessage("DamageHit", {}, Engine::SendMessageOptions::DontRequireReceiver);
    // The pursuit point is read after the hit and before the next frame, so the exact comparison
    // below covers the whole reaction.
    const Engine::Vector3 pursuit = path->TargetPosition();
    StepFor(2.0f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f) << "the run's desired velocity is zero";
    EXPECT_EQ(path->TargetPosition(), pursuit) << "the path's pursuit point holds";

    for (const char* name : {"Runner", "Walker"})
        Engine::GameObject::Find(name)->SendMessage("DamageHitEnded", {}, Engine::SendMessageOptions::DontRequireReceiver);
    StepFor(1.0f);
    EXPECT_GT(body->velocity().magnitude(), 2.0f);
    // At 2 m/s a second of walking should move the point by about 2 m, so a gain of 1 m leaves
    // room for the restart.
    EXPECT_GT(path->TargetPosition().x, pursuit.x + 1.0f);
}

TEST_F(MovementBaseTest, AnIdleNavigationBehaviourThatGotAHitStartsWithTheInjuryFactor) {
    Load({Walker("Runner", {0, 0, 0},
                 {Component("Tests.RunToPoint", {{"_point", Point({15, 0, 0})},
                                                 {"_runSpeed", {{"Min", 4}, {"Max", 4}}},
                                                 {"_injurySpeedMultiplier", 0.5}})})});
    auto* runner = Find<RunToPoint>("Runner");
    // Two full hits each apply the factor of 0.5, so 1 becomes 0.5 and then 0.25. They are sent
    // before Enable to show that an idle behaviour keeps the injury for its later start.
    for (const char* message : {"DamageHit", "DamageHitEnded", "DamageHit", "DamageHitEnded"})
        runner->gameObject()->SendMessage(message, {}, Engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_FALSE(runner->Running());
    EXPECT_FLOAT_EQ(runner->CurrentInjuryMultiplier(), 0.25f) << "the factors multiply";
    runner->Enable();
    StepFor(2.0f);
    // The drawn speed of 4 m/s times 0.25 gives 1 m/s. After 2 s the runner is still far from its
    // point 15 m away, so this is its running speed.
    EXPECT_NEAR(runner->GetComponent<Engine::Rigidbody>()->velocity().magnitude(), 1.0f, 0.05f);
}

TEST_F(MovementBaseTest, TheClipBehaviourMakesTheBodyKinematicWhileItPlaysAndDisableMakesItDynamic) {
    // The clip has to be in the resource source before the scene loads, because the scene names it
    // as @Tests/Wave.
    source->Set("resources/Tests/Wave.json", R"({"type": "Engine.AnimationClip", "fields": {"length": 2, "wrapMode": 2}})");
    Load({Walker("Dancer", {0, 0, 0},
                 {{{"type", "Engine.Animation"}, {"fields", {{"clip", "@Tests/Wave"}, {"clips", {"@Tests/Wave"}}}}},
                  Component("Person.Animation", {{"_animationName", "Wave"}, {"_playbackSpeed", -1}})})});
    auto* dance = Find<Person::Animation>("Dancer");
    auto* player = Find<Engine::Animation>("Dancer");
    Engine::Rigidbody* body = dance->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(player, nullptr);
    // The body starts out dynamic, so the kinematic state after Enable is the behaviour's doing.
    EXPECT_FALSE(body->isKinematic());

    dance->Enable();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(player->isPlaying());
    // The state may be null. Reporting that as a failure instead of using the pointer lets the
    // checks on Disable below still run.
    if (Engine::AnimationState* state = player->GetState("Wave")) {
        EXPECT_FLOAT_EQ(state->speed(), -1.0f);
        // With a speed of -1 the clip runs toward 0, so it has to begin at its length of 2 s; from
        // 0 there would be nothing left to play backward.
        EXPECT_FLOAT_EQ(state->time(), 2.0f) << "a backward clip starts at its end";
    } else {
        ADD_FAILURE() << "no state for the clip";
    }

    dance->Disable();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(player->isPlaying());
}
