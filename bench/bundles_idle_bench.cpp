// An idle frame of the runner's kind: a scene of 300 objects whose behaviours move their transforms every
// frame, stepped with the content-bundle manager on the hub (manifest of 40 bundles set up, 20 of them
// cached, nothing queued, the idle countdown run out) beside the same scene without the manager. Prints
// the ratio of the medians measured in the same run (goal: at most 1.2x) and the file-system calls the
// manager's cache made during the measured frames (goal: none).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/median_reporter.hpp"
#include "engine/app/application.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/bundles/bundles.hpp"

namespace {

namespace fs = std::filesystem;
namespace AB = HVFramework::Core::AssetBundles;

constexpr float kFrame = 1.0f / 30.0f;  // the runner's default rate
constexpr int kObjects = 300;
constexpr int kBundles = 40;

fs::path workDir;
std::uint64_t measuredCacheCalls = 0;
std::uint64_t measuredFrames = 0;

// What a menu's idle animation does every frame.
class Drifter final : public Engine::Behaviour {
public:
    void Update() override {
        transform()->Rotate(Engine::Vector3{0.0f, 15.0f * kFrame, 0.0f});
        Engine::Vector3 p = transform()->localPosition();
        p.x += 0.001f;
        transform()->set_localPosition(p);
    }
};

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string HashOf(int i) {
    std::string h(32, '0');
    for (int k = 0; k < 32; ++k) h[static_cast<std::size_t>(k)] = "0123456789abcdef"[(i * 7 + k * 13) % 16];
    return h;
}

// The shipped folder with the manifest, and the cache root with every other bundle's version in it.
void WriteContent() {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < kBundles; ++i) {
        std::string name = "bundle" + std::to_string(i);
        list.push_back({{"Name", name}, {"Hash", HashOf(i)}, {"CRC", 1000 + i}, {"Size", 4096}, {"Included", false},
                        {"Preload", false}, {"Cache", false}, {"Assets", {name + "Asset"}}});
    }
    WriteFile(workDir / "content" / "Bundles" / "Manifest", nlohmann::json{{"Bundles", list}}.dump());
    for (int i = 0; i < kBundles; i += 2) {
        AB::Bundle b;
        b.Name = "bundle" + std::to_string(i);
        b.Hash = HashOf(i);
        WriteFile(workDir / "cache" / "BundleCache" / AB::Bundles::BundleCode(b) / "bundle.zip", "a cached version");
    }
}

void StartEngine() {
    Engine::Reset();
    Engine::Settings settings;
    settings.contentFolder = (workDir / "content").string();
    settings.persistentFolder = (workDir / "data").string();
    settings.cacheFolder = (workDir / "cache").string();
    Engine::Initialize(settings);
    Engine::Application::set_streamingAssetsPath(settings.contentFolder);
    Engine::Application::set_platform(Engine::RuntimePlatform::Android);
    auto config = std::make_shared<Engine::MemorySource>("bundle settings");
    config->Set("resources/BundlesConfig.json",
                R"({"type": "HVFramework.Core.BundlesConfig", "fields": {"_data": {}}})");
    Engine::Content::AddSource(config, 5);
}

void BuildScene() {
    Engine::GameObject* root = Engine::GameObject::Create("Menus");
    for (int i = 0; i < kObjects; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Item" + std::to_string(i));
        go->transform()->SetParent(root->transform(), false);
        go->AddComponent<Drifter>();
    }
}

AB::Bundles* StartManager() {
    AB::Bundles* manager = Engine::GameObject::Create("App")->AddComponent<AB::Bundles>();
    manager->Initialize();
    for (int i = 0; i < 100 && !manager->HasBundles(); ++i) Engine::Step(kFrame);
    return manager;
}

// Past the manager's idle countdown (5 s), so the measured frames are the steady idle ones.
void Settle() {
    for (int i = 0; i < 200; ++i) Engine::Step(kFrame);
}

void IdleFrameWithoutBundleManager(benchmark::State& state) {
    StartEngine();
    BuildScene();
    Settle();
    for (auto _ : state) Engine::Step(kFrame);
    Engine::Reset();
}
BENCHMARK(IdleFrameWithoutBundleManager)->Repetitions(5)->ReportAggregatesOnly(true);

void IdleFrameWithBundleManager(benchmark::State& state) {
    StartEngine();
    BuildScene();
    AB::Bundles* manager = StartManager();
    Settle();
    std::uint64_t before = manager->ContentCache() ? manager->ContentCache()->fileSystemCalls() : 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        Engine::Step(kFrame);
        ++frames;
    }
    if (manager->ContentCache()) measuredCacheCalls += manager->ContentCache()->fileSystemCalls() - before;
    measuredFrames += frames;
    if (!manager->HasBundles()) state.SkipWithError("the bundle manager found no manifest");
    else if (!manager->DownloadQueue().empty()) state.SkipWithError("the manager's queue is not empty");
    else if (!manager->IsCached(manager->GetBundle("bundle0"))) state.SkipWithError("the cached versions were not found");
    Engine::Reset();
}
BENCHMARK(IdleFrameWithBundleManager)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    Engine::Debug::AddSink([](const Engine::LogEntry&) {});  // keep the console for the figures
    char pattern[] = "/tmp/kestrova_bundles_idle_XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    workDir = pattern;
    WriteContent();
    benchmark::Initialize(&argc, argv);
    BenchSupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double ratio = reporter.Ratio("IdleFrameWithBundleManager", "IdleFrameWithoutBundleManager");
    if (ratio >= 0) std::printf("idle frame, with the bundle manager / without it (medians): %.2fx\n", ratio);
    if (measuredFrames > 0)
        std::printf("file-system calls of the manager's cache in %llu measured idle frames: %llu\n",
                    static_cast<unsigned long long>(measuredFrames), static_cast<unsigned long long>(measuredCacheCalls));
    benchmark::Shutdown();
    Engine::Reset();
    std::error_code ec;
    fs::remove_all(workDir, ec);
    return 0;
}
