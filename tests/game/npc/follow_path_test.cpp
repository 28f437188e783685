// Walking an authored path: following the sampled curve, waits and arrival actions in both directions,
// the end of a walk in each play mode, and the vertical following of a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/animation/animator.hpp"
#include "engine/core/time.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "tests/game/npc/movement_fixture.hpp"

namespace {

// An action list that throws Custom `name` on the bus.
nlohmann::json Announce(const std::string& name) {
    // The name travels as the first event parameter, which is where the listener set up in
    // LoadPath reads it.
    return {{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {name}}}}}}}};
}

nlohmann::json Waypoint(Engine::Vector3 p, const std::string& name, float wait = 0.0f) {
    return {{"Point", {p.x, p.y, p.z}}, {"WaitTime", wait}, {"OnArrive", Announce(name)}};
}

// Takes the smallest distance to any segment. The projection is clamped to the segment's ends: for
// (5, 0, 3) against (0, 0, 0) to (4, 0, 0), t = 20 / 16 = 1.25 becomes 1 and the distance is
// measured to (4, 0, 0), about 3.16. With fewer than two points the result is infinity.
float DistanceToPolyline(Engine::Vector3 p, const std::vector<Engine::Vector3>& line) {
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < line.size(); ++i) {
        const Engine::Vector3 a = line[i - 1], ab = line[i] - a;
        const float len2 = Engine::Vector3::Dot(ab, ab);
        // Two equal neighbouring points give a length of zero; t = 0 then avoids the division and
        // measures to the point itself.
        const float t = len2 > 0.0f ? std::clamp(Engine::Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, Engine::Vector3::Distance(p, a + ab * t));
    }
    return best;
}

// An animator table with the parameters a walker's model offers.
nlohmann::json ModelChild() {
    // Jump has to be declared in this table, as the jump test reads it back from the animator by
    // that name.
    return {{{"name", "Model"},
             {"components",
              {{{"type", "Engine.Animator"},
                {"fields",
                 {{"table",
                   {{"parameters", {{{"name", "Jump"}, {"type", "trigger"}}, {{"name", "LookAround"}, {"type", "bool"}}}},
                    {"defaultState", "Idle"},
                    {"states", {{{"name", "Idle"}, {"length", 1}, {"loop", true}}}}}}}}}}}}};
}

}  // namespace

class FollowPathTest : public MovementTests::MovementTest {
protected:
    // Every path gets the End announcement, which replaces an _onEndPath given by the test. The
    // listener is added after Load and before the caller's Enable, so it hears the arrival at the
    // first waypoint.
    Person::FollowPath* LoadPath(Engine::Vector3 start, nlohmann::json fields) {
        fields["_onEndPath"] = Announce("End");
        Load({Walker("Walker", start, {Component("Person.FollowPath", fields)}, ModelChild())});
        heard = EventManager::Instance()->NotifyEvent.Subscribe([this](const EventManager::Event& ev) {
            if (!ev.parameters.empty()) announced.push_back({ev.parameters[0], Engine::Time::time()});
        });
        return Find<Person::FollowPath>("Walker");
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& a : announced) names.push_back(a.first);
        return names;
    }
    std::vector<std::pair<std::string, float>> announced;
    // Declared after the list its callback fills, so it is destroyed before that list.
    Engine::Connection heard;
};

TEST_F(FollowPathTest, APingPongWalkFollowsTheCurveWaitsAtItsWaypointAndRunsEachArrivalBothWays) {
    Person::FollowPath* path = LoadPath({0, 0, 0}, {{"_moveSpeed", 2},
                                                    {"_playMode", 2},
                                                    {"_wayPoints", {Waypoint({0, 0, 0}, "W1"), Waypoint({4, 0, 0}, "W2", 1.0f),
                                                                    Waypoint({4, 0, 4}, "W3")}}});
    path->Enable();
    // The points must exist here, since an empty curve would make every measured distance
    // infinite.
    ASSERT_FALSE(path->SplinePoints().empty());
    float worst = 0.0f, nearW2 = 0.0f, firstStandAtW2 = 0.0f;
    bool firstVisitOver = false;
    for (int step = 0; step < 1000; ++step) {
        Steps(1);
        const Engine::Vector3 body = PositionOf("Walker");
        worst = std::max(worst, DistanceToPolyline(body, path->SplinePoints()));
        // Each step within 0.3 of the second waypoint adds 0.02, so a one-second wait needs about
        // 50 steps. The first total is frozen when the body leaves; time from the way back would
        // otherwise add up and hide a wait that was too short.
        if (Engine::Vector3::Distance(body, {4, 0, 0}) < 0.3f) {
            nearW2 += 0.02f;
        } else if (nearW2 > 0.0f && !firstVisitOver) {
            firstVisitOver = true;
            firstStandAtW2 = nearW2;
        }
    }
    EXPECT_LT(worst, 0.3f) << "the body keeps to the sampled curve";
    EXPECT_GE(firstStandAtW2, 1.0f) << "it stands at the second waypoint for its wait";

    const std::vector<std::string> names = Names();
    ASSERT_GE(names.size(), 7u);
    // W3 appears once because the turn does not announce it again, and End is thrown at both ends
    // of the path. Only the first seven names are compared, as the walk goes on.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 7),
              (std::vector<std::string>{"W1", "W2", "W3", "End", "W2", "W1", "End"}))
        << "every arrival runs again on the way back";
}

