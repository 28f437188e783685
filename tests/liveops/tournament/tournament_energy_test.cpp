// The tournament energy: a time-recharging item seen through the manager's facade.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/resources/resources.hpp"
#include "framework/save/save_array.hpp"
#include "game/state/timed/temporary_item_data.hpp"
#include "tests/framework/system_printers.hpp"
#include "tests/liveops/tournament/tournament_fixture.hpp"

namespace TournamentTests {
namespace {

using HVFramework::Core::SaveObject;

// Sets the clock by hand and checks how the shipped energy item regains units, reports changes and
// survives a save. SetUp subscribes to three signals: the manager's energy change, the item's own
// amount change and the countdown notice. Recharging happens in CheckRecharge, called directly or
// reached by stepping a frame, so moving the clock alone changes nothing until one of the two
// follows. Tests clear the recorded signals after arranging their state, so that only the step
// under study is counted.
class TournamentEnergyTest : public TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        item = manager->EnergyItem();
        ASSERT_NE(item, nullptr);
        changes = manager->EnergyChanged.Subscribe([this](int32_t o, int32_t n) { energyChanges.emplace_back(o, n); });
        longChanges = item->LongAmountChanged.Subscribe([this](int64_t, int64_t) { ++longChangeCount; });
        notices = manager->EnergyRechargeTimeChanged.Subscribe([this](TimeSpan left) { timeNotices.push_back(left); });
    }
    // Keeps all times on one fixed day, so a case needs no more than an hour and a minute.
    static DateTime At(int hour, int minute, int second = 0) { return Utc(2025, 1, 1, hour, minute, second); }

    TimeRechargeableItemData* item = nullptr;
    std::vector<std::pair<int32_t, int32_t>> energyChanges;
    int longChangeCount = 0;
    std::vector<TimeSpan> timeNotices;
    // The subscriptions are held as members so that they last beyond SetUp, for as long as the
    // fixture.
    Engine::Connection changes, longChanges, notices;
};

TEST_F(TournamentEnergyTest, TheShippedEnergyStartsFullAtFiveWithTenMinutesPerUnit) {
    EXPECT_EQ(manager->MaxEnergy(), 5);
    EXPECT_EQ(manager->Energy(), 5) << "a new game's first frame fills it";
    EXPECT_EQ(item->TimePerItem(), TimeSpan::FromMinutes(10));
    EXPECT_TRUE(manager->IsTournamentEnergyFull());
    EXPECT_EQ(manager->TimeToNextEnergy(), TimeSpan::Zero());
    EXPECT_EQ(item->UniqueId(), "tournament_energy");
}

// The timer starts at the moment the tank stops being full: spending at 12:00 puts the next unit
// at 12:10.
TEST_F(TournamentEnergyTest, ASpendFromFullStartsTheTimerAndItsUnitComesBackOnTime) {
    SetNow(At(12, 0));
    manager->SetEnergy(4);
    EXPECT_EQ(item->NextRechargeDate(), At(12, 10));
    EXPECT_EQ(manager->TimeToNextEnergy(), TimeSpan::FromMinutes(10));
    // The spend itself raised signals, which are dropped so that the counts below belong to the
    // recharge alone.
    energyChanges.clear();
    longChangeCount = 0;
    SetNow(At(12, 9));
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(manager->Energy(), 4);
    EXPECT_TRUE(energyChanges.empty());
    SetNow(At(12, 10));
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(manager->Energy(), 5);
    EXPECT_EQ(energyChanges, (std::vector<std::pair<int32_t, int32_t>>{{4, 5}, {4, 5}})) << "the step's change is heard twice";
    // The item reports a single change, so the two entries above come from one added unit and not
    // from two.
    EXPECT_EQ(longChangeCount, 1);
}

