// A play frame of the aim camera (look and zoom), the head-up display and the scope reticle with its
// marks unchanged, beside the same frame without the reticle's rebuild check, and a frame whose zoom
// change rebuilds the marks. Five repetitions each; prints the ratios of the medians measured in the
// same run (goal for the check: at most 1.2x).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/median_reporter.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/state/app/app_types.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace {

constexpr int kRepetitions = 5;

using Kestrova::UI::Game::CrossHair::UISightControl;
using Kestrova::UI::Game::GameScreen::UIHUD;

// A controller that plays at once with a lent weapon, the display and the player the scene gives.
class BenchLevel final : public LevelController {
public:
    // Fills the inherited fields directly instead of playing through a mission's start. The state
    // changes last, so whatever reacts to Sniping already finds the weapon, display and player
    // set.
    void Ready(WeaponDatas::WeaponData* weapon, UIHUD* hud, Player::CharacterShooter* player) {
        _playerWeaponOverride = weapon;
        _hud = hud;
        _player = player;
        _useBallistics = true;
        _distanceScale = 1.0f;
        _wind = 2.0f;
        SetState(LevelState::Sniping);
    }
};

// Stored below as resources/BenchWeapon.json and loaded by the bare name BenchWeapon, so the two
// names must change together.
const char* kWeapon = R"({"type": "WeaponDatas.WeaponData", "fields": {"_uniqueId": "BenchWeapon",
    "_baseParams": {"_level": 1, "_range": 300, "_damage": 200, "_clipSize": 5, "_stability": 40, "_maxZoom": 8, "_zoomLevels": 3}}})";

// Fields refer to other objects as "#id", or "#id:Type" for one component, with ids declared in
// this same text; renaming an id means renaming its references. The last object uses the type name
// Bench.Level, which Build registers.
const char* kScene = R"({"objects": [
  {"id": "player", "name": "Player", "components": [{"type": "Player.CharacterShooter"}],
   "children": [{"id": "camera", "name": "AimCamera", "components": [{"type": "Engine.Camera"},
     {"type": "Player.CameraMovement", "fields": {"_myCamera": "#camera:Engine.Camera", "_instabilitySpeed": 20,
        "_randomChangeTime": 1, "_touchSensivity": 900, "_crossHair": "#sight"}}]}]},
  {"id": "hud", "name": "HUD", "rect": true, "components": [{"type": "Kestrova.UI.Game.GameScreen.UIHUD"}]},
  {"id": "sight", "name": "Sight", "rect": true,
   "components": [{"type": "Kestrova.UI.Game.CrossHair.UISightControl", "fields": {
      "_distance": "#distance:Engine.UI.Text", "_windRight": "#wind:Engine.UI.Text",
      "_vGrad": "#vGrad", "_hGrad": "#hGrad", "_vGradHalf": "#vHalf", "_hGradHalf": "#hHalf",
      "_sightRadius": 300, "_vMaxCount": 5, "_hMaxCount": 5, "_viewOffset": 0.003}}],
   "children": [
    {"id": "distance", "name": "Distance", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
    {"id": "wind", "name": "Wind", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
    {"id": "vGrad", "name": "VGrad", "rect": true, "components": [
      {"type": "Kestrova.UI.Game.CrossHair.UISightGradElement", "fields": {"_unit": "ft", "_text": "#vText:Engine.UI.Text"}}],
      "children": [{"id": "vText", "name": "Text", "rect": true, "components": [{"type": "Engine.UI.Text"}]}]},
    {"id": "hGrad", "name": "HGrad", "rect": true, "components": [
      {"type": "Kestrova.UI.Game.CrossHair.UISightGradElement", "fields": {"_usePlus": true, "_text": "#hText:Engine.UI.Text"}}],
      "children": [{"id": "hText", "name": "Text", "rect": true, "components": [{"type": "Engine.UI.Text"}]}]},
    {"id": "vHalf", "name": "VHalf", "rect": true}, {"id": "hHalf", "name": "HHalf", "rect": true}]},
  {"id": "controller", "name": "LevelController", "components": [{"type": "Bench.Level"}]}]})";

// Borrowed pointers into the loaded scene. They are good only until the next Engine::Reset, so
// each benchmark resets after its last use of them.
struct Frame {
    Player::CameraMovement* camera = nullptr;
    UIHUD* hud = nullptr;
    UISightControl* sight = nullptr;
};

