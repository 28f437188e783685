// The build of a random mission: the player spot manager chooses a spot among ten, keeps its paths,
// destroys every other target generator and extends the kept paths under the player; the target and
// person spot managers view-test their spots, choose and place, and the spots are destroyed. Medians of
// the build's step for 400 spots and 100 target generators against 200 and 50; prints the ratio of the
// two medians measured in the same run (goal: at most 2.2x, a linear build).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/median_reporter.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/mission/spawn/target_generator.hpp"
#include "game/npc/body/person.hpp"
#include "game/state/app/app_types.hpp"

namespace {

constexpr int kPlayerSpots = 10;
constexpr float kFrame = 1.0f / 60.0f;

// Every inner pair starts with a string, which makes the JSON library read the list as an object.
// The id doubles as the name, and references elsewhere use it in the form #id:ComponentType.
nlohmann::json Object(const std::string& id, nlohmann::json components, float x, float y, float z) {
    return {{"id", id}, {"name", id}, {"position", {x, y, z}}, {"components", std::move(components)}};
}

// `spots` target and person spots (half each) in front of the player spots, and `generators` target
// generators with three-point flee paths shared out over the player spots' three path groups.
std::string Scene(int spots, int generators) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(Object("bus", {{{"type", "EventManager"}}}, 0, 0, 0));
    // The ids players, targets and persons belong to managers appended further down; renaming one
    // there breaks the reference here.
    objects.push_back(Object("controller",
                             {{{"type", "RandomMission.RandomLevelController"},
                               {"fields", {{"_playerSpotManager", "#players:RandomMission.PlayerSpotManager"},
                                           {"_targetSpotManager", "#targets:RandomMission.TargetSpotManager"},
                                           {"_personSpotManager", "#persons:RandomMission.PersonSpotManager"},
                                           {"_maxTargetPaths", 3}}}}},
                             0, 0, 0));
    nlohmann::json player = Object("player", {{{"type", "Player.CharacterShooter"}, {"fields", {{"_camera", "#camera:Player.CameraMovement"}}}}}, 0, 1.7f, 0);
    player["tag"] = "Player";
    player["children"] = {Object("camera", {{{"type", "Engine.Camera"}}, {{"type", "Player.CameraMovement"}}}, 0, 1.7f, 0)};
    objects.push_back(player);
    objects.push_back(Object("template", {{{"type", "Person.Person"}}}, 0, 0, 0));
    // The inactive person that both spot managers list in _personList. Build leaves it out of its
    // count by its name.
    objects.back()["active"] = false;

