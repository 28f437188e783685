// The mission's outcome on described mission scenes: the last target's death wins a frame later and is
// acted on two updates after that; Win pays, logs, marks and saves the level before raising OnWin;
// the kill camera's ways out; the bus's failures with their keys, titles, time scales and tips.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/localization/localization.hpp"
#include "framework/time/game_time.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/player/kill_cam_face.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/support/shipped_types.hpp"

using namespace MissionTests;
using Kestrova::UI::Game::GameScreen::UILostMission;
using Kestrova::UI::Game::GameScreen::UIWinMission;
using EventType = EventManager::EventType;

namespace {

// A kill camera that records what it was asked to follow; the test finishes it by hand.
class OutcomeKillCamera final : public Engine::Behaviour, public Player::IKillCamera {
public:
    // Hands out the public event by reference, so a test that invokes Finished reaches whoever
    // subscribed through this interface.
    Engine::Event<>& FinishedEvent() override { return Finished; }
    // What to follow is ignored and the call is just counted. The camera does not finish by
    // itself, so a controller that waits for it goes on waiting until the test raises Finished.
    void Show(Engine::Transform*, Engine::Transform*, const Engine::Vector3&) override { ++shows; }
    Engine::Event<> Finished;
    int shows = 0;
    static void Reflect(auto&) {}
};

// A test gets a controller in play from Play, brings on an outcome through the controller or the
// event bus, and compares the controller's recorded wins, its events and the recorded bus events.
class MissionOutcomeTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Engine::RegisterType<OutcomeKillCamera>("Tests.OutcomeKillCamera");
    }

    // The next run of the game on the same described content, for the next case of a table.
    void FreshRun() {
        // A new run needs its types and content source registered again before Play can load the
        // mission. Controllers, levels and subscriptions from the earlier run must be fetched or
        // made again afterwards.
        NextRun();
        TestSupport::RegisterShippedTypes();
        Engine::RegisterType<OutcomeKillCamera>("Tests.OutcomeKillCamera");
        Engine::RegisterType<RecordingLevelController>("Tests.RecordingLevelController");
        Engine::Content::AddSource(source, 10);
    }
    // A mission with the two result screens (hidden, as before an outcome) and a sender object, in play.
    RecordingLevelController* Play(const nlohmann::json& fields = nlohmann::json::object()) {
        // The result screens are described as inactive, so the lookups below have to include
        // inactive objects. Killer serves as the sender that some bus events carry.
        DescribeMission(fields, nlohmann::json::array({
            {{"name", "WinScreen"}, {"active", false}, {"components", {{{"type", "Kestrova.UI.Game.GameScreen.UIWinMission"}}}}},
            {{"name", "LostScreen"}, {"active", false}, {"components", {{{"type", "Kestrova.UI.Game.GameScreen.UILostMission"}}}}},
            {{"name", "Killer"}},
        }));
        RecordingLevelController* controller = LoadMission();
        if (!controller) return nullptr;
        Briefing()->OnStartMission();
        TestSupport::Driver::StepFrames(2);
        // Recording starts once the mission is in play, so that the events a test looks up belong
        // to the outcome and not to the start.
        RecordBus();
        return controller;
    }
    static UILostMission* Lost() { return Engine::FindObjectOfType<UILostMission>(true); }
    static UIWinMission* WinScreen() { return Engine::FindObjectOfType<UIWinMission>(true); }
    // Returns copies in the order in which the events were thrown. The list is empty when none of
    // that type was recorded.
    std::vector<EventManager::Event> Thrown(EventType type) const {
        std::vector<EventManager::Event> found;
        for (const auto& ev : busEvents)
            if (ev.eventType == type) found.push_back(ev);
        return found;
    }
};

