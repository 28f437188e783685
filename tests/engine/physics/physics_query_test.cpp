/*
 * Checks what ray, sphere and overlap queries answer about colliders: which one, at what distance,
 * with what point and normal, and in what order. Many tests are tables of cases run against a
 * small scene put together with the shared builders, with the expected distances worked out from
 * the shapes' sizes. Others ask, change the world and ask again, since an answer must follow a
 * move, a disabled collider or a new run. The queries are static calls on one shared world, so
 * objects left by one case can be hit by the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/physics/physics.hpp"
#include "tests/engine/physics/physics_test_support.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using namespace PhysicsTests;
using TestSupport::Driver;

namespace {

class PhysicsQueryTest : public TestSupport::EngineTest {};

// Keeps the order of the hits, so comparing the result checks both which colliders were met and in
// what order. Each hit's collider must still be alive, because its object is read here.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->gameObject()->name());
    return names;
}

TEST_F(PhysicsQueryTest, ARayHitsEachColliderKindAtItsSurface) {
    struct Case {
        const char* kind;
        float expectedDistance;
    };
    // Each shape stands 10 m down +z from the origin; the ray meets its near face.
    auto* box = Box("box", {0, 0, 10}, {2, 2, 2});
    (void)box;
    // The shapes stand 5 m apart along x, in the same order as the table below; the loop moves its
    // ray by the same 5 m after each case.
    auto* sphere = Place<SphereCollider>("sphere", {5, 0, 10});
    sphere->set_radius(1.5f);
    auto* capsule = Person("capsule", {10, 0, 10});
    auto* mesh = Place<MeshCollider>("mesh", {15, 0, 10});
    // A 4 x 4 m wall facing -z, two triangles.
    mesh->SetGeometry({{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}}, {0, 1, 2, 0, 2, 3});
    (void)capsule;
    // Each distance is 10 minus the depth of the shape in front of its centre: 10 - 1 for the box,
    // 10 - 1.5 for the sphere, 10 - 0.3 for the capsule, and 10 for the flat mesh.
    const Case cases[] = {{"box", 9.0f}, {"sphere", 8.5f}, {"capsule", 9.7f}, {"mesh", 10.0f}};
    float x = 0.0f;
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 0, 0}, Vector3::forward(), hit)) << c.kind;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.kind);
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f) << c.kind;
        // The ray starts at z 0 and runs along +z, so the z of the point it meets equals the
        // distance.
        EXPECT_NEAR(hit.point.z, c.expectedDistance, 1e-3f) << c.kind;
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << c.kind;
        EXPECT_EQ(hit.transform(), hit.collider->transform()) << c.kind;
        // None of these objects has a body, so the hit names no rigidbody and its transform is the
        // collider's own.
        EXPECT_EQ(hit.rigidbody(), nullptr) << c.kind;
        x += 5.0f;
    }
}

// A ray that starts just above a collider and points into it hits it, however large the collider is
// against the gap (a shadow's ray 2 cm above a 600 m ground, a person's feet on it), and wherever on
// it the ray comes down; also when the collider is turned, or sits on a body with its centre offset.
TEST_F(PhysicsQueryTest, ARayFromJustAboveALargeColliderHitsItsSurface) {
    struct Case {
        const char* name;
        Vector3 origin, direction;
        Vector3 point, normal;
    };
    Box("ground", {0, -0.5f, 0}, {600, 1, 600});
    auto* tilted = Box("tilted", {1000, 0, 0}, {400, 2, 400});
    // A turn about y leaves the top face level at y 1 but turns the box's sides away from the
    // world axes, so the ray has to be tested in the box's own frame.
    tilted->transform()->set_rotation(Quaternion::Euler(0, 30, 0));
    auto* offset = Box("offset", {-2000, 10, 0}, {300, 1, 300});
    // With the object at y 10 and the centre lowered by 0.5, the top of the 1 m thick box is at
    // exactly 10. The 5 m shift along x puts its middle at x -1995. Being kinematic, the body does
    // not fall.
    offset->set_center({5, -0.5f, 0});
    offset->gameObject()->AddComponent<Rigidbody>()->set_isKinematic(true);
    auto* ball = Place<SphereCollider>("ball", {0, 100, 3000});
    // The top of the ball is at 100 + 200 = 300. The pill's is at half its height, 350, and its
    // straight side at x 150 runs between y -200 and 200, so the sideways ray at y 0 meets the
    // side and not a cap.
    ball->set_radius(200);
    auto* pill = Place<CapsuleCollider>("pill", {0, 0, -3000});
    pill->set_radius(150);
    pill->set_height(700);
    // Most rays start 2 cm off the surface. The slanted one goes down and forward equally, so from
    // y 0.5 and z 10 it lands at z 10.5 after about 0.71 m.
    const Case cases[] = {
        {"ground", {0, 0.02f, 0}, Vector3::down(), {0, 0, 0}, Vector3::up()},
        {"ground", {123.4f, 0.02f, -251.7f}, Vector3::down(), {123.4f, 0, -251.7f}, Vector3::up()},
        {"ground", {-299.5f, 0.02f, 299.5f}, Vector3::down(), {-299.5f, 0, 299.5f}, Vector3::up()},
        {"ground", {10, 0.5f, 10}, Vector3(0, -1, 1).normalized(), {10, 0, 10.5f}, Vector3::up()},
        {"tilted", {1100, 1.02f, 50}, Vector3::down(), {1100, 1, 50}, Vector3::up()},
        {"offset", {-1990, 10.02f, 100}, Vector3::down(), {-1990, 10, 100}, Vector3::up()},
        {"ball", {0, 300.02f, 3000}, Vector3::down(), {0, 300, 3000}, Vector3::up()},
        {"pill", {0, 350.02f, -3000}, Vector3::down(), {0, 350, -3000}, Vector3::up()},
        {"pill", {150.02f, 0, -3000}, Vector3::left(), {150, 0, -3000}, Vector3::right()},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // A miss is recorded and the loop goes on, so one failing shape does not hide the results
        // of the others.
        if (!Physics::Raycast(c.origin, c.direction, hit, 50.0f)) {
            ADD_FAILURE() << "no hit on " << c.name << " from " << c.origin.x << ", " << c.origin.y << ", " << c.origin.z;
            continue;
        }
        EXPECT_EQ(hit.collider->gameObject()->name(), c.name);
        EXPECT_NEAR(hit.point.x, c.point.x, 2e-3f) << c.name;
        EXPECT_NEAR(hit.point.y, c.point.y, 2e-3f) << c.name;
        EXPECT_NEAR(hit.point.z, c.point.z, 2e-3f) << c.name;
        EXPECT_NEAR(hit.distance, (c.point - c.origin).magnitude(), 2e-3f) << c.name;
        // Both normals have unit length, so their dot product is the cosine of the angle between
        // them; 1e-4 allows about 0.8 degrees.
        EXPECT_NEAR(Vector3::Dot(hit.normal, c.normal), 1.0f, 1e-4f) << c.name;
    }
}

// A shot's long ray meets a small collider far off where its surface is, and one passing a few
// millimetres beside it misses it: no hit is ever reported hundreds of metres past the collider.
TEST_F(PhysicsQueryTest, ALongRayMeetsASmallFarColliderAtItsSurfaceOrNotAtAll) {
    struct Case {
        const char* what;
        Vector3 toward;  // the ray goes from the origin toward this point, 600 m long
        const char* hits;  // nullptr: no hit
        float distance;
    };
    // The sphere's near side on the straight ray is at 50 - 0.12 = 49.88. A ray aimed 0.126 m to
    // the side passes its centre at almost exactly that distance, 6 mm more than the radius.
    auto* head = Place<SphereCollider>("head", {0, 1.65f, 50});
    head->set_radius(0.12f);
    // The near face is at z 80 - 0.15 = 79.85 and the side face at x 3 + 0.225 = 3.225. The ray
    // aimed at x 3.235 is at about 3.229 when it reaches the near face, so it passes 4 mm outside.
    Box("body", {3, 1.2f, 80}, {0.45f, 0.7f, 0.3f});
    // The body's distance is measured along a slanted ray: the depth 79.85 is stretched by the
    // length of the way to the target over its z part, 80.
    const Case cases[] = {
        {"through the head", {0, 1.65f, 50}, "head", 49.88f},
        {"6 mm beside the head", {0.126f, 1.65f, 50}, nullptr, 0},
        {"above the head", {0, 1.9f, 50}, nullptr, 0},
        {"through the body", {3, 1.2f, 80}, "body", 79.85f * Vector3(3, -0.45f, 80).magnitude() / 80},  // its near face
        {"4 mm beside the body", {3.235f, 1.2f, 80}, nullptr, 0},
    };
    for (const Case& c : cases) {
        const Vector3 origin(0, 1.65f, 0);
        const Vector3 direction = (c.toward - origin).normalized();
        RaycastHit hit;
        const bool found = Physics::Raycast(origin, direction, hit, 600.0f);
        const std::vector<RaycastHit> all = Physics::RaycastAll(origin, direction, 600.0f);
        if (c.hits == nullptr) {
            // The text after an expectation is evaluated only when it fails. At that point a hit
            // was found, or the list is not empty, so reading the collider and the first element
            // is valid.
            EXPECT_FALSE(found) << c.what << ": hit " << hit.collider->gameObject()->name() << " at " << hit.distance;
            EXPECT_TRUE(all.empty()) << c.what << ": " << all.size() << " hits, the first at " << all[0].distance;
            continue;
        }
        ASSERT_TRUE(found) << c.what;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.hits) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 0.01f) << c.what;
        // The head and the body are far enough apart that no ray meets both, so the full list
        // holds the one collider and nothing else.
        ASSERT_EQ(all.size(), 1u) << c.what;
        EXPECT_NEAR(all[0].distance, c.distance, 0.01f) << c.what;
    }
}

// Among a row of colliders, some of them just moved, a ray along an axis and a slanted one both
// answer the nearest, and the first of all the hits along it is that one.
TEST_F(PhysicsQueryTest, RaysAmongManyCollidersAnswerTheNearestAlongAndAcrossTheAxes) {
    std::vector<BoxCollider*> row;
    // Box i stands at x 2i with its near face at z 9.5, leaving gaps of 1 m between neighbours.
    for (int i = 0; i < 40; ++i) row.push_back(Box("box" + std::to_string(i), {2.0f * static_cast<float>(i), 0, 10}, {1, 1, 1}));
    // The wall spans x -10 to 90 behind the row, with its near face at z 29.5. A ray that slips
    // through a gap therefore still has an answer, and a wrongly skipped box shows up as the wall.
    Box("far wall", {40, 0, 30}, {100, 10, 1});
    // Frames pass first, so the positions set below are changes to colliders the world already
    // holds, not part of their creation.
    Driver::StepFrames(60);
    row[7]->transform()->set_position({14, 0, 6});
    row[30]->transform()->set_position({60, 0, 10});
    struct Case {
        Vector3 origin, direction;
        const char* hits;
        float distance;
    };
    const Vector3 slant = Vector3(1, 0, 1).normalized();
    // The first slanted ray gains 9.5 m in z and in x, reaching the front of the row at x -0.3,
    // inside box0. The second gains 13 m in each and arrives at x 16, the middle of box8; on the
    // way it passes box7, being at x 13 when it leaves that box's depth at z 6.5.
    const Case cases[] = {
        {{0, 0, 0}, Vector3::forward(), "box0", 9.5f},
        {{26, 0, 0}, Vector3::forward(), "box13", 9.5f},
        {{14, 0, 0}, Vector3::forward(), "box7", 5.5f},          // moved nearer
        {{60, 0, 0}, Vector3::forward(), "box30", 9.5f},         // moved beside the row
        {{61, 0, 0}, Vector3::forward(), "far wall", 29.5f},     // between the row's boxes
        {{20, 0, 20}, Vector3::back(), "box10", 9.5f},           // from behind
        {{60, 5, 10}, Vector3::down(), "box30", 4.5f},           // straight down
        {{-9.8f, 0, 0}, slant, "box0", 9.5f * std::sqrt(2.0f)},  // across the axes
        {{3.0f, 0, -3.5f}, slant, "box8", 13.0f * std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        if (!Physics::Raycast(c.origin, c.direction, hit, 100.0f)) {
            ADD_FAILURE() << "no hit from " << c.origin.x << ", " << c.origin.y << ", " << c.origin.z;
            continue;
        }
        EXPECT_EQ(hit.collider->gameObject()->name(), c.hits) << "from x " << c.origin.x;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.hits;
        // The single answer and the first entry of the full list must name the same collider for
        // the same ray.
        const std::vector<RaycastHit> all = Physics::RaycastAll(c.origin, c.direction, 100.0f);
        ASSERT_FALSE(all.empty()) << c.hits;
        EXPECT_EQ(all[0].collider, hit.collider) << c.hits;
    }
}

TEST_F(PhysicsQueryTest, MasksMaxDistanceAndTriggersDecideWhatARaySees) {
    // The wall is on layer 8 with its near face at z 9.5. The trigger zone is on layer 0 with its
    // face at 4.5, so it hides the wall whenever triggers count and its layer is in the mask.
    Box("wall", {0, 0, 10}, {4, 4, 1}, 8);
    auto* zone = Box("zone", {0, 0, 5}, {4, 4, 1});
    zone->set_isTrigger(true);
    struct Case {
        const char* what;
        float maxDistance;
        int mask;
        QueryTriggerInteraction triggers;
        bool globalTriggers;
        const char* expected;  // nullptr: no hit
    };
    // The global setting matters only to UseGlobal; Collide and Ignore decide for themselves. The
    // last two rows stand on either side of the wall's face: a length of 9.0 ends before 9.5, and
    // 9.6 just passes it.
    const Case cases[] = {
        {"triggers by default", 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, "zone"},
        {"triggers ignored", 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "wall"},
        {"global setting off", 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, "wall"},
        {"collide overrides", 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, false, "zone"},
        {"only layer 8", 100, 1 << 8, QueryTriggerInteraction::Collide, true, "wall"},
        {"layer 8 left out", 100, ~(1 << 8), QueryTriggerInteraction::Ignore, true, nullptr},
        {"too short for the wall", 9.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore, true, nullptr},
        {"just reaches the wall", 9.6f, Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "wall"},
    };
    for (const Case& c : cases) {
        // The setting stays in force after a query, so each case writes it before asking,
        // including the cases that expect it on.
        Physics::set_queriesHitTriggers(c.globalTriggers);
        RaycastHit hit;
        bool got = Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, c.maxDistance, c.mask, c.triggers);
        if (c.expected == nullptr) {
            EXPECT_FALSE(got) << c.what;
        } else {
            ASSERT_TRUE(got) << c.what;
            EXPECT_EQ(hit.collider->gameObject()->name(), c.expected) << c.what;
        }
    }
}

TEST_F(PhysicsQueryTest, RaycastAllAnswersEveryColliderNearestFirst) {
    // Made far to near, so the answer's order cannot come from creation order.
    Box("wall", {0, 1, 30}, {10, 4, 0.5f});
    // Both people stand 0.1 m off the ray's line, well within their 0.3 m radius. The ray meets
    // them at about 11.72 and 19.72, since sqrt(0.3^2 - 0.1^2) is 0.28.
    Person("second person", {0.1f, 1, 20});
    Person("first person", {-0.1f, 1, 12});
    // Nothing behind the start of the ray may appear in the answer.
    Box("behind the shooter", {0, 1, -5}, {1, 1, 1});
    auto hits = Physics::RaycastAll({0, 1, 0}, Vector3::forward(), 100.0f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"first person", "second person", "wall"}));
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
    EXPECT_NEAR(hits[2].distance, 29.75f, 1e-3f);
    // A length of 15 m ends between the first person and the second.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 1, 0}, Vector3::forward(), 15.0f)), (std::vector<std::string>{"first person"}));
}

TEST_F(PhysicsQueryTest, AMovedColliderIsHitWhereItMovedToInTheSameFrame) {
    auto* box = Box("target", {0, 0, 10}, {1, 1, 1});
    Driver::StepFrames(1);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    // No frame is stepped between this move and the two queries after it, so the queries
    // themselves have to notice the changed transform.
    box->transform()->set_position({20, 0, 10});
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward())) << "the old place is empty at once";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({20, 0, 0}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // A moved parent moves the child's collider; a new scale resizes it.
    auto* parent = GameObject::Create("parent");
    // The true argument keeps the box at its place in the world, (20, 0, 10), as the parent is at
    // the origin. Moving the parent by -20 then brings it to x 0, and the z scale of 4 multiplies
    // both its distance and its depth.
    box->transform()->SetParent(parent->transform(), true);
    parent->transform()->set_position({-20, 0, 0});
    parent->transform()->set_localScale({1, 1, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 40.0f - 2.0f, 1e-2f) << "child at z 40 (scaled from 10), four times as deep";
}

TEST_F(PhysicsQueryTest, DisabledOrDestroyedCollidersAreNotHit) {
    auto* box = Box("target", {0, 0, 10}, {1, 1, 1});
    // Switching off the component and deactivating the whole object are separate ways out of the
    // world; each must take effect at once and be undone by its opposite.
    box->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    box->set_enabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    box->gameObject()->SetActive(true);
    // Stays in scope past the destruction below to show that a hit refers to its collider through
    // a handle that notices when the object goes.
    RaycastHit kept;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), kept));
    DestroyImmediate(box->gameObject());
    EXPECT_FALSE(kept.collider) << "a kept hit tests false once its collider is gone";
    EXPECT_EQ(kept.transform(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
}

// The world answers a ray asked twice with nothing changed in between without walking it again; each
// change between the two asks must still show in the second answer.
TEST_F(PhysicsQueryTest, TheSameRayAskedAgainSeesWhatChangedInBetween) {
    struct Case {
        const char* change;
        // A plain function pointer, so the lambdas in the table capture nothing and reach the box
        // through their argument.
        void (*apply)(BoxCollider& box);
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // The expected distance is the z of the box's centre minus half its depth: 10 - 2 = 8 once
    // grown to 4 m, 15 - 0.5 = 14.5 when the parent has moved it by 5, and 5 - 0.5 = 4.5 for the
    // nearer box.
    const Case cases[] = {
        {"nothing", [](BoxCollider&) {}, "target", 9.5f},
        {"made a trigger", [](BoxCollider& box) { box.set_isTrigger(true); }, nullptr, 0.0f},
        {"grown", [](BoxCollider& box) { box.set_size({4, 4, 4}); }, "target", 8.0f},
        {"moved by its parent", [](BoxCollider& box) {
             auto* parent = GameObject::Create("parent");
             box.transform()->SetParent(parent->transform(), true);
             parent->transform()->set_position({0, 0, 5});
         }, "target", 14.5f},
        {"on a layer the ray leaves out, once picked up", [](BoxCollider& box) {
             box.gameObject()->set_layer(8);
             // The new layer counts once the world has picked it up. This call does that without a
             // step, and the ray's mask leaves out layer 8.
             Physics::SyncTransforms();
         }, nullptr, 0.0f},
        {"a nearer collider comes", [](BoxCollider&) { Box("nearer", {0, 0, 5}, {1, 1, 1}); }, "nearer", 4.5f},
        {"switched off", [](BoxCollider& box) { box.set_enabled(false); }, nullptr, 0.0f},
        {"fallen with a step", [](BoxCollider& box) {
             // The box has to fall by more than its half height of 0.5 m to leave the ray's line.
             box.gameObject()->AddComponent<Rigidbody>();
             Driver::StepFrames(30);
         }, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        auto* box = Box("target", {0, 0, 10}, {1, 1, 1});
        RaycastHit first;
        // This first ask gives the world an answer to remember. The second must use exactly the
        // same arguments, or it would be a different ray and prove nothing about reuse.
        ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), first, 100.0f, ~(1 << 8), QueryTriggerInteraction::Ignore)) << c.change;
        c.apply(*box);
        RaycastHit again;
        const bool got = Physics::Raycast(Vector3::zero(), Vector3::forward(), again, 100.0f, ~(1 << 8), QueryTriggerInteraction::Ignore);
        if (c.expected == nullptr) {
            EXPECT_FALSE(got) << c.change;
        } else {
            ASSERT_TRUE(got) << c.change;
            EXPECT_EQ(again.collider->gameObject()->name(), c.expected) << c.change;
            EXPECT_NEAR(again.distance, c.distance, 1e-3f) << c.change;
        }
        // The cases share one world, and a leftover box would be hit by the next case's ray. Each
        // name is looked up again until no object carries it.
        for (const char* name : {"parent", "target", "nearer"})
            while (GameObject* go = GameObject::Find(name)) DestroyImmediate(go);
    }
}

TEST_F(PhysicsQueryTest, ARayAskedAgainInANewRunOfTheSameWorldNamesTheNewRunsCollider) {
    Box("target", {0, 0, 10}, {1, 1, 1});
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    // Ends the run and starts another with a box of the same name in the same place. The ray is
    // the same too, so an answer remembered from the first run would name a collider that no
    // longer exists.
    Reset();
    Initialize(Settings{KESTROVA_CONTENT_DIR, dataDir().string(), "", 1});
    auto* again = Box("target", {0, 0, 10}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider.get(), again);
}

TEST_F(PhysicsQueryTest, NonFiniteOrEmptyQueriesAnswerNoHit) {
    // The large box spans -500 to 500 around the origin. The target's face is at z 599.5, which is
    // 49.5 m ahead of the start used for the direction and length checks, so those queries would
    // have something to hit if bad input were let through.
    Box("everywhere", {0, 0, 0}, {1000, 1000, 1000});
    Box("target", {0, 0, 600}, {1, 1, 1});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Vector3 origins[] = {{nan, 0, 0}, {0, inf, 0}, {0, 0, -inf}};
    for (Vector3 origin : origins) {
        EXPECT_FALSE(Physics::Raycast(origin, Vector3::forward()));
        EXPECT_TRUE(Physics::RaycastAll(origin, Vector3::forward()).empty());
        RaycastHit hit;
        EXPECT_FALSE(Physics::SphereCast(origin, 0.5f, Vector3::forward(), hit));
        EXPECT_TRUE(Physics::OverlapSphere(origin, 1.0f).empty());
    }
    const Vector3 directions[] = {{nan, 0, 1}, {0, 0, inf}, Vector3::zero()};
    for (Vector3 direction : directions) EXPECT_FALSE(Physics::Raycast({0, 0, 550}, direction));
    EXPECT_FALSE(Physics::Raycast({0, 0, 550}, Vector3::forward(), nan));
    EXPECT_FALSE(Physics::Raycast({0, 0, 550}, Vector3::forward(), -1.0f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 550}, Vector3::forward(), inf)) << "an infinite length is fine";
}

TEST_F(PhysicsQueryTest, SphereCastAndOverlapSphereFindShapesNearTheirPath) {
    // The box reaches from x -1.3 to -0.3. A ray along x 0 misses it by 0.3 m, while a sphere of
    // radius 0.5 on the same path touches it.
    Box("left", {-0.8f, 0, 10}, {1, 1, 1});
    Box("far", {0, 0, 40}, {1, 1, 1});
    auto* zone = Box("zone", {5, 0, 0}, {1, 1, 1});
    zone->set_isTrigger(true);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 20.0f)) << "a thin ray passes beside the box";
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero(), 0.5f, Vector3::forward(), hit, 20.0f));
    EXPECT_EQ(hit.collider->gameObject()->name(), "left");
    // The sphere meets the box's edge 0.3 m beside its path: sqrt(0.5^2 - 0.3^2) = 0.4 before the face
    // (Bullet rounds box edges by its 4 cm margin, hence the tolerance).
    EXPECT_NEAR(hit.distance, 9.1f, 0.05f);

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->name());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 9}, 1.0f)), (std::vector<std::string>{"left"}));
    // The nearest point of "left" is about 5.6 m away and that of "zone" about 4.7 m, both within
    // 6. The nearer one comes second, so this answer is not sorted by distance as the ray hits
    // are.
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 5}, 6.0f)), (std::vector<std::string>{"left", "zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 5}, 6.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"left"}));
    // The sphere covers z 23 to 27, in the empty stretch between the two boxes.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 25}, 2.0f).empty());
}

TEST_F(PhysicsQueryTest, AHitOnABodysColliderNamesTheBodysObject) {
    auto* car = GameObject::Create("car");
    car->transform()->set_position({0, 0, 10});
    auto* body = car->AddComponent<Rigidbody>();
    body->set_isKinematic(true);
    // The door has a collider but no body of its own. At local z -1 under a car at z 10 it stands
    // at z 9, and the body above it in the hierarchy takes its collider.
    auto* door = GameObject::Create("door");
    door->transform()->SetParent(car->transform(), false);
    door->transform()->set_localPosition({0, 0, -1});
    auto* doorBox = door->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider.get(), doorBox);
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_EQ(hit.transform(), car->transform());
    EXPECT_EQ(hit.gameObject(), car);
    EXPECT_EQ(doorBox->attachedRigidbody(), body);
    // With the body switched off, the same hit reports the door's own transform again and no
    // longer the car's.
    body->set_enabled(false);
    EXPECT_EQ(doorBox->attachedRigidbody(), nullptr) << "without its body the door is a static collider";
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.transform(), door->transform());
}

TEST_F(PhysicsQueryTest, AMeshWithDegenerateTrianglesLoadsItsGoodTrianglesWithOneError) {
    // Two of the three triangles are bad: one uses index 9 where there are six vertices, and the
    // other has its three corners on one line. They are counted together in a single message.
    TestSupport::ExpectError("MeshCollider has 2 degenerate triangle(s)");
    auto* mesh = Place<MeshCollider>("ground", {0, 0, 0});
    // A good floor triangle, one with a vertex index out of range, one with no area.
    mesh->SetGeometry({{-5, 0, -5}, {-5, 0, 5}, {5, 0, -5}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
                      {0, 1, 2, 0, 1, 9, 3, 4, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-2, 5, -2}, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Error), 1);
    // The good triangle now reaches from -10 to 10. The point (-6, -6) lay outside it before, so a
    // hit there shows that the shape was made again at the new scale.
    mesh->transform()->set_localScale({2, 1, 2});
    EXPECT_TRUE(Physics::Raycast({-6, 5, -6}, Vector3::down())) << "rebuilt at the new scale, no second error";
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Error), 1);
}

TEST_F(PhysicsQueryTest, BoundsFollowTheShapeInTheWorld) {
    auto* box = Box("crate", {1, 2, 3}, {2, 4, 6});
    // Extents are half sizes, so a box of 2 x 4 x 6 gives 1, 2 and 3.
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 1.0f, 1e-3f);
    EXPECT_NEAR(b.extents.y, 2.0f, 1e-2f);
    EXPECT_NEAR(b.extents.z, 3.0f, 1e-2f);
    box->set_enabled(false);
    EXPECT_EQ(box->bounds().extents, Vector3::zero());
    // A body's shape follows its transform's scale too.
    Rigidbody* ball = Ball("ball", {0, 20, 0});
    ball->set_isKinematic(true);
    EXPECT_NEAR(ball->GetComponent<SphereCollider>()->bounds().extents.x, 0.5f, 1e-2f);
    ball->transform()->set_localScale({3, 3, 3});
    // Carries the new scale into the world without a step. The radius grows from 0.5 to 1.5, so
    // the ray at x 1.2, which would have passed beside the ball, now hits it.
    Physics::SyncTransforms();
    EXPECT_NEAR(ball->GetComponent<SphereCollider>()->bounds().extents.x, 1.5f, 1e-2f);
    EXPECT_TRUE(Physics::Raycast({1.2f, 30, 0}, Vector3::down()));
}

}  // namespace
