#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <thread>

#include "engine/localization/localization.hpp"
#include "engine/ui/image.hpp"
#include "framework/core/build_info.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/startup/startup_services.hpp"
#include "framework/services/ads/ads.hpp"
#include "platform/ad_mediation.hpp"
#include "store/iap/iap.hpp"
#include "tests/game/state/startup_fixture.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace {

using namespace StartupTest;
using TestSupport::Driver;

// A server the tests never reach: with no network reachable, downloads from it fail as "no connection".
constexpr const char* kUnreachableServer = "http://127.0.0.1:9/";
// A file server folder that does not exist: downloads from it fail outright.
constexpr const char* kMissingServer = "file:///nonexistent-kestrova-bundle-server/";

class MainPageTest : public StartupFixture {
protected:
    // Steps until the page has handed over, or `seconds` of real time.
    bool RunUntilHandOver(float seconds = 60.0f) {
        return WaitFor([&] { return HandedOver(); }, seconds);
    }
    bool WaitForPopup(float seconds) { return WaitForVisible("Page/Popup", seconds); }
};

// Whether the configuration answers or not, the page goes on: at once when it answers, at the step
// limit when it is silent, and real time counts even while the time scale is 0 (a paused game).
TEST_F(MainPageTest, TheConfigurationStepWaitsForTheAnswerOrTheStepLimitInRealTime) {
    struct Case {
        const char* name;
        bool silent;
        float timeScale;
        float minWait, maxWait;  // seconds from entering step 2 to entering step 3
    };
    const Case cases[] = {
        {"answers", false, 1.0f, 0.0f, 0.5f},
        {"silent", true, 1.0f, 30.0f, 30.2f},
        {"silent, time scale 0", true, 0.0f, 30.0f, 30.2f},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) FreshDevice();
        first = false;
        if (c.silent) {
            // The configuration was fetched before the page listens: starting it again raises nothing.
            HVFramework::Services::RemoteConfig::Initialize();
            Driver::StepFrames(3);
        }
        Engine::Time::set_timeScale(c.timeScale);
        MainPage* opened = OpenStartScene();
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(WaitFor([&] { return Entered(2); }, 10.0f));
        ASSERT_TRUE(WaitFor([&] { return Entered(3); }, 40.0f));
        const float waited = EnteredAt(3) - EnteredAt(2);
        EXPECT_GE(waited, c.minWait);
        EXPECT_LE(waited, c.maxWait);
        EXPECT_EQ(page->ConfigUpdated(), !c.silent);
        ASSERT_TRUE(RunUntilHandOver());
        Engine::Time::set_timeScale(1.0f);
    }
}

TEST_F(MainPageTest, AFirstSessionNeverShowsTheDownloadBarEvenWhenDownloadsWouldFail) {
    server = kMissingServer;
    Relaunch();
    ASSERT_NE(OpenStartScene(), nullptr);
    bool barSeen = false;
    const bool handedOver = WaitFor(
        [&] {
            barSeen = barSeen || Visible("Page/Loading/Bar");
            return HandedOver();
        },
        60.0f);
    ASSERT_TRUE(handedOver);
    EXPECT_TRUE(App::IsFirstSession());
    EXPECT_FALSE(barSeen);
    EXPECT_EQ(page ? page->DownloadErrorTimes() : -1, 0);
    EXPECT_EQ(analytics->Count("DownloadError"), 0);
    // Entered once each, in order.
    std::vector<int> order;
    for (const auto& s : steps) order.push_back(s.first);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, MainPage::kHandOverStep}));
}

TEST_F(MainPageTest, TheServicesAreStartedBeforeTheConfigurationStep) {
    MainPage* opened = OpenStartScene();
    ASSERT_NE(opened, nullptr);
    // The configuration may already have answered (the hub's components read it at their creation), so
    // the page can pass step 2 within one frame: its message is read as the step is entered.
    std::string stepTwoMessage;
    Engine::Connection atStepTwo = opened->StepEntered.Subscribe([&](int step) {
        if (step == 2) stepTwoMessage = Text("Page/Loading/Message");
    });
    ASSERT_TRUE(WaitFor([&] { return Entered(2); }, 10.0f));
    EXPECT_TRUE(CrashReporting::Started());
    IAP* iap = HVFramework::Core::Singleton<IAP>::Instance();
    ASSERT_NE(iap, nullptr);
    EXPECT_TRUE(iap->Initializing() || iap->Initialized()) << "its creation starts the payment service";
    auto* ads = HVFramework::Core::Singleton<HVFramework::Services::Ads>::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->RegisteredProviders().size(), 1u) << "the shipped mediation provider";
    EXPECT_EQ(Platform::DefaultRecordingAdMediation().CountCalls("validate"), 1) << "initialised once";
    EXPECT_EQ(MenuThemeStarts(), 1) << "the loading page starts the menu music";
    EXPECT_EQ(stepTwoMessage, Engine::Localization::Get("StartLoadingText2"));
}