// Every full period passed gives one unit, and the next date advances in whole periods from the
// old one instead of restarting from now.
TEST_F(TournamentEnergyTest, TimeAwayIsCaughtUpKeepingTheRhythmOfTheTimer) {
    struct Case {
        int32_t count;
        DateTime check;
        int32_t after;
        DateTime next;  // meaningful while not full
    };
    // From 1 unit at 12:25, the dates 12:10 and 12:20 have passed, giving 3, and the next is
    // 12:30, not 12:35. From 2 at 12:35 three units fill the tank and the date becomes now. A date
    // reached exactly, 12:10, already counts.
    const Case cases[] = {
        {2, At(12, 35), 5, At(12, 35)},
        {1, At(12, 25), 3, At(12, 30)},
        {3, At(12, 10), 4, At(12, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        SetNow(At(12, 0));
        manager->SetEnergy(c.count);
        // Set explicitly because the previous case left a date of its own, and every case should
        // count from 12:10.
        item->SetNextRechargeDate(At(12, 10));
        SetNow(c.check);
        item->CheckRecharge();
        EXPECT_EQ(manager->Energy(), c.after);
        EXPECT_EQ(item->NextRechargeDate(), c.next);
    }
}

// The next unit can never be more than one period away, so a date three hours ahead is cut back to
// now plus ten minutes. No unit is granted for it.
TEST_F(TournamentEnergyTest, ATimerFarAheadAfterTheClockWentBackIsPulledToOnePeriod) {
    SetNow(At(12, 0));
    manager->SetEnergy(3);
    item->SetNextRechargeDate(At(15, 0));
    item->CheckRecharge();
    EXPECT_EQ(item->NextRechargeDate(), At(12, 10));
    EXPECT_EQ(manager->Energy(), 3);
}

TEST_F(TournamentEnergyTest, TheTimeNoticeIsRaisedAtMostOnceASecond) {
    SetNow(At(12, 0));
    manager->SetEnergy(3);
    item->SetNextRechargeDate(At(12, 10));
    timeNotices.clear();
    // Five checks at the same instant give one notice, and at 900 milliseconds there is still
    // none. At a full second the second one reports 600 - 1 = 599 seconds left.
    for (int i = 0; i < 5; ++i) item->CheckRecharge();
    SetNow(At(12, 0) + TimeSpan::FromMilliseconds(900));
    item->CheckRecharge();
    EXPECT_EQ(timeNotices, (std::vector<TimeSpan>{TimeSpan::FromMinutes(10)}));
    SetNow(At(12, 0, 1));
    item->CheckRecharge();
    EXPECT_EQ(timeNotices, (std::vector<TimeSpan>{TimeSpan::FromMinutes(10), TimeSpan::FromSeconds(599)}));
}

// With 2 of 5 three units are missing: the first comes at 12:10 and the other two add ten minutes
// each, which gives 12:30.
TEST_F(TournamentEnergyTest, TheFullDateCountsOnePeriodPerFurtherMissingUnit) {
    SetNow(At(12, 0));
    EXPECT_EQ(item->NextRechargeDate(), At(12, 0)) << "a full item's next unit is now";
    manager->SetEnergy(4);
    EXPECT_EQ(item->FullRechargeDate(), item->NextRechargeDate()) << "one unit short";
    manager->SetEnergy(2);
    EXPECT_EQ(item->FullRechargeDate(), At(12, 30));
}

// A valid subscription adds a fifth and drops the fraction: 10 becomes 12, 5 becomes 6, and 7
// becomes 8 from 8.4. The raw maximum stays as authored.
TEST_F(TournamentEnergyTest, AValidSubscriptionRaisesTheMaximumByItsBoostTruncated) {
    auto* subscription = Engine::Resources::Load<TemporaryItemData>("Items/Subscription");
    ASSERT_NE(subscription, nullptr);
    // The item must refer to the very object loaded here, otherwise setting its expiry below would
    // not reach the item.
    ASSERT_EQ(item->_subscriptionToBoost.get(), subscription);
    EXPECT_FLOAT_EQ(item->_subscirptionBoost, 0.2f);
    struct Case {
        int authored;
        int64_t plain, boosted;
    };
    std::vector<TimeRechargeableItemData*> items;
    for (const Case& c : {Case{10, 10, 12}, Case{7, 7, 8}, Case{5, 5, 6}}) {
        const std::string name = "Tests/BoostedEnergy" + std::to_string(c.authored);
        // The JSON names no boost, so the expected numbers also rely on these items having the
        // same 0.2 as the shipped one.
        source->Set("resources/" + name + ".json", R"({"type": "TimeRechargeableItemData", "fields": {"_maxQuantity": )" +
                                                       std::to_string(c.authored) + R"(, "_subscriptionToBoost": "@Items/Subscription"}})");
        items.push_back(Engine::Resources::Load<TimeRechargeableItemData>(name));
        ASSERT_NE(items.back(), nullptr);
        EXPECT_EQ(items.back()->LongMaxQuantity(), c.plain) << "no subscription yet";
    }
    // Set after the plain maximums were read, so the same loaded items are seen first without and
    // then with the boost.
    subscription->SetExpiresAt(Utc(2025, 2, 1));
    size_t i = 0;
    for (const Case& c : {Case{10, 10, 12}, Case{7, 7, 8}, Case{5, 5, 6}}) {
        SCOPED_TRACE(c.authored);
        EXPECT_EQ(items[i]->LongMaxQuantity(), c.boosted) << "truncated";
        EXPECT_EQ(items[i]->RawLongMaxQuantity(), c.plain);
        ++i;
    }
    EXPECT_EQ(manager->MaxEnergy(), 6) << "the shipped 5 with the subscription";
}

// The amount and the next date are both overwritten between saving and loading, so the values
// found afterwards must come from the record.
TEST_F(TournamentEnergyTest, TheItemRecordKeepsTheNextUnitAcrossALoad) {
    SetNow(At(12, 0));
    manager->SetEnergy(2);
    item->SetNextRechargeDate(At(12, 7));
    auto saved = std::dynamic_pointer_cast<SaveObject>(item->Save(document));
    ASSERT_NE(saved, nullptr);
    ASSERT_TRUE(saved->Has("NextRecharge"));
    EXPECT_EQ(HVFramework::Core::SaveValue::AsInt(saved->Get("Amount")), 2);
    manager->SetEnergy(5);
    item->SetNextRechargeDate(At(0, 0));
    item->Load(saved, document);
    EXPECT_EQ(manager->Energy(), 2);
    EXPECT_EQ(item->NextRechargeDate(), At(12, 7));

    // A damaged time falls back to now.
    saved->Set("NextRecharge", "soon");
    // Moving the clock to 13:00 sets the fallback apart from the 12:07 that was loaded before.
    SetNow(At(13, 0));
    item->Load(saved, document);
    EXPECT_EQ(item->NextRechargeDate(), At(13, 0));
}

}  // namespace
}  // namespace TournamentTests
