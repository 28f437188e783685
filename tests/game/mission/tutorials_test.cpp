// The in-level lessons on a described mission beside the shipped interface scene: the basic-controls
// lesson and its introduction dialog, the buy-weapon dialog, the shoot message's toggler and the
// reticle-reading lessons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_driver.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/mission/ui/ui_tutorial.hpp"
#include "game/mission/ui/ui_zoom_tutorial_message_toggler.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "game/player/powerups/ui_powerup_button.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/game/mission/shipped_road_fixture.hpp"
#include "tests/support/shipped_types.hpp"

using namespace MissionTests;
using Kestrova::UI::Game::GameScreen::UIHUD;
using Kestrova::UI::Game::GameScreen::UIScreenManager;
using Kestrova::UI::Game::GameScreen::UIWinChooser;
using Kestrova::UI::Game::Tutorils::UITutorial;
using Kestrova::UI::Game::Tutorils::UIZoomTutorialMessageToggler;
using EventType = EventManager::EventType;
using TestSupport::Driver;

namespace {

// This prefix ends in a slash so that a message name can follow it directly, while kDialog has
// none and its children are written as "/Panel/...".
constexpr const char* kMessages = "GameUICanvas/GameUI/HUD/Messages/";
constexpr const char* kDialog = "GameUICanvas/Popups/DialogPopup";

// A path that finds nothing fails the test as well as returning false, so an
// EXPECT_FALSE(Shown(...)) cannot pass just because a path was renamed. Activity is read through
// the hierarchy, so an object under an inactive parent counts as hidden.
bool Shown(const std::string& path) {
    Engine::GameObject* object = Engine::UI::Driver::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object && object->activeInHierarchy();
}
bool MessageShown(const std::string& name) { return Shown(kMessages + name); }
// The shoot buttons of both hands' layouts stand for whether the player may shoot.
bool CanShoot() {
    // Each button's own flag is read rather than its state in the hierarchy, so the answer does
    // not depend on which hand's layout is active. The two flags must agree, and the right one is
    // returned. A missing button fails the test and reads as "may not shoot".
    Engine::GameObject* right = Engine::UI::Driver::Find("GameUICanvas/GameUI/HUD/Right/Shoot");
    Engine::GameObject* left = Engine::UI::Driver::Find("GameUICanvas/GameUI/HUD/Left/Shoot");
    EXPECT_TRUE(right && left);
    EXPECT_EQ(right && right->activeSelf(), left && left->activeSelf());
    return right && right->activeSelf();
}
std::string TextAt(const std::string& path) {
    Engine::GameObject* object = Engine::UI::Driver::Find(path);
    auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

// Each test describes its own small mission through Play, so a lesson runs with times short enough
// to step through. A table test calls FreshRun between its cases and then Play again.
class TutorialsTest : public MissionTest {
protected:
    // A mission carrying one lesson component `type` (none when empty) with `fields` and a target
    // arrow, in play.
    RecordingLevelController* Play(const std::string& type, const nlohmann::json& fields) {
        // The control choice is applied before the mission loads, so the lesson already starts
        // under it. A test that wants touch control has to set `touch` before it calls Play.
        App::SetUseTouchControl(touch);
        nlohmann::json lesson = {{"name", "Lesson"}};
        // The nested braces build an array holding one component object. With an empty `type` the
        // lesson object stays bare and `fields` is ignored.
        if (!type.empty()) lesson["components"] = {{{"type", type}, {"fields", fields}}};
        // The id "arrow" is what a lesson field refers to as "#arrow", while the name
        // "TargetArrow" is what Arrow() searches for. Both have to stay in step with their users.
        DescribeMission(nlohmann::json::object(), nlohmann::json::array({{{"id", "arrow"}, {"name", "TargetArrow"}}, lesson}));
        RecordingLevelController* controller = LoadMission();
        // A failed load is handed back as null, which callers catch with ASSERT_NE before they
        // touch the scene.
        if (!controller) return nullptr;
        Briefing()->OnStartMission();
        Driver::StepFrames(2);
        return controller;
    }
    // The next run of the game on the same described content, for the next case of a table.
    void FreshRun() {
        // The type registrations and the content source are supplied again after the run changes
        // and before the next Play, which needs both to load the described mission.
        NextRun();
        TestSupport::RegisterShippedTypes();
        Engine::RegisterType<RecordingLevelController>("Tests.RecordingLevelController");
        Engine::Content::AddSource(source, 10);
    }
    static UIHUD* Hud() { return Engine::FindObjectOfType<UIHUD>(true); }
    static UIScreenManager* Screens() { return Engine::FindObjectOfType<UIScreenManager>(true); }
    static Engine::GameObject* Arrow() { return Engine::UI::Driver::Find("TargetArrow"); }
    // Gives null when there is no level or no player yet, so a caller can assert on it.
    static Player::CameraMovement* AimCamera() {
        LevelController* level = LevelController::Instance();
        return level && level->Player() ? level->Player()->AimCamera() : nullptr;
    }

    bool touch = false;
};

// The step lengths in the tests follow from these numbers. Without any looking around, the
// movement message comes at 1 s and ends at 1 + 4 = 5 s, the target message follows at 6 s and the
// zoom message at 7 s. The 0.5 in `_movementTutorialDuration` is an amount of movement, not
// seconds. Changing a value here means recomputing the steps.
nlohmann::json BasicLesson() {
    return {{"_movementTutorialTime", 1.0},  {"_movementTutorialDuration", 0.5}, {"_movementTutorialTimeDuration", 4.0},
            {"_identifyTargetTime", 1.0},    {"_zoomTutorialTime", 1.0},         {"_targetTutorialDuration", 2.0},
            {"_targetArrow", "#arrow"},      {"_showDialogDelay", 0.5}};
}

// Checks fall just before or after each change. The steps add up to 1.05, 4.85, 5.15, 6.15 and
// 7.15 s, around the changes due at 1, 5, 6 and 7 s.
TEST_F(TutorialsTest, APlayerWhoDoesNotLookAroundIsTaughtStepByStepOnGameTime) {
    struct Case {
        bool touch;
        const char* movement;
    };
    for (const Case& c : {Case{false, "MovementTutorial"}, Case{true, "MovementTouchTutorial"}}) {
        SCOPED_TRACE(c.movement);
        // The fixture has already prepared the run for the first case, so only the second one
        // needs a new run.
        if (c.touch) FreshRun();
        touch = c.touch;
        ASSERT_NE(Play("Kestrova.UI.Game.Tutorils.UITutorial", BasicLesson()), nullptr);
        UIHUD* hud = Hud();
        ASSERT_NE(hud, nullptr);
        EXPECT_FALSE(hud->ShowZoomButton());
        EXPECT_FALSE(CanShoot());
        EXPECT_FALSE(Arrow()->activeSelf());

        Driver::StepSeconds(1.05f);
        EXPECT_TRUE(MessageShown(c.movement));
        // No look-around at all: the lesson still ends once its time has run (4 s, in game time).
        Driver::StepSeconds(3.8f);
        EXPECT_TRUE(MessageShown(c.movement)) << "the lesson waits for its time";
        Driver::StepSeconds(0.3f);
        EXPECT_FALSE(MessageShown(c.movement));
        EXPECT_FALSE(MessageShown("SeeTargetTutorial")) << "a pause follows";
        Driver::StepSeconds(1.0f);
        EXPECT_TRUE(MessageShown("SeeTargetTutorial"));
        EXPECT_TRUE(Arrow()->activeSelf());
        // The zoom button stays hidden while the target is pointed out, and appears together with
        // its own message one second later.
        EXPECT_FALSE(hud->ShowZoomButton());
        Driver::StepSeconds(1.0f);
        EXPECT_TRUE(hud->ShowZoomButton());
        EXPECT_TRUE(MessageShown("ZoomSliderTutorial"));
        EXPECT_FALSE(MessageShown("SeeTargetTutorial"));
        EXPECT_FALSE(CanShoot()) << "shooting waits for the first zoom";
    }
}

TEST_F(TutorialsTest, TheLookAroundLessonWaitsInScaledGameTime) {
    ASSERT_NE(Play("Kestrova.UI.Game.Tutorils.UITutorial", BasicLesson()), nullptr);
    Driver::StepSeconds(1.05f);
    ASSERT_TRUE(MessageShown("MovementTutorial"));
    // The scale drops only after the message is up, so just the lesson's own 4 s are stretched. At
    // half speed they take 8 s of stepped time.
    Engine::Time::set_timeScale(0.5f);
    Driver::StepSeconds(5.0f);  // 2.5 s of game time
    EXPECT_TRUE(MessageShown("MovementTutorial"));
    // Another 1.6 s of game time brings the total to about 4.15 s, past the 4 s limit. A lesson
    // counting unscaled time would already have ended during the previous step.
    Driver::StepSeconds(3.2f);
    EXPECT_FALSE(MessageShown("MovementTutorial"));
    // The scale is global, so it is put back before the test ends.
    Engine::Time::set_timeScale(1.0f);
}

// The lesson adds up the straight-line distance between successive view directions. For a level
// unit direction, a turn of 4.5 degrees gives a chord of about 0.0785, so six steps make about
// 0.47 and seven about 0.55. That is past the required 0.5, below the 0.7 bound and far short of
// twenty frames.
TEST_F(TutorialsTest, LookingAroundEndsTheLessonAtTheSumOfChords) {
    ASSERT_NE(Play("Kestrova.UI.Game.Tutorils.UITutorial", BasicLesson()), nullptr);
    auto* tutorial = Engine::FindObjectOfType<UITutorial>();
    ASSERT_NE(tutorial, nullptr);
    Driver::StepSeconds(1.05f);
    ASSERT_TRUE(MessageShown("MovementTutorial"));
    Engine::Transform* view = AimCamera()->transform();
    // A quarter turn over twenty frames: the chords add up past 0.5 well before the 4 s run out.
    const Engine::Quaternion start = view->rotation();
    int frames = 0;
    for (; frames < 20 && MessageShown("MovementTutorial"); ++frames) {
        // Each rotation is built from `start`, not from the previous one, so the angle after n
        // frames is exactly 4.5 * n degrees. It is set before the frame is stepped so that this
        // frame can measure it.
        view->set_rotation(start * Engine::Quaternion::Euler(0.0f, 4.5f * static_cast<float>(frames + 1), 0.0f));
        Driver::StepFrames(1);
    }
    EXPECT_FALSE(MessageShown("MovementTutorial"));
    EXPECT_GE(tutorial->AccumulatedMovement(), 0.5f);
    EXPECT_LT(tutorial->AccumulatedMovement(), 0.7f) << "it stops at the first measurement past the amount";
    EXPECT_LT(frames, 20);
}

// At 1.05 s the regular zoom step is still about six seconds away, so only the zoom event can
// bring up the target message here.
TEST_F(TutorialsTest, TheFirstZoomChangeStartsTheShootingLessonOnceAndShootingWaitsForItsTime) {
    ASSERT_NE(Play("Kestrova.UI.Game.Tutorils.UITutorial", BasicLesson()), nullptr);
    UIHUD* hud = Hud();
    Driver::StepSeconds(1.05f);
    ASSERT_FALSE(hud->ShowZoomButton());
    // Zooming before the zoom control shows (the step control, say) starts the lesson early.
    hud->ToggledZoom.Invoke();
    // No frame is stepped after the event, so the message and the shooting block must come from
    // the event handler itself.
    EXPECT_TRUE(MessageShown("TargetTutorial"));
    EXPECT_FALSE(CanShoot());
    // The block lasts `_targetTutorialDuration`, 2 s: it still holds at 1.9 s and is gone at 2.1
    // s.
    Driver::StepSeconds(1.9f);
    EXPECT_FALSE(CanShoot()) << "blocked for the target message's time";
    Driver::StepSeconds(0.2f);
    EXPECT_TRUE(CanShoot());
    EXPECT_FALSE(MessageShown("TargetTutorial"));

    // Later zoom changes start nothing: the target message does not come back, shooting stays allowed.
    hud->SetCurrentZoom(0.7f);
    // The event is also raised by hand after the zoom value changes, so the check does not depend
    // on whether setting the value raises it.
    hud->ToggledZoom.Invoke();
    Driver::StepFrames(2);
    EXPECT_FALSE(MessageShown("TargetTutorial"));
    EXPECT_TRUE(CanShoot());
}

TEST_F(TutorialsTest, TheKillCameraHidesTheArrow) {
    RecordingLevelController* controller = Play("Kestrova.UI.Game.Tutorils.UITutorial", BasicLesson());
    ASSERT_NE(controller, nullptr);
    // At 6.2 s the target step, due at 6 s, is showing its arrow and the zoom step at 7 s has not
    // begun.
    Driver::StepSeconds(6.2f);
    ASSERT_TRUE(MessageShown("SeeTargetTutorial"));
    ASSERT_TRUE(Arrow()->activeSelf());
    // Pausing comes first as a contrast: a handler that hid the arrow on any state change would
    // fail here.
    controller->SetState(LevelController::LevelState::Paused);
    EXPECT_TRUE(Arrow()->activeSelf()) << "only the kill camera hides it";
    controller->SetState(LevelController::LevelState::KillCam);
    EXPECT_FALSE(Arrow()->activeSelf());
}

// Two conditions hold the dialog back, the delay and the open win screen. The test lets the delay
// run out first, so the screen alone is left to hold it.
TEST_F(TutorialsTest, TheIntroductionDialogWaitsItsDelayAndTheWinScreenThenUnlocksTheButtons) {
    ASSERT_NE(Play("Kestrova.UI.Game.Tutorils.UITutorial", BasicLesson()), nullptr);
    auto* tutorial = Engine::FindObjectOfType<UITutorial>();
    int next = 0;
    Engine::Connection onNext = tutorial->Next.Subscribe([&] { ++next; });
    UIScreenManager* screens = Screens();
    ASSERT_NE(screens, nullptr);
    UIWinChooser* chooser = screens->GetScreen<UIWinChooser>();
    ASSERT_NE(chooser, nullptr);
    // A lesson message has to be on screen before the kill camera ends, otherwise the check that
    // it closes would prove nothing.
    Driver::StepSeconds(1.05f);
    ASSERT_TRUE(MessageShown("MovementTutorial"));

    // The win screen is up, its buttons locked, when the kill camera ends.
    screens->ShowScreen<UIWinChooser>();
    chooser->LockButtons = true;
    EventManager::ThrowEvent(EventType::KillCamEnded);
    EXPECT_FALSE(MessageShown("MovementTutorial")) << "the lesson messages close";
    // Four times the 0.5 s delay, so the delay can no longer be what keeps the dialog away.
    Driver::StepSeconds(2.0f);
    EXPECT_FALSE(Shown(kDialog)) << "never while the win screen stays open";
    EXPECT_TRUE(chooser->LockButtons);

    // Showing the HUD takes the win screen down. One frame is then enough for the dialog to open
    // and the buttons to unlock, with no second delay.
    screens->ShowScreen<UIHUD>();
    Driver::StepFrames(1);
    ASSERT_TRUE(Shown(kDialog)) << "the first frame the win screen is gone";
    EXPECT_FALSE(chooser->LockButtons);
    const std::string intro = Engine::Localization::Get("DialogIntro");
    // The localized entry holds title and content in one string, parted by the first '|'. The
    // separator belongs to neither part, hence the `bar + 1`.
    const size_t bar = intro.find('|');
    ASSERT_NE(bar, std::string::npos);
    EXPECT_EQ(TextAt(std::string(kDialog) + "/Panel/Title"), intro.substr(0, bar));
    EXPECT_EQ(TextAt(std::string(kDialog) + "/Panel/Content"), intro.substr(bar + 1));

    Driver::StepSeconds(0.6f);  // the dialog's view time
    Engine::UI::Driver::Click(std::string(kDialog) + "/Panel/Close");
    Driver::StepFrames(2);
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_EQ(next, 1) << "the close action is Next";
}

// No win screen is opened here, so the delay alone decides. It is raised to 1 s and checked on
// both sides, at 0.9 s and 1.05 s.
TEST_F(TutorialsTest, TheIntroductionDialogComesNoEarlierThanItsDelayAfterTheKillCamera) {
    nlohmann::json fields = BasicLesson();
    fields["_showDialogDelay"] = 1.0;
    ASSERT_NE(Play("Kestrova.UI.Game.Tutorils.UITutorial", fields), nullptr);
    EventManager::ThrowEvent(EventType::KillCamEnded);
    Driver::StepSeconds(0.9f);
    EXPECT_FALSE(Shown(kDialog));
    Driver::StepSeconds(0.15f);
    EXPECT_TRUE(Shown(kDialog));
}

TEST_F(TutorialsTest, DismissingTheBuyWeaponDialogOpensTheMenusAtTheArsenal) {
    ASSERT_NE(Play("Kestrova.UI.Game.Tutorils.UITutorialBuyWeapon", {{"_showDialogDelay", 0.2}}), nullptr);
    int menus = 0;
    // The subscription is made before the dialog is dismissed, so the first menu load is counted
    // and a repeated one would show as 2.
    Engine::Connection loaded = App::MenusLoaded().Subscribe([&] { ++menus; });
    EventManager::ThrowEvent(EventType::KillCamEnded);
    // The delay is 0.2 s, so the dialog must be absent at 0.15 s and present at 0.25 s.
    Driver::StepSeconds(0.15f);
    EXPECT_FALSE(Shown(kDialog));
    Driver::StepSeconds(0.1f);
    ASSERT_TRUE(Shown(kDialog));
    const std::string text = Engine::Localization::Get("DialogBuyWeapon");
    EXPECT_EQ(TextAt(std::string(kDialog) + "/Panel/Title"), text.substr(0, text.find('|')));

    // Within its view time the dialog cannot be closed, and the mission stays.
    Engine::UI::Driver::Click(std::string(kDialog) + "/Panel/Close");
    Driver::StepFrames(2);
    EXPECT_TRUE(Shown(kDialog));
    Driver::StepSeconds(0.6f);
    Engine::UI::Driver::Click(std::string(kDialog) + "/Panel/Close");
    ASSERT_TRUE(Driver::StepUntil([&] { return menus > 0; }, 2000));
    Hub::IMenusNavigator* navigator = nullptr;
    // The navigator is reached through its interface by casting every behaviour. A failed cast
    // stores null again, so the pointer stays null when nothing in the scene implements it.
    for (Engine::Behaviour* behaviour : Engine::FindObjectsOfType<Engine::Behaviour>())
        if ((navigator = dynamic_cast<Hub::IMenusNavigator*>(behaviour))) break;
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->GetStartupScreen(), static_cast<int>(App::MenusScreen::Arsenal));
    // The extra frames give a second request for the menus time to show up in the count.
    Driver::StepFrames(5);
    EXPECT_EQ(menus, 1) << "the menus are asked for once";
}

TEST_F(TutorialsTest, AnEnabledShootMessageFollowsAimingOnlyWhenThePanelRefreshesIt) {
    // The mission carries no lesson component, so nothing but the calls below touches the message.
    ASSERT_NE(Play("", {}), nullptr);
    Engine::GameObject* message = Engine::UI::Driver::Find(std::string(kMessages) + "ShootTutorial");
    ASSERT_NE(message, nullptr);
    auto* toggler = message->GetComponent<UIZoomTutorialMessageToggler>();
    ASSERT_NE(toggler, nullptr);
    Player::CameraMovement* camera = AimCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_FALSE(camera->IsAiming());

    Hud()->Messages()->ShowShootTutorial();
    // Enabled and visible are separate here: the toggler is on, yet its object stays inactive
    // because the player was not aiming at that moment.
    EXPECT_TRUE(toggler->IsEnabled());
    EXPECT_FALSE(message->activeSelf()) << "not aiming when it was shown";
    Hud()->SetCurrentZoom(1.0f);
    // Aiming does not follow the zoom value at once, so the camera gets some frames to reach it
    // before the state is checked.
    Driver::StepFrames(30);
    ASSERT_TRUE(camera->IsAiming());
    EXPECT_FALSE(message->activeSelf()) << "aiming alone does not show it";
    // The toggler looks at the aiming state again only in this call, which is why the message
    // appears now and not during the thirty frames. Switching it off needs no such refresh.
    toggler->UpdateUI();
    EXPECT_TRUE(message->activeSelf());
    toggler->SetIsEnabled(false);
    EXPECT_FALSE(message->activeSelf());
}

// ---- the reticle-reading lessons ----

TEST_F(TutorialsTest, BallisticsLessonsBlockShootingFromTheFirstZoomThenTurnTheAimHelperOn) {
    struct Case {
        const char* type;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"Kestrova.UI.Game.Tutorils.UITutorialDistance", "DistanceTutorial", "DistanceOffsetTutorial"},
        {"Kestrova.UI.Game.Tutorils.UITutorialWind", "WindTutorial", "WindOffsetTutorial"},
        {"Kestrova.UI.Game.Tutorils.UITutorialWindAndGravity", "WindAndGravityTutorial", "WindAndGravityOffsetTutorial"},
    };
    // The fixture's own run serves the first case, and each later one starts over because the zoom
    // has already been used.
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        if (!first) FreshRun();
        first = false;
        ASSERT_NE(Play(c.type, {{"_indicatorTime", 1.0}, {"_graduationTime", 2.0}}), nullptr);
        UIHUD* hud = Hud();
        auto* sight = LevelController::Instance()->Player()->SightControl();
        ASSERT_NE(sight, nullptr);
        EXPECT_TRUE(CanShoot()) << "nothing happens before a zoom";
        EXPECT_FALSE(sight->ShowHelper());

