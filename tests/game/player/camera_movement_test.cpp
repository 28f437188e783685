// The aim camera: the touch, pinch and tilt look, the limits and their wrap, the inverted axis, the
// real-time look, the magnification and field of view, the hip/scope switch, the recalibrate button, the
// sway and the view-limit test.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/transform.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "tests/game/player/player_fixture.hpp"

using namespace PlayerTests;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Hears the aim camera's zoom events from the moment the scene wakes.
class ZoomRecorder final : public Engine::Behaviour {
public:
    // The subscription happens on waking because the first zoom event comes while the mission is
    // still loading; a later hook would miss it. With an unresolved camera reference nothing is
    // subscribed and both records stay empty.
    void Awake() override {
        Player::CameraMovement* camera = _camera.get();
        if (!camera) return;
        // The zoom arrives as a whole number, so a fractional magnification is heard without its
        // fraction.
        toggle = camera->OnZoomToggle.Subscribe([this](int32_t zoom) { toggles.push_back(zoom); });
        switched = camera->OnSwitchAiming.Subscribe([this] { ++switches; });
    }
    // Exposes the private reference under the name that the scene JSON uses, which is how
    // kRecorder can point it at the camera.
    static void Reflect(auto& t) { t.Field("_camera", &ZoomRecorder::_camera); }

    // In order of arrival: the front is the announcement made during loading, the back is the
    // latest one.
    std::vector<int32_t> toggles;
    int switches = 0;

private:
    Engine::Ref<Player::CameraMovement> _camera;
    Engine::Connection toggle, switched;
};

// An extra scene object passed to LoadPlayerMission. Its type string has to match the name
// registered in SetUp, and its field points at the CameraMovement component on the object with the
// id camera.
const nlohmann::json kRecorder = {{"id", "recorder"}, {"name", "Recorder"},
                                  {"components", {{{"type", "Tests.ZoomRecorder"}, {"fields", {{"_camera", "#camera:Player.CameraMovement"}}}}}}};

// The look's response curve: unit(v) |v|^power + v linearity.
Vector2 Curve(Vector2 v, float power = 2.0f, float linearity = 0.125f) {
    // The zero check keeps a still input from dividing zero by zero. For v = (0.2, 0) the power
    // term gives 0.04 and the linear term 0.2 * 0.125 = 0.025, so the result is (0.065, 0).
    const float length = v.magnitude();
    return (length > 0.0f ? v / length * std::pow(length, power) : Vector2::zero()) + v * linearity;
}

// The length of one driver frame in seconds; multiplying by it turns a rate in degrees per second
// into the turn expected from one frame.
constexpr float kFrame = TestSupport::Driver::kFrame;

// Drives the camera through simulated touches, acceleration, HUD slider values and inserted input,
// steps frames, then compares the camera's angle, zoom or events with values computed here. Most
// cases load their own mission, because the tuning fields are given as JSON overrides at load
// time.
class CameraMovementTest : public PlayerTest {
protected:
    // The recorder type is registered after the base set-up and before a test loads a scene that
    // names it.
    void SetUp() override {
        PlayerTest::SetUp();
        Engine::RegisterType<ZoomRecorder>("Tests.ZoomRecorder");
    }
    // Fingers that a test leaves down, as the pinch test does, are cancelled before the base
    // tear-down. The loop walks a copy of the list because cancelling a touch can change the list
    // being read.
    void TearDown() override {
        for (const Engine::Touch& touch : std::vector<Engine::Touch>(Engine::Input::touches()))
            Engine::Input::CancelTouch(touch.fingerId);
        PlayerTest::TearDown();
    }
    // Moves the view by `degrees` in one frame through the extra input.
    static void Turn(Vector2 degrees) {
        // The inserted input is a rate that the camera multiplies by the frame time, so dividing
        // by kFrame first makes the two cancel: 181 degrees asked for is 181 degrees turned.
        Camera()->SetInsertInput(degrees / kFrame);
        TestSupport::Driver::StepFrames(1);
    }
    static ZoomRecorder* Recorder() { return Engine::FindObjectOfType<ZoomRecorder>(); }
    // Read from the equipped weapon with its upgrades and mods applied, so expectations follow the
    // weapon data and not a fixed number.
    static float MaxZoom() { return LevelController::Instance()->PlayerWeapon()->UpgradedParamsMods().MaxZoom(); }
};

}  // namespace

