// The menu tutorial on the shipped menus scene: the first weapon's purchase in the arsenal, the wanted
// mission's dialog and hint on the map, the region-unlock texts and the first part upgrade's hints.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/localization/localization.hpp"
#include "framework/menu/dialogs/ui_button_dialog_popup.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "game/state/user/inventory.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/ui/menus/tutorial/tutorial_fixture.hpp"
#include "ui/menus/arsenal/ui_arsenal.hpp"
#include "ui/menus/upgrades/ui_upgrades.hpp"

namespace TutorialTests {
namespace {

using Kestrova::UI::Menus::UIButtonDialogPopup;
using Kestrova::UI::Menus::UIDialogPopup;
using Kestrova::UI::Menus::UITutorialPopup;
using TestSupport::Driver;
using Type = LevelData::Type;

// Both dialog lookups pass true so that a popup which is not open yet is still found; the tests
// need that to check that it is hidden before they check that it is shown. The back button is
// taken from the tutorial popup's own reference, so the tests read the very object the tutorial
// switches.
class MenuTutorialTest : public TutorialTest {
protected:
    static UIDialogPopup* Dialog() { return Engine::FindObjectOfType<UIDialogPopup>(true); }
    static UIButtonDialogPopup* ButtonDialog() { return Engine::FindObjectOfType<UIButtonDialogPopup>(true); }
    static Engine::GameObject* BackButton() { return Tutorial()->_backButton.get(); }
};

// Opens the arsenal once per starting balance, then buys the first weapon in the last opened
// menus. The balance is topped up to the price, neither reset to it nor increased by it: with a
// price of P, P - 200 becomes P, while P + 300 stays as it is.
TEST_F(MenuTutorialTest, EnteringTheArsenalWithoutAWeaponRaisesTheBalanceToTheFirstWeaponsPriceAndHidesBackUntilOneIsChosen) {
    WeaponDatas::WeaponData* first = App::User()->FirstWeapon();
    ASSERT_NE(first, nullptr);
    const std::optional<int64_t> cost = first->SoftCurrencyCost();
    ASSERT_TRUE(cost.has_value());
    // With a weapon already selected the back button would not be held back, so the rest of the
    // test depends on this.
    ASSERT_EQ(App::User()->SelectedWeapon(), nullptr);
    struct Case {
        const char* name;
        int64_t balance;
        int64_t after;
    };
    for (const Case& c : {Case{"short of the price", *cost - 200, *cost}, Case{"above it", *cost + 300, *cost + 300}}) {
        SCOPED_TRACE(c.name);
        App::User()->SetSoftCurrency(c.balance);
        // The balance has to be set before the menus open and the arsenal is shown, since entering
        // is what compares it with the price.
        OpenMenus();
        Menus()->ShowScreen(ScreenNamed("Arsenal"));
        // Read before any frame is stepped, so the top-up must be done by the time ShowScreen
        // returns.
        EXPECT_EQ(App::User()->SoftCurrency(), c.after);
        Settle();
        Driver::StepFrames(2);
        EXPECT_FALSE(BackButton()->activeSelf()) << "no way back before a weapon is chosen";
        EXPECT_FALSE(Shown(Tutorial()->_backButtonHint));
    }
    // Looked up after the loop, so it belongs to the menus opened by the last case.
    UITutorialPopup* tutorial = Tutorial();
    // The weapon the arsenal has picked is separate from the user's selected weapon, which is
    // still null here. As it is already the first weapon, the tutorial asks to buy it, not to
    // select it.
    ASSERT_EQ(Engine::FindObjectOfType<Kestrova::UI::Menus::Arsenal::UIArsenal>()->SelectWeapon(), first);
    EXPECT_TRUE(Shown(tutorial->_buyWeaponHint));
    EXPECT_FALSE(Shown(tutorial->_selectWeaponHint));

    // Buying the first weapon selects it; from then on the way back and its hint show.
    first->SetLongAmount(1);
    ASSERT_EQ(App::User()->SelectedWeapon(), first);
    Driver::StepFrames(2);
    EXPECT_TRUE(BackButton()->activeSelf());
    EXPECT_TRUE(Shown(tutorial->_backButtonHint));
}

// N = 4 (four first-region wins), a weapon, the first region's level selected, the wanted level never won.
// The shipped first region has one repetition level; here a second, the wanted one, follows it.
class WantedTutorialTest : public MenuTutorialTest {
protected:
    // The edited region is stored under the shipped region's path, so it has to be read in place
    // of the shipped one. SetUp confirms that by asking for a repetition level at index 1.
    void BeforeHub() override {
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        nlohmann::json region = ShippedResource("Campaign/Regions/Region1");
        // Appending keeps the shipped repetition level at index 0 and puts the wanted one at index
        // 1, the index used by SetUp and the test.
        region["fields"]["_repetitionLevelsData"].push_back("@Campaign/Levels/Region1Wanted");
        source->Set("resources/Campaign/Regions/Region1.json", region.dump());
        nlohmann::json wanted = ShippedResource("Campaign/Levels/Region1Repetition");
        // The level is a copy of the shipped repetition level; without an id of its own both would
        // carry the same one, and the two could not be told apart by id.
        wanted["fields"]["_uniqueId"] = "city_wanted";
        source->Set("resources/Campaign/Levels/Region1Wanted.json", wanted.dump());
    }
    // Reads the shipped JSON straight from disk, so the edits start from the real content. A
    // missing file records a failure naming the resource, and then the parse of the empty stream
    // throws.
    static nlohmann::json ShippedResource(const std::string& name) {
        std::ifstream in(std::string(KESTROVA_CONTENT_DIR) + "/resources/" + name + ".json");
        EXPECT_TRUE(in.good()) << name;
        return nlohmann::json::parse(in);
    }
    void SetUp() override {
        MenuTutorialTest::SetUp();
        // Only the level at index 3 is marked completed, and Top() must then report number 4. The
        // level at index 4 is the one selected below.
        FirstRegion()->NormalLevels()->At(3)->SetIsCompleted(true);
        // A fatal assertion in SetUp keeps the test body from running, so the test never starts
        // from a half-built state.
        ASSERT_NE(FirstRegion()->NormalLevels()->Top(), nullptr);
        ASSERT_EQ(FirstRegion()->NormalLevels()->Top()->Number(), 4);
        Weapon("WEAPON_HUNTER")->SetLongAmount(1);
        ASSERT_NE(App::User()->SelectedWeapon(), nullptr);
        App::User()->Regions().SetSelected(FirstRegion());
        App::User()->Regions().SetSelectedLevel(*FirstRegion()->NormalLevels()->At(4));
        ASSERT_NE(FirstRegion()->RepetitionLevels(), nullptr);
        ASSERT_NE(FirstRegion()->RepetitionLevels()->At(1), nullptr);
        ASSERT_EQ(FirstRegion()->RepetitionLevels()->At(1)->NumberOfWins(), 0);
    }
    std::shared_ptr<Engine::MemorySource> source;
};

// Follows the wanted mission from the dialog to the hint and then through a change of level type
// in both directions. The dialog comes first, the hint appears after it is dismissed, and the seen
// flag is set by choosing the level, not by showing the hint.
TEST_F(WantedTutorialTest, OpeningTheMapStartsTheWantedDialogFirstAndItsHintShowsUntilARepetitionLevelIsChosen) {
    OpenMenus();
    ASSERT_FALSE(Shown(Dialog()));
    Menus()->ShowScreen(ScreenNamed("Map"));
    ASSERT_TRUE(Shown(Dialog()));
    EXPECT_EQ(Text("Menus/Popups/DialogPopup/Panel/Content"), Engine::Localization::Get("TutorialWantedDialog"));
    EXPECT_FALSE(Shown(ButtonDialog())) << "the starter pack waits behind the wanted mission";
    EXPECT_FALSE(App::User()->StarterPackNotify);
    // Opening the map must leave the selection alone; the player, not the tutorial, switches to
    // the repetition level.
    EXPECT_EQ(FirstRegion()->SelectedLevelType(), std::optional<Type>(Type::Normal));
    UITutorialPopup* tutorial = Tutorial();
    EXPECT_FALSE(Shown(tutorial->_wantedMissionsHint)) << "the hint waits for the dialog";

    Dialog()->Dismiss(true);
    Driver::StepFrames(2);
    EXPECT_TRUE(Shown(tutorial->_wantedMissionsHint));
    // Ten idle frames show that the hint neither times out nor marks itself as seen while a normal
    // level stays selected.
    Driver::StepFrames(10);
    EXPECT_TRUE(Shown(tutorial->_wantedMissionsHint)) << "still on a normal level";
    EXPECT_FALSE(App::User()->HasSeenWantedTutorialPopup);

    // The index is set before the type, so the wanted level is already the one picked when the
    // region switches to repetition levels.
    FirstRegion()->SetSelectedRepetitionIndex(1);
    FirstRegion()->SetSelectedLevelType(Type::Repetition);
    Driver::StepFrames(2);
    EXPECT_TRUE(App::User()->HasSeenWantedTutorialPopup);
    EXPECT_FALSE(Shown(tutorial->_wantedMissionsHint));
    EXPECT_TRUE(Shown(tutorial->_goMissionHint));
    EXPECT_TRUE(Shown(tutorial->_startGameHint)) << "the wanted level is the one chosen";

    // Back on a normal level the hint points at the wanted mission again.
    FirstRegion()->SetSelectedLevelType(Type::Normal);
    Driver::StepFrames(2);
    // The seen flag was set above, yet the hint returns: its visibility follows the current level
    // type, not the flag.
    EXPECT_TRUE(Shown(tutorial->_wantedMissionsHint));
    EXPECT_FALSE(Shown(tutorial->_startGameHint));
}

// Scope stands for a part other than the suggested one and brings up the select hint; Muzzle
// brings up the buy hint instead. A weapon is owned first, and no upgrade may exist yet, or the
// hints would have nothing to teach.
TEST_F(MenuTutorialTest, TheUpgradeHintsFollowTheChosenPartUntilAnyPartOfAnyItemIsUpgraded) {
    Weapon("WEAPON_HUNTER")->SetLongAmount(1);
    ASSERT_FALSE(UITutorialPopup::HasMadeAnyUpgrade());
    OpenMenus();
    UITutorialPopup* tutorial = Tutorial();
    auto* upgrades = tutorial->_upgrades->GetComponent<Kestrova::UI::Menus::UIUpgrades>();
    ASSERT_NE(upgrades, nullptr);
    Menus()->ShowScreen(ScreenNamed("MissionUpgrade"));
    upgrades->SetSelectedPartName("Scope");
    Driver::StepFrames(1);
    EXPECT_TRUE(Shown(tutorial->_selectUpgradeHint));
    EXPECT_FALSE(Shown(tutorial->_buyUpgradeHint));
    upgrades->SetSelectedPartName("Muzzle");
    Driver::StepFrames(1);
    EXPECT_FALSE(Shown(tutorial->_selectUpgradeHint));
    EXPECT_TRUE(Shown(tutorial->_buyUpgradeHint));

    // Any upgrade ends it, not only the muzzle's.
    WeaponDatas::WeaponData* other = Weapon("WEAPON_BREACHER");
    // The inventory event is raised directly, so no purchase or currency is involved. It names
    // another weapon and another part, which shows that the tutorial does not filter on either.
    App::User()->Inventory().ItemUpgradeChanged.Invoke(other, "Choke", 0, 1);
    Driver::StepFrames(1);
    EXPECT_FALSE(Shown(tutorial->_selectUpgradeHint));
    EXPECT_FALSE(Shown(tutorial->_buyUpgradeHint));
    EXPECT_TRUE(Shown(tutorial->_backButtonHint));
    // Scope raised the select hint earlier, so choosing it again would bring the hint back if the
    // task were still running.
    upgrades->SetSelectedPartName("Scope");
    Driver::StepFrames(3);
    EXPECT_FALSE(Shown(tutorial->_selectUpgradeHint)) << "the task ended";
}

// The argument counts regions from 1 and the text names the one after it. With 3 regions, 2 gives
// "DialogCity3" and 3 gives "DialogComingSoon".
TEST_F(MenuTutorialTest, UnlockTextsNameTheNextCityOrComingSoonPastTheLastRegion) {
    const int regions = App::User()->Regions().Count();
    // With a single region, 1 would already be the last and the first expectation below could not
    // hold.
    ASSERT_GE(regions, 2);
    EXPECT_EQ(UITutorialPopup::GetUnlockText(1), "DialogCity2");
    EXPECT_EQ(UITutorialPopup::GetUnlockText(regions - 1), "DialogCity" + std::to_string(regions));
    EXPECT_EQ(UITutorialPopup::GetUnlockText(regions), "DialogComingSoon");
}

}  // namespace
}  // namespace TutorialTests
