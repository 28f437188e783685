// The mission controller's frame (its per-frame update in play) with 1,000 registered persons, targets
// and hittable objects beside the same with 10 of each. Five repetitions each; prints the ratio of the
// medians measured in the same run (goal: at most 1.2x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/median_reporter.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "game/mission/level_controller.hpp"

namespace {

constexpr int kRepetitions = 5;

class BenchPerson final : public Engine::Behaviour, public Mission::IPerson {
public:
    void UpdateColliders() override {}
};
class BenchHitable final : public Engine::Behaviour, public Mission::IHitable {};

void ControllerFrame(benchmark::State& state) {
    Engine::Reset();
    // Held inactive: the controller's wake-up (the hub, the scenes) is not what is measured.
    Engine::GameObject* holder = Engine::GameObject::Create("LevelController");
    holder->SetActive(false);
    auto* controller = holder->AddComponent<LevelController>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Registered");
        controller->RegisterPerson(object->AddComponent<BenchPerson>());
        controller->RegisterHitable(object->AddComponent<BenchHitable>());
        controller->RegisterTarget(object);
    }
    controller->SetState(LevelController::LevelState::Sniping);
    for (auto _ : state) {
        controller->Update();
        benchmark::DoNotOptimize(controller->Timer());
    }
    Engine::Reset();
}
BENCHMARK(ControllerFrame)->Arg(10)->Arg(1000)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "median controller frame, 1,000 of each registered / 10 of each",
                             "ControllerFrame/1000", "ControllerFrame/10", "at most 1.2x");
    benchmark::Shutdown();
    return 0;
}
