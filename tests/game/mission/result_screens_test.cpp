// The win and lost screens on a described mission beside the real hub: the win screen's line-by-line
// count in real time, its doubled reward, video offer and next button; the lost screen's tip, icon,
// back key, choices and skip.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/render/effects.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/mission/mission_neighbours.hpp"
#include "game/mission/ui/ui_outcome_neighbours.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

using HVFramework::Util::Utils::FormattedString;
using Kestrova::UI::Game::GameScreen::UILostMission;
using Kestrova::UI::Game::GameScreen::UIWinMission;
using MissionTests::MissionTest;
using MissionTests::RecordingLevelController;

// A skip pack with a soft-currency price of its own.
class SkipPack final : public Store::StoreItemPackData {
public:
    std::optional<int64_t> SoftCurrencyCost() const override { return cost; }
    // Open to change so that a test can empty it: no value means that the pack is not sold for
    // soft currency, which is not the same as a price of zero.
    std::optional<int64_t> cost = 1250;
};

// The id doubles as the object's name, so one string serves both the "#id" references in described
// fields and the lookups by name in the tests. Ids therefore have to be unique across both
// screens.
nlohmann::json Node(const std::string& id, nlohmann::json components = nlohmann::json::array(),
                    nlohmann::json children = nlohmann::json::array(), bool active = true) {
    return {{"id", id}, {"name", id}, {"rect", true}, {"active", active}, {"components", components}, {"children", children}};
}
nlohmann::json Type(const std::string& type, nlohmann::json fields = nlohmann::json::object()) {
    return {{"type", type}, {"fields", fields}};
}
nlohmann::json Button(const std::string& id, nlohmann::json children = nlohmann::json::array()) {
    return Node(id, {Type("Engine.UI.Image"), Type("Engine.UI.Button")}, children);
}
// A reward line: its frame, hidden, holding the count-up label.
nlohmann::json Line(const std::string& id) {
    return Node(id, nlohmann::json::array(),
                {Node(id + "Label", {Type("Engine.UI.Text"), Type("Kestrova.UI.Game.GameScreen.UIAnimatedNumericalText")})}, false);
}
nlohmann::json LineField(const std::string& id) {
    // The counterpart of Line: for "mission" the label is the component on missionLabel and the
    // group is the frame mission. Both must be called with the same id.
    return {{"label", "#" + id + "Label:Kestrova.UI.Game.GameScreen.UIAnimatedNumericalText"}, {"group", "#" + id}};
}

// The win screen: lines of 0.2 s, 0.1 s between line starts, 0.2 s before the piggy-bank step.
nlohmann::json WinScreen(const std::string& id = "WinScreen") {
    // The smallest table that shows whether the screen starts its animation: the trigger "start"
    // is the one way from Idle to Reveal, so being in Reveal proves it was set.
    const nlohmann::json table = {{"parameters", {{{"name", "start"}, {"type", "trigger"}}}},
                                  {"defaultState", "Idle"},
                                  {"states", {{{"name", "Idle"}, {"length", 1}}, {{"name", "Reveal"}, {"length", 1}}}},
                                  {"transitions", {{{"from", "Idle"}, {"to", "Reveal"}, {"conditions", {{{"parameter", "start"}, {"mode", "if"}}}}}}}};
    nlohmann::json fields = {
        {"_message", "#winMessage:Engine.UI.Text"}, {"_title", "#winTitle:Engine.UI.Text"},
        {"_goldHitSound", {{"clip", "@Audio/ButtonPress"}, {"volume", 1.0}}},
        {"_animator", "#" + id + ":Engine.Animator"},
        {"_missionReward", LineField("mission")}, {"_headshotReward", LineField("headshot")},
        {"_xpReward", LineField("xp")}, {"_totalReward", LineField("total")},
        {"_labelAnimationTime", 0.2}, {"_waitBetweenAnimations", 0.1}, {"_waitBetweenPiggerAnimations", 0.2},
        {"_nextButton", "#next:Engine.UI.Button"}, {"_retryButton", "#retry:Engine.UI.Button"},
        {"_watchVideoButton", "#video:Engine.UI.Button"}, {"_videoReward", "#videoReward:Engine.UI.Text"},
        {"_rewardAnimation", "#rewards:Engine.UI.CanvasGroup"}, {"_buttonAnimation", "#buttons:Engine.UI.CanvasGroup"},
        {"_particleEffect1", "#burst1"}, {"_particleEffect2", "#burst2"}, {"_particleEffect3", "#burst3"},
        {"_particleEffect4", "#burst4"}};
    nlohmann::json bursts = nlohmann::json::array();
    // None of them plays on waking, so each play counted later was started by the reward sequence
    // or the doubling.
    for (int i = 1; i <= 4; ++i)
        bursts.push_back(Node("burst" + std::to_string(i), {Type("Engine.ParticleSystem", {{"playOnAwake", false}})}));
    nlohmann::json children = {Node("winTitle", {Type("Engine.UI.Text")}), Node("winMessage", {Type("Engine.UI.Text")}),
                               Node("rewards", {Type("Engine.UI.CanvasGroup")}, {Line("mission"), Line("headshot"), Line("xp"), Line("total")}),
                               Node("buttons", {Type("Engine.UI.CanvasGroup")},
                                    {Button("next"), Button("retry"), Button("video", {Node("videoReward", {Type("Engine.UI.Text")})})})};
    // The bursts are children of the screen but stand outside the two fading blocks.
    for (const auto& burst : bursts) children.push_back(burst);
    // The screen starts inactive. A test can thus set the reward first and start the sequence by
    // activating the object.
    return Node(id,
                {Type("Kestrova.UI.Game.GameScreen.UIScreen"), Type("Kestrova.UI.Game.GameScreen.UIWinChooser"),
                 Type("Engine.AudioSource"), Type("Engine.Animator", {{"table", table}, {"updateMode", 2}}),
                 Type("Kestrova.UI.Game.GameScreen.UIWinMission", fields)},
                children, false);
}

