// Wandering: standing and walking back inside a box volume (also a moved one); walking the linked
// waypoints, which needs one near enough, with the seeded draws in their fixed order.
#include <gtest/gtest.h>

#include "framework/random/random_generator.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/npc/movement/wander.hpp"
#include "game/npc/movement/wander_way_point.hpp"
#include "tests/game/npc/movement_fixture.hpp"

namespace {

// A seeded generator that writes down each draw's range.
class RecordingRandom final : public Framework::IRandom {
public:
    // The draws come from the wrapped generator unchanged, so recording does not alter the walk
    // that a seed produces.
    explicit RecordingRandom(int seed) : inner_(seed) {}
    float Value() override {
        draws.push_back("value");
        return inner_.Value();
    }
    float Range(float min, float max) override {
        // The label is worked out from the limits alone. "speed" fits just a walk speed set from 1
        // to 2, as the seeded test does; another range would be recorded as "other".
        draws.push_back(min == 0.0f && max == 1.0f ? "roll" : min == 1.0f && max == 2.0f ? "speed" : "other");
        return inner_.Range(min, max);
    }
    int Range(int min, int max) override {
        // The integer overload is recorded as the pick of the next waypoint, whatever its limits,
        // so the number of links does not affect the label.
        draws.push_back("next");
        return inner_.Range(min, max);
    }
    std::vector<std::string> draws;

private:
    Framework::RandomGenerator inner_;
};

// Links are one-way and point at the component, not at the object. For a path that can be walked
// both ways, each node must list the other.
nlohmann::json Node(const std::string& name, Engine::Vector3 p, std::vector<std::string> links) {
    nlohmann::json goTo = nlohmann::json::array();
    for (const auto& link : links) goTo.push_back("#" + link + ":RandomMission.LinkedWaypoint");
    return {{"id", name}, {"name", name}, {"position", {p.x, p.y, p.z}},
            {"components", {{{"type", "RandomMission.LinkedWaypoint"}, {"fields", {{"_canGoTo", goTo}, {"_radius", 0.5}}}}}}};
}

}  // namespace

class WanderTest : public MovementTests::MovementTest {};

TEST_F(WanderTest, WithStopChanceOneItStandsInsideItsVolumeAndWalksBackTowardTheCentreFromOutside) {
    struct Case {
        const char* name;
        Engine::Vector3 volume, walker;
    };
    // The box is 6 m wide, so it reaches 3 m from its centre. The first walker is 1 m off on each
    // axis and therefore inside; the others start 7 m and 6 m from their centres. The third volume
    // sits at (10, 10), so a wanderer that ignored the volume's position would head the wrong way.
    const Case cases[] = {{"Inside", {0, 0, 0}, {1, 0, 1}},
                          {"Outside", {0, 0, -12}, {7, 0, -12}},
                          {"MovedVolume", {10, 0, 10}, {4, 0, 10}}};
    std::vector<nlohmann::json> objects;
    for (const Case& c : cases) {
        const std::string volume = std::string(c.name) + "Space";
        objects.push_back({{"id", volume}, {"name", volume}, {"position", Point(c.volume)},
                           {"components", {Component("Volume", {{"_center", {0, 0, 0}}, {"_size", {6, 4, 6}}})}}});
        // A stop chance of 1 makes the inside walker stand at each decision. The outside ones walk
        // all the same, which shows that returning to the volume takes precedence over the stop.
        objects.push_back(Walker(c.name, c.walker,
                                 {Component("Person.Wander", {{"_stopChance", 1},
                                                              {"_changeMinTime", 0.5},
                                                              {"_changeMaxTime", 1},
                                                              {"_moveSpace", "#" + volume + ":Volume"}})}));
    }
    Load(objects);
    for (const Case& c : cases) Find<Person::Wander>(c.name)->Enable();
    StepFor(3.0f);
    for (const Case& c : cases) {
        const float before = Engine::Vector3::Distance(c.walker, c.volume);
        const float now = Engine::Vector3::Distance(PositionOf(c.name), c.volume);
        if (std::string(c.name) == "Inside") {
            EXPECT_LT(Engine::Vector3::Distance(PositionOf(c.name), c.walker), 0.01f) << "it only ever stands";
            EXPECT_EQ(Find<Person::Wander>(c.name)->MoveDirection().magnitude(), 0.0f);
        } else {
            EXPECT_LT(now, before - 2.0f) << c.name << " walks toward the volume's centre in world space";
            // Walker and volume share the same z at the start, so any drift in z means that it did
            // not head straight for the centre.
            EXPECT_LT(std::fabs(PositionOf(c.name).z - c.volume.z), 0.05f) << c.name << " straight at it";
        }
    }
}

