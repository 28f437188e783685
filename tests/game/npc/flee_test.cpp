// Fleeing along a runaway chain: straight from the marker ahead of the person to the escape at the chain's
// end, the running caution of a marked person and the crowd shout of a bystander, the wait and the
// switch that blocks later starts; over the navigation mesh from the marker of smallest distance minus
// radius (or a fixed one), forward or back along the chain, and the stop at the last marker; and a level
// without markers, where nothing starts.
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "game/mission/level_controller.hpp"
#include "engine/physics/physics_types.hpp"
#include "game/mission/runaway_point.hpp"
#include "game/npc/awareness/people_shouting.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/npc/movement/flee.hpp"
#include "game/npc/movement/flee_auto.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "tests/game/npc/movement_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using Engine::Vector3;

// Escape actions that throw Custom [parameter] on the bus.
nlohmann::json Escape(const std::string& parameter) {
    // The number 8 has to stay the value of EventType::Custom, because EventsWith counts only
    // events of that type.
    return {{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {parameter}}}}}}}};
}

}  // namespace

class FleeTest : public MovementTests::MovementTest {
protected:
    // A chain of markers of the given radius, each linked both ways to its neighbours.
    static std::vector<nlohmann::json> Chain(const std::vector<std::pair<std::string, Vector3>>& points,
                                             float radius = 0.05f) {
        // Links are written as references of the form "#id:RunawayPoint". For A, B, C the middle
        // marker gets _next "#C:RunawayPoint" and _previous "#A:RunawayPoint", while A has no
        // _previous and C no _next. A single point gives a marker without any link.
        std::vector<nlohmann::json> out;
        for (size_t i = 0; i < points.size(); ++i) {
            nlohmann::json fields = {{"_radius", radius}};
            // Comparing i + 1 with the size, not i with size() - 1, keeps the unsigned arithmetic
            // from wrapping.
            if (i + 1 < points.size()) fields["_next"] = "#" + points[i + 1].first + ":RunawayPoint";
            if (i > 0) fields["_previous"] = "#" + points[i - 1].first + ":RunawayPoint";
            out.push_back({{"id", points[i].first}, {"name", points[i].first}, {"position", Point(points[i].second)},
                           {"components", {Component("RunawayPoint", fields)}}});
        }
        return out;
    }
    static std::vector<nlohmann::json> ChainABC() { return Chain({{"A", {0, 0, 0}}, {"B", {0, 0, 8}}, {"C", {0, 0, 16}}}); }

    // Loads the chain, the persons, and a crowd shout.
    void LoadWith(std::vector<nlohmann::json> chain, std::vector<nlohmann::json> persons) {
        // The chain is a by-value copy, so persons and crowd can be appended to it without
        // changing the caller's list; the markers stay first in the load order.
        for (auto& person : persons) chain.push_back(person);
        chain.push_back({{"name", "Crowd"}});
        Load(chain);
        shouting = Engine::GameObject::Find("Crowd")->AddComponent<PeopleShouting>();
        // Persons stand still during the briefing.
        LevelController::Instance()->SetState(LevelController::LevelState::Sniping);
        // Recording is switched on last, after loading and the state change, so that the counts
        // concern what the test itself sets off.
        RecordBus();
    }
    int EventsWith(const std::string& parameter) const {
        // The type and the complete parameter list must both match; a Custom event with a second
        // parameter does not count.
        int count = 0;
        for (const auto& ev : busEvents)
            if (ev.eventType == EventManager::EventType::Custom && ev.parameters == std::vector<std::string>{parameter})
                ++count;
        return count;
    }
    // A person's body (alive) at `position` with the components.
    static nlohmann::json Bystander(const std::string& name, Vector3 position, nlohmann::json components) {
        // The given components are appended to those PersonObject has already put in the list, so
        // they add to the body and do not replace it.
        nlohmann::json object = PersonObject(name, nlohmann::json::object());
        object["position"] = Point(position);
        for (auto& component : components) object["components"].push_back(component);
        return object;
    }
    static RunawayPoint* Marker(const std::string& name) { return Find<RunawayPoint>(name); }

    // Set by LoadWith and null before it. The component belongs to the Crowd object, so the
    // fixture must not delete it.
    PeopleShouting* shouting = nullptr;
};

