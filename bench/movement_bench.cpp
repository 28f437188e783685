// Persons walking: N persons on authored paths and N wandering over linked waypoints on one navigation
// mesh for 600 fixed steps, beside the same bodies driven to the same points by a bare loop (each path is three 8 m legs at 2 m/s, about the 600 steps), for N = 200
// and N = 2,000. Prints the ratios of the medians measured in the same run (goals: the behaviours at
// most 2x the bare loop; 2,000 persons at most 11x the cost of 200), and the most searches pending at
// once while 200 shot followers chase misses the navigation mesh refuses (goal: at most 200).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/app/application.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/spline/spline_utils.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "game/npc/movement/follow_shot.hpp"
#include "game/npc/movement/wander_way_point.hpp"

namespace {

using Engine::Vector3;
constexpr int kSteps = 600;
constexpr int kGrid = 6;        // waypoints per side
constexpr float kSpacing = 16;  // metres between waypoints

Vector3 GridPoint(int i, int j) { return {-40.0f + i * kSpacing, 0.0f, -40.0f + j * kSpacing}; }

// A 100 x 100 m floor and its navigation mesh, a controller (held inactive after waking, so only the
// movement is measured) and a grid of linked waypoints, each linked to its four neighbours.
void MakeLevel() {
    Engine::Reset();
    Engine::Application::set_temporaryCachePath("");
    auto* surface = Engine::GameObject::Create("Floor")->AddComponent<Engine::NavMeshSurface>();
    surface->cellSize = 0.25f;
    surface->SetGeometry({{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}}, {0, 1, 2, 0, 2, 3});
    Engine::GameObject* holder = Engine::GameObject::Create("LevelController");
    auto* controller = holder->AddComponent<LevelController>();
    controller->set_enabled(false);
    std::vector<RandomMission::LinkedWaypoint*> nodes;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            Engine::GameObject* go = Engine::GameObject::Create(fmt::format("w{}_{}", i, j));
            go->transform()->set_position(GridPoint(i, j));
            nodes.push_back(go->AddComponent<RandomMission::LinkedWaypoint>());
            controller->RegisterLinkedWaypoint(nodes.back());
        }
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            auto& links = nodes[static_cast<size_t>(i * kGrid + j)]->GoToList();
            if (i > 0) links.emplace_back(nodes[static_cast<size_t>((i - 1) * kGrid + j)]);
            if (i + 1 < kGrid) links.emplace_back(nodes[static_cast<size_t>((i + 1) * kGrid + j)]);
            if (j > 0) links.emplace_back(nodes[static_cast<size_t>(i * kGrid + j - 1)]);
            if (j + 1 < kGrid) links.emplace_back(nodes[static_cast<size_t>(i * kGrid + j + 1)]);
        }
}

Engine::GameObject* Body(const std::string& name, Vector3 at) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->set_position(at);
    auto* body = go->AddComponent<Engine::Rigidbody>();
    body->set_useGravity(false);
    return go;
}

// Three legs of `side` metres from `start` around a square (at 2 m/s, 8 m legs last the 600 steps).
std::vector<Vector3> Legs(Vector3 start, float side) {
    return {start, start + Vector3(side, 0, 0), start + Vector3(side, 0, side), start + Vector3(0, 0, side)};
}

// Each body's points: the path's curve samples, or the corners of the wanderer's legs along the grid.
struct BareBody {
    Engine::Rigidbody* body;
    std::vector<Vector3> points;
    size_t next = 0;
    float speed;
};

class BareDriver final : public Engine::Behaviour {
public:
    std::vector<BareBody> bodies;
    void FixedUpdate() override {
        for (BareBody& b : bodies) {
            Vector3 d = b.points[b.next] - b.body->position();
            d.y = 0.0f;
            if (d.magnitude() < 0.5f) b.next = std::min(b.next + 1, b.points.size() - 1);
            b.body->set_velocity(d.normalized() * b.speed);
        }
    }
};

