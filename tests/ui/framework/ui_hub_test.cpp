/*
 * Tests the hub's row of entries and the two badges that announce weapon parts ready to collect. A
 * scripted store takes the place of the hub's own, so a test decides which part orders are pending
 * and then causes a refresh by showing the hub again, reporting a delivery or coming back from a
 * pause. One badge speaks for the selected weapon and the other for the rest, which is why the
 * fixture needs two weapons with parts. The setup order matters: store first, then the selection,
 * then the menus that read both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/store_types/order.hpp"
#include "game/state/store_types/store_access.hpp"
#include "game/state/weapons/upgradable_part.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "tests/ui/framework/scripted_store.hpp"
#include "ui/framework/hub/ui_menu_type_pin.hpp"

namespace MenusSceneTests {
namespace {

class HubTest : public MenusSceneTest {
protected:
    void SetUp() override {
        MenusSceneTest::SetUp();
        // The hub's own store gives way to the scripted one before the menus scene binds to it.
        store = InstallScriptedStore();
        ASSERT_EQ(App::Store(), store);

        // The first weapon with parts becomes selected, and each later one overwrites other. With
        // three such weapons A, B and C, A is selected and C is the other; with only one, other
        // stays null and the assertion stops the test.
        for (WeaponDatas::WeaponData* weapon : App::User()->AllWeapons()) {
            if (weapon->UpgradableParts().empty()) continue;
            (selected ? other : selected) = weapon;
        }
        ASSERT_NE(other, nullptr) << "two weapons with parts";
        if (selected->Amount() == 0) selected->SetAmount(1);  // the player owns what they select
        App::User()->SetSelectedWeapon(selected);
        ASSERT_EQ(App::User()->SelectedWeapon(), selected);
        OpenMenus();
        ASSERT_EQ(CurrentName(), "Hub");
    }
    bool Badge(const char* name) { return Visible(std::string("Menus/Windows/HubWindow/MenuRow/") + name); }
    bool CurrentBadge() { return Badge("Mission/UpgradesArrivedCurrentWeapon"); }
    bool ArsenalBadge() { return Badge("Arsenal/UpgradesArrivedArsenal"); }
    // The entry must exist, as the result of Find is used unchecked. The path starts below the
    // menus object, while SetToggle and Visible take it with Menus in front.
    Engine::UI::Toggle* Toggle(const char* name) {
        return Menus()->transform()->Find(std::string("Windows/HubWindow/MenuRow/") + name)->gameObject()->GetComponent<Engine::UI::Toggle>();
    }
    // Leaves the hub and comes back to it, which refreshes the badges.
    void ShowHubAgain() {
        Menus()->ShowScreen(ScreenNamed("Map"));
        Settle();
        Menus()->ShowScreen(ScreenNamed("Hub"));
        Settle();
    }

    ScriptedStore* store = nullptr;
    WeaponDatas::WeaponData* selected = nullptr;
    WeaponDatas::WeaponData* other = nullptr;
};

TEST_F(HubTest, ShowingTheHubSelectsMissionAndTheArsenalEntryOpensTheArsenal) {
    EXPECT_TRUE(Toggle("Mission")->isOn());
    ASSERT_TRUE(SetToggle("Menus/Windows/HubWindow/MenuRow/Arsenal", true));
    Settle();
    EXPECT_EQ(CurrentName(), "Arsenal");
    EXPECT_FALSE(Toggle("Mission")->isOn()) << "the entries are one group";

    PressBack();
    Settle();
    ASSERT_EQ(CurrentName(), "Hub");
    EXPECT_TRUE(Toggle("Mission")->isOn()) << "every showing selects the Mission entry again";
    EXPECT_FALSE(Toggle("Arsenal")->isOn());

    ASSERT_TRUE(SetToggle("Menus/Windows/HubWindow/MenuRow/Upgrade", true));
    Settle();
    EXPECT_EQ(CurrentName(), "MissionUpgrade");
}

TEST_F(HubTest, ALockedEntryOpensNothing) {
    // The second argument of Setup is the lock. A press on a locked entry still switches its
    // toggle on, so the refusal shows only in the current screen.
    Toggle("Package")->gameObject()->GetComponent<Kestrova::UI::Menus::UIMenuTypePin>()->Setup(
        Kestrova::UI::Menus::MenuType::Package, true);
    ASSERT_TRUE(SetToggle("Menus/Windows/HubWindow/MenuRow/Package", true));
    Settle();
    EXPECT_EQ(CurrentName(), "Hub");
    EXPECT_TRUE(Toggle("Package")->isOn());

    Toggle("Package")->gameObject()->GetComponent<Kestrova::UI::Menus::UIMenuTypePin>()->Setup(
        Kestrova::UI::Menus::MenuType::Package, false);
    // Package is still on from the refused press. Switching Mission on first turns it off through
    // the group, so the next call is a real change from off to on.
    ASSERT_TRUE(SetToggle("Menus/Windows/HubWindow/MenuRow/Mission", true));
    ASSERT_TRUE(SetToggle("Menus/Windows/HubWindow/MenuRow/Package", true));
    Settle();
    EXPECT_EQ(CurrentName(), "Packages") << "unlocked, it opens the packages";
}

TEST_F(HubTest, BadgesLightForReadyPartOrdersOfTheSelectedWeaponAndOfOthers) {
    // The two flags are the badges expected for the selected weapon and for other weapons. Orders
    // that are not ready must light neither.
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Store::Order>> orders;
        bool current, arsenal;
    };
    const Case cases[] = {
        {"nothing pending", {}, false, false},
        {"a ready part of the selected weapon", {PartOrder(selected, true)}, true, false},
        {"a ready part of another weapon", {PartOrder(other, true)}, false, true},
        {"parts on their way", {PartOrder(selected, false), PartOrder(other, false)}, false, false},
        {"both kinds ready", {PartOrder(other, true), PartOrder(selected, true)}, true, true},
    };
    for (const Case& c : cases) {
        // The list is replaced as a whole, so no case inherits orders from the one before. The
        // badges follow only once the hub is shown again.
        store->pending = c.orders;
        ShowHubAgain();
        EXPECT_EQ(CurrentBadge(), c.current) << c.what;
        EXPECT_EQ(ArsenalBadge(), c.arsenal) << c.what;
    }
}

TEST_F(HubTest, ADeliveryReportOrAReturnFromPauseRefreshesTheBadges) {
    ASSERT_FALSE(ArsenalBadge());
    std::shared_ptr<Store::Order> order = PartOrder(other, true);
    // The ready order is in the store before either event, so the badge staying dark after the
    // first one is due to its false argument and not to a lack of orders.
    store->pending = {order};
    store->OrderUpdated.Invoke(order, false);
    EXPECT_FALSE(ArsenalBadge()) << "a progress tick changes nothing";
    store->OrderUpdated.Invoke(order, true);
    EXPECT_TRUE(ArsenalBadge());
    EXPECT_FALSE(CurrentBadge());

    // The badge is lit while the store is now empty, so it is out of date until something
    // refreshes it. That makes the moment of the refresh visible: still lit during the pause, dark
    // one frame after it ends.
    store->pending.clear();
    Engine::SetApplicationPause(true);
    EXPECT_TRUE(ArsenalBadge()) << "going into a pause refreshes nothing";
    Engine::SetApplicationPause(false);
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(ArsenalBadge()) << "coming back from one does";
}

}  // namespace
}  // namespace MenusSceneTests