TEST_F(FollowPathTest, InOnceModeTheLastWaitBecomesTenSecondsAndTheWalkStopsHeldAtTheEnd) {
    Person::FollowPath* path =
        LoadPath({0, 0, 0}, {{"_moveSpeed", 2}, {"_wayPoints", {Waypoint({0, 0, 0}, "W1"), Waypoint({3, 0, 0}, "W2")}}});
    path->Enable();
    // The waypoint was written with a wait of 0, so the 10 is put there by the follower itself.
    EXPECT_FLOAT_EQ(path->Waypoints().back().WaitTime, 10.0f);
    ASSERT_TRUE(StepUntil([&] { return !path->Running(); }, 5.0f));
    // Running() ends with the walk, whereas Walking() stays true as long as the follower controls
    // the body.
    EXPECT_TRUE(path->Walking()) << "the follower still holds the body";
    StepFor(2.0f);
    EXPECT_LT(Engine::Vector3::Distance(PositionOf("Walker"), {3, 0, 0}), 0.25f);
    // A sideways push of 5 would carry a released body far from the end point within two seconds;
    // the held one has to be back within 0.25.
    path->RigidBody()->set_velocity({0, 0, 5});
    StepFor(2.0f);
    EXPECT_LT(Engine::Vector3::Distance(PositionOf("Walker"), {3, 0, 0}), 0.25f) << "pulled back after a push";
    EXPECT_EQ(Names(), (std::vector<std::string>{"W1", "W2", "End"}));

    // Enable on a finished walk starts a new one, so Enable can be called again without a Disable
    // before it.
    path->Enable();
    EXPECT_TRUE(path->Running()) << "without a precalculated path a new walk starts from where it stands";
}

TEST_F(FollowPathTest, JumpSetsTheTriggerAndFollowsVerticallyUntilNoMoreThanATenthAboveTheHeight) {
    // The body starts three units above its waypoints, so any vertical pull from the path would
    // show before the jump.
    Person::FollowPath* path = LoadPath({0, 3, 0}, {{"_moveSpeed", 2},
                                                    {"_wayPoints", {Waypoint({0, 0, 0}, "W1"), Waypoint({4, 0, 0}, "W2")}}});
    Engine::Animator* animator = Engine::GameObject::Find("Walker")->GetComponentInChildren<Engine::Animator>();
    path->Enable();
    StepFor(0.5f);
    EXPECT_NEAR(PositionOf("Walker").y, 3.0f, 1e-3f) << "without a jump the height is left alone";

    path->Jump(0.5f);
    EXPECT_TRUE(animator->GetBool("Jump"));
    EXPECT_TRUE(path->IsJump());
    // The following ends once the body is no more than 0.1 above the height: for 0.5 that is 0.6.
    // The lower bound of 0.3 catches a body that keeps sinking after that.
    ASSERT_TRUE(StepUntil([&] { return !path->IsJump(); }, 5.0f));
    EXPECT_LE(PositionOf("Walker").y, 0.6f + 1e-3f);
    EXPECT_GT(PositionOf("Walker").y, 0.3f) << "it follows down to the height, not past it";

    // The body is at about 0.6, already below 5 + 0.1, so the end condition holds at once and
    // nothing lifts it to the height.
    path->GoUpDown(5.0f);
    Steps(1);
    EXPECT_FALSE(path->IsJump()) << "a height above the body ends the following at the next step";
}
