/*
 * Builds small levels in code, bakes navigation meshes from them, and checks path queries, point
 * sampling, agent movement, the query hook, the cache on disk and loading from a scene. Geometry
 * helpers append to shared vertex, index and area lists, which a surface component turns into a
 * mesh. The static NavMesh queries then work on the surfaces that exist, and agents follow the
 * resulting paths while the driver steps the engine. Expected positions have tolerances because
 * the baked mesh need not match the input edges exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/transform.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using TestSupport::Driver;

namespace {

// Appends a box's outer faces (walls and top) wound to face outwards.
void AddBox(std::vector<Vector3>& v, std::vector<int>& t, std::vector<int>& areas, Vector3 lo, Vector3 hi, int area = 0) {
    // Indices are offset by the vertices already in the list, so several shapes can share one
    // mesh.
    int base = static_cast<int>(v.size());
    // The bits of i choose the corner: bit 0 picks x, bit 1 picks y and bit 2 picks z. Corner 6 is
    // binary 110, so it is (lo.x, hi.y, hi.z). The quad table below relies on this numbering.
    for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    // Quads as (a, b, c, d), clockwise seen from outside.
    const int quads[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : quads) {
        // Splits a, b, c, d into a, b, c and a, c, d, which keeps the winding. Areas are stored
        // per triangle, hence two entries per quad.
        t.insert(t.end(), {base + q[0], base + q[1], base + q[2], base + q[0], base + q[2], base + q[3]});
        areas.insert(areas.end(), {area, area});
    }
}

// A floor quad from lo to hi at height y, facing up.
void AddFloor(std::vector<Vector3>& v, std::vector<int>& t, std::vector<int>& areas, float x0, float z0, float x1, float z1,
              int area = 0) {
    int base = static_cast<int>(v.size());
    // The order goes along z first and then x. Forward cross right is up, so the reverse order
    // would make the floor face down.
    v.insert(v.end(), {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}});
    t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    areas.insert(areas.end(), {area, area});
}

class NavigationTest : public TestSupport::EngineTest {
protected:
    // A 20 x 20 m floor with a 2 m tall wall across the middle from x = -10 to x = 6 (a way round at
    // the east end), and a separate 4 x 4 m platform 30 m east, out of reach.
    NavMeshSurface* BuildLevel() {
        // The lists must stay in step: three indices and one area for each triangle. Tests query
        // the mesh right after this returns, so SetGeometry has to leave it built.
        std::vector<Vector3> v;
        std::vector<int> t, areas;
        AddFloor(v, t, areas, -10, -10, 10, 10);
        AddBox(v, t, areas, {-10, 0, -0.5f}, {6, 2, 0.5f});
        AddFloor(v, t, areas, 28, -2, 32, 2);
        auto* go = GameObject::Create("Level");
        auto* surface = go->AddComponent<NavMeshSurface>();
        surface->SetGeometry(v, t, areas);
        return surface;
    }
};

// Starting at 1 makes the sum 0 for an empty path or a single corner, without subtracting from an
// unsigned size.
float Length(const std::vector<Vector3>& corners) {
    float d = 0;
    for (size_t i = 1; i < corners.size(); ++i) d += Vector3::Distance(corners[i - 1], corners[i]);
    return d;
}

TEST_F(NavigationTest, APathGoesAroundAnObstacleFromTheStart) {
    ASSERT_TRUE(BuildLevel()->hasNavMesh());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u) << "not straight through the wall";
    EXPECT_NEAR(path.corners.front().x, -5.0f, 0.2f);
    EXPECT_NEAR(path.corners.front().z, -5.0f, 0.2f);
    EXPECT_NEAR(path.corners.back().x, -5.0f, 0.2f);
    EXPECT_NEAR(path.corners.back().z, 5.0f, 0.2f);
    bool roundTheEnd = false;
    // The wall ends at x = 6, so a path that really goes round has a corner beyond it. The wall's
    // top is 2 m up, which the height check after this one would catch.
    for (const Vector3& c : path.corners) roundTheEnd = roundTheEnd || c.x > 6.0f;
    EXPECT_TRUE(roundTheEnd);
    EXPECT_GT(Length(path.corners), 2 * 11.0f) << "11 m east past the wall's end and 11 m back; straight would be 10";
    for (const Vector3& c : path.corners) EXPECT_LT(std::fabs(c.y), 0.3f) << "on the floor, not over the wall";
}

TEST_F(NavigationTest, AnUnreachablePointGivesAPartialPathAndNoMeshGivesNone) {
    BuildLevel();
    NavMeshPath path;
    // A partial path still returns true, so a caller that needs to arrive has to look at the
    // status as well.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {30, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, 10.0f) << "it ends on the floor, nearest the platform";
    EXPECT_GT(path.corners.back().x, 9.0f);
    // The same path object still holds the partial result from above, so this also shows that a
    // failed query clears old corners and status.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -500}, {0, 0, 5}, NavMesh::AllAreas, path)) << "start far off the mesh";
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    // NaN fails each ordered comparison, so a plain distance test may not reject it; the query has
    // to return false and not search with it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(NavMesh::CalculatePath({nan, 0, 0}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, 1 << 3, path)) << "an area mask without the floor's area";
}

TEST_F(NavigationTest, SamplePositionFindsTheNearestPointWithinTheDistance) {
    BuildLevel();
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({3, 1.5f, 3}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.3f);
    EXPECT_NEAR(hit.distance, 1.5f, 0.3f);
    EXPECT_EQ(hit.mask, 1) << "area 0";
    // From x = 20 the floor's edge at 10 is 10 m away and the platform's edge at 28 is 8 m away. A
    // reach of 5 finds neither, and 12 finds a point.
    EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 0}, hit, 5.0f, NavMesh::AllAreas)) << "off the mesh by more than 5 m";
    // The hit is reused from the successful call, so a miss must reset its flag.
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(NavMesh::SamplePosition({20, 0, 0}, hit, 12.0f, NavMesh::AllAreas));
}

TEST_F(NavigationTest, AnAgentReachesItsDestinationAndStopsWithinItsStoppingDistance) {
    BuildLevel();
    auto* go = GameObject::Create("Guard");
    go->transform()->set_position({-5, 0, -5});
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->stoppingDistance = 1.0f;
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    float total = agent->remainingDistance();
    EXPECT_NEAR(total, Length(agent->path().corners), 0.3f);
    Driver::StepSeconds(2.0f);
    EXPECT_LT(agent->remainingDistance(), total - 3.0f) << "walking";
    // The agent has to be moving here, otherwise the wait for zero velocity below would be met at
    // once and prove nothing.
    EXPECT_GT(agent->velocity().magnitude(), 1.0f);
    // The velocity must become exactly zero, not merely small. The limit of 1800 turns an agent
    // that never settles into a failure instead of an endless loop.
    EXPECT_TRUE(Driver::StepUntil([&] { return agent->velocity().sqrMagnitude() == 0.0f; }, 60 * 30));
    EXPECT_LE(agent->remainingDistance(), 1.0f + 1e-3f);
    EXPECT_GE(agent->remainingDistance(), 0.9f) << "stopped at, not past, the stopping distance";
    EXPECT_LT(Vector3::Distance(go->transform()->position(), {-5, 0, 5}), 1.1f);
    Vector3 at = go->transform()->position();
    Driver::StepSeconds(1.0f);
    EXPECT_EQ(go->transform()->position(), at) << "and stays stopped";
    // The agent is stopped before it gets the new destination, so the order shows that a fresh
    // path does not release it.
    agent->set_isStopped(true);
    agent->SetDestination({5, 0, 5});
    Driver::StepSeconds(1.0f);
    EXPECT_EQ(go->transform()->position(), at) << "isStopped holds it";
    // The requested point is 3 m above the floor. Warp puts the agent on the mesh below it and
    // drops the path it was following.
    ASSERT_TRUE(agent->Warp({8, 3, 8}));
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 0.3f);
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavigationTest, TheTestHookFailsOrScriptsAQuery) {
    BuildLevel();
    // The hook sees each query first and answers by the target's x: above 0 it fails, below -100
    // it returns a fixed path, and in between nullopt passes the query to the real mesh.
    NavMesh::SetTestHook([](Vector3, Vector3 to, int) -> std::optional<NavMeshPath> {
        if (to.x > 0) return NavMeshPath{NavMeshPathStatus::PathInvalid, {}};
        if (to.x < -100) return NavMeshPath{NavMeshPathStatus::PathComplete, {{0, 0, 0}, {1, 0, 0}}};
        return std::nullopt;
    });
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {5, 0, -5}, NavMesh::AllAreas, path));
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {-200, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {-5, 0, -5}, NavMesh::AllAreas, path)) << "not scripted: the mesh answers";
    // SetDestination runs through the same hooked query, so the failure reaches the agent without
    // any change to the level.
    auto* agent = GameObject::Create("Guard")->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent->pathPending()) << "retried while the query fails";
}

TEST_F(NavigationTest, ABuiltMeshIsCachedByItsGeometryAndBadGeometryIsOneError) {
    EXPECT_FALSE(BuildLevel()->loadedFromCache());
    auto files = [] {
        int n = 0;
        std::filesystem::path dir = std::filesystem::path(Application::temporaryCachePath()) / "navmesh";
        // Iterating over a folder that does not exist would throw, and the folder may be absent
        // before the first build.
        if (std::filesystem::exists(dir))
            for (auto& e : std::filesystem::directory_iterator(dir)) n += e.path().extension() == ".bin";
        return n;
    };
    EXPECT_EQ(files(), 1);
    NavMeshSurface* again = BuildLevel();
    EXPECT_TRUE(again->loadedFromCache());
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, NavMesh::AllAreas, path));
    // The vertex list is unchanged, so the cache must depend on where the geometry stands in the
    // world, not only on its local shape. The new build adds a second file and keeps the first.
    again->transform()->set_position({0, 0, 1});
    EXPECT_TRUE(again->BuildNavMesh());
    EXPECT_FALSE(again->loadedFromCache()) << "moved geometry is other geometry";
    EXPECT_EQ(files(), 2);
    // Without a cache folder nothing is written (not even beside the working directory).
    Application::set_temporaryCachePath("");
    // Moves the surface once more so that the mesh has to be built anew and not found under an
    // earlier position.
    again->transform()->set_position({0, 0, 2});
    EXPECT_TRUE(again->BuildNavMesh());
    EXPECT_FALSE(std::filesystem::exists("navmesh"));
    // Puts a cache folder back before the scene below builds its surfaces.
    Application::set_temporaryCachePath((dataDir() / "cache").string());

    auto source = std::make_shared<MemorySource>();
    // Three objects in one scene: an upright triangle with no walkable ground, a surface whose
    // radius is text instead of a number, and a valid floor whose two triangles are in area 3. The
    // first two must each report an error without keeping the floor from loading.
    source->Set("scenes/Nav.json", R"({"objects": [
        {"name": "Cliff", "components": [{"type": "Engine.NavMeshSurface", "fields": {
            "vertices": [[0, 0, 0], [0, 10, 0], [10, 10, 0]], "triangles": [0, 1, 2]}}]},
        {"name": "Bad", "components": [{"type": "Engine.NavMeshSurface", "fields": {"agentRadius": "wide"}}]},
        {"name": "Floor", "components": [{"type": "Engine.NavMeshSurface", "fields": {
            "vertices": [[0, 0, 0], [0, 0, 10], [10, 0, 10], [10, 0, 0]], "triangles": [0, 1, 2, 0, 2, 3],
            "areas": [3, 3]}}]}]})");
    Content::AddSource(source, 10);
    // Expected errors are registered before the load, since loading is what reports them.
    TestSupport::ExpectError("Scene \"Nav\", object \"Cliff\": NavMeshSurface builds no navigation mesh");
    TestSupport::ExpectError("Engine.NavMeshSurface.fields.agentRadius");
    ASSERT_TRUE(SceneManager::LoadScene("Nav"));
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 1.0f, 1 << 3)) << "the floor loaded, in area 3";
    // The levels built earlier had a floor in area 0 at this very point, so finding nothing also
    // shows that loading the scene removed their meshes.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 1.0f, 1 << 0));
}

}  // namespace
