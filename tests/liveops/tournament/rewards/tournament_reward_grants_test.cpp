// The hub's shipped prizes: how they are authored, overridden remotely, and granted to the profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "tests/game/state/app_hub_fixture.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;

// Starts the hub with its shipped reward rows, then reads them back or applies a prize and
// compares the profile and the analytics log before and after. A test that wants a remote section
// puts it in place before calling Bring, because the frame Bring steps is the one that applies it.
// Bring also attaches the recording logger, and Variations flattens what that logger saw into
// strings, so a grant is judged both by the balances and by the events it left behind.
class TournamentRewardGrantsTest : public AppHubTests::AppHubTest {
protected:
    // The hub up (after any section a test puts in place) and its first frame, which applies the overrides.
    TournamentRewardRepository* Bring() {
        // The hub has to exist before the frame is stepped and the component is looked up, and the
        // logger is attached before that frame so that nothing logged from then on is missed.
        Hub();
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
        TestSupport::Driver::StepFrames(1);
        auto* repository = App::Instance()->gameObject()->GetComponent<TournamentRewardRepository>();
        // gtest's ASSERT macros need a function returning void, so a missing repository is only
        // recorded here and each caller asserts on the returned pointer again before using it.
        EXPECT_NE(repository, nullptr) << "the hub's template carries the repository";
        return repository;
    }
    static HVFramework::Utilities::JsonValue Json(const char* text) {
        return HVFramework::Utilities::JsonHelper::ObjectFromJson(text);
    }
    // The currency variations logged, as "<event> <kind> <delta> <balance after>".
    std::vector<std::string> Variations() const {
        std::vector<std::string> lines;
        for (const auto& event : analytics->Events()) {
            // Other events, such as RewardItem, are skipped, so the result holds currency changes
            // alone, in the order they were logged.
            if (event.eventId != "SoftCurrencyVar" && event.eventId != "HardCurrencyVar") continue;
            // at() throws when a parameter is missing, so an event logged without its kind, delta
            // or balance fails the test instead of producing a shortened line.
            lines.push_back(event.eventId + " " + event.parameters.at("Kind").get<std::string>() + " " +
                            std::to_string(event.parameters.at("Delta").get<int64_t>()) + " " +
                            std::to_string(event.parameters.at("BalanceAfter").get<int64_t>()));
        }
        return lines;
    }
    std::shared_ptr<RecordingAnalysticLogger> analytics = std::make_shared<RecordingAnalysticLogger>();
};

// Checks the rules that the authored rows must keep rather than most of their amounts, so prizes
// can be retuned freely while a gap, an overlap or a wrong order still fails.
TEST_F(TournamentRewardGrantsTest, TheShippedRowsRunBestFirstAndTheMilestonesFromTheHighestScoreDown) {
    TournamentRewardRepository* repository = Bring();
    ASSERT_NE(repository, nullptr);
    ASSERT_FALSE(repository->Rewards().empty());
    bool percentages = false;
    // Ranges are one-based and include both ends. Starting from 0 forces the first row to begin at
    // position 1, and a row covering 2 to 5 would have to be followed by one beginning at 6.
    int32_t lastPosition = 0;
    for (size_t i = 0; i < repository->Rewards().size(); ++i) {
        const TournamentReward* row = repository->Rewards()[i].get();
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->Index, static_cast<int32_t>(i));
        if (row->CurrentRewardMode() == RankingReward::RewardMode::PositionPercentage) {
            percentages = true;
            ASSERT_EQ(row->RankPercentageRange().size(), 2u) << i;
            continue;
        }
        // The flag stays set after the first percentage row, so a position row further down fails
        // even when its own range is well formed.
        EXPECT_FALSE(percentages) << "position ranges come before percentages, row " << i;
        ASSERT_EQ(row->RankPositionRange().size(), 2u) << i;
        EXPECT_EQ(row->RankPositionRange()[0], lastPosition + 1) << "positions follow on, row " << i;
        lastPosition = row->RankPositionRange()[1];
    }
    const auto& milestones = repository->ScoreRewards();
    ASSERT_GE(milestones.size(), 2u);
    // The comparison is strict: two milestones with the same score fail as well as two in rising
    // order.
    for (size_t i = 1; i < milestones.size(); ++i) EXPECT_GT(milestones[i - 1].Score(), milestones[i].Score()) << i;
    EXPECT_EQ(repository->GetTierForScore(milestones.front().Score()), 1);
    EXPECT_EQ(repository->RewardWeaponIds(), std::vector<std::string>{"weapon_sidearm"});
}

