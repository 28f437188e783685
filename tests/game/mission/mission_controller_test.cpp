// The controller on described mission scenes: the play timer, the aim helper of the tutorial levels,
// the persons' collider scales, the multi-kill sounds, the sun, and the scenery's mission loader.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene_manager.hpp"
#include "game/mission/ui/ui_paused.hpp"
#include "engine/scene/transform.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/quality/quality.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/support/shipped_types.hpp"

using namespace MissionTests;

namespace {

// Stands in for a person of the mission and counts the collider updates the controller asks of it.
// As a Behaviour it sits on a GameObject, so a test can destroy it while it is still registered.
class CountingPerson final : public Engine::Behaviour, public Mission::IPerson {
public:
    void UpdateColliders() override { ++updates; }
    int updates = 0;
};

class MissionControllerTest : public MissionTest {
protected:
    // Hud() and Paused() use the found object without a null check, so call them after
    // LoadMission() has brought in the interface scene.
    static Kestrova::UI::Game::GameScreen::UIHUD* Hud() {
        return Engine::UI::Driver::Find(kHud)->GetComponent<Kestrova::UI::Game::GameScreen::UIHUD>();
    }
    static Kestrova::UI::Game::GameScreen::UIPaused* Paused() {
        return Engine::UI::Driver::Find(kPaused)->GetComponent<Kestrova::UI::Game::GameScreen::UIPaused>();
    }
    // The first region with ten normal levels, "city_1" .. "city_10".
    void TenLevelFirstRegion() {
        // Builds ten level files and a region that refers to them. Call this before Hub(), as the
        // aim helper test does, so the hub meets this region in place of the shipped one.
        nlohmann::json levels = nlohmann::json::array();
        for (int i = 1; i <= 10; ++i) {
            const std::string name = "Campaign/Levels/TestCity" + std::to_string(i);
            nlohmann::json level = {{"type", "NormalLevelData"},
                                    {"fields", {{"_uniqueId", "city_" + std::to_string(i)},
                                                {"_missionInfo", {{"_sceneName", "TestMission"},
                                                                  {"_missionCode", "M_CITY_" + std::to_string(i)},
                                                                  {"_missionReward", {{"_softCurrency", 100}}}}}}}};
            source->Set("resources/" + name + ".json", level.dump());
            // A reference is the resource path without its "resources/" prefix and ".json" ending:
            // "@Campaign/Levels/TestCity1" stands for the file set just above.
            levels.push_back("@" + name);
        }
        nlohmann::json region = {{"type", "RegionData"},
                                 {"fields", {{"_title", "REGION_CITY"}, {"_uniqueId", "city"},
                                             {"_scenery", "@Campaign/Sceneries/Scenery1"}, {"_normalLevelsData", levels},
                                             {"_specialLevelsData", nlohmann::json::array()},
                                             {"_repetitionLevelsData", {"@Campaign/Levels/Region1Repetition"}},
                                             {"_includeInBuild", true}}}};
        // Stored under the name of a shipped region. The in-memory source lies in front of the
        // shipped content, so this text wins and the region is read back as Regions().At(0).
        source->Set("resources/Campaign/Regions/Region1.json", region.dump());
    }
};

}  // namespace

TEST_F(MissionControllerTest, ATenSecondLimitFailsOnceWithNoKeyInTheFirstUpdateThatReachesItPauseExcluded) {
    DescribeMission({{"_missionTime", 10}});
    RecordingLevelController* controller = LoadMission();
    ASSERT_NE(controller, nullptr);
    // Three seconds of briefing would shorten the limit if they counted as play.
    TestSupport::Driver::StepSeconds(3.0f);
    EXPECT_TRUE(controller->fails.empty()) << "the briefing is no play time";
    Briefing()->OnStartMission();
    // The trace is 5 s of play, 20 s paused, then about 5 s more. Counting the pause would pass
    // the limit of 10 s before OnResume.
    TestSupport::Driver::StepSeconds(5.0f);
    Hud()->OnPause();
    ASSERT_EQ(controller->State(), LevelController::LevelState::Paused);
    TestSupport::Driver::StepSeconds(20.0f);
    EXPECT_TRUE(controller->fails.empty());
    Paused()->OnResume();
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return !controller->fails.empty(); }, 60 * 10));
    // Runs on past the failure to catch a repeat. The recording controller skips calls made in the
    // Ended state, so a count of one means that the first failure also ended play.
    TestSupport::Driver::StepSeconds(5.0f);
    ASSERT_EQ(controller->fails.size(), 1u);
    EXPECT_EQ(controller->fails[0].key, "");
    // The failure comes in the update that reaches the limit, so the timer may overshoot by up to
    // one frame. The extra 1e-4 absorbs rounding in the summed frame times.
    EXPECT_GE(controller->fails[0].timer, 10.0f);
    EXPECT_LT(controller->fails[0].timer, 10.0f + TestSupport::Driver::kFrame + 1e-4f);
    EXPECT_EQ(controller->State(), LevelController::LevelState::Ended);
}

