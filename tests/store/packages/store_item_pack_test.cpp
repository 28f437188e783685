// The store card: amount and gain over the reference pack, the best-sale mark by record and by real-money
// saving, the refresh triggers (bridge initialisation, pricing group), and the buy panel it binds.
#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "store/price_test/pricing_test.hpp"
#include "store/ui/packages/best_sale_goods_manager.hpp"
#include "tests/store/packages/packages_fixture.hpp"

namespace StoreTests {
namespace {

using Kestrova::UI::Menus::BestSaleGoodsManager;

// Adds two reference packs to what PackagesTest prepares. Ref1000 grants 1000 soft currency, which
// makes the expected gains easy to work out by hand. Ref0 grants nothing and serves the case where
// no percentage can be formed. Cards name them as "@Tests/Ref1000" and "@Tests/Ref0".
class StoreItemPackTest : public PackagesTest {
protected:
    void SetUp() override {
        PackagesTest::SetUp();
        Pack("Ref1000", {{"@Items/SoftCurrency", 1000}}, "kestrova.soft.medium");
        Pack("Ref0", {{"@Items/SoftCurrency", 0}});
    }
};

TEST_F(StoreItemPackTest, ShowsAmountAndGainOverTheReferenceEitherWay) {
    struct Case {
        int amount;
        int gain;
    };
    // The gain is the distance from the reference as a share of the reference, without a sign:
    // 1200 and 800 both differ from 1000 by 200, so both print 20. It may exceed 100, as 2500
    // gives 1500 / 1000 = 150. An equal amount prints 0 and still shows the comparison.
    const std::vector<Case> cases = {{1200, 20}, {800, 20}, {1500, 50}, {2500, 150}, {1000, 0}};
    nlohmann::json objects = nlohmann::json::array();
    for (const Case& c : cases) {
        Pack("P" + std::to_string(c.amount), {{"@Items/SoftCurrency", c.amount}});
        objects.push_back(CardJson("Card" + std::to_string(c.amount), "@Tests/P" + std::to_string(c.amount), "@Tests/Ref1000"));
    }
    LoadObjects("Gains", objects);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        UIStoreItemPack* card = Card("Card" + std::to_string(c.amount));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Text(card->_currencyAmountLabel), std::to_string(c.amount));
        EXPECT_EQ(Text(card->_offLabel), "1000");
        EXPECT_EQ(Text(card->_offSalePercent), Engine::Localization::Format("PackageOffset", {c.gain}));
        EXPECT_TRUE(Shown(card->_offLabelObject));
    }
}

TEST_F(StoreItemPackTest, AmountFormatKeyAndAReferenceOfNothingHidesTheComparison) {
    Pack("P500", {{"@Items/SoftCurrency", 500}});
    nlohmann::json formatted = CardJson("Formatted", "@Tests/P500", "@Tests/Ref1000");
    // _currencyText names a localisation key. The amount and the reference label both go through
    // it, whereas the two cards without it print the bare number.
    formatted["components"][0]["fields"]["_currencyText"] = "PackageOffset";
    LoadObjects("Zero", {CardJson("AgainstZero", "@Tests/P500", "@Tests/Ref0"), CardJson("NoReference", "@Tests/P500", ""), formatted});
    // A reference granting 0 would make the gain infinite: the group hides, the amount still shows.
    for (const char* id : {"AgainstZero", "NoReference"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Shown(Card(id)->_offLabelObject));
        EXPECT_EQ(Text(Card(id)->_currencyAmountLabel), "500");
    }
    EXPECT_EQ(Text(Card("Formatted")->_currencyAmountLabel), Engine::Localization::Format("PackageOffset", {500}));
    EXPECT_EQ(Text(Card("Formatted")->_offLabel), Engine::Localization::Format("PackageOffset", {1000}));
}

