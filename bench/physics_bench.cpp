// Physics: 1,000 rays against a mission-like scene of N colliders (persons as capsules, cars as boxes,
// props as spheres, over 400 x 400 m), through the collision world's broad phase, beside a brute force
// that tests every ray against every collider's box in the same run (a cheap test per pair, so the
// brute force is if anything flattered); and one fixed step with 200 sleeping and 50 moving bodies.
// Prints the brute-force-to-world ratios of the medians and how each grows with N.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace {

using Engine::Vector3;

constexpr int kRays = 1000;
constexpr float kHalfSize = 200.0f;

std::vector<Engine::Collider*> MakeScene(int count) {
    Engine::Reset();
    // The fixed seed makes both ray benchmarks see the same scene for a given count. Each collider
    // takes two draws, so a smaller scene is also the beginning of a larger one: the first 500
    // positions of 2000 match those of the 500 case.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> xz(-kHalfSize, kHalfSize);
    std::vector<Engine::Collider*> colliders;
    for (int i = 0; i < count; ++i) {
        auto* go = Engine::GameObject::Create(fmt::format("c{}", i));
        go->transform()->set_position({xz(rng), 1.0f, xz(rng)});
        // The shapes take turns, so each size has nearly the same mix: 500 colliders give 167
        // capsules, 167 boxes and 166 spheres.
        switch (i % 3) {
            case 0: {
                auto* c = go->AddComponent<Engine::CapsuleCollider>();
                c->set_radius(0.3f);
                c->set_height(1.8f);
                colliders.push_back(c);
                break;
            }
            case 1: {
                auto* c = go->AddComponent<Engine::BoxCollider>();
                c->set_size({2.0f, 1.5f, 4.5f});
                colliders.push_back(c);
                break;
            }
            default: {
                auto* c = go->AddComponent<Engine::SphereCollider>();
                c->set_radius(0.5f);
                colliders.push_back(c);
                break;
            }
        }
    }
    // Hands the new positions to the physics world once, before anyone queries it. The runs with
    // auto sync off rely on this call, as nothing syncs explicitly later.
    Engine::Physics::SyncTransforms();
    return colliders;
}

// Parallel arrays: origin i belongs to direction i, and both hold kRays entries.
struct RaySet {
    std::vector<Vector3> origins, directions;
};
RaySet MakeRays() {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> xz(-kHalfSize, kHalfSize);
    std::uniform_real_distribution<float> angle(-1.0f, 1.0f);
    RaySet rays;
    for (int i = 0; i < kRays; ++i) {
        rays.origins.push_back({xz(rng), 1.5f, xz(rng)});
        // The vertical part is scaled down to 5% before normalizing, which keeps most rays close
        // to level, so that they run through the colliders instead of leaving over them.
        rays.directions.push_back(Vector3(angle(rng), angle(rng) * 0.05f, angle(rng)).normalized());
    }
    return rays;
}

