// The in-game weapon offer and the tournament-mode twin of the one-time offer.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/levels/level_data.hpp"
#include "tests/store/offers/offers_fixture.hpp"
#include "tests/support/stand_in_tournament.hpp"

namespace OffersTests {
namespace {

using Store::Offer::WeaponInGameOffer;

// Prices the two competing weapons on either side of the 1000 soft balance, so their keys differ
// in sign, and completes enough normal levels for loads to count from the first one.
class InGameOfferTest : public OffersTest {
protected:
    // Section() is virtual and SetUp runs after construction, so a derived fixture changes the
    // configuration by overriding that one method and keeps the prices, balances and progress set
    // here.
    void SetUp() override {
        OffersTest::SetUp();
        // The shipped first region has five normal levels: counting starts above number 3 here.
        UseSection("WeaponInGameOffer", Section());
        Balances(1000, 10);
        Prices(breacher, 800, std::nullopt);
        Prices(storm, 1500, std::nullopt);
        CompleteNormal(4);
    }
    // The hunter, a candidate of a new game too, is left out: the breacher and the storm rifle compete.
    virtual nlohmann::json Section() const { return {{"LevelNumberToStartCount", 3}, {"Ingnored", {"weapon_hunter"}}}; }
    static void Loads(WeaponInGameOffer& offer, int count) {
        for (int i = 0; i < count; ++i) offer.OnLevelLoaded("Level", 0);
    }
};

// No history, so any weapon may come again and only the gaps matter.
class InGameGapsTest : public InGameOfferTest {
protected:
    nlohmann::json Section() const override {
        return {{"LevelNumberToStartCount", 3}, {"Ingnored", {"weapon_hunter"}}, {"LastItemIgnoreCount", 0}};
    }
};

TEST_F(InGameGapsTest, LoadsMakeTheOfferDueAfterOneThenTenTenAndFifteen) {
    WeaponInGameOffer offer;
    Loads(offer, 1);
    EXPECT_TRUE(offer.CanShowOffer()) << "the first counted load";
    EXPECT_EQ(offer.PlayCount(), 0);
    // The fourth pass needs 15 loads again, which shows that the gap stops growing after the third
    // offer.
    for (int gap : {10, 10, 15, 15}) {
        SCOPED_TRACE(gap);
        // Taking the offer clears the due flag and moves on to the next gap. A null result would
        // leave the gap where it was, so the counts below would mean nothing.
        ASSERT_NE(offer.GenerateWeaponOffer(), nullptr);
        offer.SetOfferShowCount(0);
        Loads(offer, gap - 1);
        EXPECT_FALSE(offer.CanShowOffer());
        Loads(offer, 1);
        EXPECT_TRUE(offer.CanShowOffer());
    }
}

TEST_F(InGameOfferTest, BeforeTheStartLevelNothingIsCountedAndTheCountIsNotSaved) {
    // Replaces the fixture's four completed levels with three, exactly LevelNumberToStartCount.
    // Counting needs progress beyond that number, so the loads below leave the count at -1.
    CompleteNormal(3);
    WeaponInGameOffer offer;
    Loads(offer, 3);
    EXPECT_EQ(offer.PlayCount(), -1);
    EXPECT_FALSE(offer.CanShowOffer());
    HVFramework::Core::SaveDocument document;
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(offer.Save(document));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->Has("PlayCount")) << "written only when not -1";
    EXPECT_TRUE(record->Has("LastOfferedItems") && record->Has("CurrentMaxPlayCount") && record->Has("CanShowOffer"));

    CompleteNormal(4);
    Loads(offer, 1);
    record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(offer.Save(document));
    EXPECT_TRUE(record->Has("PlayCount"));
    WeaponInGameOffer loaded;
    // Starts from a value other than the saved one, so the 0 read below can only come from the
    // record.
    loaded.SetPlayCount(1);
    loaded.Load(record, document);
    EXPECT_EQ(loaded.PlayCount(), 0);
    EXPECT_TRUE(loaded.CanShowOffer());
}

// A gap is (price - balance) / balance, and a weapon's key is the smaller gap of the currencies it
// sells for. The lowest key wins.
TEST_F(InGameOfferTest, TheWeaponCheapestAgainstTheBalanceWins) {
    WeaponInGameOffer offer;
    std::optional<WeaponInGameOffer::Card> card = offer.GetWeaponOffer(1000, 10);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Product.get(), breacher) << "800 soft (key -0.2) beats 1500 soft (0.5)";
    EXPECT_NEAR(*card->SoftDelta, -0.2f, 1e-6f);