TEST_F(FleeTest, AFleeFromPastTheFirstMarkerStartsAtTheNextAndEscapesAtTheChainsEnd) {
    // The runner stands at z = 2 on a chain that runs towards +z: A at 0 is two units behind, B at
    // 8 is six ahead, so B has to be the first goal.
    LoadWith(ChainABC(), {Walker("Runner", {0, 0, 2}, {Component("Person.Flee", {{"_onEscaped", Escape("Escaped")}})})});
    auto* flee = Find<Person::Flee>("Runner");
    flee->Enable();
    ASSERT_TRUE(flee->Running());
    EXPECT_EQ(flee->Current(), Marker("B")) << "A lies behind the person along the chain";
    EXPECT_EQ(shouting->ShoutCount(), 1) << "a bystander makes the crowd shout";

    // C becoming the goal means only that B was reached. The escape must not have run yet; it
    // belongs to the arrival at C, after which Current() is null.
    ASSERT_TRUE(StepUntil([&] { return flee->Current() == Marker("C"); }, 5.0f));
    EXPECT_EQ(EventsWith("Escaped"), 0);
    ASSERT_TRUE(StepUntil([&] { return flee->Current() == nullptr; }, 5.0f));
    EXPECT_EQ(EventsWith("Escaped"), 1);
    // Running() stays true after the escape, so code that needs to know whether the chain is
    // finished has to look at Current() being null.
    EXPECT_TRUE(flee->Running()) << "an escaped flee stands until stopped";
    EXPECT_EQ(flee->GetComponent<Engine::Rigidbody>()->velocity(), Vector3::zero());
    EXPECT_LT(Vector3::Distance(PositionOf("Runner"), {0, 0, 16}), 2.0f);
    // A further second of steps gives a repeated escape the time to show up in the count.
    StepFor(1.0f);
    EXPECT_EQ(EventsWith("Escaped"), 1) << "the escape actions run once";
}

TEST_F(FleeTest, AMarkedPersonRaisesTheRunningCautionInsteadOfTheShout) {
    // PersonTarget is what turns the reaction: without it, the same Enable call in the test above
    // gave one shout and here it gives none.
    LoadWith(ChainABC(), {Walker("Target", {3, 0, 0}, {Component("Person.PersonTarget"), Component("Person.Flee")})});
    Find<Person::Flee>("Target")->Enable();
    EXPECT_EQ(Find<Person::PersonTarget>("Target")->CautionType(), HUDWarnings::WarningType::CautionRunning);
    EXPECT_EQ(shouting->ShoutCount(), 0);
}

TEST_F(FleeTest, TheFleeKeepsTheBodyFromFallingSlowsOnceForAnyNumberOfHitsAndTurnsToItsMotion) {
    // The start is four units before A, so A is the first goal, and three units above the markers,
    // so a flee that steered down to their height would show in the y check.
    LoadWith(ChainABC(), {Walker("Runner", {0, 3, -4}, {Component("Person.Flee", {{"_waypointThreshold", 0.5}})})});
    auto* flee = Find<Person::Flee>("Runner");
    auto* body = flee->GetComponent<Engine::Rigidbody>();
    // The downward speed is set before the start; the zero found later therefore comes from the
    // flee and not from a body that was never falling.
    body->set_velocity({0, -5, 0});
    // Three hits leave the multiplier at 0.6, not at 0.6 * 0.6 * 0.6 = 0.216, and DamageHitEnded
    // does not raise it back to 1.
    for (int i = 0; i < 3; ++i) flee->DamageHit();
    flee->DamageHitEnded();
    EXPECT_FLOAT_EQ(flee->CurrentInjuryMultiplier(), 0.6f);
    flee->Enable();
    EXPECT_EQ(flee->Current(), Marker("A"));
    // At 2.4 units a second, two seconds cover about 4.8 of the 20 units to C, so the runner is
    // still moving when its speed is measured.
    StepFor(2.0f);
    EXPECT_EQ(body->velocity().y, 0.0f);
    EXPECT_NEAR(PositionOf("Runner").y, 3.0f, 0.2f);
    EXPECT_NEAR(body->velocity().magnitude(), 4.0f * 0.6f, 0.1f);
    // A dot product above 0.95 allows the facing to be about 18 degrees off the chain's direction
    // at most.
    EXPECT_GT(Vector3::Dot(flee->transform()->forward(), {0, 0, 1}), 0.95f);
}

