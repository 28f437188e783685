// Path traffic: the node graph, its cool-downs, and the cars that drive it, brake and respawn.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/mission_neighbours.hpp"
#include "game/mission/spawn/np_car_path.hpp"
#include "game/mission/spawn/np_car_path_agent.hpp"
#include "game/mission/trigger_forward.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using TestSupport::Driver;

namespace {

// Stands in for a person: the marker a car brakes harder for.
class PersonMarker final : public Engine::Behaviour, public Mission::IPerson {
public:
    // Does nothing: for the car it is enough that the object carries an IPerson.
    void UpdateColliders() override {}
};

// Parents first and places afterwards, so the position is a world position whatever the parent's
// own transform is.
Engine::GameObject* At(const std::string& name, Engine::Vector3 position, Engine::Transform* parent = nullptr) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->set_position(position);
    return object;
}

// A path built switched off, so its nodes wake up only once their links are in place.
struct Graph {
    NPCarPath* path = nullptr;
    // In the order of the Add calls, so nodes[0] is the entry of a graph built by Road.
    std::vector<NPCarPathNode*> nodes;
    // A Ref and not a plain pointer, because the template is destroyed once the cars are out and a
    // test checks that this reads as null.
    Engine::Ref<NPCarPathAgent> car;  // the template car

    // The node becomes a child of the path. While the path is switched off the node does not wake,
    // so links may still be added after this call.
    NPCarPathNode* Add(const std::string& name, Engine::Vector3 at) {
        nodes.push_back(At(name, at, path->transform())->AddComponent<NPCarPathNode>());
        return nodes.back();
    }
    // Switches the path on: the nodes wake up; the cars come at the next frame.
    void Open() { path->gameObject()->SetActive(true); }
    // Searches inactive objects too, since a car waiting for a free node is switched off. The
    // comparison with path keeps out cars that belong elsewhere.
    std::vector<NPCarPathAgent*> Cars() const {
        std::vector<NPCarPathAgent*> cars;
        for (NPCarPathAgent* agent : Engine::FindObjectsOfType<NPCarPathAgent>(true))
            if (agent->Path() == path) cars.push_back(agent);
        return cars;
    }
};

// Leaves the path switched off and without nodes. The caller adds nodes, links them and then calls
// Open.
Graph MakeGraph(int cars, float coolDown, float speed, float acceleration) {
    Graph g;
    Engine::GameObject* object = At("Traffic", {});
    // Before the path component is added, so that it cannot wake while its settings and nodes are
    // still missing.
    object->SetActive(false);
    g.path = object->AddComponent<NPCarPath>();
    // The range runs from the wanted count to one above it, and the tests rely on getting the
    // lower figure: {2, 3} has to give two cars.
    g.path->_numOfCars = {static_cast<float>(cars), static_cast<float>(cars + 1)};
    g.path->_nodeSpawnCoolDown = coolDown;
    Engine::GameObject* car = At("PathCar", {0, 0, -100});
    car->AddComponent<Engine::MeshRenderer>();
    g.car = car->AddComponent<NPCarPathAgent>();
    // Both ends are equal, so the car's own speed is fixed and the tests can calculate with it.
    g.car->_moveSpeed = {speed, speed};
    g.car->_acceleration = acceleration;
    g.car->_rotationSpeed = 1.0f;
    g.path->_carPrefab = g.car.get();
    return g;
}

// Entry (0, 0, 0) to end (0, 0, length), one car placed on the entry node.
std::pair<Graph, NPCarPathAgent*> Road(float length, float coolDown, float speed, float acceleration, int cars = 1) {
    Graph g = MakeGraph(cars, coolDown, speed, acceleration);
    NPCarPathNode* entry = g.Add("Entry", {});
    NPCarPathNode* end = g.Add("End", {0, 0, length});
    entry->AddNext(end);
    g.Open();
    // Has to come after Open, when the nodes are awake, and before the next frame, in which the
    // cars choose their nodes.
    end->SetCoolDown();  // so the cars draw the entry node
    Driver::StepFrames(1);
    std::vector<NPCarPathAgent*> spawned = g.Cars();
    return {g, spawned.empty() ? nullptr : spawned.front()};
}

float Speed(const NPCarPathAgent* car) { return car->Velocity().magnitude(); }

