// Timed spawners in a described mission in play: the drawn total, the alive limit, the order of the
// end notices, the bodies removed three frames after they exceed the limit, the stopping events, the
// counts that follow every target of the level, the HUD panel, the area draw, and the authoring faults.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "framework/random/random_generator.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/mission/spawn/target_generator.hpp"
#include "game/mission/spawn/timed_spawner.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/levels/level_data.hpp"
#include "engine/localization/localization.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/game/mission/shipped_road_fixture.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/shipped_types.hpp"

namespace MissionTests {
namespace {

using TestSupport::Driver;
using EventType = EventManager::EventType;

// A person model of the shipped city bundle: the spawner does not care what it spawns.
constexpr const char* kTemplate = "Persons/Man_A";

// Each test follows the same path: Play describes a level around one spawner, loads it and starts
// the mission, Go fires the trigger, and the Driver steps time while `spawned` collects what comes
// out. A case in a loop must call FreshRun before Play, or it would go on in the previous case's
// game.
class TimedSpawnerTest : public MissionTest {
protected:
    // The next run of the game on the same described content, for the next case of a table.
    void FreshRun() {
        // The order matters: the shipped types, the recording controller and the described content
        // are registered again after NextRun has begun the new run, because the next Play loads
        // its mission from them.
        NextRun();
        TestSupport::RegisterShippedTypes();
        Engine::RegisterType<RecordingLevelController>("Tests.RecordingLevelController");
        Engine::Content::AddSource(source, 10);
    }

    // The generator gets no fields, so it keeps its default radius. Tests can therefore expect a
    // spawn exactly at `at`.
    static nlohmann::json Area(const std::string& name, Engine::Vector3 at) {
        return {{"name", name}, {"position", {at.x, at.y, at.z}}, {"components", {{{"type", "TargetGenerator"}}}}};
    }

    // A mission in play (no target-zero win) with the spawner "Spawner" of `type`: enabled by the
    // custom event "Go", spawning `kTemplate` at once and then every 0.5 s, over two areas of radius 0
    // at x = -10 and x = 10 unless `children` says otherwise. `fields` go over these.
    TimedSpawnerBase* Play(const nlohmann::json& fields, nlohmann::json children = nullptr, const std::string& type = "TimedSpawner",
                       const nlohmann::json& more = nlohmann::json::array()) {
        // The upper end of a total is left out of the draw when it lies above the lower one: 3 to
        // 4 gives 3. Both limits of 10 lie above the default total, so neither interferes unless a
        // test lowers it.
        nlohmann::json spawner = {{"_startDelay", {{"Min", 0}, {"Max", 0}}},
                                  {"_spawnTotal", {{"Min", 3}, {"Max", 4}}},
                                  {"_spawnInterval", {{"Min", 0.5}, {"Max", 0.5}}},
                                  {"_spawnedLimit", 10},
                                  {"_destroyedLimit", 10},
                                  {"_spawnsList", {kTemplate}},
                                  {"_triggerEvents", {{{"eventType", 8}, {"parameters", {"Go"}}}}}};
        // The merge replaces whole top-level keys, so a test that changes `_spawnTotal` must give
        // both Min and Max. Play({}) arrives here as a null value, which update would refuse with
        // an exception, hence the check.
        if (fields.is_object()) spawner.update(fields);
        // Null means the two default areas, while an explicit empty array means a spawner with no
        // area at all. The order counts too: index 0 of an area draw is the left one, index 1 the
        // right one.
        if (children.is_null()) children = {Area("AreaLeft", {-10, 0, 30}), Area("AreaRight", {10, 0, 30})};
        nlohmann::json objects = {{{"id", "spawner"}, {"name", "Spawner"}, {"position", {0, 0, 30}},
                                   {"components", {{{"type", type}, {"fields", spawner}}}}, {"children", children}}};
        for (const auto& object : more) objects.push_back(object);
        // Without a win at zero targets, tests can eliminate as many targets as they like and the
        // mission goes on.
        DescribeMission({{"_winOnTargetZero", false}}, objects);
        controller = LoadMission();
        // A failed load comes back as null, so every caller asserts on the result before using it.
        if (!controller) return nullptr;
        ::Bundles* bundles = App::Bundles();
        bundles->Initialize();
        // The template must be loadable before the mission starts. Several tests expect an object
        // in the very first frame after Go, and a bundle still loading would spoil that timing.
        EXPECT_TRUE(Driver::StepUntil([&] { return bundles->LoadAsset<Engine::GameObject>(kTemplate) != nullptr; }, 300));
        Briefing()->OnStartMission();
        Driver::StepFrames(2);
        // The lookup goes by the base class, so the same helper serves both TimedSpawner and
        // TimedSpawnerT.
        auto* found = Engine::GameObject::Find("Spawner")->GetComponent<TimedSpawnerBase>();
        EXPECT_NE(found, nullptr);
        if (!found) return nullptr;
        // A test may call Play twice, so the list is emptied before the new spawner is watched.
        // Otherwise objects of the first mission would be counted with those of the second.
        spawned.clear();
        spawnedConnection = found->ObjectSpawned.Subscribe([this](Engine::GameObject* object) { spawned.emplace_back(object); });
        return found;
    }

