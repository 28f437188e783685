// The shipped definitions: each loads as its kind in its pool with texts, icon, amount and reward, and
// the descriptions fill the required amount and the power-up's title.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/localization/localization.hpp"
#include "game/state/items/long_item_data.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"
#include "tests/liveops/objectives/daily_objective_kinds_fixture.hpp"

namespace DailyObjectiveKindsTests {
namespace {

using DailyObjective::DailyObjectiveType;
using DailyObjective::FixedDailyObjective;
using DailyObjective::RandomDailyObjective;

// The side a kind is expected to listen on. The test turns it into a pair of opposite
// expectations, one for UseInAppAction and one for UseInLevelAction, so a kind claiming both or
// neither fails.
enum class Scope { App, Mission };

// Compares the authored definitions with a table of 22 rows, 4 fixed and 18 random. A new shipped
// objective needs a row here and a change to the three counts, or the test fails.
TEST_F(DailyObjectiveKindsTest, EveryShippedDefinitionLoadsAsItsKindInItsPool) {
    struct Case {
        const char* name;
        DailyObjectiveType type;
        bool fixed;
        Scope scope;
    };
    using T = DailyObjectiveType;
    // The name is the asset's and the type is the enum's, and their spelling can differ, as in
    // PowerupUsed and PowerUpUsed.
    const Case cases[] = {
        {"DailyBonus", T::DailyBonus, true, Scope::App},
        {"VideoView", T::VideoView, true, Scope::App},
        {"FirstWin", T::FirstWin, true, Scope::Mission},
        {"FaceBookLogined", T::FaceBookLogined, true, Scope::App},
        {"PowerupUsed", T::PowerUpUsed, false, Scope::Mission},
        {"NormalLevelWin", T::NormalLevelWin, false, Scope::Mission},
        {"SpecialLevelWin", T::SpecialLevelWin, false, Scope::Mission},
        {"AnyLevelWin", T::AnyLevelWin, false, Scope::Mission},
        {"WantedLevelWin", T::WantedLevelWin, false, Scope::Mission},
        {"MultiKillLevelWin", T::MultiKillLevelWin, false, Scope::Mission},
        {"HeadKill", T::HeadKill, false, Scope::Mission},
        {"NormalTargetKill", T::NormalTargetKill, false, Scope::Mission},
        {"MultiKillTargetKill", T::MultiKillTargetKill, false, Scope::Mission},
        {"AnyTargetKill", T::AnyTargetKill, false, Scope::Mission},
        {"GoldUsed", T::GoldUsed, false, Scope::App},
        {"BankNoteUsed", T::BankNoteUsed, false, Scope::App},
        {"IapPay", T::IapPay, false, Scope::App},
        {"WeaponBought", T::WeaponBought, false, Scope::App},
        {"WeaponSkinBought", T::WeaponSkinBought, false, Scope::App},
        {"WeaponUpdate", T::WeaponUpdate, false, Scope::App},
        {"SpinRotate", T::SpinRotate, false, Scope::App},
        {"PiggyBankBroke", T::PiggyBankBroke, false, Scope::App},
    };
    DailyObjective::DailyObjectiveManager* manager = DailyObjective::DailyObjectiveManager::Current();
    ASSERT_NE(manager, nullptr) << "the hub's template carries the manager";
    // Matches by unique id and not by pointer, and skips empty pool entries. The check for
    // distinct ids further down is what makes such a match point to one definition only.
    const auto inPool = [](const DailyObjective::DailyObjectiveManager::Pool& pool, const DailyObjectiveData* definition) {
        for (const auto& entry : pool)
            if (entry && entry->UniqueId() == definition->UniqueId()) return true;
        return false;
    };
    // The sizes close the gap the loop leaves: each row is looked up in its pool, and with equal
    // sizes and distinct ids no pool can hold an entry that the table does not list.
    EXPECT_EQ(manager->_fixedObjectives.size(), 4u);
    EXPECT_EQ(manager->_randomObjectives.size(), 18u);
    std::set<std::string> ids;
    std::set<DailyObjectiveType> types;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyObjectiveData* definition = Definition(c.name);
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->ObjectiveType(), c.type);
        // The two casts are checked in opposite directions, so a definition must derive from
        // exactly one of the two pool classes, the one its row names.
        EXPECT_EQ(dynamic_cast<FixedDailyObjective*>(definition) != nullptr, c.fixed);
        EXPECT_EQ(dynamic_cast<RandomDailyObjective*>(definition) != nullptr, !c.fixed);
        EXPECT_TRUE(inPool(c.fixed ? manager->_fixedObjectives : manager->_randomObjectives, definition))
            << "authored in the manager's " << (c.fixed ? "fixed" : "random") << " pool";
        EXPECT_EQ(definition->UseInAppAction(), c.scope == Scope::App);
        EXPECT_EQ(definition->UseInLevelAction(), c.scope == Scope::Mission);
        EXPECT_FALSE(definition->UniqueId().empty());
        // insert reports false in second when the id is already there, so the second definition
        // with the same id is the one that fails, under its own trace name.
        EXPECT_TRUE(ids.insert(definition->UniqueId()).second) << "unique id shared: " << definition->UniqueId();
        types.insert(c.type);
        // The raw title and description are localization keys. Only their presence is checked
        // here; the filled texts are covered by the tests that follow.
        EXPECT_TRUE(Engine::Localization::Has(definition->RawTitle())) << definition->RawTitle();
        EXPECT_TRUE(Engine::Localization::Has(definition->RawDescription())) << definition->RawDescription();
        EXPECT_FALSE(definition->Icon().empty());
        EXPECT_GT(definition->RequiredAmount(), 0);
        const auto& rewards = definition->Reward().Rewards();
        // Stops the whole test and not just this row, unlike the EXPECT lines around it.
        ASSERT_FALSE(rewards.empty());
        for (const auto& reward : rewards) {
            ASSERT_NE(reward.Item(), nullptr);
            EXPECT_GT(reward.Amount(), 0);
            const std::string id = reward.Item()->UniqueId();
            // Rewards are limited to two item ids. Any other item fails and is printed, even if it
            // exists and has a positive amount.
            EXPECT_TRUE(id == "a1493417287fa9e4ea0bb10039e03894" || id == "soft_currency") << "a currency reward: " << id;
        }
    }
    // A set drops repeats, so a type used by two rows would leave fewer than 22.
    EXPECT_EQ(types.size(), 22u) << "one definition of every kind";
}

