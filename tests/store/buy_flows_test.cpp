// The buy panel's purchase flows on the described scene of the shipped arsenal panel and its popups:
// the hand-off to the not-enough popup, the confirmation, the store, the thanks step, instant delivery
// at the price of the tap, collection, the video reduction and the tier dialog; and late answers that
// find the panel gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "framework/menu/dialogs/dialog_steps.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/items/long_item_data.hpp"
#include "store/buy_item_iap.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/store/buy_panel_fixture.hpp"
#include "tests/support/remote_sections.hpp"

namespace {

using Kestrova::UI::Menus::UIBuyNotEnoughCurrency;
using Kestrova::UI::Menus::UIBuyThanks;
using Kestrova::UI::Menus::UIBuyWeaponThanks;
using Store::BuyResult;
using Store::Currency;
using StoreTests::BuyPanelTest;
using StoreTests::TestItem;
using StoreTests::UIBuyConfirmation;
using StoreTests::UIBuyPanel;
using System::TimeSpan;

// A sellable thing with a title that is neither weapon nor pack (as a no-ads article is).
class TitledItem : public LongItemData, public TestItem {
public:
    // The title is assigned in the body because _title belongs to a base class, and a
    // constructor's initialiser list can set only its own class's members and direct bases.
    TitledItem(std::string id, std::string title) : TestItem(std::move(id)) { _title = std::move(title); }
};

class BuyFlowsTest : public BuyPanelTest {
protected:
    // The popup references are asserted here because Open() below treats a null popup as closed.
    // Without these checks, a reference lost from the scene would let the "popup is not shown"
    // expectations pass.
    void SetUp() override {
        BuyPanelTest::SetUp();
        // The argument true takes in inactive children, which is needed because a closed
        // confirmation is an inactive object. With several matches the last one would be kept.
        for (auto* c : panel_->gameObject()->GetComponentsInChildren<UIBuyConfirmation>(true)) confirmation = c;
        ASSERT_NE(confirmation, nullptr);
        ASSERT_NE(panel_->_buyConfirmation.get(), nullptr) << "the shipped panel names its confirmation";
        ASSERT_NE(panel_->_buyThanks.get(), nullptr);
        ASSERT_NE(panel_->_buyWeaponThanks.get(), nullptr);
        ASSERT_NE(panel_->_buyNotEnoughSoftCurrency.get(), nullptr);
        music = SwapForStandIn<Hub::StandInMenuMusic>(App::MenuMusic());
    }
    // A continuation that records every answer.
    UIBuyPanel::Continuation Into() {
        // Answers are appended, not overwritten, so comparing the whole vector catches a second
        // answer as well as a missing one. The lambda captures the fixture, which outlives the
        // panel in the tests that destroy it.
        return [this](BuyResult r) { replies.push_back(r); };
    }
    // Frames advance only when a test steps them. Sixty are enough for a popup to finish closing
    // and for the flow behind it to reach its next step before the checks look.
    static void Settle() { TestSupport::Driver::StepFrames(60); }
    bool ConfirmationOpen() const { return confirmation->gameObject()->activeSelf(); }
    // A null popup counts as closed, which lets the helper be used directly on the result of a
    // reference's get().
    static bool Open(const Engine::Component* popup) { return popup && popup->gameObject()->activeSelf(); }
    // ASSERT_TRUE leaves this helper, not the calling test. With no confirmation open the failure
    // is recorded, ConfirmPurchase is skipped and the test body carries on to its own checks.
    void Confirm() {
        ASSERT_TRUE(ConfirmationOpen());
        confirmation->ConfirmPurchase();
        Settle();
    }
    // A registered titled thing sold for the catalogue product (kept past the engine's reset).
    TitledItem& Titled() {
        // Assigning titled destroys whatever it held before, so a test should call this once and
        // keep the returned reference. The title passed in is a localization key; the thanks popup
        // is expected to show its translated text.
        titled = std::make_unique<TitledItem>("titled", "WeaponThanksTitle");
        titled->product = kProduct;
        store->Register(*titled);
        return *titled;
    }
    // The profile has no switch for the tutorial here: completion is reached by finishing the
    // first three normal levels of the first region. The closing assertion reports it if that rule
    // or the shipped regions change.
    static void CompleteTutorial() {
        for (int i = 0; i < 3; ++i) Profile().Regions().At(0)->NormalLevels()->At(i)->SetIsCompleted(true);
        ASSERT_TRUE(Profile().IsTutorialCompleted());
    }
    // Takes the raw JSON of the panel's remote section. Keys left out keep their defaults, so a
    // test names just the flag it is about.
    static void SetPanelRecord(const std::string& section) {
        TestSupport::UseRemoteSectionText(UIBuyPanel::Config::RemoteKey, section);
    }