    // The event type and the single parameter must both agree with the `_triggerEvents` entry that
    // Play writes, or the spawner would stay idle.
    static void Go() { EventManager::ThrowEvent(EventType::Custom, nullptr, {"Go"}); }
    // Eliminates a target that did not come from any spawner.
    void EliminateStranger(const std::string& name = "Stranger") {
        // The object is created on the spot and never passed through ObjectSpawned, so it reaches
        // the spawner only through the controller's notice that a target was eliminated.
        controller->OnTargetEliminated(Engine::GameObject::Create(name), false);
    }
    static Kestrova::UI::Game::GameScreen::UIHUD* Hud() { return LevelController::Instance()->HUD(); }

    // Null until Play has loaded a mission, so EliminateStranger may only be called after a
    // successful Play.
    RecordingLevelController* controller = nullptr;
    // Objects in the order they were spawned. The references do not keep an object alive: one that
    // has been removed tests as false, which is how the tests see a body go.
    std::vector<Engine::Ref<Engine::GameObject>> spawned;
    // Held by the fixture rather than by Play, because the spawns it listens for come after Play
    // has returned.
    Engine::Connection spawnedConnection;
};

// With nobody eliminated, the number spawned is the smaller of the drawn total and the alive
// limit. A spawner held back by the limit keeps running, since its total is not used up.
TEST_F(TimedSpawnerTest, TheDrawnTotalSpawnsExactlyAndTheAliveLimitHoldsForBothTypes) {
    struct Case {
        const char* type;
        float min, max;
        int limit;
        int expected;
    };
    // The totals drawn are 3, 3, 5 and 5. The first two cases reach their total, a limit of 0 lets
    // nothing out, and a limit of 2 stops at two with three left.
    for (const Case& c : {Case{"TimedSpawner", 3, 4, 10, 3}, Case{"TimedSpawnerT", 3, 3, 10, 3}, Case{"TimedSpawner", 5, 6, 0, 0},
                          Case{"TimedSpawnerT", 5, 6, 2, 2}}) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.min) + ".." + std::to_string(c.max) + " limit " +
                     std::to_string(c.limit));
        FreshRun();
        TimedSpawnerBase* spawner =
            Play({{"_spawnTotal", {{"Min", c.min}, {"Max", c.max}}}, {"_spawnedLimit", c.limit}}, nullptr, c.type);
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(spawner->GetComponent<TimedSpawner>() != nullptr, std::string(c.type) == "TimedSpawner")
            << "a lookup of one type never finds the other";
        EXPECT_TRUE(spawned.empty()) << "nothing before the trigger";
        Go();
        // Five seconds hold about ten intervals of 0.5 s, far more than the largest total needs,
        // so a shortfall can only come from the limit.
        Driver::StepSeconds(5.0f);
        EXPECT_EQ(static_cast<int>(spawned.size()), c.expected);
        EXPECT_EQ(spawner->SpawnedCount(), c.expected);
        // The lower bound stands for the drawn total. In the last case that is 5 - 2 = 3 spawns
        // left, and the spawner must still be running.
        EXPECT_EQ(spawner->SpawnLeft(), static_cast<int>(c.min) - c.expected);
        EXPECT_EQ(spawner->Running(), c.expected != static_cast<int>(c.min)) << "spawning ends only with the total";
    }
}

