// The shooting range in a described mission in play: waves of the shipped plate target on lanes, the
// depth steps of one lane, empty waves drawn again, the plate's hit zones, sliding plates, and the
// target counter's draw, HUD lines and repeating end actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "framework/random/random_generator.hpp"
#include "game/mission/hitable.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/mission/random/range_control.hpp"
#include "game/mission/random/range_target.hpp"
#include "game/mission/random/target_counter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/game/mission/shipped_road_fixture.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/shipped_types.hpp"

namespace MissionTests {
namespace {

using RandomMission::RangeControl;
using RandomMission::RangeTarget;
using RandomMission::TargetCounter;
using TestSupport::Driver;

// Plays a described mission with a target range and a target counter, stepping frames and reading
// plates, controller and HUD to check waves, hits, sliding and end actions. Play lays a test's
// fields over defaults, loads the mission, keeps pointers to its controller, range and counter,
// and normally starts it. Tests that play several missions call FreshRun before each, since those
// pointers belong to one loaded mission. Eliminations reach the counter through the level
// controller, so a test can fell a plate or report a target directly. The last test loads a
// shipped scene through another fixture.
class ShootingRangeTest : public MissionTest {
protected:
    // The types and the content source are set up again after NextRun(), because the next Play
    // needs both to load its mission.
    void FreshRun() {
        NextRun();
        TestSupport::RegisterShippedTypes();
        Engine::RegisterType<RecordingLevelController>("Tests.RecordingLevelController");
        Engine::Content::AddSource(source, 10);
    }

    // A mission (no target-zero win) with the range "Range" of the shipped plate and the counter
    // "Counter", their fields over these defaults; in play unless `start` is false.
    void Play(const nlohmann::json& rangeFields, const nlohmann::json& counterFields = nlohmann::json::object(), bool start = true) {
        // The maximum of a whole-number range is exclusive: a wave size of 1 to 2 always gives one
        // target. The lane spans its offset plus and minus half its amplitude, here x from 2 - 3 =
        // -1 to 2 + 3 = 5.
        nlohmann::json range = {{"_lanes", {{{"Amplitude", 6}, {"Distance", 40}, {"Height", 1}, {"Offset", 2}}}},
                                {"_waveSize", {{"Min", 1}, {"Max", 2}}},
                                {"_targetSpacing", 2},
                                {"_targetPrefabs", {"@Range/PlateTarget"}},
                                {"_movingChance", 0},
                                {"_movingTargetSpeed", {{"Min", 2}, {"Max", 3}}},
                                {"_height", {{"Min", 0}, {"Max", 0}}}};
        // Play({}) passes a JSON null, on which update would throw, hence the check. The merge is
        // shallow: a given key replaces the whole default, so a test must write both Min and Max,
        // or a complete lane.
        if (rangeFields.is_object()) range.update(rangeFields);
        nlohmann::json counter = {{"_targetsToKill", {{"Min", 10}, {"Max", 11}}}, {"_secondsPerTarget", 2}, {"_extraSeconds", 5},
                                  {"_hudCounterKey", "Targets"}, {"_hudTimerKey", "Time"}};
        if (counterFields.is_object()) counter.update(counterFields);
        DescribeMission({{"_winOnTargetZero", false}},
                        {{{"name", "Range"}, {"components", {{{"type", "RandomMission.RangeControl"}, {"fields", range}}}}},
                         {{"name", "Counter"}, {"components", {{{"type", "RandomMission.TargetCounter"}, {"fields", counter}}}}}});
        controller = LoadMission();
        ASSERT_NE(controller, nullptr);
        rangeControl = Engine::GameObject::Find("Range")->GetComponent<RangeControl>();
        counterComponent = Engine::GameObject::Find("Counter")->GetComponent<TargetCounter>();
        ASSERT_TRUE(rangeControl && counterComponent);
        if (!start) return;
        Briefing()->OnStartMission();
        // The first wave stands after these frames, so callers can read Wave() at once.
        Driver::StepFrames(2);
    }