TEST_F(FleeTest, WithAWaitItHaltsThePathAndLooksAroundAndDisableFleeBlocksOnlyLaterStarts) {
    // The path leads towards -z, against the direction of the chain, and begins where the person
    // stands.
    nlohmann::json path = {{"_wayPoints", {{{"Point", {6, 0, 0}}}, {{"Point", {6, 0, -10}}}}}};
    LoadWith(ChainABC(), {Walker("Runner", {6, 0, 0},
                                 {Component("Person.FollowPath", path), Component("Person.Flee", {{"_waitTime", 1.0}})})});
    auto* flee = Find<Person::Flee>("Runner");
    auto* walk = Find<Person::FollowPath>("Runner");
    // The walk has to be under way before the flee is enabled, otherwise there would be no path to
    // halt during the wait.
    walk->Enable();
    flee->Enable();
    // Disable arrives inside the one-second wait. The flee is not running yet, and the pending
    // start survives the call: after 1.1 seconds it runs and the walk has ended.
    flee->Disable();
    EXPECT_FALSE(flee->Running());
    EXPECT_TRUE(walk->Walking()) << "the path follower is halted, not stopped, while the flee waits";
    StepFor(1.1f);
    EXPECT_TRUE(flee->Running()) << "a stop does not cancel the wait";
    EXPECT_FALSE(walk->Walking());

    // The switch is thrown in the middle of a flee, which must not end it. Only the next Enable is
    // refused.
    flee->DisableFlee();
    StepFor(0.5f);
    EXPECT_TRUE(flee->Running()) << "the flee under way goes on";
    flee->Disable();
    flee->Enable();
    // The time is longer than the one-second wait, so a flee that is merely still waiting cannot
    // pass for a blocked one.
    StepFor(1.5f);
    EXPECT_FALSE(flee->Running());
}

TEST_F(FleeTest, FleeAutoStartsAtTheMarkerOfSmallestDistanceMinusRadiusOrAtItsFixedMarker) {
    // Separate Chain calls give markers without links between them, and let one have a radius of
    // its own.
    std::vector<nlohmann::json> markers = Chain({{"Near", {2, 0, 0}}});
    for (auto& m : Chain({{"Wide", {6, 0, 0}}}, 5.0f)) markers.push_back(m);
    for (auto& m : Chain({{"Far", {-9, 0, 0}}})) markers.push_back(m);
    LoadWith(markers, {Walker("Chooser", {0, 0, 0}, {Component("Person.FleeAuto")}),
                       Walker("Fixed", {0, 0, 4}, {Component("Person.FleeAuto")})});
    auto* chooser = Find<Person::FleeAuto>("Chooser");
    chooser->Enable();
    // The scores from the origin are 2 - 0.05 = 1.95 for Near, 6 - 5 = 1 for Wide and 9 - 0.05 =
    // 8.95 for Far; the smallest wins, although Near is closer by plain distance.
    EXPECT_EQ(chooser->CurrentRunawayPoint(), Marker("Wide")) << "6 - 5 beats 2 - 0.05";
    // The goal may lie off the marker's centre, but within its radius; the small addition absorbs
    // float rounding.
    EXPECT_LE(Vector3::Distance(chooser->Target(), {6, 0, 0}), 5.0f + 1e-4f);

    auto* fixed = Find<Person::FleeAuto>("Fixed");
    // The marker is fixed before Enable, which picks the start. From (0, 0, 4) Far scores about
    // 9.8 and Wide about 2.2, so the usual choice could not have led to Far.
    fixed->SetFixedTarget(Marker("Far"));
    fixed->Enable();
    EXPECT_EQ(fixed->CurrentRunawayPoint(), Marker("Far"));
}

