// A play frame (one engine step) of a mission with the player's shooter and 50 target persons, with precision,
// slow motion and the target helper all running beside the same frame with none running. Precision marks
// what a shot would hit now (one shot test a frame), the helper turns a marker over each target. Five
// repetitions each; prints the ratio of the medians measured in the same run (goal: at most 1.5x).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

#include "bench/median_reporter.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/time/game_time.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/player_types.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "game/state/app/app_types.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "game/state/weapons/weapon_context.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace {

constexpr int kRepetitions = 5;
constexpr int kTargets = 50;
constexpr float kFrame = 1.0f / 60.0f;

// A controller that plays at once with a lent weapon and the scene's player, its targets registered.
class BenchLevel final : public LevelController {
public:
    void Ready(WeaponDatas::WeaponData* weapon, Player::CharacterShooter* player) {
        _playerWeaponOverride = weapon;
        _player = player;
        for (int i = 0; i < kTargets; ++i) RegisterTarget(Engine::GameObject::Find(fmt::format("Target{}", i)));
        SetState(LevelState::Sniping);
    }
};

const char* kWeapon = R"({"type": "WeaponDatas.WeaponData", "fields": {"_uniqueId": "BenchWeapon", "_prefabName": "BenchRifle",
    "_baseParams": {"_level": 1, "_range": 300, "_damage": 200, "_clipSize": 5, "_stability": 40, "_maxZoom": 8, "_zoomLevels": 3}}})";
const char* kRifle = R"({"object": {"name": "BenchRifle", "components": [{"type": "Player.Weapon"}]}})";
const char* kMarker = R"({"object": {"name": "Marker", "components": [{"type": "Engine.MeshRenderer"}]}})";
const char* kPrecision = R"({"type": "Player.Powerup.PowerupBullet", "fields": {"_uniqueId": "p", "_duration": 1e9,
    "_headColliderScale": 2, "_bodyColliderScale": 1.5, "_maker": "@BenchMarker", "_maxMarkerCount": 3}})";
const char* kSlowmo = R"({"type": "Player.Powerup.PowerupSlowMotion", "fields": {"_uniqueId": "s", "_duration": 1e9,
    "_timeScaleMultiplier": 0.3, "_transitionSpeed": 4}})";
const char* kHelper = R"({"type": "Player.Powerup.PowerupTargetHelper", "fields": {"_uniqueId": "t", "_duration": 1e9,
    "_spotter": "@BenchMarker", "_spotterPostion": [0, 2, 0]}})";

std::string Scene() {
    std::string targets;
    // Five on the shot's line, the rest spread in front of the player.
    for (int i = 0; i < kTargets; ++i) {
        const float x = i < 5 ? 0.0f : static_cast<float>((i % 10) * 6 - 27);
        const float z = 20.0f + 8.0f * static_cast<float>(i);
        // Persons that watch the player (their body runs every frame), a box body each.
        targets += fmt::format(R"(,{{"id": "t{0}", "name": "Target{0}", "position": [{1}, 0, {2}], "components": [
            {{"type": "Engine.Rigidbody", "fields": {{"isKinematic": true, "useGravity": false}}}},
            {{"type": "Person.Person"}}],
            "children": [{{"name": "Body", "position": [0, 1, 0], "components": [{{"type": "Engine.BoxCollider", "fields": {{"size": [0.5, 1.8, 0.3]}}}}]}}]}})",
                               i, x, z);
    }
    return R"({"objects": [
  {"id": "player", "name": "Player", "tag": "Player", "components": [{"type": "Player.CharacterShooter", "fields": {"_camera": "#camera:Player.CameraMovement"}},
     {"type": "Player.Powerup.PowerupControl"}],
   "children": [{"id": "camera", "name": "AimCamera", "components": [{"type": "Engine.Camera"},
     {"type": "Player.CameraMovement", "fields": {"_myCamera": "#camera:Engine.Camera"}}]}]},
  {"id": "controller", "name": "LevelController", "components": [{"type": "Bench.Level"}]})" +
           targets + "]}";
}

Player::Powerup::PowerupControl* Build() {
    Engine::Reset();
    RegisterAppTypes();
    RegisterPlayerTypes();
    Engine::RegisterType<BenchLevel>("Bench.Level");
    auto context = std::make_shared<WeaponDatas::StandInWeaponContext>();
    context->beginFromMenu = true;
    WeaponDatas::SetWeaponContext(context);
    Levels::SetBundleCatalogue(std::make_shared<Levels::RecordingBundleCatalogue>());
    auto source = std::make_shared<Engine::MemorySource>("power-ups bench");
    source->Set("resources/BenchWeapon.json", kWeapon);
    source->Set("resources/BenchRifle.json", kRifle);
    source->Set("resources/BenchMarker.json", kMarker);
    source->Set("resources/BenchPrecision.json", kPrecision);
    source->Set("resources/BenchSlowmo.json", kSlowmo);
    source->Set("resources/BenchHelper.json", kHelper);
    source->Set("scenes/PowerupsBench.json", Scene());
    Engine::Content::AddSource(source, 10);
    Engine::SceneManager::LoadScene("PowerupsBench");
    auto* level = Engine::FindObjectOfType<BenchLevel>();
    auto* shooter = Engine::FindObjectOfType<Player::CharacterShooter>();
    level->Ready(Engine::Resources::Load<WeaponDatas::WeaponData>("BenchWeapon"), shooter);
    for (int i = 0; i < 10; ++i) Engine::Step(kFrame);  // the weapon installs, the controller starts
    return shooter->PowerupControl();
}

void PlayFrame(benchmark::State& state) {
    Player::Powerup::PowerupControl* control = Build();
    const bool running = state.range(0) != 0;
    if (running && control) {
        for (const char* name : {"BenchPrecision", "BenchSlowmo", "BenchHelper"}) {
            auto* item = Engine::Resources::Load<Player::Powerup::PowerupData>(name);
            item->SetAmount(1);
            control->ActivatePowerup(item);
        }
    }
    for (auto _ : state) {
        Engine::Step(kFrame);
        benchmark::DoNotOptimize(GameTime::TimeScale());
    }
    state.counters["running"] = static_cast<double>(control ? control->runningTaskCount() : -1);
    Engine::Reset();
    Levels::SetBundleCatalogue(nullptr);
    WeaponDatas::SetWeaponContext(nullptr);
}
BENCHMARK(PlayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "median play frame, three power-ups running with 50 targets / none running", "PlayFrame/1",
                             "PlayFrame/0", "at most 1.5x");
    benchmark::Shutdown();
    return 0;
}