// `Far` is about 18 m from B and 21 m from A, while `Near` is under 7 m from both. The limit of 10
// m lies between, and `Near` proves that the waypoints themselves work.
TEST_F(WanderTest, AWaypointWandererMoreThanTheMaximumDistanceFromEveryWaypointNeverStarts) {
    Load({Node("A", {0, 0, 0}, {"B"}), Node("B", {5, 0, 0}, {"A"}),
          Walker("Far", {15, 0, 15}, {Component("Person.WanderWayPoint")}),
          Walker("Near", {3, 0, 6}, {Component("Person.WanderWayPoint")})});
    auto* far = Find<Person::WanderWayPoint>("Far");
    auto* near = Find<Person::WanderWayPoint>("Near");
    far->Enable();
    near->Enable();
    StepFor(3.0f);
    EXPECT_FALSE(far->Running());
    EXPECT_LT(Engine::Vector3::Distance(PositionOf("Far"), {15, 0, 15}), 0.01f);
    EXPECT_TRUE(near->Running()) << "one within ten metres walks";
}

TEST_F(WanderTest, WithAFixedSeedTheDrawsComeInTheirOrderAndTwoRunsVisitTheSameWaypoints) {
    // The walker starts about 1.4 m from A and much farther from the others, so the first waypoint
    // is settled by distance and not by a draw.
    Load({Node("A", {-6, 0, -6}, {"B", "C"}), Node("B", {6, 0, -6}, {"A", "C", "D"}), Node("C", {6, 0, 6}, {"B", "D"}),
          Node("D", {-6, 0, 6}, {"A", "C"}),
          Walker("Walker", {-5, 0, -5},
                 {Component("Person.WanderWayPoint", {{"_walkSpeed", {{"Min", 1}, {"Max", 2}}}, {"_waitChance", 0}})})});
    auto* walker = Find<Person::WanderWayPoint>("Walker");
    auto run = [&](std::vector<std::string>& draws) {
        RecordingRandom random(77);
        // The mission random is a shared pointer to a local object. It has to be set before
        // `Enable`, which already draws, and cleared before this lambda returns, or it would be
        // left dangling.
        RandomMission::LinkedWaypoint::SetMissionRandom(&random);
        // The first run leaves the walker elsewhere. Without the same starting place, the same
        // seed could still lead to a different route.
        walker->gameObject()->transform()->set_position({-5, 0, -5});
        walker->Enable();
        std::vector<std::string> visited;
        for (int step = 0; step < 2000 && visited.size() < 5; ++step) {
            Steps(1);
            // Having no current waypoint is recorded as "-", so such a gap would show up in the
            // list and not pass unnoticed.
            const std::string name = walker->CurrentWaypoint() ? walker->CurrentWaypoint()->gameObject()->name() : "-";
            // A waypoint stays current for many steps, so repeats in a row are folded into one
            // entry. The run ends at five entries, or after 2000 steps if it gets stuck.
            if (visited.empty() || visited.back() != name) visited.push_back(name);
        }
        walker->Disable();
        RandomMission::LinkedWaypoint::SetMissionRandom(nullptr);
        draws = random.draws;
        return visited;
    };
    std::vector<std::string> firstDraws, secondDraws;
    const std::vector<std::string> first = run(firstDraws);
    const std::vector<std::string> second = run(secondDraws);
    ASSERT_EQ(first.size(), 5u) << "it walks from waypoint to waypoint";
    EXPECT_EQ(first.front(), "A") << "it starts at the nearest waypoint";
    EXPECT_EQ(first, second);

    // The size is checked first because the range below reads up to `begin() + 5`.
    ASSERT_GE(firstDraws.size(), 5u);
    // The pause roll is drawn even though `_waitChance` is 0. Skipping it as needless would shift
    // each later draw and change the routes that a seed gives.
    EXPECT_EQ(std::vector<std::string>(firstDraws.begin(), firstDraws.begin() + 5),
              (std::vector<std::string>{"speed", "roll", "roll", "speed", "next"}))
        << "the start draws the speed, then the pause roll; each reached spot the roll, then the speed";
}

TEST_F(WanderTest, AWaypointWandererWhoseReplanFindsNoPathStandsInsteadOfWalkingOn) {
    // The counter is captured by reference, and the script is installed before `Load` so that the
    // walker's first search is already counted.
    int answered = 0;
    ScriptQueries([&](Engine::Vector3, Engine::Vector3) -> std::optional<Engine::NavMeshPath> {
        if (++answered <= 2) return std::nullopt;  // the start and its first re-plan find their way
        return Failed();
    });
    Load({Node("A", {0, 0, 0}, {"B"}), Node("B", {8, 0, 0}, {"A"}),
          Walker("Walker", {1, 0, 1}, {Component("Person.WanderWayPoint", {{"_walkSpeed", {{"Min", 2}, {"Max", 2}}}})})});
    auto* walker = Find<Person::WanderWayPoint>("Walker");
    Engine::Rigidbody* body = walker->GetComponent<Engine::Rigidbody>();
    walker->Enable();
    // More than two searches means that the third, the first one made to fail, has been asked for.
    // The standing is checked only after that.
    ASSERT_TRUE(StepUntil([&] { return queries.size() > 2; }, 10.0f)) << "a re-plan at the next waypoint";
    StepFor(3.0f);
    // The wanted velocity must be exactly 0, while the body gets a small tolerance because its
    // motion comes from the physics.
    EXPECT_EQ(walker->TargetVelocity().magnitude(), 0.0f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f) << "it stands where the search failed";
}