class CarPathTest : public TestSupport::EngineTest {};

}  // namespace

TEST_F(CarPathTest, WakingNodesLinkTheirPredecessorsAndANodeWithOnlyInactiveSuccessorsIsAnEnd) {
    // No cars are wanted here; the test looks at the links alone.
    Graph g = MakeGraph(0, 1.0f, 5.0f, 1.0f);
    NPCarPathNode* a = g.Add("A", {});
    NPCarPathNode* b = g.Add("B", {0, 0, 10});
    NPCarPathNode* c = g.Add("C", {10, 0, 10});
    NPCarPathNode* d = g.Add("D", {10, 0, 0});
    a->AddNext(b);
    b->AddNext(c);
    b->AddNext(d);
    // Switched off before Open, so C and D are already inactive when the path and its other nodes
    // wake.
    c->gameObject()->SetActive(false);
    d->gameObject()->SetActive(false);
    g.Open();
    Driver::StepFrames(1);
    EXPECT_TRUE(a->IsEntryNode());
    EXPECT_FALSE(b->IsEntryNode()) << "A registered as B's predecessor";
    EXPECT_TRUE(b->IsEndNode()) << "both successors are switched off";
    // With no active successor there is no direction to take, so Forward is zero. A's points to B
    // at unit length: (0, 0, 10) becomes (0, 0, 1).
    EXPECT_EQ(b->Forward(), Engine::Vector3::zero());
    EXPECT_EQ(a->Forward(), Engine::Vector3(0, 0, 1));
    // Four children were added and two of them are active: A and B.
    EXPECT_EQ(g.path->Nodes().size(), 2u) << "inactive children are no nodes of the path";
    EXPECT_EQ(g.path->EntryNodes(), std::vector<NPCarPathNode*>{a});
    EXPECT_EQ(g.path->EndNodes(), std::vector<NPCarPathNode*>{b});
}

TEST_F(CarPathTest, GraphEditsIgnoreDuplicatesAndSelfAndConnectThroughBypassesANode) {
    Graph g = MakeGraph(0, 1.0f, 5.0f, 1.0f);
    NPCarPathNode* p = g.Add("P", {});
    NPCarPathNode* m = g.Add("M", {0, 0, 5});
    NPCarPathNode* s = g.Add("S", {0, 0, 10});
    p->AddNext(m);
    m->AddNext(s);
    g.Open();
    // A link to itself and a link that already exists both leave the successors of M unchanged.
    m->AddNext(m);
    m->AddNext(s);
    EXPECT_EQ(m->NextNodes(), std::vector<NPCarPathNode*>{s});

    // Gives P a direct link to S but leaves the link from P to M in place, so P now has two
    // successors.
    m->ConnectThru();
    EXPECT_EQ(p->NextNodes(), (std::vector<NPCarPathNode*>{m, s}));
    EXPECT_TRUE(s->Previous().empty()) << "ConnectThru drops M from S's predecessors and lists no other";

    // Clears M's own links and removes M from P as well, leaving P with just the bypass to S.
    m->DisconnectAll();
    EXPECT_TRUE(m->IsEntryNode());
    EXPECT_TRUE(m->IsEndNode());
    EXPECT_EQ(p->NextNodes(), std::vector<NPCarPathNode*>{s}) << "M left its predecessor's successors";
}