nlohmann::json LostScreen() {
    const nlohmann::json fields = {
        {"_message", "#lostMessage:Engine.UI.Text"}, {"_tips", "#lostTip:Engine.UI.Text"},
        {"_loseSound", {{"clip", "@Audio/BackButton"}, {"volume", 1.0}}}, {"_bloodyScreen", "#bloody"},
        {"_retryButton", "#lostRetry:Engine.UI.Button"}, {"_noEnergyIcon", "#noEnergy"},
        {"_quitButton", "#lostQuit:Engine.UI.Button"}, {"_upgradeButton", "#lostUpgrade:Engine.UI.Button"},
        {"_skipButton", "#lostSkip:Engine.UI.Button"}, {"_skipPriceLabel", "#skipPrice:Engine.UI.Text"}};
    nlohmann::json skip = Button("lostSkip", {Node("skipPrice", {Type("Engine.UI.Text")})});
    // Button has no parameter for the active state, so the skip button is hidden in its finished
    // description; showing it is then up to ShowSkipButton.
    skip["active"] = false;
    // The position of UILostMission in this list matters: the skip button test reaches its fields
    // through index 2 of the components, so a component inserted before it would break that test.
    return Node("LostScreen",
                {Type("Kestrova.UI.Game.GameScreen.UIScreen"), Type("Engine.AudioSource"),
                 Type("Kestrova.UI.Game.GameScreen.UILostMission", fields)},
                {Node("lostMessage", {Type("Engine.UI.Text")}), Node("lostTip", {Type("Engine.UI.Text")}),
                 Node("bloody", nlohmann::json::array(), nlohmann::json::array(), false), Node("noEnergy", nlohmann::json::array(), nlohmann::json::array(), false), Button("lostRetry"), Button("lostQuit"),
                 Button("lostUpgrade"), skip},
                false);
}

