// The mission modes window on the hub: the Story pin's energy and region, the tournament pin's energy,
// the modes' screens, locked pins, and the badges of arrived part deliveries.
#include <string>

#include <algorithm>

#include "engine/app/system_info.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/hub_managers.hpp"
#include "platform/native_ads.hpp"
#include "tests/ui/framework/scripted_store.hpp"
#include "tests/ui/menus/mission/mission_menus_fixture.hpp"
#include "tests/support/remote_sections.hpp"

namespace MissionMenusTests {
namespace {

// Opens the hub menus and reads the mission pins through their widget paths, checking labels,
// locks, badges and native ads against prepared state. Store orders, device strings and ad answers
// go in before OpenMenus, and the table-driven tests open the menus again for each case. The ads
// fixture builds on the plain one and adds a recording ad service, whose call log shows what the
// window asked for while the widgets show what the player sees.
class MissionModesTest : public MissionMenusTest {
protected:
    std::string PinText(const std::string& pin, const std::string& label) {
        return Text(std::string(Modes) + pin + "/MissionGroup/" + label);
    }
};

TEST_F(MissionModesTest, TheStoryPinReadsTheEnergyAndTheRegionAndTheTournamentPinTheTournamentEnergy) {
    Profile()->SetEnergy(12);
    // The expected labels spell out 30, so a different maximum stops the test here instead of
    // failing as a wrong label.
    ASSERT_EQ(Profile()->MaxEnergy(), 30);
    ASSERT_NO_FATAL_FAILURE(OpenMenus());
    EXPECT_EQ(PinText("Story", "EnergyNum"), "12/30");
    EXPECT_EQ(PinText("Story", "CityName"), Regions().Selected()->Title());
    Hub::ITournamentManager* tournament = App::TournamentManager();
    ASSERT_NE(tournament, nullptr);
    EXPECT_EQ(PinText("WorldMission", "EnergyNum"), std::to_string(tournament->Energy()) + "/" + std::to_string(tournament->MaxEnergy()));

    // The pins follow the energy while the window is shown.
    Profile()->SetEnergy(0);
    // No Settle stands between the change and this read, so the label has to follow the energy
    // without the menus being reopened.
    EXPECT_EQ(PinText("Story", "EnergyNum"), "0/30");
}

TEST_F(MissionModesTest, TheStoryPinShowsTheMapAndALockedPinIgnoresTaps) {
    ASSERT_NO_FATAL_FAILURE(OpenMenus());
    ASSERT_TRUE(Visible(std::string(Modes) + "Pvp/Locked"));
    // The click itself succeeds on a locked pin; what must not happen is a change of screen or
    // selection, which the next checks read.
    EXPECT_TRUE(Click(std::string(Modes) + "Pvp"));
    Settle();
    EXPECT_EQ(CurrentName(), "Hub");
    EXPECT_TRUE(Visible(std::string(Modes) + "Story/Graphy")) << "the selection stays on Story";
    EXPECT_FALSE(Visible(std::string(Modes) + "Pvp/Graphy"));

    ASSERT_TRUE(Click(std::string(Modes) + "Story"));
    Settle();
    EXPECT_EQ(CurrentName(), "Map");
    // The stack holds the screen left behind, Hub, and not the current one, Map.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Hub"}));
}

TEST_F(MissionModesTest, ReadyPartDeliveriesForTheSelectedWeaponAndAnotherLightBothBadges) {
    MenusSceneTests::ScriptedStore* store = MenusSceneTests::InstallScriptedStore();
    WeaponDatas::WeaponData* other = dynamic_cast<WeaponDatas::WeaponData*>(Profile()->Inventory().FindUniqueId("weapon_storm"));
    ASSERT_NE(other, nullptr);
    const std::string upgrades = std::string(Modes) + "MyUpgrades/Tip", weapons = std::string(Modes) + "MyWeapon/Tip";

    struct Case {
        const char* name;
        bool selectedReady, otherReady, selectedOnItsWay;
        bool upgradesTip, weaponsTip;
    };
    const Case cases[] = {
        {"both ready", true, true, false, true, true},
        {"only the selected weapon's", true, false, false, true, false},
        {"only another weapon's", false, true, false, false, true},
        {"the selected weapon's still on its way", false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Orders of the previous case would otherwise still count towards this one's badges.
        store->pending.clear();
        if (c.selectedReady) store->pending.push_back(MenusSceneTests::PartOrder(rifle, true));
        if (c.otherReady) store->pending.push_back(MenusSceneTests::PartOrder(other, true));
        // Same weapon as the ready order but with the flag false, so the case shows that an order
        // lights nothing until it has arrived.
        if (c.selectedOnItsWay) store->pending.push_back(MenusSceneTests::PartOrder(rifle, false));
        ASSERT_NO_FATAL_FAILURE(OpenMenus());
        // The upgrades badge tracks the selected weapon and the weapons badge the other one: with
        // just the other weapon's order ready, the first is off and the second on.
        EXPECT_EQ(Visible(upgrades), c.upgradesTip);
        EXPECT_EQ(Visible(weapons), c.weaponsTip);
    }
}

}  // namespace
}  // namespace MissionMenusTests

namespace MissionMenusTests {
namespace {

class MissionModesAdsTest : public MissionModesTest {
protected:
    void SetUp() override {
        MissionModesTest::SetUp();
        // The ad rules allow native ads from the new player's level (0) on.
        TestSupport::UseRemoteSectionText("QOVAds", R"({"nativeStartLevel": 0})");
        ads.SetAvailable(true);
        // Placements of unlocked pins get an answer too, so a pin without an ad did not ask,
        // rather than asked and got nothing.
        for (const char* placement : {"MissionModesStory", "MissionModesWorld", "MissionModesPvp", "MissionModesPve"})
            ads.SetAnswer(placement, {"Halvane Games", "INSTALL", "", "", ""});
    }
    // Matches whole entries over the full length of the log, so a test that opens the menus
    // repeatedly must compare with an earlier count.
    int Calls(const std::string& call) const { return static_cast<int>(std::count(ads.calls().begin(), ads.calls().end(), call)); }
    bool NativeShown(const std::string& pin) { return Visible(std::string(Modes) + pin + "/NativeGroup"); }