// Runs the same drag at the hip and at full zoom, so both the aim multiplier and the division by
// the zoom's power are covered.
TEST_F(CameraMovementTest, ADragTurnsByTheResponseCurveTimesTheSensitivityOverTheZoomToItsPower) {
    Hub();
    App::SetUseTouchControl(true);
    App::SetTouchSensivity(1.0f);
    App::SetInvertYAxis(false);
    struct Case {
        float slider;
    } cases[] = {{0.0f}, {1.0f}};
    for (const Case& c : cases) {
        ASSERT_NE(LoadPlayerMission({}, {{"_touchSensivity", 900}, {"_aimSensivityMultiplier", 0.5},
                                         {"_zoomSensivityPower", 0.8}}),
                  nullptr);
        Play();
        Hud()->SetCurrentZoom(c.slider);
        // One frame lets the camera take up the new slider value before its zoom is read for the
        // expectation.
        TestSupport::Driver::StepFrames(1);
        const float zoom = Camera()->CurrentZoom();
        Engine::Input::BeginTouch(3, {640, 360});
        // The finger rests for one frame first, so the angle is sampled after the touch has begun
        // and only the move that follows is measured.
        TestSupport::Driver::StepFrames(1);
        const Vector2 before = Camera()->Angle();
        Engine::Input::MoveTouch(3, {640 + 72, 360 - 36});
        TestSupport::Driver::StepFrames(1);
        // Screen heights per sixtieth of a second.
        const Vector2 v = Vector2{72, -36} / static_cast<float>(Engine::Screen::height());
        // At zoom 1 both corrections vanish and the sensitivity is 900. At a zoom of 4 it would be
        // 900 * 0.5 / 4^0.8, about 148, so the same drag turns the view far less through the
        // scope.
        const float sensitivity = 900.0f * (zoom > 1.0f ? 0.5f : 1.0f) / std::pow(zoom, 0.8f);
        // On a screen 720 pixels high v is (0.1, -0.05) with length 0.112, and the curve gives
        // about (0.0237, -0.0118). Times 900 that is a yaw rate of some 21 degrees per second,
        // scaled to one frame.
        const Vector2 expected = Curve(v) * sensitivity * kFrame;
        const Vector2 turned = Camera()->Angle() - before;
        EXPECT_NEAR(turned.x, expected.x, 1e-4f) << "slider " << c.slider;
        EXPECT_NEAR(turned.y, expected.y, 1e-4f) << "slider " << c.slider;
        Engine::Input::EndTouch(3, {712, 324});
        TestSupport::Driver::StepFrames(1);
        Unload();
    }
}

// The 170 limit is the case that proves the order. 181 wraps to -179 and is then clamped to -170;
// clamping first would have stopped it at +170. With a limit of 190 the wrapped -179 is already
// inside and stays.
TEST_F(CameraMovementTest, YawPastHalfATurnWrapsBeforeTheLimitsClampIt) {
    struct Case {
        float limit;
        float expected;
    } cases[] = {{190.0f, -179.0f}, {170.0f, -170.0f}};
    for (const Case& c : cases) {
        ASSERT_NE(LoadPlayerMission({}, {{"_minRotation", {-c.limit, -80}}, {"_maxRotation", {c.limit, 80}}}), nullptr);
        Play();
        Turn({181.0f, 0.0f});
        EXPECT_FLOAT_EQ(Camera()->Angle().x, c.expected) << "limit " << c.limit;
        // The wrap also works from the other side: -181 + 360 = 179.
        EXPECT_FLOAT_EQ(Player::CameraMovement::SimplifyAngleAxis(-181.0f), 179.0f);
        Unload();
    }
}