TEST_F(MissionOutcomeTest, TheLastOfTwoTargetsWinsAFrameLaterAndIsActedOnTwoUpdatesAfter) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    Engine::GameObject* first = Engine::GameObject::Create("First");
    Engine::GameObject* second = Engine::GameObject::Create("Second");
    controller->RegisterTarget(first);
    controller->RegisterTarget(second);
    std::vector<int> left;
    Engine::Connection watch = controller->TargetEliminated.Subscribe([&](Engine::GameObject*, int n) { left.push_back(n); });

    controller->OnTargetEliminated(first, false);
    // Five frames are more than the single frame a win needs to be thrown, so an empty result
    // means that no win is on its way.
    TestSupport::Driver::StepFrames(5);
    EXPECT_EQ(left, std::vector<int>{1});
    EXPECT_TRUE(Thrown(EventType::WinMission).empty()) << "a target is left";

    // Eliminating the last target reports 0 left within the call, but the win event has to wait
    // for the next frame.
    controller->OnTargetEliminated(second, false);
    EXPECT_EQ(left, (std::vector<int>{1, 0}));
    EXPECT_TRUE(Thrown(EventType::WinMission).empty()) << "the win waits a frame";
    TestSupport::Driver::StepFrames(1);
    const auto wins = Thrown(EventType::WinMission);
    ASSERT_EQ(wins.size(), 1u);
    // The parameter asks for the kill camera, and the true recorded in wins below is that request
    // carried through. The event has no sender.
    EXPECT_EQ(wins[0].parameters, std::vector<std::string>{"KillCam"});
    EXPECT_EQ(wins[0].sender.get(), nullptr);
    EXPECT_EQ(controller->State(), LevelController::LevelState::KillCam);
    EXPECT_EQ(controller->MissionResult(), LevelController::MissionResultState::Win);
    // The state is already KillCam, yet the controller's Win runs on the second update after the
    // event. The list is therefore still empty here and holds one entry a frame later.
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(controller->wins.empty());
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(controller->wins, std::vector<bool>{true});
    TestSupport::Driver::StepFrames(10);
    EXPECT_EQ(controller->wins.size(), 1u) << "the outcome step runs once";
}

TEST_F(MissionOutcomeTest, NoWinWithoutWinOnTargetZeroOrFromARemoval) {
    struct Case {
        const char* name;
        bool winOnTargetZero;
        bool remove;
    };
    // The two cases block the win from different sides: a kill with the option off, and a removal
    // with the option on. Both bring the number of targets left to 0.
    for (const Case& c : {Case{"win on zero off", false, false}, Case{"removed, not killed", true, true}}) {
        SCOPED_TRACE(c.name);
        FreshRun();
        RecordingLevelController* controller = Play({{"_winOnTargetZero", c.winOnTargetZero}});
        ASSERT_NE(controller, nullptr);
        Engine::GameObject* target = Engine::GameObject::Create("Target");
        controller->RegisterTarget(target);
        // Both events write to the same list, so a single 0 shows that one of them was raised,
        // once, and the other was not.
        std::vector<int> left;
        Engine::Connection a = controller->TargetEliminated.Subscribe([&](Engine::GameObject*, int n) { left.push_back(n); });
        Engine::Connection b = controller->TargetRemoved.Subscribe([&](Engine::GameObject*, int n) { left.push_back(n); });
        if (c.remove)
            controller->OnTargetRemoved(target);
        else
            controller->OnTargetEliminated(target, false);
        TestSupport::Driver::StepFrames(10);
        EXPECT_EQ(left, std::vector<int>{0});
        EXPECT_TRUE(Thrown(EventType::WinMission).empty());
        EXPECT_TRUE(controller->wins.empty());
        EXPECT_EQ(controller->State(), LevelController::LevelState::Sniping);
    }
}