TEST_F(CarPathTest, ACarAtTheEndReappearsOnTheEntryNodeAndWhenItIsBlockedWaitsForItThenStartsAtSpeedOne) {
    auto road = Road(20.0f, 2.0f, 5.0f, 1.0f);
    Graph& g = road.first;
    NPCarPathAgent* car = road.second;
    ASSERT_NE(car, nullptr);
    NPCarPathNode* entry = g.nodes[0];
    EXPECT_EQ(car->transform()->position(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(g.car.get(), nullptr) << "the template car is gone once the cars are out";
    // The point is chosen for the timing. At speed 5 the last 6 units take about 1.2 s, less than
    // the 2 s cool-down started on the next line, so the entry is still blocked when the car
    // arrives.
    ASSERT_TRUE(Driver::StepUntil([&] { return car->transform()->position().z > 14.0f; }, 1200));
    entry->SetCoolDown();
    ASSERT_TRUE(Driver::StepUntil([&] { return !car->gameObject()->activeSelf(); }, 600)) << "it vanished at the end";
    // Read at the moment the car vanishes, as this is how long it should stay away.
    const float blockedLeft = entry->CoolDownTime();
    EXPECT_GT(blockedLeft, 0.0f);
    const float vanished = Engine::Time::time();
    ASSERT_TRUE(Driver::StepUntil([&] { return car->gameObject()->activeSelf(); }, 600));
    EXPECT_NEAR(Engine::Time::time() - vanished, blockedLeft, 2 * Driver::kFrame) << "back as soon as the node is free";
    EXPECT_NEAR(car->transform()->position().z, 0.0f, 0.05f);
    // The node's forward has length 1 and serves as the starting velocity, so the car comes back
    // at speed 1 and not at its own 5.
    EXPECT_NEAR(Speed(car), 1.0f, 0.1f) << "restarting at the node's unit forward";
    EXPECT_TRUE(entry->IsOnCoolDown()) << "and blocking the node again";
}

TEST_F(CarPathTest, AnObstacleWithoutABodyStopsTheCarWhichRespawnsAfterFourStillSecondsThoughItStays) {
    Graph g = MakeGraph(1, 1.0f, 6.0f, 3.0f);
    NPCarPathNode* entry = g.Add("Entry", {});
    NPCarPathNode* end = g.Add("End", {0, 0, 60});
    entry->AddNext(end);
    // The car's forward trigger, a box ahead of it on a body that only carries it, relays to the car.
    Engine::GameObject* carObject = g.car->gameObject();
    carObject->AddComponent<Engine::Rigidbody>()->set_useGravity(false);
    auto* box = carObject->AddComponent<Engine::BoxCollider>();
    box->set_isTrigger(true);
    // Centred 3 ahead and 4 long, the box covers 1 to 5 units in front of the car. The wall's near
    // face is at 11.5, so the two meet when the car is at about 6.5.
    box->set_center({0, 0, 3});
    box->set_size({2, 2, 4});
    carObject->AddComponent<TriggerForward>()->forwards = {carObject};
    Engine::GameObject* wall = At("Wall", {0, 0, 12});
    wall->AddComponent<Engine::BoxCollider>()->set_size({4, 4, 1});
    g.Open();
    end->SetCoolDown();
    Driver::StepFrames(1);
    // Checked before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(g.Cars().size(), 1u);
    NPCarPathAgent* car = g.Cars().front();

    ASSERT_TRUE(Driver::StepUntil([&] { return car->TargetSpeed() == 0.0f; }, 600)) << "the wall entered the trigger";
    // The target speed drops to zero at once, but the car still has to brake. The four seconds are
    // measured from when it really stands.
    ASSERT_TRUE(Driver::StepUntil([&] { return Speed(car) < 0.01f; }, 600));
    const float stoppedAt = car->transform()->position().z;
    EXPECT_LT(stoppedAt, 12.0f);
    // Just short of the four seconds, so the car must not have moved yet. The 60 frames allowed
    // below then cover the remainder.
    Driver::StepSeconds(3.9f);
    EXPECT_NEAR(car->transform()->position().z, stoppedAt, 0.05f) << "still standing before four seconds";
    ASSERT_TRUE(Driver::StepUntil([&] { return car->transform()->position().z < 1.0f; }, 60)) << "respawned at the entry";
    // The wall is still in place, so the respawn came from standing still and not from the way
    // being cleared.
    EXPECT_TRUE(wall->activeInHierarchy());
    EXPECT_NEAR(Speed(car), 1.0f, 0.2f);
}

TEST_F(CarPathTest, ABodyAheadSetsTheFollowingSpeedFromItsVelocityAlongTheCarsHeading) {
    struct Case {
        const char* what;
        Engine::Vector3 velocity;
        float settles;
    };
    // The car settles at eight tenths of the other body's speed along its heading. A body at 10
    // straight ahead gives 8, an oncoming one also gives 8 because only the length of the
    // projection counts, and a crossing one has no share along the heading and gives 0.
    const Case cases[] = {
        {"ahead at 10 along the heading", {0, 0, 10}, 8.0f},
        {"oncoming at 10: the projection's length", {0, 0, -10}, 8.0f},
        {"crossing", {10, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Long enough that the end is never reached: 600 frames are about 10 s, and at speed 20
        // the car covers at most some 200 of the 2000 units.
        auto road = Road(2000.0f, 0.5f, 20.0f, 2.0f);
        Graph& g = road.first;
        NPCarPathAgent* car = road.second;
        ASSERT_NE(car, nullptr);
        // Far from the road, so the physics reports no contact of its own and the car learns of
        // the body only through the calls below.
        Engine::GameObject* other = At("Other", {50, 50, 50});
        other->AddComponent<Engine::BoxCollider>();
        auto* body = other->AddComponent<Engine::Rigidbody>();
        body->set_useGravity(false);
        body->set_velocity(c.velocity);
        auto* collider = other->GetComponent<Engine::BoxCollider>();
        for (int i = 0; i < 600; ++i) {
            // Set again before each step, so that the physics cannot alter the speed the car is
            // meant to follow.
            body->set_velocity(c.velocity);
            car->OnForwardTriggerStay(collider);
            Driver::StepFrames(1);
        }
        EXPECT_NEAR(car->TargetSpeed(), c.settles, 1e-3f);
        EXPECT_NEAR(Speed(car), c.settles, 0.05f);
        car->OnForwardTriggerExit(collider);
        EXPECT_FLOAT_EQ(car->TargetSpeed(), 20.0f) << "back to its own speed once the way is clear";
        // Each case starts from an empty road. The car is destroyed separately because it does not
        // go away with the path.
        Engine::DestroyImmediate(g.path->gameObject());
        Engine::DestroyImmediate(car->gameObject());
        Engine::DestroyImmediate(other);
    }
}

TEST_F(CarPathTest, APersonAheadBrakesTheCarTwiceAsHard) {
    auto road = Road(2000.0f, 0.0f, 10.0f, 1.0f, 1);
    NPCarPathAgent* plain = road.second;
    ASSERT_NE(plain, nullptr);
    // Close to its own speed of 10, so that there is speed to lose.
    ASSERT_TRUE(Driver::StepUntil([&] { return Speed(plain) > 9.9f; }, 2000));
    Engine::GameObject* box = At("Box", {50, 0, 50});
    auto* boxCollider = box->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* person = At("Walker", {-50, 0, 50});
    person->AddComponent<PersonMarker>();
    // The collider is on a child and the marker on its parent, so the car has to look up the
    // hierarchy to recognise a person.
    Engine::GameObject* legs = At("Legs", {-50, 0, 50}, person->transform());
    auto* legsCollider = legs->AddComponent<Engine::BoxCollider>();

    // The same car twice from the same speed: once behind a box, once behind a person.
    const Engine::Vector3 at = plain->transform()->position();
    // Returns the braking multiplier while the obstacle is still being reported, and the speed
    // lost in 30 frames. The starting speed is measured and not assumed, because the loss is what
    // gets compared.
    auto dropAfterHalfASecond = [&](Engine::Collider* obstacle) {
        plain->transform()->set_position(at);
        plain->OnForwardTriggerExit(obstacle);
        Driver::StepUntil([&] { return Speed(plain) > 9.9f; }, 2000);
        const float before = Speed(plain);
        for (int i = 0; i < 30; ++i) {
            plain->OnForwardTriggerStay(obstacle);
            Driver::StepFrames(1);
        }
        return std::pair{plain->AccelerationMultiplier(), before - Speed(plain)};
    };
    const auto [boxFactor, boxDrop] = dropAfterHalfASecond(boxCollider);
    const auto [personFactor, personDrop] = dropAfterHalfASecond(legsCollider);
    EXPECT_FLOAT_EQ(boxFactor, 1.0f);
    EXPECT_FLOAT_EQ(personFactor, 2.0f);
    // Asks for 1.5 times the loss and not exactly twice, which leaves room for differences in
    // starting speed and frame steps.
    EXPECT_GT(personDrop, boxDrop * 1.5f);
    plain->OnForwardTriggerExit(legsCollider);
    EXPECT_FLOAT_EQ(plain->AccelerationMultiplier(), 1.0f);
}

TEST_F(CarPathTest, TwoCarsWaitingForOneBlockedEntryNodeAppearOneCoolDownApart) {
    // Three nodes for two cars, so both find a free place at the start.
    Graph g = MakeGraph(2, 1.5f, 5.0f, 1.0f);
    NPCarPathNode* entry = g.Add("Entry", {});
    NPCarPathNode* middle = g.Add("Middle", {0, 0, 20});
    entry->AddNext(middle);
    middle->AddNext(g.Add("End", {0, 0, 40}));
    g.Open();
    Driver::StepFrames(1);
    std::vector<NPCarPathAgent*> cars = g.Cars();
    ASSERT_EQ(cars.size(), 2u);
    entry->SetCoolDown();
    // The entry is blocked, so each car switches itself off and waits for it.
    for (NPCarPathAgent* car : cars) car->TryTeleport();
    for (NPCarPathAgent* car : cars) EXPECT_FALSE(car->gameObject()->activeSelf());
    // -1 marks a car that has not been seen again yet, so that only its first appearance is
    // recorded.
    std::vector<float> appeared(2, -1.0f);
    const float from = Engine::Time::time();
    Driver::StepUntil([&] {
        for (size_t i = 0; i < cars.size(); ++i)
            if (appeared[i] < 0.0f && cars[i]->gameObject()->activeSelf()) appeared[i] = Engine::Time::time() - from;
        return appeared[0] >= 0.0f && appeared[1] >= 0.0f;
    }, 600);
    ASSERT_GE(appeared[0], 0.0f);
    ASSERT_GE(appeared[1], 0.0f);
    // Which of the two cars goes first is left open; only the times matter.
    const float early = std::min(appeared[0], appeared[1]);
    const float late = std::max(appeared[0], appeared[1]);
    EXPECT_NEAR(early, 1.5f, 2 * Driver::kFrame);
    // The first car blocks the node again on arrival, so the second has to wait another full
    // cool-down: about 1.5 s and 3.0 s after the start.
    EXPECT_NEAR(late - early, 1.5f, 2 * Driver::kFrame);
}

TEST_F(CarPathTest, ACarThatFindsNoFreeNodeRemovesItselfAndIsNotReplaced) {
    // A cool-down of 100 s far outlasts the 32 frames of this test, so a node that is taken stays
    // taken.
    Graph g = MakeGraph(3, 100.0f, 5.0f, 1.0f);
    NPCarPathNode* entry = g.Add("Entry", {});
    NPCarPathNode* end = g.Add("End", {0, 0, 20});
    entry->AddNext(end);
    g.Open();
    // The first frame brings the cars out, and the second lets the removal of the third one take
    // effect before counting.
    Driver::StepFrames(2);
    EXPECT_EQ(g.Cars().size(), 2u) << "two nodes serve two cars; the third found every node blocked";
    Driver::StepFrames(30);
    EXPECT_EQ(g.Cars().size(), 2u);
}

TEST_F(CarPathTest, APathWithoutNodesOrWithoutAnEntryNodeLogsOneErrorNamingItAndSpawnsNothing) {
    struct Case {
        const char* error;
        bool cycle;
    };
    for (const Case c : {Case{"Car path has no nodes", false}, Case{"Car path has no entry node", true}}) {
        SCOPED_TRACE(c.error);
        // Drops what the previous case logged, as the count of one error below is meant per case.
        TestSupport::LogCapture::Get().Clear();
        Graph g = MakeGraph(2, 1.0f, 5.0f, 1.0f);
        // A name found nowhere else here, so that finding it in the log shows the error names the
        // path.
        g.path->gameObject()->set_name("BrokenTraffic");
        // In a ring each node has a predecessor, so none counts as an entry. Without the ring the
        // path has no nodes at all.
        if (c.cycle) {
            NPCarPathNode* a = g.Add("A", {});
            NPCarPathNode* b = g.Add("B", {0, 0, 10});
            a->AddNext(b);
            b->AddNext(a);
        }
        TestSupport::ExpectError(c.error);
        g.Open();
        // Several frames, so that an error repeated on each frame would push the count above one.
        Driver::StepFrames(3);
        EXPECT_TRUE(g.Cars().empty());
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 1);
        EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Error, "BrokenTraffic"));
        Engine::DestroyImmediate(g.path->gameObject());
    }
}
