// The weapon sale: building, sorting and cutting cards, the record, purchases, sessions, the menus,
// promotions, the best discount and the override mode.
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/levels/level_data.hpp"
#include "tests/store/offers/offers_fixture.hpp"

namespace OffersTests {
namespace {

using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using Store::Offer::WeaponSale;
using Store::Offer::WeaponSaleConfig;
using Card = WeaponSale::Card;
using WeaponDatas::Category;

// Runs the holder's sale against a small balance, so that ordinary prices stay out of reach and
// weapons qualify for cards. Tests either build a sale, or load a handmade record to start from
// known cards, and move time with the test clock.
class WeaponSaleTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        UseSection("WeaponSale", Section());
        Balances(100, 10);
        hunter = Weapon("weapon_hunter");
        ASSERT_NE(hunter, nullptr);
    }
    // With OnlyBetterWeapons off, candidates do not depend on the damage the frontier level asks
    // for, so these tests need not set up campaign progress to get a sale.
    virtual nlohmann::json Section() const { return {{"OnlyBetterWeapons", false}}; }
    // Twenty weapons of the four categories in turn, then ten rifles, none in the inventory.
    void AddContent() override {
        for (int i = 0; i < 30; ++i) {
            // Weapons 0 to 19 cycle through categories 1 to 4, five of each, and 20 to 29 are all
            // category 1. Prices climb by 100 from 1000, so weapon 29 costs 3900.
            const int category = i < 20 ? i % 4 + 1 : 1;
            source->Set("resources/Tests/SaleWeapon" + std::to_string(i) + ".json",
                        R"({"type": "WeaponDatas.WeaponData", "fields": {"_uniqueId": "sale_weapon_)" + std::to_string(i) +
                            R"(", "_tier": "1", "_catagory": )" + std::to_string(category) +
                            R"(, "_storeInfo": {"_softCurrencyCost": )" + std::to_string(1000 + 100 * i) + "}}}");
        }
        Engine::Content::AddSource(source, 1);
    }
    // The range is half open: Loaded(0, 7) gives weapons 0 to 6. The check is an EXPECT because a
    // fatal ASSERT can only be used in a function returning void.
    static std::vector<WeaponDatas::WeaponData*> Loaded(int from, int to) {
        std::vector<WeaponDatas::WeaponData*> weapons;
        for (int i = from; i < to; ++i) {
            auto* weapon = Engine::Resources::Load<WeaponDatas::WeaponData>("Tests/SaleWeapon" + std::to_string(i));
            EXPECT_NE(weapon, nullptr);
            weapons.push_back(weapon);
        }
        return weapons;
    }
    WeaponSale& Sale() { return holder->WeaponSale(); }
    // No sale and a sale without cards both give an empty map, so a test that cares about the
    // difference has to ask HasSale() or the optional list itself.
    static std::map<std::string, int> DiscountsById(const WeaponSale& sale) {
        std::map<std::string, int> out;
        if (sale.SalesCardList())
            for (const Card& card : *sale.SalesCardList()) out[card.Product->UniqueId()] = card.DiscountInt;
        return out;
    }
    // A sale record of these (weapon id, percent, expiry) cards.
    static HVFramework::Core::SaveValuePtr Record(const std::vector<std::tuple<std::string, int, std::string>>& cards) {
        auto record = std::make_shared<SaveObject>();
        auto list = std::make_shared<SaveArray>();
        for (const auto& [id, percent, expiry] : cards) {
            auto entry = std::make_shared<SaveObject>();
            entry->Set("WeaponID", id);
            entry->Set("Discount", percent);
            entry->Set("DiscountExpireString", expiry);
            list->Add(entry);
        }
        record->Set("CurrentSales", list);
        // An arbitrary marker text: a test can load this record, save it again and see whether the
        // field came through unchanged.
        record->Set("UsableWeaponBefore", std::string("kept"));
        return record;
    }
    void Advance(double minutes) { clock.clock().AdvanceSeconds(minutes * 60.0); }

    std::shared_ptr<Engine::MemorySource> source = std::make_shared<Engine::MemorySource>();
    WeaponDatas::WeaponData* hunter = nullptr;
    HVFramework::Core::SaveDocument document;
};