TEST_F(TimedSpawnerTest, SpawnsComeOneIntervalApartNamedByTheAliveCountAndTargetedByTheSpawnActions) {
    // The spawn action switches its target off: every new object, not only the first, is its target.
    const nlohmann::json hide = {{"actions", {{{"Type", 4}}}}};
    TimedSpawnerBase* spawner = Play({{"_spawnTotal", {{"Min", 4}, {"Max", 4}}}, {"_onSpawnAction", hide}});
    ASSERT_NE(spawner, nullptr);
    Go();
    Driver::StepFrames(1);
    ASSERT_EQ(spawned.size(), 1u) << "no start delay: the first spawn comes in the first frame";
    // The checks close in on the interval from both sides: 0.45 s after the first spawn there is
    // still one object, and at 0.55 s there are two.
    Driver::StepSeconds(0.45f);
    EXPECT_EQ(spawned.size(), 1u);
    Driver::StepSeconds(0.1f);
    ASSERT_EQ(spawned.size(), 2u);
    // This lowers the alive count from two to one before the third spawn. The number in a name is
    // the count of living objects at that moment, so the third becomes Man_A1 again instead of
    // Man_A2. Names are therefore not unique.
    controller->OnTargetEliminated(spawned[0].get(), false);
    Driver::StepSeconds(0.5f);
    ASSERT_EQ(spawned.size(), 3u);
    std::vector<std::string> names;
    for (const auto& object : spawned) {
        ASSERT_TRUE(object);
        names.push_back(object->name());
        EXPECT_FALSE(object->activeSelf()) << object->name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Man_A0", "Man_A1", "Man_A1"})) << "one alive when the third spawned";
}

TEST_F(TimedSpawnerTest, TheLastSpawnRaisesObjectSpawnedThenSpawnEndedThenRunsTheEndActions) {
    // The end action throws a custom event of its own, which lets the test see from outside when
    // the actions run.
    const nlohmann::json ended = {{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {"SpawnsOver"}}}}}}}};
    TimedSpawnerBase* spawner = Play({{"_spawnTotal", {{"Min", 2}, {"Max", 2}}}, {"_onSpawnEnded", ended}});
    ASSERT_NE(spawner, nullptr);
    // All three listeners write into one recorder, so the lines show the order across different
    // signals and not just that each was raised.
    TestSupport::Recorder order;
    Engine::Connection a = spawner->ObjectSpawned.Subscribe([&](Engine::GameObject* o) { order.Add("spawned " + o->name()); });
    Engine::Connection b = spawner->SpawnEnded.Subscribe([&] { order.Add("ended"); });
    Engine::Connection c = EventManager::Instance()->NotifyEvent.Subscribe([&](const EventManager::Event& ev) {
        // The trigger passes through the event manager as well. Comparing the whole parameter list
        // keeps it out of the record.
        if (ev.parameters == std::vector<std::string>{"SpawnsOver"}) order.Add("end actions");
    });
    Go();
    Driver::StepSeconds(3.0f);
    EXPECT_EQ(order.lines(), (std::vector<std::string>{"spawned Man_A0", "spawned Man_A1", "ended", "end actions"}));
}

