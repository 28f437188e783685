// The shipped tournament energy refill bought through the store: it fills the tournament energy for hard
// currency and leaves the mission energy and its refill count alone.
#include <gtest/gtest.h>

#include <optional>

#include "game/state/profile/profile.hpp"
#include "game/state/store_types/buy_result.hpp"
#include "liveops/tournament/tournament_energy_pack_data.hpp"
#include "tests/liveops/tournament/tournament_fixture.hpp"

namespace TournamentTests {
namespace {

using Store::BuyResult;
using Store::Currency;

// Buys the shipped refill through the store and compares two separate energies before and after:
// the tournament's, reached through the manager, and the profile's mission energy. SetUp finds the
// pack among the profile's packs, and Buy sends it through the store and turns the callback's
// answer into a return value. Each purchase first sets the currency and energy it depends on, so
// the cases do not lean on one another.
class TournamentEnergyPackTest : public TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        // The cast gives null both when the id is unknown and when the pack is of another kind, so
        // the assert below covers either mistake.
        pack = dynamic_cast<TournamentEnergyPackData*>(Profile().GetPackDataById("pack_tournament_energy_refill"));
        ASSERT_NE(pack, nullptr) << "the profile's packs hold the tournament refill as its own kind";
    }
    static User::Profile& Profile() { return *App::User(); }
    // Valid for purchases answered before the store call returns, because the callback writes into
    // a local variable. Without an answer it returns FailedIap, a result no case here expects, so
    // the comparison in the test fails too.
    BuyResult Buy() {
        std::optional<BuyResult> result;
        App::Store()->Buy(pack, [&result](BuyResult r) { result = r; }, Currency::Hard, 1);
        EXPECT_TRUE(result) << "a hard-currency buy answers at once";
        return result.value_or(BuyResult::FailedIap);
    }

    TournamentEnergyPackData* pack = nullptr;
};

// Pins the authored data that the purchases below rely on: one item, an amount equal to the full
// tank, a price of 10, and no other way to pay.
TEST_F(TournamentEnergyPackTest, TheShippedPackSellsTheTournamentEnergyForHardCurrencyOnly) {
    ASSERT_EQ(pack->Items().size(), 1u);
    EXPECT_EQ(pack->Items()[0].Item(), manager->EnergyItem()) << "not the mission energy";
    EXPECT_EQ(pack->Items()[0].Amount(), manager->MaxEnergy());
    // Needed for a tank that is partly full: with 3 of 5 left, the pack's 5 would make 8, and it
    // must still be sold.
    EXPECT_TRUE(pack->AllowPartialApply());
    EXPECT_FALSE(pack->AllowFreeRefills());
    EXPECT_EQ(pack->HardCurrencyCost(), 10) << "no free refills even in the first missions";
    EXPECT_FALSE(pack->SoftCurrencyCost());
    EXPECT_FALSE(pack->IapId());
}

// From 0, 3 or 4 the tank ends at its maximum and the price is the same, so 25 hard currency
// always becomes 15.
TEST_F(TournamentEnergyPackTest, BuyingRefillsTheTournamentEnergyAndSpendsHardCurrencyLeavingMissionEnergy) {
    struct Case {
        const char* name;
        int32_t tournamentEnergy;
    };
    for (const Case& c : {Case{"empty", 0}, Case{"partly spent", 3}, Case{"one short", 4}}) {
        SCOPED_TRACE(c.name);
        Profile().SetHardCurrency(25);
        // A mission energy of 2 is neither empty nor a value the refill would produce, so a change
        // to it would show.
        Profile().SetEnergy(2);
        const int32_t refills = Profile().NumberOfEnergyRefills;
        manager->SetEnergy(c.tournamentEnergy);

        EXPECT_EQ(Buy(), BuyResult::Succeeded);
        EXPECT_EQ(manager->Energy(), manager->MaxEnergy()) << "a partial refill stops at the maximum";
        EXPECT_EQ(Profile().HardCurrency(), 15);
        EXPECT_EQ(Profile().Energy(), 2) << "the mission energy is not refilled";
        EXPECT_EQ(Profile().NumberOfEnergyRefills, refills) << "the mission energy's free refills are not used up";
    }
}

// A refusal must leave both the energy and the currency as they were, whichever condition caused
// it.
TEST_F(TournamentEnergyPackTest, TheStoreRefusesWithoutEnoughHardCurrencyOrWithTheEnergyFull) {
    struct Case {
        const char* name;
        int32_t hardCurrency;
        int32_t tournamentEnergy;
        BuyResult expected;
    };
    // The price is 10, so 9 is the nearest miss. In the last case 50 would be enough, which leaves
    // the full tank of 5 as the reason.
    for (const Case& c : {Case{"short by one", 9, 0, BuyResult::FailedNotEnoughCurrency},
                          Case{"none", 0, 2, BuyResult::FailedNotEnoughCurrency},
                          Case{"energy full", 50, 5, BuyResult::FailedCantBuyApply}}) {
        SCOPED_TRACE(c.name);
        Profile().SetHardCurrency(c.hardCurrency);
        manager->SetEnergy(c.tournamentEnergy);
        EXPECT_EQ(Buy(), c.expected);
        EXPECT_EQ(manager->Energy(), c.tournamentEnergy);
        EXPECT_EQ(Profile().HardCurrency(), c.hardCurrency) << "nothing is spent on a refusal";
    }
}

// The reverse check: the mission pack fills the profile's energy and counts as a refill, while the
// tournament energy stays at 1.
TEST_F(TournamentEnergyPackTest, TheMissionEnergyPackStillFillsTheMissionTankAndNotTheTournaments) {
    auto* mission = dynamic_cast<Store::StoreEnergyPackData*>(Profile().GetPackDataById("pack_energy_refill"));
    ASSERT_NE(mission, nullptr);
    Profile().SetHardCurrency(100);
    Profile().SetEnergy(1);
    manager->SetEnergy(1);
    const int32_t refills = Profile().NumberOfEnergyRefills;
    std::optional<BuyResult> result;
    App::Store()->Buy(mission, [&result](BuyResult r) { result = r; }, Currency::Hard, 1);
    ASSERT_TRUE(result);
    // Accepts any result the store counts as a success, and the price paid is not compared.
    EXPECT_TRUE(Store::IsSuccess(*result));
    EXPECT_EQ(Profile().Energy(), Profile().MaxEnergy());
    EXPECT_EQ(Profile().NumberOfEnergyRefills, refills + 1);
    EXPECT_EQ(manager->Energy(), 1);
}

}  // namespace
}  // namespace TournamentTests
