// The buy panel on a described scene (the arsenal's shipped panel with its confirmation, a real-money part
// added) over the
// real store: which ways of paying it offers for the shipped weapons and for test things, how it draws
// them, when it refreshes, and its configuration record.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "store/ui/buy/ui_buy_confirmation.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "tests/store/buy_panel_fixture.hpp"
#include "tests/support/remote_sections.hpp"

namespace {

using Kestrova::UI::Menus::Buy::UIBuyConfirmation;
using Kestrova::UI::Menus::Buy::UIBuyPanel;
using Store::Currency;
using StoreTests::TestItem;
using System::TimeSpan;
using StoreTests::BuyPanelTest;
using StoreTests::DiscountItem;

// Walks one panel through successive weapons and balances, so each part starts from the state the
// last one left. Together they fix when both buttons share the row, when one takes the single
// place and when a locked price is still drawn.
TEST_F(BuyPanelTest, SoftAndHardPricesOfTheShippedWeaponsWithTheirLayoutShortagesAndTierLock) {
    UIBuyPanel& panel = *panel_;
    // Enough of both: both buttons at their slots, split by the separator.
    Profile().SetSoftCurrency(100000);
    Profile().SetHardCurrency(1000);
    WeaponDatas::WeaponData* hunter = Weapon("weapon_hunter");
    panel.Set(hunter);
    // Offers are bits joined with |. Comparing the whole value also proves that neither real money
    // nor delivery is offered.
    EXPECT_EQ(panel.EnabledOptions(), UIBuyPanel::Soft | UIBuyPanel::Hard);
    EXPECT_TRUE(Active(panel._buyItNow));
    EXPECT_TRUE(Active(panel._orObject));
    EXPECT_EQ(panel._softCurrencyLabel->text(), HVFramework::Util::Utils::FormattedString(int64_t{15000}));
    EXPECT_EQ(panel._hardCurrencyLabel->text(), Engine::Localization::Format("BuyPanelHardPrice", {120}));
    // The positions are compared exactly because the button is expected to take over the slot's
    // own coordinate, with no arithmetic that could round.
    EXPECT_EQ(panel._softCurrencyObject->transform()->localPosition().x, panel._softSlotPosition->localPosition().x);
    EXPECT_EQ(panel._hardCurrencyObject->transform()->localPosition().x, panel._hardSlotPosition->localPosition().x);
    EXPECT_FALSE(Active(panel._softCurrencyLocked));
    EXPECT_FALSE(Active(panel._instantDeliveryObject));
    EXPECT_FALSE(Active(panel._deliveryObjectParent));

    // Short of both: still offered, the hard one with its shortage text.
    Profile().SetSoftCurrency(10);
    Profile().SetHardCurrency(1);
    // No Refresh is called: the balance setters alone bring the panel up to date. Being short,
    // with 10 of 15000 and 1 of 120, does not withdraw an offer; it changes the hard label's text.
    EXPECT_EQ(panel.EnabledOptions(), UIBuyPanel::Soft | UIBuyPanel::Hard) << "a balance change refreshes";
    EXPECT_EQ(panel._hardCurrencyLabel->text(), Engine::Localization::Format("BuyPanelHardPriceNotEnough", {120}));

    // Only soft allowed: it takes the single button's place, without the separator.
    panel.Set(hunter, nullptr, 1, UIBuyPanel::Soft);
    // The last argument of Set narrows what the store would allow, so hard disappears although the
    // weapon is sold for it.
    EXPECT_EQ(panel.EnabledOptions(), UIBuyPanel::Soft);
    EXPECT_FALSE(Active(panel._orObject));
    EXPECT_FALSE(Active(panel._hardCurrencyObject));
    EXPECT_EQ(panel._softCurrencyObject->transform()->localPosition().x, panel._onlyCurrentTransform->localPosition().x);

    // A soft weapon above the player's tier: the store refuses soft currency (it sells for hard only),
    // yet the panel shows the soft button locked, at the price ignoring the lock.
    WeaponDatas::WeaponData* breacher = Weapon("weapon_breacher");
    ASSERT_TRUE(breacher->IsSoftCurrencyPurchaseLocked());
    // Results at or below zero are refusals. This confirms that the soft button seen next comes
    // from the panel's own handling of the lock and not from the store's consent.
    ASSERT_LE(static_cast<int>(store->CanBuy(breacher, Currency::Soft, 1)), 0);
    panel.Set(breacher);
    EXPECT_EQ(panel.EnabledOptions(), UIBuyPanel::Soft | UIBuyPanel::Hard);
    EXPECT_TRUE(Active(panel._softCurrencyLocked));
    EXPECT_TRUE(Active(panel._softCurrencyLockMask));
    EXPECT_EQ(panel._softCurrencyLockNumber->text(), "2");
    EXPECT_FLOAT_EQ(panel._softLockJinbi->color().a, 0.7f);
    EXPECT_EQ(panel._softCurrencyLabel->text(), HVFramework::Util::Utils::FormattedString(int64_t{42000}));
    // A plain field that raises no signal, so the panel has to be refreshed by hand before the
    // change shows.
    panel._dontShowSoftWithLock = true;
    panel.Refresh();
    EXPECT_EQ(panel.EnabledOptions(), UIBuyPanel::Hard);
    EXPECT_FALSE(Active(panel._softCurrencyObject));
    // Put back so that the parts below run with the panel's normal setting.
    panel._dontShowSoftWithLock = false;

    // Only hard: it takes the single button's place.
    WeaponDatas::WeaponData* storm = Weapon("weapon_storm");
    Profile().SetHardCurrency(1000);
    panel.Set(storm);
    EXPECT_EQ(panel.EnabledOptions(), UIBuyPanel::Hard);
    EXPECT_FALSE(Active(panel._softCurrencyObject));
    EXPECT_EQ(panel._hardCurrencyObject->transform()->localPosition().x, panel._onlyCurrentTransform->localPosition().x);
    // The single button takes over the width of its place as well as the position.
    EXPECT_EQ(panel._hardCurrencyObject->GetComponent<Engine::RectTransform>()->sizeDelta().x,
              panel._onlyCurrentTransform->sizeDelta().x);

    // An owned weapon takes no purchase: nothing is offered.
    storm->BuyApply(1);
    panel.Refresh();
    EXPECT_EQ(panel.EnabledOptions(), UIBuyPanel::None);
    EXPECT_FALSE(Active(panel._buyItNow));
}

// Separates the two meanings a price can have: 0 is free and still an offer, while an empty
// optional is no offer. The hard label passes its price through a format even when free, hence
// "FREE 0" against plain "FREE".
TEST_F(BuyPanelTest, PricesTextsFollowTheThing) {
    struct Case {
        const char* what;
        std::optional<int64_t> soft;
        std::optional<int32_t> hard;
        int32_t options;
        const char* softText;  // null: not checked
        const char* hardText;
    };
    const Case cases[] = {
        {"hard price 0 is free, formatted with 0", std::nullopt, 0, UIBuyPanel::Hard, nullptr, "FREE 0"},
        {"soft price 0 is free", 0, std::nullopt, UIBuyPanel::Soft, "FREE", nullptr},
        {"not for sale", std::nullopt, std::nullopt, UIBuyPanel::None, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A separate id per row gives each case its own thing, so prices from an earlier row
        // cannot linger and Set sees a change.
        TestItem& item = Item(std::string("item.") + c.what);
        item.soft = c.soft;
        item.hard = c.hard;
        panel_->Set(&item);
        EXPECT_EQ(panel_->EnabledOptions(), c.options);
        // Rows without an expected text skip the label, since a button that is not offered has no
        // text worth checking.
        if (c.softText) {
            EXPECT_EQ(panel_->_softCurrencyLabel->text(), c.softText);
        }
        if (c.hardText) {
            EXPECT_EQ(panel_->_hardCurrencyLabel->text(), c.hardText);
        }
    }
}

// Keeps two sources apart: the override decides the words on the label, the real discount decides
// whether the label's object and the original price are visible.
TEST_F(BuyPanelTest, TheDiscountShowsTheOverrideWhenSetButItsObjectFollowsTheRealDiscount) {
    discounted = std::make_unique<DiscountItem>("discounted");
    DiscountItem& item = *discounted;
    store->Register(item);
    item.soft = 50;
    item.integralSoft = 100;
    item.overrideShown = 0.3f;
    panel_->Set(&item);
    // The text is written even while its object is hidden, which is why the override can be
    // checked before there is any discount.
    EXPECT_EQ(panel_->_discountLabel->text(), Engine::Localization::Format("BuyPanelDiscount", {0.3f}));
    EXPECT_FALSE(Active(panel_->_discountObject)) << "no real discount";
    // The original price is switched through the label's parent, so testing the label's own flag
    // would miss the change.
    EXPECT_FALSE(panel_->_softCurrencyIntegralLabel->transform()->parent()->gameObject()->activeSelf());

    item.discount = 0.5f;
    panel_->Refresh();
    EXPECT_EQ(panel_->_discountLabel->text(), Engine::Localization::Format("BuyPanelDiscount", {0.3f}));
    EXPECT_TRUE(Active(panel_->_discountObject));
    EXPECT_TRUE(panel_->_softCurrencyIntegralLabel->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(panel_->_softCurrencyIntegralLabel->text(), HVFramework::Util::Utils::FormattedString(int64_t{100}));

    item.overrideShown = 0;
    panel_->Refresh();
    EXPECT_EQ(panel_->_discountLabel->text(), Engine::Localization::Format("BuyPanelDiscount", {0.5f}));
    // The literal fixes the visible form, 0.5 as "-50%"; the comparison above would hold for
    // whatever wording the format produced.
    EXPECT_EQ(panel_->_discountLabel->text(), "-50%");
}

// Follows one order from purchase to arrival with the clock moved by hand. The purchase is made
// before Set, so the panel meets the pending order on binding and not through an event.
TEST_F(BuyPanelTest, APendingOrderOffersInstantDeliveryWithARunningPriceAndCountdownThenCollection) {
    TestItem& item = Delayed();
    std::optional<Store::BuyResult> last;
    store->Buy(&item, Into(last), Currency::Soft, 1);
    ASSERT_EQ(last, Store::BuyResult::SucceededDeliveryPending);
    std::shared_ptr<Store::Order> order = store->GetPendingOrderForItem(&item);
    // The number is appended to the countdown text, so both expected strings below carry it after
    // the remaining time.
    panel_->SetUpgradeLevelNum(3);
    panel_->Set(&item);
    EXPECT_EQ(panel_->EnabledOptions(), UIBuyPanel::Instant) << "the store refuses soft and hard while the order is pending";
    EXPECT_TRUE(Active(panel_->_instantDeliveryObject));
    EXPECT_TRUE(Active(panel_->_deliveryObjectParent));
    EXPECT_FALSE(Active(panel_->_buyItNow));
    EXPECT_FALSE(Active(panel_->_deliveryObject));
    EXPECT_EQ(panel_->_instantDeliveryCostLabel->text(), Engine::Localization::Format("BuyPanelHardPrice", {10}));
    // The expected time is computed from the order at the same test clock, so the comparison does
    // not depend on how long the test takes to run.
    EXPECT_EQ(panel_->_instantDeliveryTimeLabel->text(),
              HVFramework::Util::Utils::FormatTimeSpan(order->GetRemainingTime(Now())) + Engine::Localization::Format("UpgradeRightButton", {3}));
    EXPECT_FALSE(Active(panel_->_reduceDeliveryTimeObject)) << "no rewarded video is ready headless";

    // Each frame redraws the price and the countdown.
    Advance(TimeSpan::FromMinutes(30));
    const int before = refreshes;
    TestSupport::Driver::StepFrames(1);
    // Half of the 60 minutes are gone, so the price of 10 has fallen to 5. No Refresh was called;
    // the frame step alone updated it.
    EXPECT_EQ(panel_->_instantDeliveryCostLabel->text(), Engine::Localization::Format("BuyPanelHardPrice", {5}));
    EXPECT_EQ(panel_->_instantDeliveryTimeLabel->text(),
              HVFramework::Util::Utils::FormatTimeSpan(order->GetRemainingTime(Now())) + Engine::Localization::Format("UpgradeRightButton", {3}));

    // Ready: the store's tick reports it, and the panel offers collection.
    Advance(TimeSpan::FromMinutes(31));
    // 30 and 31 minutes make 61, just past the delivery time. The clock alone changes nothing on
    // the panel: frames must run for the store to notice and report the order.
    TestSupport::Driver::StepFrames(2);
    EXPECT_TRUE(order->IsReady());
    EXPECT_GT(refreshes, before) << "an order update of the bound thing refreshes";
    EXPECT_EQ(panel_->EnabledOptions(), UIBuyPanel::Delivery);
    EXPECT_TRUE(Active(panel_->_deliveryObject));
    EXPECT_FALSE(Active(panel_->_instantDeliveryObject));
    EXPECT_TRUE(Active(panel_->_deliveryObjectParent));
}

// Three conditions meet in the reduction offer: a pending order, a video ready to play and no
// earlier reduction of that order. The test sets up all of them and then takes them away.
TEST_F(BuyPanelTest, WithARewardedVideoReadyTheReductionShowsItsShareOncePerOrderByDefault) {
    auto* ads = SwapForStandIn<Hub::StandInAdsControl>(App::Ads());
    ASSERT_EQ(App::Ads(), ads);
    ads->rewardedVideoReady = true;
    TestItem& item = Delayed();
    std::optional<Store::BuyResult> last;
    store->Buy(&item, Into(last), Currency::Soft, 1);
    std::shared_ptr<Store::Order> order = store->GetPendingOrderForItem(&item);
    ASSERT_NE(order, nullptr);
    panel_->Set(&item);
    EXPECT_TRUE(panel_->ShouldReduceDeliveryTimeByAd(order));
    EXPECT_TRUE(Active(panel_->_reduceDeliveryTimeObject));
    EXPECT_EQ(panel_->_reduceDeliveryTimeLabel->text(), "50%");

    // The remote record's share, as a whole percent.
    TestSupport::UseRemoteSectionText(UIBuyPanel::Config::RemoteKey, R"({"ReduceDeliveryByAdsPercentage": 0.33})");
    // The record is read anew on refresh, so a share of 0.33 shows as "33%" without binding the
    // thing again.
    panel_->Refresh();
    EXPECT_EQ(panel_->_reduceDeliveryTimeLabel->text(), "33%");

    // The length does not matter: any reduced time above zero uses up the order's one reduction.
    order->SetReducedTimeSpan(TimeSpan::FromMinutes(10));
    // The question is answered from the order's present state, while the button drawn earlier
    // stays until the Refresh that follows.
    EXPECT_FALSE(panel_->ShouldReduceDeliveryTimeByAd(order)) << "one reduction per order";
    panel_->Refresh();
    EXPECT_FALSE(Active(panel_->_reduceDeliveryTimeObject));
    ads->rewardedVideoReady = false;
    EXPECT_FALSE(panel_->ShouldReduceDeliveryTimeByAd(store->GetPendingOrderForItem(&item)));
}

// Distinguishes three states of the real-money part: waiting for the product, refused by the store
// and not allowed at all. The first two keep the option enabled; the last removes it.
TEST_F(BuyPanelTest, RealMoneyShowsSoldOutWhenRefusedAndLoadingWithoutAProduct) {
    TestItem& item = Item("paid");
    item.product = kProduct;
    panel_->Set(&item);
    ASSERT_TRUE(panel_->EnabledOptions() & UIBuyPanel::Iap);
    // The test does not ask for the bridge or step a frame, which holds the panel in this waiting
    // state.
    EXPECT_TRUE(Active(panel_->_loadingObject)) << "the bridge has no product before its initialisation";
    EXPECT_FALSE(panel_->_iapButton->interactable());
    EXPECT_FALSE(Active(panel_->_iapLabel));
    EXPECT_FALSE(Active(panel_->_soldoutObject));

    // Changed on the thing itself, which tells nobody, so the following Refresh is what makes the
    // panel ask the store again.
    item.canApply = false;  // the store refuses it
    panel_->Refresh();
    EXPECT_TRUE(panel_->EnabledOptions() & UIBuyPanel::Iap) << "sold out counts as shown";
    EXPECT_TRUE(Active(panel_->_soldoutObject));

    panel_->SetAllowedOptions(UIBuyPanel::Soft);
    EXPECT_FALSE(Active(panel_->_iapObject));
    EXPECT_EQ(panel_->EnabledOptions(), UIBuyPanel::None);
}

// Uses the refresh count to show which arguments of Set matter. Callers may repeat an identical
// Set freely: it costs no redraw.
TEST_F(BuyPanelTest, SetRefreshesOnlyOnAChangeAndTheQuantityLabelShowsAboveOne) {
    TestItem& item = Item("thing");
    item.soft = 10;
    panel_->Set(&item, nullptr, 1, UIBuyPanel::All);
    panel_->Set(&item, nullptr, 1, UIBuyPanel::All);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(Active(panel_->_quantityLabel));
    panel_->Set(&item, nullptr, 2, UIBuyPanel::All);
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(Active(panel_->_quantityLabel));
    EXPECT_EQ(panel_->_quantityLabel->text(), "2");
    // The quantity is already 2, so the setter leaves the panel alone, as an identical Set does.
    panel_->SetQuantity(2);
    EXPECT_EQ(refreshes, 2);
    item.product = kProduct;  // a new product for the same thing is taken
    // Pointer, quantity and options are the same as before; the product alone differs, so the
    // panel must remember the product it bound and compare it.
    panel_->Set(&item, nullptr, 2, UIBuyPanel::All);
    EXPECT_EQ(refreshes, 3);

    panel_->SetAllowedOptions(UIBuyPanel::None);
    EXPECT_EQ(refreshes, 4);
    EXPECT_EQ(panel_->EnabledOptions(), UIBuyPanel::None);
    EXPECT_FALSE(Active(panel_->_softCurrencyObject));
    EXPECT_FALSE(Active(panel_->_iapObject));
    EXPECT_FALSE(Active(panel_->_buyItNow));

    // Binding none only forgets the thing; the displays keep their state.
    panel_->SetItem(nullptr);
    EXPECT_EQ(panel_->Item(), nullptr);
    // The four counted refreshes are the first Set, the quantity, the product and the options.
    // Binding null adds none.
    EXPECT_EQ(refreshes, 4);
}

// Measures the subscriptions by their effect: each part saves the count, acts and compares, so a
// subscription that is missing or made twice shows as a wrong difference.
TEST_F(BuyPanelTest, ItFollowsBalancesAndPurchasesOfItsOwnThingWhileEnabledAndNotPaused) {
    TestItem& item = Item("followed");
    item.soft = 10;
    TestItem& other = Item("other");
    other.soft = 10;
    panel_->Set(&item);
    int before = refreshes;
    std::optional<Store::BuyResult> last;
    store->Buy(&other, Into(last), Currency::Soft, 1);
    EXPECT_EQ(refreshes, before + 1) << "another thing's purchase: only the balance it changed";
    before = refreshes;
    store->Buy(&item, Into(last), Currency::Soft, 1);
    // Two signals from one purchase: the soft balance going down and the thing being bought.
    EXPECT_EQ(refreshes, before + 2) << "its own purchase, and the balance it changed";

    before = refreshes;
    panel_->OnApplicationPause(true);
    Profile().SetSoftCurrency(Profile().SoftCurrency() + 5);
    EXPECT_EQ(refreshes, before) << "paused";
    panel_->OnApplicationPause(false);
    Profile().SetHardCurrency(Profile().HardCurrency() + 5);
    // Resuming adds no refresh of its own; the single one comes from the hard balance changed
    // afterwards.
    EXPECT_EQ(refreshes, before + 1) << "resumed";

    panel_->gameObject()->SetActive(false);
    // Because disabling drops the binding, whoever enables the panel again has to call Set again,
    // as done below.
    EXPECT_EQ(panel_->Item(), nullptr) << "disabling forgets the thing";
    Profile().SetHardCurrency(Profile().HardCurrency() + 5);
    EXPECT_EQ(refreshes, before + 1);
    panel_->gameObject()->SetActive(true);
    panel_->Set(&item);
    Profile().SetHardCurrency(Profile().HardCurrency() + 5);
    // Counted from the value before the pause: one after resuming, one for the new Set and one for
    // the balance. Enabling by itself adds nothing.
    EXPECT_EQ(refreshes, before + 3) << "enabled again: the binding and the balance";
}

// Opens the panel's confirmation for the bound thing, recording each answer.
class BuyConfirmationTest : public BuyPanelTest {
protected:
    void SetUp() override {
        BuyPanelTest::SetUp();
        // Inactive children are included because the confirmation is closed, and so inactive,
        // until it is shown.
        for (auto* c : panel_->gameObject()->GetComponentsInChildren<UIBuyConfirmation>(true)) confirmation = c;
        ASSERT_NE(confirmation, nullptr);
    }
    // Calls Show directly and not a purchase flow, so confirming here records an answer without
    // buying anything. The item need not be the one bound to the panel.
    void Open(Store::IBuyable* item, int32_t options) {
        confirmation->Show(item, 1, options, [this](bool confirmed) { answers.push_back(confirmed); });
        ASSERT_TRUE(confirmation->gameObject()->activeSelf());
        ASSERT_EQ(confirmation->BuyPanel(), panel_) << "found among its parents once created";
    }
    static void Settle() { TestSupport::Driver::StepFrames(60); }
    // The hub's menu music, replaced by one that counts what it is asked to play.
    static Hub::StandInMenuMusic* RecordingMenuMusic() {
        auto* music = SwapForStandIn<Hub::StandInMenuMusic>(App::MenuMusic());
        return App::MenuMusic() == music ? music : nullptr;
    }
    bool Open() const { return confirmation->gameObject()->activeSelf(); }

    UIBuyConfirmation* confirmation = nullptr;
    // Kept in order across several showings, so one list covers the whole test and an extra answer
    // from an earlier showing would stand out.
    std::vector<bool> answers;
};

// Three ways out are tried in turn: the back key, the cancel button and the confirm button. The
// answers pile up in one list, which grows by one entry per closing.
TEST_F(BuyConfirmationTest, EveryWayOutAnswersOnceAndOnlyCancelPlaysTheBackSound) {
    TestItem& item = Item("confirmed");
    item.soft = 40;
    item.hard = 3;
    panel_->Set(&item);

    Open(&item, UIBuyPanel::Soft);
    // Both price labels are filled whichever option is asked; the option decides only which
    // section is visible.
    EXPECT_EQ(confirmation->_softCurrencyCostLabel->text(), "40");
    EXPECT_EQ(confirmation->_hardCurrencyCostLabel->text(), "3");
    EXPECT_TRUE(confirmation->_softCurrencyObject->activeSelf());
    EXPECT_FALSE(confirmation->_hardCurrencyObject->activeSelf());
    EXPECT_FALSE(confirmation->_instantobject->activeSelf());
    EXPECT_EQ(confirmation->_title->text(), Engine::Localization::Get("ConfirmPurchaseTitle"));
    EXPECT_EQ(confirmation->_itemTitle->text(), "") << "a thing without a title";
    // Lets the opening finish before the back key is pressed, so the key reaches a popup that is
    // ready for it.
    Settle();
    Hub::StandInMenuMusic* music = RecordingMenuMusic();
    ASSERT_NE(music, nullptr);
    PressBack();
    Settle();
    EXPECT_FALSE(Open());
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(music->backButtonSounds, 0) << "the back key plays no back sound";

    Open(&item, UIBuyPanel::Hard);
    Settle();
    ASSERT_TRUE(confirmation->_cancelButton);
    confirmation->_cancelButton->Press();
    Settle();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(music->backButtonSounds, 1) << "cancel plays the back sound";

    // A new Show while open replaces the waiting answer without calling it.
    Open(&item, UIBuyPanel::Hard);
    Settle();
    // This callback stores the opposite of its answer. Confirming therefore adds false, while the
    // replaced callback would have added true, so the list tells which of them ran.
    confirmation->Show(&item, 1, UIBuyPanel::Hard, [this](bool confirmed) { answers.push_back(!confirmed); });
    confirmation->_confirmButton->Press();
    Settle();
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false})) << "the replacing answer, given once";
}