// The limit is two bodies and a third elimination exceeds it. The three cases share every step up
// to that point and differ only in how long the oldest body then stays.
TEST_F(TimedSpawnerTest, BodiesBeyondTheLimitGoThreeFramesLaterLaterInATournamentNeverInTheKillCamera) {
    struct Case {
        const char* name;
        bool tournament;
        bool killCam;
    };
    for (const Case& c : {Case{"mission", false, false}, Case{"tournament", true, false}, Case{"kill camera", false, true}}) {
        SCOPED_TRACE(c.name);
        FreshRun();
        TimedSpawnerBase* spawner = Play({{"_destroyedLimit", 2}, {"_spawnTotal", {{"Min", 5}, {"Max", 5}}}});
        ASSERT_NE(spawner, nullptr);
        // The level type is changed after the mission has loaded but before the trigger, so it is
        // in place for every spawn and elimination.
        if (c.tournament) App::CurrentLevel()->SetLevelType(LevelData::Type::WorldTour);
        Go();
        // Spawns come at about 0, 0.5 and 1.0 s, so 1.2 s gives exactly three of the five.
        Driver::StepSeconds(1.2f);
        ASSERT_EQ(spawned.size(), 3u);
        const std::vector<Engine::Ref<Engine::GameObject>> bodies = spawned;
        controller->OnTargetEliminated(bodies[0].get(), false);
        controller->OnTargetEliminated(bodies[1].get(), false);
        // Five frames are longer than the three-frame wait, so a removal wrongly started by either
        // of the first two eliminations would have shown by now.
        Driver::StepFrames(5);
        EXPECT_TRUE(bodies[0] && bodies[1]) << "two bodies stay";
        // The state must change before the third elimination, because that is the one that puts
        // the count over the limit.
        if (c.killCam) controller->SetState(LevelController::LevelState::KillCam);
        controller->OnTargetEliminated(bodies[2].get(), false);
        Driver::StepFrames(2);
        EXPECT_TRUE(bodies[0]) << "not before the third frame's end";
        Driver::StepFrames(1);
        if (c.killCam) {
            // Four seconds outlast both the three frames of a mission and the extra three seconds
            // of a tournament, so the body is kept and not merely late.
            Driver::StepSeconds(4.0f);
            EXPECT_TRUE(bodies[0]) << "left in place during the kill camera";
        } else if (c.tournament) {
            // The three frames have already passed here. At 2.9 s more the body still lies there,
            // and at 3.1 s it is gone, which brackets the extra three seconds.
            Driver::StepSeconds(2.9f);
            EXPECT_TRUE(bodies[0]) << "three seconds more in a tournament";
            Driver::StepSeconds(0.2f);
            EXPECT_FALSE(bodies[0]);
        } else {
            EXPECT_FALSE(bodies[0]) << "the oldest body goes";
        }
        EXPECT_TRUE(bodies[1] && bodies[2]) << "only the oldest";
    }
}

// One removal is far below the limit of five bodies, so the limit cannot be what takes the object
// away. The removal also lowers the total, from 3 to 2.
TEST_F(TimedSpawnerTest, ARemovalWithoutAKillTakesThatObjectThreeFramesLater) {
    TimedSpawnerBase* spawner = Play({{"_destroyedLimit", 5}});
    ASSERT_NE(spawner, nullptr);
    Go();
    Driver::StepFrames(1);
    ASSERT_EQ(spawned.size(), 1u);
    controller->OnTargetRemoved(spawned[0].get());
    EXPECT_EQ(spawner->TotalCount(), 2);
    Driver::StepFrames(2);
    EXPECT_TRUE(spawned[0]);
    Driver::StepFrames(1);
    EXPECT_FALSE(spawned[0]);
}

// Either event ends the spawning for good but leaves the unspent count as it was: five drawn, one
// spawned, four left.
TEST_F(TimedSpawnerTest, FailMissionAndKillCamEndedStopSpawningWithSpawnsLeft) {
    for (EventType stop : {EventType::FailMission, EventType::KillCamEnded}) {
        SCOPED_TRACE(static_cast<int>(stop));
        FreshRun();
        TimedSpawnerBase* spawner = Play({{"_spawnTotal", {{"Min", 5}, {"Max", 5}}}});
        ASSERT_NE(spawner, nullptr);
        Go();
        Driver::StepFrames(1);
        ASSERT_EQ(spawned.size(), 1u);
        EventManager::ThrowEvent(stop);
        // Three seconds would be enough for all four remaining spawns at 0.5 s each, so the
        // unchanged size shows a stop and not a delay.
        Driver::StepSeconds(3.0f);
        EXPECT_EQ(spawned.size(), 1u);
        EXPECT_FALSE(spawner->Running());
        EXPECT_EQ(spawner->SpawnLeft(), 4);
    }
}

