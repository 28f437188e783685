// The mission vocabulary of the analytics: event names by region and type, the level number text, and
// which kinds of level log a start and a loss.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/memory_source.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "tests/game/state/app_hub_fixture.hpp"

namespace {

using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;

// Checks the vocabulary against real campaign data. AddContent puts lengthened copies of two
// region files in a memory source, SetUp brings up the hub and installs the vocabulary, and the
// tests then call Mission::LevelAnalytics() as a mission would and read the recorder.
class KestrovaAnalysticsMissionTest : public AppHubTests::AppHubTest {
protected:
    // The shipped regions past the first have three normal levels: the third region gets fifteen and the
    // fourth eight, so the level numbers take two digits and the top region's top level can be 14.
    void AddContent() override {
        // Files are numbered from 1 and Regions().At from 0: Region3 is At(2), the top region of
        // the level text test, and Region4 is At(3), whose last level is index 7.
        Lengthen(3, 15);
        Lengthen(4, 8);
        Engine::Content::AddSource(source, 1);
    }
    void Lengthen(int regionFile, int levels) {
        const std::string path = "resources/Campaign/Regions/Region" + std::to_string(regionFile) + ".json";
        // Reads the shipped file straight from disk, so the copy keeps everything but the added
        // levels.
        std::ifstream file(std::string(KESTROVA_CONTENT_DIR) + "/" + path);
        nlohmann::json region = nlohmann::json::parse(file);
        auto& normal = region["fields"]["_normalLevelsData"];
        // Starts at the present size, so shipped levels stay in place and only the missing ones
        // are appended: from 3 to 15 adds indexes 3 to 14. A region that is already long enough
        // gets none.
        for (int i = static_cast<int>(normal.size()); i < levels; ++i) {
            const std::string name = "VocabularyLevel" + std::to_string(regionFile) + "_" + std::to_string(i);
            source->Set("resources/Tests/" + name + ".json",
                        R"({"type": "NormalLevelData", "fields": {"_uniqueId": ")" + name + R"("}})");
            // "@Tests/<name>" refers to the asset stored just above as
            // "resources/Tests/<name>.json". The two spellings must stay in step or the region
            // points at a level that does not exist.
            normal.push_back("@Tests/" + name);
        }
        // Stored under the shipped path, so the hub asks for the region as usual and gets the
        // longer one.
        source->Set(path, region.dump());
    }
    void SetUp() override {
        AppHubTest::SetUp();
        Hub();
        logger = std::make_shared<RecordingAnalysticLogger>();
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(logger);
        KestrovaAnalystics::Install();
    }
    static LevelData* Level(int region, int index) { return App::User()->Regions().At(region)->NormalLevels()->At(index); }
    std::shared_ptr<RecordingAnalysticLogger> logger;
    // Made by its initialiser and not in SetUp like the logger, because AddContent already fills
    // it.
    std::shared_ptr<Engine::MemorySource> source = std::make_shared<Engine::MemorySource>();
};

}  // namespace

TEST_F(KestrovaAnalysticsMissionTest, StartWinAndLossAreNamedByRegionAndTypeAndCarryTheLevelNumber) {
    // `desc` is the full level text, and `suffix` and `number` are its two halves: "3_N_007" gives
    // the event suffix "3_N" and the LevelDesc parameter "007".
    struct Case {
        int region, index;
        std::string desc, suffix, number;
    };
    for (const Case& c : {Case{1, 2, "1_N_002", "1_N", "002"}, Case{3, 7, "3_N_007", "3_N", "007"}}) {
        SCOPED_TRACE(c.desc);
        // Both cases share one recorder, so it is emptied for the events of each case to be found
        // at 0 to 3.
        logger->Clear();
        LevelData* level = Level(c.region, c.index);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(KestrovaAnalystics::GetLevelDesc(level), c.desc);
        Mission::LevelAnalytics().StartLevel(*level);
        Mission::LevelAnalytics().WinLevel(*level);
        // An empty fail message is logged as "None", so the parameter is present on every loss.
        Mission::LevelAnalytics().LoseLevel(*level, "");
        Mission::LevelAnalytics().LoseLevel(*level, "BombExploded");
        ASSERT_EQ(logger->Events().size(), 4u);
        EXPECT_EQ(logger->Events()[0].eventId, "StartLevel_" + c.suffix);
        EXPECT_EQ(logger->Events()[1].eventId, "WonLevel_" + c.suffix);
        EXPECT_EQ(logger->Events()[2].eventId, "LoseLevel_" + c.suffix);
        for (const auto& event : logger->Events()) EXPECT_EQ(event.parameters.at("LevelDesc"), c.number);
        EXPECT_EQ(logger->Events()[2].parameters.at("FailMessage"), "None");
        EXPECT_EQ(logger->Events()[3].parameters.at("FailMessage"), "BombExploded");
    }
    EXPECT_TRUE(Mission::RecordedLevelAnalytics().lines.empty()) << "the stand-in no longer answers";
}

TEST_F(KestrovaAnalysticsMissionTest, TheTopLevelTextReadsTheTopRegionItsTopNormalLevelRepetitionWinsAndPlays) {
    EXPECT_EQ(KestrovaAnalystics::TopLevelDesc(), "0_N000S000R000M000_000-000-000-000") << "a fresh profile";
    User::RegionList& regions = App::User()->Regions();
    for (int region = 0; region < 2; ++region)
        for (LevelData* level : regions.At(region)->NormalLevels()->Levels()) level->SetIsCompleted(true);
    RegionData* top = regions.At(2);
    top->Unlock();
    // Completes indexes 0 to 13 of fifteen, which leaves index 14 as the top level and gives N014.
    // With the three shipped levels the number could not reach two digits.
    for (int index = 0; index < 14; ++index) top->NormalLevels()->At(index)->SetIsCompleted(true);
    ASSERT_NE(top->RepetitionLevels(), nullptr);
    ASSERT_NE(top->RepetitionLevels()->At(0), nullptr);
    top->RepetitionLevels()->At(0)->SetNumberOfWins(3);
    // Starts are added up across regions: 50 in region 0 and 7 in region 2 make the 057 after the
    // underscore. The three repetition wins appear as R003.
    regions.At(0)->NormalLevels()->At(0)->SetNumberOfStarts(50);
    top->NormalLevels()->At(3)->SetNumberOfStarts(7);
    EXPECT_EQ(KestrovaAnalystics::TopLevelDesc(), "2_N014S000R003M000_057-000-000-000");
}

TEST_F(KestrovaAnalysticsMissionTest, ATimeEventLevelLogsOnlyItsWinAndRepetitionsCountByWins) {
    LevelData* level = Level(0, 1);
    // Changing the type alone is enough: the level is still a normal level of region 0 in the
    // lists, yet its win is named with T instead of N.
    level->SetLevelType(LevelData::Type::TimeEvent);
    Mission::LevelAnalytics().StartLevel(*level);
    Mission::LevelAnalytics().LoseLevel(*level, "x");
    Mission::LevelAnalytics().WinLevel(*level);
    ASSERT_EQ(logger->Events().size(), 1u);
    EXPECT_EQ(logger->Events()[0].eventId, "WonLevel_0_T");
    // The level's index is 1, so "000" shows that the number is not taken from its place. Logging
    // a win does not raise the level's own win count either.
    EXPECT_EQ(logger->Events()[0].parameters.at("LevelDesc"), "000") << "counted by wins: none yet";
}