    // Owned by the scene. It sits below the panel, so it dangles once a test destroys the panel's
    // object; Confirm and ConfirmationOpen must not be used after that.
    UIBuyConfirmation* confirmation = nullptr;
    Hub::StandInMenuMusic* music = nullptr;
    std::vector<BuyResult> replies;
    std::unique_ptr<TitledItem> titled;
};

// Traces the shortage path with quantity 2 at 3000 apiece: the popup asks for 3000 and, with 1200
// in hand, reports 1800 missing. The retry is set off by the balance change itself; no button is
// pressed for it.
TEST_F(BuyFlowsTest, ShortOfSoftOpensTheNotEnoughPopupWithTheUnitPriceAndItsRetryGoesOnOnceTheBalanceIsThere) {
    TestItem& item = Item("part");
    item.soft = 3000;
    Profile().SetSoftCurrency(1200);
    panel_->Set(&item, nullptr, 2);
    panel_->BuySoftCurrency(Into());
    EXPECT_EQ(music->buttonClicks, 1);
    UIBuyNotEnoughCurrency* popup = panel_->_buyNotEnoughSoftCurrency.get();
    ASSERT_TRUE(Open(popup));
    EXPECT_EQ(popup->CurrencyNeeded(), Currency::Soft);
    EXPECT_EQ(popup->AmountNeeded(), 3000) << "the unit price, not times the quantity";
    EXPECT_EQ(popup->NeedMores(), 1800);
    EXPECT_FALSE(ConfirmationOpen());
    EXPECT_EQ(item.applied, 0) << "the store is not called";
    EXPECT_TRUE(replies.empty()) << "a flow stopped at the popup calls no continuation";

    // The balance reaches the amount: the retry runs the flow again, which asks the confirmation.
    Profile().SetSoftCurrency(6500);
    // 6500 covers the unit price the popup waits for and also both units, 6000 in all. A balance
    // between 3000 and 6000 would satisfy the popup yet leave too little for two.
    Settle();
    EXPECT_FALSE(Open(popup));
    ASSERT_TRUE(ConfirmationOpen());
    Confirm();
    ASSERT_EQ(replies, std::vector<BuyResult>{BuyResult::Succeeded});
    // One reply together with two applied units shows that the quantity given to Set survived the
    // detour through the popup.
    EXPECT_EQ(item.applied, 2);
    Profile().SetSoftCurrency(9000);
    EXPECT_EQ(replies.size(), 1u) << "the retry runs once per showing";
}

// With no popup to divert to, the flow goes on to the confirmation and the store itself makes the
// refusal, which is why the shortage arrives as a BuyResult here and not as silence.
TEST_F(BuyFlowsTest, WithoutANotEnoughPopupTheShortageReachesTheContinuationAndAFreeThingSkipsTheConfirmation) {
    // Both references are cleared before any purchase starts, so the soft and the hard flow take
    // the same path without a popup.
    panel_->_buyNotEnoughSoftCurrency = nullptr;
    panel_->_buyNotEnoughHardCurrency = nullptr;
    TestItem& item = Item("part");
    item.soft = 3000;
    item.hard = 50;
    Profile().SetSoftCurrency(1200);
    Profile().SetHardCurrency(10);
    panel_->Set(&item);
    panel_->BuySoftCurrency(Into());
    // The confirmation is asked although 1200 cannot pay 3000: the balance is judged after the
    // player has agreed.
    Confirm();
    panel_->BuyHardCurrency(Into());
    Confirm();
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments. Lists of one element, which contain no comma, do without them.
    EXPECT_EQ(replies, (std::vector<BuyResult>{BuyResult::FailedNotEnoughCurrency, BuyResult::FailedNotEnoughCurrency}));
    EXPECT_EQ(item.applied, 0);

    replies.clear();
    TestItem& free = Item("free");
    // A price of 0 means free, whereas an empty optional means the thing is not sold for that
    // currency at all. Leaving soft unset here would test a refusal instead.
    free.soft = 0;
    panel_->Set(&free);
    panel_->BuySoftCurrency(Into());
    EXPECT_FALSE(ConfirmationOpen()) << "nothing to confirm at a price of 0";
    EXPECT_EQ(replies, std::vector<BuyResult>{BuyResult::Succeeded}) << "parts end in a reply with the default record";
    EXPECT_EQ(free.applied, 1);
    // Three flows ran, two refused and one free, and the count is 3: the sound does not depend on
    // the purchase succeeding.
    EXPECT_EQ(music->buySounds, 3);
}

// Compares the two ways into a hard purchase. The form with a continuation leaves BuyableHasBuy
// null, while the button records the bound thing as soon as it is pressed, before the confirmation
// is answered.
TEST_F(BuyFlowsTest, ADeclinedConfirmationEndsTheFlowAndTheButtonFormBuysTheBoundThing) {
    TestItem& item = Item("part");
    item.hard = 5;
    panel_->Set(&item);
    panel_->BuyHardCurrency(Into());
    // Declining is silent towards the continuation: it gets no failure result, so a caller cannot
    // count on hearing back from each call.
    confirmation->CancelPurchase();
    Settle();
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(item.applied, 0);
    EXPECT_EQ(panel_->BuyableHasBuy(), nullptr) << "the continuation form leaves the record as it was";

    panel_->_hardCurrencyButton->Press();
    EXPECT_EQ(panel_->BuyableHasBuy(), &item);
    Confirm();
    EXPECT_EQ(item.applied, 1);
    // The test sets no balance of its own, so this rests on the store fixture's starting amount:
    // 10 less the price of 5 leaves 5.
    EXPECT_EQ(Profile().HardCurrency(), 5);
    EXPECT_FALSE(Open(panel_->_buyThanks.get())) << "hard purchases are not thanked with the default record";
}

// Goes through the wired button and not BuySoftCurrency, so the shipped scene's connection is
// covered too. The weapon popup appears although the default record does not list soft purchases
// for thanks: weapons do not depend on that option.
TEST_F(BuyFlowsTest, PressingTheArsenalsSoftButtonBuysTheWeaponAndShowsItsThankYouPopup) {
    Profile().SetSoftCurrency(100000);
    WeaponDatas::WeaponData* hunter = Weapon("weapon_hunter");
    panel_->SetItem(hunter);
    // EnabledOptions is a set of bits, so the mask asks whether soft is among the offers and
    // leaves hard out of the question.
    ASSERT_TRUE(panel_->EnabledOptions() & UIBuyPanel::Soft);
    ASSERT_NE(panel_->_softCurrencyButton.get(), nullptr) << "the shipped soft button is wired";
    panel_->_softCurrencyButton->Press();
    Confirm();
    EXPECT_GE(hunter->Amount(), 1) << "the weapon is owned";
    // The shipped price of 15000 is written out, so a change to the weapon's data has to be
    // followed here.
    EXPECT_EQ(Profile().SoftCurrency(), 100000 - 15000);
    UIBuyWeaponThanks* thanks = panel_->_buyWeaponThanks.get();
    EXPECT_TRUE(Open(thanks));
    EXPECT_EQ(thanks->Weapon(), hunter);
    EXPECT_FALSE(thanks->GoToHub());
    EXPECT_FALSE(Open(panel_->_buyThanks.get()));
}

// The same thing is bought twice under two records. The first purchase is thanked and the
// continuation stays silent; the second finds thanks ruled out and the continuation gets the
// result instead.
TEST_F(BuyFlowsTest, RealMoneyThanksATitledThingWithoutReplyingAndTheTutorialOnlyRecordReplies) {
    TitledItem& item = Titled();
    // Called for its effect alone: asking for the bridge sets it up, and the frames stepped next
    // let it finish. Without them no product would be known when the purchase is made.
    IAP::Get();
    TestSupport::Driver::StepFrames(2);  // the bridge's initialisation
    panel_->Set(&item);
    // No Confirm follows, since the default record does not ask for a confirmation on real-money
    // purchases.
    panel_->BuyIAP(Into());
    // Unlike the hard flow with a continuation, the real-money flow records its thing even when a
    // continuation is passed.
    EXPECT_EQ(panel_->BuyableHasBuy(), &item);
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(item.applied, 1);
    UIBuyThanks* thanks = panel_->_buyThanks.get();
    ASSERT_TRUE(Open(thanks));
    EXPECT_EQ(thanks->_itemTitleLabel->text(), Engine::Localization::Get("WeaponThanksTitle"));
    EXPECT_FALSE(thanks->_itemNoteLabel->gameObject()->activeSelf()) << "no note";
    EXPECT_TRUE(replies.empty()) << "a thanked real-money purchase calls no continuation";
    // Closed by hand so that the later check for a closed popup speaks about the second purchase
    // and not about a leftover of the first.
    thanks->Dismiss(true);

    // Thanks only during the tutorial, which is done: a reply instead of the popup.
    SetPanelRecord(R"({"ThanksTutorialOnly": true})");
    CompleteTutorial();
    panel_->BuyIAP(Into());
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(item.applied, 2);
    EXPECT_FALSE(Open(thanks));
    EXPECT_EQ(replies, std::vector<BuyResult>{BuyResult::Succeeded});
}

// Puts the panel's destruction between the request and the store's answer. The thing belongs to
// the fixture, so it is still there to be applied when the answer arrives.
TEST_F(BuyFlowsTest, AStoreAnswerThatFindsThePanelDestroyedIsSkipped) {
    TitledItem& item = Titled();
    IAP::Get();
    TestSupport::Driver::StepFrames(2);
    panel_->Set(&item);
    panel_->BuyIAP(Into());
    // DestroyImmediate acts at once, before the next frames are stepped, so the panel is certainly
    // gone when the answer comes. No step may be inserted before this line.
    Engine::DestroyImmediate(panel_->gameObject());
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(item.applied, 1) << "the purchase itself is the store's and completes";
    EXPECT_TRUE(replies.empty()) << "no continuation through a destroyed panel";
}

// Covers two races between an open confirmation and the running delivery: the price falling while
// the player decides, and the order arriving before the player agrees.
TEST_F(BuyFlowsTest, InstantDeliveryCostsThePriceOfTheTapAndAnOrderThatArrivedMeanwhileCostsNothing) {
    TestItem& item = Delayed();
    // Delivery takes 60 minutes, so at 600 a minute's wait is worth about 10. With the fixture's
    // price of 10 it would be worth a sixth of one unit, and the fall might not show.
    item.skip = 600;
    Profile().SetHardCurrency(1000);
    panel_->Set(&item);
    store->Buy(&item, nullptr, Currency::Soft, 1);
    Advance(TimeSpan::FromMinutes(6));
    const std::shared_ptr<Store::Order> order = store->GetPendingOrderForItem(&item);
    ASSERT_NE(order, nullptr);
    // Read at the same clock time as the press, before any further Advance, so it is the price the
    // player saw. value() throws if the order has no such price, which fails the test.
    const int32_t tapCost = order->GetInstantDeliveryCost(Now()).value();
    panel_->_instantDeliveryButton->Press();
    ASSERT_TRUE(ConfirmationOpen());
    Advance(TimeSpan::FromMinutes(1));
    ASSERT_NE(order->GetInstantDeliveryCost(Now()).value(), tapCost) << "the price ran down meanwhile";
    Confirm();
    EXPECT_EQ(Profile().HardCurrency(), 1000 - tapCost);
    EXPECT_EQ(item.applied, 1);
    EXPECT_EQ(store->GetPendingOrderForItem(&item), nullptr);

    // Confirmed after the order has arrived: nothing is charged and the panel offers the collection.
    store->Buy(&item, nullptr, Currency::Soft, 1);
    // 50 of the 60 minutes have passed, so instant delivery is still on offer when the
    // confirmation opens. The next 20 bring the total to 70, past the arrival, while it is still
    // waiting for an answer.
    Advance(TimeSpan::FromMinutes(50));
    panel_->BuyInstantDeliver();
    ASSERT_TRUE(ConfirmationOpen());
    Advance(TimeSpan::FromMinutes(20));
    Confirm();
    EXPECT_EQ(Profile().HardCurrency(), 1000 - tapCost);
    EXPECT_EQ(item.applied, 1);
    // An order that has arrived stays with the store until it is collected, which is why applied
    // is still 1 here and rises to 2 only after the delivery button is pressed.
    ASSERT_NE(store->GetPendingOrderForItem(&item), nullptr);
    EXPECT_TRUE(panel_->EnabledOptions() & UIBuyPanel::Delivery);

    // Collecting it plays the equip sound.
    panel_->_deliveryButton->Press();
    EXPECT_EQ(music->equipSounds, 1);
    EXPECT_EQ(item.applied, 2);
    EXPECT_EQ(store->GetPendingOrderForItem(&item), nullptr);
}

// Counts refreshes through the panel's Updated signal, taking a fresh baseline before each action
// because Set and the earlier actions have already raised the count.
TEST_F(BuyFlowsTest, AnActivePanelRefreshesOnBalancesAndOnPurchasesOfItsOwnThingOnly) {
    TestItem& bound = Item("bound");
    bound.soft = 10;
    TestItem& other = Item("other");
    other.soft = 10;
    panel_->Set(&bound);
    int before = refreshes;
    store->Buy(&other, nullptr, Currency::Soft, 1);
    // The purchase moved the balance too: exactly that one refresh, none for the other thing itself.
    EXPECT_EQ(refreshes, before + 1);
    before = refreshes;
    Profile().SetHardCurrency(Profile().HardCurrency() + 1);
    EXPECT_EQ(refreshes, before + 1);
    before = refreshes;
    store->Buy(&bound, nullptr, Currency::Soft, 1);
    EXPECT_EQ(refreshes, before + 2) << "the balance and its own thing bought";
}

// The script answers the first video with skipped and the second with watched. A skipped one
// leaves the reduced time at zero, so the order still qualifies and the button can be pressed
// again.
TEST_F(BuyFlowsTest, AWatchedReductionTakesOffHalfTheFullDeliveryTimeAndASkippedOneOnlyRefreshes) {
    auto* ads = SwapForStandIn<Hub::StandInAdsControl>(App::Ads());
    ads->rewardedVideoReady = true;
    ads->scriptedVideos = {false, true};
    TestItem& item = Delayed();
    panel_->Set(&item);
    store->Buy(&item, nullptr, Currency::Soft, 1);
    const std::shared_ptr<Store::Order> order = store->GetPendingOrderForItem(&item);

    panel_->ReduceDeliveryTime();
    EXPECT_TRUE(panel_->ShowingReduceDeliveryAd());
    EXPECT_EQ(ads->videoAsks, std::vector<int32_t>{13});
    EXPECT_EQ(order->ReducedTime(), TimeSpan::Zero()) << "the answer comes a frame later";
    // Taken after the request, so the later comparison measures what the video's answer causes and
    // not what asking for it may have caused.
    const int before = refreshes;
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(panel_->ShowingReduceDeliveryAd());
    EXPECT_EQ(order->ReducedTime(), TimeSpan::Zero()) << "a skipped video changes nothing";
    EXPECT_GT(refreshes, before) << "but refreshes";

    panel_->_reduceDeliveryTimeButton->Press();
    TestSupport::Driver::StepFrames(1);
    // The default share is one half, and half of the 60-minute delivery is 30 minutes.
    EXPECT_EQ(order->ReducedTime(), TimeSpan::FromMinutes(30));

    // Nothing for an order that is ready or without a video.
    ads->scriptedVideos = {true};
    ads->rewardedVideoReady = false;
    panel_->ReduceDeliveryTime();
    EXPECT_EQ(ads->videoAsks.size(), 2u);
}

// The counterpart to the skipped store answer: the reduction belongs to the order, which the store
// holds, so losing the panel must not cost the player the video already watched.
TEST_F(BuyFlowsTest, AWatchedReductionIsKeptWhenThePanelIsGoneBeforeTheAnswer) {
    auto* ads = SwapForStandIn<Hub::StandInAdsControl>(App::Ads());
    ads->rewardedVideoReady = true;
    ads->scriptedVideos = {true};
    TestItem& item = Delayed();
    panel_->Set(&item);
    store->Buy(&item, nullptr, Currency::Soft, 1);
    panel_->ReduceDeliveryTime();
    Engine::DestroyImmediate(panel_->gameObject());
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(store->GetPendingOrderForItem(&item)->ReducedTime(), TimeSpan::FromMinutes(30));
}

// The expected text is built from the same localization entry the dialog uses, so the test follows
// changes in wording and checks that title and body both reach the screen.
TEST_F(BuyFlowsTest, TheTierDialogNamesTheRegionOfTheWeaponsLowestTierInBothPlaces) {
    WeaponDatas::WeaponData* breacher = Weapon("weapon_breacher");
    const int minTier = breacher->MinTier();
    const std::vector<RegionData*> regions = Profile().Regions().Regions();
    // Tiers count from 1 and the region list from 0, so tier 2 is found at index 1. This guard
    // keeps the index minTier - 1 within the list.
    ASSERT_GE(regions.size(), static_cast<size_t>(minTier));
    panel_->Set(breacher);
    panel_->ShowDialogPopup();
    auto* dialog = panel_->_dialogPopup.get();
    ASSERT_TRUE(Open(dialog));
    const std::string name = regions[minTier - 1]->Title();
    // Title and body, the body naming the region for both of its places.
    const std::vector<std::string> parts =
        Kestrova::UI::Menus::DialogSteps::Split(Engine::Localization::Format("DialogWeaponTierCantBuy", {name, name}));
    ASSERT_EQ(parts.size(), 2u);
    // The first and the last occurrence differ only if the name appears at least twice, which
    // proves that both placeholders of the body were filled.
    ASSERT_NE(parts[1].find(name), parts[1].rfind(name)) << parts[1];
    std::vector<std::string> shown;
    // Gathers the texts of the whole dialog, inactive ones included, so the test does not depend
    // on which label holds the title and which the body.
    for (auto* text : dialog->gameObject()->GetComponentsInChildren<Engine::UI::Text>(true)) shown.push_back(text->text());
    EXPECT_NE(std::find(shown.begin(), shown.end(), parts[0]), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), parts[1]), shown.end()) << parts[1];
}

