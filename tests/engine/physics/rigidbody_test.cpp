/*
 * Checks how bodies move under forces, gravity, sleep and constraints, and which messages their
 * contacts send. Probe components write each trigger or collision message as a line of text into a
 * recorder that the fixture connects before a test and disconnects after it, so tests compare
 * lines such as "OnTriggerEnter zone ball". Time advances either by whole frames through the
 * driver or by a single Physics::Simulate call. A pose written straight to a transform reaches the
 * body with the next step or an explicit SyncTransforms, and several tests depend on that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/physics.hpp"
#include "tests/engine/physics/physics_test_support.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using namespace PhysicsTests;
using TestSupport::Driver;

namespace {

// Writes every trigger and collision message it gets ("OnTriggerEnter zone") into the current recorder;
// can destroy the other object on a chosen message.
class ContactProbe : public Behaviour {
public:
    // One pointer shared by all probes, returned by reference so that the fixture can assign it.
    // While it is null, probes record nothing.
    static TestSupport::Recorder*& Sink() {
        static TestSupport::Recorder* sink = nullptr;
        return sink;
    }
    void OnTriggerEnter(Collider* other) { Note("OnTriggerEnter", other); }
    void OnTriggerStay(Collider* other) {
        // Stay messages repeat for as long as two things overlap, so they are recorded only on
        // request; otherwise they would crowd the exact lists that tests compare.
        if (!stays) return;
        Note("OnTriggerStay", other);
    }
    void OnTriggerExit(Collider* other) { Note("OnTriggerExit", other); }
    void OnCollisionEnter(Collision c) {
        // Kept so that a test can look at the contacts and the relative velocity after the step
        // has ended. A later collision overwrites it.
        lastCollision = c;
        Note("OnCollisionEnter", c.collider.get());
    }
    void OnCollisionExit(Collision c) { Note("OnCollisionExit", c.collider.get()); }

    // The receivers are not overrides, so each one is made known here under the name of its
    // message.
    static void Reflect(auto& t) {
        t.Method("OnTriggerEnter", &ContactProbe::OnTriggerEnter)
            .Method("OnTriggerStay", &ContactProbe::OnTriggerStay)
            .Method("OnTriggerExit", &ContactProbe::OnTriggerExit)
            .Method("OnCollisionEnter", &ContactProbe::OnCollisionEnter)
            .Method("OnCollisionExit", &ContactProbe::OnCollisionExit);
    }

    bool stays = false;
    // Holds a message name such as "OnTriggerEnter". On getting that message, the probe destroys
    // the object on the other side.
    std::string destroyOtherOn;
    Collision lastCollision;

private:
    // Writes the message, this object's name and the other's, in that order, with "?" for a
    // missing collider. The line is recorded before the destruction, so a probe that destroys the
    // other object still reports the message that caused it.
    void Note(const std::string& message, Collider* other) {
        if (Sink()) Sink()->Add(message + " " + name() + " " + (other ? other->gameObject()->name() : "?"));
        if (message == destroyOtherOn && other) Destroy(other->gameObject());
    }
};

class RigidbodyTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterType<ContactProbe>("Tests.ContactProbe");
        // Tests add probes freely after this point, and all of them write into this one recorder.
        ContactProbe::Sink() = &recorder;
    }
    void TearDown() override {
        // Disconnected before the base teardown, so a message sent while objects go away finds no
        // recorder to write to.
        ContactProbe::Sink() = nullptr;
        EngineTest::TearDown();
    }
    int fixedSteps = 0;
};

// A ball thrown up and forward falls for `seconds` at `fps`; answers where it is and the steps taken.
struct Flight {
    Vector3 position;
    Vector3 velocity;
};
Flight Throw(float fps, float seconds) {
    Rigidbody* ball = Ball("ball", {0, 100, 0});
    // A frame of zero length comes before the pushes, so no time has been simulated when they are
    // given.
    Driver::StepFrames(1, 0.0f);
    // With the body's mass of 1 kg, this impulse adds 2 m/s along x and 10 m/s upward. The
    // velocity change below adds 3 m/s along z whatever the mass.
    ball->AddForce({2, 10, 0}, ForceMode::Impulse);
    ball->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    Driver::StepSeconds(seconds, 1.0f / fps);
    return {ball->transform()->position(), ball->velocity()};
}

TEST_F(RigidbodyTest, GravityAndImpulsesGiveTheSamePathAtThirtyAndSixtyFramesASecond) {
    Flight at60 = Throw(60.0f, 1.0f);
    // The second throw needs a new run, so that it starts without the first ball and without time
    // left over from the first run's frames.
    Reset();
    Initialize(Settings{KESTROVA_CONTENT_DIR, dataDir().string(), "", 1});
    Flight at30 = Throw(30.0f, 1.0f);
    // Exact equality is meant here: at both frame rates the second is made up of the same 50 fixed
    // steps, so the arithmetic is the same.
    EXPECT_EQ(at60.position.x, at30.position.x);
    EXPECT_EQ(at60.position.y, at30.position.y);
    EXPECT_EQ(at60.position.z, at30.position.z);
    // 50 steps of 0.02 s with semi-implicit Euler: v = 10 - 9.81 t, y = 100 + sum of v over the steps.
    float v = 10.0f, y = 100.0f;
    // The velocity is updated before the position, as in the simulation. This gives a height of
    // about 104.997, where the exact parabola would give 105.095; the tolerance of 1e-3 tells the
    // two apart.
    for (int i = 0; i < 50; ++i) {
        v -= 9.81f * 0.02f;
        y += v * 0.02f;
    }
    EXPECT_NEAR(at60.position.y, y, 1e-3f);
    EXPECT_NEAR(at60.position.x, 2.0f, 1e-3f) << "1 kg: an impulse of 2 N s gives 2 m/s for 1 s";
    EXPECT_NEAR(at60.position.z, 3.0f, 1e-3f);
    EXPECT_NEAR(at60.velocity.y, v, 1e-3f);
}

TEST_F(RigidbodyTest, ForcesActInTheFourModesAndInTheBodysOwnAxes) {
    struct Case {
        ForceMode mode;
        float mass;
        float expectedSpeed;  // after one fixed step of a 10-unit push along x
    };
    // Force and Acceleration act over the step of 0.02 s, while the other two act at once; Force
    // and Impulse are divided by the mass. For a push of 10 on 2 kg the speeds are 0.1, 0.2, 5 and
    // 10 m/s.
    const Case cases[] = {
        {ForceMode::Force, 2.0f, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 2.0f, 10.0f * 0.02f},
        {ForceMode::Impulse, 2.0f, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 2.0f, 10.0f},
    };
    int i = 0;
    for (const Case& c : cases) {
        // The balls stand 10 m apart so that none touches another.
        Rigidbody* body = Ball("b" + std::to_string(i), {i * 10.0f, 0, 0});
        body->set_useGravity(false);
        body->set_mass(c.mass);
        body->AddForce({10, 0, 0}, c.mode);
        Physics::Simulate(0.02f);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        ++i;
    }
    // Turned a quarter about y, the body's forward is the world's +x.
    Rigidbody* turned = Ball("turned", {0, 50, 0});
    turned->set_useGravity(false);
    turned->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    // The rotation was written to the transform, and the relative push below is turned by the
    // body's own rotation, so the body has to receive it first.
    Physics::SyncTransforms();
    turned->AddRelativeForce({0, 0, 4}, ForceMode::VelocityChange);
    Physics::Simulate(0.02f);
    EXPECT_NEAR(turned->velocity().x, 4.0f, 1e-4f);
    EXPECT_NEAR(turned->velocity().z, 0.0f, 1e-4f);
    // The body's z axis points along the world's +x, so the spin shows up in x. It is read back
    // without a step in between.
    turned->AddRelativeTorque({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_NEAR(turned->angularVelocity().x, 1.0f, 1e-4f);
    // A push off the centre turns the body too.
    Rigidbody* spun = Ball("spun", {0, -50, 0});
    spun->set_useGravity(false);
    // The push acts along +z at a point 1 m from the centre along +x, so the torque is about the y
    // axis and points down. The check takes the absolute value and leaves the direction open.
    spun->AddForceAtPosition({0, 0, 1}, {1, -50, 0}, ForceMode::Impulse);
    EXPECT_NEAR(spun->velocity().z, 1.0f, 1e-4f);
    EXPECT_GT(std::fabs(spun->angularVelocity().y), 0.1f);
}

TEST_F(RigidbodyTest, ExplosionForceFallsOffWithDistanceAndLiftsWithTheUpwardsModifier) {
    std::vector<Rigidbody*> bodies;
    // Nearest points at 1, 3, 5 and 7 m from the explosion (radius 0.5 spheres), the last out of range.
    for (int i = 0; i < 4; ++i) {
        Rigidbody* b = Ball("b" + std::to_string(i), {1.5f + 2.0f * i, 0, 0});
        b->set_useGravity(false);
        bodies.push_back(b);
    }
    for (Rigidbody* b : bodies) b->AddExplosionForce(12.0f, Vector3::zero(), 6.0f, 0.0f, ForceMode::VelocityChange);
    // The strength falls in a straight line with the distance to the nearest point of the ball,
    // not its centre: 12 x (1 - 1/6) = 10, then 6, then 2. At 7 m the last ball is beyond the
    // radius of 6 and gets nothing.
    const float expected[] = {12.0f * (1 - 1.0f / 6), 12.0f * (1 - 3.0f / 6), 12.0f * (1 - 5.0f / 6), 0.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bodies[i]->velocity().magnitude(), expected[i], 2e-3f) << i;
        EXPECT_NEAR(bodies[i]->velocity().y, 0.0f, 1e-4f) << "level with the blast, pushed straight out";
    }
    Rigidbody* lifted = Ball("lifted", {0, 0, 3});
    lifted->set_useGravity(false);
    // The modifier of 3 lowers the origin of the blast to y -3. Seen from there the ball lies 3 m
    // up and 3 m forward, so the push has equal y and z parts.
    lifted->AddExplosionForce(10.0f, Vector3::zero(), 10.0f, 3.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(lifted->velocity().y, lifted->velocity().z, 1e-3f) << "taken from 3 m below: up at 45 degrees";
}

TEST_F(RigidbodyTest, TriggersHearEnterStayAndExitAsABodyMovesThrough) {
    auto* zone = Box("zone", {0, 0, 5}, {2, 2, 2});
    zone->set_isTrigger(true);
    auto* zoneProbe = zone->gameObject()->AddComponent<ContactProbe>();
    Rigidbody* ball = Ball("ball", {0, 0, 0}, 0.25f);
    ball->set_useGravity(false);
    ball->gameObject()->AddComponent<ContactProbe>();
    // The zone spans z 4 to 6 and the ball has a radius of 0.25, so they overlap while the centre
    // is between 3.75 and 6.25. The checks fall at z 3.5, before the overlap, at 4.5, inside it,
    // and at 9.5, past it.
    ball->set_velocity({0, 0, 5});  // 0.1 m per step: in the box from about 0.75 s to 1.25 s
    zoneProbe->stays = true;
    Driver::StepSeconds(0.7f);
    EXPECT_TRUE(recorder.lines().empty());
    Driver::StepSeconds(0.2f);
    ASSERT_GE(recorder.lines().size(), 3u);
    EXPECT_EQ(recorder.lines()[0], "OnTriggerEnter zone ball");
    EXPECT_EQ(recorder.lines()[1], "OnTriggerEnter ball zone");
    EXPECT_EQ(recorder.lines()[2], "OnTriggerStay zone ball");
    // Stays are turned off and the lines cleared while the ball is still inside, so the final list
    // holds nothing but the two exits.
    zoneProbe->stays = false;
    recorder.Clear();
    Driver::StepSeconds(1.0f);
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"OnTriggerExit zone ball", "OnTriggerExit ball zone"}));
    EXPECT_GT(ball->transform()->position().z, 6.0f) << "a trigger does not stop the body";
}

// How the thing crossing a zone was made decides whether the zone hears it, not when its parts came or
// how it moves: a body with its collider (added before or after the body, moved by its velocity or, if
// kinematic, by its transform) is heard; a collider without a body moved by its transform is not. All
// cross side by side, each through its own zone.
TEST_F(RigidbodyTest, AZoneHearsWhatCrossesItByHowItWasMade) {
    enum class Make { BallByVelocity, ColliderAddedAfterTheBody, KinematicByTransform, ColliderWithoutBody };
    struct Case {
        const char* name;
        Make make;
        int heard;
    };
    const Case cases[] = {
        {"a ball moved by its velocity", Make::BallByVelocity, 1},
        {"a collider added after its body", Make::ColliderAddedAfterTheBody, 1},
        {"a kinematic ball moved by its transform", Make::KinematicByTransform, 1},
        {"a collider without a body moved by its transform", Make::ColliderWithoutBody, 0},
    };
    // The table, the movers and the bodies share one index, and that index also forms the object
    // names, which ties each mover to its own zone.
    constexpr int kCases = sizeof(cases) / sizeof(cases[0]);
    std::vector<Transform*> movers;
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < kCases; ++i) {
        // Lanes 10 m apart keep each mover out of its neighbours' zones, which are 2 m wide.
        const float x = static_cast<float>(i) * 10.0f;
        const std::string n = std::to_string(i);
        auto* zone = Box("zone" + n, {x, 0, 5}, {2, 2, 2});
        zone->set_isTrigger(true);
        zone->gameObject()->AddComponent<ContactProbe>();
        Rigidbody* body = nullptr;
        switch (cases[i].make) {
            case Make::BallByVelocity:
            case Make::KinematicByTransform:
                body = Ball("mover" + n, {x, 0, 0}, 0.25f);
                break;
            case Make::ColliderAddedAfterTheBody:
                // Only the body is made here; its collider follows after some frames have run.
                body = Place<Rigidbody>("mover" + n, {x, 0, 0});
                break;
            case Make::ColliderWithoutBody:
                Place<SphereCollider>("mover" + n, {x, 0, 0})->set_radius(0.25f);
                break;
        }
        if (body != nullptr) {
            body->set_useGravity(false);
            body->set_isKinematic(cases[i].make == Make::KinematicByTransform);
        }
        movers.push_back(GameObject::Find("mover" + n)->transform());
        // Stays null for the mover without a body. Later loops check how the mover was made before
        // they use this entry.
        bodies.push_back(body);
    }
    // These frames let the world take in the bare body, so the collider added next does arrive
    // later than the body.
    Driver::StepFrames(2);
    for (int i = 0; i < kCases; ++i) {
        // The velocities are set after the waiting frames, so the movers driven by velocity start
        // out together with those moved by hand.
        if (cases[i].make == Make::ColliderAddedAfterTheBody) movers[i]->gameObject()->AddComponent<SphereCollider>()->set_radius(0.25f);
        if (cases[i].make == Make::BallByVelocity || cases[i].make == Make::ColliderAddedAfterTheBody) bodies[i]->set_velocity({0, 0, 5});
    }
    constexpr float kFrame = 1.0f / 30.0f;
    for (int frame = 0; frame < 60; ++frame) {  // 2 s at 5 m/s
        // Each frame adds 5/30, about 0.17 m, so a mover needs some 15 frames to cross its zone
        // and does not jump over it. The total is 60 frames, or 10 m.
        for (int i = 0; i < kCases; ++i)
            if (cases[i].make == Make::KinematicByTransform || cases[i].make == Make::ColliderWithoutBody)
                movers[i]->set_position(movers[i]->position() + Vector3(0, 0, 5.0f * kFrame));
        Driver::StepFrames(1, kFrame);
    }
    for (int i = 0; i < kCases; ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::string n = std::to_string(i);
        // Without this check, the expected count of 0 could also come from a mover that never
        // reached its zone.
        EXPECT_GT(movers[i]->position().z, 8.0f) << "it crossed its zone";
        EXPECT_EQ(recorder.Count("OnTriggerEnter zone" + n + " mover" + n), cases[i].heard);
        EXPECT_EQ(recorder.Count("OnTriggerExit zone" + n + " mover" + n), cases[i].heard);
    }
}

TEST_F(RigidbodyTest, APairEndedByADisabledColliderSaysExitAndOneEndedByADestroyedColliderSaysNothing) {
    auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    zone->set_isTrigger(true);
    zone->gameObject()->AddComponent<ContactProbe>();
    Rigidbody* ball = Ball("ball", {0, 0, 0}, 0.2f);
    ball->set_useGravity(false);
    ball->gameObject()->AddComponent<ContactProbe>();
    Driver::StepFrames(3);
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"OnTriggerEnter zone ball", "OnTriggerEnter ball zone"}));
    recorder.Clear();
    // Only the component is switched off. Both objects still exist, so both sides can be told that
    // the overlap has ended.
    ball->GetComponent<SphereCollider>()->set_enabled(false);
    Driver::StepFrames(3);
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"OnTriggerExit zone ball", "OnTriggerExit ball zone"}));
    recorder.Clear();
    // Switching it back on inside the zone starts a new pair, which is announced with a fresh
    // enter.
    ball->GetComponent<SphereCollider>()->set_enabled(true);
    Driver::StepFrames(3);
    EXPECT_EQ(recorder.Count("OnTriggerEnter zone ball"), 1);
    recorder.Clear();
    // The zone and its probe are still there, yet even the surviving side hears no exit.
    DestroyImmediate(ball->gameObject());
    Driver::StepFrames(3);
    EXPECT_TRUE(recorder.lines().empty()) << "the other side is gone, so no one is told about it";
}

TEST_F(RigidbodyTest, AReceiverThatDestroysWhatItTouchesIsSafe) {
    auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    zone->set_isTrigger(true);
    zone->gameObject()->AddComponent<ContactProbe>()->destroyOtherOn = "OnTriggerEnter";
    std::vector<Ref<Rigidbody>> balls;
    for (int i = 0; i < 3; ++i) {
        // The balls stand at x -0.5, 0 and 0.5 with a radius of 0.2, so they overlap the zone but
        // not each other. Each message is therefore between a ball and the zone.
        Rigidbody* b = Ball("ball" + std::to_string(i), {float(i) * 0.5f - 0.5f, 0, 0}, 0.2f);
        b->set_useGravity(false);
        b->gameObject()->AddComponent<ContactProbe>()->destroyOtherOn = "OnTriggerEnter";
        // Held as Ref, which tests false once the object is gone; a plain pointer could not be
        // checked after the destruction.
        balls.push_back(b);
    }
    Driver::StepFrames(3);
    // The zone destroyed the first ball; that ball's own receiver destroyed the zone at once after, so
    // no one else heard from either.
    for (auto& b : balls) EXPECT_FALSE(b) << "destroyed at the end of the frame";
    EXPECT_FALSE(Ref<GameObject>(GameObject::Find("zone")));
}

TEST_F(RigidbodyTest, ABallLandsOnTheGroundAndSaysSoOnce) {
    auto* ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    ground->gameObject()->AddComponent<ContactProbe>();
    Rigidbody* ball = Ball("ball", {0, 2, 0});
    auto* probe = ball->gameObject()->AddComponent<ContactProbe>();
    // The centre falls 1.5 m in about 0.55 s and lands at some 5.4 m/s. The rest of the three
    // seconds lets the ball settle and fall asleep, and resting on the ground must not send a
    // second enter.
    Driver::StepSeconds(3.0f);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    EXPECT_EQ(recorder.Count("OnCollisionEnter ball ground"), 1);
    EXPECT_EQ(recorder.Count("OnCollisionEnter ground ball"), 1);
    EXPECT_EQ(recorder.Count("OnCollisionExit ball ground"), 0);
    // Guards the reads of the first contact below, which need a list that is not empty.
    ASSERT_FALSE(probe->lastCollision.contacts.empty());
    EXPECT_GT(probe->lastCollision.contacts[0].normal.y, 0.9f) << "the normal points from the ground to the ball";
    EXPECT_GT(probe->lastCollision.relativeVelocity.y, 3.0f) << "the ground rises to meet the falling ball";
    EXPECT_TRUE(ball->IsSleeping()) << "at rest it sleeps";
}

TEST_F(RigidbodyTest, IgnoredLayerPairsPassThroughEachOther) {
    Physics::IgnoreLayerCollision(9, 10);
    // Asked with the layers swapped, because ignoring a pair holds in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
    Box("ground", {0, -0.5f, 0}, {20, 1, 20}, 9);
    Rigidbody* ghost = Ball("ghost", {0, 2, 0});
    ghost->gameObject()->set_layer(10);
    Driver::StepSeconds(1.0f);
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    // The mask names the ground's layer, 9. Ignoring the pair affects what bodies collide with,
    // not what a ray can find.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10.0f, 1 << 9)) << "queries still see the layer";
}

TEST_F(RigidbodyTest, ALayerChangedLongAfterTheLastOneIsPickedUpByTheNextStep) {
    Physics::IgnoreLayerCollision(9, 10);
    Box("ground", {0, -0.5f, 0}, {20, 1, 20}, 9);
    Rigidbody* ball = Ball("ball", {0, 2, 0});
    Driver::StepSeconds(2.0f);
    ASSERT_NEAR(ball->transform()->position().y, 0.5f, 0.02f) << "on its first layer it rests on the ground";
    ball->gameObject()->set_layer(10);
    // After two seconds at rest the ball may be asleep, and a sleeping body does not fall even
    // when its support no longer counts.
    ball->WakeUp();
    Driver::StepSeconds(1.0f);
    EXPECT_LT(ball->transform()->position().y, -1.0f) << "on the ignored layer it falls through";
}

// A body without a collider moves through the world touching nothing and found by no query; given a
// collider, it is found where it has got to.
TEST_F(RigidbodyTest, ABodyWithoutAColliderIsFoundWhereItIsOnceItGetsOne) {
    auto* go = GameObject::Create("drifter");
    auto* body = go->AddComponent<Rigidbody>();
    body->set_useGravity(false);
    body->set_velocity({10, 0, 0});
    // The wall stands across the path, from x 4.5 to 5.5. The body passes through it because it
    // has no shape to touch it with.
    Box("wall", {5, 0, 0}, {1, 10, 10});
    Driver::StepSeconds(1.0f);
    EXPECT_NEAR(go->transform()->position().x, 10.0f, 0.05f) << "nothing stops it";
    EXPECT_FALSE(Physics::Raycast({10, 5, 0}, Vector3::down(), 10.0f));
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->set_radius(0.5f);
    Driver::StepFrames(1);
    // The body went on drifting during the frame that took in the collider, so its position is
    // read again before aiming the ray.
    const float x = go->transform()->position().x;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({x, 5, 0}, Vector3::down(), hit, 10.0f));
    EXPECT_EQ(hit.collider.get(), sphere);
    EXPECT_FALSE(Physics::Raycast({0.5f, 5, 0}, Vector3::down(), 10.0f)) << "nothing is left where it started";
    // Unhindered, the body would get back to about x 0. The wall's side at 5.5 and the radius of
    // 0.5 stop its centre near 6.
    body->set_velocity({-10, 0, 0});
    Driver::StepSeconds(1.0f);
    EXPECT_GT(go->transform()->position().x, 5.9f) << "with a collider the wall stops it";
}

TEST_F(RigidbodyTest, KinematicAndConstrainedBodiesKeepTheirRules) {
    Rigidbody* lift = Ball("lift", {0, 0, 0});
    lift->set_isKinematic(true);
    lift->AddForce({0, 100, 0}, ForceMode::Impulse);
    Driver::StepSeconds(0.5f);
    EXPECT_EQ(lift->transform()->position(), Vector3::zero()) << "forces and gravity leave it alone";
    // A kinematic body is moved by writing its transform; the frames that follow carry the new
    // position into the body.
    lift->transform()->set_position({0, 3, 0});
    Driver::StepFrames(2);
    EXPECT_NEAR(lift->position().y, 3.0f, 1e-4f) << "it follows its transform";

    Rigidbody* rail = Ball("rail", {10, 0, 0});
    // Freezing y cancels gravity's pull while x stays free, so a speed of 1 m/s for one second
    // takes the body from x 10 to 11.
    rail->set_constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rail->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    Driver::StepSeconds(1.0f);
    EXPECT_NEAR(rail->transform()->position().y, 0.0f, 1e-4f) << "gravity cannot move a frozen axis";
    EXPECT_NEAR(rail->transform()->position().x, 11.0f, 1e-3f);
}

TEST_F(RigidbodyTest, SleepAndWakeUpAndATeleportByTheTransform) {
    Rigidbody* ball = Ball("ball", {0, 10, 0});
    Driver::StepFrames(2);
    ball->Sleep();
    EXPECT_TRUE(ball->IsSleeping());
    Driver::StepSeconds(0.5f);
    // Falling for this half second would have taken it down by more than a metre, so the tolerance
    // of 5 cm is enough to tell sleep from free fall.
    EXPECT_NEAR(ball->transform()->position().y, 10.0f, 0.05f) << "asleep, it hangs";
    ball->WakeUp();
    Driver::StepSeconds(0.5f);
    EXPECT_LT(ball->transform()->position().y, 9.0f);
    // A jump written to the transform must not be overwritten by the body's old pose. During the
    // frame after it only a short fall is allowed.
    ball->transform()->set_position({5, 50, 5});
    Driver::StepFrames(1);
    EXPECT_NEAR(ball->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_GT(ball->transform()->position().y, 49.0f);
}

TEST_F(RigidbodyTest, ABodyTakesAPoseOnlyWhenTheStepWouldMoveItThere) {
    const Quaternion tiny = Quaternion::Euler(0, 0.05f, 0), large = Quaternion::Euler(0, 10, 0);
    struct Case {
        const char* name;
        void (*prepare)(Rigidbody& body);
        Quaternion turn;
        bool takes;
    };
    // A tiny turn is refused only in the plain case of an awake body whose transform still holds
    // what the last step wrote. Each later row with a tiny turn breaks one of those conditions,
    // and the body then takes the pose.
    const Case cases[] = {
        {"a tiny turn of an awake body", [](Rigidbody&) {}, tiny, false},
        {"a real turn", [](Rigidbody&) {}, large, true},
        {"a tiny turn after other code moved the transform", [](Rigidbody& b) { b.transform()->set_position(b.transform()->position() + Vector3(0, 0, 1e-4f)); }, tiny, true},
        {"a tiny turn of a kinematic body", [](Rigidbody& b) { b.set_isKinematic(true); }, tiny, true},
        {"a tiny turn of a sleeping body", [](Rigidbody& b) { b.Sleep(); }, tiny, true},
        {"a tiny turn of a body under a parent", [](Rigidbody& b) { b.transform()->SetParent(GameObject::Create("holder")->transform()); }, tiny, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* ball = Ball(c.name, {0, 10, 0});
        Driver::StepFrames(2);
        c.prepare(*ball);
        Transform* t = ball->transform();
        const Quaternion turned = t->rotation() * c.turn;
        // This only asks whether the pose would be taken and changes nothing, so the refused case
        // still has to write the rotation itself below.
        EXPECT_EQ(ball->TakesPose(t->position(), turned), c.takes);
        if (c.takes) continue;
        // What a pose the body does not take comes to: the step writes the body's own pose back.
        t->set_rotation(turned);
        Driver::StepFrames(1);
        const Quaternion held = ball->rotation(), now = t->rotation();
        // Compared component by component for exact equality, since the step is expected to copy
        // the body's rotation and not merely come near it.
        EXPECT_TRUE(now.x == held.x && now.y == held.y && now.z == held.z && now.w == held.w);
        // The limit of 0.01 degrees is below the 0.05 degrees written above, so the small turn
        // must really be gone.
        EXPECT_LT(Quaternion::Angle(now, Quaternion::identity()), 0.01f);
    }
}

TEST_F(RigidbodyTest, ABodyWhosePoseTurnsNonFiniteIsPutToSleepAndReportedOnce) {
    TestSupport::ExpectError("Rigidbody on \"wild\"");
    Rigidbody* wild = Ball("wild", {1, 2, 3});
    Driver::StepFrames(1);
    Vector3 before = wild->transform()->position();
    // An infinite speed makes the next pose non-finite. The transform must keep its last finite
    // position, which was saved just before.
    wild->set_velocity({std::numeric_limits<float>::infinity(), 0, 0});
    Driver::StepFrames(5);
    EXPECT_TRUE(wild->IsSleeping());
    EXPECT_EQ(wild->transform()->position(), before);
    // A second bad input, this time not a number. It must neither reach the transform nor add
    // another error to the count.
    wild->AddForce({std::numeric_limits<float>::quiet_NaN(), 0, 0}, ForceMode::Impulse);
    Driver::StepFrames(5);
    EXPECT_TRUE(std::isfinite(wild->transform()->position().x));
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Error), 1);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({1, 2, -5}, Vector3::forward(), hit)) << "the world still answers";
}

TEST_F(RigidbodyTest, TheWorldGoesWithTheRun) {
    Box("wall", {0, 0, 10}, {1, 1, 1});
    // Changed so that the check after the restart can tell whether gravity went back to its
    // default of -9.81 together with the emptied world.
    Physics::set_gravity({0, -1, 0});
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    Reset();
    Initialize(Settings{KESTROVA_CONTENT_DIR, dataDir().string(), "", 1});
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