TEST_F(MissionControllerTest, WithoutALimitPlayNeverFailsOnTime) {
    // Zero stands for no limit. Taken as a real limit it would be reached at once, and 30 s of
    // play would record a failure.
    DescribeMission({{"_missionTime", 0}});
    RecordingLevelController* controller = LoadMission();
    ASSERT_NE(controller, nullptr);
    Briefing()->OnStartMission();
    TestSupport::Driver::StepSeconds(30.0f);
    EXPECT_TRUE(controller->fails.empty());
    EXPECT_EQ(controller->State(), LevelController::LevelState::Sniping);
}

TEST_F(MissionControllerTest, TheAimHelperStaysOnForTheThreeLevelsAfterTheDistanceTutorial) {
    // The order matters: the region is written first, then the hub starts and reads it, and then
    // progress can be set on its levels.
    TenLevelFirstRegion();
    Hub();
    RegionData::LevelList* levels = App::User()->Regions().At(0)->NormalLevels();
    ASSERT_EQ(levels->Count(), 10);
    struct Case {
        int top;
        bool helper;
    };
    int scene = 0;
    // The tutorial is level 6 and the help count is 3, so the helper is on while the top level is
    // 6, 7 or 8. The cases 5 and 9 (6 + 3) test both edges of that range.
    for (const Case& c : {Case{5, false}, Case{6, true}, Case{7, true}, Case{8, true}, Case{9, false}}) {
        // Completes the first c.top levels and clears the others, so progress from the case before
        // does not leak in. With top 6, indexes 0 to 5 are done, which are city_1 to city_6.
        for (int i = 0; i < levels->Count(); ++i) levels->At(i)->SetIsCompleted(i < c.top);
        ASSERT_EQ(levels->Top()->Number(), c.top);
        // Gives the cases their own scenes, AimCase1 to AimCase5, so a load or unload by name
        // cannot mean the scene of another case.
        const std::string name = "AimCase" + std::to_string(++scene);
        DescribeMission({{"_useBallistics", true}, {"_distanceTutorialLevelId", "city_6"}, {"_showHelpLevelCount", 3}},
                        nlohmann::json::array(), name);
        ASSERT_TRUE(Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Additive));
        ASSERT_NE(LevelController::Instance(), nullptr);
        EXPECT_EQ(LevelController::Instance()->ShowAimHelper(), c.helper) << "top " << c.top;
        // The unload is asynchronous. The frames after it let the old controller go before the
        // next case asks for LevelController::Instance().
        Engine::SceneManager::UnloadSceneAsync(name);
        TestSupport::Driver::StepFrames(3);
    }

    // Without ballistics and wind the helper stays off.
    for (int i = 0; i < levels->Count(); ++i) levels->At(i)->SetIsCompleted(i < 6);
    DescribeMission({{"_distanceTutorialLevelId", "city_6"}}, nlohmann::json::array(), "AimCalm");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("AimCalm", Engine::LoadSceneMode::Additive));
    EXPECT_FALSE(LevelController::Instance()->ShowAimHelper());
}