// The total falls from 2 through 1, 0 and -1 to -2. The first elimination comes before the trigger
// and is not counted. After the first frame no time is stepped, so no second spawn disturbs the
// numbers.
TEST_F(TimedSpawnerTest, CountsFollowEveryTargetOfTheLevelAndAllDestroyedRunsOnlyAtExactlyZero) {
    const nlohmann::json allGone = {{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {"AllGone"}}}}}}}};
    TimedSpawnerBase* spawner = Play({{"_spawnTotal", {{"Min", 2}, {"Max", 2}}}, {"_onAllDestroyed", allGone}, {"_showCountOnHUD", true},
                                  {"_hudCaptionKey", "Targets"}});
    ASSERT_NE(spawner, nullptr);
    int allGoneRuns = 0;
    Engine::Connection watch = EventManager::Instance()->NotifyEvent.Subscribe([&](const EventManager::Event& ev) {
        if (ev.parameters == std::vector<std::string>{"AllGone"}) ++allGoneRuns;
    });
    EliminateStranger("Before");
    EXPECT_EQ(spawner->TotalCount(), 2) << "not listening before it is enabled";
    Go();
    // The panel is read straight after Go with no frame in between: the trigger itself must fill
    // it.
    EXPECT_TRUE(Hud()->ShowOnScreenInfo1());
    EXPECT_EQ(Hud()->OnScreenInfoCaption(), "Targets");
    EXPECT_EQ(Hud()->OnScreenInfoCotent(), "2") << "the spawns left when enabled";
    Driver::StepFrames(1);
    EliminateStranger();
    EXPECT_EQ(spawner->TotalCount(), 1);
    EXPECT_EQ(Hud()->OnScreenInfoCotent(), "1");
    // One object had spawned in the frame before, so the count goes from 1 to 0 although that
    // object is still alive.
    EXPECT_EQ(spawner->SpawnedCount(), 0) << "a stranger's elimination frees a slot too";
    EliminateStranger();
    EXPECT_EQ(allGoneRuns, 1);
    EliminateStranger();
    // A target that leaves counts like an eliminated one, taking the total from -1 to -2 without
    // running the actions again.
    controller->OnTargetRemoved(Engine::GameObject::Create("Leaver"));
    EXPECT_EQ(spawner->TotalCount(), -2) << "more eliminations than the total";
    EXPECT_EQ(Hud()->OnScreenInfoCotent(), "-2");
    EXPECT_EQ(allGoneRuns, 1) << "only the one that reached zero";
}

// Go is thrown three times: during the start delay, after the last spawn and, of course, first of
// all. Only the first may have an effect.
TEST_F(TimedSpawnerTest, ATriggerThatMatchesAgainIsIgnoredAndAnEliminationCountsOnce) {
    TimedSpawnerBase* spawner = Play({{"_spawnTotal", {{"Min", 2}, {"Max", 2}}}, {"_startDelay", {{"Min", 1}, {"Max", 1}}}});
    ASSERT_NE(spawner, nullptr);
    Go();
    Driver::StepSeconds(0.5f);
    const float interval = spawner->CurrentInterval();
    Go();
    EXPECT_EQ(spawner->CurrentInterval(), interval) << "no new start delay";
    // Together with the first half second this makes 2.5 s. With a start delay of 1 s the two
    // spawns fall at about 1.0 and 1.5 s, so the spawner has ended by then.
    Driver::StepSeconds(2.0f);
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_FALSE(spawner->Running());
    Go();
    Driver::StepSeconds(2.0f);
    EXPECT_EQ(spawned.size(), 2u) << "an ended spawner stays ended";
    // One elimination must take the total from 2 to 1. A listener added again by each repeated
    // trigger would have lowered it further.
    EliminateStranger();
    EXPECT_EQ(spawner->TotalCount(), 1);
}

// Two switches are at work: set_enabled turns the component on and off, while Enabled() tells
// whether the trigger has been accepted. A trigger thrown while the component is off is lost, not
// kept for later.
TEST_F(TimedSpawnerTest, ADisabledSpawnerIgnoresItsTriggerAndOneSwitchedBackOnKeepsCounting) {
    TimedSpawnerBase* spawner = Play({});
    ASSERT_NE(spawner, nullptr);
    spawner->set_enabled(false);
    Go();
    spawner->set_enabled(true);
    Driver::StepSeconds(1.0f);
    EXPECT_TRUE(spawned.empty());
    EXPECT_FALSE(spawner->Enabled());

    Go();
    ASSERT_TRUE(spawner->Enabled());
    spawner->set_enabled(false);
    EliminateStranger();
    EXPECT_EQ(spawner->TotalCount(), 3) << "not listening while off";
    spawner->set_enabled(true);
    // The total goes from 3 to 2. A result of 1 would mean that switching back on had added a
    // second listener beside the first.
    EliminateStranger();
    EXPECT_EQ(spawner->TotalCount(), 2) << "listening again, once";
}