// A returning player downloads the start-up set from the shipped server with the bar and the sizes shown.
TEST_F(MainPageTest, AReturningPlayersDownloadShowsTheBarWithItsProgressAndSizes) {
    PlayFirstRunPastTutorial();
    ASSERT_NE(OpenStartScene(), nullptr);
    bool barSeen = false, fillSound = true;
    std::string downloadMessage;
    const bool handedOver = WaitFor(
        [&] {
            if (Visible("Page/Loading/Bar")) {
                barSeen = true;
                float fill = Engine::GameObject::Find("Page/Loading/Bar")->GetComponent<Engine::UI::Image>()->fillAmount();
                fillSound = fillSound && std::isfinite(fill) && fill >= 0.0f && fill <= 1.0f;
                std::string message = Text("Page/Loading/Message");
                if (message.rfind(Engine::Localization::Get("StartLoadingText5") + "  ", 0) == 0) downloadMessage = message;
            }
            return HandedOver();
        },
        60.0f);
    ASSERT_TRUE(handedOver);
    EXPECT_FALSE(App::IsFirstSession());
    EXPECT_TRUE(barSeen);
    EXPECT_TRUE(fillSound);
    EXPECT_NE(downloadMessage.find(" / "), std::string::npos) << downloadMessage;
    EXPECT_EQ(analytics->Count("DownloadError"), 0);
    ASSERT_TRUE(WaitFor([] { return !OpenedScreens().empty(); }, 10.0f));
    EXPECT_EQ(OpenedScreens(), (std::vector<int>{static_cast<int>(App::MenusScreen::Hub)}));
}