// The navigator's face, recording the screens it is asked to show.
class RecordingNavigator : public Engine::Behaviour, public HVFramework::Menu::IMenuNavigator {
public:
    // Nothing is shown; the pointer is stored without ownership and in call order, so a test can
    // compare both the target and the number of requests.
    void ShowScreenComponent(Engine::Component* screen) override { shown.push_back(screen); }
    std::vector<Engine::Component*> shown;
};

// The popup is given a navigator and a target by hand. The panel serves as the hub because a
// component to compare against is enough: the recorder does not open it.
TEST_F(BuyFlowsTest, TheWeaponThankYouPopupRunsItsCallbackOnceThenShowsTheHub) {
    UIBuyWeaponThanks* thanks = panel_->_buyWeaponThanks.get();
    auto* navigator = thanks->gameObject()->AddComponent<RecordingNavigator>();
    thanks->_control = navigator;
    thanks->_hub = panel_;
    std::vector<std::string> steps;
    // The callback captures locals by reference, which holds because the first Dismiss runs it
    // while they are in scope. It looks at the recorder at that moment, turning the order of
    // callback and navigation into text that can be compared.
    thanks->Show(Weapon("weapon_hunter"), "title", "", true, [&] {
        steps.push_back(navigator->shown.empty() ? "callback before the hub" : "callback after the hub");
    });
    ASSERT_TRUE(Open(thanks));
    thanks->Dismiss(true);
    EXPECT_FALSE(Open(thanks));
    EXPECT_EQ(steps, std::vector<std::string>{"callback before the hub"});
    EXPECT_EQ(navigator->shown, std::vector<Engine::Component*>{panel_});
    EXPECT_EQ(music->backButtonSounds, 1);

    // Shown again without the hub: the old callback does not come back.
    thanks->Show(Weapon("weapon_hunter"), "title", "", false, nullptr);
    thanks->Dismiss(true);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(navigator->shown.size(), 1u);
}

