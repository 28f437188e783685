// Seeking: a run to an object drawn once among the level's tagged persons and kept, the arrival actions
// and the deactivation, no candidate (nothing runs), a target gone during the run, a seeker drawing
// itself; and the run toward the player, as near as the navigation mesh reaches, with its running
// caution judged on the speed of the run before.
#include <gtest/gtest.h>

#include "game/mission/level_controller.hpp"
#include "game/npc/awareness/people_shouting.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "game/npc/movement/go_to_closest_point_to_player.hpp"
#include "game/npc/movement/seek_target.hpp"
#include "game/player/character_shooter.hpp"
#include "tests/game/npc/movement_fixture.hpp"

namespace {

using Engine::Vector3;

// The event's parameter list holds exactly one string, which is the form `EventsWith` counts. A
// test tells its arrival list from other traffic by the word it passes here.
nlohmann::json Arrival(const std::string& parameter) {
    return {{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {parameter}}}}}}}};
}

}  // namespace

// Each test loads its own scene through `LoadScene`, starts a run with `Enable` and then steps
// time. The crowd and the recorded bus events show the side effects that the seeker's own getters
// do not.
class SeekTest : public MovementTests::MovementTest {
protected:
    void LoadScene(std::vector<nlohmann::json> objects) {
        // The crowd object has to be in the list before `Load`, because the `Find` below
        // dereferences its result at once.
        objects.push_back({{"name", "Crowd"}});
        Load(objects);
        shouting = Engine::GameObject::Find("Crowd")->AddComponent<PeopleShouting>();
        // The state is set before recording starts and before a test enables a seeker, so the runs
        // in this suite begin while the level is in `Sniping`.
        LevelController::Instance()->SetState(LevelController::LevelState::Sniping);
        RecordBus();
    }
    // A living person at `position` with the tag and the components.
    static nlohmann::json Body(const std::string& name, Vector3 position, const std::string& tag,
                               nlohmann::json components = nlohmann::json::array()) {
        nlohmann::json object = PersonObject(name, nlohmann::json::object());
        object["position"] = Point(position);
        object["tag"] = tag;
        // Components are appended, so whatever `PersonObject` already put in the list stays in
        // front of them.
        for (auto& component : components) object["components"].push_back(component);
        return object;
    }
    // The whole parameter list is compared, so an event carrying the word plus a second parameter
    // does not count. The event type is not looked at, which means a test's word must not be used
    // by another event.
    int EventsWith(const std::string& parameter) const {
        int count = 0;
        for (const auto& ev : busEvents)
            if (ev.parameters == std::vector<std::string>{parameter}) ++count;
        return count;
    }
    PeopleShouting* shouting = nullptr;
};

// Two candidates share the tag, so a seeker that drew again at a later start would sooner or later
// show the other one. The speed behaves the other way round: it is drawn again at a start during
// the run, while the target is kept.
TEST_F(SeekTest, ATaggedDrawIsKeptForLaterStartsAndTheArrivalRunsItsActionsAndDeactivates) {
    const nlohmann::json seek = {{"_tagForSeeking", "Friend"}, {"_seeksPerson", true}, {"_OnArrived", Arrival("Arrived")}};
    // Both friends stand about 11.3 m from the seeker, and the stranger only 8 m. A choice by
    // distance that ignored the tag would therefore take the stranger and fail the name check.
    LoadScene({Body("FriendA", {8, 0, 8}, "Friend"), Body("FriendB", {-8, 0, 8}, "Friend"),
               Body("Stranger", {0, 0, -8}, "Untagged"),
               Walker("Seeker", {0, 0, 0}, {Component("Person.SeekTarget", seek)})});
    auto* seeker = Find<Person::SeekTarget>("Seeker");
    seeker->Enable();
    ASSERT_TRUE(seeker->Running());
    Engine::GameObject* drawn = seeker->GetTarget();
    ASSERT_NE(drawn, nullptr);
    // Which friend comes out is left to the draw, so either name passes. The later checks compare
    // with the object drawn here.
    EXPECT_TRUE(drawn->name() == "FriendA" || drawn->name() == "FriendB") << drawn->name();
    EXPECT_EQ(seeker->Target(), drawn->transform()->position());
    EXPECT_EQ(shouting->ShoutCount(), 1) << "a bystander's run makes the crowd shout";

    // The facing is taken after the start and before the first step, so a turn made during the
    // half second of running would show.
    const Engine::Quaternion facing = seeker->transform()->rotation();
    StepFor(0.5f);
    EXPECT_EQ(seeker->transform()->rotation(), facing) << "with the default turning rate of 0 it never turns";
    // This must be read before the second `Enable`, which replaces it.
    const float speed = seeker->CurrentRunSpeed();
    seeker->Enable();
    EXPECT_TRUE(seeker->Running());
    EXPECT_NE(seeker->CurrentRunSpeed(), speed) << "a start during the run draws a new speed for it";

    // Five restarts make a lucky repeat unlikely: if an even draw between the two friends were
    // made at each start, all five would match by chance in 1 of 32 runs.
    for (int start = 0; start < 5; ++start) {
        seeker->Disable();
        seeker->Enable();
        EXPECT_EQ(seeker->GetTarget(), drawn) << "the draw is kept";
    }
    // Deactivation is the signal for arrival here, since this seeker leaves `_deactivateOnArrival`
    // at its default. The assertion stops the test on a timeout, because the distance and event
    // checks below mean nothing without an arrival.
    ASSERT_TRUE(StepUntil([&] { return !seeker->gameObject()->activeSelf(); }, 10.0f));
    EXPECT_EQ(EventsWith("Arrived"), 1);
    EXPECT_LT(Vector3::Distance(seeker->transform()->position(), drawn->transform()->position()), 0.6f);
    EXPECT_FALSE(seeker->Running());
}

