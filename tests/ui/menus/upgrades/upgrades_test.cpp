// The part-upgrade window on the shipped menus scene, for a marksman rifle with the parts Body, Scope
// and Muzzle (described in place of the sample sidearm, so the inventory holds it): the tabs, stars and
// level number, the buying area's pause after a risen level, the delivery states of a pending order,
// the mission's best part and the tabs' statuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/upgradable_part.hpp"
#include "tests/ui/framework/scripted_store.hpp"
#include "tests/ui/menus/item_pages_fixture.hpp"
#include "ui/menus/upgrades/ui_upgrades.hpp"

namespace {

using Kestrova::UI::Menus::UIUpgradePartName;
using Kestrova::UI::Menus::UIUpgrades;
using Kestrova::UI::Menus::Weapon::WeaponParamStatus;
using TestSupport::Driver;
using WeaponDatas::WeaponData;

// Damage 10, and 70 with the muzzle: enough for the fourth city mission (damage 60), never for the
// fifth (80). The scope's second level takes two hours to deliver.
constexpr const char* kMarksman = R"({"_title": "WEAPON_SIDEARM", "_uniqueId": "weapon_sidearm", "_tier": "1", "_catagory": 1,
  "_storeInfo": {"_softCurrencyCost": 500}, "_prefabStoreName": "MarksmanStore",
  "_baseParams": {"_level": 1, "_range": 60, "_fireRate": 3, "_shotCount": 1, "_damage": 10, "_stability": 35, "_clipSize": 12,
    "_reloadTime": 1.4, "_maxZoom": 1.5, "_zoomLevels": 1, "_partPrefabs": [{"_name": "Scope", "_prefabName": "MarksmanScope"}]},
  "_partsUpgrades": [
    {"_name": "Body", "_title": "PART_BODY_TITLE", "_uniqueId": "_body", "_upgrades": [
      {"_level": 1, "_fireRate": {"_scale": 0.1}, "_storeInfo": {"_softCurrencyCost": 1000}}]},
    {"_name": "Scope", "_title": "PART_SCOPE_TITLE", "_uniqueId": "_scope", "_upgrades": [
      {"_level": 1, "_maxZoom": {"_bias": 1}, "_storeInfo": {"_softCurrencyCost": 2000}},
      {"_level": 1, "_maxZoom": {"_bias": 1}, "_storeInfo": {"_softCurrencyCost": 4000, "_deliveryTime": {"_hours": 2}}}]},
    {"_name": "Muzzle", "_title": "PART_MUZZLE_TITLE", "_uniqueId": "_muzzle", "_upgrades": [
      {"_level": 1, "_damage": {"_bias": 60}, "_storeInfo": {"_softCurrencyCost": 1500}}]}]})";

// The model that kMarksman names as its _prefabStoreName, reduced to a body, two slots and a view
// preset. The scope and muzzle slots stand at different places, (0, 1, 0) and (0, 0, 2), so the
// feedback test can tell from a position which part an effect belongs to.
constexpr const char* kStore = R"({"id": "root", "name": "MarksmanStore", "components": [{"type": "WeaponStore", "fields": {
    "_scopeSlot": "#scope:Engine.Transform", "_muzzleSlot": "#muzzle:Engine.Transform", "_body": "#body:Engine.Transform",
    "_viewPreset": "#preset:RifleViewPreset"}}],
  "children": [{"id": "body", "name": "Body"}, {"id": "scope", "name": "ScopeSlot", "position": [0, 1, 0]},
    {"id": "muzzle", "name": "MuzzleSlot", "position": [0, 0, 2]},
    {"id": "preset", "name": "Preset", "components": [{"type": "RifleViewPreset", "fields": {"_baseView": "#vBase:Engine.Transform",
      "_scopeView": "#vScope:Engine.Transform"}}],
     "children": [{"id": "vBase", "name": "BaseView", "position": [0, 0, -10]}, {"id": "vScope", "name": "ScopeView", "position": [0, 3, -2]}]}]})";