TEST_F(TimedSpawnerTest, TheAreaIsAMissionDrawWhileARandomMissionRunsAndAnEngineDrawOtherwise) {
    TimedSpawnerBase* spawner = Play({{"_spawnTotal", {{"Min", 6}, {"Max", 6}}}});
    ASSERT_NE(spawner, nullptr);
    // Two generators with the same seed give the same sequence, so `replay` can later predict
    // every area that `mission` chose.
    Framework::RandomGenerator mission(777);
    RandomMission::LinkedWaypoint::SetMissionRandom(&mission);
    Go();
    Driver::StepSeconds(3.0f);
    // The global pointer refers to a local object, so it is cleared before the assertion below,
    // which could leave the test early.
    RandomMission::LinkedWaypoint::SetMissionRandom(nullptr);
    ASSERT_EQ(spawned.size(), 6u);
    Framework::RandomGenerator replay(777);
    for (const auto& object : spawned) {
        // One draw of 0 or 1 per spawn, in spawn order: 0 is the left area at -10, 1 the right at
        // 10. Any further draw by the spawner from this generator would shift the sequence and
        // break the match.
        const float expected = replay.Range(0, 2) == 0 ? -10.0f : 10.0f;
        EXPECT_FLOAT_EQ(object->transform()->position().x, expected) << object->name();
    }

    FreshRun();
    spawner = Play({{"_spawnTotal", {{"Min", 8}, {"Max", 8}}}});
    ASSERT_NE(spawner, nullptr);
    Go();
    Driver::StepSeconds(4.0f);
    ASSERT_EQ(spawned.size(), 8u) << "no random mission: the engine's random chooses";
    int left = 0;
    // These draws are not replayed, so the test only asks that both areas were used.
    for (const auto& object : spawned) left += object->transform()->position().x < 0.0f ? 1 : 0;
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 8);
}

TEST_F(TimedSpawnerTest, TheOverrideDropsOntoTheGroundAndNoAreaNorOverrideSpawnsNothingWithAnError) {
    const nlohmann::json ground = {{"name", "Ground"}, {"position", {5, -3, 60}},
                                   {"components", {{{"type", "Engine.BoxCollider"}, {"fields", {{"size", {10, 1, 10}}}}}}}};
    const nlohmann::json spot = {{"id", "spot"}, {"name", "Spot"}, {"position", {5, 10, 60}}};
    // The empty child list leaves no area, so the position can come only from the override, which
    // names the other object by its id.
    TimedSpawnerBase* spawner = Play({{"_spawnTotal", {{"Min", 1}, {"Max", 1}}}, {"_spawnPositionOverride", "#spot"}, {"_spawnOnGround", true}},
                                 nlohmann::json::array(), "TimedSpawner", {ground, spot});
    ASSERT_NE(spawner, nullptr);
    Go();
    Driver::StepFrames(2);
    ASSERT_EQ(spawned.size(), 1u);
    const Engine::Vector3 at = spawned[0]->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 5.0f);
    EXPECT_NEAR(at.y, -2.5f, 1e-3) << "on the ground's top face";
    EXPECT_FLOAT_EQ(at.z, 60.0f);

    FreshRun();
    spawner = Play({}, nlohmann::json::array());
    ASSERT_NE(spawner, nullptr);
    // The error has to be announced before Go, since the spawner reports it once it is triggered.
    // No spawn is used up: all three are still left.
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "TimedSpawner has no spawn area and no spawn position override");
    Go();
    Driver::StepSeconds(2.0f);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(spawner->SpawnLeft(), 3);
}