    // Targets come in placement order. Destroyed objects are skipped, while a live object without
    // a RangeTarget gives a null entry, which is why tests check the pointers. The pointers are
    // good only until the wave is replaced.
    std::vector<RangeTarget*> Wave() const {
        std::vector<RangeTarget*> targets;
        for (const auto& object : rangeControl->CurrentWave())
            if (object) targets.push_back(object->GetComponent<RangeTarget>());
        return targets;
    }
    // The zone must name a child of the plate that carries a Hitable, as neither lookup is
    // checked.
    static void Hit(RangeTarget* target, const std::string& zone) {
        target->transform()->Find(zone)->GetComponent<Hitable>()->TakeHit(1.0, {}, {}, {});
    }
    static Kestrova::UI::Game::GameScreen::UIHUD* Hud() { return LevelController::Instance()->HUD(); }

    RecordingLevelController* controller = nullptr;
    RangeControl* rangeControl = nullptr;
    TargetCounter* counterComponent = nullptr;
};

TEST_F(ShootingRangeTest, FiveTargetsOfOneLaneStandZeroOneTwoThreeAndThreeSpacingsBackAcrossTheLane) {
    // 5 to 6 with an exclusive maximum is exactly five, one more than the four depth steps, so the
    // last depth has to repeat.
    Play({{"_waveSize", {{"Min", 5}, {"Max", 6}}}});
    const std::vector<RangeTarget*> wave = Wave();
    ASSERT_EQ(wave.size(), 5u);
    std::vector<float> depths;
    for (RangeTarget* target : wave) {
        ASSERT_NE(target, nullptr);
        const Engine::Vector3 at = target->transform()->position();
        depths.push_back(at.z);
        // The drawn x stays within the lane, 2 - 3 to 2 + 3. The height is exact because _height
        // is drawn from 0 to 0, leaving the lane's 1.
        EXPECT_GE(at.x, -1.0f);
        EXPECT_LE(at.x, 5.0f);
        EXPECT_FLOAT_EQ(at.y, 1.0f);
        EXPECT_FALSE(target->Moving());
    }
    // Distance 40 plus 0, 1, 2, 3 and 3 spacings of 2: the fifth target shares depth 46 with the
    // fourth.
    EXPECT_EQ(depths, (std::vector<float>{40, 42, 44, 46, 46})) << "in the order they were placed";
    Driver::StepFrames(1);
    EXPECT_EQ(controller->TargetCount(), 5) << "every plate is a mission target";
}

TEST_F(ShootingRangeTest, NoWaveBeforeTheStartAndAnEmptyWaveIsDrawnAgainInTheNextFrame) {
    Play({}, nlohmann::json::object(), false);
    Driver::StepFrames(5);
    EXPECT_TRUE(rangeControl->CurrentWave().empty()) << "idle until the mission starts";
    Briefing()->OnStartMission();
    Driver::StepFrames(2);
    ASSERT_EQ(Wave().size(), 1u) << "the first wave comes in the first frame of play";
    // 0 to 1 always draws zero targets, which forces an empty wave.
    rangeControl->_waveSize = {0, 1};
    // A Ref turns false once its object is destroyed, so it can be asked about the old plate after
    // the replacement.
    const Engine::Ref<Engine::GameObject> old = rangeControl->CurrentWave()[0];
    rangeControl->NewWave();
    EXPECT_TRUE(rangeControl->CurrentWave().empty());
    // An empty wave counts as cleared, and that is what brings a new draw in the next frame.
    EXPECT_TRUE(rangeControl->IsWaveCleared());
    // Set before the step, so the repeated draw uses it and gives two targets.
    rangeControl->_waveSize = {2, 3};
    Driver::StepFrames(1);
    EXPECT_FALSE(old) << "the replaced wave is destroyed";
    EXPECT_EQ(Wave().size(), 2u);
}

TEST_F(ShootingRangeTest, HeadAndUpperHitsFellAPlateALowHitNeedsASecondAndAFallingPlateCountsNoMore) {
    struct Case {
        const char* name;
        std::vector<std::string> hits;
        int headshots;
    };
    // Each case ends in exactly one elimination. The two double cases with a head hit show that a
    // falling plate ignores further hits: "head twice" still scores one headshot, and "upper then
    // head" scores none because the plate was already down.
    for (const Case& c : {Case{"head", {"Head"}, 1}, Case{"upper body", {"UpperBody"}, 0}, Case{"two low", {"LowerBody", "LowerBody"}, 0},
                          Case{"head twice", {"Head", "Head"}, 1}, Case{"upper then head", {"UpperBody", "Head"}, 0}}) {
        SCOPED_TRACE(c.name);
        FreshRun();
        Play({});
        Driver::StepFrames(1);  // the plate has started
        ASSERT_EQ(Wave().size(), 1u);
        RangeTarget* plate = Wave()[0];
        int headshots = 0;
        std::vector<Engine::GameObject*> eliminated;
        Engine::Connection a = controller->HeadshotScored.Subscribe([&] { ++headshots; });
        Engine::Connection b = controller->TargetEliminated.Subscribe([&](Engine::GameObject* o, int) { eliminated.push_back(o); });
        // No frame passes between the hits, so a second one meets the plate in the state the first
        // left it in. The events are raised within the calls, so the subscriptions must come
        // first.
        for (const std::string& zone : c.hits) Hit(plate, zone);
        EXPECT_EQ(headshots, c.headshots);
        ASSERT_EQ(eliminated.size(), 1u);
        EXPECT_EQ(eliminated[0], plate->gameObject());
        EXPECT_TRUE(plate->IsDisabled());
        // The animator needs a frame to enter the falling state.
        Driver::StepFrames(1);
        EXPECT_TRUE(plate->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Fall"));
        // Taken while the plate exists; the raw plate pointer must not be used once the wave is
        // replaced.
        const Engine::Ref<Engine::GameObject> felled = plate->gameObject();
        Driver::StepSeconds(0.4f);
        EXPECT_TRUE(felled->activeSelf()) << "falls for its feedback time";
        // Together with the 0.4 seconds above this passes the feedback time. The extra frame lets
        // the range see the cleared wave and replace it.
        Driver::StepSeconds(0.2f);
        Driver::StepFrames(1);
        EXPECT_FALSE(felled) << "switched off, then replaced with the wave";
        EXPECT_EQ(Wave().size(), 1u);
    }

    FreshRun();
    Play({});
    RangeTarget* plate = Wave()[0];
    Hit(plate, "LowerBody");
    EXPECT_FALSE(plate->IsDisabled()) << "one low hit stands";
}

TEST_F(ShootingRangeTest, SlidingPlatesDrawTheirEndsFromZeroNotTheLaneAndGoToTheirLowerEndFirst) {
    // A lane from x = 8 to 12: the ends are drawn in [-2, x] and [x, 2], so a plate slides from where it
    // stands (its upper end) to somewhere left of it, down to x = -2.
    Play({{"_lanes", {{{"Amplitude", 4}, {"Distance", 30}, {"Height", 0}, {"Offset", 10}}}}, {"_movingChance", 1},
          {"_waveSize", {{"Min", 6}, {"Max", 7}}}});
    ASSERT_EQ(Wave().size(), 6u);
    for (RangeTarget* plate : Wave()) {
        ASSERT_NE(plate, nullptr);
        EXPECT_TRUE(plate->Moving());
        // A plate standing at x = 9 draws its upper end between 9 and 2, never above 9, and the
        // end is then widened to include the plate, which makes it 9. So the upper end is the
        // plate's own place in the lane, 8 to 12.
        EXPECT_GE(plate->MaxPosition().x, 8.0f);
        EXPECT_LE(plate->MaxPosition().x, 12.0f);
        EXPECT_GE(plate->MinPosition().x, -2.0f);
        EXPECT_LE(plate->MinPosition().x, plate->MaxPosition().x);
    }

    // One plate at x = 1 between -1.5 and 1.8: down to the lower end, back up to the upper one.
    RangeTarget* plate = Wave()[0];
    // The position must be set before SetMoving, which fits the ends around where the plate
    // stands. Here x = 1 already lies between them, so both are kept as given.
    plate->transform()->set_position({1, 0, 30});
    plate->SetMoving(-1.5f, 1.8f, 3.0f);
    EXPECT_FLOAT_EQ(plate->MinPosition().x, -1.5f);
    EXPECT_FLOAT_EQ(plate->MaxPosition().x, 1.8f);
    // The lowest point is gathered inside the condition, once per check, because by the time
    // MovingRight() is true the plate may already be on its way back.
    float lowest = 1.0f;
    ASSERT_TRUE(Driver::StepUntil([&] {
        lowest = std::min(lowest, plate->transform()->position().x);
        return plate->MovingRight();
    }, 1200));
    // The plate turns within 0.05 of an end and does not pass it: between -1.5 and -1.45 on the
    // left, between 1.75 and 1.8 on the right, with 0.001 allowed for rounding.
    EXPECT_LT(lowest, -1.45f + 1e-3f);
    EXPECT_GE(lowest, -1.5f - 1e-3f);
    ASSERT_TRUE(Driver::StepUntil([&] { return !plate->MovingRight(); }, 1200));
    EXPECT_GT(plate->transform()->position().x, 1.75f - 1e-3f);
    EXPECT_LE(plate->transform()->position().x, 1.8f + 1e-3f);

    // The ends widen to include where the plate stands.
    plate->transform()->set_position({1, 0, 30});
    // The ends are given crosswise, the lower above the plate and the upper below it. The lower
    // becomes min(1.5, 1) = 1 and the upper max(0.5, 1) = 1, so the plate has no way to go.
    plate->SetMoving(1.5f, 0.5f, 3.0f);
    EXPECT_FLOAT_EQ(plate->MinPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(plate->MaxPosition().x, 1.0f);
}

TEST_F(ShootingRangeTest, TheCounterDrawsItsTargetsAndTimeAndShowsTheTimeFirstPlainThenAsATimer) {
    struct Case {
        float min, max, perTarget, extra;
        int targets;
        const char* first;
        const char* next;
    };
    // The time is targets times seconds per target plus the extra: 10 * 2 + 5 = 25, 40 * 2 + 5 =
    // 85, 3 * 1.5 + 0 = 4.5. The first text is that plain number; later ones are cut to whole
    // seconds, with minutes from 60 up, so just under 85 reads "1:24" and just under 4.5 reads
    // "4".
    for (const Case& c : {Case{10, 11, 2, 5, 10, "25", "24"}, Case{40, 41, 2, 5, 40, "85", "1:24"}, Case{3, 4, 1.5f, 0, 3, "4.5", "4"}}) {
        SCOPED_TRACE(c.first);
        FreshRun();
        Play({}, {{"_targetsToKill", {{"Min", c.min}, {"Max", c.max}}}, {"_secondsPerTarget", c.perTarget}, {"_extraSeconds", c.extra}},
             false);
        const float time = static_cast<float>(c.targets) * c.perTarget + c.extra;
        EXPECT_EQ(counterComponent->TotalTargets(), c.targets);
        EXPECT_FLOAT_EQ(counterComponent->TotalTime(), time);
        EXPECT_FLOAT_EQ(controller->TargetTime(), time) << "the mission's target time";
        EXPECT_FALSE(Hud()->ShowOnScreenInfo2()) << "nothing shown before the start";
        Briefing()->OnStartMission();
        // Stops in the first frame in which the counter runs, as the plain text is soon replaced.
        // Play's own start steps two frames and could miss it, so the mission is started here by
        // hand.
        ASSERT_TRUE(Driver::StepUntil([&] { return counterComponent->Running(); }, 5));
        EXPECT_TRUE(Hud()->ShowOnScreenInfo1());
        EXPECT_TRUE(Hud()->ShowOnScreenInfo2());
        EXPECT_EQ(Hud()->OnScreenInfoCaption(), "Targets");
        EXPECT_EQ(Hud()->OnScreenInfo2Caption(), "Time");
        EXPECT_EQ(Hud()->OnScreenInfoCotent(), std::to_string(c.targets));
        EXPECT_EQ(Hud()->OnScreenInfo2Content(), c.first);
        Driver::StepFrames(2);
        EXPECT_EQ(Hud()->OnScreenInfo2Content(), c.next);
    }
}

TEST_F(ShootingRangeTest, CounterEndActionsRunAtZeroAfterTheirDelayAndAgainForEveryLaterEliminationOrFrame) {
    // Builds an end action that sends an event with the given name as its only parameter, by which
    // the watcher below tells the two actions apart.
    auto thrown = [](const char* name) {
        return nlohmann::json{{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {name}}}}}}}};
    };
    // Two targets and 2 * 1 + 0 = 2 seconds. The steps up to the timer check add up to 0.45 + 0.1
    // + 0.6 = 1.15 seconds, so the target actions are tested before the time runs out.
    Play({}, {{"_targetsToKill", {{"Min", 2}, {"Max", 3}}}, {"_secondsPerTarget", 1}, {"_extraSeconds", 0},
              {"_targetCounterEndedDelay", 0.5}, {"_onTargetCounterEnded", thrown("CountDone")}, {"_onTimerEnded", thrown("TimeUp")}});
    int countDone = 0, timeUp = 0;
    Engine::Connection watch = EventManager::Instance()->NotifyEvent.Subscribe([&](const EventManager::Event& ev) {
        if (ev.parameters == std::vector<std::string>{"CountDone"}) ++countDone;
        if (ev.parameters == std::vector<std::string>{"TimeUp"}) ++timeUp;
    });
    // The object is no plate of the range, and no plate is hit in this test.
    controller->OnTargetEliminated(Engine::GameObject::Create("Stranger"), false);
    EXPECT_EQ(counterComponent->TotalTargets(), 1) << "any target of the level counts";
    EXPECT_EQ(Hud()->OnScreenInfoCotent(), "1");
    controller->OnTargetEliminated(Engine::GameObject::Create("Stranger"), false);
    EXPECT_EQ(counterComponent->TotalTargets(), 0);
    Driver::StepSeconds(0.45f);
    EXPECT_EQ(countDone, 0) << "waits its delay";
    // 0.45 seconds fell short of the 0.5 delay; 0.55 is past it.
    Driver::StepSeconds(0.1f);
    EXPECT_EQ(countDone, 1);
    // The count is already zero, yet the elimination starts the delay anew, and 0.6 seconds covers
    // it.
    controller->OnTargetEliminated(Engine::GameObject::Create("Stranger"), false);
    EXPECT_EQ(counterComponent->TotalTargets(), 0) << "never below zero";
    Driver::StepSeconds(0.6f);
    EXPECT_EQ(countDone, 2) << "each further elimination runs it again";

    EXPECT_EQ(timeUp, 0);
    ASSERT_TRUE(Driver::StepUntil([&] { return timeUp > 0; }, 120));
    EXPECT_LE(counterComponent->TotalTime(), 0.0f);
    Driver::StepFrames(3);
    // One run in the frame that ended the wait, plus one in each of the three frames after it.
    EXPECT_EQ(timeUp, 4) << "once a frame while the time is up";
}