// Two Shows in a row pass callbacks that raise the same counter. The final count of 1 proves the
// second replaced the first; had both been kept, it would be 2.
TEST_F(BuyFlowsTest, TheThankYouPopupShowsItsNoteOnlyWhenSetAndIgnoresDismissWhileItMayNotBeDismissed) {
    UIBuyThanks* thanks = panel_->_buyThanks.get();
    int closed = 0;
    thanks->Show("Title", "", [&] { ++closed; });
    EXPECT_EQ(thanks->_itemTitleLabel->text(), "Title");
    EXPECT_FALSE(thanks->_itemNoteLabel->gameObject()->activeSelf());
    EXPECT_EQ(music->rewardSounds, 1);
    thanks->Show("Title", "A note", [&] { ++closed; });
    EXPECT_TRUE(thanks->_itemNoteLabel->gameObject()->activeSelf());
    EXPECT_EQ(thanks->_itemNoteLabel->text(), "A note");

    // While dismissal is off, Dismiss returns with the popup open and the callback unspent, so the
    // same callback can still run once dismissal is allowed again.
    thanks->SetCanDismiss(false);
    thanks->Dismiss(true);
    EXPECT_TRUE(Open(thanks));
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(thanks->_titleBg->activeSelf()) << "the decoration stays while it may not be dismissed";
    thanks->SetCanDismiss(true);
    thanks->_closeButton->Press();
    Settle();
    EXPECT_FALSE(Open(thanks));
    EXPECT_FALSE(thanks->_titleBg->activeSelf());
    EXPECT_EQ(closed, 1) << "the callback kept by the last Show runs once";
}

