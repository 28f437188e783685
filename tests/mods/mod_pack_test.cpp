/*
 * Opens the two shipped mod packs through the hub's store and checks what they give, when the
 * store refuses them and which analytics events they send. The fixture swaps the packs' mod lists
 * for the two test definitions, gives the user ample hard currency and attaches a recorder to the
 * analytics manager. Buy drives a whole purchase, while a few tests call BuyApply directly to open
 * a pack without the store. Random results are controlled by seeding the engine's generator just
 * before the purchase. Packs are shared assets, so changed lists and several changed settings are
 * put back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "mods/store/mod_analystics.hpp"
#include "mods/store/store_mod_pack_data.hpp"
#include "tests/mods/mod_manager_fixture.hpp"
#include "tests/support/stand_in_tournament.hpp"

namespace ModTests {
namespace {

using Player::Mod::ModAnalystics;
using Player::Mod::ModData;
using Player::Mod::Store::StoreModPackData;
using Recorder = HVFramework::Services::Analystics::RecordingAnalysticLogger;

// The two shipped mod packs with the test kinds as their mod lists, bought for hard currency through
// the hub's store; the analytics events land in a recorder.
class ModPackTest : public ModManagerTest {
protected:
    void SetUp() override {
        ModManagerTest::SetUp();
        using HVFramework::Services::Analystics::AnalysticManager;
        // The singleton has to be created before Instance can be used to add the logger.
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
        tournament = TestSupport::UseStandInTournamentManager();
        ASSERT_NE(tournament, nullptr);
        basic = Pack("pack_mods_basic");
        weaponPack = Pack("pack_mods_weapon");
        ASSERT_TRUE(basic && weaponPack);
        upgradable._analysticsKey = "Upg";
        temporary._analysticsKey = "Temp";
        upgradable._dropRate = 1;
        temporary._dropRate = 1;
        // Both shipped lists are saved before the loop overwrites them; TearDown restores from
        // these copies.
        shippedBasic = basic->_modList;
        shippedWeapon = weaponPack->_modList;
        for (StoreModPackData* pack : {basic, weaponPack})
            pack->_modList = {Engine::Ref<ModData>(&upgradable), Engine::Ref<ModData>(&temporary)};
        weapon = weaponPack->WeaponData();
        ASSERT_NE(weapon, nullptr);
        // Far more than the tests spend, so a refused purchase is never due to lack of funds.
        App::User()->SetHardCurrency(1000000);
    }
    void TearDown() override {
        // The packs are shipped assets of the run: they must not keep the test's definitions.
        if (basic) basic->_modList = shippedBasic;
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so a pack pointer can
        // still be null here.
        if (weaponPack) weaponPack->_modList = shippedWeapon;
        ModManagerTest::TearDown();
    }

    static StoreModPackData* Pack(const std::string& id) {
        return dynamic_cast<StoreModPackData*>(App::User()->GetPackDataById(id));
    }
    // The callback writes into a local by reference, so the store has to answer before its Buy
    // returns; the check on the result enforces this. FailedIap is just a filler value once that
    // check has failed.
    Store::BuyResult Buy(StoreModPackData& pack, int quantity = 1) {
        std::optional<Store::BuyResult> result;
        App::Store()->Buy(&pack, [&](Store::BuyResult r) { result = r; }, Store::Currency::Hard, quantity);
        EXPECT_TRUE(result.has_value());
        return result.value_or(Store::BuyResult::FailedIap);
    }
    // Seeds the engine's generator so that its next uniform draw satisfies the test.
    static void SeedForDraw(const std::function<bool(float)>& wanted) {
        // Tries seeds in turn until the first draw fits. A draw with a chance of 1 in 200 needs
        // about 200 tries on average, far below the limit.
        for (int seed = 0; seed < 100000; ++seed) {
            Engine::Random::InitState(seed);
            if (wanted(Engine::Random::value())) {
                // Testing the seed used up its first draw, so the generator is seeded again to
                // hand that same draw to the caller. Nothing else may draw between this helper and
                // the purchase.
                Engine::Random::InitState(seed);
                return;
            }
        }
        // A fatal failure leaves only this helper; the calling test goes on with whatever seed was
        // tried last.
        FAIL() << "no seed gives such a draw";
    }
    // Returns the latest event with the id, or null if there is none. The pointer refers to the
    // recorder's events, so fetch it again after logging more.
    const Recorder::Event* Last(const std::string& id) const {
        const Recorder::Event* found = nullptr;
        for (const auto& e : analytics->Events())
            if (e.eventId == id) found = &e;
        return found;
    }

    std::shared_ptr<Recorder> analytics = std::make_shared<Recorder>();
    Hub::StandInTournamentManager* tournament = nullptr;
    StoreModPackData* basic = nullptr;
    StoreModPackData* weaponPack = nullptr;
    decltype(StoreModPackData::_modList) shippedBasic, shippedWeapon;
    WeaponDatas::WeaponData* weapon = nullptr;
};

// The shipped packs draw from the thirteen shipped kinds, each of which the shipped manager knows.
TEST_F(ModPackTest, TheShippedPacksOpenToTheShippedKinds) {
    ASSERT_EQ(shippedBasic.size(), 13u);
    ASSERT_EQ(shippedWeapon.size(), 13u);
    // The fixture has put the test definitions in this list, so the shipped one is put back for
    // this test.
    basic->_modList = shippedBasic;
    Engine::Random::InitState(7);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(Buy(*basic), Store::BuyResult::Succeeded);
        ASSERT_EQ(basic->AwardedMods().size(), 3u);
        for (const auto& copy : basic->AwardedMods()) {
            ASSERT_NE(copy->ModInfo(), nullptr);
            EXPECT_TRUE(copy->ModInfo()->UniqueId().starts_with("mod_")) << copy->ModInfo()->UniqueId();
            // The comparison uses the definitions saved by the base fixture, since the manager's
            // own list holds the test kinds at this point.
            EXPECT_NE(std::find(shippedDefinitions.begin(), shippedDefinitions.end(), copy->ModInfo()), shippedDefinitions.end())
                << "the manager knows every kind a pack gives";
        }
    }
}

// The draw runs from 0 to 1, so 0.005 is a chance of half a percent. The first purchase is seeded
// just above that limit and the second at or below it.
TEST_F(ModPackTest, ADrawAtMostTheChanceGivesTheWeaponAndKeepsThePreviousMods) {
    ASSERT_EQ(weapon->LongAmount(), 0);
    SeedForDraw([](float r) { return r > 0.005f; });
    ASSERT_EQ(Buy(*weaponPack), Store::BuyResult::Succeeded);
    EXPECT_FALSE(weaponPack->GotWeapon());
    ASSERT_EQ(weaponPack->AwardedMods().size(), 3u);
    // Kept by value, because the next opening could change the pack's list. The later comparison
    // is between pointers, so it demands the very same copies and not merely equal ones.
    const auto previous = weaponPack->AwardedMods();

    SeedForDraw([](float r) { return r <= 0.005f; });
    int bought = 0;
    Engine::Connection c = weaponPack->BoughtModPack.Subscribe([&](StoreModPackData&) { ++bought; });
    ASSERT_EQ(Buy(*weaponPack), Store::BuyResult::Succeeded);
    EXPECT_TRUE(weaponPack->GotWeapon());
    EXPECT_EQ(weapon->LongAmount(), 1);
    EXPECT_EQ(weaponPack->AwardedMods(), previous);
    EXPECT_EQ(bought, 1);

    // Owned now: every opening gives mods, whatever the chance.
    weaponPack->_percentWeaponDropChance = 100;
    // Even a chance of 100 gives no second weapon, as the amount owned is already 1.
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(Buy(*weaponPack), Store::BuyResult::Succeeded);
        EXPECT_FALSE(weaponPack->GotWeapon());
    }
}

TEST_F(ModPackTest, AModOpeningGivesAmountCopiesAtLevelsOfTheWholeRangeMergedIntoTheOwnedMods) {
    Engine::Random::InitState(99);
    std::set<int> levels;
    // Sixty openings of three copies make 180 level draws over 20 levels, enough to meet both ends
    // of the range; the fixed seed keeps the outcome repeatable.
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(Buy(*basic), Store::BuyResult::Succeeded);
        ASSERT_EQ(basic->AwardedMods().size(), 3u);
        for (const auto& copy : basic->AwardedMods()) {
            levels.insert(copy->CurrentLevel());
            if (copy->ModInfo() == &temporary) {
                bool stacked = false;
                for (const auto& owned : manager->Owned())
                    stacked = stacked || (owned->ModInfo() == &temporary && owned->CurrentLevel() == copy->CurrentLevel());
                EXPECT_TRUE(stacked) << "a temporary copy joins its level's stack";
            }
        }
    }
    EXPECT_EQ(*levels.begin(), 1);
    EXPECT_EQ(*levels.rbegin(), 20) << "the top level included";
    int upgradableCopies = 0;
    for (const auto& owned : manager->Owned()) upgradableCopies += owned->ModInfo() == &upgradable;
    EXPECT_EQ(upgradableCopies, 1) << "duplicates became experience";

    // An authored amount of 0 still gives one copy, so a paid opening is never empty.
    basic->_amount = 0;
    ASSERT_EQ(Buy(*basic), Store::BuyResult::Succeeded);
    EXPECT_EQ(basic->AwardedMods().size(), 1u);
}

TEST_F(ModPackTest, TheAuthoredChanceDecidesTheWeaponWhateverChanceIsShown) {
    weaponPack->_percentWeaponDropChance = 100;
    Engine::Random::InitState(5);
    ASSERT_EQ(Buy(*weaponPack), Store::BuyResult::Succeeded);
    EXPECT_TRUE(weaponPack->GotWeapon()) << "chance 100 always gives it while not owned";
    // Makes the weapon unowned again; otherwise ownership alone would keep it from dropping and
    // the later checks would prove nothing about the chance.
    weapon->SetLongAmount(0);

    // Custom chances are clamped to 0 to 100, so 150 is stored as 100 and -3 as 0.
    weaponPack->SetCustomWeaponChance(150);
    EXPECT_FLOAT_EQ(weaponPack->CustomWeaponChance(), 100.0f);
    weaponPack->SetCustomWeaponChance(-3);
    EXPECT_FLOAT_EQ(weaponPack->CustomWeaponChance(), 0.0f);
    weaponPack->SetCustomWeaponChance(100);
    // Authored and custom chance are set to opposite extremes. WeaponDropChance then reports 100,
    // yet fifty purchases give no weapon because the draw is held against the authored 0.
    weaponPack->_percentWeaponDropChance = 0;
    EXPECT_FLOAT_EQ(weaponPack->WeaponDropChance(), 0.0f);
    weaponPack->SetUseCustomChance(true);
    EXPECT_FLOAT_EQ(weaponPack->WeaponDropChance(), 100.0f);
    // A draw of exactly 0 would still satisfy a chance of 0, so the seed is chosen to avoid it on
    // the first draw.
    SeedForDraw([](float r) { return r > 0.0f; });
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(Buy(*weaponPack), Store::BuyResult::Succeeded);
        ASSERT_FALSE(weaponPack->GotWeapon()) << "chance 0 gives it only on a draw of exactly 0";
    }
    weaponPack->SetUseCustomChance(false);
}

// A refusal has to come before payment, so each row compares the currency before and after as well
// as the result.
TEST_F(ModPackTest, TheStoreRefusesAPackItCouldNotGiveInFull) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int quantity;
    };
    const std::vector<Case> cases = {
        {"tournaments hidden", [&] { tournament->canShow = false; }, 1},
        {"more than one pack at once", [] {}, 2},
        {"an empty mod list", [&] { weaponPack->_modList.clear(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const int32_t hard = App::User()->HardCurrency();
        EXPECT_EQ(Buy(*weaponPack, c.quantity), Store::BuyResult::FailedCantBuyApply);
        EXPECT_EQ(App::User()->HardCurrency(), hard) << "nothing charged";
        // Undoes what the row arranged, so that the next refusal has one cause. The purchase after
        // the loop succeeds from this same state, which rules out some other obstacle.
        tournament->canShow = true;
        weaponPack->_modList = {Engine::Ref<ModData>(&upgradable)};
    }
    EXPECT_EQ(Buy(*weaponPack), Store::BuyResult::Succeeded);
}

// The text is built from the pack's amount and level range. A pack without a weapon reports null,
// so callers have to check before using it.
TEST_F(ModPackTest, TheBoxDescriptionNamesTheAmountAndLevels) {
    EXPECT_EQ(basic->BoxDescription(), "3 MODS OF LEVEL 1 TO 20");
    EXPECT_EQ(weaponPack->GatchaWeapon(), weapon);
    EXPECT_EQ(basic->GatchaWeapon(), nullptr);
}

TEST_F(ModPackTest, AnOpeningIsLoggedWithThePackItsPriceAndWhatItGave) {
    Engine::Random::InitState(11);
    ASSERT_EQ(Buy(*basic), Store::BuyResult::Succeeded);
    const Recorder::Event* opened = Last("TournamentOpenGatchaBox");
    ASSERT_NE(opened, nullptr);
    const std::string mods = ModAnalystics::GatchaModsText(basic->AwardedMods());
    // Each pair has one underscore inside it and two more join the three pairs: 3 + 2 = 5. This
    // relies on the test keys having no underscore of their own.
    ASSERT_EQ(std::count(mods.begin(), mods.end(), '_'), 5) << "three key and level pairs";
    EXPECT_EQ(opened->parameters.at("ItemId"), basic->Name());
    EXPECT_EQ(opened->parameters.at("Price"), 50);
    EXPECT_EQ(opened->parameters.at("GatchaMods"), mods);
    EXPECT_EQ(opened->parameters.count("TournamentId"), 0u);
    EXPECT_EQ(opened->parameters.count("GatchaWeapon"), 0u);
    EXPECT_FALSE(opened->oneTime);

    weaponPack->_percentWeaponDropChance = 100;
    // Without a price the event still carries the Price parameter, with a null value. The pack is
    // opened by BuyApply here, so no purchase is needed to reach the logging.
    weaponPack->SetHardCurrencyCost(std::nullopt);
    ModAnalystics::LogClickPackStoreGatchaBox(*weaponPack);
    weaponPack->BuyApply(1);
    // Fetched again, because the earlier pointer is to the first opening. This one gave the
    // weapon, so it names that and leaves the mods out.
    opened = Last("TournamentOpenGatchaBox");
    EXPECT_EQ(opened->parameters.at("GatchaWeapon"), weapon->name());
    EXPECT_EQ(opened->parameters.count("GatchaMods"), 0u);
    EXPECT_TRUE(opened->parameters.at("Price").is_null());
    const Recorder::Event* click = Last("ClickPackStoreBuyGatcha");
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->parameters.at("Price").is_null());
    EXPECT_EQ(click->parameters.count("TournamentId"), 1u);
    // Puts a price back on the shared pack so that later purchases have a cost to charge.
    weaponPack->SetHardCurrencyCost(80);
}

// The keys and levels follow the order of the list, without sorting or merging, and an empty list
// gives empty text.
TEST_F(ModPackTest, TheModsGivenReadAsKeyAndLevelPairsInDrawOrder) {
    TestUpgradableMod c;
    c._analysticsKey = "C";
    upgradable._analysticsKey = "A";
    temporary._analysticsKey = "B";
    const std::vector<std::shared_ptr<Player::Mod::ModItem>> given = {std::make_shared<Player::Mod::ModItem>(upgradable, 3, 1),
                                                                       std::make_shared<Player::Mod::ModItem>(temporary, 1, 1),
                                                                       std::make_shared<Player::Mod::ModItem>(c, 20, 1)};
    EXPECT_EQ(ModAnalystics::GatchaModsText(given), "A_3_B_1_C_20");
    EXPECT_EQ(ModAnalystics::GatchaModsText({}), "");
}

// The flag silences both click events and the opening itself. The final click, sent with the flag
// back on, shows that the recorder was listening all along.
TEST_F(ModPackTest, APackThatDoesNotLogSendsNoClickOrOpening) {
    basic->_logAnalystics = false;
    ModAnalystics::LogClickModStoreGatchaBox(*basic);
    ModAnalystics::LogClickPackStoreGatchaBox(*basic);
    basic->BuyApply(1);
    basic->_logAnalystics = true;
    EXPECT_TRUE(analytics->Events().empty());
    ModAnalystics::LogClickModStoreGatchaBox(*basic);
    EXPECT_EQ(analytics->Count("ClickModStoreBuyGatcha"), 1);
}

TEST_F(ModPackTest, TheStoreAndDestroyEventsCarryTheTournament) {
    tournament->tournamentId = 7;
    ModAnalystics::LogEnterModStoreOneTime();
    // Despite the function's name, a repeated call is recorded again, so a caller who wants one
    // event must call it once.
    ModAnalystics::LogEnterModStoreOneTime();
    EXPECT_EQ(analytics->Count("TournamentEnterModStore"), 2) << "once per call";
    EXPECT_EQ(Last("TournamentEnterModStore")->parameters.at("TournamentId"), 7);

    auto copy = std::make_shared<Player::Mod::ModItem>(upgradable, 6, 1);
    ModAnalystics::LogDestroyMod(*copy);
    const Recorder::Event* destroyed = Last("DestroyTournamentMod");
    ASSERT_NE(destroyed, nullptr);
    // The item is identified by its analytics key from SetUp, not by its unique id.
    EXPECT_EQ(destroyed->parameters.at("ItemId"), "Upg");
    EXPECT_EQ(destroyed->parameters.at("Level"), 6);
    EXPECT_EQ(destroyed->parameters.at("TournamentId"), 7);
}

}  // namespace
}  // namespace ModTests