// ---- building ----

TEST_F(WeaponSaleTest, TheSaleTakesThirtyPercentOfTheCardedWeaponsAtMostFiveAndTheCategoryAllowances) {
    struct Case {
        const char* name;
        int from, to;
        size_t cards;
    };
    // The count is 30 percent rounded up, then limited. Seven weapons give 2.1, so 3; twenty give
    // 6, cut to 5; ten rifles give 3, but their category allows 2. The allowances add up to 2 + 2
    // + 1 + 1 = 6, so they leave room for the cap of five.
    const Case cases[] = {{"seven mixed weapons: ceiling of 2.1", 0, 7, 3},
                          {"twenty mixed weapons: the cap of five", 0, 20, 5},
                          {"ten rifles: only the rifle allowance of two passes", 20, 30, 2}};
    const WeaponSaleConfig config = Sale().Config();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh generator with the same seed, so its draws do not depend on the
        // cases before it. The checks cover counts and limits, not which weapons were drawn.
        Framework::RandomGenerator random(7);
        const std::vector<Card> cards = WeaponSale::BuildCards(Loaded(c.from, c.to), 1.0f, 1.0f, config, "x", random);
        ASSERT_EQ(cards.size(), c.cards);
        std::map<Category, int> perCategory;
        for (const Card& card : cards) {
            ++perCategory[card.Product->WeaponCatagory()];
            EXPECT_EQ(card.DiscountExpireAtString, "x");
            EXPECT_TRUE(card.DiscountInt == 10 || card.DiscountInt == 15 || card.DiscountInt == 20 ||
                        card.DiscountInt == 25 || card.DiscountInt == 30);
        }
        // Indexing the map with a category that got no card inserts a zero, so these limits also
        // hold for absent categories.
        EXPECT_LE(perCategory[Category::KestrovaRifle], 2);
        EXPECT_LE(perCategory[Category::AssaultRifle], 2);
        EXPECT_LE(perCategory[Category::Shotgun], 1);
        EXPECT_LE(perCategory[Category::Pistol], 1);
    }
}

TEST_F(WeaponSaleTest, TheSalesGeneratorStartsFromTheEnginesSeededStateWithoutDrawingFromIt) {
    // A seeded run repeats its sale, and making one never moves the sequence missions draw from.
    Engine::Random::InitState(9);
    // Captured before any sale exists. If a constructor drew from the engine's sequence, the state
    // would move and the second sale would get a different seed from the first.
    const Engine::Random::State before = Engine::Random::state();
    WeaponSale first, second;
    EXPECT_EQ(Engine::Random::state(), before);
    EXPECT_EQ(first.Random().Seed(), second.Random().Seed());
    Engine::Random::InitState(10);
    WeaponSale other;
    EXPECT_NE(other.Random().Seed(), first.Random().Seed()) << "another seed, another sale";
}

