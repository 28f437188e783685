// Task scheduler costs: one frame with 10,000 tasks waiting on seconds (none due) beside one frame with
// 10,000 behaviours with an empty Update, and one frame with 10,000 tasks each waiting on its own
// WaitUntil. Five repetitions each; prints the ratio of the medians measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"

namespace {

constexpr int kCount = 10000;
constexpr int kRepetitions = 5;

struct Empty : Engine::Behaviour {
    [[gnu::noinline]] void Update() override { asm volatile(""); }
};

void FrameWithEmptyUpdates(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < kCount; ++i) Engine::GameObject::Create("B")->AddComponent<Empty>();
    Engine::Step(1.0f / 60);  // Start runs here
    for (auto _ : state) Engine::Step(1.0f / 60);
    Engine::Reset();
}
BENCHMARK(FrameWithEmptyUpdates)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

Engine::IEnumerator WaitLong() { co_await Engine::WaitForSeconds{1e9f}; }

void FrameWithTasksWaitingOnSeconds(benchmark::State& state) {
    Engine::Reset();
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Engine::Behaviour>();
    for (int i = 0; i < kCount; ++i) host->StartCoroutine(WaitLong());
    for (auto _ : state) Engine::Step(1.0f / 60);
    Engine::Reset();
}
BENCHMARK(FrameWithTasksWaitingOnSeconds)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

Engine::IEnumerator WaitOnFlag(const bool* flag) {
    co_await Engine::WaitUntil{[flag] { return *flag; }};
}

void FrameWithTasksWaitingUntil(benchmark::State& state) {
    Engine::Reset();
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Engine::Behaviour>();
    std::vector<char> flags(kCount, 0);
    for (int i = 0; i < kCount; ++i) host->StartCoroutine(WaitOnFlag(reinterpret_cast<const bool*>(&flags[i])));
    for (auto _ : state) Engine::Step(1.0f / 60);
    Engine::Reset();
}
BENCHMARK(FrameWithTasksWaitingUntil)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    Engine::Debug::AddSink([](const Engine::LogEntry&) {});  // keep the console for the figures
    benchmark::Initialize(&argc, argv);
    BenchSupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("median frame, %d tasks waiting on seconds / %d empty Updates: %.1f %%\n", kCount, kCount,
                100 * reporter.Ratio("FrameWithTasksWaitingOnSeconds", "FrameWithEmptyUpdates"));
    std::printf("median frame, %d tasks each waiting until / %d empty Updates: %.1f %%\n", kCount, kCount,
                100 * reporter.Ratio("FrameWithTasksWaitingUntil", "FrameWithEmptyUpdates"));
    benchmark::Shutdown();
    return 0;
}