// The marksman is described under the sidearm's path and keeps its title, which is why SetUp can
// fetch it as WEAPON_SIDEARM. Two tests also call TearDown and SetUp themselves between cases, so
// both must work repeatedly within one test.
class UpgradesTest : public ItemPagesTests::ItemPageTest {
protected:
    void BeforeHub() override {
        ItemPageTest::BeforeHub();
        Put("Items/WeaponSidearm", "WeaponDatas.WeaponData", kMarksman);
        PutTemplate("MarksmanStore", kStore);
        PutTemplate("MarksmanScope", R"({"name": "MarksmanScope"})");
    }
    void SetUp() override {
        ItemPageTest::SetUp();
        Levels::SetBundleCatalogue(std::make_shared<Levels::RecordingBundleCatalogue>());
        marksman = Weapon("WEAPON_SIDEARM");
        ASSERT_NE(marksman, nullptr);
        marksman->SetLongAmount(1);
    }
    void TearDown() override {
        // Taken out before the base fixture is torn down, the reverse of the order in SetUp.
        Levels::SetBundleCatalogue(nullptr);
        ItemPageTest::TearDown();
    }
    // The ASSERT macros need a void function and leave only this one, so a failure here is
    // recorded but does not stop Open.
    static void SelectMission(int index) {
        LevelData* level = App::User()->Regions().At(0)->NormalLevels()->At(index);
        ASSERT_NE(level, nullptr);
        App::User()->Regions().SetSelectedLevel(*level);
        ASSERT_EQ(App::SelectedLevel(), level);
    }
    // Opens the window on the weapon with the mission of that index of the first region selected (the
    // menus select the campaign's next mission when they open).
    UIUpgrades* Open(WeaponData* weapon, int mission = kOutOfReach) {
        if (!Menus()) OpenMenus();
        SelectMission(mission);
        // Checks the fixture's own premise. Fully upgraded, the marksman does 10 + 60 = 70 damage,
        // enough for the 60 of mission 3 and short of the 80 of mission 4. The call answers true
        // when the given values fall short, so it must be true exactly for kOutOfReach. Without a
        // weapon the marksman's values are used.
        EXPECT_EQ(App::SelectedLevel()->HasRecommendedWeaponParams(weapon ? weapon->MaxParams() : marksman->MaxParams()),
                  mission == kOutOfReach);
        // The weapon is handed over before the screen opens, so the window can choose its tabs and
        // first part for it while opening.
        Window<UIUpgrades>()->SetSelectWeapon(weapon);
        return OpenScreen<UIUpgrades>("MissionUpgrade");
    }
    // Searches all the window's tabs, including those hidden for the current weapon, such as
    // Silencer. An unknown part records a failure and gives null, and callers use the result
    // directly, so ask only for parts the window has.
    static UIUpgradePartName* Tab(const std::string& part) {
        for (const auto& tab : Window<UIUpgrades>()->_upgradePartName)
            if (tab->PartName() == part) return tab.get();
        ADD_FAILURE() << "no tab " << part;
        return nullptr;
    }
    // Counts the children switched on themselves, each adding one to the sum. A hidden parent
    // makes no difference, so the stars of an inactive tab can be counted too.
    static int Stars(UIUpgradePartName* tab) {
        int shown = 0;
        for (int i = 0; i < tab->_starGroup->childCount(); ++i) shown += tab->_starGroup->GetChild(i)->gameObject()->activeSelf();
        return shown;
    }
    // The fourth city mission asks a damage the marksman reaches with its muzzle; the fifth more.
    static constexpr int kReachable = 3;
    // Both are zero-based indexes into the first region's normal levels, so 3 is the fourth
    // mission and 4 the fifth.
    static constexpr int kOutOfReach = 4;
    WeaponData* marksman = nullptr;
};

TEST_F(UpgradesTest, OnlyTheWeaponsPartsHaveTabsAndANewPartShowsOneStarAndSellsLevelTwo) {
    UIUpgrades* window = Open(marksman);
    ASSERT_NE(window, nullptr);
    for (const char* part : {"Body", "Scope", "Muzzle"}) EXPECT_TRUE(Active(Tab(part))) << part;
    // These tabs exist in the window but stay hidden, because kMarksman lists no upgrades for
    // them.
    for (const char* part : {"Silencer", "Clip", "Grip", "Ammo"}) EXPECT_FALSE(Active(Tab(part))) << part;
    EXPECT_EQ(window->SelectedPartName(), "Body") << "no best part for a mission out of reach";
    EXPECT_TRUE(Tab("Body")->Value());

    // Turning the toggle on selects the part as a tap would, and turns the Body tab off.
    Tab("Scope")->Toggle()->set_isOn(true);
    EXPECT_EQ(window->SelectedPartName(), "Scope");
    EXPECT_FALSE(Tab("Body")->Value());
    // The stored level counts upgrades bought from zero, while the display counts from one. At 0
    // the tab shows one star and the panel sells level 2; at 1, in the next test, it shows two
    // stars and sells level 3.
    EXPECT_EQ(Stars(Tab("Scope")), 1);
    EXPECT_EQ(window->_buyPanel->Item(), static_cast<Store::IBuyable*>(marksman->GetPartUpgrade("Scope")));
    EXPECT_EQ(window->_buyPanel->UpgradeLevelNum(), 2);
    EXPECT_EQ(window->_buyPanel->_levelText->text(), "2");
    EXPECT_TRUE(Active(window->_buyAreasParent));
    EXPECT_FALSE(Active(window->_isMaxObject));

    Menus()->GoBack();
    Settle();
    for (const auto& tab : window->_upgradePartName) EXPECT_FALSE(tab->Value()) << "tabs turn off with the window";
}