// Starting a seek has effects that do not depend on finding a target: other movement stops and the
// caution is raised. The shout does depend on it, so a change that moves the candidate check
// earlier or later in the start would break one half of these expectations.
TEST_F(SeekTest, WithoutACandidateTheOthersStopAndAMarkedSeekerGrowsCautiousButNothingRuns) {
    nlohmann::json path = {{"_wayPoints", {{{"Point", {0, 0, 0}}}, {{"Point", {0, 0, -10}}}}}};
    LoadScene({Walker("Seeker", {0, 0, 0},
                      {Component("Person.PersonTarget"), Component("Person.FollowPath", path),
                       Component("Person.SeekTarget", {{"_tagForSeeking", "Nobody"}, {"_seeksPerson", true},
                                                       {"_seeksHitable", true}})})});
    auto* walk = Find<Person::FollowPath>("Seeker");
    // The walk has to be under way before the seeker starts, otherwise `Walking()` being false
    // afterwards would prove nothing.
    walk->Enable();
    auto* seeker = Find<Person::SeekTarget>("Seeker");
    seeker->Enable();
    EXPECT_FALSE(seeker->Running());
    EXPECT_FALSE(walk->Walking());
    // The caution goes up although no run began. `_seeksHitable` is the mark meant by the test's
    // name, and the `PersonTarget` component on the same person receives the caution.
    EXPECT_EQ(Find<Person::PersonTarget>("Seeker")->CautionType(), HUDWarnings::WarningType::CautionRunning);
    EXPECT_TRUE(seeker->CautionThrowed());
    // The crowd shouts for a real run, as the first test shows with its count of 1, and not for a
    // start that found nobody.
    EXPECT_EQ(shouting->ShoutCount(), 0);
}

// Losing the target is neither an arrival nor a stop: the arrival list stays unrun, the person
// stays active, and its velocity is no longer written.
TEST_F(SeekTest, ATargetGoneDuringTheRunLeavesTheSeekerWithoutSteeringAndItNeverArrives) {
    // The target is named directly as `#Goal`, so no tag draw takes part. It stands 12 m away, far
    // enough that the first half second ends well before an arrival.
    LoadScene({Walker("Goal", {0, 0, 12}, {}),
               Walker("Seeker", {0, 0, 0}, {Component("Person.SeekTarget", {{"_targetForSeeking", "#Goal"},
                                                                            {"_OnArrived", Arrival("Arrived")}})})});
    auto* seeker = Find<Person::SeekTarget>("Seeker");
    seeker->Enable();
    StepFor(0.5f);
    Engine::DestroyImmediate(Engine::GameObject::Find("Goal"));
    auto* body = seeker->GetComponent<Engine::Rigidbody>();
    // The velocity is read after the goal is destroyed and before the next step, so the exact
    // comparison below covers just the steps taken without a target.
    const Vector3 velocity = body->velocity();
    StepFor(0.5f);
    EXPECT_EQ(body->velocity(), velocity) << "the body keeps what velocity it had";
    // Time goes on well past the half second, so a late arrival would still be caught by the two
    // checks that follow.
    StepFor(8.0f);
    EXPECT_TRUE(seeker->gameObject()->activeSelf());
    EXPECT_EQ(EventsWith("Arrived"), 0);
}

