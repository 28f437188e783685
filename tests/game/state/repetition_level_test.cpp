/*
 * Builds repetition levels from JSON resources and checks which variant each one plays as its win
 * count, seed and active scene change. Make writes the variants first, then the level that refers
 * to them, and loads it. The tests move the level on with SetNumberOfWins, Win, Fail or Skip and
 * read the choice back through CurrentLevel, whose argument is the name of the loaded scene. A
 * variant's scene name and mission code are the same string, so one code identifies both.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "framework/random/random_generator.hpp"
#include "game/state/levels/level_context.hpp"
#include "game/state/levels/mission_runtime.hpp"
#include "tests/game/state/campaign_fixture.hpp"
#include "tests/support/fake_clock.hpp"

namespace {

class RepetitionLevelTest : public CampaignTest::CampaignFixture {
protected:
    // Random variants "<name>R<i>" with the weights, fixed variants "<name>F<i>" at the win counts.
    RepetitionLevelData* Make(const std::string& name, const std::vector<double>& weights,
                              const std::vector<int>& fixedWins = {}, const std::string& extra = "") {
        std::vector<std::string> randoms, fixeds;
        for (size_t i = 0; i < weights.size(); ++i) {
            randoms.push_back(name + "R" + std::to_string(i));
            // std::to_string writes a double with six decimals, so 2.0 is stored as 2.000000 and a
            // weight below half a millionth would be stored as zero.
            Put(randoms.back(), "RandomLevel",
                R"({"_weight": )" + std::to_string(weights[i]) + R"(, "_missionInfo": {"_sceneName": ")" + randoms.back() +
                    R"(", "_missionCode": ")" + randoms.back() + R"(", "_missionReward": {"_softCurrency": 50}}})");
        }
        for (size_t i = 0; i < fixedWins.size(); ++i) {
            fixeds.push_back(name + "F" + std::to_string(i));
            Put(fixeds.back(), "FixedLevel",
                R"({"_numberOfWins": )" + std::to_string(fixedWins[i]) + R"(, "_missionInfo": {"_sceneName": ")" +
                    fixeds.back() + R"(", "_missionCode": ")" + fixeds.back() + R"("}})");
        }
        // The extra text is pasted in after the last field and before the closing brace, so it
        // must be empty or start with a comma.
        Put(name, "RepetitionLevelData",
            R"({"_uniqueId": ")" + name + R"(", "_randomLevels": )" + Refs(randoms) + R"(, "_fixedLevels": )" + Refs(fixeds) +
                extra + "}");
        // A failed load comes back as null, so callers can stop with ASSERT_NE before they touch
        // the level.
        auto* level = Load<RepetitionLevelData>(name);
        if (level) level->SetLevelType(LevelData::Type::Repetition);
        return level;
    }
    static std::string CodeOf(const ILevel* variant) { return variant ? variant->MissionInfo().MissionCode() : "none"; }
};

TEST_F(RepetitionLevelTest, TheSeedAddsTheWinsWithWrapAroundAndReplacesABannedSeedOnce) {
    struct Case {
        int32_t initial;
        int32_t wins;
        const char* banned;
        int32_t seed;
    };
    const int32_t max = std::numeric_limits<int32_t>::max();
    // The seed is initial plus wins in 32 bits, and a banned sum is XORed with 12345. So 100 + 3 =
    // 103 is banned and becomes 12382, while 7 + 1 = 8 passes because the ban applies to the sum,
    // not to the initial seed. The sum max + max wraps to -2.
    const Case cases[] = {
        {100, 3, "[103]", 103 ^ 12345},
        {7, 0, "[7, 12350]", 12350},  // the replacement is not tested again
        {7, 1, "[7]", 8},
        {max, 1, "[]", std::numeric_limits<int32_t>::min()},
        {max, max, "[]", -2},
        {0, 0, "[]", 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.initial) + " + " + std::to_string(c.wins));
        auto* level = Make(Numbered("Seed", n++), {1.0}, {},
                           R"(, "_initialSeed": )" + std::to_string(c.initial) + R"(, "_bannedSeeds": )" + c.banned);
        ASSERT_NE(level, nullptr);
        level->SetNumberOfWins(c.wins);
        EXPECT_EQ(level->RepetitionSeed(), c.seed);
        EXPECT_EQ(Mission::RandomMissionSeed(*level), c.seed);
    }
    // A level that is not a repetition level gets mission seed 0.
    PutLevel("Normal");
    EXPECT_EQ(Mission::RandomMissionSeed(*Load<LevelData>("Normal")), 0);
}

TEST_F(RepetitionLevelTest, FixedVariantsPlayInTurnWithoutRandomOnesAndAtTheirWinCountWithThem) {
    struct Case {
        const char* name;
        std::vector<double> weights;
        std::vector<int> fixedWins;
        std::vector<std::string> byWins;  // the variant code at wins 0, 1, 2, ...
    };
    // Without random variants the choice is wins modulo the variant count, and the authored win
    // counts are ignored: 3 wins over three variants gives F0 again. With random variants a fixed
    // one plays only at exactly its own count. When two share a count the first listed plays and
    // the other is not made up later, so LaterF1 never appears.
    const Case cases[] = {
        {"Turns", {}, {5, 5, 5}, {"TurnsF0", "TurnsF1", "TurnsF2", "TurnsF0", "TurnsF1"}},
        {"Intro", {1.0}, {0}, {"IntroF0", "IntroR0", "IntroR0"}},
        {"Later", {1.0}, {2, 2}, {"LaterR0", "LaterR0", "LaterF0", "LaterR0"}},
    };
    for (const Case& c : cases) {
        auto* level = Make(c.name, c.weights, c.fixedWins);
        ASSERT_NE(level, nullptr);
        for (size_t wins = 0; wins < c.byWins.size(); ++wins) {
            level->SetNumberOfWins(static_cast<int32_t>(wins));
            EXPECT_EQ(CodeOf(level->CurrentLevel("")), c.byWins[wins]) << c.name << " at " << wins << " wins";
        }
    }
}

TEST_F(RepetitionLevelTest, TheWeightedDrawWalksTheVariantsAndNeverPicksAZeroWeight) {
    std::set<std::string> picked;
    for (int seed = 1; seed <= 200; ++seed) {
        auto* level = Make(Numbered("W", seed), {1.0, 0.0, 2.0}, {}, R"(, "_initialSeed": )" + std::to_string(seed));
        ASSERT_NE(level, nullptr);
        // The level has no wins yet, so its seed equals the initial seed. The expectation repeats
        // the draw with the same seed, which holds only while the level uses the first float of a
        // fresh generator over the total weight, here 3.
        Framework::RandomGenerator generator(seed);
        float draw = generator.Range(0.0f, 3.0f);
        std::string expected = Numbered("W", seed);
        // A draw of 0.4 lands in R0. A draw of 1.5 passes R0 and the empty span of R1 and lands in
        // R2.
        expected += draw < 1.0f ? "R0" : "R2";
        std::string code = CodeOf(level->CurrentLevel(""));
        EXPECT_EQ(code, expected) << "draw " << draw;
        EXPECT_EQ(CodeOf(level->CurrentLevel("")), code) << "a second evaluation agrees";
        picked.insert(code.substr(code.size() - 2));
    }
    // Both weighted variants must turn up over the 200 seeds, or the loop would prove little about
    // the draw.
    EXPECT_EQ(picked, (std::set<std::string>{"R0", "R2"}));

    // With a total weight of zero the draw has no span to land in, and the first variant is
    // chosen.
    auto* zeros = Make("Zeros", {0.0, 0.0});
    EXPECT_EQ(CodeOf(zeros->CurrentLevel("")), "ZerosR0");
}

TEST_F(RepetitionLevelTest, ASeedOfZeroChoosesTheSameVariantWhateverTheClockSays) {
    TestSupport::ScopedFakeClock clock;
    auto* level = Make("Zero", {1.0, 1.0, 1.0, 1.0});
    ASSERT_EQ(level->RepetitionSeed(), 0);
    // Seed 0 is swapped for a fixed substitute before the draw, so the expected variant is
    // computed from that constant.
    Framework::RandomGenerator substitute(RepetitionLevelData::ZeroSeedSubstitute);
    float draw = substitute.Range(0.0f, 4.0f);
    std::string expected = "ZeroR";
    // Four weights of one make the whole part of the draw the index: 2.7 gives ZeroR2. The min
    // keeps a draw of exactly 4.0 on the last variant.
    expected += std::to_string(std::min(3, static_cast<int>(draw)));
    for (int step = 0; step < 64; ++step) {
        clock.clock().AdvanceTicks(7'777'777 * (step + 1));
        EXPECT_EQ(CodeOf(level->CurrentLevel("")), expected) << "step " << step;
    }
}

TEST_F(RepetitionLevelTest, ALossReplaysTheSameVariantAndASkipMovesToTheNextSeed) {
    auto* level = Make("Retry", {1.0, 1.0, 1.0}, {}, R"(, "_initialSeed": 40)");
    level->Start();
    int32_t seed = level->RepetitionSeed();
    std::string variant = CodeOf(level->CurrentLevel(""));
    // A loss leaves the win count alone, so the seed stays at 40 and the same variant is offered
    // again.
    level->Fail();
    level->Fail();
    EXPECT_EQ(level->RepetitionSeed(), seed);
    EXPECT_EQ(CodeOf(level->CurrentLevel("")), variant);
    // A skip moves the seed to 41, as a win would. It clears the recent losses but keeps the total
    // of 2.
    level->Skip();
    EXPECT_EQ(level->RepetitionSeed(), seed + 1);
    EXPECT_EQ(level->NumberOfRecentFails(), 0);
    EXPECT_EQ(level->NumberOfFails(), 2);
    EXPECT_TRUE(level->IsSkipable());
}

TEST_F(RepetitionLevelTest, TheVariantWhoseSceneIsLoadedStaysCurrentAfterTheWinCountMoves) {
    auto* level = Make("Loaded", {}, {0, 0, 0});
    level->SetNumberOfWins(1);
    EXPECT_EQ(CodeOf(level->CurrentLevel("LoadedF1")), "LoadedF1");
    // With 2 wins the turn passes to LoadedF2, but a loaded scene that belongs to a variant takes
    // precedence over the turn. A scene that matches no variant falls back to the turn.
    level->Win();  // the scene of variant 1 is still the active one
    EXPECT_EQ(CodeOf(level->CurrentLevel("LoadedF1")), "LoadedF1");
    EXPECT_EQ(CodeOf(level->CurrentLevel("OtherScene")), "LoadedF2");

    // MissionCode and SceneName take no scene argument, so they read the active scene from the
    // installed context. It names LoadedF0 while the win count points to LoadedF2, which shows
    // which of the two decides.
    struct SceneContext : Levels::ILevelContext {
        bool IsGameRunning() const override { return true; }
        int RegionResorting() const override { return 0; }
        std::string ActiveSceneName() const override { return "LoadedF0"; }
        User::Inventory* PlayerInventory() const override { return nullptr; }
    };
    Levels::SetLevelContext(std::make_shared<SceneContext>());
    EXPECT_EQ(level->MissionCode(), "LoadedF0");
    EXPECT_EQ(level->SceneName(), "LoadedF0");
    // The context is shared by the whole process, so it is removed again before later tests run.
    Levels::SetLevelContext(nullptr);
}

TEST_F(RepetitionLevelTest, RepetitionLevelsNeverCompleteAndPayTheSameRewardOnEveryWin) {
    auto* level = Make("Pay", {1.0});
    RewardsData::Info first = level->MissionReward();
    for (int i = 0; i < 10; ++i) level->Win();
    RewardsData::Info later = level->MissionReward();
    EXPECT_FALSE(level->IsCompleted());
    EXPECT_EQ(level->NumberOfAttempts(), 0);
    EXPECT_EQ(first.SoftCurrency(), 50);
    EXPECT_EQ(later.SoftCurrency(), 50);
    // Make authors only soft currency for a random variant, so the XP comes from the default.
    EXPECT_EQ(later.XP(), RepetitionLevelData::DefaultXPReward);
    EXPECT_EQ(level->EnergyCost(), 1);
    EXPECT_FALSE(level->RequirementsBlockProgress());
}

TEST_F(RepetitionLevelTest, MissionInfosListRandomThenFixedVariantsAndALevelWithoutVariantsAnswersSafely) {
    auto* level = Make("Infos", {1.0, 1.0}, {3});
    std::vector<std::string> codes;
    // The list ignores the win count: the fixed variant due at 3 wins is included while the level
    // has none.
    for (const auto* info : level->GetMissionInfos()) codes.push_back(info->MissionCode());
    EXPECT_EQ(codes, (std::vector<std::string>{"InfosR0", "InfosR1", "InfosF0"}));

    // A level with no variants still has to answer each query: null pointers, an empty scene name,
    // and an energy cost of 1.
    auto* empty = Make("Empty", {});
    EXPECT_FALSE(empty->HasLevel());
    EXPECT_EQ(empty->CurrentLevel(""), nullptr);
    EXPECT_EQ(empty->CurrentMissionInfo(), nullptr);
    EXPECT_EQ(empty->SceneName(), "");
    EXPECT_EQ(empty->EnergyCost(), 1);
    EXPECT_TRUE(empty->GetMissionInfos().empty());
    EXPECT_FALSE(empty->HasWeaponOverride());
}

}  // namespace
