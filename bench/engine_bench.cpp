// Engine kernel costs, each against the baseline it is judged by, measured in the same run (medians of
// repeated runs; the machines are shared, so only ratios mean anything):
//  - a frame with 10,000 behaviours with an empty Update against a bare loop making the same 10,000
//    virtual calls on the same objects;
//  - the same frame with one behaviour toggled per frame against the frame without toggles;
//  - FindObjectOfType, Camera::main() and a singleton's Instance() with 10,000 objects in the world
//    against the same call with 10;
//  - creating and destroying 10,000 objects (for the record).
// It also counts the heap allocations of one SendMessage and one lookup once warm (should be 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/core/singleton.hpp"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kCount = 10000;
constexpr int kFew = 10;

struct Empty : Engine::Behaviour {
    [[gnu::noinline]] void Update() override { asm volatile(""); }
};

struct Filler : Engine::Behaviour {};
struct Target : Engine::Behaviour {
    int hits = 0;
    void Hit(int amount) { hits += amount; }
    static void Reflect(auto& t) { t.Method("Hit", &Target::Hit); }
};
class Manager : public HVFramework::Core::Singleton<Manager> {};

// One world of 10,000 behaviours shared by the frame benchmarks and their baseline, so all of them touch
// the same objects laid out the same way in memory. Other benchmarks reset the engine (in any order when
// repetitions are interleaved), so the world is held through handles and built again once it is gone;
// the raw pointers handed out are good for the calling benchmark only.
std::vector<Engine::Behaviour*>& SharedWorld() {
    static std::vector<Engine::Ref<Engine::Behaviour>> world;
    static std::vector<Engine::Behaviour*> all;
    if (world.empty() || !world.front() || !world.back()) {
        Engine::Reset();
        world.clear();
        all.clear();
        for (int i = 0; i < kCount; ++i) {
            Engine::Behaviour* b = Engine::GameObject::Create("B")->AddComponent<Empty>();
            world.emplace_back(b);
            all.push_back(b);
        }
        Engine::Step(1.0f / 60);  // Start runs here
    }
    return all;
}

// The same 10,000 virtual Update calls, made straight from a vector: what a frame cannot go below.
void BareVirtualLoop(benchmark::State& state) {
    auto& all = SharedWorld();
    benchmark::DoNotOptimize(all.data());
    for (auto _ : state) {
        for (Engine::Behaviour* b : all) {
            benchmark::DoNotOptimize(b);
            b->Update();
        }
        benchmark::ClobberMemory();
    }
}

void FrameWithBehaviours(benchmark::State& state) {
    SharedWorld();
    for (auto _ : state) Engine::Step(1.0f / 60);
}

void FrameWithOneToggle(benchmark::State& state) {
    Engine::Behaviour* middle = SharedWorld()[kCount / 2];
    for (auto _ : state) {
        middle->set_enabled(!middle->enabled());
        Engine::Step(1.0f / 60);
    }
    middle->set_enabled(true);
}

// A world of `objects` objects with one Target, one main camera and one manager among them.
void BuildWorld(int objects) {
    Engine::Reset();
    for (int i = 0; i < objects; ++i) Engine::GameObject::Create("F")->AddComponent<Filler>();
    Engine::GameObject::Create("T")->AddComponent<Target>();
    Engine::GameObject* cam = Engine::GameObject::Create("Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<Engine::Camera>();
    Engine::GameObject::Create("M")->AddComponent<Manager>();
}

template <int Objects>
void FindObjectOfTypeIn(benchmark::State& state) {
    BuildWorld(Objects);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::FindObjectOfType<Target>());
    Engine::Reset();
}

template <int Objects>
void CameraMainIn(benchmark::State& state) {
    BuildWorld(Objects);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Camera::main());
    Engine::Reset();
}

template <int Objects>
void SingletonInstanceIn(benchmark::State& state) {
    BuildWorld(Objects);
    for (auto _ : state) benchmark::DoNotOptimize(Manager::Instance());
    Engine::Reset();
}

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

void Register() {
    auto repeat = [](benchmark::internal::Benchmark* b) { b->Repetitions(7)->ReportAggregatesOnly(true); };
    repeat(benchmark::RegisterBenchmark("BareVirtualLoop", BareVirtualLoop));
    repeat(benchmark::RegisterBenchmark("FrameWithBehaviours", FrameWithBehaviours));
    repeat(benchmark::RegisterBenchmark("FrameWithOneToggle", FrameWithOneToggle));
    repeat(benchmark::RegisterBenchmark("FindObjectOfType/10", FindObjectOfTypeIn<kFew>));
    repeat(benchmark::RegisterBenchmark("FindObjectOfType/10000", FindObjectOfTypeIn<kCount>));
    repeat(benchmark::RegisterBenchmark("CameraMain/10", CameraMainIn<kFew>));
    repeat(benchmark::RegisterBenchmark("CameraMain/10000", CameraMainIn<kCount>));
    repeat(benchmark::RegisterBenchmark("SingletonInstance/10", SingletonInstanceIn<kFew>));
    repeat(benchmark::RegisterBenchmark("SingletonInstance/10000", SingletonInstanceIn<kCount>));
    repeat(benchmark::RegisterBenchmark("CreateAndDestroyObjects", CreateAndDestroyObjects)->Unit(benchmark::kMillisecond));
}

using BenchSupport::PrintRatio;

// Heap allocations of `fn` once warm (the first calls may fill caches).
template <class Fn>
long AllocationsOf(Fn&& fn) {
    for (int i = 0; i < 3; ++i) fn();
    long before = allocations.load();
    for (int i = 0; i < 100; ++i) fn();
    return (allocations.load() - before) / 100;
}

void ReportAllocations() {
    BuildWorld(kFew);
    Engine::GameObject* t = Engine::FindObjectOfType<Target>()->gameObject();
    std::printf("allocations per SendMessage(\"Hit\", 1): %ld\n",
                AllocationsOf([&] { t->SendMessage("Hit", Engine::MessageArg(1)); }));
    std::printf("allocations per FindObjectOfType: %ld, per Camera::main(): %ld, per Instance(): %ld\n",
                AllocationsOf([] { benchmark::DoNotOptimize(Engine::FindObjectOfType<Target>()); }),
                AllocationsOf([] { benchmark::DoNotOptimize(Engine::Camera::main()); }),
                AllocationsOf([] { benchmark::DoNotOptimize(Manager::Instance()); }));
    Engine::Reset();
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Debug::AddSink([](const Engine::LogEntry&) {});  // keep the console for the figures
    Engine::Settings settings;
    Engine::Initialize(settings);
    benchmark::Initialize(&argc, argv);
    Register();
    BenchSupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios of medians, measured in this run:\n");
    PrintRatio(reporter, "frame with 10,000 behaviours / bare loop of 10,000 calls", "FrameWithBehaviours", "BareVirtualLoop",
                   "<= 1.5x");
    PrintRatio(reporter, "frame with one toggle / frame without", "FrameWithOneToggle", "FrameWithBehaviours", "<= 1.1x");
    PrintRatio(reporter, "FindObjectOfType, 10,000 objects / 10 objects", "FindObjectOfType/10000", "FindObjectOfType/10",
                   "<= 2x");
    PrintRatio(reporter, "Camera::main(), 10,000 objects / 10 objects", "CameraMain/10000", "CameraMain/10", "<= 2x");
    PrintRatio(reporter, "Singleton Instance(), 10,000 objects / 10 objects", "SingletonInstance/10000",
                   "SingletonInstance/10", "<= 2x");
    ReportAllocations();
    benchmark::Shutdown();
    return 0;
}
