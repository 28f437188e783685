// The stress mission (content/scenes/MissionStress.json, not in the campaign): its walker (a person
// walking a path, watching a lookout and hearing missed shots) and its car cloned into a crowd and a
// stream of traffic, with one missed shot per second, stepped frame by frame. Medians of the frame at
// 200 persons and 50 cars against 20 persons and 5 cars and against the mission with none of either,
// with the crowd standing and with every person walking.
// Prints the ratio of the two sizes (goal: at most 12x, linear) and the microseconds of game logic that
// the 200 persons and 50 cars add per frame (goal: under 500 us).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/mission_types.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "game/state/quality/quality.hpp"
#include "game/npc/awareness/hearing.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "game/npc/person_types.hpp"

namespace {

using Engine::Vector3;
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kShotEvery = 30;  // frames: one missed shot per second

// The stress mission with `persons` walkers and `cars` cars: the authored ones cloned on a grid, the
// originals kept out of play. With `walk`, each clone walks its own copy of the authored path, moved
// with it (a mission's start actions set walkers going; the stress scene has none, so the bench does);
// without, the crowd stands, watching and hearing.
struct Crowd {
    std::vector<Person::Hearing*> hearings;
    std::vector<Person::FollowPath*> paths;
};

Crowd Load(int persons, int cars, bool walk) {
    Engine::Reset();
    Engine::Settings settings;
    settings.contentFolder = KESTROVA_CONTENT_DIR;
    // The hub saves the player's game; keep it out of the working folder.
    settings.persistentFolder = (std::filesystem::temp_directory_path() / "kestrova-stress-mission-bench").string();
    std::filesystem::create_directories(settings.persistentFolder);
    Engine::Initialize(settings);
    RegisterAppTypes();
    // The hub with the game's quality settings, as every mission runs with them: the persons' blob
    // shadows snap to the ground one per frame.
    Engine::GameObject* hub = Engine::GameObject::Create("Hub");
    hub->AddComponent<Quality>();
    hub->AddComponent<App>();
    RegisterPersonTypes();
    RegisterMissionTypes();
    Engine::SceneManager::LoadScene("MissionStress");
    Engine::GameObject* walker = Engine::GameObject::Find("Walker");
    Engine::GameObject* car = Engine::GameObject::Find("Car");
    Crowd crowd;
    std::vector<Person::Hearing*>& hearings = crowd.hearings;
    std::vector<Person::FollowPath*>& paths = crowd.paths;
    if (!walker || !car) return crowd;
    for (int i = 0; i < persons; ++i) {
        const Vector3 offset(static_cast<float>(i % 20) * 4.0f - 40.0f, 0, static_cast<float>(i / 20) * 4.0f);
        Engine::GameObject* clone = Engine::Instantiate(walker, walker->transform()->position() + offset, walker->transform()->rotation());
        hearings.push_back(clone->GetComponent<Person::Hearing>());
        if (auto* path = clone->GetComponent<Person::FollowPath>()) {
            for (Person::FollowPath::Waypoint& point : path->Waypoints()) point.Point += offset;
            paths.push_back(path);
        }
    }
    for (int i = 0; i < cars; ++i) {
        const Vector3 at = car->transform()->position() + Vector3(static_cast<float>(i) * 6.0f, 0, 0);
        Engine::Instantiate(car, at, car->transform()->rotation());
    }
    walker->SetActive(false);
    car->SetActive(false);
    Engine::Step(kFrame);  // the paths are laid out when they start
    if (walk)
        for (Person::FollowPath* path : paths) path->Enable();
    for (int i = 0; i < 30; ++i) Engine::Step(kFrame);  // bodies, paths and cars under way
    return crowd;
}

void Run(benchmark::State& state, bool walk) {
    const Crowd crowd = Load(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), walk);
    const std::vector<Person::Hearing*>& hearings = crowd.hearings;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kShotEvery == 0)
            for (Person::Hearing* hearing : hearings)
                if (hearing) hearing->HandleShotMiss({0.0f, 0.0f, 50.0f});
        Engine::Step(kFrame);
    }
    state.counters["persons"] = static_cast<double>(hearings.size());
    int walking = 0;
    for (Person::FollowPath* path : crowd.paths) walking += path->Walking() ? 1 : 0;
    state.counters["walking"] = walking;
    Engine::Reset();
}
void Frames(benchmark::State& state) { Run(state, false); }
void Walking(benchmark::State& state) { Run(state, true); }
BENCHMARK(Frames)->Args({200, 50})->Args({20, 5})->Args({0, 0})->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Walking)->Args({200, 50})->Args({20, 5})->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "a stress-mission frame with 200 persons + 50 cars / with 20 + 5 (medians)",
                             "Frames/200/50/iterations:300", "Frames/20/5/iterations:300", "at most 12x");
    const auto big = reporter.medians.find("Frames/200/50/iterations:300");
    const auto empty = reporter.medians.find("Frames/0/0/iterations:300");
    if (big != reporter.medians.end() && empty != reporter.medians.end())
        std::printf("game logic of 200 persons + 50 cars per frame: %.1f us (goal: under 500 us)\n", big->second - empty->second);
    BenchSupport::PrintRatio(reporter, "the same with every person walking its path (medians)",
                             "Walking/200/50/iterations:300", "Walking/20/5/iterations:300", "at most 12x");
    const auto walking = reporter.medians.find("Walking/200/50/iterations:300");
    if (walking != reporter.medians.end() && empty != reporter.medians.end())
        std::printf("game logic of 200 walking persons + 50 cars per frame: %.1f us (goal: under 500 us)\n",
                    walking->second - empty->second);
    benchmark::Shutdown();
    return 0;
}