// The threshold applies to the change within one frame and does not add up over frames, so a slow
// spread never reaches the slider however far the fingers travel.
TEST_F(CameraMovementTest, APinchOfFivePixelsAFrameNeverZoomsAndALargerOneMovesTheSlider) {
    Hub();
    App::SetUseTouchControl(true);
    // The value 500 is the number of pixels of pinch that would move the slider over its full
    // range from 0 to 1.
    ASSERT_NE(LoadPlayerMission({}, {{"_zoomSensivity", 500}}), nullptr);
    Play();
    Engine::Input::BeginTouch(0, {540, 360});
    Engine::Input::BeginTouch(1, {740, 360});
    // Both fingers are down for a frame before moving, which gives the pinch a starting distance
    // of 200 pixels.
    TestSupport::Driver::StepFrames(1);
    for (int frame = 0; frame < 10; ++frame) {
        Engine::Input::MoveTouch(1, {740.0f + 5.0f * static_cast<float>(frame + 1), 360});
        TestSupport::Driver::StepFrames(1);
    }
    EXPECT_FLOAT_EQ(Hud()->CurrentZoom(), 0.0f) << "fifty pixels, five a frame";
    const Vector2 angle = Camera()->Angle();
    // The second finger stood at 790 after the slow spread, so the distance jumps from 250 to 350
    // in this one frame.
    Engine::Input::MoveTouch(1, {890, 360});
    TestSupport::Driver::StepFrames(1);
    EXPECT_NEAR(Hud()->CurrentZoom(), 100.0f / 500.0f, 1e-5f) << "spreading by d1 - d0 = 100 zooms in";
    EXPECT_EQ(Camera()->Angle(), angle) << "a pinch does not look";
    // Moving the other finger inwards takes the distance from 350 to 300, and the slider from 0.2
    // to 0.2 - 50 / 500 = 0.1.
    Engine::Input::MoveTouch(0, {590, 360});
    TestSupport::Driver::StepFrames(1);
    EXPECT_NEAR(Hud()->CurrentZoom(), 0.1f, 1e-5f) << "closing by 50 zooms out";
}

TEST_F(CameraMovementTest, TiltIsARateAndTheInvertedAxisFlipsItsPitchAndTheSways) {
    Hub();
    App::SetUseTouchControl(false);
    App::SetInvertYAxis(false);
    // The device lies flat while the mission loads, so the later tilt is the full 0.2 radians away
    // from rest.
    Engine::Input::SetAcceleration({0.0f, 0.0f, -1.0f});
    ASSERT_NE(LoadPlayerMission({}, {{"_accelerometerSensivity", {30, 20}}, {"_maxAccelerometerInput", {1, 1}},
                                     {"_instabilitySpeed", 400}, {"_randomSmooth", 100000}}),
              nullptr);
    Play();
    // Gravity turned by 0.2 radians about one axis, still of unit length, so the tilt is purely
    // sideways.
    Engine::Input::SetAcceleration({std::sin(0.2f), 0.0f, -std::cos(0.2f)});
    const Vector2 start = Camera()->Angle();
    TestSupport::Driver::StepFrames(10);
    // Curve of 0.2 is 0.065, times the yaw sensitivity of 30 gives 1.95 degrees per second. Unlike
    // a drag, an unchanged tilt adds this turn again in each of the ten frames.
    const float rate = Curve({0.2f, 0.0f}).x * 30.0f;
    EXPECT_NEAR(Camera()->Angle().x - start.x, rate * 10.0f * kFrame, 1e-3f) << "holding the tilt keeps turning";

    // Back to flat, so that the sway is all that moves the view from here on.
    Engine::Input::SetAcceleration({0.0f, 0.0f, -1.0f});
    Engine::Random::InitState(3);
    Camera()->FullRandomSpeed();
    // Sampled once and compared with two later frames, so the sway has to hold its value across
    // both passes of the loop.
    const Vector2 sway = Camera()->CurrentRandom();
    ASSERT_NEAR(sway.magnitude(), 400.0f / 40.0f, 1e-3f) << "full strength: the amplitude over the stability";
    for (bool inverted : {false, true}) {
        App::SetInvertYAxis(inverted);
        const Vector2 before = Camera()->Angle();
        TestSupport::Driver::StepFrames(1);
        const Vector2 moved = Camera()->Angle() - before;
        EXPECT_NEAR(moved.x, sway.x * kFrame, 1e-4f);
        // Inverting flips the sign of the pitch for the sway too, while the yaw check above it is
        // the same in both passes.
        EXPECT_NEAR(moved.y, (inverted ? -sway.y : sway.y) * kFrame, 1e-4f) << "inverted " << inverted;
    }
    // The setting belongs to the app and not to the loaded mission, so it is put back by hand.
    App::SetInvertYAxis(false);
}

