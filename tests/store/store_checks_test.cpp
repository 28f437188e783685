// The store's purchase checks and purchases in soft, hard and free currency.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "tests/store/store_fixture.hpp"

namespace StoreTests {

using Store::BuyResult;
using Store::Currency;

namespace {
// For the rules that must hold whatever the player pays with.
constexpr Currency kAllCurrencies[] = {Currency::Iap, Currency::Soft, Currency::Hard, Currency::Free};
}

TEST_F(StoreTest, NoItemIsRefusedBeforeAndAnUnregisteredItemIsAnErrorNamingIt) {
    // A null item gets an ordinary refusal and not the exception an unregistered one causes.
    EXPECT_EQ(store->CanBuy(nullptr, Currency::Soft, 1), BuyResult::FailedCantBuyApply);
    // The false argument leaves the item out of the store's registration.
    TestItem& loose = Item("loose_id", false, "Loose");
    // Caught by hand because the message matters: it gives the item's name and then its unique id,
    // "Loose loose_id".
    try {
        store->CanBuy(&loose, Currency::Soft, 1);
        FAIL() << "an unregistered item is an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Item not registered :Loose loose_id");
    }
    // The callback fails the test if it is called: for an unregistered item the exception is the
    // whole answer, and nothing may be applied.
    EXPECT_THROW(store->Buy(&loose, [](BuyResult) { FAIL() << "no answer for an error"; }, Currency::Free, 1),
                 std::invalid_argument);
    EXPECT_EQ(loose.applied, 0);
    // A bad quantity is no excuse to skip the registration test.
    EXPECT_THROW(store->CanBuy(&loose, Currency::Soft, -1), std::invalid_argument);
}

TEST_F(StoreTest, AnotherObjectWithARegisteredIdCountsAndShareItsPendingOrder) {
    TestItem& registered = Item("part_x");
    registered.soft = 10;
    // The delivery time makes the purchase below leave an open order, which the second half of the
    // test needs.
    registered.delivery = std::chrono::minutes(5);
    TestItem& twin = Item("part_x", false, "Twin");
    twin.soft = 10;
    // Asked before any order exists, so success here shows that registration goes by id and not by
    // object.
    EXPECT_EQ(store->CanBuy(&twin, Currency::Soft, 1), BuyResult::Succeeded) << "known by its unique id";

    std::optional<BuyResult> last;
    store->Buy(&registered, Into(last), Currency::Soft, 1);
    ASSERT_EQ(last, BuyResult::SucceededDeliveryPending);
    // The order was placed through the first object and is found through the second, again by id.
    // Comparing with the front of the list shows it is the same order and not a copy.
    EXPECT_EQ(store->GetPendingOrderForItem(&twin), store->PendingOrders().front());
    // An open order blocks the item in every currency, even Iap and Free, which take nothing from
    // the balances.
    for (Currency currency : kAllCurrencies) {
        EXPECT_EQ(store->CanBuy(&twin, currency, 1), BuyResult::FailedWaitingDelivery) << static_cast<int>(currency);
        EXPECT_EQ(store->CanBuy(&registered, currency, 1), BuyResult::FailedWaitingDelivery) << static_cast<int>(currency);
    }
}

TEST_F(StoreTest, AWeaponSoldForNoCurrencyIsRefusedForSoftAndHardOnly) {
    WeaponDatas::WeaponData* sidearm = ShippedWeapon("weapon_sidearm");
    ASSERT_NE(sidearm, nullptr);
    ASSERT_EQ(sidearm->CurrencyType(), WeaponDatas::WeaponData::WeaponCurrencyType::None);
    // With a hard price present, the refusal below must come from the weapon's currency type and
    // not from a missing price. Iap and Free still pass because they do not look at that type.
    ASSERT_TRUE(sidearm->HardCurrencyCost()) << "it has a hard price the kind overrides";
    Profile().SetHardCurrency(1000);
    EXPECT_EQ(store->CanBuy(sidearm, Currency::Soft, 1), BuyResult::FailedCurrencyNotAvailable);
    EXPECT_EQ(store->CanBuy(sidearm, Currency::Hard, 1), BuyResult::FailedCurrencyNotAvailable);
    EXPECT_EQ(store->CanBuy(sidearm, Currency::Iap, 1), BuyResult::Succeeded);
    EXPECT_EQ(store->CanBuy(sidearm, Currency::Free, 1), BuyResult::Succeeded);
}