TEST_F(UpgradesTest, ARisenLevelPausesTheBuyingAreaPlaysTheFeedbackOnThePartAndTheSoundOnce) {
    UIUpgrades* window = Open(marksman);
    ASSERT_NE(window, nullptr);
    Tab("Scope")->Toggle()->set_isOn(true);
    // The feedback is placed at a slot of the weapon's model, so the level may rise only once that
    // model has loaded.
    ASSERT_TRUE(Driver::StepUntil([&] { return window->_rifleView->StoreWeapon() != nullptr; }, 600));
    // Forgets the sounds of opening the window, so the counts below cover only what the risen
    // level plays.
    Engine::Audio::ClearPlays();

    marksman->Upgrades().Set("Scope", 1);
    // No frame has been stepped since the level was set: the window reacts within the call itself.
    EXPECT_FALSE(Active(window->_buyAreasParent)) << "the buying area steps aside";
    // Despite its name, ShowingBuyPanel() is true while the return of the buying area is still
    // pending, and false once the area is back.
    EXPECT_TRUE(window->ShowingBuyPanel());
    EXPECT_EQ(Stars(Tab("Scope")), 2);
    EXPECT_EQ(window->_buyPanel->UpgradeLevelNum(), 3);
    EXPECT_EQ(Plays("BuyAnyThing"), 1);

    // The area is still hidden after 0.5 s and back after 0.5 + 0.8 = 1.3 s, so the two checks
    // bracket the pause.
    Driver::StepSeconds(0.5f);
    window->UpdateUI();  // a refresh meanwhile starts no second delay and shows nothing early
    EXPECT_FALSE(Active(window->_buyAreasParent));
    const Engine::Vector3 slot = window->_rifleView->StoreWeapon()->GetSlot("Scope").at(0)->position();
    int atScope = 0;
    // Instantiated copies carry the "(Clone)" suffix, and the distance test ties them to the
    // scope's slot. Each match adds one, so a second effect started by the refresh would make the
    // count two.
    for (Engine::Transform* t : Engine::FindObjectsOfType<Engine::Transform>(true))
        atScope += t->gameObject()->name() == "UpgradeFeedback(Clone)" && (t->position() - slot).magnitude() < 0.001f;
    EXPECT_EQ(atScope, 1) << "the feedback at the scope's slot";
    Driver::StepSeconds(0.8f);
    EXPECT_TRUE(Active(window->_buyAreasParent));
    EXPECT_TRUE(window->_buyAreasParent->GetComponent<Engine::Tween>()->isPlaying());
    EXPECT_FALSE(window->ShowingBuyPanel());
    EXPECT_EQ(Plays("BuyAnyThing"), 1);

    // The last level: nothing left to buy.
    marksman->Upgrades().Set("Scope", 2);
    // Two seconds is longer than the pause, so an area still hidden now is staying away, not
    // waiting to return. Scope has two upgrades, so level 2 is its highest.
    Driver::StepSeconds(2.0f);
    EXPECT_FALSE(Active(window->_buyAreasParent));
    EXPECT_TRUE(Active(window->_isMaxObject));
}

