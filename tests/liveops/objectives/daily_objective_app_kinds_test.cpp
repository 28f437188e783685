// The app-wide kinds: what each counts of the hub's models, from the first menus load its item receives,
// and what happens while their source is missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/wheel/wheel_manager.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"
#include "store/store.hpp"
#include "tests/liveops/objectives/daily_objective_kinds_fixture.hpp"

namespace DailyObjectiveKindsTests {
namespace {

using DailyObjective::DailyObjectiveType;

// Checks how objective kinds turn changes in the hub's models into progress. A test tracks an item
// by its kind's name, fires a menus load, changes or raises something on the hub and reads
// CompletedAmount. The menus load is where an item starts, so what happens earlier is not counted,
// and Stop ends the counting. The listening state belongs to the kind's definition, reached
// through ObjectiveData(), and Initialized() tells whether it is registered. The login kind
// differs: with a player already logged in, it counts at the load itself and does not register.
class AppKindsTest : public DailyObjectiveKindsTest {
protected:
    static WeaponDatas::WeaponData* FirstWeapon() {
        std::vector<WeaponDatas::WeaponData*> weapons = App::User()->AllWeapons();
        return weapons.empty() ? nullptr : weapons.front();
    }
    static ItemData* Item(const std::string& uniqueId) { return App::User()->Inventory().FindUniqueId(uniqueId); }
};

// One item is followed through gains and losses. With 50 required, spending 30 gives 30, a further
// 40 gives 70, and a gain of 500 leaves it at 70.
TEST_F(AppKindsTest, SpendingCountsTheAmountSpentUntilAboveTheRequiredAmountAndAGainCountsNothing) {
    ::User::Profile* profile = App::User();
    struct Case {
        const char* kind;
        std::function<void(int64_t)> add;  // changes the kind's balance by the amount
    };
    const Case cases[] = {
        {"GoldUsed", [profile](int64_t amount) { profile->SetHardCurrency(profile->HardCurrency() + static_cast<int32_t>(amount)); }},
        {"BankNoteUsed", [profile](int64_t amount) { profile->SetSoftCurrency(profile->SoftCurrency() + amount); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Funds the balance before the item exists, so the later spending is covered and this gain
        // cannot touch its progress.
        c.add(1000);
        std::unique_ptr<DailyObjectiveItem> item = Track(c.kind, 50);
        // Spent before the item has started; these 5 never appear in the later totals of 30 and
        // 70.
        c.add(-5);
        EXPECT_EQ(item->CompletedAmount(), 0) << "nothing counts before the first menus load";
        MenusLoaded();
        c.add(-30);
        EXPECT_EQ(item->CompletedAmount(), 30);
        EXPECT_FALSE(item->Completed());
        c.add(-40);
        EXPECT_EQ(item->CompletedAmount(), 70) << "progress goes on above the required amount";
        EXPECT_TRUE(item->Completed());
        EXPECT_TRUE(item->CanClaim());
        c.add(500);
        EXPECT_EQ(item->CompletedAmount(), 70) << "a gain changes nothing";
        item->Stop();
    }
}

TEST_F(AppKindsTest, InventoryChangesCountOncePerChangeForTheKindOfItemTheyConcern) {
    WeaponDatas::WeaponData* weapon = FirstWeapon();
    ItemData* skin = Item("skin_gold");
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(skin, nullptr);
    // Both amounts start from 0 before tracking, so the first step is a real change from 0 to 1
    // and this reset is not counted.
    weapon->SetAmount(0);
    skin->SetAmount(0);
    std::unique_ptr<DailyObjectiveItem> weapons = Track("WeaponBought");
    std::unique_ptr<DailyObjectiveItem> skins = Track("WeaponSkinBought");
    std::unique_ptr<DailyObjectiveItem> upgrades = Track("WeaponUpdate");
    MenusLoaded();

    struct Step {
        const char* what;
        std::function<void()> act;
        // Running totals, not increments: the steps share the same three items, so their order
        // matters.
        int32_t weapons, skins, upgrades;  // progress after the step
    };
    // A change of a weapon's amount counts one in either direction, so buying, losing and buying
    // again gives 3. Each kind reacts to its own sort of item: the currency step moves none of
    // them, and the upgrade moves just the last.
    const Step steps[] = {
        {"the weapon bought (0 to 1)", [&] { weapon->SetAmount(1); }, 1, 0, 0},
        {"a later fall of its amount", [&] { weapon->SetAmount(0); }, 2, 0, 0},
        {"bought again", [&] { weapon->SetAmount(1); }, 3, 0, 0},
        {"a bullet skin bought", [&] { skin->SetAmount(1); }, 3, 1, 0},
        {"a currency gained", [&] { App::User()->SetSoftCurrency(App::User()->SoftCurrency() + 10); }, 3, 1, 0},
        {"an upgrade level", [&] { weapon->Upgrades().Set("Scope", 1); }, 3, 1, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(weapons->CompletedAmount(), step.weapons);
        EXPECT_EQ(skins->CompletedAmount(), step.skins);
        EXPECT_EQ(upgrades->CompletedAmount(), step.upgrades);
    }
}

// The same item sees purchases in four currencies, and only the Iap one may move it.
TEST_F(AppKindsTest, OnlyRealMoneyPurchasesCountForThePurchaseKindWhateverTheQuantity) {
    Hub::IStoreManager* store = App::Store();
    ASSERT_NE(store, nullptr);
    std::unique_ptr<DailyObjectiveItem> item = Track("IapPay");
    MenusLoaded();
    const std::pair<Store::Currency, int32_t> purchases[] = {
        {Store::Currency::Soft, 0}, {Store::Currency::Hard, 0}, {Store::Currency::Free, 0}, {Store::Currency::Iap, 1}};
    for (const auto& [currency, counted] : purchases) {
        SCOPED_TRACE(static_cast<int>(currency));
        // Progress carries over from one purchase to the next, so each is judged by its difference
        // from here.
        const int32_t before = item->CompletedAmount();
        // Raised with a quantity of 3 and no item: the Iap purchase still counts 1, so neither
        // argument feeds the progress.
        store->ItemBought.Invoke(nullptr, 3, currency);
        EXPECT_EQ(item->CompletedAmount() - before, counted);
    }
}

TEST_F(AppKindsTest, AWheelSpinCountsTheSlicesItDrew) {
    Hub::IWheelManager* wheel = App::WheelManager();
    ASSERT_NE(wheel, nullptr);
    std::unique_ptr<DailyObjectiveItem> item = Track("SpinRotate");
    MenusLoaded();
    // Checked after the menus load, because drawing rewards needs slices to draw from.
    ASSERT_FALSE(wheel->WheelSlices().empty()) << "the layout is built";
    // The progress follows the number of slices drawn, not the number of calls: 3 from this call
    // and 1 from the next make 4.
    std::vector<int32_t> won = wheel->ComputeRewards(3);
    ASSERT_EQ(won.size(), 3u);
    EXPECT_EQ(item->CompletedAmount(), 3);
    wheel->ComputeRewards(1);
    EXPECT_EQ(item->CompletedAmount(), 4);
}

TEST_F(AppKindsTest, TheHubFacesNoticesEachCountOne) {
    // Pairs a kind with the call that raises its notice, so one sequence of early raise, load, two
    // raises and stop serves all the cases.
    struct Case {
        const char* kind;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"DailyBonus", [] { App::DailyBonus()->CollectedBonus.Invoke(); }},
        // The ad facade raises its notice from the watched-video call the paying screens make.
        {"VideoView", [] { App::Ads()->OnWatchedVideo(); }},
        {"PiggyBankBroke", [] { App::PiggyBankIndicator()->BrokenPiggyBank.Invoke(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<DailyObjectiveItem> item = Track(c.kind);
        c.raise();
        EXPECT_EQ(item->CompletedAmount(), 0) << "not listening before the first menus load";
        MenusLoaded();
        c.raise();
        c.raise();
        EXPECT_EQ(item->CompletedAmount(), 2);
        // Stopping must also release the notice, or the raise after it would take the progress to
        // 3.
        item->Stop();
        c.raise();
        EXPECT_EQ(item->CompletedAmount(), 2) << "a stopped item hears nothing";
    }
}

TEST_F(AppKindsTest, APlayerLoggedInCompletesTheLoginKindAtEachMenusLoadUntilItIsClaimed) {
    auto* facebook = SwapForStandIn<Hub::StandInFacebookManager>(App::Facebook());
    ASSERT_NE(facebook, nullptr);
    // Logged in before the item is tracked, so the first menus load already finds a session and
    // takes the path that does not listen.
    facebook->LogIn("7", "Ann");
    std::unique_ptr<DailyObjectiveItem> item = Track("FaceBookLogined");
    ASSERT_EQ(item->RequiredAmount(), 1);
    MenusLoaded();
    EXPECT_EQ(item->CompletedAmount(), 1);
    EXPECT_TRUE(item->Completed());
    EXPECT_FALSE(item->ObjectiveData()->Initialized()) << "counted at once, without listening";
    // The item is already complete with 1 required, yet an unclaimed one counts again: completion
    // alone does not stop it.
    MenusLoaded();
    EXPECT_EQ(item->CompletedAmount(), 2);
    facebook->SessionStateChanged.Invoke();
    EXPECT_EQ(item->CompletedAmount(), 2) << "a session change counts nothing while not listening";

    // Claiming is what ends the counting; the load that follows would otherwise give 3.
    item->Claim();
    MenusLoaded();
    EXPECT_EQ(item->CompletedAmount(), 2) << "a claimed item counts no more";
}

TEST_F(AppKindsTest, APlayerLoggedOutCountsEachSessionChangeThatLeavesThemLoggedIn) {
    auto* facebook = SwapForStandIn<Hub::StandInFacebookManager>(App::Facebook());
    ASSERT_NE(facebook, nullptr);
    std::unique_ptr<DailyObjectiveItem> item = Track("FaceBookLogined");
    MenusLoaded();
    EXPECT_EQ(item->CompletedAmount(), 0);
    // With nobody logged in there is nothing to count at the load, so the kind registers for
    // session changes instead.
    EXPECT_TRUE(item->ObjectiveData()->Initialized());
    facebook->LogIn("7", "Ann");
    EXPECT_EQ(item->CompletedAmount(), 1);
    // Leaves the item registered but the player logged out, so it shows that the kind checks the
    // login state and does not count session changes blindly.
    facebook->Logout();
    EXPECT_EQ(item->CompletedAmount(), 1) << "a logout counts nothing";
}

TEST_F(AppKindsTest, AKindWhoseSourceIsMissingStaysUnregisteredAndTriesAgainAtItsNextStart) {
    App* hub = Hub();
    struct Case {
        const char* kind;
        // Looks the component up afresh at each call, so it can also confirm the removal; a stored
        // pointer would dangle after the destroy. The casts are needed because the hub hands out
        // interfaces, and casting null just gives null.
        std::function<Engine::Component*()> source;  // the hub's component the kind listens to
        std::function<void()> restore;               // puts a source back
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"DailyBonus", [] { return dynamic_cast<Engine::Component*>(App::DailyBonus()); },
         [hub] { hub->gameObject()->AddComponent<Hub::StandInDailyBonus>(); },
         [] { App::DailyBonus()->CollectedBonus.Invoke(); }},
        {"VideoView", [] { return dynamic_cast<Engine::Component*>(App::Ads()); },
         [hub] { hub->gameObject()->AddComponent<Hub::StandInAdsControl>(); },
         [] { App::Ads()->WatchedVideo.Invoke(); }},
        {"FaceBookLogined", [] { return dynamic_cast<Engine::Component*>(App::Facebook()); },
         [hub] { hub->gameObject()->AddComponent<Hub::StandInFacebookManager>(); },
         [] { static_cast<Hub::StandInFacebookManager*>(App::Facebook())->LogIn("7", "Ann"); }},
        {"PiggyBankBroke", [] { return dynamic_cast<Engine::Component*>(App::PiggyBankIndicator()); },
         [hub] { hub->gameObject()->AddComponent<Store::PiggyBank::PiggyBankIndicator>(); },
         [] { App::PiggyBankIndicator()->BrokenPiggyBank.Invoke(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Engine::Component* source = c.source();
        ASSERT_NE(source, nullptr);
        // Destroyed at once and not at the end of a frame, so the lookup on the next line already
        // finds nothing.
        Engine::DestroyImmediate(source);
        ASSERT_EQ(c.source(), nullptr);
        std::unique_ptr<DailyObjectiveItem> item = Track(c.kind);
        // A start without a source must leave the definition unregistered. Were it marked as
        // initialized here, the second load could take it as done and never listen to the restored
        // source.
        MenusLoaded();
        EXPECT_FALSE(item->ObjectiveData()->Initialized());

        c.restore();
        // Restoring the source does nothing by itself; the next menus load is the start that
        // registers with it.
        MenusLoaded();
        EXPECT_TRUE(item->ObjectiveData()->Initialized());
        c.raise();
        EXPECT_EQ(item->CompletedAmount(), 1);
        item->Stop();
        EXPECT_FALSE(item->ObjectiveData()->Initialized());
    }
}

TEST_F(AppKindsTest, EachAppWideKindListensOnceForAllItsItemsAndLetsGoWhenItsItemStops) {
    ::User::Profile* profile = App::User();
    profile->SetHardCurrency(100);
    std::unique_ptr<DailyObjectiveItem> item = Track("GoldUsed");
    DailyObjectiveData* definition = item->ObjectiveData();
    ASSERT_TRUE(definition->UseInAppAction());
    ASSERT_FALSE(definition->UseInLevelAction());
    MenusLoaded();
    // A repeated start must not subscribe twice: the fall from 100 to 90 would then count 20 and
    // not 10.
    MenusLoaded();
    // A mission load must neither drop the registration nor start the kind as an in-level one.
    LevelLoaded();
    profile->SetHardCurrency(90);
    EXPECT_EQ(item->CompletedAmount(), 10) << "registered once however many starts, kept through a mission load";
    EXPECT_FALSE(definition->IsExcuteInLevelAction());
    item->Stop();
    // Spends another 10 after the stop; progress staying at 10 shows that the definition let go.
    profile->SetHardCurrency(80);
    EXPECT_EQ(item->CompletedAmount(), 10);
}

}  // namespace
}  // namespace DailyObjectiveKindsTests