TEST_F(StoreTest, PriceTimesQuantityMeetsTheBalanceAndOnlySoftPurchasesWaitForDelivery) {
    struct Case {
        const char* what;
        Currency currency;
        // An empty price means the item is not sold in that currency, while 0 is a real price that
        // an empty balance can meet.
        std::optional<int64_t> soft;
        std::optional<int32_t> hard;
        int64_t balance;
        int32_t quantity;
        std::chrono::milliseconds delivery;
        BuyResult expected;
    };
    const std::chrono::milliseconds hour = std::chrono::hours(1), none{0};
    // The limit is inclusive: 100 x 3 = 300 passes with a balance of 300 and fails with 299. For
    // the overflow rows, 2 x 2147483647 = 4294967294 would read as -2 in 32 bits, which is below
    // the balance of 10; the 64-bit soft price doubled wraps to -2 in the same way.
    const Case cases[] = {
        {"soft 100 x 3 with 300", Currency::Soft, 100, {}, 300, 3, none, BuyResult::Succeeded},
        {"the same with a delivery time", Currency::Soft, 100, {}, 300, 3, hour, BuyResult::SucceededDeliveryPending},
        {"soft 100 x 3 with 299", Currency::Soft, 100, {}, 299, 3, none, BuyResult::FailedNotEnoughCurrency},
        {"a soft price of 0 with a delivery time", Currency::Soft, 0, {}, 0, 1, hour, BuyResult::SucceededDeliveryPending},
        {"no soft price", Currency::Soft, {}, 5, 1000, 1, none, BuyResult::FailedCurrencyNotAvailable},
        {"hard with a delivery time", Currency::Hard, {}, 5, 10, 2, hour, BuyResult::Succeeded},
        {"hard 5 x 3 with 10", Currency::Hard, {}, 5, 10, 3, none, BuyResult::FailedNotEnoughCurrency},
        {"no hard price", Currency::Hard, 5, {}, 10, 1, none, BuyResult::FailedCurrencyNotAvailable},
        // A 32-bit product of these would wrap below zero and pass; a 64-bit one would pay the player.
        {"hard price x quantity beyond 32 bits", Currency::Hard, {}, std::numeric_limits<int32_t>::max(), 10, 2, none,
         BuyResult::FailedNotEnoughCurrency},
        {"soft price x quantity beyond 64 bits", Currency::Soft, std::numeric_limits<int64_t>::max(), {}, 1000, 2, none,
         BuyResult::FailedNotEnoughCurrency},
        {"a quantity of 0", Currency::Free, 1, 1, 1000, 0, none, BuyResult::FailedCantBuyApply},
        {"a negative quantity", Currency::Soft, 100, {}, 1000, -3, none, BuyResult::FailedCantBuyApply},
        {"real money does not look at prices", Currency::Iap, {}, {}, 0, 1, hour, BuyResult::Succeeded},
    };
    for (const Case& c : cases) {
        // The row's description goes into the id, so each row has an item of its own.
        TestItem& item = Item(std::string("item ") + c.what);
        item.soft = c.soft;
        item.hard = c.hard;
        item.delivery = c.delivery;
        // The balance goes to the currency the row pays with; rows for Free and Iap set the soft
        // one, which their result does not depend on.
        if (c.currency == Currency::Hard) {
            Profile().SetHardCurrency(static_cast<int32_t>(c.balance));
        } else {
            Profile().SetSoftCurrency(c.balance);
        }
        // CanBuy only predicts: it reports SucceededDeliveryPending without taking money or
        // creating an order.
        EXPECT_EQ(store->CanBuy(&item, c.currency, c.quantity), c.expected) << c.what;
    }
}

TEST_F(StoreTest, AnItemThatRefusesTheQuantityIsRefusedInEveryCurrency) {
    TestItem& item = Item("capped");
    item.soft = 1;
    // The price of 1 is well within the soft balance, so the refusal is the item's own. It applies
    // to Iap and Free as well.
    item.canApply = false;
    for (Currency currency : kAllCurrencies) EXPECT_EQ(store->CanBuy(&item, currency, 1), BuyResult::FailedCantBuyApply);
}

TEST_F(StoreTest, ASoftPurchaseWithADeliveryTimeBecomesASavedOrderAndGrantsNothingYet) {
    TestItem& item = Item("delayed");
    item.soft = 100;
    item.delivery = std::chrono::minutes(60);
    std::vector<std::string> bought;
    auto c = store->ItemBought.Subscribe([&](Store::IBuyable* what, int quantity, Currency currency) {
        // Writes each event as id, quantity and currency number, so one comparison checks all
        // three and that the event came once. Soft appears as 1, giving "delayed x2 1".
        bought.push_back(what->UniqueId() + " x" + std::to_string(quantity) + " " + std::to_string(static_cast<int>(currency)));
    });
    // Saves are compared with this count, since earlier set-up may have requested some already.
    const int savesBefore = store->SavesRequested();
    std::optional<BuyResult> last;
    store->Buy(&item, Into(last), Currency::Soft, 2);
    EXPECT_EQ(last, BuyResult::SucceededDeliveryPending);
    // 1000 - 2 x 100 = 800: the money is taken at once, although the item is still to come.
    EXPECT_EQ(Profile().SoftCurrency(), 800);
    EXPECT_EQ(item.applied, 0) << "nothing is handed over before the delivery";
    ASSERT_EQ(store->PendingOrders().size(), 1u);
    const auto& order = store->PendingOrders().front();
    EXPECT_EQ(order->Item(), &item);
    EXPECT_EQ(order->Quantity(), 2);
    // Compared exactly, so the clock must read the same at the purchase and here.
    EXPECT_EQ(order->BoughtTime(), Now());
    EXPECT_EQ(bought, (std::vector<std::string>{"delayed x2 1"}));
    EXPECT_EQ(store->SavesRequested(), savesBefore + 1);
    // The purchase is reported when it is paid, not when it is delivered.
    EXPECT_EQ(analytics->Count("BuyItem"), 1);
}