TEST_F(UpgradesTest, APendingOrderShowsItsCountdownOrItsDeliveredStateAndTheTitleOnlyWhenDelivered) {
    struct Case {
        const char* what;
        bool order;
        bool ready;
        bool countdown;
        bool delivered;
        bool title;
    };
    const Case cases[] = {{"no order", false, false, false, false, false},
                          {"on its way", true, false, true, false, false},
                          {"delivered", true, true, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scripted store goes in first and the weapon is looked up after it, instead of using
        // marksman, which SetUp fetched before this store existed.
        auto* store = MenusSceneTests::InstallScriptedStore();
        WeaponData* weapon = Weapon("WEAPON_SIDEARM");
        weapon->SetLongAmount(1);
        weapon->Upgrades().Set("Scope", 1);  // its next level takes time to deliver
        // The order is for the upgrade after the one already bought, the scope's second, which
        // takes two hours to deliver. The flag decides whether it counts as arrived.
        if (c.order) store->pending.push_back(MenusSceneTests::PartOrder(weapon->GetPartUpgrade("Scope"), c.ready));
        UIUpgrades* window = Open(weapon);
        ASSERT_NE(window, nullptr);
        Tab("Scope")->Toggle()->set_isOn(true);
        EXPECT_EQ(Active(window->_deliveryTimeObject), c.countdown);
        EXPECT_EQ(Active(window->_orderDeliveryedObject), c.delivered);
        // The group encloses both states, so it shows for either one and disappears when there is
        // no order.
        EXPECT_EQ(Active(window->_dliveryGroupObject), c.countdown || c.delivered);
        EXPECT_EQ(Active(window->_buyAreaTitleLabel), c.title);
        if (c.title) {
            // One upgrade is bought, so the weapon stands at displayed level 2 and the delivered
            // one brings level 3.
            EXPECT_EQ(window->_buyAreaTitleLabel->text(), "UPGRADE TO LEVEL 3");
        }
        EXPECT_EQ(Tab("Scope")->OrderReady(), c.ready);
        EXPECT_FALSE(Tab("Muzzle")->OrderReady());
        // Each case gets a fresh world. SetUp after the last case leaves one standing for the test
        // framework's own TearDown, so the calls stay paired; pointers from one turn must not be
        // used in the next.
        TearDown();
        SetUp();
    }
}

TEST_F(UpgradesTest, AReachableMissionOpensTheWindowOnItsBestPartAndTheTabsReportWhatItStillNeeds) {
    struct Case {
        const char* what;
        int mission;
        const char* opensOn;
    };
    // A best part exists only if full upgrades can satisfy the mission. Here that is the muzzle,
    // the one part that adds damage; otherwise the window falls back to Body.
    const Case cases[] = {{"reachable fully upgraded", kReachable, "Muzzle"}, {"out of reach", kOutOfReach, "Body"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIUpgrades* window = Open(marksman, c.mission);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->SelectedPartName(), c.opensOn);
        EXPECT_EQ(window->BestPartName(), c.mission == kReachable ? "Muzzle" : "");
        EXPECT_EQ(Tab("Muzzle")->Recommended(), c.mission == kReachable);
        EXPECT_TRUE(Tab(c.opensOn)->Value());

        // The muzzle raises the damage the mission still asks for; the body and scope change only what
        // it asks nothing of.
        const WeaponParamStatus need =
            App::User()->IsUpgradeRequired() ? WeaponParamStatus::Required : WeaponParamStatus::Recommended;
        // Both missions ask for more than the base damage of 10, so the muzzle reports a need in
        // either case, even when buying it would not suffice. Whether that need is called required
        // or recommended depends on the user, not the mission, so the expected value is read from
        // the profile.
        EXPECT_EQ(Tab("Muzzle")->Status(), need);
        EXPECT_EQ(Tab("Body")->Status(), WeaponParamStatus::Ok);
        EXPECT_EQ(Tab("Scope")->Status(), WeaponParamStatus::Ok);
        // Applies the status to the tab's look. The require mark comes on only for Required, so a
        // mere recommendation leaves it hidden.
        Tab("Muzzle")->ShowColor();
        EXPECT_EQ(Active(Tab("Muzzle")->_requireObject), need == WeaponParamStatus::Required);
        TearDown();
        SetUp();
    }
}

TEST_F(UpgradesTest, WithoutAWeaponTheFirstTabIsOnAndNothingIsForSale) {
    UIUpgrades* window = Open(nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->_upgradePartName.front()->Value());
    EXPECT_FALSE(Active(window->_buyAreasParent));
    // No weapon is not the same as a fully upgraded one: neither the buying area nor the maximum
    // notice appears.
    EXPECT_FALSE(Active(window->_isMaxObject));
}

TEST_F(UpgradesTest, SilencerStarsShowTogetherOnlyOnceBoughtOtherPartsOneStarPerLevel) {
    Open(marksman);
    struct Case {
        const char* part;
        int level;
        int stars;
    };
    // The level passed is the displayed one, where 1 means nothing bought. Silencer therefore goes
    // from no stars straight to all five at level 2, while Scope shows as many stars as its level.
    const Case cases[] = {{"Silencer", 1, 0}, {"Silencer", 2, 5}, {"Scope", 1, 1}, {"Scope", 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + std::to_string(c.level));
        Tab(c.part)->ShowLevelStars(c.level, false);
        EXPECT_EQ(Stars(Tab(c.part)), c.stars);
    }
    // Stars that appear grow from nothing over half a second.
    Tab("Scope")->ShowLevelStars(4, true);
    // Index 3 is the fourth star, the one that level 4 adds to the three left by the last case. It
    // is active but still at scale zero until frames are stepped.
    Engine::Transform* star = Tab("Scope")->_starGroup->GetChild(3);
    EXPECT_FLOAT_EQ(star->localScale().x, 0.0f);
    Driver::StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(star->localScale().x, 1.0f);
}

}  // namespace
