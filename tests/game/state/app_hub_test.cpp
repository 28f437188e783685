#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "engine/app/system_info.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/save/custom_prefs.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/parental/parental.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/state/app_hub_fixture.hpp"
#include "tests/support/hub_social_stand_ins.hpp"

using namespace AppHubTests;

namespace {
// The hub with its recording stand-ins of the sign-in and the social session, scripted directly.
class AppHubSocialTest : public AppHubTest {
protected:
    TestSupport::ScopedHubSocialStandIns socialStandIns;
};
}  // namespace

TEST_F(AppHubTest, SelectedAndCurrentLevelsFallBackToTheRegionList) {
    Hub();
    User::RegionList& regions = App::User()->Regions();
    LevelData* listed = regions.SelectedLevel();
    ASSERT_NE(listed, nullptr);
    int notices = 0;
    Engine::Connection listening = App::OnSelectedLevelChanged().Subscribe([&] { ++notices; });

    // This read also settles the current level: the last check of the test still finds `listed`,
    // although the selection has moved on by then.
    EXPECT_EQ(App::CurrentLevel(), listed) << "read before any mission: the region list's selected level";
    LevelData* other = regions.At(0)->NormalLevels()->At(1);
    App::SetSelectedLevel(other);
    EXPECT_EQ(App::SelectedLevel(), other);
    // Getting `listed` back shows that the selection made through the hub did not change the
    // region list's own.
    App::SetSelectedLevel(nullptr);
    EXPECT_EQ(App::SelectedLevel(), listed) << "an empty level falls back to the region list";
    EXPECT_EQ(notices, 2) << "raised for the empty level too";

    // The notices were counted before this line, so the count of 2 covers only the two calls made
    // on the hub.
    regions.SetSelectedLevel(*other);
    EXPECT_EQ(App::SelectedLevel(), other) << "the region list's change becomes the hub's selection";
    EXPECT_EQ(App::CurrentLevel(), listed) << "the current level was kept";
}

TEST_F(AppHubTest, SwitchesConstantsAndTheWeaponTierRule) {
    Hub();
    EXPECT_TRUE(App::BlockUseWeaponTiers());
    App::SetBlockUseWeaponTiers(false);
    EXPECT_FALSE(App::BlockUseWeaponTiers());
    // The switch for use was set to false just above, so the answer true can only come from the
    // purchase switch: either of the two blocks use.
    App::SetBlockBuyWeaponTiers(true);
    EXPECT_TRUE(App::BlockUseWeaponTiers()) << "blocking purchases blocks use whatever its own field holds";
    EXPECT_TRUE(App::SuperiorTierWeaponsOnlyBuyableWithHard());
    EXPECT_FALSE(App::DynamicDiffcultyEnabled());
    EXPECT_EQ(App::RegionResorting(), 0);
    EXPECT_TRUE(App::NotifyStoreOffer());
    EXPECT_FALSE(App::IsLevelBanned(*App::SelectedLevel()));
}