    // The storm rifle sells for both currencies: key min(-0.1, 4).
    Prices(storm, 900, 50);
    // At 950 the breacher's key is -0.05, so the storm rifle's -0.1 wins despite its hard gap of
    // (50 - 10) / 10 = 4. Adding the gaps, or taking the larger one, would pick the breacher.
    Prices(breacher, 950, std::nullopt);
    card = offer.GetWeaponOffer(1000, 10);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Product.get(), storm);
    EXPECT_NEAR(*card->SoftDelta, -0.1f, 1e-6f);
    EXPECT_NEAR(*card->HardDelta, 4.0f, 1e-6f);

    // A zero balance: an infinite gap in that currency, the other one still counts.
    card = offer.GetWeaponOffer(0, 10);
    ASSERT_TRUE(card);
    // The breacher sells for soft currency alone, so its key is infinite here, while the storm
    // rifle keeps its hard gap of 4 as the key.
    EXPECT_EQ(card->Product.get(), storm);
    EXPECT_TRUE(std::isinf(*card->SoftDelta));
}

TEST_F(InGameOfferTest, TheLastTwoOfferedAreSkippedAndNoCandidateSpendsTheOfferWithoutASave) {
    WeaponInGameOffer offer;
    std::vector<WeaponDatas::WeaponData*> offered;
    for (int i = 0; i < 2; ++i) {
        // Makes the offer due without counting loads. The first pass takes the breacher, the
        // second finds it among the last offered and falls to the storm rifle. The remembered ids
        // run newest first.
        offer.SetCanShowOffer(true);
        offered.push_back(offer.GenerateWeaponOffer());
    }
    EXPECT_EQ(offered, (std::vector<WeaponDatas::WeaponData*>{breacher, storm}));
    EXPECT_EQ(offer.LastOfferedItemIDs(), (std::vector<std::string>{"weapon_storm", "weapon_breacher"}));
    EXPECT_EQ(offer.CurrentPlayCountIndex(), 2);
    EXPECT_EQ(offer.CurrentOffer(), storm);

    const int saves = Store::Offer::SavesForOffers();
    offer.SetCanShowOffer(true);
    EXPECT_EQ(offer.GenerateWeaponOffer(), nullptr) << "both candidates were offered last";
    EXPECT_FALSE(offer.CanShowOffer()) << "the due offer is spent";
    EXPECT_EQ(offer.CurrentPlayCountIndex(), 2) << "the same gap again";
    EXPECT_EQ(Store::Offer::SavesForOffers(), saves);
}

TEST_F(InGameOfferTest, TheSixthRequestOfASessionGivesNoneAndStaysDue) {
    // Uses the holder's own offer because the last check reads the weapon through App::Offers(). A
    // refusal at the session limit keeps the due flag, unlike a request that finds no candidate.
    WeaponInGameOffer& offer = holder->WeaponInGameOffer();
    offer.SetOfferShowCount(5);
    offer.SetCanShowOffer(true);
    EXPECT_EQ(offer.GenerateWeaponOffer(), nullptr);
    EXPECT_TRUE(offer.CanShowOffer());
    offer.SetOfferShowCount(4);
    EXPECT_EQ(offer.GenerateWeaponOffer(), breacher);
    EXPECT_EQ(App::Offers()->InGameOfferWeapon(), breacher);
}

// ---- the tournament-mode twin ----

class TwinTest : public OffersTest {
protected:
    void AddContent() override {
        for (int i = 0; i < 5; ++i) {
            const std::string name = "TournamentTier" + std::to_string(i);
            source->Set("resources/Tests/" + name + ".json",
                        R"({"type": "NormalLevelData", "fields": {"_uniqueId": ")" + name +
                            R"(", "_missionInfo": {"_weaponRequirements": {"_damage": 0}}}})");
        }
        Engine::Content::AddSource(source, 1);
    }
    // The week's levels with these weapon requirement damages.
    void Week(const std::vector<float>& damages) {
        auto* tournament = TestSupport::UseStandInTournamentManager();
        ASSERT_NE(tournament, nullptr);
        // Clearing first lets a test call this twice and get a new week, not a longer one. Pass at
        // most five damages, since AddContent supplies five levels; a level's index is its tier.
        tournament->levels.clear();
        for (size_t i = 0; i < damages.size(); ++i) {
            auto* level = Engine::Resources::Load<LevelData>("Tests/TournamentTier" + std::to_string(i));
            ASSERT_NE(level, nullptr);
            const_cast<WeaponDatas::IParams&>(level->WeaponRequirements()).SetDamage(damages[i]);
            tournament->levels.emplace_back(level);
        }
    }
    std::shared_ptr<Engine::MemorySource> source = std::make_shared<Engine::MemorySource>();
};