// Set takes the thing by pointer, and its product may change behind an unchanged pointer. The
// binding therefore has to notice a different product as well as a different thing or quantity.
TEST_F(BuyFlowsTest, TheRealMoneyButtonKeepsItsBindingUntilTheArticleQuantityOrProductChanges) {
    auto* button = panel_->gameObject()->AddComponent<Store::BuyItemIap>();
    TestItem& item = Item("pack");
    item.product = kProduct;
    TestItem& other = Item("other");
    int firstCalls = 0;
    button->Set(&item, [&](bool) { ++firstCalls; }, 1);
    EXPECT_EQ(button->IapId(), std::optional<std::string>(kProduct));
    button->Set(&item, nullptr, 1);
    EXPECT_EQ(button->Buyable(), &item);
    item.product = "kestrova.hard.small";
    button->Set(&item, nullptr, 1);
    EXPECT_EQ(button->IapId(), std::optional<std::string>("kestrova.hard.small")) << "a changed product is taken";
    button->Set(&item, nullptr, 3);
    EXPECT_EQ(button->Quantity(), 3);
    button->Set(&other, nullptr, 3);
    EXPECT_EQ(button->Buyable(), &other);
    // The second thing has no product, so the earlier id must be cleared; a leftover would make
    // the button sell the previous article.
    EXPECT_EQ(button->IapId(), std::nullopt);
    EXPECT_EQ(firstCalls, 0);
}

