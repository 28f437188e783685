// The navigator prepares the window of the start-up screen on the shipped menus scene: the special-operations
// page over the mission map (with or without the page switched on) and the upgrade window's weapon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.hpp"
#include "game/state/profile/profile.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "tests/ui/menus/mission/special_page_config.hpp"
#include "ui/framework/navigation/startup_windows.hpp"
#include "ui/menus/mission/ui_special_page.hpp"
#include "ui/menus/upgrades/ui_upgrades.hpp"

namespace {

using Kestrova::UI::Menus::UIUpgrades;
using Kestrova::UI::Menus::UISpecialPage;
using WeaponDatas::WeaponData;

class StartupPreparationTest : public MenusSceneTests::MenusSceneTest {
protected:
    // The title must match exactly, and the first weapon that carries it is returned.
    static WeaponData* Weapon(const std::string& title) {
        for (WeaponData* weapon : App::User()->AllWeapons())
            if (weapon->Title() == title) return weapon;
        // A fatal assertion needs a function that returns void, so the helper records the failure
        // and hands back null.
        ADD_FAILURE() << "no weapon " << title;
        return nullptr;
    }
    static UISpecialPage* Page() { return Menus()->transform()->Find("Windows/SpecialWindow")->gameObject()->GetComponent<UISpecialPage>(); }
    // Searches the whole recorded history, so a screen that was shown and replaced before the test
    // looks is still found.
    bool Saw(const std::string& screen) const {
        const auto names = ChangedTo();
        return std::find(names.begin(), names.end(), screen) != names.end();
    }
};

TEST_F(StartupPreparationTest, AtSpecialWithThePageOnTheMapOpensUnderThePageWithoutTheInitialScreen) {
    OpenMenus(App::MenusScreen::Special);
    EXPECT_FALSE(Saw("Hub")) << "the initial screen never shows";
    const auto names = ChangedTo();
    // Guards the end() - 2 below. Only the last two entries are compared, which leaves other
    // notices free as long as none of them is Hub.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"Map", "Special"}));
    EXPECT_EQ(CurrentName(), "Special");
    EXPECT_FALSE(Page()->SelectMissionStartOrOff()) << "the page opens in its after-game mode";
    // Going back proves that the map was really stacked under the page, not just announced on the
    // way to it.
    Menus()->GoBack();
    Settle();
    EXPECT_EQ(CurrentName(), "Map");
}

TEST_F(StartupPreparationTest, AtSpecialWithThePageOffTheInitialScreenThenTheMapShowAndThePageStaysShut) {
    // Switched off before the menus open, so that the start-up itself runs without the page.
    MenusTests::UseShowSpecialLevelAnimation(false);
    OpenMenus(App::MenusScreen::Special);
    // Hub comes twice, once as the initial screen and once as the start-up notice. Map then takes
    // the place of the Special that was asked for.
    EXPECT_EQ(ChangedTo(), (std::vector<std::string>{"Hub", "Hub", "Map"}));
    EXPECT_EQ(CurrentName(), "Map");
    EXPECT_FALSE(Page()->gameObject()->activeSelf());
}

TEST_F(StartupPreparationTest, AtMissionUpgradeTheWindowWithoutAWeaponGetsTheProfilesAndPointsAtTheMissionsNeeds) {
    Weapon("WEAPON_HUNTER")->SetLongAmount(1);
    WeaponData* selected = App::User()->SelectedWeapon();
    ASSERT_NE(selected, nullptr);
    WeaponData* breacher = Weapon("WEAPON_BREACHER");
    struct Case {
        const char* name;
        WeaponData* before;
        WeaponData* after;
    };
    // Each round opens the menus afresh. With no weapon in the window the profile's selected one
    // is filled in, while a breacher already there must survive.
    for (const Case& c : {Case{"none yet", nullptr, selected}, Case{"one already", breacher, breacher}}) {
        SCOPED_TRACE(c.name);
        UIUpgrades* upgrades = nullptr;
        // The weapon has to be planted between two moments: the window exists only once the scene
        // has loaded, and the navigator must find the value when it prepares the window. The
        // scene-loaded notice falls between them.
        Engine::Connection loaded = Engine::SceneManager::sceneLoaded().Subscribe([&](Engine::Scene scene, Engine::LoadSceneMode) {
            if (scene.name() != "Menus") return;
            Engine::Transform* window = Menus()->transform()->Find("Windows/MissionUpgradeWindow");
            ASSERT_NE(window, nullptr);
            upgrades = window->gameObject()->GetComponent<UIUpgrades>();
            ASSERT_NE(upgrades, nullptr);
            upgrades->SetSelectWeapon(c.before);
        });
        OpenMenus(App::MenusScreen::MissionUpgrade);
        // The assertions in the callback leave only the callback, so the pointer is checked again
        // before the test uses it.
        ASSERT_NE(upgrades, nullptr);
        EXPECT_EQ(upgrades->SelectWeapon(), c.after);
        EXPECT_TRUE(upgrades->ShowMissionRecommended());
        EXPECT_EQ(CurrentName(), "MissionUpgrade");
    }
}

}  // namespace
