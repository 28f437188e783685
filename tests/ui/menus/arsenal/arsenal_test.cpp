// The arsenal on the shipped menus scene: the opening selection and strip, selecting by tap and by
// drag, equipping, the fully-upgraded state, the offer's leave confirmation and the full 3D view.
#include "tests/support/stand_in_offers.hpp"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/localization/localization.hpp"
#include "engine/tween/tween.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/ui/menus/item_pages_fixture.hpp"
#include "ui/menus/arsenal/ui_arsenal.hpp"

namespace {

using Kestrova::UI::Menus::UIButtonDialogPopup;
using Kestrova::UI::Menus::Arsenal::UIArsenal;
using Kestrova::UI::Menus::Arsenal::UIArsenalWeaponToggle;
using TestSupport::Driver;
using WeaponDatas::WeaponData;

// Drives the arsenal through the real menus scene: a test prepares the user's weapons, opens the
// screen by name, acts on the page's toggles, buttons or methods, then reads back both the widgets
// and the user's state. The page is looked up through the fixture at each call instead of being
// kept in a field, because one test below tears the scene down and builds it again between its
// cases.
class ArsenalTest : public ItemPagesTests::ItemPageTest {
protected:
    static UIArsenal* Arsenal() { return Window<UIArsenal>(); }
    // Has to return void, since ASSERT_NE leaves by a bare return. A failure ends this helper and
    // marks the test as failed, but the calling test still runs its next line.
    void OpenArsenal() { ASSERT_NE(OpenScreen<UIArsenal>("Arsenal"), nullptr); }
    // Collects the toggles whose own object is active, because the page's list may also hold empty
    // or hidden ones. The order of the list is kept, so index i here can be compared with the i-th
    // expected weapon. The pointers are borrowed, so fetch them again after the strip changes.
    static std::vector<UIArsenalWeaponToggle*> ShownCells() {
        std::vector<UIArsenalWeaponToggle*> cells;
        for (const auto& cell : Arsenal()->WeaponToggles())
            if (cell && cell->gameObject()->activeSelf()) cells.push_back(cell.get());
        return cells;
    }
};

TEST_F(ArsenalTest, WithNoSelectionTheProfileWeaponsCategoryOpensWithItsCellOnSilentlyAndBoundEverywhere) {
    // Cleared before the page opens, so that the count of ButtonPress further down covers the
    // opening itself.
    Engine::Audio::ClearPlays();
    Weapon("WEAPON_HUNTER")->SetLongAmount(1);  // owned, and so equipped as the first weapon owned
    ASSERT_EQ(App::User()->SelectedWeapon(), Weapon("WEAPON_HUNTER"));
    OpenArsenal();
    UIArsenal* arsenal = Arsenal();
    // The hunter is selected, as just asserted, so the first branch is taken here; FirstWeapon
    // would serve only for a user with nothing selected.
    WeaponData* selected = App::User()->SelectedWeapon() ? App::User()->SelectedWeapon() : App::User()->FirstWeapon();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(arsenal->SelecetedCategory(), selected->WeaponCatagory());
    EXPECT_EQ(arsenal->SelectWeapon(), selected);
    // One cell per available, non-special weapon of that category.
    std::vector<WeaponData*> expected;
    // Gathered in inventory order, because the cells are compared with this list index by index.
    for (WeaponData* weapon : App::User()->AllWeapons())
        if (weapon->WeaponCatagory() == selected->WeaponCatagory() && !weapon->IsSpecial() && weapon->Available()) expected.push_back(weapon);
    const auto cells = ShownCells();
    // An ASSERT and not an EXPECT: the loop indexes expected by the cells' positions and would
    // read past its end if the strip were longer.
    ASSERT_EQ(cells.size(), expected.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->Data(), expected[i]);
        // Checks both directions: the selected weapon's cell must be on and each other cell off.
        EXPECT_EQ(cells[i]->Value(), expected[i] == selected);
    }
    EXPECT_EQ(Plays("ButtonPress"), 0) << "the first cell turned on is silent";
    // The view keeps a weapon as pending while its content is not there yet, so either place
    // counts and the test does not depend on how quickly the model loads.
    EXPECT_EQ(arsenal->RifleView()->Weapon() ? arsenal->RifleView()->Weapon() : arsenal->RifleView()->PendingWeapon(), selected);
    EXPECT_EQ(arsenal->WeaponInfo()->SelectedWeapon(), selected);
    // The panel holds its item as an IBuyable, so the weapon pointer is converted to that base
    // before the two are compared.
    EXPECT_EQ(arsenal->_buyPanel->Item(), static_cast<Store::IBuyable*>(selected));
    EXPECT_FALSE(Active(arsenal->_buyAreasParent)) << "an owned weapon takes no purchase";
    EXPECT_FALSE(arsenal->_equipButton->gameObject()->activeSelf()) << "it is already equipped";
}

