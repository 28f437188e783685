// The shipped missions' aim camera: its scope overlay with the reticle, the hip crosshair, the
// crosshair canvas on the crosshair camera and the narrowed view; the level that teaches distances
// lays out its distance marks when the player zooms in.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/shipped_road_fixture.hpp"

using namespace MissionTests;

namespace {

// Starts shipped levels through the application's own entry point and looks up objects below the
// aim camera by path.
class ShippedPlayerTest : public ShippedRoadTest {
protected:
    // Plays the first region's level `index` and waits for its briefing.
    static LevelController* PlayLevel(int index) {
        App::PlayLevel(App::User()->Regions().At(0)->NormalLevels()->At(index));
        // Level, HUD and player are checked in that order, so the condition never calls through a
        // null level. Running out of steps only records a failure and the function still returns,
        // possibly with null, which is why the tests assert on the result.
        EXPECT_TRUE(TestSupport::Driver::StepUntil(
            [] { return LevelController::Instance() && LevelController::Instance()->HUD() && LevelController::Instance()->Player(); }, 2000));
        TestSupport::Driver::StepFrames(5);
        return LevelController::Instance();
    }
    // A missing path fails with its name but yields the root's object instead of null, so the test
    // can go on and report its other expectations.
    static Engine::GameObject* Under(Engine::Transform* root, const char* path) {
        Engine::Transform* t = root->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : root->gameObject();
    }
};

}  // namespace

// Follows one camera through three stages: the briefing, with the scope hidden and the view
// narrowed; the start of play, with the hip crosshair shown; and zooming in, where the scope
// replaces it.
TEST_F(ShippedPlayerTest, TheFirstMissionsCameraCarriesItsOverlaysAndANarrowedView) {
    LevelController* level = PlayLevel(0);
    ASSERT_NE(level, nullptr);
    Player::CameraMovement* camera = level->Player()->AimCamera();
    ASSERT_NE(camera, nullptr);
    Engine::Transform* root = camera->transform();
    Engine::GameObject* scope = Under(root, "CrossHairCanvas/ScopeOverlay");
    Engine::GameObject* hip = Under(root, "CrossHairCanvas/HipCrossHair");
    // The camera must hand out the very component that sits on its own overlay, so the pointers
    // are compared.
    EXPECT_EQ(camera->SightControl(), scope->GetComponent<Kestrova::UI::Game::CrossHair::UISightControl>());
    EXPECT_FALSE(scope->activeSelf());
    EXPECT_FLOAT_EQ(camera->GetComponent<Engine::Camera>()->rect.width, 0.7f) << "narrowed for the briefing";
    auto* canvas = Under(root, "CrossHairCanvas")->GetComponent<Engine::UI::Canvas>();
    EXPECT_EQ(canvas->worldCamera.get(), Under(root, "CrossHairCamera")->GetComponent<Engine::Camera>());

    EXPECT_TRUE(Click(std::string(kBriefing) + "/Start"));
    TestSupport::Driver::StepFrames(2);
    EXPECT_TRUE(hip->activeSelf()) << "the hip crosshair with play";
    level->HUD()->SetCurrentZoom(1.0f);
    // The scope does not have to appear in the frame the zoom is set, so half a second is played
    // to get past the aim delay.
    TestSupport::Driver::StepSeconds(0.5f);
    EXPECT_TRUE(scope->activeSelf()) << "the scope view after the aim delay";
    EXPECT_FALSE(hip->activeSelf());
}

TEST_F(ShippedPlayerTest, TheDistanceLevelLaysOutItsMarksThroughTheScope) {
    LevelController* level = PlayLevel(3);
    ASSERT_NE(level, nullptr);
    // The marks and the drop below depend on ballistics, so the test stops here if the level does
    // not use them.
    ASSERT_TRUE(level->UseBallistics());
    EXPECT_TRUE(Click(std::string(kBriefing) + "/Start"));
    TestSupport::Driver::StepFrames(2);
    level->HUD()->SetCurrentZoom(0.5f);
    TestSupport::Driver::StepSeconds(0.5f);
    Kestrova::UI::Game::CrossHair::UISightControl* sight = level->Player()->AimCamera()->SightControl();
    ASSERT_NE(sight, nullptr);
    // The overlay has to be active together with its parents, a stronger condition than its own
    // switch, before its marks are examined.
    ASSERT_TRUE(sight->gameObject()->activeInHierarchy());
    EXPECT_GT(sight->CurrentVStep(), 0.0f);
    int active = 0;
    // Empty slots count as inactive. The total must come out between 1 and 4.
    for (const auto& mark : sight->VGrads()) active += mark && mark->activeSelf() ? 1 : 0;
    EXPECT_GE(active, 1);
    EXPECT_LT(active, 5) << "fewer marks than the count";
    sight->SetCurrentDistance(150.0f);
    EXPECT_LT(sight->GetShootOffset().y, 0.0f) << "a measured distance drops the aim point";
}