// Most tests call Load once and then drive one screen directly. What they observe is recorded: top
// bar locks, audio plays, burst counts and video requests.
class ResultScreensTest : public MissionTest {
protected:
    // The base setup comes first, then the panel type of these tests is added to what it prepared.
    void SetUp() override {
        MissionTest::SetUp();
        Engine::RegisterType<Mission::RecordingSkipBuyPanel>("Tests.RecordingSkipBuyPanel");
    }
    // The next run of the game on the same described content, for the next case of a table.
    void FreshRun() {
        NextRun();
        TestSupport::RegisterShippedTypes();
        Engine::RegisterType<RecordingLevelController>("Tests.RecordingLevelController");
        Engine::RegisterType<Mission::RecordingSkipBuyPanel>("Tests.RecordingSkipBuyPanel");
        Engine::Content::AddSource(source, 10);
    }
    // The mission with both screens (and `more` objects), loaded, with sound and music on.
    RecordingLevelController* Load(nlohmann::json more = nlohmann::json::array()) {
        // Extra objects go behind the two screens, so those are present whatever a test adds.
        nlohmann::json objects = {WinScreen(), LostScreen()};
        for (const auto& o : more) objects.push_back(o);
        DescribeMission(nlohmann::json::object(), objects);
        RecordingLevelController* controller = LoadMission();
        // The menus' top bar installs itself; the screens' locking is heard here instead.
        Mission::InstallTopBar(&topBar);
        // Sound is switched on because the tests count plays, and what loading itself played is
        // cleared so that those counts start from zero.
        App::SetAudioEnabled(true);
        App::SetMusicEnabled(true);
        Engine::Audio::ClearPlays();
        return controller;
    }
    // Marks the first region's first `top` normal levels completed and selects `selected` (or its top).
    static LevelData* Progress(int top) {
        // Completes the levels with index below top and resets the others, so a later call can
        // also move progress back. Progress(4) completes indices 0 to 3, and the level returned
        // then has Number 4. A caller that wants it selected passes it to SetSelectedLevel.
        RegionData::LevelList* levels = App::User()->Regions().At(0)->NormalLevels();
        for (int i = 0; i < levels->Count(); ++i) levels->At(i)->SetIsCompleted(i < top);
        return levels->Top();
    }
    // A member, since the game keeps the pointer installed by Load while the test goes on.
    Mission::RecordingTopBar topBar;
    // Both screens start inactive, so the search has to include inactive objects.
    static UIWinMission* Win() { return Engine::FindObjectOfType<UIWinMission>(true); }
    static UILostMission* Lost() { return Engine::FindObjectOfType<UILostMission>(true); }
    // Finds hidden objects too, which GameObject::Find would miss, and returns the first match.
    // The helpers below use the result unchecked, so they must be given names that the screens
    // describe.
    static Engine::GameObject* Object(const std::string& name) {
        for (auto* t : Engine::FindObjectsOfType<Engine::Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
    static std::string LineText(const std::string& line) { return Object(line + "Label")->GetComponent<Engine::UI::Text>()->text(); }
    // Bursts are numbered from 1 in the order of the lines: mission, headshot, xp, total.
    static int Bursts(int i) { return Object("burst" + std::to_string(i))->GetComponent<Engine::ParticleSystem>()->playCount(); }
    static Engine::UI::Button* ButtonAt(const std::string& name) { return Object(name)->GetComponent<Engine::UI::Button>(); }
    // Counts one-shot plays alone, so music or looping sound on the same source does not disturb
    // the number.
    static int SoundsOn(const std::string& source) {
        int n = 0;
        for (const Engine::AudioPlay& play : Engine::Audio::Plays())
            if (play.kind == Engine::AudioPlay::Kind::OneShot && play.source == source) ++n;
        return n;
    }
};

TEST_F(ResultScreensTest, TheWinSequenceCountsLineAfterLineInRealTimeThenLetsThePiggyBankShowAndUnlocks) {
    RecordingLevelController* controller = Load();
    ASSERT_NE(controller, nullptr);
    controller->ComputeHeadshot();
    controller->ComputeHeadshot();
    // Read from the controller rather than written as a number, so the test holds whatever a
    // headshot is worth.
    const int64_t headshots = controller->HeadshotsReward();
    ASSERT_GT(headshots, 0);
    LevelData* selected = App::SelectedLevel();
    ASSERT_NE(selected, nullptr);
    // The xp line is expected to show the selected level's own XP and not the 40 passed to SetInfo
    // below.
    const int64_t xp = selected->MissionReward().XP();
    UIWinMission* win = Win();
    // Drops the locks recorded while loading, so the list begins with what SetInfo does.
    topBar.locked.clear();

    win->SetInfo("TITLE", "WELL DONE", RewardsData::Info(500, 0, 0, 40));
    EXPECT_EQ(Object("winTitle")->GetComponent<Engine::UI::Text>()->text(), "TITLE");
    EXPECT_EQ(Object("winMessage")->GetComponent<Engine::UI::Text>()->text(), "WELL DONE");
    // Both blocks are made invisible already when the reward is set, before the screen is shown.
    EXPECT_EQ(Object("rewards")->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0.0f);
    EXPECT_EQ(Object("buttons")->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0.0f);
    // The top bar is locked at the same moment and stays so until the sequence has ended.
    EXPECT_EQ(topBar.locked, std::vector<bool>{true});

    int piggy = 0;
    // The subscription lives as long as this object, so it has to be kept in a variable while the
    // sequence runs.
    Engine::Connection p = win->PiggyShow.Subscribe([&] { ++piggy; });
    // A mission's slow stop can leave the game standing still behind the screen.
    Engine::Time::set_timeScale(0.0f);
    win->gameObject()->SetActive(true);
    TestSupport::Driver::StepFrames(1);
    // The animator moves on although the game's time scale is zero.
    EXPECT_EQ(win->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name, "Reveal");
    EXPECT_FALSE(Object("mission")->activeSelf()) << "the first line waits";

    // Lines start 0.1 s apart and count for 0.2 s; the piggy-bank step comes 0.2 s after the total starts.
    TestSupport::Driver::StepSeconds(0.12f);
    EXPECT_TRUE(Object("mission")->activeSelf());
    // The lines start at about 0.1, 0.2, 0.3 and 0.4 s, so at a little over 0.12 s the first is
    // visible and the second is not.
    EXPECT_FALSE(Object("headshot")->activeSelf());
    TestSupport::Driver::StepSeconds(0.3f);
    // At about 0.42 s the last line has started, but the piggy-bank step is not due before 0.6 s,
    // so the sequence still counts as running.
    EXPECT_TRUE(Object("total")->activeSelf());
    EXPECT_EQ(piggy, 0);
    EXPECT_TRUE(win->SequenceRunning());
    // Brings the clock past 0.6 s, by which time the total line has finished its 0.2 s of counting
    // too.
    TestSupport::Driver::StepSeconds(0.3f);
    EXPECT_FALSE(win->SequenceRunning());
    EXPECT_EQ(piggy, 1);
    // Exactly one lock and one unlock, in that order.
    EXPECT_EQ(topBar.locked, (std::vector<bool>{true, false}));

    // The multiplier is 1: no line shows " + ".
    EXPECT_EQ(LineText("mission"), FormattedString(500));
    EXPECT_EQ(LineText("headshot"), FormattedString(headshots));
    EXPECT_EQ(LineText("xp"), FormattedString(xp));
    // The total is the mission reward plus the headshots; the XP has a line of its own but is not
    // added in.
    EXPECT_EQ(LineText("total"), FormattedString(500 + headshots));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Bursts(i), 1) << "line " << i;
    // One gold hit for the end of each line.
    EXPECT_EQ(SoundsOn("WinScreen"), 4);
    // The time scale is global, so it is set back to normal once the checks are done.
    Engine::Time::set_timeScale(1.0f);
}

TEST_F(ResultScreensTest, ALineOfZeroShowsZeroAndRunsItsEndAtOnce) {
    ASSERT_NE(Load(), nullptr);
    UIWinMission* win = Win();
    // This form takes no title.
    win->SetInfo("WELL DONE", RewardsData::Info(500, 0, 0, 40));
    win->gameObject()->SetActive(true);
    // No headshots: the second line ends the moment it starts.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return Object("headshot")->activeSelf(); }, 60));
    EXPECT_EQ(LineText("headshot"), "0");
    // The mission line counts from 0.1 to 0.3 s, while the headshot line starts at 0.2 s with
    // nothing to count. So the second burst plays before the first, and the one sound heard so far
    // belongs to it.
    EXPECT_EQ(Bursts(2), 1);
    EXPECT_EQ(Bursts(1), 0) << "the mission line is still counting";
    EXPECT_EQ(SoundsOn("WinScreen"), 1);
}

TEST_F(ResultScreensTest, ATotalBeyondTheRangeStandsAtItsTopInsteadOfWrapping) {
    RecordingLevelController* controller = Load();
    ASSERT_NE(controller, nullptr);
    controller->ComputeHeadshot();
    // Without a headshot reward the sum would stay below the limit and the test would show
    // nothing.
    ASSERT_GT(controller->HeadshotsReward(), 0);
    constexpr int64_t top = std::numeric_limits<int64_t>::max();
    UIWinMission* win = Win();
    // One below the largest value: a headshot reward of 1 would just reach the limit, and anything
    // larger would overflow a plain addition.
    win->SetInfo("WELL DONE", RewardsData::Info(top - 1, 0, 0, 0));
    win->gameObject()->SetActive(true);
    TestSupport::Driver::StepSeconds(1.0f);
    ASSERT_FALSE(win->SequenceRunning());
    // Reads the number behind the label, which avoids any question of how so large a value is
    // formatted.
    EXPECT_EQ(Object("totalLabel")->GetComponent<Kestrova::UI::Game::GameScreen::UIAnimatedNumericalText>()->CurrentValue(), top);
}

TEST_F(ResultScreensTest, NoRewardSetRunsNoSequence) {
    ASSERT_NE(Load(), nullptr);
    UIWinMission* win = Win();
    // Activated without SetInfo, so there is no reward to count.
    win->gameObject()->SetActive(true);
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_FALSE(Object("mission")->activeSelf());
    EXPECT_EQ(LineText("total"), "");
    // Asking for the doubled reward must do nothing either; the label's scale would show the
    // growth that goes before the doubled count.
    win->ChangeDoubleReward();
    EXPECT_EQ(Object("totalLabel")->transform()->localScale().x, 1.0f) << "nothing to double";
}

TEST_F(ResultScreensTest, TheVideoPaysTheTotalAgainSavesItAndCountsTheTotalLineOnToTwiceIt) {
    RecordingLevelController* controller = Load();
    ASSERT_NE(controller, nullptr);
    // The offer is not shown among the first four missions, so progress is moved past them before
    // the screen opens.
    Progress(4);
    controller->ComputeHeadshot();
    const int64_t total = 500 + controller->HeadshotsReward();
    Mission::RecordingRewardedVideo& video = Mission::RecordedRewardedVideo();
    // Set before the screen is activated, since that is when the offer is shown or hidden.
    video.available = true;
    UIWinMission* win = Win();
    win->SetInfo("WELL DONE", RewardsData::Info(500, 0, 0, 40));
    win->gameObject()->SetActive(true);
    TestSupport::Driver::StepSeconds(1.0f);
    ASSERT_FALSE(win->SequenceRunning());
    ASSERT_TRUE(Object("video")->activeSelf());
    ASSERT_EQ(Bursts(4), 1);
    // The sequence has already played its gold hits; only the difference from here on belongs to
    // the doubling.
    const int soundsBefore = SoundsOn("WinScreen");

    // A failed video pays nothing and leaves the offer.
    ::User::Profile* profile = App::User();
    const int64_t softBefore = profile->SoftCurrency();
    ButtonAt("video")->Press();
    EXPECT_EQ(video.requested, std::vector<Mission::IRewardedVideo::VideoLocation>{Mission::IRewardedVideo::VideoLocation::LevelEnd});
    // Completing returns true while a request is waiting, so this also proves that the button
    // press reached the video service.
    ASSERT_TRUE(video.Complete(false));
    EXPECT_EQ(profile->SoftCurrency(), softBefore);
    EXPECT_TRUE(Object("video")->activeSelf());

    // With the save file removed, its presence afterwards can only come from a save made since
    // then.
    std::filesystem::remove(MainFile());
    ButtonAt("video")->Press();
    ASSERT_TRUE(video.Complete(true));
    // The video pays the total once more and not twice it, since the first payment is a matter of
    // the mission's end and not of this button.
    EXPECT_EQ(profile->SoftCurrency(), softBefore + total);
    EXPECT_TRUE(std::filesystem::exists(MainFile())) << "the doubled reward is saved once paid";
    // Hidden after the payment, so the same offer cannot be pressed again right away.
    EXPECT_FALSE(Object("video")->activeSelf());

    // The line grows over a second of real time, then counts from the total to twice it; its first end
    // action (burst and gold hit) runs again.
    Engine::Time::set_timeScale(0.0f);
    TestSupport::Driver::StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(Object("totalLabel")->transform()->localScale().x, 1.5f);
    // The end of the count is awaited by its burst, with a limit of 30 frames, as the growth has
    // used up the first second.
    EXPECT_TRUE(TestSupport::Driver::StepUntil([] { return Bursts(4) == 2; }, 30));
    EXPECT_EQ(LineText("total"), FormattedString(2 * total));
    // The line's end action brings one more gold hit with it.
    EXPECT_EQ(SoundsOn("WinScreen"), soundsBefore + 1);
    Engine::Time::set_timeScale(1.0f);

    // Locking and unlocking the buttons brings the offer back.
    win->SetLockButtons(true);
    // Locking makes the button unresponsive but leaves it visible.
    EXPECT_FALSE(ButtonAt("next")->interactable());
    win->SetLockButtons(false);
    EXPECT_TRUE(ButtonAt("next")->interactable());
    EXPECT_TRUE(Object("video")->activeSelf());
}

TEST_F(ResultScreensTest, TheVideoOfferIsHiddenForSpecialLevelsAndAmongTheFirstFourMissions) {
    // Each row differs from the first, in which the offer is shown, by a single condition:
    // progress, kind of level or a ready video. A failing row thus names its cause.
    struct Case {
        const char* name;
        int top;
        bool special;
        bool ready;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"past the first four", 4, false, true, true},
        {"fourth mission furthest", 3, false, true, false},
        {"special level", 4, true, true, false},
        {"no video ready", 4, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Progress, selection and loaded screens would carry over between rows, so each one starts
        // in a new run.
        FreshRun();
        ASSERT_NE(Load(), nullptr);
        LevelData* top = Progress(c.top);
        // Guards the table itself: Number counts from zero, so a top of 3 is the fourth mission.
        ASSERT_EQ(top->Number(), c.top);
        LevelData* selected = top;
        if (c.special) {
            selected = nullptr;
            for (RegionData* region : App::User()->Regions().Regions())
                if (RegionData::LevelList* special = region->SpecialLevels(); special && special->Count() > 0 && !selected)
                    selected = special->At(0);
        }
        ASSERT_NE(selected, nullptr);
        App::User()->Regions().SetSelectedLevel(*selected);
        ASSERT_EQ(App::SelectedLevel(), selected);
        // Both the selection and the video's readiness have to be set before the screen is
        // activated, as the offer is decided then.
        Mission::RecordedRewardedVideo().available = c.ready;
        UIWinMission* win = Win();
        win->gameObject()->SetActive(true);
        EXPECT_EQ(Object("video")->activeSelf(), c.shown);
    }
}

TEST_F(ResultScreensTest, NextOnlyLocksItsButtonWhileTheControllerListensElseClosesWithThePiggyBankScreen) {
    RecordingLevelController* controller = Load({Node("PiggyEnd", {Type("Mission.StandInPiggyBankEndScreen")})});
    ASSERT_NE(controller, nullptr);
    // The screen alone: the controller, which listens to every choice, is gone.
    Engine::DestroyImmediate(controller);
    UIWinMission* win = Win();
    win->SetInfo("WELL DONE", RewardsData::Info(500, 0, 0, 40));
    win->gameObject()->SetActive(true);
    int nexts = 0;
    // As long as this listener exists, the screen leaves the closing to it; this is what sets the
    // first half of the test apart from the second.
    Engine::Connection n = win->Next.Subscribe([&] { ++nexts; });
    ButtonAt("next")->Press();
    EXPECT_TRUE(win->gameObject()->activeSelf());
    // The lock keeps a second press from starting the same step again while the listener does its
    // work.
    EXPECT_FALSE(ButtonAt("next")->interactable());
    EXPECT_EQ(nexts, 0) << "the screen never raises Next itself";
    EXPECT_TRUE(Object("PiggyEnd")->activeSelf());

    // Assigning an empty connection ends the subscription.
    n = {};
    win->OnNext();
    EXPECT_TRUE(win->gameObject()->activeSelf()) << "a locked next does nothing";
    // The lock from the first press is still on, so it has to be lifted by hand before the closing
    // can be tested.
    ButtonAt("next")->set_interactable(true);
    win->OnNext();
    EXPECT_FALSE(win->gameObject()->activeSelf());
    // Both screens close in the same step.
    EXPECT_FALSE(Object("PiggyEnd")->activeSelf());

    // Retry reaches its listener and leaves the button as it was.
    win->gameObject()->SetActive(true);
    int retries = 0;
    Engine::Connection r = win->Retry.Subscribe([&] { ++retries; });
    // Two presses reach the listener twice, which shows that retry, unlike next, does not lock
    // itself.
    ButtonAt("retry")->Press();
    ButtonAt("retry")->Press();
    EXPECT_EQ(retries, 2);
}

TEST_F(ResultScreensTest, TheLostScreenKeepsItsTipOnAnEmptyOneAndShowsTheBloodOnlyWhenAsked) {
    ASSERT_NE(Load(), nullptr);
    UILostMission* lost = Lost();
    lost->SetInfo("TARGET LOST", "Aim higher");
    // An empty tip is read as "no new tip" and leaves the old one, while the message is replaced
    // in any case.
    lost->SetInfo("YOU WERE KILLED", "");
    EXPECT_EQ(Object("lostMessage")->GetComponent<Engine::UI::Text>()->text(), "YOU WERE KILLED");
    EXPECT_EQ(Object("lostTip")->GetComponent<Engine::UI::Text>()->text(), "Aim higher");
    lost->ShowBlood(true);
    EXPECT_TRUE(Object("bloody")->activeSelf());
    lost->ShowBlood(false);
    EXPECT_FALSE(Object("bloody")->activeSelf());
}

TEST_F(ResultScreensTest, TheNoEnergyIconAndTheUpgradeButtonFollowTheMenuBlockOfTheFirstMissions) {
    ASSERT_NE(Load(), nullptr);
    // Two completed missions still lie within the block of the first ones; three, used further
    // down, lie past it.
    Progress(2);
    UILostMission* lost = Lost();
    // Activating the screen plays the sound, sets the icon and starts listening for energy
    // changes.
    lost->gameObject()->SetActive(true);
    EXPECT_EQ(SoundsOn("LostScreen"), 1) << "the losing sound";
    EXPECT_TRUE(Object("noEnergy")->activeSelf());
    lost->SetShowUpgradeButton(true);
    // The request to show the button is overruled as long as the block holds.
    EXPECT_FALSE(Object("lostUpgrade")->activeSelf());

    // Past the block the next energy change hides the icon, whatever the energy.
    Progress(3);
    ::User::Profile* profile = App::User();
    // The new value has to differ from the old one to count as a change, and it must not go below
    // zero, so an empty store is raised to 1.
    profile->SetEnergy(profile->Energy() > 0 ? profile->Energy() - 1 : 1);
    EXPECT_FALSE(Object("noEnergy")->activeSelf());
    lost->SetShowUpgradeButton(true);
    EXPECT_TRUE(Object("lostUpgrade")->activeSelf());
    lost->SetShowUpgradeButton(false);
    EXPECT_FALSE(Object("lostUpgrade")->activeSelf());

    // A hidden screen no longer listens.
    lost->gameObject()->SetActive(false);
    // Back inside the block, an energy change would show the icon again if the hidden screen were
    // still listening; that it stays hidden proves the opposite.
    Progress(2);
    profile->SetEnergy(profile->Energy() + 1);
    EXPECT_FALSE(Object("noEnergy")->activeSelf());
}

TEST_F(ResultScreensTest, TheBackKeyRaisesMenuOnEveryPressAndClosesTheScreenWithoutAListener) {
    RecordingLevelController* controller = Load();
    ASSERT_NE(controller, nullptr);
    // The screen alone: the controller, which listens to every choice, is gone.
    Engine::DestroyImmediate(controller);
    UILostMission* lost = Lost();
    lost->gameObject()->SetActive(true);
    int menus = 0;
    Engine::Connection m = lost->Menu.Subscribe([&] { ++menus; });
    PressBack();
    // The first press locks the quit button, yet the second press still raises Menu: the back key
    // does not go by the button's state.
    EXPECT_FALSE(ButtonAt("lostQuit")->interactable());
    PressBack();
    EXPECT_EQ(menus, 2);
    // With a listener present the screen stays open, since what happens next is the listener's
    // decision.
    EXPECT_TRUE(lost->gameObject()->activeSelf());

    // Without the subscription nobody hears the back key, and the screen closes itself.
    m = {};
    PressBack();
    EXPECT_FALSE(lost->gameObject()->activeSelf());
}

TEST_F(ResultScreensTest, TheLostScreensChoicesReachOnlyTheirListeners) {
    RecordingLevelController* controller = Load();
    ASSERT_NE(controller, nullptr);
    // The screen alone: the controller, which listens to every choice, is gone.
    Engine::DestroyImmediate(controller);
    UILostMission* lost = Lost();
    lost->gameObject()->SetActive(true);
    // Without listeners nothing happens and the retry button stays.
    ButtonAt("lostRetry")->Press();
    // Upgrade and skip are called directly because neither button has been shown in this test.
    lost->OnUpgrade();
    lost->OnSkip();
    // A retry nobody hears must not lock the button, or the player would be left without a way on.
    EXPECT_TRUE(ButtonAt("lostRetry")->interactable());

    std::vector<std::string> heard;
    Engine::Connection a = lost->Retry.Subscribe([&] { heard.push_back("Retry"); });
    Engine::Connection b = lost->Upgrade.Subscribe([&] { heard.push_back("Upgrade"); });
    Engine::Connection c = lost->Skip.Subscribe([&] { heard.push_back("Skip"); });
    ButtonAt("lostRetry")->Press();
    // With a listener the same press does lock it.
    EXPECT_FALSE(ButtonAt("lostRetry")->interactable());
    ButtonAt("lostUpgrade")->Press();
    lost->OnSkip();
    // One list for all three listeners checks that each choice reached its own event, once and in
    // order.
    EXPECT_EQ(heard, (std::vector<std::string>{"Retry", "Upgrade", "Skip"}));
}

TEST_F(ResultScreensTest, TheSkipButtonShowsOnlyWithABuyPanelAndAnItemAndBindsThePanelToIt) {
    ASSERT_NE(Load(), nullptr);
    UILostMission* lost = Lost();
    // Lives on the test's stack through both halves, because the screen and the panel are given
    // its address.
    SkipPack pack;
    Store::StoreItemPackData* skip = &pack;
    lost->ShowSkipButton(skip);
    EXPECT_FALSE(Object("lostSkip")->activeSelf()) << "no buy panel";

    // The scene's buy panel, as the screen's authored reference.
    FreshRun();
    nlohmann::json screen = LostScreen();
    screen["components"].push_back(Type("Tests.RecordingSkipBuyPanel"));
    // The panel sits on the lost screen's own object, hence the reference to LostScreen. Index 2
    // is UILostMission in the order that LostScreen lists its components.
    screen["components"][2]["fields"]["_buyPanel"] = "#LostScreen:Tests.RecordingSkipBuyPanel";
    // Load would describe an unchanged lost screen, so the altered one is described and loaded
    // here by hand.
    DescribeMission(nlohmann::json::object(), {WinScreen(), screen});
    ASSERT_NE(LoadMission(), nullptr);
    lost = Lost();
    auto* panel = lost->GetComponent<Mission::RecordingSkipBuyPanel>();
    ASSERT_EQ(lost->BuyPanel(), panel);
    // With the panel present, a missing item alone is enough to keep the button hidden.
    lost->ShowSkipButton(nullptr);
    EXPECT_FALSE(Object("lostSkip")->activeSelf());
    lost->ShowSkipButton(skip);
    EXPECT_TRUE(Object("lostSkip")->activeSelf());
    // One binding after two calls: the call without an item bound nothing.
    ASSERT_EQ(panel->bound.size(), 1u);
    // The panel stores the pack as IBuyable, so the pointer is converted to that base first;
    // comparing addresses of different base types would not be reliable.
    EXPECT_EQ(panel->bound[0].buyable, static_cast<Store::IBuyable*>(skip));
    EXPECT_EQ(panel->bound[0].offBuyable, nullptr);
    EXPECT_EQ(panel->bound[0].quantity, 1);
    EXPECT_EQ(panel->bound[0].allowedOptions, 31);
    EXPECT_EQ(Object("skipPrice")->GetComponent<Engine::UI::Text>()->text(), "1250");
    // A skip not sold for soft currency shows no price.
    pack.cost.reset();
    // The same pack is offered again with its price emptied, so the label has to be cleared and
    // not left at 1250.
    lost->ShowSkipButton(skip);
    EXPECT_EQ(Object("skipPrice")->GetComponent<Engine::UI::Text>()->text(), "");
}

}  // namespace