TEST_F(ArsenalTest, TheTierTextReadsRWithTheWeaponsTierAndTheCellsFollowTheirWeaponsState) {
    OpenArsenal();
    WeaponData* storm = Weapon("WEAPON_STORM");
    // The cell is bound to the storm by hand, so it does not matter which category the strip
    // opened with. With at(0), an empty list throws and fails the test instead of reading out of
    // range.
    UIArsenalWeaponToggle* cell = Arsenal()->WeaponToggles().at(0).get();
    cell->SetData(storm);
    EXPECT_EQ(cell->_regionText->text(), "R" + storm->Tier());
    // The check above gives the rule and this one its value: a tier of 2-3 reads R2-3. An empty
    // tier would pass the first check and fail here.
    EXPECT_EQ(cell->_regionText->text(), "R2-3");
    EXPECT_EQ(Active(cell->_ownedObject), storm->Owend());
}

// An explicit list in special mode gives a strip of every listed weapon.
class ArsenalStripTest : public ArsenalTest {
protected:
    // Leaves a strip of hunter, breacher and storm at indexes 0, 1 and 2, with the sound log
    // empty. The list is handed over after the page has been left, so that the next showing builds
    // its strip from it. The tests below rely on these indexes, so keep the order of the list.
    void OpenOnList() {
        // Owning the hunter also equips it, which leaves one weapon owned and equipped and two
        // that are not owned.
        Weapon("WEAPON_HUNTER")->SetLongAmount(1);
        OpenArsenal();
        hunter = Weapon("WEAPON_HUNTER");
        breacher = Weapon("WEAPON_BREACHER");
        storm = Weapon("WEAPON_STORM");
        Menus()->GoBack();
        // Lets the change of screen finish before the page is given its new list.
        Settle();
        Arsenal()->SetShowSpecial(true);
        Arsenal()->SetWeaponShowList({hunter, breacher, storm});
        Menus()->ShowScreen(ScreenNamed("Arsenal"));
        Arsenal()->SetShowSpecial(true);
        Settle();
        // Drops the sounds made while opening, so a test counts only what it causes itself.
        Engine::Audio::ClearPlays();
    }
    // All three are null until OpenOnList has run, and are borrowed pointers that the fixture does
    // not free.
    WeaponData* hunter = nullptr;
    WeaponData* breacher = nullptr;
    WeaponData* storm = nullptr;
};

TEST_F(ArsenalStripTest, TappingACellClicksAndSelectsItAndADragSelectsTheCellItCentres) {
    OpenOnList();
    UIArsenal* arsenal = Arsenal();
    auto cells = ShownCells();
    ASSERT_EQ(cells.size(), 3u);
    // Turning the cell's own toggle on takes the path of a tap: the page hears the toggle change,
    // and selection, click and info panel follow without a call to the page.
    cells[1]->Toggle()->set_isOn(true);
    EXPECT_EQ(arsenal->SelectWeapon(), breacher);
    EXPECT_EQ(Plays("ButtonPress"), 1);
    EXPECT_EQ(arsenal->WeaponInfo()->SelectedWeapon(), breacher);
    // Only one cell may stay on, so choosing the second leaves the first off.
    EXPECT_FALSE(cells[0]->Value());

    // A drag reports the index of the cell it ended on. Indexes count from zero, so 2 is the
    // storm.
    arsenal->OnToggleWeaponOn(2);
    EXPECT_EQ(arsenal->SelectWeapon(), storm);
    arsenal->OnToggleWeaponOn(7);  // outside the strip: ignored
    arsenal->OnToggleWeaponOn(-1);
    // Valid indexes run from 0 to 2. The two calls above lie on either side of that range, and the
    // storm must stay selected after both.
    EXPECT_EQ(arsenal->SelectWeapon(), storm);
}

