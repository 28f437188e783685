// The small camera and interface components: the hip crosshair, the crosshair's canvas, the scope mask,
// the running clock, the gravity animation, the camera viewport and the weapon camera's buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "game/player/camera_viewport.hpp"
#include "game/player/hud/ui_cross_hair.hpp"
#include "game/player/hud/ui_motion_widgets.hpp"
#include "tests/game/player/player_fixture.hpp"

using namespace PlayerTests;

namespace {

// Places one small camera or interface component at a time in a player mission, drives it with
// frames, sensor readings or level states, and checks the numbers it leaves behind. Each test
// writes its own scene objects as JSON and finds the component by type after loading. Values are
// mostly compared after whole frames, because the components do their work in the frame update.
// The viewport test instead reads its result straight after each state change, with no frame in
// between.
class WidgetsTest : public PlayerTest {};

// An arm's name equals its id, so the crosshair's fields can refer to it by id and the test can
// find it below the root by name.
nlohmann::json Arm(const std::string& id) {
    return {{"id", id}, {"name", id}, {"rect", true}, {"components", {{{"type", "Engine.UI.RawImage"}}}}};
}

}  // namespace

// The second of frames first brings the space from 1 to its resting value of 50. Two shots with no
// frame between them add up to 70, so the second shot is not swallowed by the first. After that
// the space shrinks frame by frame back towards 50.
TEST_F(WidgetsTest, TwoShotsInAFrameOpenTheCrosshairByTwentyAndItSettlesAtFifty) {
    const nlohmann::json crossHair = {
        {"id", "cross"}, {"name", "Cross"}, {"rect", true},
        {"components", {{{"type", "UICrossHair"},
                         {"fields", {{"ch1", "#up:Engine.UI.RawImage"}, {"ch2", "#right:Engine.UI.RawImage"},
                                     {"ch3", "#down:Engine.UI.RawImage"}, {"ch4", "#left:Engine.UI.RawImage"}}}}}},
        {"children", {Arm("up"), Arm("right"), Arm("down"), Arm("left")}}};
    ASSERT_NE(LoadPlayerMission(nlohmann::json::object(), nlohmann::json::object(), nlohmann::json::array({crossHair})), nullptr);
    UICrossHair* cross = Engine::FindObjectOfType<UICrossHair>();
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_NEAR(cross->CurrentSpace(), 50.0f, 1e-3f) << "from 1 to the default space";
    cross->OnPlayShot();
    cross->OnPlayShot();
    EXPECT_FLOAT_EQ(cross->CurrentSpace(), 70.0f);
    TestSupport::Driver::StepFrames(1);
    // The space is read after the frame, so it is the value the arms were placed with, and their
    // positions can be compared exactly. Each arm sits at that distance from the centre along its
    // own axis.
    const float s = cross->CurrentSpace();
    EXPECT_LT(s, 70.0f);
    EXPECT_GT(s, 50.0f);
    const Engine::Transform* root = cross->transform();
    EXPECT_EQ(root->Find("up")->localPosition(), Engine::Vector3(0, s, 0));
    EXPECT_EQ(root->Find("right")->localPosition(), Engine::Vector3(s, 0, 0));
    EXPECT_EQ(root->Find("down")->localPosition(), Engine::Vector3(0, -s, 0));
    EXPECT_EQ(root->Find("left")->localPosition(), Engine::Vector3(-s, 0, 0));
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_NEAR(cross->CurrentSpace(), 50.0f, 1e-3f);
}