// Runs afresh at every call of a benchmark function, which the library may make several times
// while it settles the iteration count. The reset drops the previous scene first; types and
// content must then be in place before LoadScene, which needs both to build the objects.
Frame Build() {
    Engine::Reset();
    RegisterAppTypes();
    Engine::RegisterType<BenchLevel>("Bench.Level");
    auto source = std::make_shared<Engine::MemorySource>("aim bench");
    source->Set("resources/BenchWeapon.json", kWeapon);
    source->Set("scenes/AimBench.json", kScene);
    Engine::Content::AddSource(source, 10);
    Engine::SceneManager::LoadScene("AimBench");
    Frame frame;
    // Each lookup relies on the scene text holding an object of that type, as the pointers are
    // used straight away.
    auto* level = Engine::FindObjectOfType<BenchLevel>();
    frame.camera = Engine::FindObjectOfType<Player::CameraMovement>();
    frame.hud = Engine::FindObjectOfType<UIHUD>();
    frame.sight = Engine::FindObjectOfType<UISightControl>();
    level->Ready(Engine::Resources::Load<WeaponDatas::WeaponData>("BenchWeapon"), frame.hud,
                 Engine::FindObjectOfType<Player::CharacterShooter>());
    // Preparation outside the timed loop: the sight is updated once, the zoom set to 0.5 and the
    // distance to 163.2. AimFrame sets none of these again, which is what keeps its marks
    // unchanged.
    frame.sight->UpdateSight();
    frame.hud->SetCurrentZoom(0.5f);
    frame.camera->Update();
    frame.sight->SetCurrentDistance(163.2f);
    return frame;
}

// One frame's work of the three: the look and zoom, the display's shot-effect check, then the reticle
// with (or without) its rebuild check.
void PlayFrame(const Frame& f, bool rebuildCheck) {
    // The components are called directly rather than through Engine::Step, so the rest of the
    // engine's frame stays out of the figure.
    f.camera->Update();
    f.hud->Update();
    // The two branches should differ by the rebuild check alone; any other work added to one of
    // them would show up in the ratio as the cost of the check.
    if (rebuildCheck)
        f.sight->Update();
    else
        f.sight->UpdateAimHelper();
}

void AimFrame(benchmark::State& state) {
    // Built before the loop, so loading the scene is not timed.
    const Frame f = Build();
    const bool check = state.range(0) != 0;
    for (auto _ : state) {
        PlayFrame(f, check);
        // Consumes a result of the frame, so the compiler cannot drop the work that leads to it.
        benchmark::DoNotOptimize(f.sight->GetShootOffset());
    }
    Engine::Reset();
}
// The arguments become part of the names, AimFrame/0 without the check and AimFrame/1 with it, and
// main looks the medians up by those names.
BENCHMARK(AimFrame)->Arg(0)->Arg(1)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void AimFrameZoomChange(benchmark::State& state) {
    const Frame f = Build();
    bool wide = false;
    for (auto _ : state) {
        // Flipped before use: Build left the zoom at 0.5, so the first frame sets 1.0, the second
        // 0.5, the third 1.0. No frame repeats the zoom of the one before, and each therefore has
        // a change to handle.
        wide = !wide;
        f.hud->SetCurrentZoom(wide ? 1.0f : 0.5f);
        // The check is always on here, since it is what notices the new zoom. The SetCurrentZoom
        // call above is timed as well.
        PlayFrame(f, true);
        benchmark::DoNotOptimize(f.sight->GetShootOffset());
    }
    Engine::Reset();
}
BENCHMARK(AimFrameZoomChange)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    // The first name is the numerator: with medians of 12 and 10 the ratio is 1.2, just within the
    // goal. The exit code is 0 whatever the ratios turn out to be.
    BenchSupport::PrintRatio(reporter, "median play frame, with the reticle's rebuild check / without", "AimFrame/1",
                             "AimFrame/0", "at most 1.2x");
    BenchSupport::PrintRatio(reporter, "median play frame with a zoom change (a rebuild) / unchanged marks",
                             "AimFrameZoomChange", "AimFrame/1");
    benchmark::Shutdown();
    return 0;
}
