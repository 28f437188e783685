// A mission frame with four running timed spawners (each over three spawn areas, an attempt every few
// frames) against the same scene without them: a bus and 100 sliding range plates. Medians of 300
// frames, five repetitions; prints the ratio of the medians measured in the same run (goal: at most
// 1.1x). The bench runs without the hub, so an attempt ends at the template (no bundles are up): what
// is measured is the per-frame cost a running spawner adds, its draws and interval bookkeeping.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/random/range_target.hpp"
#include "game/mission/spawn/target_generator.hpp"
#include "game/mission/spawn/timed_spawner.hpp"

namespace {

constexpr int kFrames = 300;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPlates = 100;

Engine::GameObject* At(const std::string& name, Engine::Vector3 at, Engine::Transform* parent = nullptr) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->set_position(at);
    return go;
}

void MakeScene(int spawners) {
    Engine::Reset();
    At("EventManager", {})->AddComponent<EventManager>();
    for (int i = 0; i < kPlates; ++i) {
        auto* plate = At(fmt::format("Plate{}", i), {static_cast<float>(i % 10) - 5.0f, 0, 40.0f + static_cast<float>(i / 10)})
                          ->AddComponent<RandomMission::RangeTarget>();
        plate->SetMoving(-6.0f, 6.0f, 2.0f);
    }
    for (int s = 0; s < spawners; ++s) {
        Engine::GameObject* object = At(fmt::format("Spawner{}", s), {static_cast<float>(s) * 20.0f, 0, 80});
        for (int a = 0; a < 3; ++a) At(fmt::format("Area{}", a), {static_cast<float>(a) * 4.0f, 0, 0}, object->transform())->AddComponent<TargetGenerator>();
        auto* spawner = object->AddComponent<TimedSpawner>();
        spawner->_spawnTotal = {1000, 1001};
        spawner->_spawnInterval = {0.05f, 0.1f};
        spawner->_spawnedLimit = 10;
        spawner->_destroyedLimit = 3;
        spawner->_spawnsList = {"Targets/StreetTarget"};
        spawner->_triggerEvents = {EventManager::Event{EventManager::EventType::MissionStart, {}, {}}};
    }
    Engine::Step(kFrame);  // everything started
    EventManager::ThrowEvent(EventManager::EventType::MissionStart);
    for (int i = 0; i < 30; ++i) Engine::Step(kFrame);
}

void Frames(benchmark::State& state, int spawners) {
    for (auto _ : state) {
        MakeScene(spawners);
        state.SetIterationTime(BenchSupport::MedianStepSeconds(kFrames, kFrame));
        int running = 0;
        for (TimedSpawner* spawner : Engine::FindObjectsOfType<TimedSpawner>()) running += spawner->Running() ? 1 : 0;
        state.counters["running spawners"] = running;
        Engine::Reset();
    }
}
void WithSpawners(benchmark::State& state) { Frames(state, 4); }
void WithoutSpawners(benchmark::State& state) { Frames(state, 0); }
BENCHMARK(WithSpawners)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(WithoutSpawners)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunInterleaved(argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "a mission frame with four running timed spawners / without (medians)",
                             "WithSpawners/iterations:1", "WithoutSpawners/iterations:1", "at most 1.1x");
    benchmark::Shutdown();
    return 0;
}