TEST_F(AppHubSocialTest, TheDisplayNameComesFromTheFirstSourceThatHasOne) {
    App* hub = Hub();
    auto* facebook = hub->GetComponent<Hub::StandInFacebookManager>();
    auto* social = hub->GetComponent<Hub::StandInSocialManager>();
    ASSERT_NE(facebook, nullptr);
    ASSERT_NE(social, nullptr);
    struct Case {
        const char* name;
        bool facebookLoggedIn;
        std::string facebookName, socialName, deviceName;
        std::string expected;  // "Guest" means a drawn guest name
    };
    // The second row keeps the name "Ada" but is logged out, so the login state decides, not
    // whether a name is present. Rows three to five empty both networks' names to reach the device
    // name, and then the guest name.
    const std::vector<Case> cases = {
        {"the social network's name first", true, "Ada", "ada.g", "Ada's phone", "Ada"},
        {"not logged in: the game services' name", false, "Ada", "ada.g", "Ada's phone", "ada.g"},
        {"nobody signed in: the device name", false, "", "", "Ada's phone", "Ada's phone"},
        {"a device name with unknow", false, "", "", "<unknown>", "Guest"},
        {"no device name", false, "", "", "", "Guest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four inputs are written for each case, so nothing carries over from the row before.
        facebook->loggedIn = c.facebookLoggedIn;
        facebook->localUserName = c.facebookName;
        social->localUserName = c.socialName;
        Engine::SystemInfo::set_deviceName(c.deviceName);
        const std::string name = App::TryGetDeviceUserName();
        if (c.expected == "Guest") {
            // rfind with position 0 works as a starts-with test. The digits after the five letters
            // of "Guest" are then read as a number, so "Guest42" gives 42; stoi throws if none
            // follow, which also fails the test.
            ASSERT_EQ(name.rfind("Guest", 0), 0u) << name;
            const int number = std::stoi(name.substr(5));
            EXPECT_GE(number, 1);
            EXPECT_LE(number, 9998);
        } else {
            EXPECT_EQ(name, c.expected);
        }
    }
}

// SaveGame is not called, so the sign-in itself has to save. The save key is built from the user
// id, so the next run can read the file only if id and key changed together.
TEST_F(AppHubSocialTest, ASignInChangesTheUserIdAndSavesAtOnceUnderItsKey) {
    App* hub = Hub();
    App::User()->SetSoftCurrency(1234);
    hub->GetComponent<Hub::StandInSocialManager>()->SignIn("g.99", "Ada");
    EXPECT_EQ(hub->UserId(), "g.99");
    NextRun();
    Hub();
    EXPECT_EQ(App::Instance()->UserId(), "g.99");
    EXPECT_EQ(App::User()->SoftCurrency(), 1234) << "the save stays readable under the new id";
}

TEST_F(AppHubTest, TheInterfaceLanguageIsTheSystemsWhenTheGameHasItsTexts) {
    for (const char* language : {"Klingon", "English"}) {
        SCOPED_TRACE(language);
        // The hub picks the language when it starts, so each case needs a new run, with the system
        // language set before Hub(). No texts exist for "Klingon", which leads to English.
        NextRun();
        Engine::Application::set_systemLanguage(language);
        Hub();
        EXPECT_EQ(Engine::Localization::language(), "English");
    }
    Engine::Application::set_systemLanguage("English");
}

// Counts the hub's calls into its price test.
class CountingPricingTest final : public Hub::KeptRecord<Hub::IPricingTest> {
public:
    void ProcessGroup() override { ++groupAssignments; }
    void ResetNewUserOnly() override { ++newUserResets; }
    // The test reads only the two counters, so there is no chooser to hand out.
    std::unique_ptr<Store::PriceTest::IAP::IapIdChooserFactory> CreateChooserFactory() override { return nullptr; }
    int groupAssignments = 0;
    int newUserResets = 0;
};

TEST_F(AppHubTest, TheRemoteConfigurationChangeRegroupsThePriceTest) {
    Hub();
    auto counting = std::make_shared<CountingPricingTest>();
    // `counting` keeps the object alive to the end of the test, so this plain pointer stays valid
    // whatever the hub does with its copy.
    CountingPricingTest* test = counting.get();
    App::SetPricingTest(counting);
    // The event is raised by hand, without fetching a configuration. Each change regroups, but the
    // reset joins in only after the first mission is completed: the counters go from 1 and 0 to 2
    // and 1.
    HVFramework::Services::RemoteConfig::Changed().Invoke();
    EXPECT_EQ(test->groupAssignments, 1);
    EXPECT_EQ(test->newUserResets, 0) << "the first mission is not completed yet";
    App::User()->Regions().At(0)->NormalLevels()->At(0)->SetIsCompleted(true);
    HVFramework::Services::RemoteConfig::Changed().Invoke();
    EXPECT_EQ(test->groupAssignments, 2);
    EXPECT_EQ(test->newUserResets, 1);
}

TEST_F(AppHubTest, GoreDefaultsComeFromTheConfigurationUntilThePlayerChooses) {
    Hub();
    Parental* parental = App::Parental();
    ASSERT_NE(parental, nullptr);
    // Three entries make 0 to 2 the valid indexes, which the clamping checks at the end of this
    // test build on.
    ASSERT_EQ(parental->Levels().size(), 3u);
    EXPECT_EQ(parental->GetLevel(), 2) << "a new player without any record";
    EXPECT_TRUE(parental->BloodOn());

    // No choice has been stored yet, so the default still follows the configuration and drops from
    // 2 to 0.
    UseSection("Parental", {{"DefaultEnabled", false}});
    EXPECT_EQ(parental->GetLevel(), 0);
    EXPECT_FALSE(parental->BloodOn());

    Engine::PlayerPrefs::SetInt("ParentalLevel", 1);
    EXPECT_EQ(parental->GetLevel(), 1) << "the platform preference comes before the configuration";
    EXPECT_EQ(parental->GetParentalLevel(), &parental->Levels()[1]);
    EXPECT_TRUE(parental->BloodOn());

    // From here on a choice is stored: it replaces the 1 just read and has to outlast the restart
    // below.
    parental->SetBloodOn(false);
    EXPECT_EQ(parental->GetLevel(), 0) << "the configuration's disabled level is stored";
    EXPECT_FALSE(parental->BloodOn());

    // The next run brings another configuration (a record is read once per run).
    NextRun();
    // Set between NextRun and Hub(), so the new run starts with it. Both levels lie outside the
    // list's range of 0 to 2.
    UseSection("Parental", {{"EnabledLevel", 7}, {"DisabledLevel", -3}, {"DefaultEnabled", true}});
    Hub();
    parental = App::Parental();
    EXPECT_EQ(parental->GetLevel(), 0) << "a later configuration does not change a stored choice";
    struct Case {
        bool on;
        int32_t stored;
        size_t entry;
    };
    // The stored number and the list entry part ways here: 7 stays 7 but resolves to entry 2, and
    // -3 stays -3 but resolves to entry 0. BloodOn goes by the stored number, not by the entry.
    for (const Case& c : {Case{true, 7, 2}, Case{false, -3, 0}}) {
        parental->SetBloodOn(c.on);
        EXPECT_EQ(parental->GetLevel(), c.stored);
        EXPECT_EQ(parental->GetParentalLevel(), &parental->Levels()[c.entry]) << "clamped to the list";
        EXPECT_TRUE(parental->BloodOn()) << "any level but 0 counts as blood on";
    }
}

// The hub hands the bundle catalogue a handle: destroying the hub alone (the catalogue stays on its
// object) leaves the catalogue answering as without a hub, with nothing cleared by hand.
TEST_F(AppHubTest, TheBundleCatalogueAnswersAsWithoutAHubOnceTheHubIsDestroyed) {
    App* hub = Hub();
    // The handle turns empty when its object is destroyed, so the check after the hub's end shows
    // that the catalogue itself is still there.
    Engine::Ref<::Bundles> catalogue(App::Bundles());
    ASSERT_TRUE(catalogue);
    ASSERT_TRUE(catalogue->IsAppValid());

    Engine::DestroyImmediate(hub);
    ASSERT_TRUE(catalogue) << "only the hub component was destroyed";
    EXPECT_FALSE(catalogue->IsAppValid());
    EXPECT_FALSE(catalogue->CanDownload());
    EXPECT_TRUE(catalogue->GetImportantWeapons().empty());
    // These calls must cope without a hub. The frames stepped afterwards give any work they might
    // have started time to reach the queue.
    catalogue->DeleteUnusedBundles();
    catalogue->DoCustomCache();
    TestSupport::Driver::StepFrames(3);
    EXPECT_TRUE(catalogue->DownloadQueue().empty());
}