// The draw does not leave out the seeker itself. Here it is the one person given the tag `Self`,
// so the result is certain, and the distance to its target is 0 from the start.
TEST_F(SeekTest, ASeekerSharingItsTagWithItsTargetsCanDrawItselfAndArrivesWhereItStands) {
    // Turning `_deactivateOnArrival` off keeps the person active, so the end of the run has to be
    // read from `Running()` and not from the object's active state.
    LoadScene({Body("Seeker", {3, 0, 3}, "Self",
                    {Component("Person.SeekTarget", {{"_tagForSeeking", "Self"}, {"_seeksPerson", true},
                                                     {"_deactivateOnArrival", false},
                                                     {"_OnArrived", Arrival("Arrived")}})})});
    auto* seeker = Find<Person::SeekTarget>("Seeker");
    seeker->Enable();
    EXPECT_EQ(seeker->GetTarget(), seeker->gameObject());
    ASSERT_TRUE(StepUntil([&] { return !seeker->Running(); }, 1.0f));
    EXPECT_EQ(EventsWith("Arrived"), 1);
    EXPECT_TRUE(seeker->gameObject()->activeSelf()) << "with neither flag set, arrival leaves the person standing";
    EXPECT_LT(Vector3::Distance(seeker->transform()->position(), {3, 0, 3}), 0.05f);
}

// Unlike `SeekTarget`, a second start during this run leaves target, speed and caution alone. The
// test walks through one full run and then a second start, because the caution depends on the
// speed left over from the run before.
TEST_F(SeekTest, TheRunTowardAPlayerOffTheMeshResamplesTheTargetAndArrivesAtTheNearestReachablePoint) {
    // Equal `Min` and `Max` pin the drawn speed to 4, so it can be checked exactly and is known to
    // lie above the caution threshold of 3 at the second start.
    LoadScene({Body("Runner", {0, 0, 0}, "Untagged",
                    {Component("Person.PersonTarget"),
                     Component("Person.GoToClosestPointToPlayer", {{"_layerMask", -1}, {"_recalculateTime", 0.1},
                                                                   {"_runSpeed", {{"Min", 4}, {"Max", 4}}},
                                                                   {"_OnEscaped", Arrival("Escaped")}})})});
    // The mesh answers only for points on it (the floor ends at x = 20).
    ScriptQueries([](Vector3, Vector3 to) -> std::optional<Engine::NavMeshPath> {
        // The slack of 0.01 lets a target lying on the edge at x = 20 pass. An empty answer leaves
        // the search to the real mesh.
        if (to.x > 20.01f) return Failed();
        return std::nullopt;
    });
    LevelController::Instance()->Player()->transform()->set_position({25, 0, 0});
    auto* runner = Find<Person::GoToClosestPointToPlayer>("Runner");
    runner->Enable();
    ASSERT_TRUE(runner->Running());
    EXPECT_EQ(Find<Person::PersonTarget>("Runner")->CautionType(), HUDWarnings::WarningType::None)
        << "the caution is judged on the speed before this run's draw: none yet";
    EXPECT_FLOAT_EQ(runner->CurrentRunSpeed(), 4.0f);
    const Vector3 target = runner->Target();
    // The player jumps to the other side of the runner, so a start that took a new target would
    // show it plainly. He is put back before time is stepped again, so no step sees him at x =
    // -10.
    LevelController::Instance()->Player()->transform()->set_position({-10, 0, 0});
    runner->Enable();
    EXPECT_EQ(runner->Target(), target) << "a start during the run changes nothing";
    EXPECT_EQ(Find<Person::PersonTarget>("Runner")->CautionType(), HUDWarnings::WarningType::None);
    LevelController::Instance()->Player()->transform()->set_position({25, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return !runner->gameObject()->activeSelf(); }, 20.0f));
    EXPECT_EQ(EventsWith("Escaped"), 1);
    EXPECT_GT(runner->Target().x, 19.0f) << "the target moved onto the mesh's walkable edge";
    EXPECT_LE(runner->Target().x, 20.0f);
    EXPECT_NEAR(runner->Target().z, 0.0f, 0.1f);
    int offMesh = 0;
    // The limit is the one used in the scripted answer, so this counts exactly the searches that
    // were made to fail.
    for (const Query& q : queries) offMesh += q.to.x > 20.01f ? 1 : 0;
    // The player at x = 25 is 5 m past the edge at x = 20. Radii of 0, 1.5, 3 and 4.5 m fall short
    // of that and 6 m is the first to reach it: five radii, matched by five failed searches.
    EXPECT_EQ(offMesh, 5) << "resampling within 0, 1.5, 3 and 4.5 m finds nothing; 6 m reaches the edge";
    EXPECT_LT(Vector3::Distance(runner->transform()->position(), runner->Target()), 0.6f);
    EXPECT_TRUE(runner->GetComponent<Engine::Rigidbody>()->isKinematic()) << "the run ended in its stop";

    // Arrival deactivated the person, so it must be made active again before it can start once
    // more.
    runner->gameObject()->SetActive(true);
    runner->Enable();
    EXPECT_EQ(Find<Person::PersonTarget>("Runner")->CautionType(), HUDWarnings::WarningType::CautionRunning)
        << "the run before went at 4, above the threshold of 3";
}
