// The shipped road into a mission: the first level's scenery, its mission scene and the interface,
// then the briefing, the start of play and the pause screen, as a player meets them.
#include <gtest/gtest.h>

#include <cctype>

#include "store/piggy_bank/piggy_bank_indicator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/ui_driver.hpp"
#include "framework/time/game_time.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/shipped_road_fixture.hpp"
#include "tests/support/log_capture.hpp"

using namespace MissionTests;

namespace {

// Plays the first level through the app and checks what a player gets at each step: briefing,
// start of play, pause, resume, end. Subscriptions drive the waiting: the one to sceneLoaded is
// made before a level is played, and its handler subscribes to the controller's LevelLoaded once
// the mission scene arrives. PlayFirstMission steps frames until that event has been counted, and
// StartPlay adds the click on the start button. Level types, and the player's own weapon, are set
// before PlayFirstMission, because the load has to find them. Results are read from the
// controller's state, the visible screens and the recorders for events, analytics and sounds.
std::string Upper(std::string text) {
    // std::toupper accepts only values that fit an unsigned char (or EOF), so a negative char has
    // to be converted before the call. The conversion goes byte by byte.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

class MissionRoadTest : public ShippedRoadTest {
protected:
    void SetUp() override {
        ShippedRoadTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function. Without this check the
        // subscription would be made on a half-built fixture.
        if (HasFatalFailure()) return;
        scenes = Engine::SceneManager::sceneLoaded().Subscribe(
            [this](Engine::Scene scene, Engine::LoadSceneMode) {
                // Names are kept in load order and with repeats, so a scene that loads twice shows
                // up as a count of 2.
                loadedScenes.push_back(scene.name());
                // The controller wakes with its scene; its load ends in a later frame.
                if (scene.name() == "MissionCity1" && LevelController::Instance())
                    controllerLoaded = LevelController::Instance()->LevelLoaded.Subscribe([this] { ++levelLoads; });
            });
    }
    // Looked up afresh on each call: normal level 0 of region 0 in the user's profile. Tests
    // change the returned object directly, before the load or after it, depending on when the
    // controller reads the value.
    static LevelData* FirstLevel() { return App::User()->Regions().At(0)->NormalLevels()->At(0); }
    // Plays the first mission and waits for its briefing.
    LevelController* PlayFirstMission() {
        App::PlayLevel(FirstLevel());
        // EXPECT is used because GoogleTest's ASSERT macros need a function that returns void. A
        // timeout after 2000 steps is therefore recorded, but the function still returns whatever
        // controller exists, possibly null, so callers check the pointer themselves.
        EXPECT_TRUE(TestSupport::Driver::StepUntil([&] { return levelLoads > 0; }, 2000));
        // Callers see the mission two frames after the load was counted, not in the frame that
        // raised the event.
        TestSupport::Driver::StepFrames(2);
        return LevelController::Instance();
    }
    // Starts play with the start button and steps past the end of that frame.
    LevelController* StartPlay() {
        LevelController* controller = PlayFirstMission();
        // A refused click is recorded as a failure but does not stop the test; the controller is
        // returned either way.
        EXPECT_TRUE(Click(std::string(kBriefing) + "/Start"));
        return controller;
    }

    std::vector<std::string> loadedScenes;
    // A counter and not a flag, so that a repeated load can be told from a single one.
    int levelLoads = 0;
    // Members, so that the subscriptions outlast SetUp and stay in place while the test body runs.
    // controllerLoaded is not connected until the mission scene has loaded.
    Engine::Connection scenes, controllerLoaded;
};

}  // namespace

TEST_F(MissionRoadTest, AFirstStartReachesTheSceneryTheMissionAndTheInterfaceOnceAndShowsTheBriefingAlone) {
    LevelController* controller = PlayFirstMission();
    ASSERT_NE(controller, nullptr);
    for (const char* scene : {"MissionCity", "MissionCity1", "UIGameUI"})
        EXPECT_EQ(std::count(loadedScenes.begin(), loadedScenes.end(), scene), 1) << scene;
    // The extra frames give a second load or a late change of state time to appear before the two
    // checks below.
    TestSupport::Driver::StepFrames(30);
    EXPECT_EQ(levelLoads, 1);
    EXPECT_EQ(controller->State(), LevelController::LevelState::Briefing);

    // The title and the short brief are shown in capitals, while the full brief keeps the case of
    // its localized text.
    EXPECT_EQ(Text(std::string(kBriefing) + "/Title"), Upper(Engine::Localization::Get("M_CITY_1Title")));
    EXPECT_EQ(Text(std::string(kBriefing) + "/BriefShort"), Upper(Engine::Localization::Get("M_CITY_1Brief")));
    EXPECT_EQ(Text(std::string(kBriefing) + "/BriefFull"), Engine::Localization::Get("M_CITY_1BriefFull"));
    EXPECT_TRUE(Visible(kBriefing));
    EXPECT_FALSE(Visible(kHud));
    EXPECT_FALSE(Visible(kPaused));
    EXPECT_EQ(Engine::UI::Driver::WhyNotPressable(Engine::UI::Driver::Find(std::string(kBriefing) + "/Start")), "");
    EXPECT_EQ(MenuMusic()->stops, 1) << "the menu music fades out when the mission wakes";
    EXPECT_TRUE(Engine::UI::Driver::Find(std::string(kBriefing) + "/StartTutorial")->activeSelf())
        << "a new player without a weapon is pointed at the start button of the first mission";
    EXPECT_TRUE(App::Instance()->GetComponent<Store::PiggyBank::PiggyBankIndicator>()->ShoundShowOnLevel())
        << "the piggy bank follows the normal mission";
    // The whole list is compared, so an extra or repeated analytics line fails as well as a
    // missing one.
    EXPECT_EQ(Mission::RecordedLevelAnalytics().lines, std::vector<std::string>{"StartLevel city_1"});
    EXPECT_EQ(Mission::RecordedTopBar().viewStates,
              std::vector<Mission::ITopBar::CurrentTopBarViewState>{Mission::ITopBar::CurrentTopBarViewState::Default});
}

TEST_F(MissionRoadTest, ADailyLevelStopsAfterItsLoadWithANotImplementedErrorAndIsNotLoggedAsStarted) {
    // Registered before the level is played, because the exception is logged while
    // PlayFirstMission steps its frames.
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Exception, "daily levels are not implemented");
    FirstLevel()->SetLevelType(LevelData::Type::Daily);
    LevelController* controller = PlayFirstMission();
    ASSERT_NE(controller, nullptr);
    // The load event still fires for a daily level, so PlayFirstMission ends normally instead of
    // running to its step limit. The error comes before the analytics line, which is why that list
    // stays empty.
    EXPECT_EQ(levelLoads, 1);
    EXPECT_TRUE(Visible(kBriefing)) << "the briefing stays";
    EXPECT_TRUE(Mission::RecordedLevelAnalytics().lines.empty());
}

