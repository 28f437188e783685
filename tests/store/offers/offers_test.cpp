// The offer holder, the one-time offer and its fixed list on the shipped hub.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "tests/store/offers/offers_fixture.hpp"

namespace OffersTests {
namespace {

using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using Store::Offer::CardFilter;
using Store::Offer::OneTimeOffer;

// Lists the entry names of a save object in the object's own iteration order, so comparing with a
// vector also checks that order. A null value, or one that is not a SaveObject, makes the cast
// null and gives an empty list.
std::vector<std::string> Keys(const HVFramework::Core::SaveValuePtr& value) {
    std::vector<std::string> keys;
    if (auto record = std::dynamic_pointer_cast<SaveObject>(value))
        for (const auto& entry : *record) keys.push_back(entry.first);
    return keys;
}

// ---- holder ----

TEST_F(OffersTest, AFreshHolderStartsEachSessionOfferAtItsStartAndConnectsItsLoadCounting) {
    // A second holder on its own object, created here so that its first frame runs inside the
    // test. Both counts are set above zero before that frame, because otherwise a reset to 0 could
    // not be told from a count that was never touched.
    auto* fresh = Engine::GameObject::Create("FreshOffers")->AddComponent<Offers>();
    fresh->OneTimeOffer().SetSessionOfferShowCount(1);
    fresh->WeaponInGameOffer().SetOfferShowCount(3);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(fresh->OneTimeOffer().SessionOfferShowCount(), 0) << "no end time stamped: a new session";
    EXPECT_EQ(fresh->WeaponInGameOffer().OfferShowCount(), 0);
    // A level load counts only once four normal levels are completed, so this has to come before
    // LevelLoaded is raised. Without it PlayCount would stay 0 even with the handler connected.
    CompleteNormal(4);
    App::LevelLoaded().Invoke("Level", 4);
    EXPECT_EQ(fresh->OneTimeOffer().PlayCount(), 1) << "Init connected the one-time offer's count";
    Engine::DestroyImmediate(fresh->gameObject());
}

TEST_F(OffersTest, PauseEndsAndResumeStartsTheSessionsOfTheOffersInListOrder) {
    const std::vector<IOffer*>& list = holder->CurrentOffers();
    // Fatal on a mismatch, because the next lines index the list without a bounds check.
    ASSERT_EQ(list.size(), 4u);
    // The casts matter: an offer's IOffer part need not sit at the address of the offer itself, so
    // both sides are compared as IOffer pointers.
    EXPECT_EQ(list[0], static_cast<IOffer*>(&holder->OneTimeOffer()));
    EXPECT_EQ(list[1], static_cast<IOffer*>(&holder->WeaponInGameOffer()));
    EXPECT_EQ(list[2], static_cast<IOffer*>(&holder->WeaponSale()));
    EXPECT_EQ(list[3], static_cast<IOffer*>(&holder->VedioBonus()));

    // Plays one pause of the given length on the test clock. Both counts are refilled on each
    // call, so a 0 afterwards comes from this pause and not from an earlier one. The clock has to
    // move between the two calls, since the resume measures the time since the pause.
    auto pauseFor = [&](double minutes) {
        OneTime().SetSessionOfferShowCount(1);
        holder->WeaponInGameOffer().SetOfferShowCount(2);
        holder->OnApplicationPause(true);
        clock.clock().AdvanceTicks(System::TimeSpan::FromMinutes(minutes).Ticks());
        holder->OnApplicationPause(false);
    };
    // The three lengths fall on the different sides of the two limits of 5 and 10 minutes: 4 is
    // below both, 6 ends only the in-game offer's session, and 11 is past both.
    pauseFor(4);
    EXPECT_EQ(OneTime().SessionOfferShowCount(), 1) << "a short pause keeps both sessions";
    EXPECT_EQ(holder->WeaponInGameOffer().OfferShowCount(), 2);
    pauseFor(6);
    EXPECT_EQ(OneTime().SessionOfferShowCount(), 1) << "6 minutes: within the one-time offer's 10";
    EXPECT_EQ(holder->WeaponInGameOffer().OfferShowCount(), 0) << "past the in-game offer's 5";
    pauseFor(11);
    EXPECT_EQ(OneTime().SessionOfferShowCount(), 0);
}

TEST_F(OffersTest, TheRecordHoldsTheThreeSavedOffersNeverTheTwinsOrTheVideoBonusAndLoadsBack) {
    // Both twins are asked for before saving, so their absence from the record shows that Save
    // leaves them out and not merely that nobody had used them yet.
    holder->ZevadEreOneTimeOffer();
    holder->WoroldOpsThomsonOffer();
    OneTime().SetTotalShowedOfferCount(2);
    OneTime().SetPlayCount(5);
    holder->WeaponInGameOffer().SetCanShowOffer(true);
    HVFramework::Core::SaveDocument document;
    auto record = holder->Save(document);
    EXPECT_EQ(Keys(record), (std::vector<std::string>{"OneTimeOffer", "WeaponInGameOffer", "WeaponSale"}));

    // The target is a plain object that was never added to a game object, so the values read below
    // can only come from the record.
    Offers loaded;
    loaded.Load(record, document);
    EXPECT_EQ(loaded.OneTimeOffer().TotalShowedOfferCount(), 2);
    EXPECT_EQ(loaded.OneTimeOffer().PlayCount(), 5);
    EXPECT_TRUE(loaded.WeaponInGameOffer().CanShowOffer());
    // The value is a number, not an object. The 5 expected next is the one loaded just before,
    // which shows that such a value neither changes nor clears what is held.
    loaded.Load(SaveValue::From(3), document);
    EXPECT_EQ(loaded.OneTimeOffer().PlayCount(), 5) << "a record that is not a save object is ignored";
}

TEST_F(OffersTest, CardsNotificationTextsAndReadsThatMakeNoOffer) {
    // The card takes a whole percentage and gives the discount as a fraction: 70 becomes 0.7. With
    // no balances involved, neither delta is set.
    Offers::OfferCard<WeaponDatas::WeaponData> card(breacher, 70);
    EXPECT_FLOAT_EQ(card.Discount(), 0.7f);
    EXPECT_EQ(card.DiscountExpireAt(), System::DateTime::MaxValue()) << "an empty expiry never ends";
    EXPECT_FALSE(card.SoftDelta || card.HardDelta);
    EXPECT_EQ(Offers::NofiticationAnalysticId(), "NotifyStoreOffer");
    EXPECT_EQ(Offers::NotificationTitle(), "New offers in the store");
    // This holder has not been through a start, so both reads have to cope with a missing sale
    // object: they answer "no promotion" and the smallest date.
    Offers unstarted;
    EXPECT_FALSE(unstarted.HasPromotion()) << "no sale object yet";
    EXPECT_EQ(unstarted.MinExpireTime(), System::DateTime::MinValue());

    // Four completed levels and a play count of 4 meet the gates for making an offer. The null
    // that follows therefore shows that this read does not create one, and the unchanged session
    // count confirms it.
    CompleteNormal(4);
    OneTime().SetPlayCount(4);
    EXPECT_EQ(App::Offers()->OneTimeOfferWeapon(), nullptr);
    EXPECT_EQ(OneTime().SessionOfferShowCount(), 0) << "reading the current offer makes none";
    EXPECT_EQ(&Mission::OneTimeOffer(), static_cast<Mission::IOneTimeOffer*>(holder)) << "the end flows' face";
}

// ---- one-time offer ----

class OneTimeOfferTest : public OffersTest {
protected:
    // The base set-up goes first because everything after it changes state of the hub that the
    // base prepares. The tests below rely on these exact numbers: 1000 soft against a price of
    // 4000, and the four completed levels that open the gate.
    void SetUp() override {
        OffersTest::SetUp();
        // One candidate for stretch cards: the breacher at 4000 soft; the storm rifle left out.
        UseSection("OneTimeOffer", {{"Ignored", {"weapon_storm"}}, {"IgnoredWithMoney", {"weapon_storm"}}});
        // An empty optional means no hard price, so gaps for the breacher come from soft currency
        // alone.
        Prices(breacher, 4000, std::nullopt);
        Balances(1000, 0);
        CompleteNormal(4);
    }
};

TEST_F(OneTimeOfferTest, TheWorkedExampleOffersSeventyPercentAndRecordsIt) {
    // The gap is the missing money divided by the balance: (4000 x (1 - d) - 1000) / 1000. At 50 %
    // that is (2000 - 1000) / 1000 = 1.0, at 60 % 0.6, at 70 % 0.2 and at 80 % -0.2. Unaffordable
    // keeps the positive gaps.
    std::vector<Store::Offer::WeaponCard> kept = OneTime().Candidates({"weapon_storm"}, {50, 60, 70, 80}, CardFilter::Unaffordable);
    ASSERT_EQ(kept.size(), 3u) << "the 80 % card (gap -0.2) is dropped";
    const float gaps[] = {1.0f, 0.6f, 0.2f};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(*kept[i].SoftDelta, gaps[i], 1e-5f);
    // The same 80 % card passes the opposite filter, with the negative gap saying how much of the
    // balance would be left over.
    std::vector<Store::Offer::WeaponCard> dropped = OneTime().Candidates({"weapon_storm"}, {80}, CardFilter::Affordable);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_NEAR(*dropped[0].SoftDelta, -0.2f, 1e-5f);

    // 4 is the requirement while no offer has been shown. The smallest positive gap, 0.2, wins
    // below, and making the offer moves several things at once: the last ids and discounts, the
    // delta requirement, the counts and the weapon's discount, all with a single save.
    OneTime().SetPlayCount(4);
    const int saves = Store::Offer::SavesForOffers();
    EXPECT_EQ(OneTime().WeaponOneTimeOffer(), breacher);
    EXPECT_EQ(OneTime().CurrentCard()->DiscountInt, 70);
    EXPECT_EQ(OneTime().LastOfferedItemIDs(), std::vector<std::string>{"weapon_breacher"});
    EXPECT_EQ(OneTime().LastOfferedDiscounts(), std::vector<int32_t>{70});
    EXPECT_EQ(OneTime().CurrentDeltaRequirement(), 1);
    EXPECT_EQ(OneTime().PlayCount(), 0);
    EXPECT_EQ(OneTime().TotalShowedOfferCount(), 1);
    EXPECT_FLOAT_EQ(breacher->Discount(), 0.7f);
    EXPECT_EQ(Store::Offer::SavesForOffers(), saves + 1);
    EXPECT_EQ(App::Offers()->OneTimeOfferWeapon(), breacher);

    // The target gap for the next offer, now that the delta requirement has moved to 1.
    EXPECT_FLOAT_EQ(OneTime().CurrentTarget(), 0.15f);
    // Takes off the 0.7 that the offer put on the weapon before cards are built for it again.
    breacher->SetDiscount(0);
    std::vector<Store::Offer::WeaponCard> next;
    OneTime().AddCards(next, *breacher, {50, 60, 70, 80}, CardFilter::Unaffordable);
    for (const auto& card : next) EXPECT_NE(card.DiscountInt, 70) << "the last discount is left out";
    // Of four discounts two are left: 70 was the last one offered, and 80 is affordable at this
    // balance.
    EXPECT_EQ(next.size(), 2u);
}

TEST_F(OneTimeOfferTest, RequirementsGrowWithEachOfferAndStopAtTheLast) {
    // Indexed by the number of offers shown. The sixth entry, 25, is the last requirement, so the
    // entries after it repeat it.
    const int expected[] = {4, 7, 10, 15, 20, 25, 25, 25};
    for (int shown = 0; shown < 8; ++shown) {
        OneTime().SetTotalShowedOfferCount(shown);
        EXPECT_EQ(OneTime().CurrentPlayCountRequirement(), expected[shown]) << shown << " offers shown";
    }
    // The loop last asked for 7, which the setter brought down to 5, the index of the last of six
    // requirements.
    EXPECT_EQ(OneTime().TotalShowedOfferCount(), 5) << "held in 0..count-1";
    // The total has to be set before the play count, since the play count is limited by the
    // requirement that the total selects. With one offer shown that is 7, so 9 becomes 7.
    OneTime().SetTotalShowedOfferCount(1);
    OneTime().SetPlayCount(9);
    EXPECT_EQ(OneTime().PlayCount(), 7) << "the setter lowers to the requirement";
}

TEST_F(OneTimeOfferTest, BeforeTheFirstRegionsFourthLevelNothingIsCountedOrOffered) {
    // Three completed levels are one short of the gate, so the load raised next must not count.
    CompleteNormal(3);
    App::LevelLoaded().Invoke("Level", 3);
    EXPECT_EQ(OneTime().PlayCount(), 0);
    // The setter does not look at the level gate. The count is now sufficient, which leaves the
    // missing fourth level as the reason for the null below.
    OneTime().SetPlayCount(4);
    EXPECT_EQ(OneTime().WeaponOneTimeOffer(), nullptr);
    CompleteNormal(4);
    // The count already stands at its requirement of 4, so six more loads must leave it there.
    for (int i = 0; i < 6; ++i) App::LevelLoaded().Invoke("Level", 4);
    EXPECT_EQ(OneTime().PlayCount(), 4) << "counted up to the requirement only";
}

TEST_F(OneTimeOfferTest, ASecondRequestInOneSessionGivesNone) {
    // An empty section drops the ignore lists of the fixture. With the storm rifle at the
    // breacher's price both weapons give the same gaps, which is why the test accepts either one
    // as the first offer.
    UseSection("OneTimeOffer", nlohmann::json::object());
    Prices(storm, 4000, std::nullopt);
    OneTime().SetPlayCount(4);
    WeaponDatas::WeaponData* first = OneTime().WeaponOneTimeOffer();
    ASSERT_TRUE(first == breacher || first == storm);
    // After one offer the requirement is 7. Filling the count up to it removes that gate, so the
    // null below comes from the session's cap alone.
    OneTime().SetPlayCount(7);
    EXPECT_EQ(OneTime().WeaponOneTimeOffer(), nullptr) << "one offer per session";
    EXPECT_EQ(OneTime().TotalShowedOfferCount(), 1);
    // Nothing but the session count changes here. The next offer is then the other weapon, not the
    // one just offered.
    OneTime().SetSessionOfferShowCount(0);
    EXPECT_EQ(OneTime().WeaponOneTimeOffer(), first == breacher ? storm : breacher) << "only the session's cap held it";
}

TEST_F(OneTimeOfferTest, ARelaunchLowersTheCountAndAMissingCountIsKept) {
    // The record is built by hand: one offer shown gives requirement 7, and 6 loads is a valid
    // count below it. Load keeps the 6, and only the session start lowers it to 7 - 4 = 3, so the
    // two steps are checked apart.
    auto record = std::make_shared<SaveObject>();
    record->Set("PlayCount", 6);
    record->Set("CurrentMaxPlayCount", 1);
    HVFramework::Core::SaveDocument document;
    OneTimeOffer relaunched;
    relaunched.Load(record, document);
    EXPECT_EQ(relaunched.PlayCount(), 6);
    relaunched.OnStartSession();
    EXPECT_EQ(relaunched.PlayCount(), 3) << "requirement 7 less the 4 loads of a session";

    OneTimeOffer kept;
    // The count is set before the load so that a kept 2 differs from a default of 0.
    kept.SetPlayCount(2);
    kept.Load(std::make_shared<SaveObject>(), document);
    EXPECT_EQ(kept.PlayCount(), 2) << "a missing \"PlayCount\" keeps the count";
    EXPECT_TRUE(kept.LastOfferedItemIDs().empty());
    EXPECT_EQ(kept.FixedOffers().LastShowedFixedOfferIndex(), -1) << "no \"FixedOffer\" record";
}

TEST_F(OneTimeOfferTest, WithBothBalancesZeroTheFirstEligibleWeaponAtTheFirstFreshDiscountWins) {
    UseSection("OneTimeOffer", nlohmann::json::object());
    // A gap is a share of the balance, so two zero balances give none to compare. The cards then
    // carry no deltas, and the choice falls back to list order.
    Balances(0, 0);
    OneTime().SetPlayCount(4);
    WeaponDatas::WeaponData* first = nullptr;
    // Finds the expected weapon the way the rule does, as the first of the two in the order of
    // AllWeapons, so the test does not depend on how that list is sorted.
    for (WeaponDatas::WeaponData* weapon : App::User()->AllWeapons())
        if (weapon == breacher || weapon == storm) {
            first = weapon;
            break;
        }
    ASSERT_EQ(OneTime().WeaponOneTimeOffer(), first);
    EXPECT_EQ(OneTime().CurrentCard()->DiscountInt, 50);
    EXPECT_FALSE(OneTime().CurrentCard()->SoftDelta || OneTime().CurrentCard()->HardDelta);
}

TEST_F(OneTimeOfferTest, WithoutAStretchCardNoOfferIsMadeEvenWithAnAffordableOne) {
    // With 100000 soft even the full price of 4000 is affordable, so no discount can give a
    // stretch card.
    Balances(100000, 0);
    OneTime().SetPlayCount(4);
    // Shows that an affordable card does exist, at 10 % off for 3600. The null offer below is thus
    // caused by the missing stretch card and not by an empty choice.
    EXPECT_FALSE(OneTime().Candidates({"weapon_storm"}, {10}, CardFilter::Affordable).empty());
    EXPECT_EQ(OneTime().WeaponOneTimeOffer(), nullptr);
    EXPECT_TRUE(OneTime().LastOfferedItemIDs().empty()) << "nothing recorded";
    // The count is not spent when no offer is made, so the next request can try again without new
    // loads.
    EXPECT_EQ(OneTime().PlayCount(), 4);
}

TEST_F(OffersTest, WithBothCardsTheDrawBelowTheChanceGivesTheAffordableOne) {
    // The breacher is the stretch card, the storm rifle at 500 soft the affordable one.
    UseSection("OneTimeOffer", {{"Ignored", {"weapon_storm"}}, {"IgnoredWithMoney", {"weapon_breacher"}}});
    // Against 1000 soft, the breacher at 70 % costs 1200, a gap of 0.2, and the storm rifle at 10
    // % costs 450, a gap of -0.55. The two ignore lists keep each weapon out of the other's group,
    // so each draw result has exactly one weapon.
    Prices(breacher, 4000, std::nullopt);
    Prices(storm, 500, std::nullopt);
    Balances(1000, 0);
    CompleteNormal(4);
    struct Case {
        bool below;
        WeaponDatas::WeaponData* weapon;
        int32_t discount;
    };
    for (const Case& c : {Case{true, storm, 10}, Case{false, breacher, 70}}) {
        SCOPED_TRACE(c.below);
        // The previous round left its discount on the weapon it offered, so both are cleared
        // before each round.
        breacher->SetDiscount(0);
        storm->SetDiscount(0);
        // A new offer per round, because a used one has reached its session cap and remembers its
        // last item and discount.
        OneTimeOffer offer;
        offer.SetPlayCount(4);
        // Arranges for the next random number to fall on the wanted side of 0.3. It stands
        // directly before the request, since a draw in between would use the number up.
        SeedNextDraw([&](float r) { return c.below ? r < 0.3f : r >= 0.3f; });
        EXPECT_EQ(offer.WeaponOneTimeOffer(), c.weapon);
        EXPECT_EQ(offer.CurrentCard()->DiscountInt, c.discount) << "the gap nearest the card's target";
    }
}

TEST_F(OneTimeOfferTest, MissingContentWithoutNetworkOffersNothingAndRewindsTheWalk) {
    // One fixed entry is enough: it makes the walk through the list observable by its index, and
    // it leaves no second entry to fall through to.
    UseSection("FixedWeaponOffers", {{"Weapons", {{{"WeaponId", "weapon_breacher"}, {"Discount", 70}}}}});
    auto catalogue = std::make_shared<Levels::RecordingBundleCatalogue>();
    catalogue->ready = false;
    Levels::SetBundleCatalogue(catalogue);
    Engine::Application::set_internetReachability(Engine::NetworkReachability::NotReachable);
    OneTime().SetPlayCount(4);
    EXPECT_EQ(OneTime().WeaponOneTimeOffer(), nullptr);
    // The card was chosen before the content check failed, so it stays readable. What marks an
    // offer as made is left alone: the last ids, the play count and the last shown index.
    EXPECT_EQ(OneTime().CurrentOffer(), breacher) << "the card is kept";
    EXPECT_TRUE(OneTime().LastOfferedItemIDs().empty());
    EXPECT_EQ(OneTime().PlayCount(), 4);
    EXPECT_EQ(OneTime().FixedOffers().CurrentFixedOfferIndex(), 0);
    EXPECT_EQ(OneTime().FixedOffers().LastShowedFixedOfferIndex(), -1);

    // Only the network changes, and the content is still not ready. The same entry is offered in
    // the same session, because the failed attempt had recorded nothing and put the walk back to
    // entry 0.
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(OneTime().WeaponOneTimeOffer(), breacher) << "with a network the content can come";
    EXPECT_EQ(OneTime().FixedOffers().LastShowedFixedOfferIndex(), 0);
    // The catalogue is global state, so it is taken out again before the next test runs.
    Levels::SetBundleCatalogue(nullptr);
}

TEST_F(OneTimeOfferTest, TheNewRegionOfferComesFromTheTopRegionsListWithoutTheOtherGates) {
    // The ordinary offer is switched off, and the new-region list has one inner list, for region
    // 0. Its first name matches no weapon and must be skipped in favour of the second.
    UseSection("OneTimeOffer", {{"Enabled", false}, {"NewRegionOffers", nlohmann::json::array({nlohmann::json::array({"no_such_weapon", "weapon_breacher"})})}});
    // With no completed levels and no play count the usual gates are closed as well, so the offer
    // below shows that this path passes them by.
    CompleteNormal(0);
    EXPECT_EQ(OneTime().WeaponNewRegionOffer(), breacher);
    EXPECT_EQ(OneTime().CurrentCard()->DiscountInt, 70);
    EXPECT_EQ(OneTime().LastOfferedItemIDs(), std::vector<std::string>{"weapon_breacher"});
    EXPECT_EQ(OneTime().WeaponNewRegionOffer(), nullptr) << "the newest offered id is skipped";
    EXPECT_EQ(Mission::OneTimeOffer().WeaponNewRegionOffer(), nullptr);
}

// ---- fixed list ----

TEST(FixedWeaponOffersRule, LargestUnaffordableDiscountKeepsTheLastDigit) {
    // The largest value of each type stands for "not sold in this currency". A price of 0 is a
    // different case, covered by the last two rows.
    constexpr int64_t kNoSoft = std::numeric_limits<int64_t>::max();
    constexpr int32_t kNoHard = std::numeric_limits<int32_t>::max();
    struct Case {
        int64_t soft;
        int32_t hard;
        int64_t softPrice;
        int32_t hardPrice;
        int32_t discount;
        std::optional<int32_t> expected;
    };
    // With 1000 soft against 4000, 75 % off would make the weapon just affordable, so 74 is the
    // largest discount that does not. A wanted 70 keeps its 0 and gives 70; a wanted 82 keeps its
    // 2 and gives 72. With neither price the limit is 100, so 93 stays 93. A zero price in either
    // currency gives no result, even beside a usable one.
    const Case cases[] = {
        {1000, 0, 4000, kNoHard, 70, 70},    // a = 74
        {1000, 0, 4000, kNoHard, 82, 72},
        {4000, 0, 4000, kNoHard, 70, 0},     // at the price: a <= 0
        {5000, 0, 4000, kNoHard, 70, -30},
        {0, 0, kNoSoft, kNoHard, 70, 100},   // neither price
        {0, 0, kNoSoft, kNoHard, 93, 93},
        {1000, 0, 0, kNoHard, 70, std::nullopt},  // priced 0: no finite quotient
        {1000, 10, 4000, 0, 70, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.softPrice);
        SCOPED_TRACE(c.discount);
        EXPECT_EQ(FixedWeaponOffers::LargestUnaffordableDiscount(c.soft, c.hard, c.softPrice, c.hardPrice, c.discount), c.expected);
    }
    // The result has the wanted last digit and does not exceed the limit: 72 is above 71, so it
    // drops by ten to 62, and 52 is above 51, so it becomes 42.
    EXPECT_EQ(FixedWeaponOffers::KeepLastDigit(71, 2), 62);
    EXPECT_EQ(FixedWeaponOffers::KeepLastDigit(51, 2), 42);
    EXPECT_EQ(FixedWeaponOffers::KeepLastDigit(74, 0), 70);
}

TEST_F(OneTimeOfferTest, TheFixedListComesFirstAndNeverGoesBack) {
    UseSection("FixedWeaponOffers", {{"Weapons",
                                      {{{"WeaponId", "weapon_breacher"}, {"Discount", 82}},
                                       {{"WeaponId", "weapon_storm"}, {"Discount", 70}},
                                       {{"WeaponId", "weapon_unknown"}, {"Discount", 70}}}}});
    // Used on its own, without a holder, so the test makes the calls itself: OnWillTryToShow
    // before each request and OnDidShow once a card counts as shown.
    FixedWeaponOffers fixed;
    struct Case {
        int64_t soft;
        WeaponDatas::WeaponData* weapon;
        int32_t discount;
    };
    // The discount in the list fixes only the last digit: 82 leads to 72 or 62, and the storm
    // rifle's 70 comes out as 90. At 1940 the breacher's limit is 51, since 1 - 1940 / 4000 is
    // 51.5 %.
    const Case cases[] = {
        {1000, breacher, 72},  // a = 74
        {1150, breacher, 62},  // a = 71
        {1940, storm, 90},     // a = 51 keeps 42, below the minimum 50: the next entry
        {4000, storm, 90},     // at the price: the next entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soft);
        fixed.OnWillTryToShow();
        std::optional<FixedWeaponOffers::Card> card = fixed.GetFixedWeaponOffer(c.soft, 0);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->Product.get(), c.weapon);
        EXPECT_EQ(card->DiscountInt, c.discount);
    }
    // Records the card of the last round. The loop leaves this call out, so no entry counts as
    // shown before this point.
    fixed.OnDidShow();
    EXPECT_EQ(fixed.LastShowedFixedOfferIndex(), 1);
    fixed.OnWillTryToShow();
    // With 1000 soft, entry 0 gave the breacher in the first round. Getting nothing now shows that
    // a shown entry closes those before it.
    EXPECT_FALSE(fixed.GetFixedWeaponOffer(1000, 0)) << "entry 0 is passed, entry 2 names no weapon";

    HVFramework::Core::SaveDocument document;
    auto record = fixed.Save(document);
    EXPECT_EQ(Keys(record), std::vector<std::string>{"LastShowedFixedOfferIndex"});
    FixedWeaponOffers loaded;
    loaded.Load(record, document);
    EXPECT_EQ(loaded.LastShowedFixedOfferIndex(), 1);
    // A record that lacks the key sets the index to 0, even over the loaded 1. That differs from
    // having no fixed-offer record at all, where the index stays at -1 and the walk would start at
    // entry 0.
    loaded.Load(std::make_shared<SaveObject>(), document);
    EXPECT_EQ(loaded.LastShowedFixedOfferIndex(), 0) << "a record without its key resumes at entry 1";
}

TEST_F(OneTimeOfferTest, TheShippedFixedListNamesNoSampleWeaponSoTheOfferMakesItsOwn) {
    // The fixed list's section is not replaced here. The offer comes from the cards instead, which
    // leaves the last shown index at -1.
    OneTime().SetPlayCount(4);
    EXPECT_EQ(OneTime().WeaponOneTimeOffer(), breacher);
    EXPECT_EQ(OneTime().FixedOffers().LastShowedFixedOfferIndex(), -1);
}

}  // namespace
}  // namespace OffersTests