        hud->SetCurrentZoom(0.5f);
        // Checked without stepping a frame, so the block has to take hold within the zoom change
        // itself and leaves no frame open for a shot.
        EXPECT_FALSE(CanShoot());
        Driver::StepSeconds(0.9f);
        EXPECT_FALSE(MessageShown(c.first));
        Driver::StepSeconds(0.2f);
        EXPECT_TRUE(MessageShown(c.first));
        EXPECT_FALSE(CanShoot());
        // Zooming again during the lesson starts nothing further.
        hud->SetCurrentZoom(0.9f);
        hud->ToggledZoom.Invoke();
        // This makes 2.9 s since the first zoom, just short of the 3 s total. The next step
        // reaches 3.1 s.
        Driver::StepSeconds(1.8f);
        EXPECT_FALSE(CanShoot()) << "no shot until both times have run";
        EXPECT_FALSE(sight->ShowHelper());
        Driver::StepSeconds(0.2f);
        EXPECT_TRUE(CanShoot());
        EXPECT_TRUE(sight->ShowHelper());
        EXPECT_TRUE(MessageShown(c.second));
        EXPECT_FALSE(MessageShown(c.first));

        hud->SetCurrentZoom(0.3f);
        Driver::StepSeconds(3.5f);
        EXPECT_TRUE(CanShoot()) << "a second lesson would block shooting again";
        EXPECT_TRUE(MessageShown(c.second)) << "the second message waits for a shot";
        // The shot is only announced as an event, which is enough to close the message straight
        // away.
        EventManager::ThrowEvent(EventType::Fired);
        EXPECT_FALSE(MessageShown(c.second));
        Driver::StepSeconds(1.0f);
        EXPECT_TRUE(sight->ShowHelper()) << "the aim helper stays on";
    }
}

}  // namespace