TEST_F(StoreTest, ARefusedPurchaseChangesNothingAndSavesNothing) {
    TestItem& item = Item("dear");
    // Five times the starting balance of 1000. The callback still receives an answer, but balance,
    // item, event, orders, saves and analytics must all stay as they were.
    item.soft = 5000;
    int raised = 0;
    auto c = store->ItemBought.Subscribe([&](Store::IBuyable*, int, Currency) { ++raised; });
    const int savesBefore = store->SavesRequested();
    std::optional<BuyResult> last;
    store->Buy(&item, Into(last), Currency::Soft, 1);
    EXPECT_EQ(last, BuyResult::FailedNotEnoughCurrency);
    EXPECT_EQ(Profile().SoftCurrency(), 1000);
    EXPECT_EQ(item.applied, 0);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(store->PendingOrders().empty());
    EXPECT_EQ(store->SavesRequested(), savesBefore);
    EXPECT_EQ(analytics->Count("BuyItem"), 0);
}

TEST_F(StoreTest, HardAndFreePurchasesHandTheItemOverAtOnce) {
    TestItem& item = Item("instant");
    item.soft = 100;
    item.hard = 4;
    // Set so that an immediate hand-over shows that hard and free purchases ignore the delivery
    // time; a soft purchase of this item would wait.
    item.delivery = std::chrono::hours(1);
    std::vector<Currency> currencies;
    auto c = store->ItemBought.Subscribe([&](Store::IBuyable*, int, Currency currency) { currencies.push_back(currency); });
    std::optional<BuyResult> last;
    store->Buy(&item, Into(last), Currency::Hard, 2);
    EXPECT_EQ(last, BuyResult::Succeeded);
    // 10 - 2 x 4 = 2. The applied count adds up quantities, so it is 2 here and 3 after the free
    // purchase of one.
    EXPECT_EQ(Profile().HardCurrency(), 2);
    EXPECT_EQ(item.applied, 2);
    EXPECT_TRUE(store->PendingOrders().empty()) << "hard currency never waits";

    // Drops the hard purchase's events, so the count of 1 below belongs to the free purchase
    // alone.
    analytics->Clear();
    store->Buy(&item, Into(last), Currency::Free, 1);
    EXPECT_EQ(last, BuyResult::Succeeded);
    EXPECT_EQ(item.applied, 3);
    EXPECT_EQ(Profile().SoftCurrency(), 1000);
    EXPECT_EQ(Profile().HardCurrency(), 2) << "free takes nothing";
    EXPECT_EQ(currencies, (std::vector<Currency>{Currency::Hard, Currency::Free}));
    ASSERT_EQ(analytics->Count("BuyItem"), 1);
    const auto& event = analytics->Events().back();
    EXPECT_EQ(event.eventId, "BuyItem");
    EXPECT_EQ(event.parameters.at("Currency"), "Free");
    EXPECT_EQ(event.parameters.at("Kind"), "NoKind");
    // The event carries "TestItem" here and not the unique id "instant".
    EXPECT_EQ(event.parameters.at("ItemId"), "TestItem");
}

TEST_F(StoreTest, AHardPurchaseOfAWeaponReportsItsCurrencyVariationBeforeTheItemEvent) {
    WeaponDatas::WeaponData* storm = ShippedWeapon("weapon_storm");
    ASSERT_NE(storm, nullptr);
    ASSERT_TRUE(storm->HardCurrencyCost());
    // Read before the purchase, so the expectations do not depend on what the weapon reports once
    // it is owned.
    const int32_t price = *storm->HardCurrencyCost();
    // The 7 left over reappears as BalanceAfter, which shows that the balance is reported after
    // the payment.
    Profile().SetHardCurrency(price + 7);
    std::optional<BuyResult> last;
    store->Buy(storm, Into(last), Currency::Hard, 1);
    ASSERT_EQ(last, BuyResult::Succeeded);
    EXPECT_TRUE(storm->Owend());
    // Must stop the test here: with fewer than two events, the unsigned size() - 2 would wrap
    // round to a huge index.
    ASSERT_GE(analytics->Events().size(), 2u);
    const auto& variation = analytics->Events()[analytics->Events().size() - 2];
    EXPECT_EQ(variation.eventId, "HardCurrencyVar");
    EXPECT_EQ(variation.parameters.at("Kind"), "Weapon");
    // The variation carries the price as a negative amount, while the item event below carries it
    // as a positive one.
    EXPECT_EQ(variation.parameters.at("Delta"), -static_cast<int64_t>(price));
    EXPECT_EQ(variation.parameters.at("BalanceAfter"), 7);
    const auto& item = analytics->Events().back();
    EXPECT_EQ(item.eventId, "BuyItem");
    EXPECT_EQ(item.parameters.at("Currency"), "Hard");
    EXPECT_EQ(item.parameters.at("Price"), price);
}

}  // namespace StoreTests