// The download step has no time limit: a slow server keeps the page at the download, bar shown, past
// the step limit, and the page hands over once the content has arrived.
TEST_F(MainPageTest, TheStartupDownloadHasNoTimeLimitAndTheBarFollowsIt) {
    const std::string bundle = ShippedServerBundle("Weapons");
    ASSERT_FALSE(bundle.empty());
    TestSupport::LoopbackHttpServer bundleServer;
    std::promise<void> gate;
    std::shared_future<void> released = gate.get_future().share();
    // Declared after the server, so it lets a held request go before the server stops.
    struct Release {
        std::promise<void>& gate;
        bool done = false;
        void Now() {
            if (!done) gate.set_value();
            done = true;
        }
        ~Release() { Now(); }
    } release{gate};
    bundleServer.Route("GET", ".*/Weapons", [released, bundle](const TestSupport::LoopbackRequest&) {
        released.wait();
        return BundleReply(bundle);
    });
    bundleServer.Start();

    StartReturningPlayerServedBy(bundleServer.Url("/"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(WaitFor([&] { return Entered(4); }, 10.0f));
    ASSERT_TRUE(PumpInRealTime([&] { return !bundleServer.Requests().empty(); }));
    Driver::StepSeconds(45.0f);
    EXPECT_FALSE(HandedOver());
    EXPECT_FALSE(Visible("Page/Popup"));
    EXPECT_TRUE(Visible("Page/Loading/Bar"));
    // The shipped bundles of the set count as available; the held one does not.
    const float fill = Engine::GameObject::Find("Page/Loading/Bar")->GetComponent<Engine::UI::Image>()->fillAmount();
    EXPECT_GT(fill, 0.0f);
    EXPECT_LT(fill, 1.0f);
    const std::string message = Text("Page/Loading/Message");
    EXPECT_EQ(message.rfind(Engine::Localization::Get("StartLoadingText5") + "  ", 0), 0u) << message;
    EXPECT_NE(message.find(" / "), std::string::npos) << message;

    release.Now();
    EXPECT_TRUE(PumpInRealTime([&] { return HandedOver(); }));
    EXPECT_EQ(analytics->Count("DownloadError"), 0);
}

// No connection and any other failure show different texts; both are counted and reported.
TEST_F(MainPageTest, ADownloadFailureShowsThePopupWithTheTextOfItsCause) {
    struct Case {
        const char* name;
        const char* server;
        bool reachable;
        const char* textKey;
        const char* status;
    };
    const Case cases[] = {
        {"no connection", kUnreachableServer, false, "StartNoConnection", "ErrorNoInternetConnection"},
        {"download failed", kMissingServer, true, "StartDownloadError", "ErrorDownloadFailed"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) FreshDevice();
        first = false;
        steps.clear();
        StartReturningPlayerServedBy(c.server, c.reachable);
        ASSERT_TRUE(WaitForPopup(60.0f));
        EXPECT_EQ(Text("Page/Popup/Text"), Engine::Localization::Get(c.textKey));
        EXPECT_NE(Engine::Localization::Get(c.textKey), c.textKey) << "the key has an English text";
        EXPECT_EQ(page->DownloadErrorTimes(), 1);
        EXPECT_EQ(page->CurrentStep(), 4);
        EXPECT_EQ(DialogOpenSounds(), 1);

        ASSERT_EQ(analytics->Count("DownloadError"), 1);
        const auto& event = analytics->Events().back();
        EXPECT_EQ(event.eventId, "DownloadError");
        EXPECT_FALSE(event.oneTime);
        EXPECT_EQ(event.parameters.at("Status"), c.status);
        EXPECT_EQ(event.parameters.at("FirstSession"), "0");
        EXPECT_EQ(event.parameters.at("Version"), HVFramework::Core::BuildInfo::AppVersion());
        EXPECT_EQ(event.parameters.at("LastBuildNumber"), HVFramework::Core::BuildInfo::LastRunBuildNumber());

        // The page waits for the player: nothing more happens without a retry.
        Driver::StepSeconds(10.0f);
        EXPECT_FALSE(HandedOver());
        EXPECT_EQ(analytics->Count("DownloadError"), 1);
    }
}

// A page authored without its popup has nobody to ask for a retry: it counts and reports the failure,
// says so once in the log, and stays.
TEST_F(MainPageTest, APageWithoutAPopupCountsAndReportsTheFailure) {
    PlayFirstRunPastTutorial();
    server = kMissingServer;
    Relaunch();
    std::string scene = kStartScene;
    const std::string popupField = R"("_popup": "#popup:UIMainPopup",)";
    scene.erase(scene.find(popupField), popupField.size());
    source->Set("scenes/Start.json", scene);
    TestSupport::ExpectError("MainPage: no popup to report the start-up download failure (ErrorDownloadFailed)");
    ASSERT_NE(OpenStartScene(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return analytics->Count("DownloadError") == 1; }, 60.0f));
    EXPECT_EQ(page->DownloadErrorTimes(), 1);
    Driver::StepSeconds(10.0f);
    EXPECT_FALSE(HandedOver());
    EXPECT_FALSE(Visible("Page/Popup"));
    EXPECT_EQ(analytics->Count("DownloadError"), 1);
}

// Each retry waits 2 s and then 3 s before asking again; from the fifth failure on the retry skips the
// download, shows the last step's message and hands over a second later.
TEST_F(MainPageTest, RetriesWaitTwoThenThreeSecondsAndTheFifthFailureHandsOver) {
    StartReturningPlayerServedBy(kMissingServer, true);
    for (int failure = 1; failure <= MainPage::kMaxDownloadErrors; ++failure) {
        SCOPED_TRACE("failure " + std::to_string(failure));
        ASSERT_TRUE(WaitForPopup(60.0f));
        EXPECT_EQ(page->DownloadErrorTimes(), failure);
        EXPECT_EQ(analytics->Count("DownloadError"), failure);
        const int step4Runs = TimesEntered(4);
        const float retried = Engine::Time::unscaledTime();
        ASSERT_TRUE(Click("Page/Popup/Retry"));
        EXPECT_FALSE(Visible("Page/Popup"));
        ASSERT_TRUE(WaitFor([&] { return TimesEntered(4) > step4Runs; }, 10.0f));
        EXPECT_NEAR(EnteredAt(4) - retried, MainPage::kRunDelay, 0.1f);
        if (failure < MainPage::kMaxDownloadErrors) {
            // The download is asked again only after the retry wait.
            Driver::StepSeconds(MainPage::kRetryDelay - 0.1f);
            EXPECT_FALSE(Visible("Page/Popup"));
            EXPECT_EQ(page->DownloadErrorTimes(), failure);
        }
    }
    ASSERT_TRUE(WaitFor([&] { return Entered(5); }, 10.0f));
    EXPECT_NEAR(EnteredAt(5) - EnteredAt(4), MainPage::kRetryDelay, 0.1f);
    EXPECT_EQ(Text("Page/Loading/Message"), Engine::Localization::Get("StartLoadingText6"));
    EXPECT_FALSE(Visible("Page/Popup"));
    ASSERT_TRUE(RunUntilHandOver(5.0f));
    EXPECT_NEAR(EnteredAt(MainPage::kHandOverStep) - EnteredAt(5), MainPage::kHandOverDelay, 0.1f);
    EXPECT_EQ(analytics->Count("DownloadError"), MainPage::kMaxDownloadErrors);
    ASSERT_TRUE(WaitFor([] { return !OpenedScreens().empty(); }, 10.0f));
    EXPECT_EQ(OpenedScreens(), (std::vector<int>{static_cast<int>(App::MenusScreen::Hub)}));
}

// Where the hand-over goes for a player past the tutorial: the screen another subsystem asked for, once;
// the arsenal when no weapon is selected; the hub otherwise.
TEST_F(MainPageTest, TheHandOverOpensTheMenusAtTheStartupScreenOnceThenAtTheHub) {
    struct Case {
        const char* name;
        bool keepWeapon;
        App::MenusScreen asked;
        App::MenusScreen opened;
    };
    const Case cases[] = {
        {"hub", true, App::MenusScreen::Hub, App::MenusScreen::Hub},
        {"shop from a notification", true, App::MenusScreen::Shop, App::MenusScreen::Shop},
        {"no selected weapon", false, App::MenusScreen::Hub, App::MenusScreen::Arsenal},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) FreshDevice();
        first = false;
        OpenedScreens().clear();
        PlayFirstRunPastTutorial(c.keepWeapon);
        EXPECT_EQ(MainPage::StartupScreen(), App::MenusScreen::Hub) << "per-run state starts over";
        MainPage::SetStartupScreen(c.asked);
        ASSERT_NE(OpenStartScene(), nullptr);
        ASSERT_TRUE(RunUntilHandOver());
        EXPECT_EQ(MainPage::StartupScreen(), App::MenusScreen::Hub);
        ASSERT_TRUE(WaitFor([] { return !OpenedScreens().empty(); }, 10.0f));
        EXPECT_EQ(OpenedScreens(), (std::vector<int>{static_cast<int>(c.opened)}));

        // The next hand-over of the run goes to the hub (or the arsenal, for want of a weapon).
        OpenedScreens().clear();
        steps.clear();
        ASSERT_NE(OpenStartScene(), nullptr);
        ASSERT_TRUE(RunUntilHandOver());
        ASSERT_TRUE(WaitFor([] { return !OpenedScreens().empty(); }, 10.0f));
        const App::MenusScreen next = c.keepWeapon ? App::MenusScreen::Hub : App::MenusScreen::Arsenal;
        EXPECT_EQ(OpenedScreens(), (std::vector<int>{static_cast<int>(next)}));
    }
}