TEST_F(WeaponSaleTest, ACardStandsOnlyWhileTheDiscountedPriceStaysAboveTheBalance) {
    const WeaponSaleConfig base = Sale().Config();
    WeaponSaleConfig config = base;
    // A single possible percent takes chance out of the price: 1000 less 30 percent is 700. A
    // balance of 700 gives a gap of 0 and no card, while 699 gives 1 / 699, just above 0, and the
    // card stands.
    config.Discounts = {30};
    Framework::RandomGenerator random(3);
    // Soft price 1000: 700 after the discount.
    const std::vector<WeaponDatas::WeaponData*> one = Loaded(0, 1);
    EXPECT_EQ(WeaponSale::BuildCards(one, 700.0f, 1.0f, config, "", random).size(), 0u) << "affordable at the sale price";
    ASSERT_EQ(WeaponSale::BuildCards(one, 699.0f, 1.0f, config, "", random).size(), 1u);
    const std::vector<Card> zero = WeaponSale::BuildCards(one, 0.0f, 0.0f, config, "", random);
    ASSERT_EQ(zero.size(), 1u) << "a zero soft balance gives an infinite gap, which is not at most 0";
    EXPECT_TRUE(std::isinf(*zero[0].SoftDelta));
    // Entries of one list are matched against category names as well as weapon ids. Each
    // assignment replaces the whole list, so the two kinds are tested apart.
    config.Ignored = {"KestrovaRifle"};
    EXPECT_EQ(WeaponSale::BuildCards(one, 1.0f, 1.0f, config, "", random).size(), 0u) << "an ignored category";
    config.Ignored = {"sale_weapon_0"};
    EXPECT_EQ(WeaponSale::BuildCards(one, 1.0f, 1.0f, config, "", random).size(), 0u) << "an ignored weapon";
}

TEST_F(WeaponSaleTest, CardsSortLargerKeysFirstInfiniteFirstUndefinedLastAndTiesInListOrder) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<WeaponDatas::WeaponData*> weapons = Loaded(0, 7);
    // Keys (the smaller of the gaps): 0.5, NaN, 2, inf, 2 (a tie with the third), 0.5004, 2 by min(3, 2).
    std::vector<Card> cards;
    const std::vector<std::pair<std::optional<float>, std::optional<float>>> gaps = {
        {0.5f, std::nullopt}, {nan, std::nullopt}, {2.0f, std::nullopt}, {inf, std::nullopt},
        {std::nullopt, 2.0f}, {0.5004f, std::nullopt}, {3.0f, 2.0f}};
    for (size_t i = 0; i < gaps.size(); ++i) {
        // The percent field carries the card's input position here, so the sorted order can be
        // read back as plain indexes.
        cards.emplace_back(weapons[i], static_cast<int32_t>(i));
        cards.back().SoftDelta = gaps[i].first;
        cards.back().HardDelta = gaps[i].second;
    }
    // The three keys of 2 must keep the order 2, 4, 6, so the sort has to be stable, and 0.5004
    // must beat 0.5, so keys cannot be rounded coarsely. NaN needs its own rule: a plain
    // comparison with it is no valid ordering for a standard sort.
    WeaponSale::SortByDelta(cards);
    std::vector<int32_t> order;
    for (const Card& card : cards) order.push_back(card.DiscountInt);
    EXPECT_EQ(order, (std::vector<int32_t>{3, 2, 4, 6, 5, 0, 1}));
}

TEST_F(WeaponSaleTest, ExpiryTextsAreUtcIsoTextsThatReadBackToTheSecond) {
    const std::string text = WeaponSale::ExpiryText(360.0);
    EXPECT_EQ(text.back(), 'Z') << text;
    EXPECT_EQ(text[10], 'T') << text;
    const System::DateTime expected = HVFramework::Core::AppDateTime::UtcNow().AddMinutes(360.0);
    const System::DateTime read = TimeUtils::DateTimeParse(text).ToUniversalTime();
    // A tick is 100 nanoseconds, so dividing by 10,000,000 leaves whole seconds and ignores the
    // fraction that the text need not carry.
    EXPECT_EQ(read.Ticks() / 10'000'000, expected.Ticks() / 10'000'000);
}

// ---- record, purchases ----