// The open confirmation listens to the store and the panel, and gives the answer false by itself
// when its question no longer applies. Each part makes a different event the cause.
TEST_F(BuyConfirmationTest, ItClosesNotConfirmedWhenThePurchaseBecomesPointlessButNotOnAProgressTick) {
    TestItem& item = Delayed();
    item.soft = 100;
    panel_->Set(&item);
    // Bought through another panel bound to the same thing.
    Open(&item, UIBuyPanel::Soft);
    Settle();
    std::optional<Store::BuyResult> last;
    // Buying through the store stands in for the other panel. The order is now pending, so the
    // soft purchase being asked about can no longer go ahead.
    store->Buy(&item, Into(last), Currency::Soft, 1);
    Settle();
    EXPECT_FALSE(Open());
    EXPECT_EQ(answers, std::vector<bool>{false});

    // Pending: a progress tick keeps it open, the delivery closes it.
    std::shared_ptr<Store::Order> order = store->GetPendingOrderForItem(&item);
    ASSERT_NE(order, nullptr);
    Open(&item, UIBuyPanel::Instant);
    EXPECT_TRUE(confirmation->_instantobject->activeSelf());
    EXPECT_EQ(confirmation->_title->text(), Engine::Localization::Get("ConfirmInstantTitle"));
    // The cost text is looked up by its child's name, "Cost", so renaming that node in the scene
    // breaks this line.
    EXPECT_EQ(confirmation->_instantobject->transform()->Find("Cost")->gameObject()->GetComponent<Engine::UI::Text>()->text(),
              panel_->_instantDeliveryCostLabel->text())
        << "the instant section mirrors the panel's price";
    Settle();
    // Five of 60 minutes leave the order running: the store reports progress, but instant delivery
    // is still worth buying.
    Advance(TimeSpan::FromMinutes(5));
    TestSupport::Driver::StepFrames(2);
    EXPECT_TRUE(Open()) << "a progress tick";
    store->DeliverOrder(&item);
    Settle();
    EXPECT_FALSE(Open());
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));

    // The panel losing every option closes it.
    TestItem& other = Item("other");
    other.soft = 5;
    panel_->Set(&other);
    Open(&other, UIBuyPanel::Soft);
    Settle();
    // The thing and its price are unchanged; withdrawing what the panel may offer is enough to
    // close the question.
    panel_->SetAllowedOptions(UIBuyPanel::None);
    Settle();
    EXPECT_FALSE(Open());
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
}