// A frame of 0.05 seconds at 100 degrees per second turns 5 degrees in game time, but only 2
// degrees with the real-time look, whose step is capped at 0.02 seconds. The cap keeps a hitch
// from throwing the view around.
TEST_F(CameraMovementTest, WithTheRealTimeLookALongFrameTurnsByAtMostTwoHundredthsOfASecond) {
    struct Case {
        bool ignoreTimeScale;
        float expected;
    } cases[] = {{true, 100.0f * 0.02f}, {false, 100.0f * 0.05f}};
    for (const Case& c : cases) {
        ASSERT_NE(LoadPlayerMission({}, {}), nullptr);
        Play();
        Camera()->SetIgnoreTimeScale(c.ignoreTimeScale);
        const float before = Camera()->Angle().x;
        Camera()->SetInsertInput({100.0f, 0.0f});
        TestSupport::Driver::StepFrames(1, 0.05f);
        EXPECT_NEAR(Camera()->Angle().x - before, c.expected, 1e-4f) << "real time " << c.ignoreTimeScale;
        Unload();
    }
}

TEST_F(CameraMovementTest, TheSliderGivesTheMagnificationAndReloadingOrAnOverrideTakeItsPlace) {
    ASSERT_NE(LoadPlayerMission({}, {}, nlohmann::json::array({kRecorder})), nullptr);
    Play();
    const float m = MaxZoom();
    struct Case {
        float slider;
        float zoom;
    } cases[] = {{0.0f, 1.0f}, {0.05f, 1.0f}, {0.0501f, 2.0f * std::pow(m / 2.0f, 0.0501f)}, {0.5f, 2.0f * std::pow(m / 2.0f, 0.5f)}, {1.0f, m}};
    for (const Case& c : cases) {
        Hud()->SetCurrentZoom(c.slider);
        EXPECT_FLOAT_EQ(Camera()->CurrentZoom(), c.zoom) << "slider " << c.slider;
    }
    // The last case left the slider at 1; the aiming state follows the zoom only as frames are
    // stepped.
    TestSupport::Driver::StepFrames(2);
    ASSERT_TRUE(Camera()->IsAiming());
    // The count so far already includes entering the scope, so the reload is judged by the
    // difference.
    const int switches = Recorder()->switches;
    Shooter()->SetReloading(true);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Camera()->CurrentZoom(), 1.0f);
    EXPECT_FALSE(Camera()->IsAiming());
    EXPECT_EQ(Recorder()->switches, switches + 1) << "leaving the scope is a switch";
    Shooter()->SetReloading(false);
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(Camera()->IsAiming()) << "back to the scope after the reload";

    Camera()->SetOverrideZoom(1.0f);
    EXPECT_EQ(Camera()->CurrentZoom(), 1.0f);
    // The slider still stores this value while overridden. Clearing the override below therefore
    // yields the zoom for 0.5 and not for the earlier 1.
    Hud()->SetCurrentZoom(0.5f);
    EXPECT_EQ(Camera()->CurrentZoom(), 1.0f) << "the slider has no effect";
    Camera()->SetOverrideZoom(std::nullopt);
    EXPECT_FLOAT_EQ(Camera()->CurrentZoom(), 2.0f * std::pow(m / 2.0f, 0.5f));
}

