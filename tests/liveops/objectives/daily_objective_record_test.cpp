// The manager's record "DailyObjectivesManager": its keys and their order, the due date kept in UTC and
// read back as local time, a round trip of a day in progress, and saved state that no longer fits the
// authored objectives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/save/save_array.hpp"
#include "framework/save/save_utils.hpp"
#include "framework/save/save_value.hpp"
#include "game/state/profile/profile.hpp"
#include "tests/liveops/objectives/daily_objective_fixture.hpp"

namespace DailyObjectiveTests {
namespace {

using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveUtils;
using HVFramework::Core::SaveValue;
using HVFramework::Core::SaveValuePtr;
using HVFramework::Utilities::JsonValue;

// Builds a saved list in the given order. The values may be of any kind, which lets a test mix
// valid records with entries that do not belong.
std::shared_ptr<SaveArray> Array(std::initializer_list<SaveValuePtr> values) {
    auto array = std::make_shared<SaveArray>();
    for (const SaveValuePtr& value : values) array->Add(value);
    return array;
}

// One selected item in its saved form, with the four keys the manager reads back. The flags
// default to false, so most calls give just an id and an amount.
std::shared_ptr<SaveObject> ItemRecord(const std::string& id, int amount, bool claimed = false, bool notified = false) {
    auto record = std::make_shared<SaveObject>();
    record->Set("ObjectiveId", id);
    record->Set("CompletedAmount", amount);
    record->Set("Claimed", claimed);
    record->Set("ClaimNotified", notified);
    return record;
}

// Fixture for saving and loading the manager's record. It authors small pools with ids such as F0
// and R2, asks for four objectives a day and sets a bonus of 12 hard currency; the tests then save
// through SaveNow or build records by hand and pass them to Load.
class DailyObjectiveRecordTest : public DailyObjectiveTest {
protected:
    // The order counts: the base set-up comes first, and the hard currency must be fetched before
    // the section is written, because its unique id goes into the bonus entry.
    void SetUp() override {
        DailyObjectiveTest::SetUp();
        AuthorPools(2, 6, 3);
        hard = App::User()->HardCurrencyData();
        UseSection(JsonValue{{"TotalPerDay", 4},
                             {"ObjectiveBonus", JsonValue::array({JsonValue{{"_bonusItemId", hard->UniqueId()},
                                                                            {"_bounsAmount", 12}, {"_bonusPercent", 1}}})}});
    }
    // Gives null when the manager saves something other than an object, so callers check the
    // result before using it.
    std::shared_ptr<SaveObject> SaveNow() { return std::dynamic_pointer_cast<SaveObject>(manager->Save(document)); }
    ItemData* hard = nullptr;
};

// Saves once before any day has started and once after. Keys is compared as a vector, so the order
// of the keys is part of the expectation, not just their presence.
TEST_F(DailyObjectiveRecordTest, ANewManagerWritesOnlyTheBonusFlagAndARolledDayEveryKeyInOrder) {
    auto fresh = SaveNow();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Keys(*fresh), (std::vector<std::string>{"BonusClaimed"}));