// Three cases: a thing without a delivery time, a delayed one before any such upgrade was bought,
// and the same thing with its order pending. The explanation appears in the second alone.
TEST_F(BuyConfirmationTest, TheDeliveryExplanationShowsOnlyBeforeAnyDeliveredUpgradeAndWithoutAPendingOrder) {
    ASSERT_TRUE(confirmation->_dialogPopup);
    Engine::GameObject* dialog = confirmation->_dialogPopup->gameObject();
    TestItem& plain = Item("plain");
    plain.soft = 5;
    Open(&plain, UIBuyPanel::Soft);
    EXPECT_FALSE(dialog->activeSelf()) << "no delivery time";
    confirmation->CancelPurchase();
    Settle();

    TestItem& item = Delayed();
    // States the starting condition the explanation depends on, so a change in the test profile
    // fails here and not in a puzzling way below.
    ASSERT_FALSE(Profile().HasBoughtAnyUpgradeWithDeliveryTime());
    Open(&item, UIBuyPanel::Soft);
    EXPECT_TRUE(dialog->activeSelf());
    // The explanation is closed by hand. Left active, it would make the last check fail even if
    // the pending order kept it from being opened again.
    dialog->SetActive(false);
    confirmation->CancelPurchase();
    Settle();

    std::optional<Store::BuyResult> last;
    store->Buy(&item, Into(last), Currency::Soft, 1);
    Open(&item, UIBuyPanel::Instant);
    EXPECT_FALSE(dialog->activeSelf()) << "a pending order";
}