TEST_F(CameraMovementTest, TheFieldOfViewNarrowsPerFailedAttemptOnlyWhenZoomedWithAnEnoughWeaponAndDynamicDifficulty) {
    Hub();
    struct Case {
        float slider;
        bool dynamic;
        bool selected;
        // With two failed attempts the factor is 0.95 * 0.95 = 0.9025. Each remaining row takes
        // away one condition, the zoom, the dynamic difficulty or the selected weapon, and expects
        // no narrowing.
        float factor;
    } cases[] = {{1.0f, true, true, 0.9025f}, {0.0f, true, true, 1.0f}, {1.0f, false, true, 1.0f}, {1.0f, true, false, 1.0f}};
    for (const Case& c : cases) {
        ASSERT_NE(LoadPlayerMission({{"_zoomMultiplier", 1.5}}, {}), nullptr);
        Play();
        App::SetDynamicDiffcultyEnabled(c.dynamic);
        LevelController::Data()->SetNumberOfFails(2);
        WeaponDatas::WeaponData* weapon = LevelController::Instance()->PlayerWeapon();
        if (c.selected) {
            // The player may select it: owned, and a mission won.
            weapon->SetAmount(1);
            LevelController::Data()->SetIsCompleted(true);
        }
        App::User()->SetSelectedWeapon(c.selected ? weapon : nullptr);
        Hud()->SetCurrentZoom(c.slider);
        TestSupport::Driver::StepFrames(1);
        const float zoom = Camera()->CurrentZoom();
        // A base view of 60 degrees is narrowed through the tangent of its half angle, with the
        // zoom and the _zoomMultiplier of 1.5 multiplied together. At zoom 4 that is 2 *
        // atan(0.577 / 6), about 11 degrees; the difficulty factor then scales the finished angle
        // to about 9.9.
        const float expected = c.factor * 2.0f * std::atan(std::tan(60.0f * 0.017453292f * 0.5f) / (zoom * 1.5f)) * 57.29578f;
        EXPECT_NEAR(Camera()->TargetFOV(), expected, 1e-3f) << "slider " << c.slider << " dynamic " << c.dynamic;
        Unload();
    }
    App::SetDynamicDiffcultyEnabled(false);
}

TEST_F(CameraMovementTest, TheFirstZoomUpdateAnnouncesOneAndCrossingOneSwitchesToTheScopeAfterTheAimDelay) {
    // The camera's fields refer to these objects by id, while the lookups further down go by name.
    const nlohmann::json overlays = nlohmann::json::array({{{"id", "scope"}, {"name", "Scope"}}, {{"id", "hip"}, {"name", "Hip"}}});
    ASSERT_NE(LoadPlayerMission({}, {{"_aimDelay", 0.5}, {"_crossHair", "#scope"}, {"_crossHairView", "#hip"}},
                                nlohmann::json::array({kRecorder}), overlays),
              nullptr);
    ASSERT_NE(Recorder(), nullptr);
    // Checked before Play, so the announcement must come from loading itself. The zoom goes from 0
    // to 1 there, which raises the toggle event but not the switch event.
    EXPECT_EQ(Recorder()->toggles, std::vector<int32_t>{1});
    EXPECT_EQ(Recorder()->switches, 0) << "from 0 to 1 is no crossing";
    Play();
    Engine::GameObject* scope = Camera()->transform()->Find("Scope")->gameObject();
    Engine::GameObject* hip = Camera()->transform()->Find("Hip")->gameObject();
    EXPECT_TRUE(hip->activeSelf()) << "the mission start shows the hip crosshair";
    Hud()->SetCurrentZoom(1.0f);
    // The zoom starts in this frame, yet the crosshairs wait for _aimDelay. One frame and 0.45
    // seconds stay under the 0.5 second delay; the further 0.1 seconds pass it.
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(Camera()->Zooming());
    EXPECT_FALSE(scope->activeSelf());
    TestSupport::Driver::StepSeconds(0.45f);
    EXPECT_FALSE(scope->activeSelf()) << "still within the aim delay";
    TestSupport::Driver::StepSeconds(0.1f);
    EXPECT_TRUE(scope->activeSelf());
    EXPECT_FALSE(hip->activeSelf());
    EXPECT_EQ(Recorder()->switches, 1);
    // Compared after truncation because the event carries an int32_t.
    EXPECT_EQ(Recorder()->toggles.back(), static_cast<int32_t>(MaxZoom()));
}

