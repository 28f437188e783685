/*
 * Tests the options screen through its controls: toggles, slider, labels, login panel, and cloud
 * backup and restore. The fixture sets up a local database server, service settings and a build
 * resource ahead of the hub, and takes them down again afterwards. Most tests set a known value,
 * open the screen, work a control and then read both the stored setting and the visible parts.
 * Successful cloud answers come through the server, so those tests play frames until a toast
 * appears, while error answers are passed straight to the screen's handlers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/localization/localization.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/ui/text.hpp"
#include "framework/app/file_system_finder.hpp"
#include "framework/core/build_info.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/menu/dialogs/ui_message_popup.hpp"
#include "framework/save/custom_prefs.hpp"
#include "framework/services/cloud_save/cloud_save_manager.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "platform/native_activity.hpp"
#include "platform/online_service_settings.hpp"
#include "tests/support/hosted_database_server.hpp"
#include "tests/support/hub_social_stand_ins.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/framework/options/ui_option_button.hpp"
#include "ui/framework/options/ui_options.hpp"
#include "tests/support/remote_sections.hpp"

namespace MenusSceneTests {
namespace {

namespace fs = std::filesystem;
using Kestrova::UI::Menus::UIMessagePopup;
using Kestrova::UI::Menus::UIOptions;

// Ends with a slash so that a part name can be added directly. Click and SetToggle take this full
// path, while Shown puts its own prefix in front of the bare part name.
constexpr const char* kWindow = "Menus/Windows/OptionsWindow/";

// The options screen of the shipped menus, with cloud save pointed at a loopback database stand-in
// and a build resource of version 1.2, build 345.
class OptionsTest : public MenusSceneTest {
protected:
    OptionsTest() : database("test-only-database-secret") {}
    // The login panel is scripted through the hub's stand-in of the social session.
    TestSupport::ScopedHubSocialStandIns socialStandIns;

    void BeforeHub() override {
        // The server is started before its UsersUrl goes into the CloudSave section. The secret in
        // the settings is the same one the server was built with, so the two must be changed
        // together.
        database.Start();
        auto settings = std::make_shared<Platform::OnlineServiceSettings>();
        settings->databaseSecret = "test-only-database-secret";
        settings->serviceIdentity = "kestrova-service";
        Platform::SetCurrentOnlineServiceSettings(settings);
        Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        const HVFramework::Utilities::JsonValue cloud = {{"ServerURL", database.UsersUrl()}, {"TimeOut", 15000}};
        TestSupport::UseRemoteSection("CloudSave", cloud);
        UseBuild(buildInfo);
    }
    void SetUp() override {
        MenusSceneTest::SetUp();
        OpenMenus();
    }
    void TearDown() override {
        // The activity, platform, service settings and content source are all set through static
        // calls and would carry over into the next test if they were not put back here.
        Platform::SetCurrentActivity(nullptr);
        Engine::Application::set_platform(platformBefore);
        database.Stop();
        Platform::SetCurrentOnlineServiceSettings(nullptr);
        if (build) Engine::Content::RemoveSource(build);
        MenusSceneTest::TearDown();
    }
    // Serves the build resource in front of the shipped one, before the build facts are first read.
    void UseBuild(const std::string& text) {
        build = std::make_shared<Engine::MemorySource>();
        build->Set("resources/BuildInfo.txt", text);
        Engine::Content::AddSource(build, 10);
    }
    // A failed assertion leaves only this helper. The calling test runs on with the failure
    // recorded.
    void ShowOptions() {
        Menus()->ShowScreen(App::MenusScreen::Options);
        Settle();
        ASSERT_EQ(CurrentName(), "Options");
        ASSERT_NE(Options(), nullptr);
    }
    // Leaves the options screen and comes back, which refreshes it.
    void ShowOptionsAgain() {
        Menus()->ShowScreen(App::MenusScreen::Hub);
        Settle();
        ShowOptions();
    }
    static UIOptions* Options() { return Engine::FindObjectOfType<UIOptions>(); }
    // A part that is not found gives false just like a hidden one, and so does a part under an
    // inactive parent. A misspelled name therefore passes a check for hidden, which is why many
    // tests also check the same part as shown.
    bool Shown(const std::string& part) {
        Engine::Transform* found = Menus()->transform()->Find("Windows/OptionsWindow/" + part);
        return found && found->gameObject()->activeInHierarchy();
    }
    // An empty string stands for no toast, whether the popup is missing, not showing or without a
    // label. This lets callers wait for a text that is not empty.
    static std::string Toast() {
        UIMessagePopup* toast = UIMessagePopup::Instance();
        return toast && toast->Showing() && toast->labelMessage ? toast->labelMessage->text() : std::string();
    }
    // Plays frames until the condition holds (cloud answers come from the network thread); false after
    // 10 s of real time.
    static bool PlayUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the first frame, so nothing is played when it already
        // holds. Game time moves one frame per pass however little real time has gone by.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Step(TestSupport::Driver::kFrame);
        }
        return true;
    }
    static bool SaveFileExists() { return fs::exists(HVFramework::Util::FileSystemFinder::SaveFilePath() + ".bin"); }

    // Read in BeforeHub, after all constructors have run, so a derived fixture can replace the
    // text in its own constructor.
    std::string buildInfo = "[BuildInfo]\nAppVersion: 1.2\nBuildNumber: 345\n";
    TestSupport::HostedDatabaseServer database;
    // Kept so that TearDown can remove this very source. It is null until UseBuild has run.
    std::shared_ptr<Engine::MemorySource> build;
    // Read while the fixture is constructed, before a test body can switch the platform, so
    // TearDown has the right value to restore.
    Engine::RuntimePlatform platformBefore = Engine::Application::platform();
};

TEST_F(OptionsTest, TheSoundAndMusicTogglesSwitchTheirIconsAndSettings) {
    // Both settings are written first, so the result does not depend on stored values.
    App::SetAudioEnabled(true);
    App::SetMusicEnabled(true);
    ShowOptions();
    EXPECT_TRUE(Shown("Sound/On"));
    EXPECT_FALSE(Shown("Sound/Off"));

    // There is no Settle before the checks, so the setting and the icons must change within the
    // toggle call itself.
    ASSERT_TRUE(SetToggle(std::string(kWindow) + "Sound", false));
    EXPECT_FALSE(App::AudioEnabled());
    EXPECT_TRUE(Shown("Sound/Off"));
    EXPECT_FALSE(Shown("Sound/On"));
    EXPECT_TRUE(App::MusicEnabled()) << "the music has its own toggle";

    ASSERT_TRUE(SetToggle(std::string(kWindow) + "Music", false));
    EXPECT_FALSE(App::MusicEnabled());
    EXPECT_TRUE(Shown("Music/Off"));
    EXPECT_FALSE(Shown("Music/On"));

    ShowOptionsAgain();
    EXPECT_TRUE(Shown("Sound/Off")) << "a refresh shows the stored setting";
    EXPECT_FALSE(Shown("Sound/On"));
}

TEST_F(OptionsTest, EachPairedChoiceWritesItsSettingShowsItsMarkAndSavesTheGame) {
    // The starting values are the opposite of the first choice in each pair: right before
    // Hand/Left, not inverted before InvertY/Inverted, touch before Control/Tilt. The second row
    // of a pair switches back, so each of the six presses changes a setting.
    App::SetHandRight(true);
    App::SetInvertYAxis(false);
    App::SetUseTouchControl(true);
    ShowOptions();
    EXPECT_TRUE(Shown("Hand/Right/Mark"));
    EXPECT_FALSE(Shown("Hand/Left/Mark"));

    struct Case {
        const char* toggle;
        // A function and not a value, because the setting has to be read after the press and not
        // when the table is built.
        std::function<bool()> setting;
        bool want;
        const char* markShown;
        const char* markHidden;
    };
    const std::vector<Case> cases = {
        {"Hand/Left", [] { return App::HandRight(); }, false, "Hand/Left/Mark", "Hand/Right/Mark"},
        {"Hand/Right", [] { return App::HandRight(); }, true, "Hand/Right/Mark", "Hand/Left/Mark"},
        {"InvertY/Inverted", [] { return App::InvertYAxis(); }, true, "InvertY/Inverted/Mark", "InvertY/Normal/Mark"},
        {"InvertY/Normal", [] { return App::InvertYAxis(); }, false, "InvertY/Normal/Mark", "InvertY/Inverted/Mark"},
        {"Control/Tilt", [] { return App::UseTouchControl(); }, false, "Control/Tilt/Mark", "Control/Touch/Mark"},
        {"Control/Touch", [] { return App::UseTouchControl(); }, true, "Control/Touch/Mark", "Control/Tilt/Mark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        // The save is deleted before each press, so finding one afterwards proves that this choice
        // wrote it and not an earlier one.
        fs::remove(HVFramework::Util::FileSystemFinder::SaveFilePath() + ".bin");
        ASSERT_FALSE(SaveFileExists());
        ASSERT_TRUE(SetToggle(std::string(kWindow) + c.toggle, true));
        EXPECT_EQ(c.setting(), c.want);
        EXPECT_TRUE(Shown(c.markShown));
        EXPECT_FALSE(Shown(c.markHidden));
        EXPECT_TRUE(SaveFileExists()) << "the choice is saved at once";
    }
}

TEST_F(OptionsTest, TheQualityTogglesShowAndSetTheEngineLevelClampedToHigh) {
    // Level 4 is above the levels that Low and Middle stand for and must still show as High.
    Engine::QualitySettings::SetQualityLevel(4);
    ShowOptions();
    auto on = [this](const char* name) {
        return Menus()->transform()->Find(std::string("Windows/OptionsWindow/Quality/") + name)->gameObject()
            ->GetComponent<Engine::UI::Toggle>()->isOn();
    };
    EXPECT_TRUE(on("High"));
    EXPECT_FALSE(on("Middle"));
    EXPECT_FALSE(on("Low"));

    // One press changes two toggles, as the group switches High off when Low goes on. Only the
    // toggle that goes on may set the level, so Low gives 0 and Middle then gives 1.
    ASSERT_TRUE(SetToggle(std::string(kWindow) + "Quality/Low", true));
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0) << "the level switched off by the group sets nothing";
    ASSERT_TRUE(SetToggle(std::string(kWindow) + "Quality/Middle", true));
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(OptionsTest, TheVersionLabelJoinsVersionAndBuildWithoutSpacesBesideTheUserId) {
    App::SetUserId("player-42");
    ShowOptions();
    auto* version = Menus()->transform()->Find("Windows/OptionsWindow/Version")->gameObject()->GetComponent<Engine::UI::Text>();
    EXPECT_TRUE(Shown("Version"));
    EXPECT_EQ(version->text(), "v1.2(345)");
    EXPECT_EQ(Menus()->transform()->Find("Windows/OptionsWindow/UserId")->gameObject()->GetComponent<Engine::UI::Text>()->text(),
              "player-42");
}

// The build resource here names a version but leaves the build number empty, which is enough to
// hide the label.
class OptionsWithoutBuildNumberTest : public OptionsTest {
protected:
    OptionsWithoutBuildNumberTest() { buildInfo = "[BuildInfo]\nAppVersion: 1.2\nBuildNumber:\n"; }
};

TEST_F(OptionsWithoutBuildNumberTest, TheVersionLabelHides) {
    // Confirms first that the replaced resource is the one being read, so that the hidden label
    // can be put down to the empty number.
    ASSERT_EQ(HVFramework::Core::BuildInfo::BuildNumber(), "");
    ShowOptions();
    EXPECT_FALSE(Shown("Version"));
}

TEST_F(OptionsTest, TheTouchSensitivityIsStoredWhenTheWindowCloses) {
    App::SetTouchSensivity(0.5f);
    ShowOptions();
    auto* slider = Menus()->transform()->Find("Windows/OptionsWindow/MoveSpeed")->gameObject()->GetComponent<Engine::UI::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // The new value differs from the stored 0.5, so the checks below show when it is written:
    // still 0.5 with the window open, and 1.5 once going to the hub has closed it.
    slider->set_value(1.5f);
    EXPECT_FLOAT_EQ(App::TouchSensivity(), 0.5f) << "not while the window is open";
    Menus()->ShowScreen(App::MenusScreen::Hub);
    Settle();
    EXPECT_FLOAT_EQ(App::TouchSensivity(), 1.5f);
}

TEST_F(OptionsTest, TheLoginStateShowsItsPanelAndLogoutRefreshesIt) {
    auto* facebook = App::Instance()->gameObject()->GetComponent<Hub::StandInFacebookManager>();
    ASSERT_NE(facebook, nullptr);
    // Set before the screen opens, so that its first refresh already finds a logged-in player.
    facebook->loggedIn = true;
    ShowOptions();
    EXPECT_TRUE(Shown("FacebookLoggedIn"));
    EXPECT_FALSE(Shown("FacebookLogin"));

    // One press has to reach the session, counted in logouts, and swap the two panels without the
    // screen being shown again.
    ASSERT_TRUE(Click(std::string(kWindow) + "FacebookLoggedIn/Logout"));
    EXPECT_EQ(facebook->logouts, 1);
    EXPECT_FALSE(Shown("FacebookLoggedIn"));
    EXPECT_TRUE(Shown("FacebookLogin"));

    // The flag is changed outside the screen, and the event is what tells the screen to look at it
    // again.
    facebook->loggedIn = true;
    facebook->SessionStateChanged.Invoke();
    EXPECT_TRUE(Shown("FacebookLoggedIn")) << "a session change refreshes the open window";
}

TEST_F(OptionsTest, ThePrivacyPolicyButtonOpensThePageAndTheLevelOpensTheWindowDirectly) {
    ShowOptions();
    // Cleared so that the single entry counted below comes from this click.
    Engine::Application::ClearOpenedURLs();
    ASSERT_TRUE(Click(std::string(kWindow) + "PrivacyPolicy"));
    ASSERT_EQ(Engine::Application::openedURLs().size(), 1u);
    EXPECT_TRUE(Engine::Application::openedURLs()[0].starts_with("https://")) << Engine::Application::openedURLs()[0];

    UIOptions* options = Options();
    // These two calls switch the window object itself off and on without going through ShowScreen,
    // so the manager must still be idle at the end.
    options->CloseOptionsInGame();
    EXPECT_FALSE(options->gameObject()->activeSelf());
    options->OpenOptionsInGame();
    EXPECT_TRUE(options->gameObject()->activeSelf());
    EXPECT_TRUE(Menus()->WindowsManager()->Idle()) << "no window manager is involved";
}

TEST_F(OptionsTest, ABackupToastsItsOutcomeAndHidesTheOverlay) {
    ShowOptions();
    ASSERT_TRUE(Click(std::string(kWindow) + "Backup"));
    // The answer arrives from the network thread, so frames are played until a toast is up. By
    // then the loading overlay must be gone and the server must hold a record under the player's
    // id.
    ASSERT_TRUE(PlayUntil([&] { return !Toast().empty(); }));
    EXPECT_EQ(Toast(), Engine::Localization::Get("OptBackupSucceed"));
    EXPECT_FALSE(Menus()->IsShowLoading());
    EXPECT_TRUE(database.Record("users/" + App::Instance()->UserId() + ".json").has_value());

    // The failure goes straight to the handler, so no server error has to be staged. Its toast
    // must replace the success toast still on screen, with no frame played in between.
    Options()->OnBackupAnswered(false, "Network error.");
    EXPECT_EQ(Toast(), Engine::Localization::Format("OptBackupError", {"Network error."}));
}

TEST_F(OptionsTest, ARestoreWithoutABackupOrThatFailsToastsWhy) {
    ShowOptions();
    // This restore really asks the server, which holds no record for the player yet.
    ASSERT_TRUE(Click(std::string(kWindow) + "Restore"));
    ASSERT_TRUE(PlayUntil([&] { return !Toast().empty(); }));
    EXPECT_EQ(Toast(), Engine::Localization::Get("OptRecoverNone")) << "nothing was ever backed up";
    EXPECT_FALSE(Menus()->IsShowLoading());
    EXPECT_FALSE(App::RestoredThisRun());

    // The answer Non means that there is no backup and gets the same toast as above, while the
    // network error is placed inside the general error message.
    const struct {
        const char* error;
        std::string toast;
    } cases[] = {
        {"Non", Engine::Localization::Get("OptRecoverNone")},
        {"Network error.", Engine::Localization::Format("OptRecoverError", {"Network error."})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        Options()->OnRestoreAnswered(false, c.error);
        EXPECT_EQ(Toast(), c.toast);
    }
}

TEST_F(OptionsTest, ASuccessfulRestoreCountsDownEachSecondThenRestarts) {
    // The recording activity receives the restart request, so the test can count the calls and
    // read their delay while the platform is set to Android.
    auto activity = std::make_shared<Platform::RecordingNativeActivity>();
    Platform::SetCurrentActivity(activity);
    Engine::Application::set_platform(Engine::RuntimePlatform::Android);
    ShowOptions();
    // The restore needs a record on the server, so a backup is made first.
    ASSERT_TRUE(Click(std::string(kWindow) + "Backup"));
    ASSERT_TRUE(PlayUntil([&] { return !Toast().empty(); }));
    ASSERT_EQ(Toast(), Engine::Localization::Get("OptBackupSucceed"));
    TestSupport::Driver::StepSeconds(UIMessagePopup::Instance()->aliveTime + 0.1f);  // the toast goes first
    ASSERT_EQ(Toast(), "");

    ASSERT_TRUE(Click(std::string(kWindow) + "Restore"));
    auto countdown = [](int seconds) { return Engine::Localization::Format("OptRecoverSucceed", {seconds}); };
    // Waits for the exact text with 3 and checks it every frame, so the time steps below are
    // counted from the start of the countdown, give or take a frame.
    ASSERT_TRUE(PlayUntil([&] { return Toast() == countdown(3); }));
    EXPECT_TRUE(App::RestoredThisRun());
    EXPECT_FALSE(Menus()->IsShowLoading());

    // The window may close meanwhile: the countdown goes on.
    Menus()->ShowScreen(App::MenusScreen::Hub);
    // The steps land just beside the full seconds: at 0.9 s the toast still says 3, at 1.1 s it
    // says 2, at 2.1 s it says 1, and at 3.1 s the restart has been requested.
    TestSupport::Driver::StepSeconds(0.9f);
    EXPECT_EQ(Toast(), countdown(3));
    TestSupport::Driver::StepSeconds(0.2f);
    EXPECT_EQ(Toast(), countdown(2));
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_EQ(Toast(), countdown(1));
    EXPECT_EQ(activity->RestartCount(), 0);
    TestSupport::Driver::StepSeconds(1.0f);
    ASSERT_EQ(activity->RestartCount(), 1);
    // This delay travels with the restart request. It is not part of the countdown, which has
    // ended by now.
    EXPECT_EQ(activity->calls().back().delaySeconds, 1.0f);
    // Two more seconds give a countdown that failed to stop the time to request a second restart.
    TestSupport::Driver::StepSeconds(2.0f);
    EXPECT_EQ(activity->RestartCount(), 1) << "one restart";
}

TEST_F(OptionsTest, TheFirstPressOfTheOptionsButtonClearsItsMarkForLaterShowings) {
    auto& prefs = HVFramework::Core::CustomPrefs::Instance();
    // The key is read through the constant here and by its literal name after the click. A changed
    // constant fails the test, since values already stored under the old name would no longer be
    // found.
    ASSERT_EQ(prefs.GetInt(Kestrova::UI::Menus::UIOptionButton::kOptionActKey, 0), 0);
    Menus()->ShowScreen(App::MenusScreen::Friends);
    Settle();
    const std::string button = "Menus/Windows/FriendsWindow/OptionsButton";
    EXPECT_TRUE(Visible(button + "/Mark"));

    // With no save on disk, one found after the click must have been written by it.
    fs::remove(HVFramework::Util::FileSystemFinder::SaveFilePath() + ".bin");
    ASSERT_TRUE(Click(button));
    Settle();
    EXPECT_EQ(prefs.GetInt("OptionAct", 0), 1);
    EXPECT_TRUE(SaveFileExists()) << "the first press is saved";
    EXPECT_EQ(CurrentName(), "Options");

    // The Friends screen is shown afresh, so the button has to take the state of its mark from the
    // stored value.
    Menus()->ShowScreen(App::MenusScreen::Friends);
    Settle();
    EXPECT_FALSE(Visible(button + "/Mark"));
    // Removed once more, because the first press left a save behind that would hide whether the
    // second press writes one.
    fs::remove(HVFramework::Util::FileSystemFinder::SaveFilePath() + ".bin");
    ASSERT_TRUE(Click(button));
    Settle();
    EXPECT_EQ(CurrentName(), "Options");
    EXPECT_FALSE(SaveFileExists()) << "later presses only open the screen";
}

}  // namespace
}  // namespace MenusSceneTests