TEST_F(MissionOutcomeTest, WinPaysLogsMarksTheLevelAndEndsBeforeRaisingOnWin) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    LevelData* level = App::CurrentLevel();
    ::User::Profile* profile = App::User();
    ASSERT_TRUE(level && profile);
    // Rewards, balance and win count are read before the win, so the checks compare differences
    // and do not depend on the profile's starting values.
    const int64_t missionSoft = level->MissionReward().SoftCurrency();
    const int64_t headshotSoft = profile->HeadshotReward().SoftCurrency();
    const int64_t softBefore = profile->SoftCurrency();
    const int32_t winsBefore = level->NumberOfWins();
    controller->ComputeHeadshot();
    controller->ComputeHeadshot();
    // Clears the lines logged so far, so that the win's own line is the one entry expected in the
    // snapshot.
    Mission::RecordedLevelAnalytics().lines.clear();
    bool ended = false;
    // Holds what was true at the moment OnWin was raised. Reading the same values after the frames
    // have passed would not show whether they were set before or after the event.
    struct AtOnWin {
        bool ended = false;
        int64_t soft = 0;
        int32_t levelWins = 0;
        int32_t recentHeadshots = 0;
        std::vector<std::string> analytics;
        bool killCamEnded = false;
    } seen;
    int onWins = 0;
    Engine::Connection e = controller->LevelEnded.Subscribe([&] { ended = true; });
    Engine::Connection w = controller->OnWin.Subscribe([&] {
        ++onWins;
        // The values fill AtOnWin in the order its members are declared, so a change to the order
        // there has to be repeated here.
        seen = {ended, profile->SoftCurrency(), level->NumberOfWins(), level->RecentHeadshots(),
                Mission::RecordedLevelAnalytics().lines, !Thrown(EventType::KillCamEnded).empty()};
    });

    EventManager::ThrowEvent(EventType::WinMission);  // no kill camera asked
    // The event is acted on two updates after it is thrown, so three frames leave one to spare.
    TestSupport::Driver::StepFrames(3);
    ASSERT_EQ(controller->wins, std::vector<bool>{false});
    ASSERT_EQ(onWins, 1);
    EXPECT_TRUE(seen.ended) << "without the kill camera the end comes before OnWin";
    EXPECT_TRUE(seen.killCamEnded);
    // The two computed headshots are paid on top of the mission's reward, and the reward video is
    // given the same total. The win screen's Reward holds the mission's part alone.
    EXPECT_EQ(seen.soft - softBefore, missionSoft + 2 * headshotSoft);
    EXPECT_EQ(seen.levelWins, winsBefore + 1);
    EXPECT_EQ(seen.recentHeadshots, 2);
    EXPECT_EQ(seen.analytics, std::vector<std::string>{"WinLevel " + level->UniqueId()});
    EXPECT_EQ(RewardVideoHook()->Reward(), missionSoft + 2 * headshotSoft);
    EXPECT_EQ(controller->State(), LevelController::LevelState::Ended);
    // Without the kill camera its start is not announced, but KillCamEnded is still thrown and
    // comes before OnWin.
    EXPECT_TRUE(Thrown(EventType::KillCamStart).empty());
    ASSERT_NE(WinScreen(), nullptr);
    EXPECT_EQ(WinScreen()->Title(), controller->UpperMissionText("Title"));
    EXPECT_EQ(WinScreen()->Reward().SoftCurrency(), missionSoft);
}

TEST_F(MissionOutcomeTest, AKillCameraWithNothingToFollowOrNoRigStillReachesTheEnd) {
    // No rig loaded for the mission: as a weapon without the kill camera, the end comes a frame later.
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    int ended = 0;
    Engine::Connection e = controller->LevelEnded.Subscribe([&] { ++ended; });
    controller->Win(true);
    // The missing rig does not end the level inside the call. The end follows on the next frame.
    EXPECT_EQ(ended, 0);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(ended, 1);
    // No camera started, so there is no start event, but the end event is thrown once all the
    // same.
    EXPECT_TRUE(Thrown(EventType::KillCamStart).empty());
    EXPECT_EQ(Thrown(EventType::KillCamEnded).size(), 1u);
    EXPECT_EQ(controller->State(), LevelController::LevelState::Ended);

    // A rig but no shot to follow: it starts and ends at once instead of waiting for ever.
    FreshRun();
    controller = Play();
    ASSERT_NE(controller, nullptr);
    Engine::GameObject* rig = Engine::GameObject::Create("KillCam");
    auto* camera = rig->AddComponent<OutcomeKillCamera>();
    // The rig is switched off before the controller gets it, so the camera is not running before
    // the win asks for it.
    rig->SetActive(false);
    controller->UseKillCamRig(rig);
    ended = 0;
    // The new run has a new controller, so the counter goes back to 0 and the subscription is made
    // again on that controller.
    e = controller->LevelEnded.Subscribe([&] { ++ended; });
    controller->Win(true);
    // No frame is stepped here: with a rig but nothing to follow, start and end both happen inside
    // Win, and Show is not called.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(camera->shows, 0);
    EXPECT_EQ(Thrown(EventType::KillCamStart).size(), 1u);
    EXPECT_EQ(Thrown(EventType::KillCamEnded).size(), 1u);
    EXPECT_EQ(controller->State(), LevelController::LevelState::Ended);
    // A late finish from the camera must not end the level a second time, so the count has to stay
    // at 1.
    camera->Finished.Invoke();
    EXPECT_EQ(ended, 1) << "the camera's own end no longer reaches the controller";
}

