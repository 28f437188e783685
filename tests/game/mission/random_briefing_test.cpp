// The random missions' briefings: which keys each kind reads, what it fills them with, the case of the
// result, the wanted poster's crimes, and the choices kept from the short brief for the later texts.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/util/utils_collections.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/mission/random/random_briefings.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using Engine::Localization;
using RandomMission::LinkedWaypoint;

// The briefings with their authored links opened up, as a scene would author them.
struct Barrel : RandomMission::BarrelShootBriefing {
    using MissionBriefing::_missionCode;
    using BarrelShootBriefing::_timer;
};
struct MultiKill : RandomMission::MultiKillBriefing {
    using MissionBriefing::_missionCode;
    using MultiKillBriefing::_timedSpawner;
};
struct Wanted : RandomMission::WantedBriefing {
    using MissionBriefing::_missionCode;
    using WantedBriefing::_ageRange;
    using WantedBriefing::_crimesCommited;
};
struct Range : RandomMission::ShootingRangeBriefing {
    using MissionBriefing::_missionCode;
    using ShootingRangeBriefing::_targetCounter;
};
struct Tournament : RandomMission::TournamentBriefing {
    using MissionBriefing::_missionCode;
};
// Lets a test state the number of targets directly, with no spawning needed.
struct Spawner : TimedSpawner {
    void Set(int total) { _totalCount = total; }
};
// Sets the two values that the shooting range briefing reads, without running a round.
struct Counter : RandomMission::TargetCounter {
    void Set(int targets, float time) {
        _totalTargets = targets;
        _timer = time;
    }
};

// Each call builds a new object, so no choice kept by one briefing leaks into another. T has to
// expose _missionCode, which is why the wrappers above are needed. The code is the prefix of the
// mission's keys: "T_" leads to "T_Brief".
template <class T>
T* Make(const std::string& code = "T_") {
    T* briefing = Engine::GameObject::Create("Controller")->AddComponent<T>();
    briefing->_missionCode = code;
    return briefing;
}

// Each key's text names the key and shows what filled it, so a test reads which key was used.
void KeysShowTheirArguments(const std::vector<std::string>& keys) {
    // Placeholders that get no argument stay visible, so a result also shows how many were passed.
    // "T_Brief" filled with truck and 12 reads "T_Brief(truck;12;{2})", and in capitals
    // "T_BRIEF(TRUCK;12;{2})".
    for (const std::string& key : keys) Localization::Set(key, key + "({0};{1};{2})");
}

class RandomBriefingTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KeysShowTheirArguments({"T_Brief", "T_Briefs", "T_BriefFull", "T_BriefsFull", "T_Win", "T_Lost", "T_LostTip",
                                "T_LostTip2"});
        // Lists with a single entry make each random choice certain, so the tests can compare
        // whole texts.
        Localization::Set("T_TargetTypes", "truck");
        Localization::Set("T_Props", "barrel");
        Localization::Set("LocationTypes", "market");
        Localization::Set("IdentifyTargetTypes", "courier");
    }
    void TearDown() override {
        // The mission generator is shared through LinkedWaypoint, and a test may point it at a
        // local variable. It must be cleared before another test draws from it.
        LinkedWaypoint::SetMissionRandom(nullptr);
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(RandomBriefingTest, TheBarrelBriefShowsTheFirstTimedEventTruncatedAndZeroWithoutEvents) {
    Barrel* briefing = Make<Barrel>();
    auto* timer = briefing->gameObject()->AddComponent<TimedEventThrower>();
    timer->_timedEvent.resize(2);
    // 12.9 tells cutting from rounding: the brief must show 12, not 13. The second event's 40 must
    // not appear at all.
    timer->_timedEvent[0]._time = 12.9f;
    timer->_timedEvent[1]._time = 40.0f;
    briefing->_timer = timer;
    EXPECT_EQ(briefing->GetBriefingShort(), "T_BRIEF(TRUCK;12;{2})");
    EXPECT_EQ(briefing->GetBriefingFull(), "T_BriefFull(truck;barrel;12)");

    Barrel* untimed = Make<Barrel>();
    untimed->_timer = untimed->gameObject()->AddComponent<TimedEventThrower>();
    EXPECT_EQ(untimed->GetBriefingShort(), "T_BRIEF(TRUCK;0;{2})");
    // No timer is linked here, unlike the case above, where a timer exists without events. Both
    // must read 0.
    Barrel* unlinked = Make<Barrel>();
    EXPECT_EQ(unlinked->GetBriefingFull(), "T_BriefFull(truck;barrel;0)");
}

TEST_F(RandomBriefingTest, AMultiKillOfOneTargetUsesTheSingularShortBriefAndThePluralFullBrief) {
    struct Case {
        int total;
        std::string shortBrief, fullBrief;
    };
    // The total decides the short brief: 1 uses "T_Brief" and passes no number, 4 uses "T_Briefs"
    // with the number first. The full brief uses the plural key in both cases.
    for (const Case& c : std::vector<Case>{{1, "T_BRIEF(TRUCK;{1};{2})", "T_BriefsFull(1;truck;market)"},
                                           {4, "T_BRIEFS(4;TRUCK;{2})", "T_BriefsFull(4;truck;market)"}}) {
        SCOPED_TRACE(c.total);
        MultiKill* briefing = Make<MultiKill>();
        auto* spawner = briefing->gameObject()->AddComponent<Spawner>();
        spawner->Set(c.total);
        briefing->_timedSpawner = spawner;
        EXPECT_EQ(briefing->GetBriefingShort(), c.shortBrief);
        EXPECT_EQ(briefing->GetBriefingFull(), c.fullBrief);
        EXPECT_EQ(briefing->GetWinMessage(), "T_WIN(MARKET;{1};{2})") << "the place the full brief chose";
        EXPECT_EQ(briefing->GetLostTipMessage(2), "T_LostTip2(truck;{1};{2})");
    }
}

TEST_F(RandomBriefingTest, TheTournamentShortBriefKeepsItsCaseAndItsFullBriefIsInCapitals) {
    // Doubled braces come out single, which shows that the text passes through formatting even
    // though the tournament has no arguments to fill in.
    Localization::Set("T_Briefs", "Hit {{all}} Five");
    Localization::Set("T_BriefsFull", "Hit all five before the clock");
    Tournament* briefing = Make<Tournament>();
    EXPECT_EQ(briefing->GetBriefingShort(), "Hit {all} Five");
    EXPECT_EQ(briefing->GetBriefingFull(), "HIT ALL FIVE BEFORE THE CLOCK");
    // The win message is put into capitals and the lost message is not.
    EXPECT_EQ(briefing->GetWinMessage(), "T_WIN({0};{1};{2})");
    EXPECT_EQ(briefing->GetLostMessage(), "T_Lost({0};{1};{2})");
}

TEST_F(RandomBriefingTest, TheRangeBriefsShowTheCountersTargetsAndSeconds) {
    Range* briefing = Make<Range>();
    auto* counter = briefing->gameObject()->AddComponent<Counter>();
    // The seconds keep their fraction here, 27.5, whereas the barrel brief cuts its time to whole
    // seconds.
    counter->Set(11, 27.5f);
    briefing->_targetCounter = counter;
    EXPECT_EQ(briefing->GetBriefingShort(), "T_BRIEF(11;27.5;{2})");
    EXPECT_EQ(briefing->GetBriefingFull(), "T_BriefFull(11;27.5;{2})");
    EXPECT_EQ(briefing->GetWinMessage(), "T_WIN({0};{1};{2})");
}

TEST_F(RandomBriefingTest, TheFirstTwoFailsShowLostTipAndTheThirdAndLaterLostTip2ForEveryKind) {
    std::vector<MissionBriefing*> kinds = {Make<Barrel>(), Make<MultiKill>(), Make<Wanted>(), Make<Range>(),
                                           Make<Tournament>()};
    for (MissionBriefing* briefing : kinds) {
        // rfind with position 0 tests for a prefix. The opening bracket belongs to the prefix,
        // because "T_LostTip" alone would also match "T_LostTip2".
        for (int fails : {0, 1}) EXPECT_EQ(briefing->GetLostTipMessage(fails).rfind("T_LostTip(", 0), 0u) << fails;
        for (int fails : {2, 3, 7}) EXPECT_EQ(briefing->GetLostTipMessage(fails).rfind("T_LostTip2(", 0), 0u) << fails;
    }
}

TEST_F(RandomBriefingTest, TheBarrelsPropIsAMissionDrawWhileItsTargetTypeLeavesTheMissionGeneratorAlone) {
    Localization::Set("T_TargetTypes", "truck|van|car");
    Localization::Set("T_Props", "barrel|crate|drum|tank|cask");
    const std::vector<std::string> props = HVFramework::Util::Utils::Split(Localization::Get("T_Props"), "|");
    for (int seed : {3, 77, 1234}) {
        SCOPED_TRACE(seed);
        // Two generators with the same seed: the briefing draws from one, the test from the other.
        // As long as both make the same draws their states agree.
        Framework::RandomGenerator mission(seed), expected(seed);
        LinkedWaypoint::SetMissionRandom(&mission);
        Barrel* briefing = Make<Barrel>();
        briefing->SelectedTargetType();
        EXPECT_EQ(mission.State().x, expected.State().x) << "the target type is a global draw";
        // The twin makes the one draw the briefing should have made, an index from 0 to 4 into the
        // five props.
        EXPECT_EQ(briefing->SelectedProp(), props[static_cast<size_t>(expected.Range(0, 5))]);
        EXPECT_EQ(briefing->SelectedProp(), briefing->SelectedProp()) << "kept once drawn";
        // SelectedProp has been called three times against a single draw by the twin, so equal
        // states prove that the later calls drew nothing.
        EXPECT_EQ(mission.State().x, expected.State().x);
    }
}

TEST_F(RandomBriefingTest, TheWantedPosterListsDistinctCrimesJoinedByCommasWithinTheAuthoredRange) {
    Localization::Set("RandomNames", "Ada|Bo");
    Localization::Set("RandomLastNames", "Kane|Lund");
    Localization::Set("RandomCrimes", "arson|fraud|theft|smuggling|forgery");
    Localization::Set("RandomStreet", "Elm Road");
    Localization::Set("NameFormat", "Name: {0} {1}");
    Localization::Set("AgeFormat", "Born {0}/{1}, age {2}");
    Localization::Set("CrimesHeadline", "Crimes: ");
    Localization::Set("LastSeenFormat", "Last seen: {0}");
    std::set<size_t> counts;
    // The number of crimes is random, so many posters are needed for both possible counts to turn
    // up. If 2 and 3 are equally likely, 60 plays miss one of them about once in 2^59 runs.
    for (int play = 0; play < 60; ++play) {
        Wanted* briefing = Make<Wanted>();
        briefing->_crimesCommited = {2.0f, 4.0f};
        briefing->_ageRange = {30.0f, 31.0f};
        const std::vector<std::string> lines = HVFramework::Util::Utils::Split(briefing->GetBriefingFull(), "\n");
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_TRUE(lines[0] == "Name: Ada Kane" || lines[0] == "Name: Ada Lund" || lines[0] == "Name: Bo Kane" ||
                    lines[0] == "Name: Bo Lund")
            << lines[0];
        EXPECT_TRUE(lines[1].starts_with("Born ") && lines[1].ends_with(", age 30")) << lines[1];
        ASSERT_TRUE(lines[2].starts_with("Crimes: "));
        // The headline "Crimes: " is 8 characters long, so the list of crimes starts at index 8.
        const std::vector<std::string> crimes = HVFramework::Util::Utils::Split(lines[2].substr(8), ", ");
        const std::set<std::string> distinct(crimes.begin(), crimes.end());
        EXPECT_EQ(distinct.size(), crimes.size()) << lines[2];
        for (const std::string& crime : crimes)
            EXPECT_NE(std::string("arson|fraud|theft|smuggling|forgery").find(crime), std::string::npos) << crime;
        counts.insert(crimes.size());
        EXPECT_EQ(lines[3], "Last seen: Elm Road");
    }
    EXPECT_EQ(counts, (std::set<size_t>{2, 3})) << "the upper end is excluded";
}

TEST_F(RandomBriefingTest, AWantedPosterAskingMoreCrimesThanListedNamesEachOnce) {
    Localization::Set("RandomCrimes", "arson|fraud");
    Localization::Set("CrimesHeadline", "");
    Wanted* briefing = Make<Wanted>();
    // This range asks for 5 crimes while the list holds two. The choice has to stop when the list
    // is used up, since five different ones can never be found.
    briefing->_crimesCommited = {5.0f, 6.0f};
    const std::vector<std::string> lines = HVFramework::Util::Utils::Split(briefing->GetBriefingFull(), "\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[2] == "arson, fraud" || lines[2] == "fraud, arson") << lines[2];
}

namespace MissionTests {
namespace {
// Uses the mission fixture because the wanted brief takes its number of targets from a loaded
// level controller.
class RandomBriefingMissionTest : public MissionTest {};
}  // namespace

TEST_F(RandomBriefingMissionTest, AWantedMissionWithThreeTargetsFormatsBriefsWithThreeAndKeepsTheTypeForTheLostMessage) {
    DescribeMission(nlohmann::json::object());
    RecordingLevelController* controller = LoadMission();
    ASSERT_NE(controller, nullptr);
    KeysShowTheirArguments({"T_Brief", "T_Briefs", "T_Lost"});
    Localization::Set("IdentifyTargetTypes", "courier|banker|chef");
    controller->RegisterTarget(Engine::GameObject::Create("Target0"));
    EXPECT_EQ(Make<Wanted>()->GetBriefingShort().rfind("T_BRIEF(", 0), 0u) << "one target: the singular brief";

    // Starts at 1 because Target0 is already registered, which brings the total to 3.
    for (int i = 1; i < 3; ++i) controller->RegisterTarget(Engine::GameObject::Create("Target" + std::to_string(i)));
    Wanted* briefing = Make<Wanted>();
    const std::string brief = briefing->GetBriefingShort();
    ASSERT_TRUE(brief == "T_BRIEFS(3;COURIER;{2})" || brief == "T_BRIEFS(3;BANKER;{2})" || brief == "T_BRIEFS(3;CHEF;{2})")
        << brief;
    // "T_BRIEFS(3;" is 11 characters long, so the type begins at index 11 and runs to the next
    // semicolon. In "T_BRIEFS(3;BANKER;{2})" that semicolon is at 17, which gives 6 characters,
    // "BANKER"; it is lowered next because the lost message keeps the listed case.
    std::string type = brief.substr(11, brief.find(';', 11) - 11);
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(briefing->GetLostMessage(), "T_Lost(" + type + ";{1};{2})") << "the type the short brief chose";
}

}  // namespace MissionTests