    // Three groups for each player spot, 30 in all. Each starts as an empty array, so a group that
    // receives no generator is still written as a list.
    std::vector<nlohmann::json> groups(kPlayerSpots * 3, nlohmann::json::array());
    for (int g = 0; g < generators; ++g) {
        const std::string id = fmt::format("gen{}", g);
        nlohmann::json chain = nlohmann::json::array();
        for (int k = 0; k < 3; ++k) {
            // Starts as an empty object so that the last point, which has no _next, still gets
            // valid fields. The chain runs p0 to p1 to p2, at z = 60, 52 and 44, toward the player
            // spots.
            nlohmann::json fields = nlohmann::json::object();
            if (k < 2) fields["_next"] = fmt::format("#{}p{}:RunawayPoint", id, k + 1);
            chain.push_back(Object(fmt::format("{}p{}", id, k), {{{"type", "RunawayPoint"}, {"fields", fields}}},
                                   static_cast<float>(g % 20) * 4.0f, 0, 60.0f - static_cast<float>(k) * 8.0f));
        }
        nlohmann::json path = Object(id + "path", nlohmann::json::array(), 0, 0, 0);
        path["children"] = chain;
        objects.push_back(path);
        objects.push_back(Object(id, {{{"type", "TargetGenerator"}, {"fields", {{"_firstWaypoint", "#" + id + "p0:RunawayPoint"}}}}},
                                 static_cast<float>(g % 20) * 4.0f, 0, 64.0f));
        // Generators are dealt out in turn. With 100 of them, groups 0 to 9 hold four and the
        // others three; with 50, groups 0 to 19 hold two and the others one.
        groups[static_cast<size_t>(g % (kPlayerSpots * 3))].push_back("#" + id + ":TargetGenerator");
    }
    nlohmann::json standing = nlohmann::json::array(), standingRefs = nlohmann::json::array();
    for (int s = 0; s < kPlayerSpots; ++s) {
        const std::string id = fmt::format("stand{}", s);
        // Group k of spot s sits at index s * 3 + k, so generator 23 ends up as a third-group
        // generator of spot 7.
        const auto group = [&](int k) { return groups[static_cast<size_t>(s * 3 + k)]; };
        standing.push_back(Object(id,
                                  {{{"type", "RandomMission.PlayerSpot"},
                                    {"fields", {{"_targetGenerator", group(0)}, {"_sencondaryTargetGenerator", group(1)},
                                                {"_thirdTargetGenerator", group(2)}}}}},
                                  static_cast<float>(s) * 3.0f, 0, 0));
        standingRefs.push_back("#" + id + ":RandomMission.PlayerSpot");
    }
    nlohmann::json players = Object("players",
                                    {{{"type", "RandomMission.PlayerSpotManager"},
                                      {"fields", {{"_autoPlaceSpot", false}, {"_headHeight", 1.7}, {"_spots", standingRefs}}}}},
                                    0, 0, 0);
    players["children"] = standing;
    objects.push_back(players);
    // The kind serves as the manager's id and as the prefix of its spots' ids, so it must match
    // what the controller refers to.
    for (const char* kind : {"targets", "persons"}) {
        const bool targets = std::string(kind) == "targets";
        const std::string spotType = targets ? "RandomMission.TargetSpot" : "RandomMission.PersonSpot";
        nlohmann::json children = nlohmann::json::array(), refs = nlohmann::json::array();
        for (int i = 0; i < spots / 2; ++i) {
            const std::string id = fmt::format("{}{}", kind, i);
            // Rows of 25 spots, 3 m apart and centred on x = 0, going back from z = 80. Spot 30
            // lies at x = -21, z = 83. The position does not depend on the kind, so both grids
            // coincide.
            children.push_back(Object(id, {{{"type", spotType}}}, static_cast<float>(i % 25) * 3.0f - 36.0f, 0,
                                      80.0f + static_cast<float>(i / 25) * 3.0f));
            refs.push_back("#" + id + ":" + spotType);
        }
        nlohmann::json manager = Object(kind,
                                        {{{"type", targets ? "RandomMission.TargetSpotManager" : "RandomMission.PersonSpotManager"},
                                          {"fields", {{"_autoPlaceSpot", false}, {"_chooseCounts", {targets ? 3 : 5}},
                                                      {"_spots", refs}, {"_personList", {"#template:Person.Person"}}}}}},
                                        0, 0, 0);
        manager["children"] = children;
        objects.push_back(manager);
    }
    return nlohmann::json({{"objects", objects}}).dump();
}

void Build(benchmark::State& state) {
    // The scene text is made once, as it is the same for every iteration.
    const std::string scene = Scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // A build uses up its scene by destroying spots and generators, so each iteration needs a
        // reset engine and a newly loaded scene. Types and content source have to be registered
        // before LoadScene, which depends on them.
        Engine::Reset();
        RegisterAppTypes();
        auto source = std::make_shared<Engine::MemorySource>("random build bench");
        source->Set("scenes/RandomBuildBench.json", scene);
        Engine::Content::AddSource(source, 10);
        Engine::SceneManager::LoadScene("RandomBuildBench");
        // The build runs in the controller's start, inside the first frame.
        const auto start = std::chrono::steady_clock::now();
        Engine::Step(kFrame);
        // With manual time only this value is reported, so resetting, parsing and loading cost
        // nothing in the result.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Passing true includes inactive objects, so this counts every generator that survived the
        // build.
        state.counters["kept paths"] = static_cast<double>(Engine::FindObjectsOfType<TargetGenerator>(true).size());
        int placed = 0;
        // The search includes inactive persons and so finds the template too; the name test adds 0
        // for it and 1 for each other person.
        for (Person::Person* person : Engine::FindObjectsOfType<Person::Person>(true)) placed += person->gameObject()->name() != "template";
        state.counters["placed"] = placed;
    }
    Engine::Reset();
}
// One iteration means one build per repetition, and the median is taken over nine. Iterations(1)
// also adds /iterations:1 to the benchmark's name, which the lookups in main include.
BENCHMARK(Build)->Args({400, 100})->Args({200, 50})->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunInterleaved(argc, argv, reporter);
    // Both counts double between the two cases, so a linear build gives about 2x and a quadratic
    // one would approach 4x. The reporter has to be filled by the run above first.
    BenchSupport::PrintRatio(reporter, "a random mission build with 400 spots and 100 target generators / 200 and 50 (medians)",
                             "Build/400/100/iterations:1", "Build/200/50/iterations:1", "at most 2.2x");
    return 0;
}
