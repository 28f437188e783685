// Pending deliveries: their instant-delivery price, paying them off, collecting them and their ticks.
#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace StoreTests {

using Store::BuyResult;
using Store::Currency;
using System::TimeSpan;

// Exercises the wait between paying for an item and receiving it. The tests buy a delayed item
// through the helpers here, then ask its order what skipping the wait costs, shorten the wait, pay
// it off or collect it, and watch OrderUpdated for reports. Times are passed in or come from the
// fixture's fake clock, so no test sleeps. The item stays shared with its order, so changing its
// fields after the purchase changes the order's answers.
class StoreOrdersTest : public StoreTest {
protected:
    // An upgrade-like item: 100 soft, a skip cost of 10 hard, delivered 60 minutes after the purchase.
    TestItem& Delayed(const std::string& id = "delayed") {
        TestItem& item = Item(id);
        item.soft = 100;
        item.skip = 10;
        item.delivery = std::chrono::minutes(60);
        return item;
    }
    std::shared_ptr<Store::Order> Ordered(TestItem& item) {
        // Into keeps a reference to this local, so Buy has to answer before it returns, as the
        // check below expects.
        std::optional<BuyResult> last;
        store->Buy(&item, Into(last), Currency::Soft, 1);
        EXPECT_EQ(last, BuyResult::SucceededDeliveryPending);
        return store->GetPendingOrderForItem(&item);
    }
};

TEST_F(StoreOrdersTest, TheInstantDeliveryPriceFallsWithTheTimeLeftAndEndsAtTheReadyTime) {
    TestItem& item = Delayed();
    std::shared_ptr<Store::Order> order = Ordered(item);
    ASSERT_NE(order, nullptr);
    const System::DateTime bought = order->BoughtTime();
    EXPECT_EQ(order->ReadyTime(), bought + TimeSpan::FromMinutes(60));
    // The price is the skip cost times the share of the delivery time still left, rounded up: 10 *
    // 60/60 = 10, 10 * 30/60 = 5, and one second gives 10 * 1/3600, which becomes 1.
    EXPECT_EQ(order->GetInstantDeliveryCost(bought), 10);
    EXPECT_EQ(order->GetInstantDeliveryCost(bought + TimeSpan::FromMinutes(30)), 5);
    EXPECT_EQ(order->GetInstantDeliveryCost(bought + TimeSpan::FromMinutes(60) - TimeSpan::FromSeconds(1)), 1);
    EXPECT_EQ(order->GetInstantDeliveryCost(order->ReadyTime() - TimeSpan::FromTicks(1)), 1) << "rounded up";
    EXPECT_EQ(order->GetInstantDeliveryCost(order->ReadyTime()), 0);
    EXPECT_EQ(order->GetInstantDeliveryCost(order->ReadyTime() + TimeSpan::FromTicks(1)), std::nullopt);
    // Past the ready time there is no price, unlike the 0 at the ready time itself, and the store
    // reports that as a currency not available.
    EXPECT_EQ(store->CanBuyInstantDelivery(&item, order->ReadyTime() + TimeSpan::FromSeconds(1)),
              BuyResult::FailedCurrencyNotAvailable);
    EXPECT_EQ(store->CanBuyInstantDelivery(&item, bought + TimeSpan::FromMinutes(30)), BuyResult::Succeeded);

    // The order reads the skip cost from the item when asked, not from a copy made at the
    // purchase.
    item.skip.reset();
    EXPECT_EQ(order->GetInstantDeliveryCost(bought), std::nullopt) << "no skip cost, no instant delivery";
}

TEST_F(StoreOrdersTest, VideoReductionsAccumulateAndShortenThePrice) {
    std::shared_ptr<Store::Order> order = Ordered(Delayed());
    const System::DateTime bought = order->BoughtTime();
    EXPECT_FALSE(order->AlreadyReduced());
    order->SetReducedTimeSpan(TimeSpan::FromMinutes(30));
    EXPECT_TRUE(order->AlreadyReduced());
    // The wait now ends 30 minutes after the purchase, but the price is still measured against the
    // full 60: 10 * 15/60 = 2.5, rounded up to 3. Against 30 it would be 5.
    EXPECT_EQ(order->GetInstantDeliveryCost(bought + TimeSpan::FromMinutes(15)), 3) << "15 of 60 minutes left";
    // Despite its name the setter adds to the earlier reduction; 30 + 30 minutes use up the whole
    // delivery time.
    order->SetReducedTimeSpan(TimeSpan::FromMinutes(30));
    EXPECT_EQ(order->ReducedTime(), TimeSpan::FromHours(1));
    EXPECT_TRUE(order->WillBeReadyAt(bought));
}

TEST_F(StoreOrdersTest, AnItemWhoseDeliveryTimeNowReadsZeroCostsNothingAtItsReadyTime) {
    TestItem& item = Delayed();
    std::shared_ptr<Store::Order> order = Ordered(item);
    item.delivery = std::chrono::milliseconds(0);  // the next upgrade has none
    EXPECT_EQ(order->GetInstantDeliveryCost(order->BoughtTime()), 0) << "0 of 0 left counts as nothing left";
    // A negative reduction puts the ready time one minute after the purchase while the delivery
    // time stays 0. A share of 1/0 has no value, so the order counts it as the full wait.
    order->SetReducedTimeSpan(-TimeSpan::FromMinutes(1));
    EXPECT_EQ(order->GetInstantDeliveryCost(order->BoughtTime()), 10) << "time left of no delivery time is all of it";
}