namespace {

using Kestrova::UI::Game::GameScreen::UIScreenManager;
using Kestrova::UI::Game::GameScreen::UIWinChooser;

constexpr const char* kWin = "GameUICanvas/GameUI/WinMission";
constexpr const char* kLost = "GameUICanvas/GameUI/LostMission";

// Tests the screens that belong to the mission's own interface, addressed by their path in the
// scene. No screen is described here, and the top bar is left as it is.
class ShippedResultScreensTest : public MissionTest {
protected:
    // Describes a mission without extra objects, so the two screens found are the ones the
    // interface brings along.
    RecordingLevelController* Load() {
        DescribeMission(nlohmann::json::object());
        RecordingLevelController* controller = LoadMission();
        App::SetAudioEnabled(true);
        App::SetMusicEnabled(true);
        Engine::Audio::ClearPlays();
        return controller;
    }
    static UIScreenManager* Screens() { return Engine::FindObjectOfType<UIScreenManager>(true); }
    template <class T>
    static T* At(const std::string& path) {
        // A missing path gives null instead of a crash, so the tests can assert on the result
        // before they use it.
        Engine::GameObject* object = Engine::UI::Driver::Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

TEST_F(ShippedResultScreensTest, TheWinScreenShowsByItsChooserRevealsItsBlocksAndCountsTheRewardUp) {
    RecordingLevelController* controller = Load();
    ASSERT_NE(controller, nullptr);
    auto* win = At<UIWinMission>(kWin);
    ASSERT_NE(win, nullptr);
    // A search by type must come to the same screen as the path; a second win screen somewhere in
    // the scene could otherwise receive the reward instead.
    ASSERT_EQ(Engine::FindObjectOfType<UIWinMission>(true), win) << "the controller finds the shipped screen";
    controller->ComputeHeadshot();
    const int64_t total = 800 + controller->HeadshotsReward();
    win->SetInfo("CITY 1", "WELL DONE", RewardsData::Info(800, 0, 0, 40));
    EXPECT_EQ(At<Engine::UI::CanvasGroup>(std::string(kWin) + "/Rewards")->alpha, 0.0f);

    Engine::Time::set_timeScale(0.0f);
    // Opened through its chooser, which has to bring up the win screen and put the HUD away.
    Screens()->ShowScreen<UIWinChooser>();
    EXPECT_TRUE(Visible(kWin));
    EXPECT_FALSE(Visible(MissionTests::kHud));
    // The authored timings are not known to the test, so it allows a generous four seconds of real
    // time with the game standing still.
    TestSupport::Driver::StepSeconds(4.0f);
    Engine::Time::set_timeScale(1.0f);
    EXPECT_FALSE(win->SequenceRunning());
    EXPECT_EQ(At<Engine::UI::CanvasGroup>(std::string(kWin) + "/Rewards")->alpha, 1.0f);
    EXPECT_EQ(At<Engine::UI::CanvasGroup>(std::string(kWin) + "/Buttons")->alpha, 1.0f);
    EXPECT_EQ(Text(std::string(kWin) + "/Title"), "CITY 1");
    EXPECT_EQ(Text(std::string(kWin) + "/Rewards/MissionReward/Label"), FormattedString(800));
    EXPECT_EQ(Text(std::string(kWin) + "/Rewards/TotalReward/Label"), FormattedString(total));
    int jingles = 0, hits = 0;
    for (const Engine::AudioPlay& play : Engine::Audio::Plays()) {
        if (play.source != "WinMission") continue;
        // The screen's two sounds come from one source and are told apart by clip: one jingle on
        // opening, one hit for each of the four lines.
        jingles += play.clip == "ChangeRegion";
        hits += play.clip == "GetReward";
    }
    EXPECT_EQ(jingles, 1);
    EXPECT_EQ(hits, 4);
    EXPECT_FALSE(Visible(std::string(kWin) + "/Buttons/WatchVideo")) << "no video is ready headless";

    // Next without the controller listening (as the flows leave it) closes the screen.
    Engine::DestroyImmediate(controller);
    // With the controller gone nobody listens to Next, so a click on the real button closes the
    // screen.
    EXPECT_TRUE(Click(std::string(kWin) + "/Buttons/Next"));
    EXPECT_FALSE(Visible(kWin));
}

TEST_F(ShippedResultScreensTest, TheLostScreenShowsTheFailureAndItsBackKeyClosesItWithoutAListener) {
    RecordingLevelController* controller = Load();
    ASSERT_NE(controller, nullptr);
    auto* lost = At<UILostMission>(kLost);
    ASSERT_NE(lost, nullptr);
    lost->SetInfo("TARGET LOST", "Aim above the target.");
    Screens()->ShowScreen<UILostMission>();
    // One frame lets the screen take its place before its texts are read.
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Text(std::string(kLost) + "/Message"), "TARGET LOST");
    EXPECT_EQ(Text(std::string(kLost) + "/Tips"), "Aim above the target.");
    int losing = 0;
    for (const Engine::AudioPlay& play : Engine::Audio::Plays()) losing += play.source == "LostMission" && play.clip == "PlayerDeath";
    EXPECT_EQ(losing, 1);
    int menus = 0;
    Engine::Connection m = lost->Menu.Subscribe([&] { ++menus; });
    // The quit button raises the same event as the back key, here while the controller is still
    // present.
    EXPECT_TRUE(Click(std::string(kLost) + "/Quit"));
    EXPECT_EQ(menus, 1);
    // Both listeners have to go, the test's own and the controller, since any one left would keep
    // the screen open.
    m = {};
    Engine::DestroyImmediate(controller);
    PressBack();
    EXPECT_FALSE(Visible(kLost));
}

}  // namespace