    StartDay();
    auto record = SaveNow();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Keys(*record), (std::vector<std::string>{"NextOpsDate", "SelectedObjectives", "Bonus", "BonusClaimed",
                                                       "FixedObjectives", "RandomObjectives"}));
    const DateTime utc = SaveUtils::LoadDateTime(record->Get("NextOpsDate"));
    EXPECT_EQ(utc, DateTime(2025, 3, 11, 5, 0, 0, DateTimeKind::Utc)) << "local midnight at UTC-5, written in UTC";
    // The bonus is saved as a list of item id and amount pairs under "Id" and "Amount", not under
    // the field names of the remote section it came from.
    auto bonus = std::dynamic_pointer_cast<SaveArray>(record->Get("Bonus"));
    ASSERT_NE(bonus, nullptr);
    ASSERT_EQ(bonus->Count(), 1);
    auto entry = std::dynamic_pointer_cast<SaveObject>(bonus->At(0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(SaveValue::AsString(entry->Get("Id")), hard->UniqueId());
    EXPECT_EQ(SaveValue::AsInt(entry->Get("Amount")), 12);
}

// Puts the items of one day into different states, saves, lets another day overwrite everything
// and loads the record. Since the manager holds other data by then, whatever matches afterwards
// must have come from the record.
TEST_F(DailyObjectiveRecordTest, ARoundTripKeepsTodaysItemsTheBonusTheFlagsAndBothRemainingPools) {
    StartDay();
    // Taken as a copy, because the manager's own list is replaced when the day changes further
    // down.
    const std::vector<ItemPtr> items = manager->SelectedObjectiveItems();
    items[0]->SetCompletedAmount(3);
    ASSERT_TRUE(manager->ClaimObjective(items[0]));
    // The amounts and flags differ between items, so that values restored to the wrong item would
    // show: the first is claimed, the second holds 5 and is notified but unclaimed, the last two
    // hold 3.
    items[1]->SetCompletedAmount(5);
    items[1]->SetClaimedNotified(true);
    items[2]->SetCompletedAmount(1);
    items[3]->SetCompletedAmount(3);
    // Raises the third item from 1 to 3, which leaves all four at 3 or more before the bonus is
    // claimed.
    items[2]->SetCompletedAmount(3);
    ASSERT_TRUE(manager->ClaimBonus());
    const std::vector<std::string> ids = Ids(items);
    const std::vector<std::string> fixed = Ids(manager->RemainingFixedObjectives());
    const std::vector<std::string> random = Ids(manager->RemainingRandomObjectives());
    const DateTime due = manager->NextOpsDate();
    auto record = SaveNow();

    // Another day replaces everything, then the record comes back.
    SetLocalNow(Local(2025, 3, 14, 10));
    // This menus load rolls to a new day, and the check below proves it: were the due date
    // unchanged, the load would have nothing to restore.
    App::MenusLoaded().Invoke();
    ASSERT_NE(manager->NextOpsDate(), due);
    // Counted after the roll, so that only updates raised by Load itself would show in the next
    // comparison.
    const int updatesBefore = updated;
    manager->Load(record, document);

    EXPECT_EQ(updated, updatesBefore) << "a load is not an objectives update";
    EXPECT_EQ(manager->NextOpsDate(), due) << "read back as local time";
    EXPECT_EQ(Ids(manager->SelectedObjectiveItems()), ids);
    const std::vector<ItemPtr>& back = manager->SelectedObjectiveItems();
    ASSERT_EQ(back.size(), 4u);
    EXPECT_TRUE(back[0]->Claimed());
    // The test never set this flag on the first item, it only claimed it; a claimed item comes
    // back as notified too.
    EXPECT_TRUE(back[0]->ClaimedNotified());
    EXPECT_EQ(back[1]->CompletedAmount(), 5);
    EXPECT_FALSE(back[1]->Claimed());
    EXPECT_TRUE(back[1]->ClaimedNotified());
    EXPECT_EQ(back[2]->CompletedAmount(), 3);
    EXPECT_TRUE(manager->BonusClaimed());
    ASSERT_TRUE(manager->Bonus().has_value());
    ASSERT_EQ(manager->Bonus()->Rewards().size(), 1u);
    // Compares pointers: the saved id has been resolved to the same item object, not merely to one
    // with an equal id.
    EXPECT_EQ(manager->Bonus()->Rewards()[0].Item(), hard);
    EXPECT_EQ(manager->Bonus()->Rewards()[0].Amount(), 12);
    EXPECT_EQ(Ids(manager->RemainingFixedObjectives()), fixed);
    EXPECT_EQ(Ids(manager->RemainingRandomObjectives()), random);
    // The time left goes negative here. The due date is local midnight of March 11 and the clock
    // stands at 10:00 on March 14, which gives minus 3 days and 10 hours.
    EXPECT_EQ(manager->ResetTimeLeft(), due - Local(2025, 3, 14, 10)) << "a load never rolls, even when overdue";

    App::MenusLoaded().Invoke();
    EXPECT_EQ(updated, updatesBefore + 1) << "the next check rolls the overdue day";
}

// Feeds Load a record in which nearly every value is wrong in its own way. One bad entry must not
// cost the good ones next to it, and no bad value may stop the load.
TEST_F(DailyObjectiveRecordTest, SavedStateThatNoLongerFitsLoadsWhatItCan) {
    StartDay();
    // Keeps the items that the load is about to replace, so that the test can check below that
    // they no longer count.
    const std::vector<ItemPtr> before = manager->SelectedObjectiveItems();
    auto record = std::make_shared<SaveObject>();
    record->Set("NextOpsDate", "tomorrow");
    auto noId = std::make_shared<SaveObject>();
    noId->Set("CompletedAmount", 2);
    // Of the five entries only R2 and F0 survive, in their saved order: "Retired" has no
    // definition, 5 is not an object and noId lacks its id.
    record->Set("SelectedObjectives",
                Array({ItemRecord("Retired", 9), SaveValue::From(5), noId, ItemRecord("R2", 2, false, true), ItemRecord("F0", 1)}));
    auto badBonus = std::make_shared<SaveObject>();
    badBonus->Set("Id", "no-such-item");
    badBonus->Set("Amount", 3);
    // Neither bonus entry can be used: the first names an item that does not exist, the second is
    // not an object.
    record->Set("Bonus", Array({badBonus, SaveValue::From("x")}));
    // A text is not taken for a flag: "yes" loads as false.
    record->Set("BonusClaimed", "yes");
    record->Set("FixedObjectives", Array({SaveValue::From("F1"), SaveValue::From("Retired"), SaveValue::From(3)}));
    record->Set("RandomObjectives", SaveValue::From("R3"));

    manager->Load(record, document);
    EXPECT_EQ(Ids(manager->SelectedObjectiveItems()), (std::vector<std::string>{"R2", "F0"}))
        << "unknown ids, records that are not objects and items without an id are dropped";
    EXPECT_EQ(manager->SelectedObjectiveItems()[0]->CompletedAmount(), 2);
    EXPECT_TRUE(manager->SelectedObjectiveItems()[0]->ClaimedNotified());
    EXPECT_EQ(manager->NextOpsDate(), DateTime::MinValue()) << "an unreadable date is no date";
    EXPECT_FALSE(manager->BonusClaimed());
    EXPECT_EQ(Ids(manager->RemainingFixedObjectives()), std::vector<std::string>{"F1"});
    EXPECT_TRUE(manager->RemainingRandomObjectives().empty()) << "a pool that is not a list loads empty";
    for (const ItemPtr& item : before) {
        // The notification goes through the definition, which a new item may share with a replaced
        // one. An old item that had not been stopped would count it along with the new one.
        item->ObjectiveData()->NotifyCompleted(1);
        EXPECT_EQ(item->CompletedAmount(), 0) << "the replaced items stopped";
    }

    // ItemPtr values are compared below, so the later checks demand the very same items and not
    // just equal ids.
    const std::vector<ItemPtr> kept = manager->SelectedObjectiveItems();
    // A missing key is treated differently by field: the selected items stay, whereas the pools
    // are emptied, so F1 from the previous load is gone.
    auto withoutItems = std::make_shared<SaveObject>();
    withoutItems->Set("BonusClaimed", true);
    manager->Load(withoutItems, document);
    EXPECT_EQ(manager->SelectedObjectiveItems(), kept) << "without the key today's list stays";
    EXPECT_TRUE(manager->BonusClaimed());
    EXPECT_TRUE(manager->RemainingFixedObjectives().empty()) << "the pools are replaced at every load";

    manager->Load(SaveValue::From(3), document);
    manager->Load(nullptr, document);
    EXPECT_EQ(manager->SelectedObjectiveItems(), kept) << "a value that is not a record changes nothing";
}

// No menus load takes place here at all. CheckSchedule alone must leave the day as it is before
// the due date and roll it afterwards, relying on the loaded record.
TEST_F(DailyObjectiveRecordTest, ALoadedRecordLetsTheNextCheckDecideWithoutAMenusLoadFirst) {
    ReachLevel(kStartLevel);
    auto record = std::make_shared<SaveObject>();
    record->Set("NextOpsDate", SaveUtils::SaveDateTime(DateTime(2025, 3, 11, 5, 0, 0, DateTimeKind::Utc)));
    record->Set("SelectedObjectives", Array({ItemRecord("F0", 0), ItemRecord("F1", 0)}));
    manager->Load(record, document);
    manager->CheckSchedule();
    EXPECT_EQ(Ids(manager->SelectedObjectiveItems()), (std::vector<std::string>{"F0", "F1"})) << "not due yet";
    EXPECT_EQ(updated, 0);
    // The saved 05:00 UTC is local midnight at UTC-5, so this is one second past the due date.
    SetLocalNow(Local(2025, 3, 11, 0, 0, 1));
    manager->CheckSchedule();
    EXPECT_EQ(updated, 1) << "the loaded record counts as read: the check may roll";
}

// Enabling has two effects, and each is checked on its own: an immediate check of the schedule,
// then listening to menus loads again.
TEST_F(DailyObjectiveRecordTest, ADisabledManagerHearsNoMenusLoadAndChecksAgainWhenEnabled) {
    ReachLevel(kStartLevel);
    manager->set_enabled(false);
    auto record = std::make_shared<SaveObject>();
    // Already past at the fixture's clock, so the manager has a reason to roll; the unchanged
    // count while it is disabled is then due to the missing listener.
    record->Set("NextOpsDate", SaveUtils::SaveDateTime(DateTime(2025, 3, 9, 5, 0, 0, DateTimeKind::Utc)));
    record->Set("SelectedObjectives", Array({ItemRecord("F0", 0)}));
    manager->Load(record, document);
    App::MenusLoaded().Invoke();
    EXPECT_EQ(updated, 0) << "disabled, it does not listen";
    manager->set_enabled(true);
    EXPECT_EQ(updated, 1) << "enabling checks at once: the loaded day is overdue";
    // The loaded day had one item; four, the configured number per day, shows that a new day was
    // really drawn.
    EXPECT_EQ(manager->TotalObjectiveCount(), 4);
    SetLocalNow(Local(2025, 3, 12, 8));
    App::MenusLoaded().Invoke();
    EXPECT_EQ(updated, 2) << "enabled again, it listens again";
}

}  // namespace
}  // namespace DailyObjectiveTests
