// Engine kernel costs: one frame with 10,000 behaviours beside a bare loop of the same virtual calls,
// one frame with 10,000 tasks waiting on seconds, and creating and destroying 10,000 objects. Prints the
// frame-to-bare-loop ratio measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"

namespace {

constexpr int kCount = 10000;

struct Empty : Engine::Behaviour {
    [[gnu::noinline]] void Update() override { asm volatile(""); }
};

struct Base {
    virtual ~Base() = default;
    virtual void Update() = 0;
};
struct Impl : Base {
    // Kept out of line, as a behaviour's Update is: the loop pays one real virtual call per item.
    [[gnu::noinline]] void Update() override { asm volatile(""); }
};

void BareVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Base>> items;
    for (int i = 0; i < kCount; ++i) items.push_back(std::make_unique<Impl>());
    std::vector<Base*> raw;
    for (auto& i : items) raw.push_back(i.get());
    benchmark::DoNotOptimize(raw.data());
    for (auto _ : state) {
        for (Base* item : raw) {
            benchmark::DoNotOptimize(item);
            item->Update();
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BareVirtualLoop);

void FrameWithBehaviours(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < kCount; ++i) Engine::GameObject::Create("B")->AddComponent<Empty>();
    Engine::Step(1.0f / 60);  // Start runs here
    for (auto _ : state) Engine::Step(1.0f / 60);
    Engine::Reset();
}
BENCHMARK(FrameWithBehaviours);

Engine::IEnumerator WaitLong() { co_await Engine::WaitForSeconds{1e9f}; }

void FrameWithWaitingTasks(benchmark::State& state) {
    Engine::Reset();
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Engine::Behaviour>();
    for (int i = 0; i < kCount; ++i) host->StartCoroutine(WaitLong());
    for (auto _ : state) Engine::Step(1.0f / 60);
    Engine::Reset();
}
BENCHMARK(FrameWithWaitingTasks);

void CreateAndDestroyObjects(benchmark::State& state) {
    Engine::Reset();
    std::vector<Engine::GameObject*> objects(kCount);
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) objects[i] = Engine::GameObject::Create("O");
        for (auto* o : objects) Engine::Destroy(o);
        Engine::Step(1.0f / 60);
    }
    Engine::Reset();
}
BENCHMARK(CreateAndDestroyObjects)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (auto& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    Engine::Debug::AddSink([](const Engine::LogEntry&) {});  // keep the console for the figures
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto frame = reporter.times.find("FrameWithBehaviours");
    auto bare = reporter.times.find("BareVirtualLoop");
    if (frame != reporter.times.end() && bare != reporter.times.end() && bare->second > 0)
        std::printf("frame with %d behaviours / bare loop of %d virtual calls: %.2fx\n", kCount, kCount,
                    frame->second / bare->second);
    benchmark::Shutdown();
    return 0;
}