TEST_F(MissionControllerTest, ABodyColliderScaleReadsZeroUntilSetStoresZeroAsOneAndUpdatesEveryPersonOnChange) {
    DescribeMission(nlohmann::json::object());
    RecordingLevelController* controller = LoadMission();
    ASSERT_NE(controller, nullptr);
    // The getter tells "not set" (0) apart from a stored neutral scale of 1.
    EXPECT_EQ(controller->ScalePersonBodyCollider(), 0.0f);
    auto* first = Engine::GameObject::Create("First")->AddComponent<CountingPerson>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<CountingPerson>();
    controller->RegisterPerson(first);
    controller->RegisterPerson(second);

    // Zero is stored as 1. That differs from the unset state, so the persons are updated once,
    // while the 1.0 set next equals the stored value and updates nobody.
    controller->SetScalePersonBodyCollider(0.0f);
    EXPECT_EQ(controller->ScalePersonBodyCollider(), 1.0f);
    EXPECT_EQ(first->updates, 1);
    controller->SetScalePersonBodyCollider(1.0f);
    EXPECT_EQ(first->updates, 1) << "the scale it has changes nothing";
    controller->SetScalePersonBodyCollider(1.5f);
    EXPECT_EQ(controller->ScalePersonBodyCollider(), 1.5f);
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(second->updates, 2);

    // The person is destroyed without being unregistered, so the controller still has it listed
    // when the head scale changes. Don't read second after this line.
    Engine::DestroyImmediate(second->gameObject());
    controller->SetScalePersonHeadCollider(2.0f);
    EXPECT_EQ(first->updates, 3) << "a destroyed person is passed over";
}

TEST_F(MissionControllerTest, ThreeMultiKillSoundsPlayInTurnOverSixCalls) {
    // The clips must exist before LoadMission(), since the controller's sound list refers to them
    // as "@Tests/Kill1" and so on.
    for (const char* clip : {"Kill1", "Kill2", "Kill3"})
        source->Set(std::string("resources/Tests/") + clip + ".json", R"({"type": "Engine.AudioClip", "fields": {"length": 1}})");
    DescribeMission({{"_multiKillSoundList", {{{"clip", "@Tests/Kill1"}, {"volume", 0.5}},
                                               {{"clip", "@Tests/Kill2"}, {"volume", 0.5}},
                                               {{"clip", "@Tests/Kill3"}, {"volume", 0.5}}}}});
    RecordingLevelController* controller = LoadMission();
    ASSERT_NE(controller, nullptr);
    MenuMusic()->uiSounds.clear();
    // Six calls over three sounds go round the list twice, which shows both the fixed order and
    // the return from the last sound to the first.
    for (int i = 0; i < 6; ++i) controller->PlayMulKillSound();
    std::vector<std::string> played;
    for (const auto& sound : MenuMusic()->uiSounds) {
        played.push_back(sound.clip);
        EXPECT_FLOAT_EQ(sound.volume, 0.5f);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"Kill1", "Kill2", "Kill3", "Kill1", "Kill2", "Kill3"}));
}

TEST_F(MissionControllerTest, TheSunFollowsTheLevelsSunlightSetting) {
    // The described scene contains an object tagged "Sun", so finding none means that the
    // controller switched it off.
    DescribeMission({{"_showSunLight", false}});
    ASSERT_NE(LoadMission(), nullptr);
    EXPECT_EQ(Engine::GameObject::FindWithTag("Sun"), nullptr) << "an inactive object is not found by tag";
}