// Three entries cover three outcomes: row 0 changes one amount, row 1 changes its weapon and
// display flag, and rank 99 matches no row and must leave the others as they are.
TEST_F(TournamentRewardGrantsTest, TheRemoteSectionOverridesTheShippedRowsOnceTheHubIsUp) {
    UseSection("TournamentRewards", Json(R"({"Rewards": [{"OverrideRank": 0, "HardCurrency": 50},
        {"OverrideRank": 1, "WeaponId": "weapon_storm", "UseThumbail": true}, {"OverrideRank": 99, "HardCurrency": 1}]})"));
    TournamentRewardRepository* repository = Bring();
    ASSERT_NE(repository, nullptr);
    TournamentReward* first = repository->RewardForPosition(0);
    EXPECT_EQ(first->Diamonds(), 50);
    EXPECT_EQ(first->Coins(), 50000) << "the soft amount stays as shipped";
    EXPECT_FALSE(first->UseThumbAsView());
    ASSERT_NE(first->Weapon(), nullptr) << "no WeaponId keeps the row's weapon";
    TournamentReward* second = repository->RewardForPosition(1);
    ASSERT_NE(second->Weapon(), nullptr);
    EXPECT_EQ(second->Weapon()->UniqueId(), "weapon_storm");
    EXPECT_TRUE(second->UseThumbAsView());
    // The ids follow row order: row 0 still gives its shipped weapon and row 1 now adds the one
    // named by the override.
    EXPECT_EQ(repository->RewardWeaponIds(), (std::vector<std::string>{"weapon_sidearm", "weapon_storm"}));
}

// Complements the case above, where leaving WeaponId out kept the weapon: here the key is present
// but names no item, which removes it.
TEST_F(TournamentRewardGrantsTest, AnOverrideNamingNoItemClearsTheRowsItem) {
    UseSection("TournamentRewards", Json(R"({"Rewards": [{"OverrideRank": 0, "WeaponId": ""}]})"));
    TournamentRewardRepository* repository = Bring();
    ASSERT_NE(repository, nullptr);
    EXPECT_EQ(repository->RewardForPosition(0)->WeaponItem(), nullptr);
    // The shipped rows yield a single id, and it comes from row 0, so clearing that row leaves the
    // list with nothing in it.
    EXPECT_TRUE(repository->RewardWeaponIds().empty());
}

// Uses a milestone built here instead of a shipped one, so the amounts are known: 400 soft, 7 hard
// and 5 energy.
TEST_F(TournamentRewardGrantsTest, AMilestoneFillsTheTournamentEnergyOnlyUpToItsMaximum) {
    TournamentRewardRepository* repository = Bring();
    ASSERT_NE(repository, nullptr);
    Hub::ITournamentManager* tournament = App::TournamentManager();
    ASSERT_NE(tournament, nullptr);
    User::Profile* profile = App::User();
    TournamentScoreReward milestone;
    milestone._score = 700;
    milestone._currency = RewardsData::Info(400, 7, 5, 0);
    // One unit below the maximum while the bundle carries five: adding them unclamped would end
    // four above the maximum.
    tournament->SetEnergy(tournament->MaxEnergy() - 1);
    // Emptying the profile's own energy makes a grant to the wrong tank visible.
    profile->SetEnergy(0);
    const int64_t soft = profile->SoftCurrency();
    const int32_t hard = profile->HardCurrency();
    milestone.Apply();
    EXPECT_EQ(tournament->Energy(), tournament->MaxEnergy());
    EXPECT_EQ(profile->Energy(), 0) << "the bundle's energy is tournament energy, not the profile's";
    // The balance is only required to rise; the exact 400 is pinned by the logged delta below,
    // next to the balance after it.
    EXPECT_GT(profile->SoftCurrency(), soft);
    EXPECT_EQ(profile->HardCurrency(), hard + 7);
    EXPECT_EQ(Variations(), (std::vector<std::string>{
                                "SoftCurrencyVar TournamentPointsReward 400 " + std::to_string(profile->SoftCurrency()),
                                "HardCurrencyVar TournamentPointsReward 7 " + std::to_string(profile->HardCurrency())}));
}

// Counterpart of the milestone case: a rank prize pays its energy into the profile, adds one
// weapon, and logs its currency under a different kind.
TEST_F(TournamentRewardGrantsTest, TheRankPrizePaysItsBundleWithEnergyAndOneWeapon) {
    TournamentRewardRepository* repository = Bring();
    ASSERT_NE(repository, nullptr);
    User::Profile* profile = App::User();
    TournamentReward* prize = repository->RewardForPosition(0);
    WeaponDatas::WeaponData* weapon = prize->Weapon();
    ASSERT_NE(weapon, nullptr);
    // Energy is written into the row's own bundle before Apply, so the profile's rise from 0 to 2
    // can only be explained by this prize.
    prize->_currency.SetEnergy(2);
    profile->SetEnergy(0);
    const int32_t hard = profile->HardCurrency();
    const int64_t weapons = weapon->LongAmount();
    prize->Apply();
    EXPECT_EQ(weapon->LongAmount(), weapons + 1);
    EXPECT_EQ(profile->Energy(), 2);
    EXPECT_EQ(profile->HardCurrency(), hard + prize->Diamonds());
    EXPECT_EQ(analytics->Count("RewardItem"), 1);
    const auto variations = Variations();
    // Guards the end() - 2 below, which would step before the start of a shorter list.
    ASSERT_GE(variations.size(), 2u);
    // Only the last two entries are compared, so variations logged earlier do not matter, but soft
    // must still come directly before hard.
    EXPECT_EQ(std::vector<std::string>(variations.end() - 2, variations.end()),
              (std::vector<std::string>{
                  "SoftCurrencyVar TournamentRankingReward " + std::to_string(prize->Coins()) + " " +
                      std::to_string(profile->SoftCurrency()),
                  "HardCurrencyVar TournamentRankingReward " + std::to_string(prize->Diamonds()) + " " +
                      std::to_string(profile->HardCurrency())}));
}

}  // namespace
