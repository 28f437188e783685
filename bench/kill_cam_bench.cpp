// A mission frame while the kill camera follows the winning bullet (the chase, the rig's cameras, the
// radial blur's image notice and copy) beside the same frame with the rig waiting. Both frames run the
// same scene (400 moving and 400 standing colliders, a main camera) at the flight's slow-motion scale,
// so the ratio is the film's own work. Nine repetitions each, interleaved; prints the ratio of the
// medians measured in the same run (goal: at most 1.25x).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/median_reporter.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/mission/kill_cam.hpp"
#include "game/state/app/app_types.hpp"

namespace {

constexpr int kRepetitions = 9;
constexpr int kMovers = 400;
constexpr float kFrame = 1.0f / 30.0f;  // seconds
constexpr float kSlowMotion = 0.1f;

// Stands for the scene's persons and traffic: a collider that walks a little circle every frame.
class BenchMover final : public Engine::Behaviour {
public:
    void Update() override {
        _phase += Engine::Time::deltaTime();
        transform()->set_position(_origin + Engine::Vector3{std::cos(_phase), 0.0f, std::sin(_phase)});
    }
    void Start() override { _origin = transform()->position(); }
    static void Reflect(auto&) {}

private:
    float _phase = 0.0f;
    Engine::Vector3 _origin;
};

nlohmann::json Curve(float start, float end) { return {{"keys", {{{"time", 0}, {"value", start}}, {{"time", 1}, {"value", end}}}}}; }

std::string Scene() {
    // The bullet crawls so the flight never ends while it is measured.
    const nlohmann::json rigFields = {
        {"_timeScaleCurve", Curve(kSlowMotion, kSlowMotion)}, {"_followDistance", Curve(1.5f, 0.5f)}, {"_bulletSpeed", 1e-6},
        {"_bulletAcceleration", 4.0}, {"_camSideFriction", 6.0}, {"_camLookSpeed", 8.0}, {"_camLookForward", 2.0},
        {"_camSideAmplitude", {0.35, 0.12}}, {"_camSideSpeed", 0.6}, {"_camRoll", 12.0}, {"_camEndFOV", 30.0},
        {"_motionBlurCurve", Curve(1.5f, 1.5f)}, {"_baseCamera", "#base:Engine.Transform"}};
    nlohmann::json objects = nlohmann::json::array({
        {{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Engine.Camera"}}}}},
        {{"name", "Muzzle"}},
        {{"name", "Target"}, {"position", {0, 0, 300}}},
        {{"name", "KillCamRig"},
         {"components", {{{"type", "KillCam"}, {"fields", rigFields}}, {{"type", "Engine.AudioSource"}}}},
         {"children", {{{"id", "base"}, {"name", "BaseCamera"},
                        {"components", {{{"type", "Engine.Camera"}, {"fields", {{"fieldOfView", 40}}}}, {{"type", "RadialBlur"}}}},
                        {"children", {{{"name", "DetailCamera"}, {"components", {{{"type", "Engine.Camera"}}}}}}}}}}},
    });
    for (int i = 0; i < kMovers; ++i) {
        const float x = static_cast<float>(i % 20) * 10.0f, z = static_cast<float>(i / 20) * 10.0f;
        objects.push_back({{"name", fmt::format("Mover{}", i)}, {"position", {x, 0, z}},
                           {"components", {{{"type", "Bench.Mover"}}, {{"type", "Engine.BoxCollider"}}}}});
        objects.push_back({{"name", fmt::format("Prop{}", i)}, {"position", {x + 5, 0, z + 5}},
                           {"components", {{{"type", "Engine.BoxCollider"}}}}});
    }
    return nlohmann::json({{"objects", objects}}).dump();
}

KillCam* Build() {
    Engine::Reset();
    RegisterAppTypes();
    Engine::RegisterType<BenchMover>("Bench.Mover");
    auto source = std::make_shared<Engine::MemorySource>("kill camera bench");
    source->Set("scenes/KillCamBench.json", Scene());
    Engine::Content::AddSource(source, 10);
    Engine::SceneManager::LoadScene("KillCamBench");
    Engine::Step(kFrame);  // every component started, the rig waiting
    return Engine::FindObjectOfType<KillCam>();
}

void MissionFrame(benchmark::State& state) {
    KillCam* rig = Build();
    const bool flying = state.range(0) != 0;
    if (flying)
        rig->Show(Engine::GameObject::Find("Muzzle")->transform(), Engine::GameObject::Find("Target")->transform(), {});
    else
        Engine::Time::set_timeScale(kSlowMotion);
    Engine::Step(kFrame);
    for (auto _ : state) {
        Engine::Step(kFrame);
        benchmark::DoNotOptimize(rig->NormalPosition());
    }
    state.counters["flying"] = rig->Running() ? 1 : 0;
    state.counters["movers"] = static_cast<double>(Engine::FindObjectsOfType<BenchMover>().size());
    Engine::Reset();
}
BENCHMARK(MissionFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunInterleaved(argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "mission frame with the kill camera's flight / the same frame without it", "MissionFrame/1",
                             "MissionFrame/0", "at most 1.25x");
    benchmark::Shutdown();
    return 0;
}