TEST_F(TwinTest, OnlyTournamentLoadsCountTowardFourTenSeventeenTwentyFiveAndThirtyFive) {
    ZevadEreOneTimeOffer& twin = holder->ZevadEreOneTimeOffer();
    const int expected[] = {4, 10, 17, 25, 35, 35};
    for (int shown = 0; shown < 6; ++shown) {
        twin.SetTotalShowedOfferCount(shown);
        EXPECT_EQ(twin.CurrentPlayCountRequirement(), expected[shown]);
    }
    twin.SetTotalShowedOfferCount(0);
    LevelData* level = App::CurrentLevel();
    ASSERT_NE(level, nullptr);
    twin.OnLevelLoaded("Level", 0);
    EXPECT_EQ(twin.PlayCount(), 0) << "a campaign mission";
    // The current level is shared state, so its type is switched only for the tournament loads and
    // put back straight after them.
    const LevelData::Type type = level->LevelType();
    level->SetLevelType(LevelData::Type::WorldTour);
    for (int i = 0; i < 6; ++i) twin.OnLevelLoaded("Level", 0);
    level->SetLevelType(type);
    EXPECT_EQ(twin.PlayCount(), 4) << "up to the requirement";
    EXPECT_TRUE(twin.CanShowOffer());
    App::LevelLoaded().Invoke("Level", 0);
    EXPECT_EQ(twin.PlayCount(), 4) << "nothing hooks the twin to the hub's level loads";
}

TEST_F(TwinTest, ABestWeaponOfTierTwoIsOfferedOnlyWeaponsReachingTierThreeExactly) {
    // The owned hunter (200) reaches tier 2, the breacher (150) tier 1, the storm rifle (260) tier 3.
    Week({0, 100, 180, 250, 300});
    // A weapon's tier is the highest index whose required damage it reaches. The hunter's 200
    // passes 180 but not 250, giving tier 2, so the offer must stand at tier 3: the storm rifle's
    // 260 passes 250 but not 300.
    Weapon("weapon_hunter")->SetAmount(1);
    Balances(1000, 0);
    Prices(storm, 4000, std::nullopt);
    Prices(breacher, 4000, std::nullopt);
    storm->SetDiscount(0);  // whatever the hub's weapon sale gave it
    ZevadEreOneTimeOffer twin;
    twin.SetPlayCount(4);
    EXPECT_EQ(twin.WeaponOneTimeOffer(), storm);
    EXPECT_EQ(twin.CurrentZevadEreTier(), 2);
    EXPECT_EQ(twin.CurrentCard()->DiscountInt, 70);

    // With the last step at 255, the storm rifle's 260 reaches index 4 while the hunter stays at
    // 2. Nothing suitable stands at exactly 3, and the twin does not skip a tier.
    Week({0, 100, 180, 230, 255});
    ZevadEreOneTimeOffer beyond;
    beyond.SetPlayCount(4);
    storm->SetDiscount(0);
    EXPECT_EQ(beyond.WeaponOneTimeOffer(), nullptr) << "the storm rifle reaches tier 4";
    EXPECT_EQ(beyond.CurrentZevadEreTier(), 2);
}

TEST_F(TwinTest, IgnoreListsAndTheDrawAtTheChance) {
    const ZevadEreOneTimeOffer::ZevadEreOneTimeOffersConfig config = ZevadEreOneTimeOffer::Config();
    WeaponDatas::WeaponData* sidearm = Weapon("weapon_sidearm");
    WeaponDatas::WeaponData* hunter = Weapon("weapon_hunter");
    ASSERT_TRUE(sidearm && hunter);
    EXPECT_TRUE(Store::Offer::IsIgnored(*sidearm, config.Ignored)) << "pistols never stretch";
    EXPECT_TRUE(Store::Offer::IsIgnored(*breacher, config.Ignored)) << "shotguns never stretch";
    EXPECT_FALSE(Store::Offer::IsIgnored(*storm, config.Ignored));
    EXPECT_TRUE(Store::Offer::IsIgnored(*hunter, config.IgnoreWithMoney)) << "rifles never come affordable";
    EXPECT_FALSE(Store::Offer::IsIgnored(*storm, config.IgnoreWithMoney));

    ZevadEreOneTimeOffer twin;
    // The two offers treat the boundary differently, so their comparisons cannot be merged: the
    // twin accepts a draw up to and including the chance, the one-time offer only a draw strictly
    // below it.
    EXPECT_TRUE(twin.AffordableWins(0.05f, config.WithMoenyOfferChance)) << "a draw equal to the chance";
    EXPECT_FALSE(twin.AffordableWins(0.0501f, config.WithMoenyOfferChance));
    EXPECT_FALSE(holder->OneTimeOffer().AffordableWins(0.3f, 0.3f)) << "the one-time offer needs a draw below";
}

TEST_F(TwinTest, TheThompsonPlaceholderIsDisabledLaterByName) {
    holder->ScheduleThompsonDisable(0.5f);
    // The pending call is found by its name as text, so renaming the method means changing this
    // string too.
    EXPECT_TRUE(holder->IsInvoking("DisableThompsonOffer"));
    TestSupport::Driver::StepFrames(60);
    EXPECT_FALSE(holder->IsInvoking("DisableThompsonOffer"));
    HVFramework::Core::SaveDocument document;
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(holder->WoroldOpsThomsonOffer().Save(document));
    ASSERT_TRUE(record);
    // The placeholder still returns a record, only an empty one.
    EXPECT_EQ(record->Count(), 0u);
}

}  // namespace
}  // namespace OffersTests
