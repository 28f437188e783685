// Blob shadows with the quality's one-per-frame update on: a play frame of N walkers moving over the
// ground, each with its shadow, at N = 20 and 200. One shadow snaps per frame whatever N is, so the
// rest of each shadow's frame is a turn check; reports microseconds per frame and the ratio of the
// medians measured in the same run (goal: at most 10x, linear).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/blob_shadow.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "game/state/quality/quality.hpp"

namespace {

constexpr int kRepetitions = 9;
constexpr float kFrame = 1.0f / 30.0f;

// Walks its object back and forth along x so the ground under every shadow changes.
class BenchWalker final : public Engine::Behaviour {
public:
    float phase = 0.0f;
    void Update() override {
        phase += Engine::Time::deltaTime();
        Engine::Vector3 p = transform()->position();
        p.x += (static_cast<int>(phase) % 2 == 0 ? 1.0f : -1.0f) * Engine::Time::deltaTime();
        transform()->set_position(p);
    }
};

void Build(int walkers) {
    Engine::Settings settings;
    settings.contentFolder = KESTROVA_CONTENT_DIR;
    // The hub saves the player's game; keep it out of the working folder.
    settings.persistentFolder = (std::filesystem::temp_directory_path() / "kestrova-blob-shadow-bench").string();
    std::filesystem::create_directories(settings.persistentFolder);
    Engine::Initialize(settings);
    RegisterAppTypes();
    Engine::RegisterType<BenchWalker>("Bench.Walker");
    // The hub holds the quality settings the shadows read.
    Engine::GameObject* hub = Engine::GameObject::Create("Hub");
    hub->AddComponent<Quality>();  // applies its level, which always updates one shadow per frame
    hub->AddComponent<App>();
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->set_size({400, 1, 400});
    for (int i = 0; i < walkers; ++i) {
        Engine::GameObject* walker = Engine::GameObject::Create(fmt::format("Walker{}", i));
        walker->transform()->set_position({static_cast<float>(i % 20) * 5.0f, 0, static_cast<float>(i / 20) * 5.0f});
        walker->AddComponent<BenchWalker>()->phase = static_cast<float>(i) * 0.1f;
        Engine::GameObject* shadow = Engine::GameObject::Create("Shadow");
        shadow->transform()->SetParent(walker->transform(), false);
        shadow->AddComponent<Engine::MeshRenderer>();
        shadow->AddComponent<BlobShadow>();
    }
    Engine::Step(kFrame);
}

void ShadowFrame(benchmark::State& state) {
    Build(static_cast<int>(state.range(0)));
    for (auto _ : state) Engine::Step(kFrame);
    ::Quality* quality = App::Quality();
    state.counters["oneAtATime"] = quality && quality->SingleBlobShadownUpdate() ? 1 : 0;
    state.counters["shadows"] = static_cast<double>(BlobShadow::AllBlobs().size());
    Engine::Reset();
}
BENCHMARK(ShadowFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunInterleaved(argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "play frame with 200 blob shadows / with 20 (one shadow snaps per frame)",
                             "ShadowFrame/200", "ShadowFrame/20", "at most 10x");
    const auto frame = reporter.medians.find("ShadowFrame/200");
    if (frame != reporter.medians.end()) std::printf("frame with 200 blob shadows: %.1f us\n", frame->second);
    benchmark::Shutdown();
}