// The canvas finds its camera by the tag "CrossHairCamera", so the scene needs an object with that
// tag. The mask gets its picture through the camera movement its field refers to.
TEST_F(WidgetsTest, TheCrosshairCanvasTakesTheCrosshairCameraAndTheScopeMaskTheScopePicture) {
    const nlohmann::json objects = nlohmann::json::array(
        {{{"id", "crossCamera"}, {"name", "CrossCamera"}, {"tag", "CrossHairCamera"}, {"components", {{{"type", "Engine.Camera"}}}}},
         {{"id", "canvas"}, {"name", "CrossCanvas"}, {"rect", true},
          {"components", {{{"type", "Engine.UI.Canvas"}, {"fields", {{"renderMode", 1}}}}, {{"type", "UICrossHairCanvas"}}}},
          {"children", {{{"id", "mask"}, {"name", "Mask"}, {"rect", true},
                         {"components", {{{"type", "Engine.UI.RawImage"}},
                                         {{"type", "UIKestrovaScopeMask"}, {"fields", {{"cameraMovement", "#camera:Player.CameraMovement"}}}}}}}}}}});
    ASSERT_NE(LoadPlayerMission(nlohmann::json::object(), nlohmann::json::object(), objects), nullptr);
    auto* canvas = Engine::FindObjectOfType<UICrossHairCanvas>()->GetComponent<Engine::UI::Canvas>();
    EXPECT_EQ(canvas->worldCamera.get(), Engine::GameObject::FindWithTag("CrossHairCamera")->GetComponent<Engine::Camera>());

    auto texture = std::make_shared<Engine::RenderTexture>(512, 512);
    // The image reports its texture by name, so the render texture needs a name for the check to
    // compare. The frame that follows gives the mask time to pick it up.
    texture->name = "ScopeView";
    Camera()->SetScopeTexture(texture);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Engine::FindObjectOfType<UIKestrovaScopeMask>()->GetComponent<Engine::UI::RawImage>()->texture(), "ScopeView");
}

TEST_F(WidgetsTest, TheClockTurnsBackwardsAboutThePivotAtItsSpeed) {
    const nlohmann::json objects = nlohmann::json::array(
        {{{"id", "pivot"}, {"name", "Pivot"}, {"position", {1, 0, 0}}},
         {{"id", "hand"}, {"name", "Hand"}, {"position", {2, 0, 0}},
          {"components", {{{"type", "UIClockRunning"}, {"fields", {{"_clockSpeed", 90}, {"_ro", "#pivot:Engine.Transform"}}}}}}}});
    ASSERT_NE(LoadPlayerMission(nlohmann::json::object(), nlohmann::json::object(), objects), nullptr);
    Engine::Transform* hand = Engine::FindObjectOfType<UIClockRunning>()->transform();
    // Puts the hand back at its start, so a turn made while the mission was loading does not
    // count. From (2, 0) about the pivot at (1, 0), one second at 90 degrees per second ends at
    // (1, -1).
    hand->set_position({2, 0, 0});
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_NEAR(hand->position().x, 1.0f, 1e-2f);
    EXPECT_NEAR(hand->position().y, -1.0f, 1e-2f) << "a quarter turn clockwise about the forward axis";
}

