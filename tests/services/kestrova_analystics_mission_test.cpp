// The mission vocabulary of the analytics: event names by region and type, the level number text, and
// which kinds of level log a start and a loss.
#include <gtest/gtest.h>

#include <memory>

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

class KestrovaAnalysticsMissionTest : public AppHubTests::AppHubTest {
protected:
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
};

}  // namespace

TEST_F(KestrovaAnalysticsMissionTest, StartWinAndLossAreNamedByRegionAndTypeAndCarryTheLevelNumber) {
    LevelData* level = Level(1, 2);
    Mission::LevelAnalytics().StartLevel(*level);
    Mission::LevelAnalytics().WinLevel(*level);
    Mission::LevelAnalytics().LoseLevel(*level, "");
    Mission::LevelAnalytics().LoseLevel(*level, "BombExploded");
    ASSERT_EQ(logger->Events().size(), 4u);
    EXPECT_EQ(logger->Events()[0].eventId, "StartLevel_1_N");
    EXPECT_EQ(logger->Events()[1].eventId, "WonLevel_1_N");
    EXPECT_EQ(logger->Events()[2].eventId, "LoseLevel_1_N");
    for (const auto& event : logger->Events()) EXPECT_EQ(event.parameters.at("LevelDesc"), "002");
    EXPECT_EQ(logger->Events()[2].parameters.at("FailMessage"), "None");
    EXPECT_EQ(logger->Events()[3].parameters.at("FailMessage"), "BombExploded");
    EXPECT_TRUE(Mission::RecordedLevelAnalytics().lines.empty()) << "the stand-in no longer answers";
}

TEST_F(KestrovaAnalysticsMissionTest, ATimeEventLevelLogsOnlyItsWinAndRepetitionsCountByWins) {
    LevelData* level = Level(0, 1);
    level->SetLevelType(LevelData::Type::TimeEvent);
    Mission::LevelAnalytics().StartLevel(*level);
    Mission::LevelAnalytics().LoseLevel(*level, "x");
    Mission::LevelAnalytics().WinLevel(*level);
    ASSERT_EQ(logger->Events().size(), 1u);
    EXPECT_EQ(logger->Events()[0].eventId, "WonLevel_0_T");
    EXPECT_EQ(logger->Events()[0].parameters.at("LevelDesc"), "000") << "counted by wins: none yet";
}