TEST_F(WeaponSaleTest, ABuiltSaleLandsOnTheWeaponsAndInTheRecordAndReadsBack) {
    Sale().GenerateNewSales();
    ASSERT_TRUE(Sale().HasSale()) << "hunter, breacher and storm rifle are candidates above the balance";
    // A reference into the holder's own card list, used down to the last line, so nothing in
    // between may rebuild or reload that sale. The copy below is a separate object.
    const Card& first = Sale().SalesCardList()->front();
    EXPECT_FLOAT_EQ(first.Product->Discount(), first.Discount());
    EXPECT_EQ(first.Product->DiscountExpireDate(), first.DiscountExpireAt());
    // Exact equality works because the test clock does not move between the build and this check.
    EXPECT_EQ(Sale().LastSaleGenerationTime(), HVFramework::Core::AppDateTime::UtcNow());
    Sale().OnEndSession();

    auto record = std::dynamic_pointer_cast<SaveObject>(Sale().Save(document));
    ASSERT_NE(record, nullptr);
    auto cards = std::dynamic_pointer_cast<SaveArray>(record->Get("CurrentSales"));
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->Count(), static_cast<int>(Sale().SalesCardList()->size()));
    auto entry = std::dynamic_pointer_cast<SaveObject>((*cards)[0]);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(SaveValue::AsString(entry->Get("WeaponID")), first.Product->UniqueId());
    EXPECT_EQ(SaveValue::AsInt(entry->Get("Discount")), first.DiscountInt);
    EXPECT_EQ(SaveValue::AsString(entry->Get("DiscountExpireString")), first.DiscountExpireAtString);
    EXPECT_NE(record->Get("LastSaleGenerationTime"), nullptr);
    EXPECT_NE(record->Get("LastSessionTime"), nullptr);
    EXPECT_NE(record->Get("UsableWeaponBefore"), nullptr);

    auto holderRecord = std::dynamic_pointer_cast<SaveObject>(holder->Save(document));
    ASSERT_NE(holderRecord, nullptr);
    EXPECT_NE(holderRecord->Get("WeaponSale"), nullptr);

    WeaponSale copy;
    // Wipes the discounts the first sale put on the weapons. Without this the last check would
    // pass even if Load applied nothing.
    for (WeaponDatas::WeaponData* weapon : App::User()->AllWeapons()) weapon->SetDiscount(0);
    copy.Load(record, document);
    EXPECT_EQ(DiscountsById(copy), DiscountsById(Sale()));
    EXPECT_EQ(copy.LastSaleGenerationTime(), Sale().LastSaleGenerationTime());
    EXPECT_FLOAT_EQ(first.Product->Discount(), first.Discount()) << "a load applies the discounts";
}

TEST_F(WeaponSaleTest, AnEmptyListLoadsAsNoSaleAndUnknownWeaponsAreDropped) {
    WeaponSale sale;
    sale.Load(Record({}), document);
    EXPECT_FALSE(sale.HasSale());
    // An empty list becomes an absent optional, not a present empty one, and that is the state in
    // which the menus build a new sale.
    EXPECT_FALSE(sale.SalesCardList().has_value());
    // Of the three entries only the breacher names a weapon of the game. The others are skipped
    // one by one, without the load failing or the good card being lost.
    sale.Load(Record({{"no_such_weapon", 20, ""}, {"weapon_breacher", 25, ""}, {"soft_currency", 10, ""}}), document);
    EXPECT_EQ(DiscountsById(sale), (std::map<std::string, int>{{"weapon_breacher", 25}}));
    EXPECT_FLOAT_EQ(breacher->Discount(), 0.25f);
    EXPECT_EQ(breacher->DiscountExpireDate(), System::DateTime::MaxValue()) << "no expiry text: it never ends";
    auto saved = std::dynamic_pointer_cast<SaveObject>(sale.Save(document));
    EXPECT_EQ(SaveValue::AsString(saved->Get("UsableWeaponBefore")), "kept");
}