TEST_F(ArsenalStripTest, AnOwnedUnequippedWeaponShowsEquipWhichEquipsItAndAFullyUpgradedOneShowsTheMarker) {
    OpenOnList();
    UIArsenal* arsenal = Arsenal();
    breacher->SetLongAmount(1);  // a purchase equips the weapon bought
    // Hands the selection back to the hunter, which leaves the breacher owned but not equipped,
    // the state in which Equip shows.
    App::User()->SetSelectedWeapon(hunter);
    arsenal->SetSelectWeapon(breacher);
    ASSERT_TRUE(breacher->Owend());
    EXPECT_EQ(arsenal->_buyPanel->EnabledOptions(), 0) << "an owned weapon takes no purchase";
    EXPECT_TRUE(arsenal->_equipButton->gameObject()->activeSelf());
    EXPECT_FALSE(Active(arsenal->_buyAreasParent));
    // The upgrade button and the fully-upgraded marker exclude each other. The upgrade button
    // shows here because the breacher still has upgrades left.
    EXPECT_TRUE(Active(arsenal->_updateButton));
    EXPECT_FALSE(Active(arsenal->_isMaxButton));

    Engine::Audio::ClearPlays();
    arsenal->_equipButton->Press();
    EXPECT_EQ(App::User()->SelectedWeapon(), breacher);
    // Counts the whole log and not one named sound, so an extra click on top of the equip sound
    // would fail too.
    EXPECT_EQ(Engine::Audio::Plays().size(), 1u) << "the equip sound";
    // No UpdateUI call is needed here: equipping through the button refreshes the page, which
    // hides the button again.
    EXPECT_FALSE(arsenal->_equipButton->gameObject()->activeSelf());

    breacher->MaximizeUpgrades();
    ASSERT_TRUE(breacher->IsAllMaxedOut());
    // The upgrades were changed on the weapon itself, so the page is told to read them again
    // before its widgets are checked.
    arsenal->UpdateUI();
    EXPECT_TRUE(Active(arsenal->_isMaxButton));
    EXPECT_FALSE(Active(arsenal->_updateButton));

    // A weapon that is not owned: the buy panel offers it and no equip shows.
    arsenal->SetSelectWeapon(storm);
    EXPECT_NE(arsenal->_buyPanel->EnabledOptions(), Kestrova::UI::Menus::Buy::UIBuyPanel::None);
    EXPECT_FALSE(arsenal->_equipButton->gameObject()->activeSelf());
    // Called directly because the button is hidden. The ownership check therefore has to sit in
    // Equip itself and not just in whether the button shows.
    arsenal->Equip();
    EXPECT_EQ(App::User()->SelectedWeapon(), breacher) << "a weapon not owned is not equipped";
}