TEST_F(FleeTest, FleeAutoWalksMarkerByMarkerForwardOrBackAndEndsWithItsEscapeActions) {
    struct Case {
        const char* name;
        bool reverse;
        Vector3 start;
        std::vector<std::string> order;
    };
    // Each runner starts about 1.4 units from one end of the chain, so the choice by distance
    // picks the first marker of its expected order: A for the forward run, C for the reverse one.
    const Case cases[] = {{"Forward", false, {1, 0, -1}, {"A", "B", "C"}},
                          {"Reverse", true, {1, 0, 17}, {"C", "B", "A"}}};
    std::vector<nlohmann::json> runners;
    // Equal Min and Max pin the speed to 5, and each runner's escape event carries its own name so
    // that the two can be counted apart.
    for (const Case& c : cases)
        runners.push_back(Bystander(c.name, c.start,
                                 {Component("Person.FleeAuto", {{"_reversePath", c.reverse},
                                                                {"_runSpeed", {{"Min", 5}, {"Max", 5}}},
                                                                {"_OnEscaped", Escape(std::string(c.name) + "Escaped")}})}));
    LoadWith(ChainABC(), runners);
    std::vector<std::string> visited[2];
    // The pointers are fetched up front because the loop below takes a null from Find as the sign
    // that a runner has been deactivated; the checks after it still need the components.
    Person::FleeAuto* flees[2] = {Find<Person::FleeAuto>(cases[0].name), Find<Person::FleeAuto>(cases[1].name)};
    for (Person::FleeAuto* flee : flees) flee->Enable();
    EXPECT_EQ(shouting->ShoutCount(), 2);
    // The condition also does the recording. It runs again and again during the flee and stops the
    // stepping once neither runner is found any more.
    ASSERT_TRUE(StepUntil([&] {
        bool allGone = true;
        for (int i = 0; i < 2; ++i) {
            auto* flee = Find<Person::FleeAuto>(cases[i].name);
            if (!flee) continue;
            allGone = false;
            RunawayPoint* at = flee->CurrentRunawayPoint();
            // A runner keeps the same marker for many steps, so a name is added only when it
            // differs from the last one. A, A, B, B, C becomes A, B, C. The null check covers a
            // flee without a current marker.
            if (at && (visited[i].empty() || visited[i].back() != at->gameObject()->name()))
                visited[i].push_back(at->gameObject()->name());
        }
        return allGone;
    }, 20.0f)) << "each escaped runner is deactivated";
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visited[i], c.order);
        // Exactly one event per runner shows that reaching the last marker does not repeat the
        // escape actions.
        EXPECT_EQ(EventsWith(std::string(c.name) + "Escaped"), 1);
        Person::FleeAuto* flee = flees[i];
        Engine::GameObject* object = flee->gameObject();
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(flee->CurrentRunawayPoint(), nullptr);
        EXPECT_FALSE(flee->Running());
        // The object is inactive but keeps its transform, so its final place can still be compared
        // with the last marker of its own order.
        EXPECT_LT(Vector3::Distance(object->transform()->position(),
                                    Marker(c.order.back())->transform()->position()), 0.6f);
    }
}

TEST_F(FleeTest, FleeAutoRaisesTheCautionOnceFromItsThresholdAndSlowsAtEveryHit) {
    // Both persons carry a PersonTarget, which is why the shout count further down has to stay at
    // zero.
    LoadWith(ChainABC(), {Bystander("Target", {1, 0, 0}, {Component("Person.PersonTarget"), Component("Person.FleeAuto")}),
                          Bystander("Slow", {-1, 0, 0}, {Component("Person.PersonTarget"),
                                                      Component("Person.FleeAuto", {{"_runSpeed", {{"Min", 2}, {"Max", 2}}}})})});
    // Slow starts at speed 2 and raises nothing; raising it to 3 during the run sets the caution
    // at once. The threshold thus lies above 2 and no higher than 3.
    auto* slow = Find<Person::FleeAuto>("Slow");
    slow->Enable();
    EXPECT_EQ(Find<Person::PersonTarget>("Slow")->CautionType(), HUDWarnings::WarningType::None)
        << "a run below the caution threshold raises nothing";
    slow->SetSpeed(3.0f);
    EXPECT_EQ(Find<Person::PersonTarget>("Slow")->CautionType(), HUDWarnings::WarningType::CautionRunning);
    EXPECT_TRUE(slow->CautionThrowed());

    auto* target = Find<Person::FleeAuto>("Target");
    target->Enable();
    EXPECT_EQ(Find<Person::PersonTarget>("Target")->CautionType(), HUDWarnings::WarningType::CautionRunning);
    EXPECT_EQ(shouting->ShoutCount(), 0);
    // Here the hits multiply: two of them give 0.6 * 0.6 = 0.36, unlike Person::Flee, where any
    // number of hits leaves 0.6.
    for (int i = 0; i < 2; ++i) target->DamageHit();
    EXPECT_FLOAT_EQ(target->CurrentInjuryMultiplier(), 0.36f);
}