TEST_F(WeaponSaleTest, BuyingASaleWeaponRemovesItsCardAndTheLastOneBuildsANewSale) {
    Sale().Load(Record({{"weapon_breacher", 20, ""}, {"weapon_storm", 25, ""}}), document);
    const System::DateTime built = Sale().LastSaleGenerationTime();
    const int saves = Store::Offer::SavesForOffers();
    Sale().OnItemAmountChanged(breacher, 0, 1);
    EXPECT_EQ(DiscountsById(Sale()), (std::map<std::string, int>{{"weapon_storm", 25}}));
    EXPECT_EQ(Store::Offer::SavesForOffers(), saves + 1);
    Sale().OnItemAmountChanged(breacher, 1, 2);
    EXPECT_EQ(Store::Offer::SavesForOffers(), saves + 1) << "only a first copy counts";
    // Moves the clock on so that a rebuilt sale gets a generation time different from the one
    // noted above.
    Advance(1);
    // The weapon is owned before the change is reported, so the rebuild which that report sets off
    // leaves it out of the new sale.
    storm->SetAmount(1);
    Sale().OnItemAmountChanged(storm, 0, 1);
    EXPECT_TRUE(Sale().HasSale()) << "a new sale of the remaining candidates";
    EXPECT_EQ(DiscountsById(Sale()).count("weapon_storm"), 0u);
    EXPECT_NE(Sale().LastSaleGenerationTime(), built);
}

// ---- best discount, promotions ----

TEST_F(WeaponSaleTest, TheBestDiscountIsTheLargestPercentThenTheLowerCategory) {
    // The sidearm and the storm rifle tie at 30 percent, and the sidearm comes first in the list,
    // so the storm rifle can win only by its lower category.
    Sale().Load(Record({{"weapon_breacher", 20, ""}, {"weapon_sidearm", 30, ""}, {"weapon_storm", 30, ""}}), document);
    EXPECT_EQ(Sale().GetBestDiscountWeapon(), storm);
    EXPECT_EQ(App::Offers()->BestDiscountWeapon(), storm);
    Sale().Load(Record({}), document);
    EXPECT_EQ(App::Offers()->BestDiscountWeapon(), nullptr);
}

class WeaponSalePromotionTest : public WeaponSaleTest {
protected:
    // Three promotions for three situations: one without an expiry, which keeps running, one that
    // ends well ahead of the test clock, and one long over. The item named nothing matches no
    // weapon but still belongs to its promotion.
    nlohmann::json Section() const override {
        return {{"OnlyBetterWeapons", false},
                {"CustomPromotion",
                 {{{"PromotionId", "small"}, {"Items", {{{"ItemId", "weapon_breacher"}, {"Discount", 15}}}}},
                  {{"PromotionId", "big"}, {"ExpiresAt", "2030-01-02T03:04:05Z"},
                   {"Items", {{{"ItemId", "weapon_storm"}, {"Discount", 40}}, {{"ItemId", "nothing"}, {"Discount", 90}}}}},
                  {{"PromotionId", "over"}, {"ExpiresAt", "2001-01-01T00:00:00Z"},
                   {"Items", {{{"ItemId", "weapon_hunter"}, {"Discount", 60}}}}}}}};
    }
};

TEST_F(WeaponSalePromotionTest, APromotionOnlyRaisesADiscountAndBringsItsExpiry) {
    const std::string cardExpiry = WeaponSale::ExpiryText(60);
    Sale().Load(Record({{"weapon_breacher", 20, cardExpiry}, {"weapon_storm", 20, cardExpiry}}), document);
    // Entering the arsenal lays the running promotions over the discounts of the cards. The higher
    // percent wins and its expiry goes with it: the breacher keeps 20 against 15 with the card's
    // hour, the storm rifle goes from 20 to 40 with the promotion's date.
    Sale().ArsenalEnter();
    EXPECT_FLOAT_EQ(breacher->Discount(), 0.2f) << "15 % leaves the card's 20 %";
    EXPECT_EQ(breacher->DiscountExpireDate(), TimeUtils::DateTimeParse(cardExpiry).ToLocalTime());
    EXPECT_FLOAT_EQ(storm->Discount(), 0.4f);
    EXPECT_EQ(storm->DiscountExpireDate(), TimeUtils::DateTimeParse("2030-01-02T03:04:05Z").ToLocalTime());
    EXPECT_FLOAT_EQ(hunter->Discount(), 0.0f) << "an expired promotion does nothing";
    EXPECT_TRUE(holder->HasPromotion());
}