// With two entries there is no single amount to compare, so the card leaves its amount, percentage
// and comparison group as authored, even though a valid reference is given. The buy panel must
// still be bound to the card's own data with all options allowed.
TEST_F(StoreItemPackTest, ATwoEntryPackKeepsItsLabelsAndOnlyBindsThePanel) {
    Pack("Mixed", {{"@Items/SoftCurrency", 1200}, {"@Items/HardCurrency", 5}});
    nlohmann::json card = CardJson("Mixed", "@Tests/Mixed", "@Tests/Ref1000");
    // Child 0 carries the amount label and child 1 the comparison group. Both are given a visible
    // authored state, so a card that wrote to or hid either of them would fail the checks below.
    card["children"][0]["components"][0]["fields"]["text"] = "authored";
    card["children"][1]["active"] = true;
    LoadObjects("Mixed", {card});
    UIStoreItemPack* view = Card("Mixed");
    EXPECT_EQ(Text(view->_currencyAmountLabel), "authored");
    EXPECT_EQ(Text(view->_offSalePercent), "");
    EXPECT_TRUE(Shown(view->_offLabelObject));
    ASSERT_NE(view->BuyPanel(), nullptr);
    EXPECT_EQ(view->BuyPanel()->Item(), view->Data());
    EXPECT_EQ(view->BuyPanel()->AllowedOptions(), Kestrova::UI::Menus::Buy::UIBuyPanel::All);
}

TEST_F(StoreItemPackTest, TheShippedRecordsMarkTheirTwoPacksOnly) {
    BestSaleGoodsManager* bestSale = BestSaleGoodsManager::OnHub();
    ASSERT_NE(bestSale, nullptr) << "the hub's template carries the best-sale records";
    EXPECT_EQ(bestSale->BestSaleRmbItem().UniqueID(), "pack_soft_6000");
    EXPECT_EQ(bestSale->BestSaleGoldItem().UniqueID(), "pack_hard_20");
    // The cards have no reference pack, so no saving can be computed and the mark can come only
    // from the best-sale records.
    LoadObjects("Marks", {CardJson("Large", "@Store/SoftPackLarge", ""), CardJson("Hard", "@Store/HardPackSmall", ""),
                          CardJson("Small", "@Store/SoftPackSmall", "")});
    EXPECT_TRUE(Shown(Card("Large")->_bestSaleObject));
    EXPECT_TRUE(Shown(Card("Hard")->_bestSaleObject));
    EXPECT_FALSE(Shown(Card("Small")->_bestSaleObject));
}

TEST_F(StoreItemPackTest, RealMoneySavingOnDecimalPricesOnceTheBridgeHasInitialised) {
    struct Case {
        const char* name;
        const char* reference;
        const char* own;
        bool mark;
        int saving;
    };
    // 1.04 against 0.39 is exactly 62.5 %: binary doubles would print 0.62, the decimal quotient 0.63.
    Price("kestrova.hard.medium", 9.99);
    Price("kestrova.hard.large", 4.99);
    Price("kestrova.soft.small", 1.04);
    Price("kestrova.soft.medium", 0.39);
    Price("kestrova.soft.large", 2.99);
    Price("kestrova.hard.small.test1", 2.99);
    // The saving is the price difference as a share of the dearer price. Half and Dearer use the
    // same pair in opposite order: 5.00 / 9.99 is about 50.05 %, so both print 50, but the mark
    // shows only when the card's own product is the cheaper one. Same compares two products at
    // 2.99: it prints 0 and hides the mark.
    const std::vector<Case> cases = {{"Half", "kestrova.hard.medium", "kestrova.hard.large", true, 50},
                                     {"Dearer", "kestrova.hard.large", "kestrova.hard.medium", false, 50},
                                     {"Midpoint", "kestrova.soft.small", "kestrova.soft.medium", true, 63},
                                     {"Same", "kestrova.soft.large", "kestrova.hard.small.test1", false, 0}};
    nlohmann::json objects = nlohmann::json::array();
    for (const Case& c : cases) {
        // Both packs of a case grant the same two entries, so they differ only in their product
        // and therefore in price.
        Pack(std::string("Ref") + c.name, {{"@Items/HardCurrency", 10}, {"@Items/SoftCurrency", 1}}, c.reference);
        Pack(std::string("Own") + c.name, {{"@Items/HardCurrency", 10}, {"@Items/SoftCurrency", 1}}, c.own);
        nlohmann::json card = CardJson(c.name, std::string("@Tests/Own") + c.name, std::string("@Tests/Ref") + c.name);
        card["children"][3]["active"] = true;  // the mark as authored, before any saving is known
        objects.push_back(card);
    }
    // Holds the initialisation back, so the cards load while prices are still unknown.
    // CompleteInitialization releases it later, and that must be what refreshes the cards.
    service->ScriptNextInitialization(Platform::RecordingPurchaseService::InitializationScript::Deferred);
    ASSERT_FALSE(IAP::Get()->Initialized());
    LoadObjects("Savings", objects);
    // Even Dearer and Same keep their authored mark here, and the percentage stays empty: without
    // prices the card leaves the mark alone instead of hiding it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Shown(Card(c.name)->_bestSaleObject)) << "skipped before the bridge knows the products";
        EXPECT_EQ(Text(Card(c.name)->_bestSaleOffText), "");
    }
    service->CompleteInitialization();
    TestSupport::Driver::StepFrames(2);
    ASSERT_TRUE(IAP::Get()->Initialized());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shown(Card(c.name)->_bestSaleObject), c.mark);
        EXPECT_EQ(Text(Card(c.name)->_bestSaleOffText), Engine::Localization::Format("ShopOffset", {c.saving}));
    }
}

