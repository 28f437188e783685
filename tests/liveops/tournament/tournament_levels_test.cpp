// The week's levels, their difficulties, the points table and the week's content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.hpp"
#include "liveops/tournament/tournament_repetition_level_data.hpp"
#include "tests/liveops/tournament/tournament_fixture.hpp"

namespace TournamentTests {
namespace {

// Adds hand-made repetition levels to the shipped week's checks. They are written as JSON into the
// fixture's source and loaded as resources, so the lookups run on loaded assets instead of objects
// filled in by hand.
class TournamentLevelsTest : public TournamentTest {
protected:
    TournamentWeekData* Week() const { return manager->CurrentWeekData(); }
    // A level whose random entries play the given scenes, each with its own difficulty.
    TournamentRepetitionLevelData* Level(const std::string& name, const std::vector<std::string>& scenes) {
        // Entries and difficulties are paired by position. Level("SceneLookup", {"SceneA",
        // "SceneB", "SceneA"}) writes SceneLookupEntry0 to 2 and SceneLookupDifficulty0 to 2 with
        // target scores 100, 200 and 300, then a level listing both in that order. The name is
        // part of each path, so a second call with the same name writes over the first one's
        // assets.
        std::string entries, difficulties;
        for (size_t i = 0; i < scenes.size(); ++i) {
            const std::string entry = name + "Entry" + std::to_string(i);
            const std::string difficulty = name + "Difficulty" + std::to_string(i);
            source->Set("resources/Tests/" + entry + ".json",
                        R"({"type": "TournamentSingleRepetitionLevelData", "fields": {"_missionInfo": {"_sceneName": ")" + scenes[i] +
                            R"(", "_missionCode": "M_T"}}})");
            source->Set("resources/Tests/" + difficulty + ".json",
                        R"({"type": "TournamentDifficultyData", "fields": {"_levelTargetScore": )" + std::to_string(100 * (i + 1)) + "}}");
            // Separators go before each item but the first, since JSON allows no trailing comma.
            if (i) {
                entries += ", ";
                difficulties += ", ";
            }
            entries += "\"@Tests/" + entry + "\"";
            difficulties += "\"@Tests/" + difficulty + "\"";
        }
        source->Set("resources/Tests/" + name + ".json", R"({"type": "TournamentRepetitionLevelData", "fields": {"_uniqueId": ")" + name +
                                                             R"(", "_randomLevels": [)" + entries + R"(], "_difficulties": [)" +
                                                             difficulties + "]}}");
        // Loaded last, because the level refers to the entry and difficulty assets by path and
        // they must exist by then.
        return Engine::Resources::Load<TournamentRepetitionLevelData>("Tests/" + name);
    }
    // Just the scene name is filled in, so the lookup cases differ by scene and nothing else.
    static LevelData::MissionInfo Mission(const std::string& scene) {
        LevelData::MissionInfo info;
        info._sceneName = scene;
        return info;
    }
};

TEST_F(TournamentLevelsTest, TheShippedWeekHasFourTournamentLevelsPlacedInItsScenery) {
    // Asserted, not expected, because the lines below dereference the week.
    ASSERT_NE(Week(), nullptr);
    EXPECT_EQ(manager->AllWeeks().size(), 1u);
    const std::vector<LevelData*> levels = manager->Levels();
    ASSERT_EQ(levels.size(), 4u);
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(levels[i]->IsTournament());
        // Level numbers count from 0 within the week, so the four levels carry 0 to 3.
        EXPECT_EQ(levels[i]->Number(), static_cast<int32_t>(i));
        EXPECT_EQ(levels[i]->Scenery(), Week()->Scenery());
        EXPECT_FALSE(levels[i]->RequirementsBlockProgress());
    }
    EXPECT_EQ(manager->DifficultyCount(), 4);
    std::vector<int32_t> unlocks;
    for (TournamentDifficultyData* difficulty : manager->DifficultyDatas()) {
        ASSERT_NE(difficulty, nullptr);
        unlocks.push_back(difficulty->UnlockScore());
    }
    // The thresholds rise with the index, and the first is 0, so a player without points has a
    // difficulty to play.
    EXPECT_EQ(unlocks, (std::vector<int32_t>{0, 300, 900, 2000}));
    EXPECT_EQ(manager->Weeks().currentWeek, Week()->Scenery());
    EXPECT_EQ(manager->Weeks().allWeeks, (std::vector<SceneryData*>{Week()->Scenery()}));
}

TEST_F(TournamentLevelsTest, DifficultiesAreFoundByIndexWithinTheWeek) {
    // The difficulty count follows the week's level list. Dropping one of the four levels leaves
    // 3, so 2 becomes the last valid index, and 3 and -1 must give null instead of reading out of
    // range.
    Week()->_levels.pop_back();
    ASSERT_EQ(manager->DifficultyCount(), 3);
    EXPECT_NE(manager->GetDifficultyData(0), nullptr);
    EXPECT_NE(manager->GetDifficultyData(2), nullptr);
    EXPECT_EQ(manager->GetDifficultyData(3), nullptr);
    EXPECT_EQ(manager->GetDifficultyData(-1), nullptr);
    manager->SetDifficultyLevel(1);
    EXPECT_EQ(manager->CurrentDifficultyData(), manager->GetDifficultyData(1));
}