// Follows one button through a success, a cancelled payment and its own destruction. The thing is
// applied by the first and third purchases, while the owner is answered for the first and second.
TEST_F(BuyFlowsTest, TheRealMoneyButtonThanksOnlyWhatItsRulesNameAndReportsAFailureWithNothingShown) {
    auto* button = panel_->gameObject()->AddComponent<Store::BuyItemIap>();
    // A component added in code has no scene references, so it borrows the panel's popups. Without
    // them the checks that nothing is shown would have no popup to watch.
    button->_buyThanks = panel_->_buyThanks;
    button->_buyWeaponThanks = panel_->_buyWeaponThanks;
    TitledItem& item = Titled();
    IAP::Get();
    TestSupport::Driver::StepFrames(2);
    std::vector<bool> answers;
    button->Set(&item, [&](bool bought) { answers.push_back(bought); }, 1);
    button->CompleteBuyIap();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(item.applied, 1);
    // Bought outright (no delivery pending), neither weapon nor pack: no popup of the button's rules.
    EXPECT_FALSE(Open(panel_->_buyThanks.get()));
    EXPECT_FALSE(Open(panel_->_buyWeaponThanks.get()));

    // A purchase the payment service cancels: nothing shown, the owner hears false.
    service->ScriptNextPurchase(Platform::RecordingPurchaseService::PurchaseScript::Cancel);
    button->CompleteBuyIap();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(item.applied, 1);
    EXPECT_FALSE(Open(panel_->_buyThanks.get()));

    // The answer that finds the button destroyed calls nobody back; the purchase itself completes.
    button->CompleteBuyIap();
    // Destroys the component alone. Its object and the panel stay, so the missing third answer
    // comes from the button being gone.
    Engine::DestroyImmediate(button);
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(item.applied, 2);
    EXPECT_EQ(answers.size(), 2u);
}

}  // namespace
