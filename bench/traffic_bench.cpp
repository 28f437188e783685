// Road traffic in play: path cars on a ring road (fed by entry nodes, left through end nodes) with
// their forward triggers, and simple looping cars, stepped frame by frame. Medians of 300 frames for
// 50 path and 20 simple cars against 5 and 2 on the same roads, and against the roads without cars.
// Prints the ratio of the two traffic sizes (goal: at most 11x, linear) and the microseconds per frame
// that the 50 + 20 cars add to the empty roads (goal: under 500 us).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/app/application.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/spawn/np_car.hpp"
#include "game/mission/spawn/np_car_path.hpp"
#include "game/mission/spawn/np_car_path_agent.hpp"
#include "game/mission/trigger_forward.hpp"

namespace {

using Engine::Vector3;
constexpr int kRingNodes = 160;
constexpr int kGates = 8;  // entry and end nodes around the ring
constexpr float kRadius = 260.0f;
constexpr int kFrames = 300;
constexpr float kFrame = 1.0f / 60.0f;

Engine::GameObject* At(const std::string& name, Vector3 at, Engine::Transform* parent = nullptr) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->set_position(at);
    return go;
}

Vector3 OnRing(int i, float radius) {
    const float a = 6.2831853f * static_cast<float>(i) / kRingNodes;
    return {radius * std::cos(a), 0.0f, radius * std::sin(a)};
}

// The ring road with its gates, and `pathCars` path cars spawned on it when the path starts.
void MakeRoads(int pathCars) {
    Engine::Reset();
    Engine::Application::set_temporaryCachePath("");
    Engine::GameObject* object = At("Traffic", {});
    object->SetActive(false);
    auto* path = object->AddComponent<NPCarPath>();
    path->_numOfCars = {static_cast<float>(pathCars), static_cast<float>(pathCars + 1)};
    path->_nodeSpawnCoolDown = 2.0f;
    std::vector<NPCarPathNode*> ring;
    for (int i = 0; i < kRingNodes; ++i)
        ring.push_back(At(fmt::format("Ring{}", i), OnRing(i, kRadius), object->transform())->AddComponent<NPCarPathNode>());
    for (int i = 0; i < kRingNodes; ++i) ring[static_cast<size_t>(i)]->AddNext(ring[static_cast<size_t>((i + 1) % kRingNodes)]);
    for (int g = 0; g < kGates; ++g) {
        const int at = g * kRingNodes / kGates;
        auto* entry = At(fmt::format("Entry{}", g), OnRing(at, kRadius + 40.0f), object->transform())->AddComponent<NPCarPathNode>();
        entry->AddNext(ring[static_cast<size_t>(at)]);
        auto* end = At(fmt::format("End{}", g), OnRing(at + 3, kRadius - 40.0f), object->transform())->AddComponent<NPCarPathNode>();
        ring[static_cast<size_t>(at + 2)]->AddNext(end);
    }
    Engine::GameObject* car = At("PathCar", {0, 0, -1000});
    car->AddComponent<Engine::MeshRenderer>();
    car->AddComponent<Engine::Rigidbody>()->set_useGravity(false);
    auto* trigger = car->AddComponent<Engine::BoxCollider>();
    trigger->set_isTrigger(true);
    trigger->set_center({0, 1, 4});
    trigger->set_size({2, 1, 4});
    car->AddComponent<TriggerForward>()->forwards = {car};
    auto* agent = car->AddComponent<NPCarPathAgent>();
    agent->_moveSpeed = {5.0f, 9.0f};
    agent->_rotationSpeed = 0.5f;
    agent->_acceleration = 1.5f;
    path->_carPrefab = agent;
    object->SetActive(true);
}

void MakeSimpleCars(int count) {
    for (int i = 0; i < count; ++i) {
        const float z = -200.0f + 20.0f * static_cast<float>(i);
        Engine::GameObject* go = At(fmt::format("Car{}", i), {-150, 0, z});
        go->AddComponent<Engine::MeshRenderer>();
        go->AddComponent<Engine::Rigidbody>()->set_useGravity(false);
        auto* car = go->AddComponent<NPCar>();
        car->_start = At(fmt::format("Start{}", i), {-150, 0.7f, z})->transform();
        car->_target = At(fmt::format("Target{}", i), {150, 0.7f, z})->transform();
        car->_addSpeed = 0.3f;
    }
}

// Medians of frame times (in seconds) reported as manual time.
void Frames(benchmark::State& state, int pathCars, int simpleCars) {
    for (auto _ : state) {
        MakeRoads(pathCars);
        MakeSimpleCars(simpleCars);
        for (int i = 0; i < 30; ++i) Engine::Step(kFrame);  // cars out, triggers settled
        state.SetIterationTime(BenchSupport::MedianStepSeconds(kFrames, kFrame));
        state.counters["path cars"] = static_cast<double>(Engine::FindObjectsOfType<NPCarPathAgent>(true).size());
        Engine::Reset();
    }
}
void Traffic(benchmark::State& state) { Frames(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))); }
void EmptyRoads(benchmark::State& state) { Frames(state, 0, 0); }
BENCHMARK(Traffic)->Args({50, 20})->Args({5, 2})->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(EmptyRoads)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "a play frame with 50 path + 20 simple cars / with 5 + 2 (medians)",
                             "Traffic/50/20/iterations:1", "Traffic/5/2/iterations:1", "at most 11x");
    const auto big = reporter.medians.find("Traffic/50/20/iterations:1");
    const auto empty = reporter.medians.find("EmptyRoads/iterations:1");
    if (big != reporter.medians.end() && empty != reporter.medians.end())
        std::printf("traffic logic of 50 + 20 cars per frame: %.1f us (goal: under 500 us)\n", big->second - empty->second);
    return 0;
}
