// The "DailyObjective" section: the built-in record, partial sections, sections of the wrong shape
// (which leave the built-in record in force) and the record's own JSON text.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "liveops/objectives/daily_objective_config.hpp"
#include "tests/liveops/objectives/daily_objective_fixture.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/remote_sections.hpp"

namespace DailyObjectiveTests {
namespace {

using DailyObjective::DailyObjectiveBonus;
using DailyObjective::DailyObjectiveConfig;

// Compares configuration records as whole JSON values, so a difference in any field that is
// written out fails the check. The tests hand a section's raw text to the remote settings, read it
// back through DailyObjectiveConfig::Current() and compare the result with expected fields or with
// Default(). Others write a record out and parse it again, or look up a bonus's item in the
// player's inventory.
nlohmann::json AsJson(const DailyObjectiveConfig& config) { return nlohmann::json(config); }

class DailyObjectiveConfigTest : public DailyObjectiveTest {
protected:
    // Takes raw text because the fixture's UseSection adds a LevelStart of its own, which would
    // hide that default and cannot be put into an array or a bare number.
    static void UseSectionText(const std::string& text) {
        TestSupport::UseRemoteSectionText(DailyObjectiveConfig::RemoteKey, text);
    }
};

TEST_F(DailyObjectiveConfigTest, TheBuiltInRecordIsTheDocumentedOne) {
    const DailyObjectiveConfig& config = DailyObjectiveConfig::Default();
    EXPECT_TRUE(config.Enabled);
    EXPECT_EQ(config.LevelStart, 5);
    EXPECT_EQ(config.TotalPerDay, 10);
    EXPECT_TRUE(config.AllowReroll);
    ASSERT_EQ(config.ObjectiveBonus.size(), 1u);
    // The single listed bonus and the fallback bonus hold the same values; the size check above
    // guards the access to element 0.
    for (const DailyObjectiveBonus& bonus : {*config.ObjectiveBonus[0], config.DefaultBonus}) {
        EXPECT_EQ(bonus.BonusItemId(), "a1493417287fa9e4ea0bb10039e03894");
        EXPECT_EQ(bonus.Amount(), 10);
        EXPECT_FLOAT_EQ(bonus.Percentage(), 10.0f);
    }
    EXPECT_EQ(config.RemoteSettingKey(), "DailyObjective");
    EXPECT_EQ(AsJson(DailyObjectiveConfig::Current()), AsJson(config)) << "no section: the built-in record";
}

TEST_F(DailyObjectiveConfigTest, APartialSectionKeepsTheDefaultsOfWhatItLeavesOutAndReadsNullBonusesAsAbsent) {
    // The list in a section replaces the built-in one and is not merged with it: the result has 2
    // entries, with the null kept in its place as an empty optional. The key that the record does
    // not know is ignored.
    UseSectionText(R"({"TotalPerDay": 4, "ObjectiveBonus": [null, {"_bonusItemId": "x", "_bounsAmount": 3, "_bonusPercent": 2.5}],
                       "Unknown": [1, 2]})");
    const DailyObjectiveConfig config = DailyObjectiveConfig::Current();
    EXPECT_EQ(config.TotalPerDay, 4);
    EXPECT_EQ(config.LevelStart, 5);
    EXPECT_EQ(config.DefaultBonus.BonusItemId(), "a1493417287fa9e4ea0bb10039e03894");
    ASSERT_EQ(config.ObjectiveBonus.size(), 2u);
    EXPECT_FALSE(config.ObjectiveBonus[0].has_value());
    ASSERT_TRUE(config.ObjectiveBonus[1].has_value());
    EXPECT_EQ(config.ObjectiveBonus[1]->BonusItemId(), "x");
    EXPECT_EQ(config.ObjectiveBonus[1]->Amount(), 3);
    EXPECT_FLOAT_EQ(config.ObjectiveBonus[1]->Percentage(), 2.5f);
}

TEST_F(DailyObjectiveConfigTest, ASectionOfTheWrongShapeLeavesTheBuiltInRecordInForce) {
    // One bad field rejects the whole section, not just that field. Numbers are not bent to fit:
    // 5000000000 is above the 32-bit limit of 2147483647, 2.5 is not whole, and 1e300 is beyond a
    // float. Null is accepted inside the bonus list but not for DefaultBonus.
    const char* sections[] = {
        R"([1, 2, 3])",
        R"(12)",
        R"({"TotalPerDay": "ten"})",
        R"({"Enabled": 1})",
        R"({"LevelStart": 5000000000})",
        R"({"LevelStart": 2.5})",
        R"({"ObjectiveBonus": {"_bonusItemId": "x"}})",
        R"({"ObjectiveBonus": [5]})",
        R"({"ObjectiveBonus": [{"_bonusPercent": "half"}]})",
        R"({"ObjectiveBonus": [{"_bonusPercent": 1e300}]})",
        R"({"DefaultBonus": null})",
        R"({"DefaultBonus": {"_bonusItemId": 7}})",
    };
    for (const char* section : sections) {
        SCOPED_TRACE(section);
        // Announced before the section is read, since the error is logged while reading; each pass
        // expects its own.
        TestSupport::ExpectError("section \"DailyObjective\" cannot be read");
        UseSectionText(section);
        EXPECT_EQ(AsJson(DailyObjectiveConfig::Current()), AsJson(DailyObjectiveConfig::Default()));
    }
}

TEST_F(DailyObjectiveConfigTest, TheRecordsOwnTextReadsBackAsTheSameRecord) {
    DailyObjectiveConfig config;
    config.TotalPerDay = 3;
    // An empty entry ahead of a filled one checks that the text keeps positions: null at 0, the
    // bonus at 1.
    config.ObjectiveBonus = {std::nullopt, DailyObjectiveBonus("y", 4, 1.5f)};
    const nlohmann::json text = nlohmann::json::parse(config.RemoteSettingContent());
    EXPECT_EQ(text.at("TotalPerDay"), 3);
    EXPECT_TRUE(text.at("ObjectiveBonus").at(0).is_null());
    EXPECT_EQ(text.at("ObjectiveBonus").at(1).at("_bounsAmount"), 4);
    EXPECT_EQ(AsJson(text.get<DailyObjectiveConfig>()), AsJson(config));
}

TEST_F(DailyObjectiveConfigTest, ABonusNamesItsInventoryItemOrNone) {
    ItemData* hard = App::User()->HardCurrencyData();
    ASSERT_NE(hard, nullptr);
    // Uses the id of a real inventory item, so the lookup must give that same object and the
    // reward one entry of 6.
    const DailyObjectiveBonus found(hard->UniqueId(), 6, 1);
    EXPECT_EQ(found.BonusItem(), hard);
    auto reward = found.ToReward();
    ASSERT_TRUE(reward.has_value());
    ASSERT_EQ(reward->Rewards().size(), 1u);
    EXPECT_EQ(reward->Rewards()[0].Item(), hard);
    EXPECT_EQ(reward->Rewards()[0].Amount(), 6);
    // An id that matches no item gives null and no reward at all, so a caller has to check the
    // optional before using it.
    for (const char* id : {"", "no-such-item"}) {
        SCOPED_TRACE(id);
        const DailyObjectiveBonus missing(id, 6, 1);
        EXPECT_EQ(missing.BonusItem(), nullptr);
        EXPECT_FALSE(missing.ToReward().has_value());
    }
}

}  // namespace
}  // namespace DailyObjectiveTests
