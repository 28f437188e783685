// The tournament's analytics events: names, parameters in their order, and the level descriptor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "game/state/regions/scenery_data.hpp"
#include "liveops/tournament/analytics/tournament_analystics.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using Analystics::TournamentAnalystics;
using Analystics::TournamentLevelFacts;
using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;

// Records the events sent through the TournamentAnalystics calls and compares their ids, parameter
// keys and values with literals. SetUp creates the AnalysticManager singleton and attaches a
// RecordingAnalysticLogger, so a static call on TournamentAnalystics ends up as an event in
// analytics. The tests then read it back through Only, or through Events when several were sent.
// The level facts built in SetUp point at the fixture's scenery, and the descriptor sent as
// LevelDesc comes from such facts.
class TournamentAnalysticsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AnalysticManager::Create();
        // The manager has to exist before Instance is used, and the logger has to be attached
        // before a test sends anything, or the event would not be recorded here.
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
        scenery.set_name("TournamentScenery4");
        level = {&scenery, "Hard", "D2", 7};
    }
    // Fails the test unless exactly one event has been recorded, then returns the newest. ASSERT
    // needs a function returning void, so a wrong count is reported with EXPECT and the caller's
    // checks still run.
    const RecordingAnalysticLogger::Event& Only() const {
        EXPECT_EQ(analytics->Events().size(), 1u);
        return analytics->Events().back();
    }
    // Lists the keys in the order the event holds them, so comparing the result with a literal
    // vector checks names, count and order at once.
    static std::vector<std::string> Keys(const RecordingAnalysticLogger::Event& event) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : event.parameters) keys.push_back(key);
        return keys;
    }
    std::shared_ptr<RecordingAnalysticLogger> analytics = std::make_shared<RecordingAnalysticLogger>();
    SceneryData scenery;
    TournamentLevelFacts level;
};

TEST_F(TournamentAnalysticsTest, TheLevelDescriptorJoinsSceneryKeysAndThePaddedPlayCount) {
    struct Case {
        TournamentLevelFacts facts;
        std::string text;
    };
    // The scenery TournamentScenery4 contributes 4, and the play count is padded to at least three
    // digits: 7 becomes 007, while 1234 keeps its four. A null scenery reads None, and an empty
    // key keeps its separators, hence the double underscore in None_Easy__000.
    const Case cases[] = {{{&scenery, "Hard", "D2", 7}, "4_Hard_D2_007"},
                          {{&scenery, "Easy", "D0", 1234}, "4_Easy_D0_1234"},
                          {{nullptr, "Easy", "", 0}, "None_Easy__000"}};
    for (const Case& c : cases) EXPECT_EQ(Analystics::GetTournamentLevelDesc(c.facts), c.text);
}

TEST_F(TournamentAnalysticsTest, TheMissionStartSendsItsParametersInOrderUnderTheirOwnSpelling) {
    // The numbers all differ, so a swapped argument shows: 3 must arrive as LevelOrder, 9 as
    // LevelOrderTotoal, 1500 as Points and 42 as RankingPosition.
    TournamentAnalystics::TournamentMissionStarted(level, "330", "ignored", 2, 3, 9, 1500, 42);
    const auto& event = Only();
    EXPECT_EQ(event.eventId, "TournamentMissionStarted");
    EXPECT_FALSE(event.oneTime);
    EXPECT_EQ(Keys(event), (std::vector<std::string>{"Weapon", "TournamentId", "DifficultyLevel", "Points",
                                                     "RankingPosition", "LevelDesc", "LevelOrder", "LevelOrderTotoal"}));
    EXPECT_EQ(event.parameters.at("Weapon"), "None_00") << "no hub, no selected weapon";
    EXPECT_EQ(event.parameters.at("TournamentId"), "330");
    EXPECT_EQ(event.parameters.at("Points"), 1500);
    EXPECT_EQ(event.parameters.at("RankingPosition"), 42);
    EXPECT_EQ(event.parameters.at("LevelDesc"), "4_Hard_D2_007") << "the descriptor, not the caller's text";
    EXPECT_EQ(event.parameters.at("LevelOrder"), 3);
    EXPECT_EQ(event.parameters.at("LevelOrderTotoal"), 9);
}

TEST_F(TournamentAnalysticsTest, TheMissionEndReportsWonOrLoseWithItsFailMessage) {
    struct Case {
        bool reached;
        std::string failMessage;
        std::string status;
    };
    const Case cases[] = {{true, "", "Won"}, {false, "TimeUp", "Lose"}};
    for (const Case& c : cases) {
        // Only expects a single event, so the one from the previous case has to go first.
        analytics->Clear();
        TournamentAnalystics::TournamentMissionFinished(level, 1, 800, 17, c.failMessage, "330", c.reached, 2300, 5, 4, 11);
        const auto& event = Only();
        EXPECT_EQ(event.eventId, "TournamentMissionFinished");
        EXPECT_FALSE(event.oneTime);
        EXPECT_EQ(Keys(event), (std::vector<std::string>{"Weapon", "LevelDesc", "DifficultyLevel", "Score",
                                                         "TimeLeftForCurrentSubEvent", "FailMessage", "Status",
                                                         "TournamentId", "Points", "RankingPosition", "LevelOrder",
                                                         "LevelOrderTotal"}));
        EXPECT_EQ(event.parameters.at("Status"), c.status);
        EXPECT_EQ(event.parameters.at("FailMessage"), c.failMessage);
        EXPECT_EQ(event.parameters.at("Score"), 800);
        EXPECT_EQ(event.parameters.at("TimeLeftForCurrentSubEvent"), 17);
        EXPECT_EQ(event.parameters.at("Points"), 2300);
        EXPECT_EQ(event.parameters.at("LevelOrderTotal"), 11);
    }
}

TEST_F(TournamentAnalysticsTest, TheWeekEventsCarryTheWeekIdAndAreSeparateFromTheMissionEnd) {
    // Two ends in a row, the second with a play count of 0, give two TournamentFinished events;
    // the mission end uses the separate id TournamentMissionFinished.
    TournamentAnalystics::TournamentEventEnded("329", 4);
    TournamentAnalystics::TournamentEventEnded("330", 0);
    TournamentAnalystics::TournamentEventStart("331");
    TournamentAnalystics::TournamentRegisteredName("331", "Hawk");
    const auto& events = analytics->Events();
    // Fatal, because the lines below index up to events[3].
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].eventId, "TournamentFinished");
    EXPECT_EQ(Keys(events[0]), (std::vector<std::string>{"TournamentId", "PlayCount"}));
    EXPECT_EQ(events[0].parameters.at("TournamentId"), "329");
    EXPECT_EQ(events[0].parameters.at("PlayCount"), 4);
    EXPECT_EQ(events[1].eventId, "TournamentFinished");
    EXPECT_EQ(events[2].eventId, "TournamentStarted");
    EXPECT_EQ(Keys(events[2]), std::vector<std::string>{"TournamentId"});
    EXPECT_EQ(events[3].eventId, "TournamentRegisteredName");
    EXPECT_EQ(Keys(events[3]), (std::vector<std::string>{"TournamentId", "PlayerName"}));
    EXPECT_EQ(events[3].parameters.at("PlayerName"), "Hawk");
    for (const auto& event : events) EXPECT_FALSE(event.oneTime) << event.eventId;
}

}  // namespace
