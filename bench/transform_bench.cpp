// Transform world reads: the world position of a transform 10 levels deep, unchanged since the last read,
// beside a root's (the cache should make them cost about the same); and, for the record, a write to the
// root's local position followed by a read of that deep leaf. Prints the deep-to-root ratio of the medians
// measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/runtime/runtime.hpp"

namespace {

constexpr int kDepth = 10;

// A root and a chain of kDepth descendants, each moved, turned and scaled a little; answers the chain,
// root first.
std::vector<Engine::Transform*> MakeChain() {
    std::vector<Engine::Transform*> chain;
    for (int i = 0; i <= kDepth; ++i) {
        Engine::Transform* t = Engine::GameObject::Create("Level" + std::to_string(i))->transform();
        if (!chain.empty()) t->SetParent(chain.back(), false);
        t->set_localPosition({1.0f, 0.5f, 0.25f});
        t->set_localEulerAngles({5.0f, 10.0f * static_cast<float>(i), 0.0f});
        t->set_localScale({1.01f, 0.99f, 1.0f});
        chain.push_back(t);
    }
    return chain;
}

void ReadRootPosition(benchmark::State& state) {
    Engine::Reset();
    Engine::Transform* root = MakeChain().front();
    for (auto _ : state) {
        benchmark::DoNotOptimize(root);
        benchmark::DoNotOptimize(root->position());
    }
    Engine::Reset();
}
BENCHMARK(ReadRootPosition)->Repetitions(5)->ReportAggregatesOnly(true);

void ReadDeepPosition(benchmark::State& state) {
    Engine::Reset();
    Engine::Transform* leaf = MakeChain().back();
    for (auto _ : state) {
        benchmark::DoNotOptimize(leaf);
        benchmark::DoNotOptimize(leaf->position());
    }
    Engine::Reset();
}
BENCHMARK(ReadDeepPosition)->Repetitions(5)->ReportAggregatesOnly(true);

void WriteRootThenReadDeepPosition(benchmark::State& state) {
    Engine::Reset();
    std::vector<Engine::Transform*> chain = MakeChain();
    Engine::Transform* root = chain.front();
    Engine::Transform* leaf = chain.back();
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.001f;
        root->set_localPosition({x, 0.0f, 0.0f});
        benchmark::DoNotOptimize(leaf->position());
    }
    Engine::Reset();
}
BENCHMARK(WriteRootThenReadDeepPosition)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    const std::string what = "world position read " + std::to_string(kDepth) + " levels deep / at a root (medians)";
    BenchSupport::PrintRatio(reporter, what.c_str(), "ReadDeepPosition", "ReadRootPosition");
    benchmark::Shutdown();
    return 0;
}