TEST_F(ArsenalTest, LeavingAnOfferAsksAndOnlyCancelDeclinesItClearsItsDiscountAndGoesBack) {
    // Opens the menus without going to the arsenal, because the offer has to be set before that
    // screen is shown.
    OpenMenus();
    WeaponData* storm = Weapon("WEAPON_STORM");
    // Starts above zero so that clearing the discount can be seen: 0.3 must survive a confirm and
    // become 0 after a cancel.
    storm->SetDiscount(0.3f);
    UIArsenal* arsenal = Arsenal();
    arsenal->SetOffer(storm);
    Menus()->ShowScreen(ScreenNamed("Arsenal"));
    Settle();
    ASSERT_EQ(CurrentName(), "Arsenal");
    const auto cells = ShownCells();
    // The offer narrows the strip to its own weapon, whatever else is in that weapon's category.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->Data(), storm);

    // The flag leaves drives four checks at once: the screen, the discount, the offer and the
    // logged offer must all change together or not at all.
    struct Answer {
        const char* what;
        UIButtonDialogPopup::ResultType result;
        bool leaves;
    };
    // The order matters. Confirm keeps the page and its offer, so the second case can ask again on
    // the same screen; after a cancel there would be no offer left to ask about.
    const Answer answers[] = {{"confirm stays", UIButtonDialogPopup::ResultType::Confirm, false},
                              {"cancel declines", UIButtonDialogPopup::ResultType::Cancel, true}};
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.what);
        // With an offer on, going back does not leave the page but raises the dialog, which the
        // two frames give time to appear.
        Menus()->GoBack();
        Driver::StepFrames(2);
        UIButtonDialogPopup* dialog = arsenal->_buttonDialogPopup.get();
        ASSERT_TRUE(dialog->gameObject()->activeSelf()) << "the back key asks first";
        EXPECT_EQ(CurrentName(), "Arsenal");
        Driver::StepSeconds(0.6f);  // the dialog takes no answer before its minimum view time
        if (answer.result == UIButtonDialogPopup::ResultType::Cancel) dialog->OnClose();
        else dialog->OnConfirm();
        Settle();
        Driver::StepFrames(2);
        // Comparing with the flag tests both outcomes. After confirm the name is still Arsenal, so
        // false meets false; after cancel it differs, so true meets true.
        EXPECT_EQ(CurrentName() != "Arsenal", answer.leaves);
        EXPECT_EQ(storm->Discount() == 0.0f, answer.leaves);
        EXPECT_EQ(arsenal->Offer() == nullptr, answer.leaves);
        EXPECT_EQ(KestrovaAnalystics::CurrentOffer().empty(), answer.leaves) << "the decline is logged, forgetting the offer";
    }
}

TEST_F(ArsenalTest, TheFullViewSlidesTheSidePanelsAwayOverThreeTenthsOfASecondAndNamesTheWeapon) {
    OpenArsenal();
    UIArsenal* arsenal = Arsenal();
    // Passing false enters the full view and true leaves it again.
    arsenal->ShowWeaponTipText(false);
    // Halfway through the slide the panel has only to lie strictly between its two ends, so the
    // check does not depend on the easing curve.
    Driver::StepSeconds(0.15f);
    const float midway = arsenal->_leftPanel->localPosition().x;
    EXPECT_LT(midway, 0.0f);
    EXPECT_GT(midway, -688.0f);
    Driver::StepSeconds(0.25f);
    // Now 0.15 + 0.25 = 0.4 seconds have passed, more than the slide's 0.3, so the panels must
    // have landed on their end positions.
    EXPECT_FLOAT_EQ(arsenal->_leftPanel->localPosition().x, -688.0f);
    EXPECT_FLOAT_EQ(arsenal->_rightPanel->localPosition().x, 1006.0f);
    // The buy panel moves separately from the right panel but has to end at the same x.
    EXPECT_FLOAT_EQ(arsenal->_buyPanel->transform()->localPosition().x, 1006.0f);
    EXPECT_EQ(arsenal->_showWeaponTip->text(), Engine::Localization::Get("DoubleClickClose"));
    EXPECT_TRUE(arsenal->_showWeaponName->gameObject()->activeSelf());
    EXPECT_FALSE(arsenal->_backBar->activeSelf());

    // The way back takes as long, so 0.4 seconds again covers it, and the left panel's place at
    // rest is x = 0.
    arsenal->ShowWeaponTipText(true);
    Driver::StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(arsenal->_leftPanel->localPosition().x, 0.0f);
    EXPECT_EQ(arsenal->_showWeaponTip->text(), Engine::Localization::Get("DoubleClickSeeThings"));
    EXPECT_TRUE(arsenal->_backBar->activeSelf());
}

}  // namespace

