/*
 * Checks on the menus scene that the statistics panel and the rifle view follow the selected
 * weapon in the arsenal, and that the upgrade screen shows its recommendation grid. The fixture
 * makes sure WeaponHunter is owned and selected before a screen opens, and each test then opens
 * one screen and reads the result through scene paths.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "tests/ui/menus/weapon_view_fixture.hpp"
#include "ui/menus/rifle_view/ui_rifle_view.hpp"
#include "ui/menus/weapon/ui_weapon_info.hpp"

namespace {

class WeaponInfoMenusTest : public WeaponViewTests::WeaponViewTest {
protected:
    void SetUp() override {
        WeaponViewTest::SetUp();
        auto* rifle = Engine::Resources::Load<WeaponDatas::WeaponData>("Items/WeaponHunter");
        ASSERT_NE(rifle, nullptr);
        // Applied only when the weapon is not owned yet, so a profile that already has it is left
        // unchanged.
        if (!rifle->Owend()) rifle->BuyApply(1);
        App::User()->SetSelectedWeapon(rifle);
        ASSERT_EQ(App::User()->SelectedWeapon(), rifle);
    }
};

TEST_F(WeaponInfoMenusTest, TheArsenalPanelReadsTheSelectedWeaponsStatistics) {
    OpenMenus(App::MenusScreen::Arsenal);
    ASSERT_EQ(CurrentName(), "Arsenal");
    WeaponDatas::WeaponData* weapon = App::User()->SelectedWeapon();
    ASSERT_NE(weapon, nullptr);
    const std::string panel = "Menus/Windows/ArsenalWindow/WeaponInfo/Info/";
    EXPECT_TRUE(Visible(panel + "DamageRow/Value"));
    // The expected texts are computed from the weapon's own upgraded values, so changing its
    // numbers does not break the test.
    EXPECT_EQ(Text(panel + "DamageRow/Value"), Engine::Localization::Format("WeaponStatValue", {weapon->UpgradeParams().Damage()}));
    EXPECT_EQ(Text(panel + "ClipSizeRow/Value"), std::to_string(weapon->UpgradeParams().ClipSize()));
    EXPECT_EQ(Text(panel + "DamageRow/Name"), "DAMAGE");
    EXPECT_EQ(Text(panel + "Title"), "FULLY UPGRADED") << "the arsenal shows the values at full upgrade";

    auto* view = Engine::FindObjectOfType<Kestrova::UI::Menus::UIRifleView>(true);
    ASSERT_NE(view, nullptr) << "the menus scene carries the rifle view";
    // The model may still be loading, in which case the weapon is pending and not yet shown;
    // either state counts.
    EXPECT_EQ(view->Weapon() ? view->Weapon() : view->PendingWeapon(), weapon) << "the arsenal shows its weapon";
}

TEST_F(WeaponInfoMenusTest, TheUpgradePanelShowsItsGridWhileANormalLevelIsSelected) {
    App::SetSelectedLevel(App::User()->Regions().At(0)->NormalLevels()->At(3));
    OpenMenus(App::MenusScreen::MissionUpgrade);
    ASSERT_EQ(CurrentName(), "MissionUpgrade");
    auto* info = Engine::FindObjectOfType<Kestrova::UI::Menus::Weapon::UIWeaponInfo>(false);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(Visible("Menus/Windows/MissionUpgradeWindow/WeaponInfo/RecommendGrid"));
}

}  // namespace
