// The shared navigation run: the search that retries a failing query with growing offsets (one pending
// per behaviour), and the steering from corner to corner, on a scripted and on a real navigation mesh.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "tests/game/npc/movement_fixture.hpp"

using MovementTests::RunToPoint;

// Where answers are scripted, ScriptQueries comes before LoadRunner, and the run starts with
// Enable.
class NavigationRunTest : public MovementTests::MovementTest {
protected:
    // Both ends of the speed range are 4, so the pace is fixed and travel times follow from the
    // path's length.
    RunToPoint* LoadRunner(Engine::Vector3 point) {
        Load({Walker("Runner", {0, 0, 0},
                     {Component("Tests.RunToPoint", {{"_point", Point(point)}, {"_runSpeed", {{"Min", 4}, {"Max", 4}}}})})});
        return Find<RunToPoint>("Runner");
    }
    std::vector<float> times;
};

TEST_F(NavigationRunTest, AFailingQueryIsRetriedEveryRecalculateTimeWithGrowingOffsetsAndOneSearchPending) {
    bool reachable = false;
    ScriptQueries([&](Engine::Vector3, Engine::Vector3) -> std::optional<Engine::NavMeshPath> {
        times.push_back(Engine::Time::time());
        if (reachable) return std::nullopt;
        return Failed();
    });
    RunToPoint* runner = LoadRunner({10, 0, 0});
    runner->Enable();
    for (int step = 0; step < 150; ++step) {
        Steps(1);
        ASSERT_TRUE(runner->SearchPending());
        ASSERT_EQ(Person::NavigationMovement::PendingSearches(), 1) << "after step " << step;
    }
    // At one try every 0.5 s, 3 s give six tries, and the one at the start makes seven; the bounds
    // leave one either way.
    ASSERT_GE(queries.size(), 6u);
    EXPECT_LE(queries.size(), 8u) << "about one try every 0.5 s over 3 s";
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.5f, 0.03f) << "try " << i;

    EXPECT_EQ(queries[0].to, Engine::Vector3(10, 0, 0));
    EXPECT_EQ(queries[1].to, queries[0].to) << "the first failure keeps the target";
    float moved = 0.0f;
    // Starts at 2 because the first pair must be equal. The bound is on the step between two tries
    // in a row: 0.3 for try 2, 0.6 for try 3. A single step may be zero, so the sum is checked
    // afterwards.
    for (size_t i = 2; i < queries.size(); ++i) {
        const float step = Engine::Vector3::Distance(queries[i].to, queries[i - 1].to);
        EXPECT_LE(step, 0.3f * static_cast<float>(i - 1) + 1e-4f) << "try " << i;
        EXPECT_FLOAT_EQ(queries[i].to.y, 0.0f) << "offsets are horizontal";
        moved += step;
    }
    EXPECT_GT(moved, 0.0f);
    EXPECT_EQ(runner->SearchTries(), static_cast<int>(queries.size()));

    reachable = true;
    // Thirty steps are 0.6 s, a little more than one retry interval, so a try falls after the
    // switch.
    Steps(30);
    EXPECT_FALSE(runner->SearchPending()) << "a try that finds a path ends the search";
    EXPECT_EQ(Person::NavigationMovement::PendingSearches(), 0);
    EXPECT_TRUE(StepUntil([&] { return runner->arrivals == 1; }, 8.0f));
    // Measured from Target(), since the offsets have moved the goal away from the loaded point.
    EXPECT_LT(Engine::Vector3::Distance(PositionOf("Runner"), runner->Target()), 0.6f);
}

TEST_F(NavigationRunTest, TheCornersAreFollowedInOrderToTheEndOfThePath) {
    const std::vector<Engine::Vector3> corners = {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}, {-2, 0, 4}};
    ScriptQueries([&](Engine::Vector3, Engine::Vector3) -> std::optional<Engine::NavMeshPath> { return Corners(corners); });
    RunToPoint* runner = LoadRunner({-2, 0, 4});
    runner->Enable();
    std::vector<size_t> passed;
    // The path is 3 + 4 + 5 = 12 long, about 3 s at speed 4, well within the 10 s of 500 steps.
    for (int step = 0; step < 500 && runner->arrivals == 0; ++step) {
        Steps(1);
        // Corner 0 is the start. The others lie at least 3 apart, so being within 0.5 of one rules
        // out the rest. Turning back would note an index again and break the expected order.
        for (size_t i = 1; i < corners.size(); ++i)
            if (Engine::Vector3::Distance(PositionOf("Runner"), corners[i]) < 0.5f &&
                (passed.empty() || passed.back() != i))
                passed.push_back(i);
    }
    EXPECT_EQ(passed, (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(runner->arrivals, 1);
    EXPECT_EQ(queries.size(), 1u) << "a run that is not stuck searches once";
}

TEST_F(NavigationRunTest, OnTheFloorsNavigationMeshTheRunArrivesWhereItWasSent) {
    RunToPoint* runner = LoadRunner({8, 0, 8});
    runner->Enable();
    ASSERT_TRUE(StepUntil([&] { return runner->arrivals == 1; }, 10.0f));
    EXPECT_LT(Engine::Vector3::Distance(PositionOf("Runner"), {8, 0, 8}), 0.6f);
    // Arriving is not enough: the status also rules out a path that was merely partial.
    EXPECT_EQ(runner->Path().status, Engine::NavMeshPathStatus::PathComplete);
}