TEST_F(MissionControllerTest, TheLoaderBringsTheDetailSceneOnlyWhenTheQualityAsksThenTheMissionScene) {
    Hub();
    source->Set("scenes/TestDetails.json", R"({"objects": []})");
    source->Set("scenes/TestScenery.json",
                R"({"objects": [{"name": "Loader", "components": [{"type": "MissionLoader", "fields": {"_detailSceneName": "TestDetails"}}]}]})");
    source->Set("scenes/TestPlainScenery.json", R"({"objects": [{"name": "Loader", "components": [{"type": "MissionLoader"}]}]})");
    std::vector<std::string> loaded;
    // Subscribed after Hub(), so the list starts with the scenery scene and keeps the order in
    // which scenes finish loading.
    Engine::Connection watch = Engine::SceneManager::sceneLoaded().Subscribe(
        [&](Engine::Scene scene, Engine::LoadSceneMode) { loaded.push_back(scene.name()); });
    const std::string mission = App::CurrentLevel()->SceneName();

    ASSERT_TRUE(Engine::SceneManager::LoadScene("TestPlainScenery", Engine::LoadSceneMode::Additive));
    // Gives the loader time to bring in its scenes over several frames before the list is
    // compared.
    TestSupport::Driver::StepFrames(120);
    // The interface scene comes along with a mission. It is taken out because this test checks
    // just the order of scenery, details and mission.
    loaded.erase(std::remove(loaded.begin(), loaded.end(), "UIGameUI"), loaded.end());
    EXPECT_EQ(loaded, (std::vector<std::string>{"TestPlainScenery", mission})) << "no detail scene named, none loaded";

    // The second half needs a new run, so types and content are registered again. The recording
    // controller is left out, as this test describes no mission scene. The list is cleared and
    // watched anew once the hub is back.
    NextRun();
    TestSupport::RegisterShippedTypes();
    Engine::Content::AddSource(source, 10);
    Hub();
    loaded.clear();
    watch = Engine::SceneManager::sceneLoaded().Subscribe(
        [&](Engine::Scene scene, Engine::LoadSceneMode) { loaded.push_back(scene.name()); });
    ASSERT_TRUE(Engine::SceneManager::LoadScene("TestScenery", Engine::LoadSceneMode::Additive));
    TestSupport::Driver::StepFrames(120);
    std::vector<std::string> expected{"TestScenery"};
    // The expectation follows the quality setting of the run: scenery, details, mission when city
    // details are on, otherwise scenery and mission.
    if (App::Quality()->LoadCityDetails()) expected.push_back("TestDetails");
    expected.push_back(App::CurrentLevel()->SceneName());
    loaded.erase(std::remove(loaded.begin(), loaded.end(), "UIGameUI"), loaded.end());
    EXPECT_EQ(loaded, expected);
}

TEST_F(MissionControllerTest, TheWindAndBallisticsReachTheReticleAndASwitchedOffWindReadsZero) {
    DescribeMission({{"_wind", 2}});
    RecordingLevelController* controller = LoadMission();
    ASSERT_NE(controller, nullptr);
    Kestrova::UI::Game::CrossHair::UISightControl* sight = controller->Player()->AimCamera()->SightControl();
    ASSERT_NE(sight, nullptr) << "the reticle of the camera's scope overlay";
    controller->SetWind(4.0f);
    EXPECT_EQ(controller->Wind(), 4.0f);
    EXPECT_EQ(sight->Wind(), 4.0f) << "a whole step of the readout";
    // Counted after the wind of 4 has been shown, so the check at the end covers just the calls
    // that follow.
    const int redraws = sight->redraws;
    controller->SetDisableWind(true);
    EXPECT_EQ(controller->Wind(), 0.0f);
    // The reading went from 4 to 0 when the wind was switched off, and this 5 leaves it there.
    // Three calls follow the count in total, yet two redraws are expected.
    controller->SetWind(5.0f);
    EXPECT_EQ(sight->Wind(), 0.0f) << "a switched-off wind stores 0";
    controller->SetUseBallistics(true);
    EXPECT_EQ(sight->redraws, redraws + 2);
}

TEST_F(MissionControllerTest, RoPlayerTurnsTheShooterToTheAngleOverThreeSeconds) {
    DescribeMission(nlohmann::json::object());
    RecordingLevelController* controller = LoadMission();
    ASSERT_NE(controller, nullptr);
    Engine::Transform* shooter = controller->Player()->transform();
    controller->RoPlayer(90.0f);
    // Half of the three seconds should give half the angle, 45 degrees. The tolerance of 2 allows
    // for whole-frame steps.
    TestSupport::Driver::StepSeconds(1.5f);
    EXPECT_NEAR(shooter->localEulerAngles().y, 45.0f, 2.0f);
    // Now 3.5 s in, past the end of the turn. At 30 degrees per second an unbounded turn would
    // stand at 105, so the tight check shows that it stops at the target.
    TestSupport::Driver::StepSeconds(2.0f);
    EXPECT_NEAR(shooter->localEulerAngles().y, 90.0f, 0.01f);
}
