// Navigation: one path query across a 100 x 100 m mesh with rows of obstacles, and 200 agents on that
// mesh moved through one frame.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "bench/median_reporter.hpp"
#include "engine/core/log.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace {

using Engine::Vector3;

// A 100 x 100 m floor with rows of 2 m tall walls, each with a gap at alternating ends.
void MakeLevel() {
    // Google Benchmark may call a benchmark function several times while it settles the iteration
    // count, and again for each repetition, so the level is rebuilt from a reset engine every
    // time.
    Engine::Reset();
    Engine::Application::set_temporaryCachePath("");  // build every time, no cache files
    std::vector<Vector3> v;
    std::vector<int> t;
    v.insert(v.end(), {{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}});
    t.insert(t.end(), {0, 1, 2, 0, 2, 3});
    // Wall centres run from z = -40 to z = 37, 11 m apart. Even rows span x -50 to 40 and odd rows
    // -40 to 50, so the 10 m opening switches sides and a path across has to zigzag.
    for (int row = 0; row < 8; ++row) {
        float z = -40.0f + row * 11.0f;
        float x0 = row % 2 ? -40.0f : -50.0f, x1 = row % 2 ? 50.0f : 40.0f;
        Vector3 lo{x0, 0, z - 0.5f}, hi{x1, 2, z + 0.5f};
        int base = static_cast<int>(v.size());
        // The bits of i pick the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
        // therefore (hi.x, lo.y, hi.z). The face table below depends on this numbering.
        for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
        // Each face is wound so that its normal points out of the box. The first one, the top,
        // turns the same way as the floor triangles; a changed order would flip a face.
        const int quads[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const auto& q : quads) t.insert(t.end(), {base + q[0], base + q[1], base + q[2], base + q[0], base + q[2], base + q[3]});
    }
    auto* surface = Engine::GameObject::Create("Level")->AddComponent<Engine::NavMeshSurface>();
    surface->cellSize = 0.25f;
    surface->SetGeometry(v, t);
}

void PathAcrossTheMesh(benchmark::State& state) {
    MakeLevel();
    Engine::NavMeshPath path;
    for (auto _ : state) {
        bool ok = Engine::NavMesh::CalculatePath({-45, 0, -45}, {45, 0, 45}, Engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(ok);
    }
    // Read after the loop, so it describes the last query.
    state.counters["corners"] = static_cast<double>(path.corners.size());
    Engine::Reset();
}
BENCHMARK(PathAcrossTheMesh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void TwoHundredAgentsOneFrame(benchmark::State& state) {
    MakeLevel();
    // The fixed seed gives every run the same starts and first destinations.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> xz(-45.0f, 45.0f);
    std::vector<Engine::NavMeshAgent*> agents;
    for (int i = 0; i < 200; ++i) {
        auto* go = Engine::GameObject::Create(fmt::format("a{}", i));
        go->transform()->set_position({xz(rng), 0, xz(rng)});
        auto* agent = go->AddComponent<Engine::NavMeshAgent>();
        agent->Warp(go->transform()->position());
        agent->SetDestination({xz(rng), 0, xz(rng)});
        agents.push_back(agent);
    }
    for (auto _ : state) {
        for (auto* a : agents) a->Move(1.0f / 60.0f);
        // Choosing new destinations keeps arrived agents walking in later frames, but the
        // SetDestination calls are kept out of the measured time.
        state.PauseTiming();
        for (auto* a : agents)
            if (a->remainingDistance() <= 0.01f) a->SetDestination({xz(rng), 0, xz(rng)});
        state.ResumeTiming();
    }
    Engine::Reset();
}
BENCHMARK(TwoHundredAgentsOneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "200 agents' frame / one path across the mesh (medians)",
                             "TwoHundredAgentsOneFrame", "PathAcrossTheMesh");
    benchmark::Shutdown();
    return 0;
}