TEST_F(MissionRoadTest, TheBackKeyStartsTheMissionWhileTheStartButtonIsActive) {
    LevelController* controller = PlayFirstMission();
    ASSERT_NE(controller, nullptr);
    // The key alone has to do what a click on the start button does: the state goes from Briefing
    // to Sniping and the HUD appears.
    PressBack();
    EXPECT_EQ(controller->State(), LevelController::LevelState::Sniping);
    EXPECT_TRUE(Visible(kHud));
}

TEST_F(MissionRoadTest, StartingRaisesNoStateChangeShowsTheHudAloneAndThrowsOneMissionStartAtTheEndOfThatFrame) {
    LevelController* controller = PlayFirstMission();
    ASSERT_NE(controller, nullptr);
    std::vector<LevelController::LevelState> changes;
    Engine::Connection watch = controller->StateChanged.Subscribe([&](LevelController::LevelState s) { changes.push_back(s); });
    // Recording begins after the load, so busEvents holds what the start raises and nothing from
    // the loading frames.
    RecordBus();

    // Called directly and not through Click, so that no frame passes before the next checks. That
    // gap is what makes the delayed announcement visible.
    Briefing()->OnStartMission();
    EXPECT_EQ(controller->State(), LevelController::LevelState::Sniping);
    EXPECT_TRUE(busEvents.empty()) << "the start is announced at the end of the frame, not at once";
    TestSupport::Driver::StepFrames(1);
    // Has to be an ASSERT: the lines below index the first event.
    ASSERT_EQ(busEvents.size(), 1u);
    EXPECT_EQ(busEvents[0].eventType, EventManager::EventType::MissionStart);
    EXPECT_FALSE(busEvents[0].sender);
    EXPECT_TRUE(busEvents[0].parameters.empty());
    EXPECT_EQ(RewardVideoHook()->missionStarts, 1)
        << "the reward-video hook hears of the start";
    // Further frames show that the announcement is made once and not again on later frames.
    TestSupport::Driver::StepFrames(5);
    EXPECT_EQ(busEvents.size(), 1u);

    // The state did go from Briefing to Sniping, yet the subscriber heard nothing. Code that must
    // react to the start of play has to use the MissionStart event, not StateChanged.
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Visible(kHud));
    EXPECT_FALSE(Visible(kBriefing));
    EXPECT_FALSE(Visible(kPaused));
    // The target description is put into capitals first and then inserted into the localized
    // objective line, so the surrounding text keeps its own case.
    EXPECT_EQ(Text(std::string(kHud) + "/Objective/Text"),
              Engine::Localization::Format("PrimaryObjectiveHUDTitle", {Upper(Engine::Localization::Get("M_CITY_1TargetDesc"))}));
    EXPECT_TRUE(Visible(std::string(kHud) + "/Objective"));
    // Taken from the weapon's upgraded and modded parameters, so the test follows changes in the
    // weapon data. Clip size and ammunition must show the same number, since nothing has been
    // fired.
    const std::string clip = std::to_string(controller->PlayerWeapon()->UpgradedParamsMods().ClipSize());
    EXPECT_EQ(Text(std::string(kHud) + "/Right/Clip/ClipSize"), clip) << "the lent weapon's clip, full";
    EXPECT_EQ(Text(std::string(kHud) + "/Right/Clip/Ammo"), clip);
    ASSERT_EQ(MenuMusic()->uiSounds.size(), 1u) << "the mission's start sound, as an interface sound";
    EXPECT_EQ(MenuMusic()->uiSounds[0].clip, "StartMission");

    controller->SetState(LevelController::LevelState::Sniping);
    EXPECT_TRUE(changes.empty()) << "setting the state it has raises nothing";
    // A real change raises the event. The list was still empty after the start and after the
    // repeated Sniping, so it must now hold exactly this one entry.
    controller->SetState(LevelController::LevelState::KillCam);
    EXPECT_EQ(changes, std::vector<LevelController::LevelState>{LevelController::LevelState::KillCam});
}