TEST_F(StoreOrdersTest, PayingOffAnOrderTakesItsPriceAndDeliversIt) {
    TestItem& item = Delayed();
    std::shared_ptr<Store::Order> order = Ordered(item);
    std::vector<std::pair<Store::Order*, bool>> updates;
    auto c = store->OrderUpdated.Subscribe(
        [&](const std::shared_ptr<Store::Order>& o, bool delivered) { updates.emplace_back(o.get(), delivered); });
    const System::DateTime halfway = order->BoughtTime() + TimeSpan::FromMinutes(30);
    // Halfway the price is 5: a balance of 4 is refused with nothing delivered, while exactly 5 is
    // enough.
    Profile().SetHardCurrency(4);
    EXPECT_EQ(store->CanBuyInstantDelivery(&item, halfway), BuyResult::FailedNotEnoughCurrency);
    EXPECT_EQ(store->BuyInstantDelivery(order, halfway), BuyResult::FailedNotEnoughCurrency);
    EXPECT_EQ(item.applied, 0);
    Profile().SetHardCurrency(5);
    const int savesBefore = store->SavesRequested();
    EXPECT_EQ(store->BuyInstantDelivery(order, halfway), BuyResult::Succeeded);
    EXPECT_EQ(Profile().HardCurrency(), 0);
    EXPECT_EQ(item.applied, 1);
    EXPECT_TRUE(store->PendingOrders().empty());
    EXPECT_EQ(updates, (std::vector<std::pair<Store::Order*, bool>>{{order.get(), true}}));
    EXPECT_EQ(store->SavesRequested(), savesBefore) << "written by the next save";
    ASSERT_GE(analytics->Count("BuyItem"), 2);
    EXPECT_EQ(analytics->Events().back().parameters.at("Kind"), "InstantDelivery");
    EXPECT_EQ(analytics->Events().back().parameters.at("Price"), 5);

    // The test's shared pointer outlives the order's place in the store, so a finished order can
    // be handed in. The balance is 0 here, yet the answer is not about currency: being pending is
    // decided first.
    EXPECT_EQ(store->BuyInstantDelivery(order, halfway), BuyResult::FailedCantBuyApply) << "no longer pending";
    EXPECT_EQ(store->BuyInstantDelivery(nullptr, halfway), BuyResult::FailedCantBuyApply);
    EXPECT_EQ(store->CanBuyInstantDelivery(&item, halfway), BuyResult::FailedCantBuyApply);
    EXPECT_EQ(item.applied, 1);
}

TEST_F(StoreOrdersTest, CollectingAnOrderDoesNotWaitForItsReadyTime) {
    TestItem& item = Delayed();
    std::shared_ptr<Store::Order> order = Ordered(item);
    EXPECT_FALSE(order->IsReady());
    // DeliverOrder does not look at the ready time, so a caller that wants the wait respected has
    // to check it.
    EXPECT_TRUE(store->DeliverOrder(&item));
    EXPECT_EQ(item.applied, 1);
    EXPECT_FALSE(store->DeliverOrder(&item)) << "delivered once";
    EXPECT_EQ(store->CanBuy(&item, Currency::Soft, 1), BuyResult::SucceededDeliveryPending) << "buyable again";
}

TEST_F(StoreOrdersTest, OrdersReportTheirProgressIndependentlyAtMostOncePerMoreThanASecond) {
    std::shared_ptr<Store::Order> first = Ordered(Delayed("first"));
    Advance(TimeSpan::FromMilliseconds(500));
    std::shared_ptr<Store::Order> second = Ordered(Delayed("second"));
    std::vector<std::string> ticks;
    auto c = store->OrderUpdated.Subscribe([&](const std::shared_ptr<Store::Order>& o, bool delivered) {
        ticks.push_back((o == first ? "first" : "second") + std::string(delivered ? " delivered" : ""));
    });
    auto check = [&] {
        ticks.clear();
        store->CheckPendingOrders();
        return ticks;
    };
    using Ticks = std::vector<std::string>;
    Advance(TimeSpan::FromMilliseconds(500));  // first at exactly 1 s, second at 0.5 s
    EXPECT_EQ(check(), Ticks{});
    Advance(TimeSpan::FromTicks(1));
    EXPECT_EQ(check(), Ticks{"first"});
    Advance(TimeSpan::FromMilliseconds(600));  // first 0.6 s after its report, second 1.1 s after its purchase
    EXPECT_EQ(check(), Ticks{"second"});
    Advance(TimeSpan::FromMilliseconds(500));
    EXPECT_EQ(check(), Ticks{"first"});

    store->SetClockValidity([] { return false; });
    Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(check(), Ticks{}) << "an untrusted clock says nothing";
    // The silent check used up nothing: with the clock valid again both orders are overdue and
    // report in one call.
    store->SetClockValidity(nullptr);
    EXPECT_EQ(check(), (Ticks{"second", "first"})) << "the last order first";

    // Both last reports now lie 1.1 s in the future. Waiting for the clock to pass them again
    // would leave the orders silent.
    Advance(-TimeSpan::FromMilliseconds(1100));
    EXPECT_EQ(check(), (Ticks{"second", "first"})) << "a clock moved back reports at once";
}

TEST_F(StoreOrdersTest, TheStoreTicksItsOrdersEveryFrameAndTheyBecomeReadyByTime) {
    std::shared_ptr<Store::Order> order = Ordered(Delayed());
    int ticks = 0;
    auto c = store->OrderUpdated.Subscribe([&](const std::shared_ptr<Store::Order>&, bool) { ++ticks; });
    Advance(TimeSpan::FromMinutes(61));
    // CheckPendingOrders is not called here, as the store's own frame update reports. The second
    // frame comes within a second of that report, so the count stays 1.
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(order->IsReady());
    EXPECT_EQ(store->PendingOrders().size(), 1u) << "a ready order waits to be collected";
}

}  // namespace StoreTests