// ---- the shipped first region ----

namespace {

// Plays the missions of the shipped content instead of described ones, so these tests check which
// lesson each mission carries and that it runs with its real values.
class ShippedLessonsTest : public ShippedRoadTest {
protected:
    // Plays the first region's mission at `index` and starts it with the briefing's start button.
    LevelController* Start(int index) {
        // Indices count from zero, so the third mission is At(2). An index without a level returns
        // null, which the callers assert on.
        LevelData* level = App::User()->Regions().At(0)->NormalLevels()->At(index);
        if (!level) return nullptr;
        int loads = 0;
        // The controller wakes with its scene; its load ends in a later frame.
        Engine::Connection scenes = Engine::SceneManager::sceneLoaded().Subscribe([&](Engine::Scene, Engine::LoadSceneMode) {
            if (LevelController* controller = LevelController::Instance())
                watching = controller->LevelLoaded.Subscribe([&] { ++loads; });
        });
        App::PlayLevel(level);
        EXPECT_TRUE(Driver::StepUntil([&] { return loads > 0; }, 2000));
        // The handler holds a reference to the local `loads`, so it must be cut off before this
        // function returns.
        watching.Disconnect();
        Driver::StepFrames(2);
        EXPECT_TRUE(Click(std::string(kBriefing) + "/Start"));
        Driver::StepFrames(2);
        return LevelController::Instance();
    }
    // The first region's mission at `index` blocks shooting from the first zoom and shows `first`
    // after its indicator time.
    void ExpectReticleLesson(int index, const std::string& first) {
        // An ASSERT leaves only this helper, not the calling test, so checks placed after a call
        // to it would still run.
        ASSERT_NE(Start(index), nullptr);
        // Shooting has to be allowed beforehand, otherwise the block checked after the zoom could
        // have another cause.
        ASSERT_TRUE(CanShoot());
        Engine::FindObjectOfType<UIHUD>()->SetCurrentZoom(0.5f);
        EXPECT_FALSE(CanShoot());
        Driver::StepSeconds(1.1f);
        EXPECT_TRUE(MessageShown(first));
    }
    // Kept as a member because it is assigned inside the scene handler and disconnected in Start
    // after the wait.
    Engine::Connection watching;
};

TEST_F(ShippedLessonsTest, TheFirstMissionTeachesTheControlsBeforeItLetsThePlayerShoot) {
    // Fixes the control scheme before the mission starts, because the movement message has a
    // different name under touch control.
    App::SetUseTouchControl(false);
    ASSERT_NE(Start(0), nullptr);
    ASSERT_NE(Engine::FindObjectOfType<UITutorial>(), nullptr);
    EXPECT_FALSE(CanShoot());
    EXPECT_FALSE(Engine::FindObjectOfType<UIHUD>()->ShowZoomButton());
    Engine::GameObject* arrow = Engine::UI::Driver::Find("TargetArrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->activeSelf());
    Driver::StepSeconds(1.6f);
    EXPECT_TRUE(MessageShown("MovementTutorial"));
}

TEST_F(ShippedLessonsTest, TheThirdMissionSendsThePlayerToTheArsenalAfterTheWin) {
    ASSERT_NE(Start(2), nullptr);
    // The lesson components are told apart by type: the basic-controls lesson must be absent and
    // the buy-weapon one present. The dialog itself is not played here.
    EXPECT_EQ(Engine::FindObjectOfType<UITutorial>(), nullptr);
    EXPECT_NE(Engine::FindObjectOfType<Kestrova::UI::Game::Tutorils::UITutorialBuyWeapon>(), nullptr);
}

TEST_F(ShippedLessonsTest, TheFourthMissionTeachesBulletDropFromTheFirstZoomOnceItsPowerupIsExplained) {
    // The mission introduces precision bullets first: a frozen game, two dialogs, one forced free use.
    auto* precision = dynamic_cast<Player::Powerup::PowerupData*>(App::User()->Inventory().FindUniqueId("powerup_precision"));
    ASSERT_NE(precision, nullptr);
    // With none owned, the use forced later can only come from the free extra one, which makes the
    // counts below conclusive.
    precision->SetAmount(0);
    ASSERT_NE(Start(3), nullptr);
    const std::string dialog = "GameUICanvas/Popups/DialogPopup";
    auto title = [&] { return Engine::UI::Driver::Find(dialog + "/Panel/Title")->GetComponent<Engine::UI::Text>()->text(); };
    auto shown = [&] { return Engine::UI::Driver::Find(dialog)->activeSelf(); };
    // The two dialogs must come in this order, and each is closed before the next is awaited.
    for (const char* expected : {"POWER-UPS", "PRECISION BULLETS"}) {
        ASSERT_TRUE(Driver::StepUntil(shown, 200)) << expected;
        EXPECT_EQ(title(), expected);
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        // Game time stands still at scale 0, so the dialog can become closable only if its view
        // time runs on unscaled time.
        Driver::StepSeconds(0.6f);
        ASSERT_TRUE(Click(dialog + "/Panel/Close"));
        Driver::StepFrames(2);
    }
    Player::Powerup::UIPowerupButton* button = nullptr;
    // Several buttons may carry the same powerup data, so the one that is active and enabled is
    // picked.
    for (auto* candidate : Engine::FindObjectsOfType<Player::Powerup::UIPowerupButton>())
        if (candidate->Data() == precision && candidate->isActiveAndEnabled()) button = candidate;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ExtraCount(), 1);
    button->OnPressed();
    Driver::StepFrames(2);
    EXPECT_TRUE(precision->Executing());
    // The amount is still 0 while the powerup runs, so the free use was spent and nothing was
    // taken from the inventory.
    EXPECT_EQ(precision->Amount(), 0);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // The reticle lesson has not interfered so far: shooting is open again after the powerup, and
    // only the zoom below blocks it.
    EXPECT_TRUE(CanShoot());
    Engine::FindObjectOfType<UIHUD>()->SetCurrentZoom(0.5f);
    EXPECT_FALSE(CanShoot());
    Driver::StepSeconds(1.1f);
    EXPECT_TRUE(MessageShown("DistanceTutorial"));
}

TEST_F(ShippedLessonsTest, TheFifthMissionTeachesWindFromTheFirstZoom) { ExpectReticleLesson(4, "WindTutorial"); }

}  // namespace

namespace {

// Adds nothing to its base and only gives the test below its own suite while reusing Start.
class ShippedAimHelperTest : public ShippedLessonsTest {};

TEST_F(ShippedAimHelperTest, TheMissionAfterTheDistanceLessonShowsTheAimHelper) {
    RegionData::LevelList* levels = App::User()->Regions().At(0)->NormalLevels();
    // Index 3 is the mission with the distance lesson, so completing 0 to 3 puts index 4 exactly
    // one past it. The progress must be set before Start, since the level is played from it.
    for (int i = 0; i < 4; ++i) levels->At(i)->SetIsCompleted(true);
    ASSERT_NE(Start(4), nullptr);
    EXPECT_TRUE(LevelController::Instance()->ShowAimHelper()) << "one level past the distance lesson";
}

}  // namespace