TEST_F(MissionRoadTest, ARepetitionLevelStartsWithoutAnObjectiveLine) {
    // Set before the load. The level type affects only the objective line here: the start still
    // leads to Sniping as for a normal level.
    FirstLevel()->SetLevelType(LevelData::Type::Repetition);
    LevelController* controller = PlayFirstMission();
    ASSERT_NE(controller, nullptr);
    Briefing()->OnStartMission();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(controller->State(), LevelController::LevelState::Sniping);
    EXPECT_FALSE(Visible(std::string(kHud) + "/Objective"));
}

TEST_F(MissionRoadTest, PauseStopsOnlyThePlayingSourcesKeepsTimeStillAndResumeRestartsThemWhereTheyWere) {
    LevelController* controller = StartPlay();
    ASSERT_NE(controller, nullptr);
    Engine::GameObject* speakers = Engine::GameObject::Create("Speakers");
    // The clip is much longer than the play time this test needs, so a source found silent was
    // paused or stopped and did not simply run out.
    auto* clip = new Engine::AudioClip("Traffic", 60.0f);
    std::vector<Engine::AudioSource*> sources;
    for (int i = 0; i < 3; ++i) {
        auto* s = speakers->AddComponent<Engine::AudioSource>();
        s->set_clip(clip);
        s->Play();
        sources.push_back(s);
    }
    TestSupport::Driver::StepFrames(30);
    // The third source is the control: it is already silent when the pause comes, so the resume
    // must not wake it.
    sources[2]->Stop();
    const float first = sources[0]->time(), second = sources[1]->time();
    // Makes the position checks after the resume meaningful. A source restarted from 0 would be
    // more than 0.3 away from its old position, well outside the tolerance of 0.05.
    ASSERT_GT(first, 0.3f);

    ASSERT_TRUE(Click(std::string(kHud) + "/Pause"));
    EXPECT_EQ(controller->State(), LevelController::LevelState::Paused);
    EXPECT_TRUE(Visible(kPaused));
    EXPECT_FALSE(Visible(kHud));
    EXPECT_EQ(Text(std::string(kPaused) + "/BriefShort"), Upper(Engine::Localization::Get("M_CITY_1Brief")));
    EXPECT_EQ(Text(std::string(kPaused) + "/SoftReward/Text"), "120");
    EXPECT_EQ(Text(std::string(kPaused) + "/XPReward/Text"), Engine::Localization::Format("PauseXPReward", {10}));
    EXPECT_TRUE(Visible(std::string(kPaused) + "/XPReward"));
    // Asks for normal speed during the pause. The engine's scale must still be 0 after 60 more
    // frames, so the pause wins over later requests.
    GameTime::set_TimeScale(1.0f);
    TestSupport::Driver::StepFrames(60);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "no scale set while paused applies";
    // Read after those 60 frames and compared again after the resume. It shows whether the timer
    // jumps when play goes on.
    const float pausedTimer = controller->Timer();
    for (Engine::AudioSource* s : sources) EXPECT_FALSE(s->isPlaying());

    ASSERT_TRUE(Click(std::string(kPaused) + "/Resume"));
    EXPECT_EQ(controller->State(), LevelController::LevelState::Sniping);
    EXPECT_TRUE(Visible(kHud));
    EXPECT_FALSE(Visible(kPaused));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_TRUE(sources[1]->isPlaying());
    EXPECT_FALSE(sources[2]->isPlaying()) << "a stopped source stays stopped";
    // The tolerance leaves room for the little that is played around the pause and the resume.
    EXPECT_NEAR(sources[0]->time(), first, 0.05f);
    EXPECT_NEAR(sources[1]->time(), second, 0.05f);
    EXPECT_NEAR(controller->Timer(), pausedTimer, 0.05f) << "time paused is not play time";
    EXPECT_EQ(controller->Player()->AimCamera()->calibrations, 2) << "calibrated at the start and at the resume";

    // A second pause: the resume button is usable again, and the sources of the first pause stay alone.
    sources[0]->Stop();
    ASSERT_TRUE(Click(std::string(kHud) + "/Pause"));
    ASSERT_TRUE(Click(std::string(kPaused) + "/Resume"));
    EXPECT_EQ(controller->State(), LevelController::LevelState::Sniping);
    // This source was playing at the first pause but not at the second. If the remembered list
    // were not emptied between pauses, this resume would start it again; sources[1] shows that the
    // second pause collects its own list.
    EXPECT_FALSE(sources[0]->isPlaying()) << "the sources remembered at the first pause are forgotten";
    EXPECT_TRUE(sources[1]->isPlaying());
}