// Both cards sell the same pack, which shows that the change reaches more than one live card. The
// saving against 9.99 goes from 5.00 / 9.99, printed as 50, to 8.00 / 9.99, printed as 80, once
// the product at 1.99 replaces the one at 4.99.
TEST_F(StoreItemPackTest, ANewPricingGroupRefreshesEveryLiveCard) {
    Price("kestrova.hard.medium", 9.99);
    Price("kestrova.hard.small", 4.99);
    Price("kestrova.hard.small.test1", 1.99);
    Pack("RefHard", {{"@Items/HardCurrency", 100}}, "kestrova.hard.medium");
    LoadObjects("Groups", {CardJson("First", "@Store/HardPackSmall", "@Tests/RefHard"),
                           CardJson("Second", "@Store/HardPackSmall", "@Tests/RefHard")});
    TestSupport::Driver::StepFrames(2);
    ASSERT_TRUE(IAP::Get()->Initialized());
    auto* pricing = dynamic_cast<Store::PriceTest::PricingTest*>(App::PricingTest());
    ASSERT_NE(pricing, nullptr);
    pricing->SetPricingGroup(0);
    TestSupport::Driver::StepFrames(1);
    for (const char* id : {"First", "Second"})
        EXPECT_EQ(Text(Card(id)->_bestSaleOffText), Engine::Localization::Format("ShopOffset", {50})) << id;
    pricing->SetPricingGroup(1);  // the small hard pack now sells its first test product
    // No frame is stepped after the group changes, so the cards must have refreshed by the time
    // SetPricingGroup returns.
    for (const char* id : {"First", "Second"})
        EXPECT_EQ(Text(Card(id)->_bestSaleOffText), Engine::Localization::Format("ShopOffset", {80})) << id;
}

// An empty result means there is no base to divide by: both prices are 0, or the reference amount
// is 0 or negative. A single price of 0 is still valid, since the other price serves as the base
// and the saving is 100.
TEST_F(StoreItemPackTest, SavingPercentGuards) {
    EXPECT_EQ(UIStoreItemPack::SavingPercent(0, 0), std::nullopt);
    EXPECT_EQ(UIStoreItemPack::SavingPercent(1.04, 0.39), 63);
    EXPECT_EQ(UIStoreItemPack::SavingPercent(0, 4.99), 100);
    EXPECT_EQ(UIStoreItemPack::GainPercent(1200, 0), std::nullopt);
    EXPECT_EQ(UIStoreItemPack::GainPercent(1200, -5), std::nullopt);
}

}  // namespace
}  // namespace StoreTests