TEST_F(WeaponSalePromotionTest, ValidPromotionsListRunningPromotionsThenTheCardsAndGiveTheEarliestExpiry) {
    const std::string cardExpiry = WeaponSale::ExpiryText(60);
    Sale().Load(Record({{"weapon_breacher", 70, cardExpiry}}), document);
    const std::vector<Store::Offer::WeaponSalePromotion> valid = Sale().ValidPromotions();
    ASSERT_EQ(valid.size(), 3u);
    EXPECT_EQ(valid[0].PromotionId, "small");
    EXPECT_EQ(valid[1].PromotionId, "big");
    // The maximum runs over the listed items as they are, so the 90 of an item that is no weapon
    // counts, not the storm rifle's 40.
    EXPECT_EQ(valid[1].MaxDiscount(), 90);
    // A card is presented as a promotion of one item, its id built from a fixed prefix and the
    // weapon id, so callers can treat both kinds alike.
    EXPECT_EQ(valid[2].PromotionId, "OfferCard-weapon_breacher");
    ASSERT_EQ(valid[2].Items.size(), 1u);
    EXPECT_EQ(valid[2].Items[0].ItemId, "weapon_breacher");
    EXPECT_EQ(valid[2].Items[0].Discount, 70);
    EXPECT_EQ(valid[2].ExpiresAt, cardExpiry);
    // The card ends in an hour, the big promotion in 2030. The small one has no expiry and does
    // not take part in the minimum.
    EXPECT_EQ(holder->MinExpireTime(), TimeUtils::DateTimeParse(cardExpiry).ToLocalTime());
}

TEST_F(WeaponSaleTest, WithoutPromotionsOrSaleTheEarliestExpiryIsYearOne) {
    Sale().Load(Record({}), document);
    // MinValue means that nothing is running, so a caller must tell it apart from an expiry that
    // has already passed.
    EXPECT_EQ(holder->MinExpireTime(), System::DateTime::MinValue());
    EXPECT_FALSE(holder->HasPromotion());
}

// ---- sessions, menus ----

TEST_F(WeaponSaleTest, AShortPauseKeepsTheSessionAndAStartLongAfterTheBuildRebuilds) {
    Sale().GenerateNewSales();
    const System::DateTime built = Sale().LastSaleGenerationTime();
    EXPECT_EQ(holder->NextWeaponSaleTime(), built.AddMinutes(360));
    Sale().OnEndSession();
    Advance(10);
    Sale().OnStartSession();
    EXPECT_EQ(Sale().LastSaleGenerationTime(), built) << "10 minutes away is the same session";
    Sale().OnEndSession();
    Advance(300);
    Sale().OnStartSession();
    EXPECT_EQ(Sale().LastSaleGenerationTime(), built) << "a new session, but the sale is 310 minutes old";
    Sale().OnEndSession();
    // The sale's age counts from the build and not from the last session: 10 + 300 + 51 = 361
    // minutes, past the 360, although this pause alone is short.
    Advance(51);
    Sale().OnStartSession();
    EXPECT_NE(Sale().LastSaleGenerationTime(), built) << "361 minutes after the build";
}

TEST_F(WeaponSaleTest, TheMenusBuildASaleFromTheFrontierLevelNumberFourWhenThereIsNone) {
    CompleteNormal(3);
    // Starts without a sale, so the menus have a reason to build one. The clock never moves here:
    // a missing sale is enough, no waiting time has to pass.
    Sale().Load(Record({}), document);
    App::MenusLoaded().Invoke();
    EXPECT_FALSE(Sale().HasSale()) << "frontier number 3";
    CompleteNormal(4);
    App::MenusLoaded().Invoke();
    EXPECT_TRUE(Sale().HasSale());
}

