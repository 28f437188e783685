// Analytics costs, each beside a baseline measured in the same run:
//  - one eight-parameter event through the manager to four recording sinks / four direct calls of those
//    sinks with the same map (goal: at most 1.2x; the manager copies its sink list, never the map);
//  - a frame of 500 recording frame-rate analyzers / a frame of 500 behaviours with an empty Update
//    (goal: at most 2x).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/analystics_data.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "game/mission/event_manager.hpp"
#include "game/state/app/app.hpp"
#include "services/analytics/fps_analyzer.hpp"

namespace {

using namespace HVFramework::Services::Analystics;

constexpr int kRepetitions = 5;
constexpr int kSinks = 4;
constexpr int kObjects = 500;
// At the 1/600 s step used below, 240 frames come to 0.4 s of game time, against 4 s at 1/60.
constexpr int kFrames = 240;

// Both event benchmarks build this map once before their loop, so only handing it on is timed. The
// values mix text and integers.
AnalysticParameters EightParameters() {
    return {{"LevelDesc", "3_N_007"}, {"TopLevelDesc", "2_N014S000R003M000_057-000-000-000"}, {"Kind", "Upgrade"},
            {"Delta", -50}, {"BalanceAfter", 120}, {"Discount", "0.25"}, {"ItemBought", "Scope3"}, {"Energy", 4}};
}

// Starts from a reset engine, so nothing from an earlier benchmark or repetition adds to the
// frame.
void StartEngine() {
    Engine::Reset();
    Engine::Settings settings;
    settings.contentFolder = KESTROVA_CONTENT_DIR;
    Engine::Initialize(settings);
}

std::vector<std::shared_ptr<RecordingAnalysticLogger>> Sinks() {
    std::vector<std::shared_ptr<RecordingAnalysticLogger>> sinks;
    for (int i = 0; i < kSinks; ++i) sinks.push_back(std::make_shared<RecordingAnalysticLogger>());
    return sinks;
}

// Empties the recorders at every 1,024th event, so that they do not grow throughout a long run:
// counts 1 to 1,023 return at once, 1,024 clears, and the next clearing comes at 2,048. Both event
// loops call it, so its cost falls on both sides of the ratio.
void ClearNowAndThen(const std::vector<std::shared_ptr<RecordingAnalysticLogger>>& sinks, int& count) {
    if (++count % 1024 != 0) return;
    for (const auto& sink : sinks) sink->Clear();
}

void DirectSinkCalls(benchmark::State& state) {
    const auto sinks = Sinks();
    const AnalysticParameters parameters = EightParameters();
    int count = 0;
    for (auto _ : state) {
        // The baseline makes the same calls with the same arguments, without engine or manager.
        for (const auto& sink : sinks) sink->LogEvent("CurrencyVar", parameters, false);
        ClearNowAndThen(sinks, count);
    }
}
BENCHMARK(DirectSinkCalls)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void ThroughTheManager(benchmark::State& state) {
    StartEngine();
    // The empty list is set before Create, so that the four sinks added below are the ones
    // compared with the direct calls.
    AnalysticsData::UseLoggersForTests({});
    AnalysticManager::Create();
    AnalysticManager* manager = HVFramework::Core::Singleton<AnalysticManager>::Instance();
    const auto sinks = Sinks();
    for (const auto& sink : sinks) manager->AddLogger(sink);
    const AnalysticParameters parameters = EightParameters();
    int count = 0;
    for (auto _ : state) {
        manager->LogEvent("CurrencyVar", parameters, false);
        ClearNowAndThen(sinks, count);
    }
    Engine::Reset();
}
BENCHMARK(ThroughTheManager)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

class EmptyUpdate final : public Engine::Behaviour {
public:
    void Update() override {}
};

void EmptyBehaviourFrames(benchmark::State& state) {
    StartEngine();
    for (int i = 0; i < kObjects; ++i) Engine::GameObject::Create("Empty")->AddComponent<EmptyUpdate>();
    // One step ahead of the measurement takes the new objects' first-frame work out of it.
    Engine::Step(1.0f / 60.0f);
    // The loop body runs once per repetition and reports the median step as its time, so setup and
    // outliers do not count.
    for (auto _ : state) state.SetIterationTime(BenchSupport::MedianStepSeconds(kFrames, 1.0f / 600.0f));
    Engine::Reset();
}
// The fixed iteration count adds "/iterations:1" to the name, which main must include when looking
// up the median.
BENCHMARK(EmptyBehaviourFrames)->UseManualTime()->Iterations(1)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void RecordingAnalyzerFrames(benchmark::State& state) {
    StartEngine();
    std::vector<FPSAnalyzer*> analyzers;
    for (int i = 0; i < kObjects; ++i) analyzers.push_back(Engine::GameObject::Create("Analyzer")->AddComponent<FPSAnalyzer>());
    Engine::Step(1.0f / 60.0f);  // each subscribes to the hub's mission loads
    Engine::GameObject::Create("Bus")->AddComponent<EventManager>();
    // Raised by hand in place of a real mission load. It has to follow the step above, as
    // analyzers not yet subscribed would miss it, and precede the mission start that opens the
    // window.
    App::LevelLoaded().Invoke("Bench", 0);
    EventManager::ThrowEvent(EventManager::EventType::MissionStart);  // a timed Level window: a clock read a frame
    for (auto _ : state) state.SetIterationTime(BenchSupport::MedianStepSeconds(kFrames, 1.0f / 600.0f));
    // An analyzer that stopped recording does less work and would flatter the ratio, so the run is
    // marked as failed. Checking the first is enough, since all 500 were created alike and
    // received the same events.
    if (!analyzers.front()->Recording()) state.SkipWithError("the window closed during the measurement");
    Engine::Reset();
}
BENCHMARK(RecordingAnalyzerFrames)->UseManualTime()->Iterations(1)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunInterleaved(argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "median, an eight-parameter event through the manager to four sinks / four direct calls",
                             "ThroughTheManager", "DirectSinkCalls", "at most 1.2x");
    // Both medians are whole frames, so the engine's own step cost is in numerator and denominator
    // alike.
    BenchSupport::PrintRatio(reporter, "median frame, 500 recording frame-rate analyzers / 500 empty updates",
                             "RecordingAnalyzerFrames/iterations:1", "EmptyBehaviourFrames/iterations:1", "at most 2x");
    benchmark::Shutdown();
    return 0;
}