TEST_F(ShootingRangeTest, OnlyTheTemplateIsAMissionDrawTheRestComesFromTheEnginesRandom) {
    // A second template with no hit zones, so a placed target can be told from the plate by its
    // missing "Head" child.
    source->Set("resources/Tests/SecondPlate.json",
                nlohmann::json{{"object", {{"name", "SecondPlate"}, {"components", {{{"type", "RandomMission.RangeTarget"}}}}}}}.dump());
    // Not started, so the range draws no wave of its own and the generator set below serves a
    // single NewWave().
    Play({{"_targetPrefabs", {"@Range/PlateTarget", "@Tests/SecondPlate"}}, {"_waveSize", {{"Min", 8}, {"Max", 9}}}}, nlohmann::json::object(),
         false);
    Framework::RandomGenerator mission(4242);
    RandomMission::LinkedWaypoint::SetMissionRandom(&mission);
    rangeControl->NewWave();
    // The generator is a local of this test, so the shared pointer is cleared as soon as the wave
    // is drawn.
    RandomMission::LinkedWaypoint::SetMissionRandom(nullptr);
    // The same seed repeats the same sequence. If a position or a height also drew from the
    // mission's generator, the replay would fall out of step.
    Framework::RandomGenerator replay(4242);
    ASSERT_EQ(rangeControl->CurrentWave().size(), 8u);
    std::vector<std::string> kinds, expected;
    for (const auto& object : rangeControl->CurrentWave()) {
        kinds.push_back(object->GetComponent<Hitable>() || object->transform()->Find("Head") ? "plate" : "second");
        // Range(0, 2) gives 0 or 1, the index into _targetPrefabs: 0 is the plate, 1 the second
        // template.
        expected.push_back(replay.Range(0, 2) == 0 ? "plate" : "second");
    }
    EXPECT_EQ(kinds, expected) << "one mission draw per target, in placement order";
}