TEST_F(TournamentLevelsTest, AMissionFindsTheDifficultyOfTheFirstEntryPlayingItsScene) {
    TournamentRepetitionLevelData* level = Level("SceneLookup", {"SceneA", "SceneB", "SceneA"});
    ASSERT_NE(level, nullptr);
    struct Case {
        const char* scene;
        int difficulty;  // index in the level's list, -1 for none
    };
    // SceneA is played by entries 0 and 2, and the answer must be difficulty 0 (target score 100),
    // not 2 (target score 300). An unknown or empty scene finds none.
    for (const Case& c : {Case{"SceneA", 0}, Case{"SceneB", 1}, Case{"SceneC", -1}, Case{"", -1}}) {
        SCOPED_TRACE(c.scene);
        TournamentDifficultyData* expected = c.difficulty < 0 ? nullptr : level->Difficulties()[static_cast<size_t>(c.difficulty)].get();
        EXPECT_EQ(level->GetDifficultyData(Mission(c.scene)), expected);
    }
    // Three entries now face a single difficulty. SceneB still matches entry 1, but the list ends
    // at index 0, so the lookup has to check the list's size before indexing.
    level->_difficulties.resize(1);
    EXPECT_EQ(level->GetDifficultyData(Mission("SceneB")), nullptr) << "an entry past the difficulty list has none";
}

TEST_F(TournamentLevelsTest, ADifficultyUnlocksWhenUnsyncedPointsLiftTheWeekScore) {
    TournamentDifficultyData* difficulty = manager->GetDifficultyData(1);
    ASSERT_NE(difficulty, nullptr);
    ASSERT_EQ(difficulty->UnlockScore(), 300);
    // The accepted score alone is compared first: 250 is below 300, and 300 - 250 leaves 50 to
    // earn.
    manager->Player().SetAcceptedScore(250);
    EXPECT_FALSE(difficulty->Unlocked());
    EXPECT_EQ(difficulty->UnlockScoreNeed(), 50);
    // Points not yet uploaded count at once: 250 + 50 = 300, and reaching the threshold exactly is
    // enough.
    manager->Player().SetUnsyncedEarnedPoints(50);
    EXPECT_TRUE(difficulty->Unlocked());
    EXPECT_EQ(difficulty->UnlockScoreNeed(), 0);
    // 250 + 500 = 750 is 450 over the threshold, and the need is held at 0.
    manager->Player().SetUnsyncedEarnedPoints(500);
    EXPECT_EQ(difficulty->UnlockScoreNeed(), 0) << "never negative";
}

TEST_F(TournamentLevelsTest, EnemyKindsScoreByTheirFirstTableRowAndMissingKindsScoreNothing) {
    EXPECT_EQ(manager->GetScore(TournamentTargetType::RifleMan), 1);
    EXPECT_EQ(manager->GetScore(TournamentTargetType::Kestrova), 5);
    // The whole table is replaced. Drone has two rows, 4 and 9, and the earlier one decides.
    // Zombie has no row and gives 0 instead of an error.
    manager->_tournamentEnemiesScoreConfig = {{TournamentTargetType::Drone, 4}, {TournamentTargetType::Drone, 9}};
    EXPECT_EQ(manager->GetScore(TournamentTargetType::Drone), 4);
    EXPECT_EQ(manager->GetScore(TournamentTargetType::Zombie), 0);
}

TEST_F(TournamentLevelsTest, EachStartedRunGivesTheLevelsANewSeed) {
    auto* level = dynamic_cast<TournamentRepetitionLevelData*>(manager->Levels().front());
    ASSERT_NE(level, nullptr);
    // The list starts with the seed from before the first run, so three runs give four seeds and
    // three comparisons. Just neighbouring runs are compared; a seed that came back two runs later
    // would not fail here.
    std::vector<int32_t> seeds{level->RepetitionSeed()};
    for (int run = 0; run < 3; ++run) {
        manager->IncrementPlayCount();
        seeds.push_back(level->RepetitionSeed());
    }
    EXPECT_EQ(manager->TotalPlayCount(), 3);
    EXPECT_EQ(manager->PlayCount(), 3);
    for (size_t i = 1; i < seeds.size(); ++i) EXPECT_NE(seeds[i], seeds[i - 1]) << "run " << i;
}

TEST_F(TournamentLevelsTest, TheWeeksContentGoesThroughTheBundleManagerWithItsScenery) {
    ASSERT_NE(App::Bundles(), nullptr);
    const std::shared_ptr<TournamentBundleDownloader>& downloader = Week()->Downloader();
    ASSERT_NE(downloader, nullptr);
    EXPECT_EQ(Week()->Downloader(), downloader) << "made once";
    // Compared with the bundle manager's own answer, not with a fixed true or false, so the check
    // holds whether or not the content is present on the machine.
    EXPECT_EQ(manager->IsReady(), App::Bundles()->IsTournamentReady(Week()->Scenery()));
    EXPECT_EQ(manager->IsCached(), App::Bundles()->IsTournamentCached(Week()->Scenery()));
    // Stands in for the download screen and keeps what it is handed, so the test can see that it
    // is the week's own downloader and not a second one.
    struct View : ::Player::Mod::IBundleDownloaderView {
        void SetSelectedBundle(std::shared_ptr<HVFramework::Core::AssetBundles::IBundleDownloader> d) override { selected = d; }
        std::shared_ptr<HVFramework::Core::AssetBundles::IBundleDownloader> selected;
    } view;
    manager->InjectDownloader(view);
    EXPECT_EQ(view.selected, downloader);
    Week()->_levels.clear();
    // With no weeks left, the readiness check, the request and the level list must each cope with
    // having no current week.
    manager->_weeks.clear();
    EXPECT_FALSE(manager->IsReady()) << "no week, no content";
    manager->Request();
    EXPECT_TRUE(manager->Levels().empty());
}

TEST_F(TournamentLevelsTest, TheHubConfiguresTheClientsUserAgentOnTheManager) {
    EXPECT_EQ(manager->UserAgentName(), "TournamentClient");
    EXPECT_EQ(manager->UserAgentValue(), "1");
}

}  // namespace
}  // namespace TournamentTests
