// The in-level bus: one event thrown to 500 listeners, each testing its authored pattern (half of them
// match), beside 500 direct calls of the same handler body. Five repetitions each; prints the ratio of
// the medians measured in the same run (goal: at most 3x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "game/mission/event_manager.hpp"

namespace {

// Measures what the event bus adds to the cost of the handlers it calls. Patterns and Thrown give
// both benchmarks the same input, and both end in Handle, so they differ only in how Handle is
// reached: a plain loop, or one subscription per pattern behind ThrowEvent. One iteration is one
// event to all the patterns, which makes the two medians directly comparable.
constexpr int kListeners = 500;
constexpr int kRepetitions = 5;

std::vector<EventManager::Event> Patterns() {
    std::vector<EventManager::Event> patterns(kListeners);
    // Even indexes carry the parameter that Thrown sends and odd ones another: 0, 2, ... 498 give
    // 250 of each, alternating rather than grouped.
    for (int i = 0; i < kListeners; ++i) {
        patterns[i].eventType = EventManager::EventType::Custom;
        patterns[i].parameters = {i % 2 == 0 ? "Go3" : "ReadyFlee"};
    }
    return patterns;
}

EventManager::Event Thrown() {
    EventManager::Event ev;
    ev.eventType = EventManager::EventType::Custom;
    ev.parameters = {"Go3"};
    return ev;
}

// Kept out of line so the direct loop pays for a real call per pattern; inlined, the baseline
// could shrink and the ratio would grow without any change in the bus.
[[gnu::noinline]] void Handle(const EventManager::Event& pattern, const EventManager::Event& ev, int& matched) {
    if (pattern.VerifyTo(ev)) ++matched;
}

void DirectCalls(benchmark::State& state) {
    const std::vector<EventManager::Event> patterns = Patterns();
    const EventManager::Event ev = Thrown();
    int matched = 0;
    for (auto _ : state) {
        for (const auto& pattern : patterns) Handle(pattern, ev, matched);
        benchmark::DoNotOptimize(matched);
    }
}
BENCHMARK(DirectCalls)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void ThrownOnTheBus(benchmark::State& state) {
    Engine::Reset();
    // The bus component must exist before EventManager::Instance() is used for the subscriptions
    // below.
    Engine::GameObject::Create("Bus")->AddComponent<EventManager>();
    const std::vector<EventManager::Event> patterns = Patterns();
    const EventManager::Event ev = Thrown();
    int matched = 0;
    // Holds the connections for the whole timed loop. Each handler refers to its pattern and to
    // matched by reference, so patterns must not be resized or destroyed while the subscriptions
    // are in use.
    std::vector<Engine::Connection> listeners;
    for (const auto& pattern : patterns)
        listeners.push_back(EventManager::Instance()->NotifyEvent.Subscribe(
            [&pattern, &matched](const EventManager::Event& thrown) { Handle(pattern, thrown, matched); }));
    for (auto _ : state) {
        EventManager::ThrowEvent(ev);
        benchmark::DoNotOptimize(matched);
    }
    // The connections are released while the bus still exists; Engine::Reset comes after.
    listeners.clear();
    Engine::Reset();
}
BENCHMARK(ThrownOnTheBus)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    const std::string what = "median, one event to " + std::to_string(kListeners) + " patterns on the bus / " +
                             std::to_string(kListeners) + " direct calls";
    BenchSupport::PrintRatio(reporter, what.c_str(), "ThrownOnTheBus", "DirectCalls", "at most 3x");
    benchmark::Shutdown();
    return 0;
}