// Shows the same locked weapon twice, with the tier block off and then on, so the warning can be
// traced to that setting and not to the lock alone.
TEST_F(BuyConfirmationTest, BlockedTiersWarnThroughThePanelsTitleWithTheWeaponAndItsRegion) {
    WeaponDatas::WeaponData* breacher = Weapon("weapon_breacher");
    ASSERT_FALSE(breacher->IsTierUsabe());
    panel_->Set(breacher);
    Open(breacher, UIBuyPanel::Hard);
    EXPECT_EQ(panel_->_labelTitleOverride->text(), "") << "tiers are not blocked by default";
    confirmation->CancelPurchase();
    Settle();
    // Must be set before the confirmation is shown, since the warning is written at that point.
    App::SetBlockBuyWeaponTiers(true);
    Open(breacher, UIBuyPanel::Hard);
    // Reset right after the showing, ahead of the assertions that could end the test early. A
    // failed assertion inside Open leaves only that helper, so this line still runs and the
    // setting does not leak into later tests.
    App::SetBlockBuyWeaponTiers(false);
    const RegionData* region = Profile().Regions().RegionForTier(breacher->MinTier());
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(panel_->_labelTitleOverride->text(),
              Engine::Localization::Format("BuyingLockedWeaponWarning", {Engine::Localization::Get(breacher->Title()), region->Title()}));
}

