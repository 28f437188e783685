// A screen of 500 widgets in nested layout groups (a vertical list of 20 rows, each a horizontal group
// of 24 buttons, the rows and the list sized by content size fitters): its layout pass done in full
// every frame beside the pass that lays out only groups whose inputs changed (nothing here); and 100
// clicks routed on it, by testing and ordering every graphic beside the UI raycast's walk from the top.
// Prints both ratios of the medians measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/selectable.hpp"

namespace {

constexpr int kRows = 20;
constexpr int kColumns = 24;  // 20 rows + 20 x 24 buttons = 500 widgets

Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(name, true);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Builds the screen and lays it out once; answers the centres of 100 buttons spread over it.
std::vector<Engine::Vector2> BuildScreen() {
    using namespace Engine::UI;
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas", true);
    canvas->AddComponent<Canvas>();
    Engine::GameObject* list = Child(canvas, "List");
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->set_spacing(2);
    v->set_padding({4, 4, 4, 4});
    auto* fit = list->AddComponent<ContentSizeFitter>();
    fit->set_horizontalFit(FitMode::PreferredSize);
    fit->set_verticalFit(FitMode::PreferredSize);
    std::vector<Engine::GameObject*> buttons;
    for (int r = 0; r < kRows; ++r) {
        Engine::GameObject* row = Child(list, "Row");
        row->AddComponent<HorizontalLayoutGroup>()->set_spacing(2);
        auto* rowFit = row->AddComponent<ContentSizeFitter>();
        rowFit->set_horizontalFit(FitMode::PreferredSize);
    rowFit->set_verticalFit(FitMode::PreferredSize);
        for (int c = 0; c < kColumns; ++c) {
            Engine::GameObject* b = Child(row, "Button");
            b->rectTransform()->set_sizeDelta({48, 30});
            b->AddComponent<Image>();
            b->AddComponent<Button>();
            buttons.push_back(b);
        }
    }
    LayoutPass(true);
    std::vector<Engine::Vector2> points;
    for (size_t i = 0; i < 100; ++i) points.push_back(GetScreenRect(buttons[i * buttons.size() / 100]->rectTransform()).center());
    return points;
}

void LayoutEveryFrame(benchmark::State& state) {
    Engine::Reset();
    BuildScreen();
    for (auto _ : state) Engine::UI::LayoutPass(true);
    Engine::Reset();
}
BENCHMARK(LayoutEveryFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void LayoutWhenDirty(benchmark::State& state) {
    Engine::Reset();
    BuildScreen();
    Engine::UI::LayoutPass(false);  // lays out what building marked
    for (auto _ : state) Engine::UI::LayoutPass(false);
    Engine::Reset();
}
BENCHMARK(LayoutWhenDirty)->Repetitions(5)->ReportAggregatesOnly(true);

void Route100ClicksByScan(benchmark::State& state) {
    Engine::Reset();
    auto points = BuildScreen();
    for (auto _ : state)
        for (auto p : points) benchmark::DoNotOptimize(Engine::UI::EventSystem::RaycastByScan(p));
    Engine::Reset();
}
BENCHMARK(Route100ClicksByScan)->Repetitions(5)->ReportAggregatesOnly(true);

void Route100ClicksByRaycast(benchmark::State& state) {
    Engine::Reset();
    auto points = BuildScreen();
    for (auto _ : state)
        for (auto p : points) benchmark::DoNotOptimize(Engine::UI::EventSystem::Raycast(p));
    Engine::Reset();
}
BENCHMARK(Route100ClicksByRaycast)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    Engine::Debug::AddSink([](const Engine::LogEntry&) {});  // keep the console for the figures
    Engine::Initialize(Engine::Settings{});
    benchmark::Initialize(&argc, argv);
    BenchSupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double layout = reporter.Ratio("LayoutEveryFrame", "LayoutWhenDirty");
    double routing = reporter.Ratio("Route100ClicksByScan", "Route100ClicksByRaycast");
    if (layout >= 0) {
        std::printf("layout of 500 widgets, every frame / only when dirty (medians): %.2fx\n", layout);
        std::printf("500 widgets with nothing changed / a full layout (medians): %.4fx   (goal <= 0.1x)\n", 1.0 / layout);
    }
    if (routing >= 0) std::printf("100 clicks routed, scanning every widget / UI raycast (medians): %.2fx\n", routing);
    benchmark::Shutdown();
    return 0;
}