// The holder's authored settings, without a landed section: only weapons up to the frontier's needs.
class ShippedWeaponSaleTest : public OffersTest {};

TEST_F(ShippedWeaponSaleTest, TheMenusBuildASaleOfWeaponsThatMeetTheFrontiersDamage) {
    EXPECT_TRUE(holder->WeaponSaleConfig().OnlyBetterWeapons) << "authored on the hub's template";
    EXPECT_EQ(holder->WeaponSaleConfig().MaxSalesPerCategory, (std::vector<int32_t>{2, 2, 1, 1}));
    // With both balances at zero every price gap is infinite, so no weapon drops out for being
    // affordable and the damage rule is what the cards show.
    Balances(0, 0);
    CompleteNormal(4);
    HVFramework::Core::SaveDocument document;
    holder->WeaponSale().Load(std::make_shared<SaveObject>(), document);
    App::MenusLoaded().Invoke();
    // Must be fatal, because the loop below dereferences the optional card list.
    ASSERT_TRUE(holder->WeaponSale().HasSale());
    LevelData* frontier = App::User()->Regions().Top()->NormalLevels()->Top();
    for (const Card& card : *holder->WeaponSale().SalesCardList())
        EXPECT_GE(card.Product->BaseParams().Damage(), frontier->WeaponRequirements().Damage()) << card.Product->UniqueId();
}

// ---- override ----

class WeaponSaleOverrideTest : public WeaponSaleTest {
protected:
    // The tier is read when SetUp calls this method, so a derived fixture has to set the member
    // before it calls the base SetUp.
    nlohmann::json Section() const override {
        return {{"OnlyBetterWeapons", false}, {"OverrideSalesEnabled", true}, {"OverrideTier", tier}};
    }
    int tier = 1;
};

TEST_F(WeaponSaleOverrideTest, TheFirstFramePutsEveryCandidateOfTheTierAtTheDiscountAndSavesNoRecord) {
    // Gives the sale an ordinary card first. The override has to drop it and also take its 20
    // percent off the breacher, which is checked below.
    Sale().Load(Record({{"weapon_breacher", 20, ""}}), document);
    // The override is applied by the sale's frame update, not by Load, so one frame must run
    // before the cards can be checked.
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(DiscountsById(Sale()), (std::map<std::string, int>{{"weapon_hunter", 50}}))
        << "the tier-1 candidate; the breacher is tier 2, the storm rifle's range never matches";
    EXPECT_FLOAT_EQ(hunter->Discount(), 0.5f);
    EXPECT_FLOAT_EQ(breacher->Discount(), 0.0f);
    EXPECT_EQ(hunter->DiscountExpireDate(), System::DateTime::MaxValue());
    // In override mode Save returns null and the holder then leaves the key out, so the forced
    // discounts never reach the player's save.
    EXPECT_EQ(Sale().Save(document), nullptr);
    auto holderRecord = std::dynamic_pointer_cast<SaveObject>(holder->Save(document));
    EXPECT_EQ(holderRecord->Get("WeaponSale"), nullptr);
}

class WeaponSaleEmptyOverrideTest : public WeaponSaleOverrideTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which reads it into the section. No weapon has tier 9, so the
        // override finds no candidate.
        tier = 9;
        WeaponSaleOverrideTest::SetUp();
    }
};

TEST_F(WeaponSaleEmptyOverrideTest, WithoutAWeaponOfTheTierTheModeSwitchesOffAndANormalSaleFollows) {
    Sale().Load(Record({}), document);
    // The two steps take one frame each: the first finds no weapon and only turns the mode off,
    // the second builds the sale. Save gives a record again once the mode is off.
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(Sale().SalesOverride()) << "kept off for the run, though the section still says on";
    EXPECT_FALSE(Sale().HasSale());
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(Sale().HasSale()) << "the next frame builds a normal sale";
    EXPECT_NE(Sale().Save(document), nullptr);
}

}  // namespace
}  // namespace OffersTests