// Needs no scene or store, hence plain TEST. It checks the defaults first and then a record that
// tries to override them.
TEST(BuyPanelConfig, TheRemoteSectionSetsTheFlagsButNeverWhichFlowsConfirmOrThank) {
    const UIBuyPanel::Config& defaults = UIBuyPanel::Config::Default();
    EXPECT_TRUE(defaults.ShouldConfirm(UIBuyPanel::Soft));
    // One matching bit is enough: Instant asks for a confirmation, so the pair does too, although
    // Iap alone does not.
    EXPECT_TRUE(defaults.ShouldConfirm(UIBuyPanel::Instant | UIBuyPanel::Iap));
    EXPECT_FALSE(defaults.ShouldConfirm(UIBuyPanel::Iap | UIBuyPanel::Delivery));
    EXPECT_TRUE(defaults.ShouldThanks(UIBuyPanel::Iap));
    EXPECT_FALSE(defaults.ShouldThanks(UIBuyPanel::Soft | UIBuyPanel::Hard));

    // The record tries to switch off all confirmations with 0 and to widen the thanks with 31.
    // Both values are ignored on conversion, while ThanksTutorialOnly and the percentage are taken
    // over.
    const auto remote = nlohmann::json{{"ConfirmOptions", 0}, {"ThanksOptions", 31}, {"ThanksTutorialOnly", true},
                                       {"ReduceDeliveryByAdsPercentage", 1.5}}
                            .get<UIBuyPanel::Config>();
    EXPECT_EQ(remote.ConfirmOptions, UIBuyPanel::Soft | UIBuyPanel::Hard | UIBuyPanel::Instant);
    EXPECT_EQ(remote.ThanksOptions, UIBuyPanel::Iap);
    EXPECT_TRUE(remote.ThanksTutorialOnly);
    EXPECT_TRUE(remote.LimitedReduceTime) << "absent keys keep the default";
    // ReducePercentage holds the share to at most 1, so a record of 1.5 takes off the whole
    // delivery time and not more than that.
    EXPECT_FLOAT_EQ(remote.ReducePercentage(), 1.0f) << "clamped";
}

}  // namespace