TEST_F(CameraMovementTest, TheZoomStepCounterWrapsByTheWeaponsLevelsAndStaysAtZeroWithoutAny) {
    struct Case {
        int zoomLevels;
        std::vector<int32_t> counters;
    } cases[] = {{2, {1, 2, 0, 1}}, {-1, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        ASSERT_NE(LoadPlayerMission({}, {}), nullptr);
        // Lending a weapon replaces the mission's own one, which lets each case choose its number
        // of zoom levels.
        Level()->LendWeapon(Weapon({{"_range", 300}, {"_maxZoom", 8}, {"_zoomLevels", c.zoomLevels}}));
        std::vector<int32_t> counters;
        for (int step = 0; step < 4; ++step) {
            Camera()->IncreaseZoomLevel();
            counters.push_back(Camera()->CurrentZoomLevel());
        }
        EXPECT_EQ(counters, c.counters) << "zoom levels " << c.zoomLevels;
        Unload();
    }
}

TEST_F(CameraMovementTest, RestingAtThePitchLimitShowsRecalibrateInTiltModeAndTheButtonResetsTheView) {
    Hub();
    App::SetInvertYAxis(false);
    struct Case {
        bool clampY;
        bool upper;
        bool tilt;
        bool shows;
    } cases[] = {{true, true, true, true}, {false, true, true, true}, {true, false, true, true},
                 {false, false, true, false}, {true, true, false, false}};
    for (const Case& c : cases) {
        App::SetUseTouchControl(!c.tilt);
        ASSERT_NE(LoadPlayerMission({}, {{"_clampYRotation", c.clampY}, {"_minRotation", {-170, -20}}, {"_maxRotation", {170, 30}}}),
                  nullptr);
        Play();
        // Both targets lie 0.05 degrees inside their limits of 30 and -20, so being close to the
        // limit is enough.
        Turn({0.0f, c.upper ? 29.95f : -19.95f});
        // The two steps bracket the waiting time: nothing is shown after 2.4 seconds at the limit,
        // and the button is due by 2.6.
        TestSupport::Driver::StepSeconds(2.4f);
        EXPECT_FALSE(Hud()->ShowRecalibrate());
        TestSupport::Driver::StepSeconds(0.2f);
        EXPECT_EQ(Hud()->ShowRecalibrate(), c.shows) << "clamp " << c.clampY << " upper " << c.upper << " tilt " << c.tilt;
        if (c.shows) {
            Hud()->OnRecalibratePressed();
            EXPECT_EQ(Camera()->Angle(), Vector2::zero()) << "back to the starting view";
        }
        Unload();
    }
    // The last case used touch control as well; the explicit call keeps that true if the cases are
    // reordered.
    App::SetUseTouchControl(true);
}

TEST_F(CameraMovementTest, TheSwayTargetStaysStillUntilTheFirstWaitThenIsAUnitDiscPointOverTheSteadiness) {
    ASSERT_NE(LoadPlayerMission({}, {{"_randomChangeTime", 3}, {"_instabilitySpeed", 400}}), nullptr);
    Camera()->SetStabilityMultiplier(2.0f);
    // Seeding here and again before the expectation replays the same draw. This holds only while
    // nothing else takes a random number between this line and the camera's first sway target.
    Engine::Random::InitState(11);
    // One second is well inside the three second _randomChangeTime, so no target has been drawn
    // yet.
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_EQ(Camera()->CurrentRandom(), Vector2::zero());
    ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return Camera()->CurrentRandom() != Vector2::zero(); }, 300));
    Engine::Random::InitState(11);
    // The amplitude is 400 / (40 * 2) = 5: a stability multiplier of 2 halves the sway. A point in
    // the unit disc has length 1 at most, hence the bound of 5 below.
    const Vector2 expected = Engine::Random::insideUnitCircle() * (400.0f / (40.0f * 2.0f));
    EXPECT_EQ(Camera()->CurrentRandom(), expected) << "the same draw under the same seed";
    EXPECT_LE(Camera()->CurrentRandom().magnitude(), 5.0f + 1e-4f);
}

TEST_F(CameraMovementTest, TheViewLimitTestIsSymmetricInYawAndTakesPitchBetweenItsLimits) {
    ASSERT_NE(LoadPlayerMission({}, {{"_minRotation", {-60, -20}}, {"_maxRotation", {60, 30}}}), nullptr);
    struct Case {
        Vector3 direction;
        bool inView;
    } cases[] = {{{0, 0, 1}, true},       {{1, 0, 1}, true},      {{-1, 0, 1}, true},    {{2, 0, 1}, false},
                 {{-2, 0, 1}, false},     {{0, 0.5f, 1}, true},   {{0, 1, 1}, false},    {{0, -0.3f, 1}, true},
                 {{0, 0, -1}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Camera()->VerifyView(c.direction), c.inView)
            << c.direction.x << ", " << c.direction.y << ", " << c.direction.z;
}