TEST_F(MissionOutcomeTest, FailuresFromTheBusCarryTheirKeyTitleAndTimeScale) {
    struct Case {
        const char* name;
        EventType type;
        bool sender;
        std::vector<std::string> parameters;
        std::string key;
        std::string title;
        float scaleAtOnce;  // the game time scale right after the event
        bool blood;
    };
    // The two bomb cases differ in the sender alone: with one the game stops at once, without one
    // it keeps its speed. A killed player has a sender as well but leaves the speed at 1, and is
    // the one case that shows blood.
    const std::vector<Case> cases = {
        {"player killed", EventType::Killed, true, {}, "Killed", "YOU WERE KILLED", 1.0f, true},
        {"bomb with a sender", EventType::FailMission, true, {"BombExploded"}, "BombExploded", "THE BOMB EXPLODED", 0.0f, false},
        {"bomb without a sender", EventType::FailMission, false, {"BombExploded"}, "BombExploded", "THE BOMB EXPLODED", 1.0f, false},
        {"an innocent killed", EventType::HighlightKiller, true, {}, "InnocentKilled", "AN INNOCENT WAS KILLED", 0.0f, false},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            FreshRun();
        }
        first = false;
        RecordingLevelController* controller = Play();
        ASSERT_NE(controller, nullptr);
        LevelData* level = App::CurrentLevel();
        ASSERT_NE(level, nullptr);
        const int32_t failsBefore = level->NumberOfFails();
        std::vector<std::optional<std::string>> messages;
        Engine::Connection f = controller->OnFail.Subscribe([&](const std::optional<std::string>& m) { messages.push_back(m); });
        // The event is filled in by hand so that one path serves cases with and without a sender
        // and with or without parameters.
        EventManager::Event ev;
        ev.eventType = c.type;
        ev.sender = c.sender ? Engine::GameObject::Find("Killer") : nullptr;
        ev.parameters = c.parameters;
        EventManager::ThrowEvent(ev);
        // The scale is read before a frame is stepped, because the table gives its value right
        // after the event.
        EXPECT_FLOAT_EQ(GameTime::TimeScale(), c.scaleAtOnce);
        TestSupport::Driver::StepFrames(5);
        ASSERT_EQ(messages.size(), 1u);
        // The same key has to reach the OnFail message, the controller's result parameter and the
        // analytics line, while the screen gets the readable title.
        EXPECT_EQ(messages[0], std::optional<std::string>(c.key));
        EXPECT_EQ(level->NumberOfFails(), failsBefore + 1);
        EXPECT_EQ(controller->State(), LevelController::LevelState::Ended);
        EXPECT_EQ(controller->ResultParameter(), c.key);
        ASSERT_NE(Lost(), nullptr);
        EXPECT_EQ(Lost()->Title(), c.title);
        EXPECT_EQ(Lost()->BloodShown(), c.blood);
        // Earlier parts of the mission may have logged lines too, so the comparison takes the last
        // one.
        EXPECT_EQ(Mission::RecordedLevelAnalytics().lines.back(), "LoseLevel " + level->UniqueId() + " " + c.key);
    }
}