    Platform::RecordingNativeAdsService& ads = Platform::DefaultRecordingNativeAds();
};

TEST_F(MissionModesAdsTest, ALockedPinShowsItsLoadedAdUntilAPopupShowsAndUnlockedPinsAskForNone) {
    ASSERT_NO_FATAL_FAILURE(OpenMenus());
    EXPECT_TRUE(NativeShown("Pvp"));
    EXPECT_FALSE(Visible(std::string(Modes) + "Pvp/MissionGroup"));
    EXPECT_EQ(Text(std::string(Modes) + "Pvp/NativeGroup/Advertiser"), "Halvane Games");
    EXPECT_EQ(Text(std::string(Modes) + "Pvp/NativeGroup/CallToAction/Label"), "INSTALL");
    EXPECT_EQ(Calls("clickables MissionModesPvp Media,CallToAction"), 1);
    EXPECT_EQ(Calls("create MissionModesStory"), 0);
    EXPECT_EQ(Calls("create MissionModesWorld"), 0);
    EXPECT_FALSE(NativeShown("Story"));

    Menus()->ShowPopupByName("NotEnoughEnergyPopup");
    Settle();
    EXPECT_FALSE(NativeShown("Pvp"));
    EXPECT_TRUE(Visible(std::string(Modes) + "Pvp/MissionGroup"));
    // The ad is released and not merely hidden, which is why its return below needs a second
    // create.
    EXPECT_EQ(Calls("dispose MissionModesPvp"), 1);

    // Every popup gone: the ad is asked for again.
    Menus()->PopupWindowsManager()->GetPopup("NotEnoughEnergyPopup")->Dismiss(true);
    Settle();
    EXPECT_TRUE(NativeShown("Pvp"));
    // One create from opening the menus and one after the popup was dismissed.
    EXPECT_EQ(Calls("create MissionModesPvp"), 2);
}

TEST_F(MissionModesAdsTest, NoAdIsAskedForOnTheExcludedDevicesOrWhileTheFacadeCannotShowThem) {
    struct Case {
        const char* name;
        const char* model;
        const char* os;
        bool available;
        bool asked;
    };
    // The exclusion needs both parts: the same maker passes on API 28, and another maker passes on
    // API 27. The last row uses a device that passes, so the unavailable service alone explains
    // its result.
    const Case cases[] = {
        {"Xiaomi on API 27", "Xiaomi Redmi 5", "Android OS 8.1.0 / API-27", true, false},
        {"Xiaomi on API 26", "Xiaomi Mi A1", "Android OS 8.0.0 / API-26", true, false},
        {"Xiaomi on API 28", "Xiaomi Mi 8", "Android OS 9 / API-28", true, true},
        {"another maker on API 27", "Pixel 2", "Android OS 8.1.0 / API-27", true, true},
        {"native ads off", "Pixel 2", "Android OS 9 / API-28", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SystemInfo::set_deviceModel(c.model);
        Engine::SystemInfo::set_operatingSystem(c.os);
        ads.SetAvailable(c.available);
        // The log keeps growing from case to case, so asking is detected as a rise above this
        // count.
        const int before = Calls("create MissionModesPvp");
        ASSERT_NO_FATAL_FAILURE(OpenMenus());
        EXPECT_EQ(Calls("create MissionModesPvp") > before, c.asked);
        EXPECT_EQ(NativeShown("Pvp"), c.asked);
    }
}

}  // namespace
}  // namespace MissionMenusTests