void Populate(int perKind, bool bare) {
    MakeLevel();
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> xz(-40.0f, 30.0f);
    BareDriver* driver = bare ? Engine::GameObject::Create("Driver")->AddComponent<BareDriver>() : nullptr;
    for (int i = 0; i < perKind; ++i) {
        const Vector3 start(xz(rng), 0.0f, xz(rng));
        const std::vector<Vector3> loop = Legs(start, 8.0f);
        Engine::GameObject* go = Body(fmt::format("p{}", i), start);
        if (bare) {
            driver->bodies.push_back({go->GetComponent<Engine::Rigidbody>(),
                                      HVFramework::Util::SplineUtils::GenerateSplinePoints(&loop, 0.05f, false), 0, 2.0f});
        } else {
            auto* path = go->AddComponent<Person::FollowPath>();
            path->SetSpeed(2.0f);
            for (const Vector3& p : loop) path->Waypoints().push_back({p, 1.0f, 0.0f, {}});
            path->Enable();
        }
    }
    std::uniform_real_distribution<float> jitter(-3.0f, 3.0f), angle(0.0f, 6.2831853f);
    for (int i = 0; i < perKind; ++i) {
        const int gi = static_cast<int>(rng() % kGrid), gj = static_cast<int>(rng() % (kGrid - 1));
        // Spread out like the authored persons of a level; the bare body's spots are random ones of the
        // waypoint's circle, as the wanderer's are.
        const Vector3 start = GridPoint(gi, gj) + Vector3(jitter(rng), 0.0f, jitter(rng));
        const float a = angle(rng), b = angle(rng);
        const Vector3 there = GridPoint(gi, gj + 1) + Vector3(std::cos(a), 0.0f, std::sin(a));
        const Vector3 back = GridPoint(gi, gj) + Vector3(std::cos(b), 0.0f, std::sin(b));
        Engine::GameObject* go = Body(fmt::format("w{}", i), start);
        if (bare) {
            std::vector<Vector3> points;
            Engine::NavMeshPath leg;
            Engine::NavMesh::CalculatePath(start, there, Engine::NavMesh::AllAreas, leg);
            points.insert(points.end(), leg.corners.begin(), leg.corners.end());
            Engine::NavMesh::CalculatePath(there, back, Engine::NavMesh::AllAreas, leg);
            points.insert(points.end(), leg.corners.begin(), leg.corners.end());
            driver->bodies.push_back({go->GetComponent<Engine::Rigidbody>(), points, 0, 1.5f});
        } else {
            go->AddComponent<Person::WanderWayPoint>()->Enable();
        }
    }
}

// Metres walked per body and step, summed over the bodies of one kind (a check that both sides walk).
double Walked(const std::vector<Engine::Rigidbody*>& bodies) {
    double speed = 0.0;
    for (Engine::Rigidbody* body : bodies) speed += body->velocity().magnitude();
    return bodies.empty() ? 0.0 : speed / static_cast<double>(bodies.size());
}

void Walk(benchmark::State& state, bool bare) {
    for (auto _ : state) {
        state.PauseTiming();
        Populate(static_cast<int>(state.range(0)), bare);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) Engine::Step(Engine::Time::fixedDeltaTime());
        state.PauseTiming();
        std::vector<Engine::Rigidbody*> paths, wanderers;
        for (Engine::Rigidbody* body : Engine::FindObjectsOfType<Engine::Rigidbody>())
            (body->gameObject()->name()[0] == 'p' ? paths : wanderers).push_back(body);
        state.counters["path m/s"] = Walked(paths);
        state.counters["wander m/s"] = Walked(wanderers);
        Engine::Reset();
        state.ResumeTiming();
    }
}
void Behaviours(benchmark::State& state) { Walk(state, false); }
void BareLoop(benchmark::State& state) { Walk(state, true); }
BENCHMARK(Behaviours)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BareLoop)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

// 200 shot followers sent to misses no search can reach, for 300 fixed steps.
int MostPendingWhileChasingUnreachableMisses() {
    MakeLevel();
    Engine::NavMesh::SetTestHook([](Vector3, Vector3, int) { return std::optional<Engine::NavMeshPath>(Engine::NavMeshPath{}); });
    std::vector<Person::FollowShot*> chasers;
    for (int i = 0; i < 200; ++i) chasers.push_back(Body(fmt::format("c{}", i), GridPoint(i % kGrid, i / 40))->AddComponent<Person::FollowShot>());
    Person::NavigationMovement::ResetMostPendingSearches();
    for (int step = 0; step < 300; ++step) {
        if (step % 100 == 0)
            for (auto* chaser : chasers) chaser->HandleShotHit({500.0f, 0.0f, 500.0f});
        Engine::Step(Engine::Time::fixedDeltaTime());
    }
    const int most = Person::NavigationMovement::MostPendingSearches();
    Engine::Reset();
    return most;
}

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "200 path and 200 wander behaviours / the bare loop, 600 steps (medians)",
                             "Behaviours/200/iterations:1", "BareLoop/200/iterations:1", "at most 2x");
    BenchSupport::PrintRatio(reporter, "2,000 + 2,000 persons / 200 + 200 persons, behaviours (medians)", "Behaviours/2000/iterations:1",
                             "Behaviours/200/iterations:1", "at most 11x");
    BenchSupport::PrintRatio(reporter, "2,000 path and 2,000 wander behaviours / the bare loop (medians)",
                             "Behaviours/2000/iterations:1", "BareLoop/2000/iterations:1");
    std::printf("most searches pending at once, 200 shot followers chasing unreachable misses: %d (goal: at most 200)\n",
                MostPendingWhileChasingUnreachableMisses());
    benchmark::Shutdown();
    return 0;
}