// An attempt that yields no object still waits out a new interval, but it does not lower what is
// left, so the spawner keeps trying.
TEST_F(TimedSpawnerTest, AnEmptyTemplateListOrANameThatLoadsNothingSpendsTheAttempt) {
    for (const nlohmann::json& list : {nlohmann::json::array(), nlohmann::json::array({""})}) {
        SCOPED_TRACE(list.dump());
        FreshRun();
        TimedSpawnerBase* spawner = Play({{"_spawnsList", list}});
        ASSERT_NE(spawner, nullptr);
        Go();
        // At 0.5 s per interval this covers about three attempts, so the checks below see a
        // spawner that has already failed more than once.
        Driver::StepSeconds(1.2f);
        EXPECT_TRUE(spawned.empty());
        EXPECT_TRUE(spawner->Running()) << "the attempts go on";
        EXPECT_GT(spawner->CurrentInterval(), 0.0f) << "each attempt redrew the interval";
    }
}

// Adds nothing to its base; it gives the shipped-mission test a suite name of its own.
class ShippedSpawnerTest : public ShippedRoadTest {};

TEST_F(ShippedSpawnerTest, TheCityMultiKillSpawnsStreetTargetsFromMissionStartAndShowsWhatIsLeft) {
    // The first region's repetition level is the one played: its seed fixes the random layout.
    App::User()->Regions().SetSelectedLevel(*App::User()->Regions().At(0)->RepetitionLevels()->At(0));
    LevelController* controller = LoadMissionSceneByItself("MissionCityRepB");
    ASSERT_NE(controller, nullptr);
    auto* street = Engine::GameObject::Find("SpawnerStreet")->GetComponent<TimedSpawner>();
    auto* roofs = Engine::GameObject::Find("SpawnerRooftops")->GetComponent<TimedSpawnerT>();
    ASSERT_TRUE(street && roofs);
    // Read before the mission starts, while nothing has been spawned or eliminated, so it is the
    // drawn total that the panel must show later.
    const int total = street->TotalCount();
    EXPECT_GE(total, 3);
    EXPECT_LE(total, 4);
    std::vector<Engine::Ref<Engine::GameObject>> spawned;
    Engine::Connection watch = street->ObjectSpawned.Subscribe([&](Engine::GameObject* o) { spawned.emplace_back(o); });
    // Taken before any spawn, so the final check can tell spawned targets from those placed with
    // the level.
    const int placed = controller->TargetCount();
    Briefing()->OnStartMission();
    ASSERT_TRUE(Driver::StepUntil([&] { return street->Running(); }, 5));
    EXPECT_FALSE(roofs->Running()) << "the rooftops wait for the street";
    auto* hud = controller->HUD();
    EXPECT_TRUE(hud->ShowOnScreenInfo1());
    EXPECT_EQ(hud->OnScreenInfoCaption(), Engine::Localization::Get("SpawnerTargetsCaption"));
    EXPECT_EQ(hud->OnScreenInfoCotent(), std::to_string(total));
    ASSERT_TRUE(Driver::StepUntil([&] { return spawned.size() == 2; }, 60 * 8));
    // Nobody is eliminated, so no slot becomes free and five more seconds must not bring a third
    // target.
    Driver::StepSeconds(5.0f);
    EXPECT_EQ(spawned.size(), 2u) << "two alive at most";
    for (const auto& target : spawned) {
        ASSERT_TRUE(target);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and allows the number at the end.
        EXPECT_EQ(target->name().rfind("StreetTarget", 0), 0u) << target->name();
        // On the disc of one of the street's spawn areas that the build kept (the chosen player spot's paths).
        const Engine::Vector3 at = target->transform()->position();
        bool onArea = false;
        for (TargetGenerator* area : Engine::GameObject::Find("SpawnerStreet")->GetComponentsInChildren<TargetGenerator>()) {
            const Engine::Vector3 centre = area->transform()->position();
            // Only the horizontal distance counts, so a target may stand at another height than
            // its area. The small margin absorbs rounding for a target right on the rim.
            onArea = onArea || std::hypot(at.x - centre.x, at.z - centre.z) <= area->SpawnRadius() + 1e-3f;
        }
        EXPECT_TRUE(onArea) << at.x << " " << at.z;
    }
    EXPECT_EQ(controller->TargetCount(), placed + 2) << "spawned street targets are mission targets";
}

}  // namespace
}  // namespace MissionTests