// Sets a known text and amount on the loaded definitions, so the result depends only on how each
// kind fills its placeholders and not on the shipped wording.
TEST_F(DailyObjectiveKindsTest, DescriptionsFillTheRequiredAmountAndThePowerupTitle) {
    struct Case {
        const char* name;
        const char* text;      // the authored description's text for the case
        const char* expected;  // with required amount 4
    };
    // {0} is the required amount and {1} the power-up's title, and a text may use them in any
    // order: "Use {1} {0} times." puts the title first and gives "Use PRECISION BULLETS 4 times."
    // The daily bonus and login rows keep a literal {0} to show that those kinds do no filling.
    const Case cases[] = {
        {"GoldUsed", "Spend {0} diamonds.", "Spend 4 diamonds."},
        {"HeadKill", "Kill {0} targets with headshots.", "Kill 4 targets with headshots."},
        {"VideoView", "Watch {0} videos.", "Watch 4 videos."},
        // The daily bonus and the login show their text as it stands.
        {"DailyBonus", "Collect {0} bonus.", "Collect {0} bonus."},
        {"FaceBookLogined", "Log in {0}.", "Log in {0}."},
        {"PowerupUsed", "Use {1} {0} times.", "Use PRECISION BULLETS 4 times."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyObjectiveData* definition = Definition(c.name);
        ASSERT_NE(definition, nullptr);
        definition->_requireAmout = 4;
        // Replaces the text under the definition's own key, so it has to be done before
        // Description is read.
        Engine::Localization::Set(definition->RawDescription(), c.text);
        EXPECT_EQ(definition->Description(), c.expected);
        // An item built on the definition must show the same text, since the item is what
        // represents the objective during a day.
        EXPECT_EQ(DailyObjectiveItem(definition).ObjectiveDescription(), c.expected);
    }

    auto* powerups = Definition<DailyObjective::PowerupUsedObjective>("PowerupUsed");
    ASSERT_NE(powerups, nullptr);
    // The text and the amount of 4 from the last case are still in force. With no power-up even
    // {0} stays unfilled, although the amount is known.
    powerups->SetData(nullptr);
    EXPECT_EQ(powerups->Description(), "Use {1} {0} times.") << "without a power-up the text stands as it is";
}

// Nothing is overridden here, so changing a shipped text, amount or power-up title breaks these
// lines. The amounts 50 and 2 come from the definitions, and the daily bonus text has no
// placeholder.
TEST_F(DailyObjectiveKindsTest, TheShippedDescriptionsReadAsPlayersSeeThem) {
    EXPECT_EQ(Definition("GoldUsed")->Description(), "Spend 50 diamonds.");
    EXPECT_EQ(Definition("PowerupUsed")->Description(), "Use PRECISION BULLETS 2 times.");
    EXPECT_EQ(Definition("DailyBonus")->Description(), "Collect your daily bonus.");
}

}  // namespace
}  // namespace DailyObjectiveKindsTests