class ShippedShootingRangeTest : public ShippedRoadTest {};

TEST_F(ShippedShootingRangeTest, TheForestRangeStandsItsFirstWaveAndCountsItsPlatesOnTheHud) {
    // The first region's repetition level is the one played: its seed fixes the random layout.
    App::User()->Regions().SetSelectedLevel(*App::User()->Regions().At(0)->RepetitionLevels()->At(0));
    LevelController* controller = LoadMissionSceneByItself("MissionForestRepA");
    ASSERT_NE(controller, nullptr);
    auto* range = Engine::FindObjectOfType<RangeControl>();
    auto* counter = Engine::FindObjectOfType<TargetCounter>();
    ASSERT_TRUE(range && counter);
    const int toHit = counter->TotalTargets();
    EXPECT_GE(toHit, 10);
    EXPECT_LE(toHit, 14);
    // Four seconds for each target plus ten: 12 targets would give 58 seconds.
    EXPECT_FLOAT_EQ(counter->TotalTime(), static_cast<float>(toHit) * 4.0f + 10.0f);
    Briefing()->OnStartMission();
    Driver::StepFrames(3);
    const auto& wave = range->CurrentWave();
    ASSERT_GE(wave.size(), 3u);
    ASSERT_LE(wave.size(), 6u);
    auto* hud = controller->HUD();
    // Compared with the localized text of the keys, so the check does not depend on the language
    // in use.
    EXPECT_EQ(hud->OnScreenInfoCaption(), Engine::Localization::Get("RangeTargetsCaption"));
    EXPECT_EQ(hud->OnScreenInfo2Caption(), Engine::Localization::Get("RangeTimeCaption"));
    EXPECT_EQ(hud->OnScreenInfoCotent(), std::to_string(toHit));

    // A shot's hit on the head zone of the shipped plate fells it and counts.
    RangeTarget* plate = wave[0]->GetComponent<RangeTarget>();
    ASSERT_NE(plate, nullptr);
    plate->transform()->Find("Head")->GetComponent<Hitable>()->TakeHit(1.0, {}, {}, {});
    EXPECT_TRUE(plate->IsDisabled());
    // Read with no frame stepped after the hit: the count and the HUD line change within the call.
    EXPECT_EQ(counter->TotalTargets(), toHit - 1);
    EXPECT_EQ(hud->OnScreenInfoCotent(), std::to_string(toHit - 1));
}

}  // namespace
}  // namespace MissionTests
