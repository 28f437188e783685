// The map window's start: energy, a required upgrade and a recommended upgrade are checked in that
// order, the first that falls short showing its popup; otherwise the level plays. An energy rise while
// the not-enough-energy popup is open starts again once the start button was pressed.
#include <string>

#include "engine/localization/localization.hpp"
#include "tests/ui/menus/mission/mission_menus_fixture.hpp"

namespace MissionMenusTests {
namespace {

class MissionStartTest : public MissionMenusTest {
protected:
    void SetUp() override {
        normalDamage[4] = 1000;  // the first region's top level wants more than the rifle's 200 damage
        MissionMenusTest::SetUp();
        CompleteFirstRegionNormals(4);
        storm = dynamic_cast<WeaponDatas::WeaponData*>(Profile()->Inventory().FindUniqueId("weapon_storm"));
        ASSERT_NE(storm, nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenMap());
        willStart = MapWindow()->WillStartMission.Subscribe([this] { ++willStarts; });
    }
    // Selects the first region's normal level of that number.
    void Select(int number) { Regions().SetSelectedLevel(*Regions().At(0)->NormalLevels()->At(number)); }
    void PressStart() {
        ASSERT_TRUE(Click(std::string(Map) + "Start"));
        Settle();
    }
    bool MissionLoading() const { return App::LevelLoading(); }

    WeaponDatas::WeaponData* storm = nullptr;
    int willStarts = 0;
    Engine::Connection willStart;
};

struct StartCase {
    const char* name;
    int energy;
    bool otherCategory;  // the storm rifle (a category the level does not allow) is selected
    int level;           // number of the first region's normal level selected
    const char* popup;   // the one popup shown, or none
};

TEST_F(MissionStartTest, TheFirstCheckThatFallsShortShowsOnlyItsPopupAndStartsNothing) {
    const StartCase cases[] = {
        {"energy below the cost, with an upgrade also required", 0, true, 3, "NotEnoughEnergyPopup"},
        {"a required upgrade wins over a recommended one", 30, true, 4, "WeaponRequiredPopup"},
        {"a recommended upgrade", 30, false, 4, "WeaponRecommendedPopup"},
    };
    const char* popups[] = {"NotEnoughEnergyPopup", "WeaponRequiredPopup", "WeaponRecommendedPopup"};
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        storm->SetAmount(1);
        Profile()->SetSelectedWeapon(c.otherCategory ? storm : rifle);
        Profile()->SetEnergy(c.energy);
        Select(c.level);
        Settle();
        ASSERT_TRUE(MapButton("Start")->interactable());
        PressStart();
        for (const char* popup : popups) EXPECT_EQ(PopupVisible(popup), std::string(popup) == c.popup) << popup;
        EXPECT_FALSE(MissionLoading());
        EXPECT_EQ(willStarts, 0);
        for (const char* popup : popups) Menus()->PopupWindowsManager()->GetPopup(popup)->Dismiss(true);
        Settle();
    }
}

TEST_F(MissionStartTest, TheRequiredPopupExplainsOffersNoStartAndSuggestsAnOwnedWeaponThatMeetsTheLevel) {
    storm->SetAmount(1);
    Profile()->SetSelectedWeapon(storm);
    Select(3);
    Settle();
    PressStart();
    ASSERT_TRUE(PopupVisible("WeaponRequiredPopup"));
    const std::string popup = "Menus/Popups/WeaponRequiredPopup/Panel/";
    EXPECT_EQ(Text(popup + "Title"), Engine::Localization::Get("SpecOps"));
    EXPECT_EQ(Text(popup + "Brief"), Engine::Localization::Get("SpecialWarning"));
    EXPECT_FALSE(Visible(popup + "Start"));
    ASSERT_TRUE(Visible(popup + "Equip"));
    EXPECT_EQ(Text(popup + "Equip/Label"), Engine::Localization::Get("EquipButtonOnce") + " " + Engine::Localization::Get(rifle->Title()));

    // Equipping the suggestion starts the level with it.
    ASSERT_TRUE(Click(popup + "Equip"));
    Settle();
    EXPECT_EQ(Profile()->SelectedWeapon(), rifle);
    EXPECT_EQ(willStarts, 1);
    EXPECT_TRUE(MissionLoading());
}

TEST_F(MissionStartTest, TheRecommendedPopupsStartButtonStartsTheLevelThroughTheMapWindow) {
    Select(4);
    Settle();
    PressStart();
    ASSERT_TRUE(PopupVisible("WeaponRecommendedPopup"));
    EXPECT_TRUE(Visible("Menus/Popups/WeaponRecommendedPopup/Panel/Start"));
    ASSERT_TRUE(Click("Menus/Popups/WeaponRecommendedPopup/Panel/Start"));
    Settle();
    EXPECT_EQ(willStarts, 1);
    EXPECT_TRUE(MissionLoading());
}

TEST_F(MissionStartTest, WithNothingShortTheLevelPlaysOnceAndTheStartButtonTurnsOff) {
    ASSERT_NO_FATAL_FAILURE(BringUpBundles());
    Select(3);
    Settle();
    ASSERT_FALSE(Profile()->IsUpgradeRequired());
    ASSERT_FALSE(Profile()->IsUpgradeRecommended());
    PressStart();
    EXPECT_EQ(willStarts, 1);
    EXPECT_FALSE(MapButton("Start")->interactable());
    EXPECT_FALSE(Click(std::string(Map) + "Start")) << "a second press is refused";
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return !played.empty(); }, 2000));
    EXPECT_EQ(played, (std::vector<std::string>{"TestNormal3"}));
    EXPECT_TRUE(TestSupport::Driver::StepUntil([&] { return events.Contains("scene loaded MissionCity4"); }, 600))
        << "the scenery brings the level's own mission scene";
}

TEST_F(MissionStartTest, AnEnergyRiseAfterAPressWithTheEnergyPopupOpenStartsTheLevel) {
    Select(3);
    Profile()->SetEnergy(0);
    Settle();
    PressStart();
    ASSERT_TRUE(PopupVisible("NotEnoughEnergyPopup"));
    Profile()->SetEnergy(30);
    Settle();
    EXPECT_EQ(willStarts, 1);
    EXPECT_TRUE(MissionLoading());
    EXPECT_FALSE(PopupVisible("NotEnoughEnergyPopup"));
}

TEST_F(MissionStartTest, AnEnergyRiseWithoutAPressStartsNothing) {
    Select(3);
    Profile()->SetEnergy(0);
    Settle();
    Menus()->PopupWindowsManager()->GetPopup("NotEnoughEnergyPopup")->Show();
    Settle();
    Profile()->SetEnergy(30);
    Settle();
    EXPECT_EQ(willStarts, 0);
    EXPECT_FALSE(MissionLoading());
}

}  // namespace
}  // namespace MissionMenusTests