void RaysThroughTheWorld(benchmark::State& state) {
    MakeScene(static_cast<int>(state.range(0)));
    RaySet rays = MakeRays();
    // Set only after MakeScene has synced, so the setting affects the timed queries and not the
    // building of the scene.
    Engine::Physics::set_autoSyncTransforms(state.range(1) != 0);
    for (auto _ : state) {
        int hits = 0;
        Engine::RaycastHit hit;
        // One iteration is the whole batch of kRays rays, so the reported time is per 1,000 rays.
        // Raycast's result adds one for each ray that hits within 300 m.
        for (int i = 0; i < kRays; ++i) hits += Engine::Physics::Raycast(rays.origins[i], rays.directions[i], hit, 300.0f);
        benchmark::DoNotOptimize(hits);
    }
    Engine::Reset();
}
// The product makes six cases, and the argument names become part of each case's name, as in
// RaysThroughTheWorld/colliders:500/autoSync:1. The lookups in main spell these names out, so a
// change here needs the same change there.
BENCHMARK(RaysThroughTheWorld)
    ->ArgsProduct({{500, 2000, 8000}, {1, 0}})
    ->ArgNames({"colliders", "autoSync"})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void RaysBruteForce(benchmark::State& state) {
    auto colliders = MakeScene(static_cast<int>(state.range(0)));
    std::vector<Engine::Bounds> boxes;
    // The boxes are copied before timing starts, so the loop measures only the tests. This is
    // valid because nothing moves afterwards.
    for (auto* c : colliders) boxes.push_back(c->bounds());
    RaySet rays = MakeRays();
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < kRays; ++i) {
            Engine::Ray ray(rays.origins[i], rays.directions[i]);
            // Starting at 300 applies the same range limit as the world's Raycast. With boxes hit
            // at 120, 80 and 95, best goes to 120, then 80, and the last is ignored.
            float best = 300.0f;
            bool any = false;
            for (const auto& b : boxes) {
                float d = 0.0f;
                if (b.IntersectRay(ray, d) && d < best) {
                    best = d;
                    any = true;
                }
            }
            hits += any;
        }
        benchmark::DoNotOptimize(hits);
    }
    Engine::Reset();
}
BENCHMARK(RaysBruteForce)
    ->ArgsProduct({{500, 2000, 8000}})
    ->ArgNames({"colliders"})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void FixedStepWithSleepingAndMovingBodies(benchmark::State& state) {
    Engine::Reset();
    auto* ground = Engine::GameObject::Create("ground")->AddComponent<Engine::BoxCollider>();
    ground->set_size({400, 1, 400});
    // The box is 1 m thick, so centring it at -0.5 puts its top at y = 0.
    ground->transform()->set_position({0, -0.5f, 0});
    std::vector<Engine::Rigidbody*> sleeping, moving;
    for (int i = 0; i < 250; ++i) {
        auto* go = Engine::GameObject::Create(fmt::format("b{}", i));
        bool asleep = i < 200;
        // A 3 m grid, 20 bodies to a row. Body 45 stands at x = -15, z = -24, y = 0.5; body 215,
        // one of the moving ones, at x = 15, z = 0 and y = 25.
        go->transform()->set_position({(i % 20) * 3.0f - 30.0f, asleep ? 0.5f : 20.0f + (i % 7), (i / 20) * 3.0f - 30.0f});
        go->AddComponent<Engine::SphereCollider>();
        auto* body = go->AddComponent<Engine::Rigidbody>();
        (asleep ? sleeping : moving).push_back(body);
    }
    // An untimed first step, so work done only when the new bodies are first simulated stays out
    // of the result.
    Engine::Physics::Simulate(0.02f);
    for (auto* b : sleeping) b->Sleep();
    // Without gravity the moving bodies stay high above the sleeping ones, and their shared
    // velocity keeps their spacing. Setting it here also replaces any speed gained in the step
    // above.
    for (auto* b : moving) {
        b->set_useGravity(false);
        b->set_velocity({1.0f, 0.0f, 0.5f});
    }
    for (auto _ : state) Engine::Physics::Simulate(0.02f);
    Engine::Reset();
}
BENCHMARK(FixedStepWithSleepingAndMovingBodies)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    Engine::Debug::AddSink([](const Engine::LogEntry&) {});
    benchmark::Initialize(&argc, argv);
    BenchSupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const int sizes[] = {500, 2000, 8000};
    for (int n : sizes) {
        std::string brute = "RaysBruteForce/colliders:" + std::to_string(n);
        for (int sync : {1, 0}) {
            std::string world = "RaysThroughTheWorld/colliders:" + std::to_string(n) + "/autoSync:" + std::to_string(sync);
            // A negative ratio counts as no result, and its line is left out.
            double r = reporter.Ratio(brute, world);
            if (r >= 0) std::printf("%d colliders, auto sync %s: brute force / world (medians) %.1fx\n", n, sync ? "on" : "off", r);
        }
    }
    // These ratios show growth: a cost proportional to the collider count would come out near 16x.
    for (int sync : {1, 0}) {
        std::string s = "/autoSync:" + std::to_string(sync);
        double g = reporter.Ratio("RaysThroughTheWorld/colliders:8000" + s, "RaysThroughTheWorld/colliders:500" + s);
        if (g >= 0) std::printf("world, auto sync %s: 8000 / 500 colliders (16x the colliders) %.2fx the time\n", sync ? "on" : "off", g);
    }
    double b = reporter.Ratio("RaysBruteForce/colliders:8000", "RaysBruteForce/colliders:500");
    if (b >= 0) std::printf("brute force: 8000 / 500 colliders %.2fx the time\n", b);
    benchmark::Shutdown();
    return 0;
}