TEST_F(FleeTest, AtTheLastMarkerAContactOnTheStopLayerStopsFleeAutoAndThrowsShootPlayerWithoutEscaping) {
    std::vector<nlohmann::json> chain = Chain({{"Start", {0, 0, 0}}, {"End", {0, 0, 6}}}, 1.0f);
    // The walls stand at z = 30, far beyond the last marker at 6, so the runner does not bump into
    // them on its way. Contacts come only from the calls below.
    auto wall = [](const std::string& name, int layer) {
        return nlohmann::json{{"name", name}, {"layer", layer}, {"position", {0, 0, 30}},
                              {"components", {{{"type", "Engine.BoxCollider"}}}}};
    };
    chain.push_back(wall("StopWall", Person::FleeAuto::StopLayer));
    chain.push_back(wall("OtherWall", 0));
    LoadWith(chain, {Walker("Runner", {0, 0, -1}, {Component("Person.FleeAuto", {{"_OnEscaped", Escape("Escaped")}})})});
    auto* flee = Find<Person::FleeAuto>("Runner");
    // Only the collider is filled in, since the test hands the contact straight to
    // OnCollisionEnter instead of waiting for the physics to report one.
    auto contact = [](const char* name) {
        Engine::Collision collision;
        collision.collider = Engine::GameObject::Find(name)->GetComponent<Engine::Collider>();
        return collision;
    };
    flee->Enable();
    // The first contact has to come while Start is the goal: it has a successor, so even the stop
    // layer must leave the flee running.
    ASSERT_TRUE(StepUntil([&] { return flee->CurrentRunawayPoint() == Marker("Start") && flee->CurrentPoint() == 0; }, 1.0f));
    flee->OnCollisionEnter(contact("StopWall"));
    EXPECT_TRUE(flee->Running()) << "a marker with a successor does not stop the flee";

    ASSERT_TRUE(StepUntil([&] { return flee->CurrentRunawayPoint() == Marker("End") && flee->CurrentPoint() == 0; }, 5.0f));
    // The harmless layer is tried before the stop layer, because after a stop Running() could no
    // longer tell the two apart.
    flee->OnCollisionEnter(contact("OtherWall"));
    EXPECT_TRUE(flee->Running()) << "only the stop layer stops it";
    // The runner is brought to within one unit of its goal before the contact. It must still be
    // running there, or the stop checked next could be the flee's own ending.
    ASSERT_TRUE(StepUntil([&] { return Vector3::Distance(flee->transform()->position(), flee->Target()) < 1.0f; }, 5.0f));
    ASSERT_TRUE(flee->Running());
    flee->OnCollisionEnter(contact("StopWall"));
    EXPECT_FALSE(flee->Running());
    EXPECT_EQ(flee->GetComponent<Engine::Rigidbody>()->velocity(), Vector3::zero());
    ASSERT_EQ(EventsWith("ShootPlayer"), 1);
    // The sender is compared by object, so the event has to name this runner and not just carry
    // the right parameter.
    for (const auto& ev : busEvents)
        if (ev.parameters == std::vector<std::string>{"ShootPlayer"}) {
            EXPECT_EQ(ev.sender.get(), flee->gameObject());
        }
    // Two more seconds show that the stop is final: the escape does not follow later and the
    // person stays active, unlike one that escaped.
    StepFor(2.0f);
    EXPECT_EQ(EventsWith("Escaped"), 0);
    EXPECT_TRUE(flee->gameObject()->activeSelf());
}

TEST_F(FleeTest, WithoutRunawayPointsEitherFleeWarnsOnceNamingThePersonAndTheOtherBehavioursKeepRunning) {
    nlohmann::json path = {{"_wayPoints", {{{"Point", {0, 0, 0}}}, {{"Point", {0, 0, -10}}}}}};
    // With an empty chain the scene holds just the two persons and the crowd. Each has a path to
    // follow, which the refused flee must not disturb.
    LoadWith({}, {Walker("Straight", {0, 0, 0}, {Component("Person.FollowPath", path), Component("Person.Flee")}),
                  Walker("Mesh", {4, 0, 0}, {Component("Person.FollowPath", path), Component("Person.FleeAuto")})});
    for (const char* name : {"Straight", "Mesh"}) {
        SCOPED_TRACE(name);
        // The log is emptied for each person, so the count of one and the name in the text belong
        // to this person's flee alone.
        TestSupport::LogCapture::Get().Clear();
        auto* walk = Find<Person::FollowPath>(name);
        walk->Enable();
        auto* movement = Engine::GameObject::Find(name)->GetComponent<Person::Movement>();
        ASSERT_NE(movement, nullptr);
        // Each person has just one of the two flee kinds, so exactly one of these lookups finds
        // something to enable.
        if (auto* flee = Find<Person::Flee>(name)) flee->Enable();
        if (auto* flee = Find<Person::FleeAuto>(name)) flee->Enable();
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Warning), 1);
        EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Warning, name));
        EXPECT_TRUE(walk->Walking());
        // Walking is checked again after half a second, in case the walk were halted on a later
        // step and not by Enable itself.
        StepFor(0.5f);
        EXPECT_TRUE(walk->Walking());
    }
    EXPECT_FALSE(Find<Person::Flee>("Straight")->Running());
    EXPECT_FALSE(Find<Person::FleeAuto>("Mesh")->Running());
    // The crowd stays silent because a flee that does not start must not have its side effects
    // either.
    EXPECT_EQ(shouting->ShoutCount(), 0);
}