TEST_F(MissionOutcomeTest, TheTimersFailureIsTargetLostAndTheTipFollowsBallisticsAndWind) {
    struct Case {
        bool ballistics;
        float wind;
        const char* tipKey;  // empty: the mission's own tip
    };
    // The four rows cover both settings of ballistics, with wind and without. Ballistics brings in
    // the distance tip, wind brings in the wind tip, and the two together have a tip of their own.
    const std::vector<Case> cases = {{true, 2.0f, "DistanceWindTip"}, {true, 0.0f, "DistanceTip"}, {false, 2.0f, "WindTip"}, {false, 0.0f, ""}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("ballistics ") + (c.ballistics ? "on" : "off") + ", wind " + std::to_string(c.wind));
        if (!first) {
            FreshRun();
        }
        first = false;
        // The mission time is 1 s, so the 1.5 s stepped below runs the timer out without an event
        // from the test.
        RecordingLevelController* controller = Play({{"_missionTime", 1}, {"_useBallistics", c.ballistics}, {"_wind", c.wind}});
        ASSERT_NE(controller, nullptr);
        // Has to be set before the timer runs out, because the lost screen's tip is chosen when
        // the mission fails.
        controller->ShowWindDistanceTip = true;
        std::vector<std::optional<std::string>> messages;
        Engine::Connection f = controller->OnFail.Subscribe([&](const std::optional<std::string>& m) { messages.push_back(m); });
        TestSupport::Driver::StepSeconds(1.5f);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_FALSE(messages[0].has_value()) << "the timer's failure has no message";
        ASSERT_NE(Lost(), nullptr);
        EXPECT_EQ(Lost()->Title(), "TARGET LOST");
        const std::string expected = *c.tipKey ? Engine::Localization::Get(c.tipKey) : controller->GetLostTip();
        EXPECT_EQ(Lost()->Tip(), expected);
    }
}

TEST_F(MissionOutcomeTest, TheLastTargetDoesNotWinOutsideSniping) {
    // Both states come from a mission that was already in play, so what changes compared with a
    // normal win is the state at the moment of the kill.
    for (const auto state : {LevelController::LevelState::Paused, LevelController::LevelState::KillCam}) {
        SCOPED_TRACE(static_cast<int>(state));
        FreshRun();
        RecordingLevelController* controller = Play();
        ASSERT_NE(controller, nullptr);
        Engine::GameObject* target = Engine::GameObject::Create("Target");
        controller->RegisterTarget(target);
        // The state is set before the elimination, so the last kill itself happens outside
        // sniping. Five frames then give a delayed win time to show up.
        controller->SetState(state);
        controller->OnTargetEliminated(target, false);
        TestSupport::Driver::StepFrames(5);
        EXPECT_TRUE(Thrown(EventType::WinMission).empty());
        EXPECT_TRUE(controller->wins.empty());
    }
}

TEST_F(MissionOutcomeTest, AFailureIsActedOnOnceAndAnEndedWinCannotFail) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    LevelData* level = App::CurrentLevel();
    ASSERT_NE(level, nullptr);
    const int32_t failsBefore = level->NumberOfFails();
    int onFails = 0;
    Engine::Connection f = controller->OnFail.Subscribe([&](const std::optional<std::string>&) { ++onFails; });
    // This first event is the failure that counts. The same event again and a direct call to Fail
    // follow, and neither may raise OnFail or add to the level's fails.
    EventManager::ThrowEvent(EventType::Killed, Engine::GameObject::Find("Killer"));
    Lost()->gameObject()->SetActive(true);  // the lost screen is up
    EventManager::ThrowEvent(EventType::Killed, Engine::GameObject::Find("Killer"));
    controller->Fail(std::string("Killed"), false);
    TestSupport::Driver::StepFrames(5);
    EXPECT_EQ(onFails, 1);
    EXPECT_EQ(level->NumberOfFails(), failsBefore + 1);

    // The second half needs a new run, because the controller above has already ended with a
    // failure.
    FreshRun();
    controller = Play();
    ASSERT_NE(controller, nullptr);
    level = App::CurrentLevel();
    onFails = 0;
    f = controller->OnFail.Subscribe([&](const std::optional<std::string>&) { ++onFails; });
    controller->Win(false);
    // The count is read after the win, so the comparison at the end covers just what the later
    // event changes.
    const int32_t failsAfterWin = level->NumberOfFails();
    // During play this event fails the mission as InnocentKilled. After the win has ended the
    // level it must change nothing.
    EventManager::ThrowEvent(EventType::HighlightKiller, Engine::GameObject::Find("Killer"));
    TestSupport::Driver::StepFrames(5);
    EXPECT_EQ(onFails, 0);
    EXPECT_EQ(level->NumberOfFails(), failsAfterWin);
}

}  // namespace