// Tilt is scaled by 1000 and compared with the previous reading. A change that is large enough
// moves the badge against the tilt, and the position is then limited to the rectangle.
TEST_F(WidgetsTest, TheGravityAnimationIgnoresSmallTiltChangesAndStopsAtTheRectangle) {
    const nlohmann::json objects = nlohmann::json::array(
        {{{"id", "badge"}, {"name", "Badge"},
          {"components", {{{"type", "GravityAnimation"},
                           {"fields", {{"maxX", 100}, {"minX", -100}, {"maxY", 50}, {"minY", -50}, {"speed", 400}}}}}}}});
    // The level attitude is set before loading, so the first reading the component takes is 0 and
    // the later changes are measured from there.
    Engine::Input::SetGyroAttitude({0.0f, 0.0f, 0.0f, 1.0f});
    ASSERT_NE(LoadPlayerMission(nlohmann::json::object(), nlohmann::json::object(), objects), nullptr);
    GravityAnimation* gravity = Engine::FindObjectOfType<GravityAnimation>();
    Engine::Transform* badge = gravity->transform();
    TestSupport::Driver::StepFrames(1);
    // A reading of 0.000005 scales to 0.005, below the smallest change of 0.01.
    Engine::Input::SetGyroAttitude({0.000005f, 0.0f, 0.0f, 1.0f});
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(badge->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(gravity->LastAttitude().x, 0.005f) << "the reading is kept even when nothing moves";
    // 0.1 scales to 100: a travel of 100 x (200 / 400) = 50 against the tilt.
    Engine::Input::SetGyroAttitude({0.100005f, 0.0f, 0.0f, 1.0f});
    TestSupport::Driver::StepFrames(1);
    EXPECT_NEAR(badge->localPosition().x, -(100.0f - 0.005f) * 0.5f, 1e-2f);
    // The reading jumps from about 100 to 900, a travel of about 400 from x = -50. That would end
    // near -450, and the limit stops it at -100.
    Engine::Input::SetGyroAttitude({0.9f, 0.0f, 0.0f, 1.0f});
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(badge->localPosition().x, -100.0f) << "exactly on the rectangle's edge";
    // The arguments are the value, then the maximum, then the minimum.
    EXPECT_FLOAT_EQ(GravityAnimation::Tool(120.0f, 100.0f, -100.0f), 100.0f);
    EXPECT_FLOAT_EQ(GravityAnimation::Tool(-120.0f, 100.0f, -100.0f), -100.0f);
    EXPECT_FLOAT_EQ(GravityAnimation::Tool(20.0f, 100.0f, -100.0f), 20.0f);
}

// The two rows differ only at the second pause. Before the first resume the view is narrow
// whatever the flag says, so the first pause cannot tell the rows apart. After the resume has
// widened it to 1, a pause narrows it again only with `_applyOnPause` set.
TEST_F(WidgetsTest, TheViewportNarrowsOnLoadStaysUntilTheFirstResumeAndAfterTheEnd) {
    struct Case {
        bool applyOnPause;
        float secondPause;
    } cases[] = {{false, 1.0f}, {true, 0.7f}};
    for (const Case& c : cases) {
        const nlohmann::json objects = nlohmann::json::array(
            {{{"id", "view"}, {"name", "View"},
              {"components", {{{"type", "Engine.Camera"}}, {{"type", "CameraViewport"}, {"fields", {{"_applyOnPause", c.applyOnPause}}}}}}}});
        TestLevelController* level = LoadPlayerMission(nlohmann::json::object(), nlohmann::json::object(), objects);
        ASSERT_NE(level, nullptr);
        Engine::Camera* view = Engine::FindObjectOfType<CameraViewport>()->GetComponent<Engine::Camera>();
        EXPECT_FLOAT_EQ(view->rect.width, 0.7f) << "narrowed for the briefing";
        Play();
        EXPECT_FLOAT_EQ(view->rect.width, 0.7f) << "the start of play raises no state change";
        level->SetState(LevelController::LevelState::Paused);
        EXPECT_FLOAT_EQ(view->rect.width, 0.7f);
        level->SetState(LevelController::LevelState::Sniping);
        EXPECT_FLOAT_EQ(view->rect.width, 1.0f) << "the whole screen on the resume";
        level->SetState(LevelController::LevelState::Paused);
        EXPECT_FLOAT_EQ(view->rect.width, c.secondPause) << "apply on pause " << c.applyOnPause;
        level->SetState(LevelController::LevelState::KillCam);
        EXPECT_FLOAT_EQ(view->rect.width, c.secondPause) << "the kill camera keeps the rectangle";
        // The end event is raised before the state changes to Ended. Only the row without
        // `_applyOnPause` sees the width go from 1 to 0.7 here; in the other row it is 0.7
        // already.
        level->LevelEnded.Invoke();
        level->SetState(LevelController::LevelState::Ended);
        EXPECT_FLOAT_EQ(view->rect.width, 0.7f) << "narrowed after the end";
        // Only the width shrinks: the view keeps its left edge and its full height.
        EXPECT_EQ(view->rect.x, 0.0f);
        EXPECT_EQ(view->rect.height, 1.0f);
        Unload();
    }
}

// The counter goes up once per frame while the camera has a target texture and stays at 0 without
// one. The three clears after three frames show that it counts every frame, not just the first one
// after the texture is assigned.
TEST_F(WidgetsTest, TheWeaponCameraFreesItsTextureBeforeEveryDrawingAndNothingWithoutOne) {
    const nlohmann::json objects = nlohmann::json::array(
        {{{"id", "weaponCam"}, {"name", "WeaponCam"}, {"components", {{{"type", "Engine.Camera"}}, {{"type", "ClearWeaponCamBuffer"}}}}}});
    ASSERT_NE(LoadPlayerMission(nlohmann::json::object(), nlohmann::json::object(), objects), nullptr);
    ClearWeaponCamBuffer* buffer = Engine::FindObjectOfType<ClearWeaponCamBuffer>();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(buffer->clears, 0) << "a camera drawing to the screen has no texture";
    auto texture = std::make_shared<Engine::RenderTexture>(256, 256);
    // The texture has to be created first, or the final check that it is no longer created would
    // prove nothing.
    texture->Create();
    buffer->GetComponent<Engine::Camera>()->targetTexture = texture;
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(buffer->clears, 3);
    EXPECT_FALSE(texture->created);
}
