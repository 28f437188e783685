// Wander-graph nodes, flee points and volumes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/transform.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/mission/runaway_point.hpp"
#include "game/mission/volume.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/support/engine_driver.hpp"

using RandomMission::LinkedWaypoint;

namespace {

// The position is set before the component is added, so the waypoint never exists at another
// place. The returned pointer is only borrowed; the tests do not delete it.
LinkedWaypoint* Node(const std::string& name, Engine::Vector3 at) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->transform()->set_position(at);
    return object->AddComponent<LinkedWaypoint>();
}

class WaypointsTest : public TestSupport::EngineTest {};

}  // namespace

// An empty link list must give null from each of the three ways of choosing, not a crash or the
// node itself.
TEST_F(WaypointsTest, ANodeWithoutLinksHasNoNextOfAnyKind) {
    LinkedWaypoint* lonely = Node("Lonely", {});
    EXPECT_EQ(lonely->Next(), nullptr);
    EXPECT_EQ(lonely->NextUsingIsVisible(), nullptr);
    EXPECT_EQ(lonely->NextInView(), nullptr);
}

TEST_F(WaypointsTest, TheVisibleLinkIsPreferredAndWithoutOneAnyLinkServes) {
    LinkedWaypoint* from = Node("From", {});
    LinkedWaypoint* a = Node("A", {1, 0, 0});
    LinkedWaypoint* b = Node("B", {2, 0, 0});
    from->GoToList() = {a, b};
    a->IsVisible = true;
    // The choice is random, so one draw proves little. If the flag were ignored, an even pick
    // between two links would hit `a` fifty times in a row with a chance of 2^-50.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(from->NextUsingIsVisible(), a);
    a->IsVisible = false;
    // Both links must turn up at least once. With even odds, missing one of them in 200 draws is
    // practically impossible, so the test is stable despite the randomness.
    bool sawA = false, sawB = false;
    for (int i = 0; i < 200; ++i) {
        LinkedWaypoint* next = from->NextUsingIsVisible();
        sawA |= next == a;
        sawB |= next == b;
        ASSERT_TRUE(next == a || next == b);
    }
    EXPECT_TRUE(sawA && sawB);
    from->RemoveFromGotoList(a);
    // One draw is enough here because `b` is the only link left.
    EXPECT_EQ(from->Next(), b);
}

TEST_F(WaypointsTest, ARandomPositionLiesExactlyOnTheNodesCircleAtItsHeight) {
    LinkedWaypoint* node = Node("Node", {5, 2, -3});
    node->SetRadius(4.0f);
    for (int i = 0; i < 100; ++i) {
        Engine::Vector3 p = node->RandomPosition();
        EXPECT_FLOAT_EQ(p.y, 2.0f);
        // The node sits at z = -3, hence the `+ 3.0f`. The distance must equal the radius, so
        // points inside the circle fail too.
        EXPECT_NEAR(std::hypot(p.x - 5.0f, p.z + 3.0f), 4.0f, 1e-4f);
    }
}

TEST_F(WaypointsTest, AFleePointsNextMakesItTheNextOnesPreviousAndItsRandomPositionStaysFlat) {
    auto* first = Engine::GameObject::Create("First")->AddComponent<RunawayPoint>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<RunawayPoint>();
    first->SetNext(second);
    // Only SetNext was called, so the back link has to be set by that same call.
    EXPECT_EQ(second->Previous(), first);
    first->SetRadius(2.0f);
    first->transform()->set_position({0, 7, 0});
    for (int i = 0; i < 50; ++i) {
        Engine::Vector3 p = first->RandomPosition();
        EXPECT_FLOAT_EQ(p.y, 7.0f);
        // Unlike a waypoint's position, this one may lie anywhere within the radius, so only an
        // upper bound is checked.
        EXPECT_LE(std::hypot(p.x, p.z), 2.0f + 1e-4f);
    }
}

TEST_F(WaypointsTest, AVolumesRandomPointLiesOnItsOwnDiagonalWhileItsCentreAndContainsFollowItsObject) {
    Engine::GameObject* object = Engine::GameObject::Create("Zone");
    auto* volume = object->AddComponent<Volume>();
    Engine::Bounds box;
    box.SetMinMax({0, 0, 0}, {2, 4, 6});
    volume->SetBounds(box);
    object->transform()->set_position({10, 0, 0});
    for (int i = 0; i < 50; ++i) {
        Engine::Vector3 p = volume->RandomPoint();
        // The fraction along the diagonal is recovered from x, as the box is 2 wide. For x = 1 it
        // is 0.5, which demands y = 2 and z = 3. The object's shift of 10 in x does not enter,
        // since x stays between 0 and 2.
        const float t = p.x / 2.0f;
        EXPECT_NEAR(p.y, 4.0f * t, 1e-4f);
        EXPECT_NEAR(p.z, 6.0f * t, 1e-4f);
        EXPECT_GE(t, 0.0f);
        EXPECT_LE(t, 1.0f);
    }
    EXPECT_EQ(volume->Center(), Engine::Vector3(11, 2, 3)) << "the box's centre in world space";
    EXPECT_EQ(volume->TransformedBound().center, Engine::Vector3(11, 2, 3));
    // Width times depth, 2 * 6 = 12; the height of 4 plays no part.
    EXPECT_FLOAT_EQ(volume->GroundArea(), 12.0f);
    EXPECT_TRUE(volume->Contains({11, 2, 3}));
    EXPECT_FALSE(volume->Contains({1, 2, 3})) << "Contains tests the transformed box";
}

// The in-view list needs the player's aim camera, which a mission scene holds.
class WaypointsInViewTest : public MissionTests::MissionTest {};

TEST_F(WaypointsInViewTest, TheInViewLinksAreTakenOnceSoALinkEnteringTheViewLaterIsNeverChosen) {
    DescribeMission(nlohmann::json::object());
    ASSERT_NE(LoadMission(), nullptr);
    LinkedWaypoint* from = Node("From", {0, 0, 5});
    LinkedWaypoint* ahead = Node("Ahead", {0, 0, 30});
    LinkedWaypoint* behind = Node("Behind", {0, 0, -30});
    from->GoToList() = {ahead, behind};
    // The first call fixes the list of links in view while `behind` is out of sight, and the later
    // calls draw from that list.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(from->NextInView(), ahead);
    // Now both links are in front, yet the draws must still give `ahead`. A list rebuilt on each
    // call would soon return the moved node.
    behind->transform()->set_position({1, 0, 40});
    for (int i = 0; i < 30; ++i) EXPECT_EQ(from->NextInView(), ahead);
    // The nodes were created after the mission loaded, so a frame has to pass before they start
    // and register. The check is a minimum, so other waypoints in the scene would not upset it.
    TestSupport::Driver::StepFrames(1);
    EXPECT_GE(LevelController::Instance()->LinkedWaypoints().size(), 3u) << "nodes register when they start";
}
