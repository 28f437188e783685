/*
 * Gives tests a tournament run that they can start, pause and finish with known scoring numbers.
 * SetUp prepares the hub, takes the first tournament level and overwrites values in its
 * difficulty, which TearDown puts back. Play then writes the mission scene, loads it and fills
 * controller and run, so a test calls it before using either pointer. The outcome is read back
 * from two recordings: WinEvents filters the event bus, Finished searches the analytics events.
 */
#pragma once
// The tournament run on a described mission scene: the real hub with its tournament manager, the shipped
// interface scene, a level controller and the run controller beside it, and persons carrying the
// tournament mark. Frames step at a fixed 1/60 s, so the countdown runs on a fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/time.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "game/npc/body/person.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_kill_bar.hpp"
#include "liveops/tournament/tournament_in_game_controller.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "liveops/tournament/tournament_target_reward.hpp"
#include "mods/kinds/tournament_run.hpp"
#include "tests/game/mission/mission_fixture.hpp"

namespace TournamentRunTests {

// The level controller with its pause reachable.
class PausableLevelController final : public LevelController {
public:
    void Pause() { OnPause(); }
    void Resume() { OnResume(); }
};

class TournamentRunTest : public MissionTests::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // The scene JSON names its components by string, so this name has to be registered before
        // Play loads a scene that uses it.
        Engine::RegisterType<PausableLevelController>("Tests.PausableLevelController");
        using HVFramework::Services::Analystics::AnalysticManager;
        AnalysticManager::Create();
        // Attached before Hub() runs, so events logged while the hub starts are recorded too.
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
        Hub();
        // The hub's first frames settle the week (a roll empties the week's play count).
        TestSupport::Driver::StepFrames(2);
        manager = TournamentManager::Current();
        ASSERT_NE(manager, nullptr);
        // Keeps the tutorial dialog shut during ordinary runs; a tutorial test clears the flag
        // again before it calls Play.
        manager->SetHasShowedTutorial(true);
        std::vector<LevelData*> levels = manager->Levels();
        ASSERT_FALSE(levels.empty());
        level = dynamic_cast<TournamentRepetitionLevelData*>(levels.front());
        ASSERT_NE(level, nullptr);
        App::SetSelectedLevel(level);
        difficulty = level->DifficultyData();
        ASSERT_NE(difficulty, nullptr);
        // Copied before the first write below. The difficulty belongs to the level, not to the
        // fixture, so changed values could reach later tests. The order has to match the fields of
        // Saved: target, perKill, distance.
        saved = {difficulty->_levelTargetScore, difficulty->_scorePerKill, difficulty->_distanceFactor};
        // With a target of 100 and 10 per kill, an enemy worth 3 earns 30 points, three tenths of
        // the bar.
        difficulty->_levelTargetScore = 100;
        difficulty->_scorePerKill = 10;
    }
    void TearDown() override {
        // Still null when SetUp stopped at an earlier assertion; nothing was saved then, so
        // nothing is written back.
        if (difficulty) {
            difficulty->_levelTargetScore = saved.target;
            difficulty->_scorePerKill = saved.perKill;
            difficulty->_distanceFactor = saved.distance;
        }
        Engine::Time::set_timeScale(1.0f);
        MissionTest::TearDown();
    }

    // A tournament enemy of the kind (Roboot is worth 3 in the hub's table).
    static nlohmann::json Enemy(const std::string& name, TournamentTargetType kind) {
        // The nested braces matter: nlohmann makes an object only from a list of pairs that start
        // with a string, so "components" becomes an array of two objects. The name is what tests
        // pass to GameObject::Find.
        return {{"id", name}, {"name", name},
                {"components", {{{"type", "Person.Person"}},
                                {{"type", "TournamentTargetReward"}, {"fields", {{"_targetType", static_cast<int>(kind)}}}}}}};
    }

    // Loads the mission with the run beside the controller and, unless told otherwise, starts play.
    void Play(bool start = true) {
        // The _levelController reference already names the test's controller type, which the scene
        // only gets through the swap below; the two names have to agree.
        DescribeMission(nlohmann::json::object(),
                        {{{"id", "run"}, {"name", "TournamentRun"},
                          {"components", {{{"type", "TournamentInGameController"},
                                           {"fields", {{"_levelController", "#controller:Tests.PausableLevelController"},
                                                       {"_level", "@Tournament/Levels/Week1Level1"}}}}}}},
                         Enemy("Robot", TournamentTargetType::Roboot)});
        // Rewrites the scene just described. The indexes rely on the level controller being the
        // first component of the second object; if that order changes, the cast after loading
        // yields null.
        nlohmann::json scene = nlohmann::json::parse(*source->Read("scenes/TestMission.json"));
        scene["objects"][1]["components"][0]["type"] = "Tests.PausableLevelController";
        source->Set("scenes/TestMission.json", scene.dump());
        Hub();
        MenuMusic();
        RewardVideoHook();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("TestMission", Engine::LoadSceneMode::Additive));
        controller = dynamic_cast<PausableLevelController*>(LevelController::Instance());
        ASSERT_NE(controller, nullptr);
        run = TournamentInGameController::Instance();
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->Difficulty(), difficulty) << "the run plays the authored tournament level";
        bool loaded = false;
        // Subscribed only after LoadScene returned, so the event has to arrive in a later frame.
        // The limit of 600 frames is ten seconds of game time.
        Engine::Connection c = controller->LevelLoaded.Subscribe([&] { loaded = true; });
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return loaded; }, 600));
        RecordBus();
        // Leaves the level loaded but the mission not begun, for tests that look at the run before
        // its countdown or start it themselves.
        if (!start) return;
        Briefing()->OnStartMission();
        TestSupport::Driver::StepFrames(2);
        ASSERT_EQ(controller->State(), LevelController::LevelState::Sniping);
    }

    std::vector<EventManager::Event> WinEvents() const {
        std::vector<EventManager::Event> wins;
        for (const auto& ev : busEvents)
            if (ev.eventType == EventManager::EventType::WinMission) wins.push_back(ev);
        return wins;
    }
    // The last match wins, so a later run's event hides an earlier one. The result points into the
    // logger's own events; read it before they are cleared or added to.
    const HVFramework::Services::Analystics::RecordingAnalysticLogger::Event* Finished() const {
        const HVFramework::Services::Analystics::RecordingAnalysticLogger::Event* last = nullptr;
        for (const auto& ev : analytics->Events())
            if (ev.eventId == "TournamentMissionFinished") last = &ev;
        return last;
    }
    // The two placeholders tell a missing event from a missing key in a failed comparison. Strings
    // come back without quotes and other values as JSON text, so the number 80 reads "80".
    std::string FinishedParameter(const std::string& key) const {
        const auto* ev = Finished();
        if (!ev) return "<none>";
        auto it = ev->parameters.find(key);
        if (it == ev->parameters.end()) return "<absent>";
        return it->second.is_string() ? it->second.get<std::string>() : it->second.dump();
    }

    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics =
        std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
    TournamentManager* manager = nullptr;
    TournamentRepetitionLevelData* level = nullptr;
    TournamentDifficultyData* difficulty = nullptr;
    // The shipped difficulty's values, given back after the test.
    struct Saved {
        int32_t target = 0, perKill = 0, distance = 0;
    } saved;
    // Both stay null until Play has loaded the scene, which owns the objects.
    PausableLevelController* controller = nullptr;
    TournamentInGameController* run = nullptr;
};

}  // namespace TournamentRunTests
