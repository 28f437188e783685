// My weapons on the shipped menus scene: only owned weapons are listed, the first owned one is shown
// when none is selected, and owning nothing shows no action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/app/app.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/ui/menus/item_pages_fixture.hpp"
#include "ui/menus/arsenal/ui_my_weapon_page.hpp"

namespace {

using Kestrova::UI::Menus::Arsenal::UIMyWeaponPage;
using WeaponDatas::WeaponData;

// Reads the page through what it shows: ShownCells turns the toggles in view into their weapons,
// so a whole strip can be compared with an expected list in one step.
class MyWeaponsTest : public ItemPagesTests::ItemPageTest {
protected:
    static UIMyWeaponPage* Page() { return Window<UIMyWeaponPage>(); }
    void OpenPage() { ASSERT_NE(OpenScreen<UIMyWeaponPage>("MyWeapons"), nullptr); }
    static std::vector<WeaponData*> ShownCells() { return ShownItems(Page()->WeaponToggles()); }
};

TEST_F(MyWeaponsTest, OnlyOwnedWeaponsAreListedAndTheFirstOwnedShowsWhenNoneIsSelected) {
    WeaponData* breacher = Weapon("WEAPON_BREACHER");
    WeaponData* storm = Weapon("WEAPON_STORM");
    storm->SetLongAmount(1);
    breacher->SetLongAmount(1);
    // Owning a first weapon also equips it, so the selection is cleared after both amounts are
    // set. Done earlier, it would be filled again and the fallback to the first owned weapon would
    // not be reached.
    App::User()->SetSelectedWeapon(nullptr);
    OpenPage();
    UIMyWeaponPage* page = Page();
    std::vector<WeaponData*> owned;
    for (WeaponData* weapon : App::User()->AllWeapons())
        if (weapon->Owend()) owned.push_back(weapon);
    // Exactly two, so that front and back below are different weapons and index 1 is the last
    // cell.
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(ShownCells(), owned) << "in inventory order";
    EXPECT_EQ(page->SelectWeapon(), owned.front());
    EXPECT_TRUE(page->_equipBtn->gameObject()->activeSelf()) << "owned and not equipped";
    EXPECT_TRUE(page->_updateButton->activeSelf());

    page->_equipBtn->Press();
    EXPECT_EQ(App::User()->SelectedWeapon(), owned.front());
    EXPECT_FALSE(page->_equipBtn->gameObject()->activeSelf());

    page->OnToggleWeaponChanged(1);  // the strip centred the second cell
    EXPECT_EQ(page->SelectWeapon(), owned.back());
    // Only the first weapon was equipped, so moving to the other brings the button back.
    EXPECT_TRUE(page->_equipBtn->gameObject()->activeSelf());
}

TEST_F(MyWeaponsTest, OwningNothingShowsNoActionAndNoCellOn) {
    // States the starting point instead of setting it: the profile must own nothing when the test
    // begins.
    for (WeaponData* weapon : App::User()->AllWeapons()) ASSERT_FALSE(weapon->Owend());
    OpenPage();
    UIMyWeaponPage* page = Page();
    EXPECT_EQ(page->SelectWeapon(), nullptr);
    EXPECT_FALSE(page->_equipBtn->gameObject()->activeSelf());
    EXPECT_FALSE(page->_updateButton->activeSelf());
    EXPECT_FALSE(page->_isMaxButton->activeSelf());
    // Goes over the page's whole list of toggles, including those not shown, since a hidden one
    // left on would be a stale choice.
    for (const auto& cell : page->WeaponToggles()) EXPECT_FALSE(cell->Value());
}

}  // namespace
