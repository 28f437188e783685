// A radar chart of six values rebuilt as its graphic's mesh: with only the values changing between
// rebuilds (the spoke sines and cosines stay cached) beside a start angle that changes at every rebuild
// (the caches are rebuilt each time). Prints the ratio of the medians measured in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "ui/menus/widgets/radar_chart.hpp"

namespace {

using Kestrova::UI::Menus::RadarChart;

struct Chart {
    Engine::UI::Image* image;
    RadarChart* chart;
};

Chart Build() {
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas", true);
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject* node = Engine::GameObject::Create("Radar", true);
    node->transform()->SetParent(canvas->transform(), false);
    node->rectTransform()->set_sizeDelta({300, 300});
    Chart c{node->AddComponent<Engine::UI::Image>(), node->AddComponent<RadarChart>()};
    c.chart->SetInnerRatio(0.3f);
    return c;
}

void RadarValuesOnly(benchmark::State& state) {
    Engine::Reset();
    Chart c = Build();
    float v = 0;
    for (auto _ : state) {
        v = v > 1 ? 0 : v + 0.01f;
        c.chart->SetParameters(std::vector<float>{v, 0.5f, 0.8f, 0.3f, 1.0f, 0.6f});
        benchmark::DoNotOptimize(c.image->BuildMesh());
    }
    Engine::Reset();
}
BENCHMARK(RadarValuesOnly)->Repetitions(5)->ReportAggregatesOnly(true);

void RadarAngleEveryTime(benchmark::State& state) {
    Engine::Reset();
    Chart c = Build();
    float v = 0;
    for (auto _ : state) {
        v = v > 1 ? 0 : v + 0.01f;
        c.chart->SetParameters(std::vector<float>{v, 0.5f, 0.8f, 0.3f, 1.0f, 0.6f});
        c.chart->SetStartAngleDegree(v * 90);
        benchmark::DoNotOptimize(c.image->BuildMesh());
    }
    Engine::Reset();
}
BENCHMARK(RadarAngleEveryTime)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    Engine::Initialize(Engine::Settings{});
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "radar chart rebuild, caches rebuilt every time / cached (medians)",
                             "RadarAngleEveryTime", "RadarValuesOnly");
    benchmark::Shutdown();
    return 0;
}