TEST_F(MissionRoadTest, PauseIsRefusedOnceTheMissionHasEnded) {
    LevelController* controller = StartPlay();
    ASSERT_NE(controller, nullptr);
    controller->Fail(std::string("TargetLost"), false);
    ASSERT_EQ(controller->State(), LevelController::LevelState::Ended);
    // The click itself must succeed: the button can still be pressed after the end, and the
    // refusal comes from what the press calls. State, game time and pause screen are then checked
    // separately, since each could change without the others.
    ASSERT_TRUE(Click(std::string(kHud) + "/Pause"));
    EXPECT_EQ(controller->State(), LevelController::LevelState::Ended);
    EXPECT_FALSE(GameTime::Paused());
    EXPECT_FALSE(Visible(kPaused));
}

TEST_F(MissionRoadTest, AControllerDestroyedWhilePausedLeavesGameTimeRunningAtScaleOne) {
    LevelController* controller = StartPlay();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(Click(std::string(kHud) + "/Pause"));
    // Precondition: without a pause in force the checks on the time scale below would pass without
    // proving anything.
    ASSERT_TRUE(GameTime::Paused());
    // The scene goes while paused (a quit from the pause screen ends so).
    Engine::Destroy(controller->gameObject());
    // Gives the destruction a frame to take effect before the controller's clean-up is checked.
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(LevelController::Instance(), nullptr);
    // The list holds a single false: one unlock was recorded, and no lock before it.
    EXPECT_EQ(Mission::RecordedTopBar().locked, std::vector<bool>{false}) << "the top bar is unlocked";
    EXPECT_FALSE(GameTime::Paused());
    // Both clocks are checked, the game's own scale and the engine's, because the pause had set
    // the engine's to 0.
    EXPECT_EQ(GameTime::TimeScale(), 1.0f);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(MissionRoadTest, TheLostTipTurnsToTheSecondOnlyFromTheThirdFailureSinceTheLastWin) {
    LevelController* controller = PlayFirstMission();
    ASSERT_NE(controller, nullptr);
    struct Case {
        int recentFails;
        const char* tip;
    };
    for (const Case& c : {Case{0, "M_CITY_1LostTip"}, Case{1, "M_CITY_1LostTip"}, Case{2, "M_CITY_1LostTip2"},
                          Case{5, "M_CITY_1LostTip2"}}) {
        // GetLostTip reads the count when it is called, so one loaded mission serves all four
        // cases. The count leaves out the failure now being shown: 1 means this is the second and
        // gives the first tip, 2 means the third and gives the second tip, and 5 shows that the
        // second tip stays.
        FirstLevel()->SetNumberOfRecentFails(c.recentFails);
        EXPECT_EQ(controller->GetLostTip(), Engine::Localization::Get(c.tip)) << c.recentFails;
    }
}

TEST_F(MissionRoadTest, AWeaponChangeWhileTheMissionLendsAWeaponChangesNothing) {
    LevelController* controller = PlayFirstMission();
    ASSERT_NE(controller, nullptr);
    WeaponDatas::WeaponData* lent = controller->PlayerWeapon();
    ASSERT_NE(lent, nullptr) << "the first mission lends the shipped rifle";
    int changes = 0;
    Engine::Connection watch = controller->MissionWeaponChanged.Subscribe([&](auto*, auto*) { ++changes; });
    // The player may select it: owned, and a first mission won.
    lent->SetAmount(1);
    FirstLevel()->SetIsCompleted(true);
    App::User()->SetSelectedWeapon(lent);
    // Shows that the selection was accepted. The missing event below is then due to the lent
    // weapon and not to a refused choice.
    EXPECT_EQ(App::User()->SelectedWeapon(), lent);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(controller->PlayerWeapon(), lent);
}

TEST_F(MissionRoadTest, AWeaponChangeWithoutALentWeaponSetsTheClipAndIsAnnouncedOnce) {
    User::Profile* profile = App::User();
    // The cast yields null when the inventory has no such item or when the item is not a weapon;
    // the assertions below catch both.
    auto* rifle = dynamic_cast<WeaponDatas::WeaponData*>(profile->Inventory().FindUniqueId("weapon_hunter"));
    auto* sidearm = dynamic_cast<WeaponDatas::WeaponData*>(profile->Inventory().FindUniqueId("weapon_sidearm"));
    ASSERT_NE(rifle, nullptr);
    ASSERT_NE(sidearm, nullptr);
    rifle->SetAmount(1);
    sidearm->SetAmount(1);
    // Ownership, a first win and the selection all have to be in place before the level is played.
    // The load then finds a weapon the player can use, and the mission lends none.
    FirstLevel()->SetIsCompleted(true);
    profile->SetSelectedWeapon(rifle);
    LevelController* controller = PlayFirstMission();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->PlayerWeapon(), rifle) << "the player's own weapon: nothing is lent";

    // Keeps the pairs in the order raised, previous weapon first, so both the direction and the
    // number of announcements can be checked.
    std::vector<std::pair<WeaponDatas::WeaponData*, WeaponDatas::WeaponData*>> changes;
    Engine::Connection watch = controller->MissionWeaponChanged.Subscribe(
        [&](WeaponDatas::WeaponData* previous, WeaponDatas::WeaponData* now) { changes.emplace_back(previous, now); });
    profile->SetSelectedWeapon(sidearm);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, rifle);
    EXPECT_EQ(changes[0].second, sidearm);
    EXPECT_EQ(controller->PlayerWeapon(), sidearm);
    // The HUD's clip text follows the change at once: no frame is stepped after the selection, and
    // the mission has not been started.
    EXPECT_EQ(Text(std::string(kHud) + "/Right/Clip/ClipSize"), std::to_string(sidearm->UpgradedParamsMods().ClipSize()));
}