TEST_F(MainPageTest, ANewPlayerWhoseTutorialBlocksTheMenusGoesStraightIntoTheFirstMission) {
    ASSERT_NE(OpenStartScene(), nullptr);
    ASSERT_TRUE(RunUntilHandOver());
    ASSERT_TRUE(App::User()->TutorialBlockMenuAccess());
    ASSERT_TRUE(WaitFor([&] { return events.Contains("scene loaded MissionCity"); }, 20.0f));
    LevelData* first = App::User()->Regions().At(0)->NormalLevels()->Top();
    EXPECT_EQ(App::CurrentLevel(), first);
    EXPECT_TRUE(OpenedScreens().empty());
    EXPECT_FALSE(events.Contains("scene loaded Menus"));
}

// The page goes; the hub and its notices stay and reach nothing of it.
TEST_F(MainPageTest, APageDestroyedWhileTheHubLivesStopsListening) {
    ASSERT_NE(OpenStartScene(), nullptr);
    ::Bundles* bundles = App::Bundles();
    ASSERT_NE(bundles, nullptr);
    ASSERT_TRUE(bundles->BundleLoadCompleted.HasListeners());
    const size_t withPage = bundles->BundleLoadCompleted.ListenerCount();
    Engine::DestroyImmediate(page->gameObject());
    EXPECT_FALSE(page);
    EXPECT_EQ(bundles->BundleLoadCompleted.ListenerCount(), withPage - 1);
    bundles->BundleLoadCompleted.Invoke();
    HVFramework::Services::RemoteConfig::Initialized().Invoke();
    Driver::StepSeconds(5.0f);
    EXPECT_TRUE(steps.empty());
}

}  // namespace