namespace {

// Taps on the arsenal's 3D view: a double tap within the delay frees the model; slower taps, or taps
// on another screen, change nothing.
TEST_F(ArsenalTest, ADoubleTapOnTheArsenalsViewFreesTheModelAndHidesTheTipOnlyWithinTheDelay) {
    // The gap is the time in seconds between the two taps, and frees says whether the pair should
    // count as a double tap.
    struct TapCase {
        const char* what;
        float gap;
        bool onUpgrades;
        bool frees;
    };
    // The first two cases bracket the delay: 0.5 seconds is within it and 1.0 is beyond it. The
    // third keeps the gap of 0.5, so only the other screen can explain why nothing happens.
    const TapCase cases[] = {{"half a second apart", 0.5f, false, true},
                             {"a second apart", 1.0f, false, false},
                             {"on the upgrades screen", 0.5f, true, false}};
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        OpenArsenal();
        if (c.onUpgrades) {
            Menus()->ShowScreen(ScreenNamed("MissionUpgrade"));
            Settle();
        }
        // Taken again in each case, because the end of the loop body rebuilds the scene and old
        // pointers do not survive that.
        Kestrova::UI::Menus::UIRifleView* view = Arsenal()->RifleView();
        Kestrova::UI::Menus::UITurnCam* table = view->_turnTable.get();
        ASSERT_NE(table, nullptr);
        // Both flags start as true, so a double tap shows by turning both to false, while a pair
        // that does not count leaves them as they are.
        table->SetCanRo(true);
        table->SetLock(true);
        // Starts the count afresh, so the next call is the first tap of a pair.
        view->touchCount = 0;
        view->OnTouchClick();
        Driver::StepSeconds(c.gap);
        view->OnTouchClick();
        EXPECT_EQ(!table->CanRo(), c.frees);
        EXPECT_EQ(!table->Lock(), c.frees);
        if (c.frees) {
            EXPECT_EQ(Arsenal()->_showWeaponTip->text(), Engine::Localization::Get("DoubleClickClose"));
            // The expected target is the preset's whole view when it has one, and otherwise the
            // rifle view's base view.
            Engine::Transform* whole = view->CurrentViewPreset() && view->CurrentViewPreset()->WholeWatchView()
                                           ? view->CurrentViewPreset()->WholeWatchView()
                                           : view->_baseView.get();
            EXPECT_EQ(view->TargetView(), whole);
            // A second double tap returns to the preset view and shows the tip again.
            view->OnTouchClick();
            // No frame runs between these two taps, so they are within the delay.
            view->OnTouchClick();
            EXPECT_TRUE(table->CanRo());
            EXPECT_EQ(Arsenal()->_showWeaponTip->text(), Engine::Localization::Get("DoubleClickSeeThings"));
        }
        // Each case gets fresh menus by running the fixture's own steps by hand. The SetUp after
        // the last case is matched by the TearDown that the test framework runs after the body.
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

TEST_F(ArsenalTest, OpeningTheMenusAtTheArsenalPutsTheOverridingOfferOnAndClearsTheOverride) {
    // Must be in place before the menus open, since the offers are consulted during the opening.
    auto* offers = TestSupport::UseStandInOffers();
    ASSERT_NE(offers, nullptr);
    WeaponData* storm = Weapon("WEAPON_STORM");
    offers->overrideArsenalOffer = storm;
    OpenMenus(App::MenusScreen::Arsenal);
    ASSERT_EQ(CurrentName(), "Arsenal");
    EXPECT_EQ(Arsenal()->Offer(), storm);
    EXPECT_EQ(Arsenal()->SelectWeapon(), storm);
    // The override is used up by this opening.
    EXPECT_EQ(offers->OverrideArsenalOffer(), nullptr) << "a later opening shows no override";
    // Guards the index 0 on the next line against an empty strip.
    ASSERT_EQ(ShownCells().size(), 1u);
    EXPECT_EQ(ShownCells()[0]->Data(), storm);
}

TEST_F(ArsenalTest, OpeningAtTheArsenalDuringAnInGameOfferSelectsItsWeaponAndCategoryWithoutAnOffer) {
    auto* offers = TestSupport::UseStandInOffers();
    ASSERT_NE(offers, nullptr);
    WeaponData* breacher = Weapon("WEAPON_BREACHER");
    // Unlike the override, this only steers the selection: the weapon and its category are chosen,
    // but the page's offer stays null.
    offers->inGameOffer = breacher;
    OpenMenus(App::MenusScreen::Arsenal);
    EXPECT_EQ(Arsenal()->Offer(), nullptr);
    EXPECT_EQ(Arsenal()->SelectWeapon(), breacher);
    EXPECT_EQ(Arsenal()->SelecetedCategory(), breacher->WeaponCatagory());
}

}  // namespace
