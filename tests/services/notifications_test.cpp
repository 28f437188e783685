// The local-notification service over the recording plugin (fake clock), and the game's schedule and
// launch routing on the real hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/system_info.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/text_format.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/startup/main_page.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "platform/local_notifications.hpp"
#include "services/notifications/local_notifications.hpp"
#include "services/notifications/notification_manager.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/shipped_types.hpp"
#include "tests/support/stand_in_offers.hpp"
#include "tests/support/stand_in_wheel.hpp"
#include "tests/ui/framework/scripted_store.hpp"
#include "tests/support/remote_sections.hpp"

namespace {

using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;
using HVFramework::Services::LocalNotification::GameNotification;
using HVFramework::Services::LocalNotification::LocalNotifications;
using HVFramework::Services::LocalNotification::NotificationManager;
using Platform::LocalNotificationRequest;
using System::DateTime;
using System::TimeSpan;

// Checks which local notifications are scheduled when the application is paused, and how a launch
// from one is handled. Pausing cancels what is pending, asks the registered schedulers, drops what
// is not in the future and adds the retention series; resuming cancels again. The plugin records
// the requests, and a fake clock lets delays be compared to the millisecond. A run must have its
// launch data in place before the notification manager is created. The first fixture covers the
// service with hand-made schedulers; the second builds on it, starts the hub and checks the game's
// own schedule.
Platform::RecordingLocalNotifications& Plugin() { return Platform::LocalNotificationPlugin(); }

// The callback data carries the id the notification was given, so this list shows both what was
// scheduled and in which order.
std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const LocalNotificationRequest& r : Plugin().Scheduled()) ids.push_back(r.callbackData);
    return ids;
}

class NotificationsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        StartRun();
    }
    // A run's services: the analytics front door with the test's recorder, then the notification manager
    // (which reads the launch data at its creation), after the launch a test scripts.
    void StartRun(std::optional<Platform::NotificationLaunchData> launch = std::nullopt) {
        Plugin().SetLaunchData(std::move(launch));
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(logger);
        NotificationManager::Create();
        // The first frame already counts: it makes the first cancel, and a launch's click event is
        // in the recorder after it.
        TestSupport::Driver::StepFrames(1);
    }
    void NextRun(std::optional<Platform::NotificationLaunchData> launch = std::nullopt) {
        // The engine restarts on the same data folder, and the fresh recorder leaves the events of
        // the run before out of the counts.
        RestartEngineOn(dataDir());
        logger = std::make_shared<RecordingAnalysticLogger>();
        StartRun(std::move(launch));
    }
    static void UseRemote(const std::string& sectionText) {
        TestSupport::UseRemoteSectionText("HVNotifications", sectionText);
    }
    static DateTime Now() { return HVFramework::Core::AppDateTime::UtcNow(); }
    // The due time is worked out from the clock at the moment of the call. In a scheduler that is
    // when the application is left, so one hour gives a delay of 3600000 ms.
    static GameNotification Due(const std::string& id, TimeSpan in) {
        return GameNotification{"message of " + id, "title of " + id, id, Now() + in};
    }
    // Pausing is what triggers the scheduling, so a test puts its settings, schedulers and game
    // state in place before this call.
    static void Leave() { Engine::SetApplicationPause(true); }
    static void Return() { Engine::SetApplicationPause(false); }

    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<RecordingAnalysticLogger> logger = std::make_shared<RecordingAnalysticLogger>();
};

// ---- the service ----

TEST_F(NotificationsTest, LeavingSchedulesTheSchedulersFutureNotificationsInOrderThenTheRetentionSeries) {
    int firstAsked = 0;
    // Just the addresses of these two are used, as the keys that tell one scheduler from another;
    // their equal values do not matter.
    const int first = 0, second = 0;
    NotificationManager::RegisterLocalScheduler(&first, [&] {
        ++firstAsked;
        return std::vector<GameNotification>{Due("now", TimeSpan()), Due("a", TimeSpan::FromHours(1)),
                                              Due("past", TimeSpan::FromSeconds(-1))};
    });
    NotificationManager::RegisterLocalScheduler(&second, [] { return std::vector<GameNotification>{Due("b", TimeSpan::FromHours(2))}; });
    // The key is taken already, so this registration is ignored and "twice" must not show up in
    // the list.
    NotificationManager::RegisterLocalScheduler(&first, [] { return std::vector<GameNotification>{Due("twice", TimeSpan::FromHours(3))}; });

    Leave();
    EXPECT_EQ(firstAsked, 1) << "the same scheduler registered twice is asked once";
    // The settings asset's record: eight days, its own messages.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b", "retention 1", "retention 2", "retention 3", "retention 4",
                                               "retention 5", "retention 6", "retention 7", "retention 8"}))
        << "a notification due exactly now, or earlier, is dropped";
    const auto& scheduled = Plugin().Scheduled();
    for (int day = 1; day <= 8; ++day) {
        // Two scheduler notifications come first at 0 and 1, so day 1 is at index 2 and day 8 at
        // index 9.
        const LocalNotificationRequest& r = scheduled[static_cast<std::size_t>(day + 1)];
        EXPECT_EQ(r.delayMilliseconds, static_cast<int64_t>(day) * 24 * 3600 * 1000);
        EXPECT_FALSE(r.message.empty());
    }

    // Every value the plugin is handed.
    LocalNotificationRequest expected;
    // The id is chosen by the service and cannot be predicted here; it is copied over, and its
    // range and uniqueness are checked further down.
    expected.id = scheduled[0].id;
    expected.delayMilliseconds = 3600 * 1000;
    expected.title = "title of a";
    expected.message = expected.ticker = "message of a";
    expected.multiLine = expected.sound = expected.vibrate = expected.light = expected.exact = true;
    expected.vibrationPattern = {1000, 1000};
    expected.lightColor = 0xFF00FF00u;
    expected.lightOnMilliseconds = expected.lightOffMilliseconds = 3000;
    expected.smallIcon = "anp_event";
    expected.smallIconColor = 0xFFFFFFFFu;
    expected.largeIcon = "app_icon";
    expected.importance = Platform::NotificationImportance::High;
    expected.callbackData = "a";
    expected.groupName = "Kestrova";
    expected.groupSummary = "{0} new notifications";
    expected.channelId = "com.halvane.kestrova";
    expected.activityClass = Platform::kPlayerActivityClass;
    EXPECT_EQ(scheduled[0], expected);

    std::vector<int32_t> ids;
    for (const LocalNotificationRequest& r : scheduled) {
        EXPECT_GE(r.id, 0);
        EXPECT_LE(r.id, 2147483646);
        ids.push_back(r.id);
    }
    // Sorting puts equal ids side by side, where adjacent_find would see them.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "every id is fresh";
}

TEST_F(NotificationsTest, EveryPauseChangeCancelsAllAndLeavingRebuildsTheSet) {
    const int owner = 0;
    NotificationManager::RegisterLocalScheduler(&owner, [] { return std::vector<GameNotification>{Due("a", TimeSpan::FromHours(1))}; });
    EXPECT_EQ(Plugin().CancelCount(), 1) << "the first frame cancels";
    Leave();
    EXPECT_EQ(Plugin().CancelCount(), 2);
    // One from the scheduler and eight from the retention series; if leaving again added to the
    // set, the later count would be 18.
    EXPECT_EQ(Plugin().Scheduled().size(), 9u);
    Return();
    EXPECT_EQ(Plugin().CancelCount(), 3);
    EXPECT_TRUE(Plugin().Scheduled().empty()) << "nothing stays pending while the game runs";
    Leave();
    EXPECT_EQ(Plugin().Scheduled().size(), 9u) << "rebuilt, not added to";
}

TEST_F(NotificationsTest, SettingsAndTheDeviceDecideWhatIsScheduled) {
    struct Case {
        const char* remote;
        const char* os;
        std::vector<std::string> ids;
    };
    // Retention days are taken in the order the section lists them, so [3, 1] gives day 3 first.
    // The last two rows switch nothing off; it is the system version, API 22 or 21, that leaves
    // the list empty.
    const Case cases[] = {
        {R"({"retentionEnable": false})", "Android OS 9 / API-28", {"a"}},
        {R"({"localEnable": false})", "Android OS 9 / API-28", {}},
        {R"({"retentionDays": [3, 1], "retentionNotifications": [{"message": "m"}]})", "Android OS 9 / API-28",
         {"a", "retention 3", "retention 1"}},
        // A remote record starts from a new record, whose retention list is empty.
        {R"({"retentionDays": [3, 1]})", "Android OS 9 / API-28", {"a"}},
        {"{}", "Android OS 5.1.1 / API-22 (LMY47V)", {}},
        {"{}", "Android OS 5.0 / API-21", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.remote) + " on " + c.os);
        NextRun();
        // The system version and the section are set after the restart and before Leave, where the
        // schedule is decided.
        Engine::SystemInfo::set_operatingSystem(c.os);
        UseRemote(c.remote);
        const int owner = 0;
        NotificationManager::RegisterLocalScheduler(&owner, [] { return std::vector<GameNotification>{Due("a", TimeSpan::FromHours(1))}; });
        const int cancels = Plugin().CancelCount();
        Leave();
        EXPECT_EQ(Ids(), c.ids);
        EXPECT_EQ(Plugin().CancelCount(), cancels + 1) << "the cancel runs whatever is scheduled";
    }
}

TEST_F(NotificationsTest, ARetentionProviderReplacesTheSettingsMessages) {
    // The service puts in its own id and due date for the day, so the provider can leave the date
    // unset.
    NotificationManager::RegisterCustomRetentionMessages([] {
        return std::optional<std::vector<GameNotification>>{{GameNotification{"come back", "Kestrova", "ignored", {}}}};
    });
    UseRemote(R"({"retentionDays": [2], "retentionNotifications": [{"message": "from the settings"}]})");
    Leave();
    ASSERT_EQ(Plugin().Scheduled().size(), 1u);
    EXPECT_EQ(Plugin().Scheduled()[0].message, "come back");
    EXPECT_EQ(Plugin().Scheduled()[0].callbackData, "retention 2") << "each day gives its own id";

    // Registering again replaces the provider, unlike a local scheduler, where the first
    // registration under a key stays.
    NotificationManager::RegisterCustomRetentionMessages([] { return std::optional<std::vector<GameNotification>>{}; });
    Leave();
    ASSERT_EQ(Plugin().Scheduled().size(), 1u);
    EXPECT_EQ(Plugin().Scheduled()[0].message, "from the settings") << "none from the provider falls back to the settings";
}

TEST_F(NotificationsTest, ADueDateOutsideTheDateRangeIsDroppedWithAWarningAndTheRestIsScheduled) {
    // 3000000 days are over 8200 years, which takes the due date past the last one the date type
    // can hold. It sits between two valid days to show that day 2 is still reached.
    UseRemote(R"({"retentionDays": [1, 3000000, 2], "retentionNotifications": [{"message": "m"}]})");
    const int owner = 0;
    NotificationManager::RegisterLocalScheduler(&owner, [] {
        return std::vector<GameNotification>{GameNotification{"m", "t", "corrupt", DateTime::MaxValue()},
                                             Due("a", TimeSpan::FromHours(1))};
    });
    Leave();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "retention 1", "retention 2"}));
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Warning, "\"corrupt\" is due outside the date range"));
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Warning, "\"retention 3000000\" is due outside"));
}

TEST_F(NotificationsTest, ARemoteSectionOfTheWrongShapeIsReportedOnceAndTheAuthoredSettingsApply) {
    // In turn: a text where a list is needed, a text for a switch, an array in place of the
    // object, and a number as a message.
    const char* shapes[] = {R"({"retentionDays": "daily"})", R"({"localEnable": "yes"})", R"([1, 2])",
                            R"({"retentionNotifications": [{"message": 5}]})"};
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        NextRun();
        UseRemote(shape);
        TestSupport::ExpectError("\"HVNotifications\" cannot be read");
        // Counted after the section is set and before leaving, so the difference of one shows that
        // the section is read, and its error logged, during Leave.
        const int errors = TestSupport::LogCapture::Get().Count(Engine::LogType::Error);
        Leave();
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), errors + 1);
        EXPECT_EQ(Plugin().Scheduled().size(), 8u) << "the settings asset's eight retention days";
    }
}

TEST_F(NotificationsTest, ALaunchFromANotificationIsLoggedOnceAndExposesItsId) {
    // The event and the exposed id use the text of the launch data; the number 17 is not reported.
    NextRun(Platform::NotificationLaunchData{17, "retention 5"});
    EXPECT_EQ(NotificationManager::NotificationCallBackData(), "retention 5");
    ASSERT_EQ(logger->Count("NotificationClick"), 1);
    EXPECT_EQ(logger->Events().back().parameters, (HVFramework::Services::Analystics::AnalysticParameters{{"NotificationName", "retention 5"}}));
    Return();
    Leave();
    EXPECT_EQ(logger->Count("NotificationClick"), 1) << "a tap while the app runs is not recorded";

    NextRun();
    EXPECT_EQ(NotificationManager::NotificationCallBackData(), std::nullopt) << "a plain launch";
    EXPECT_EQ(logger->Count("NotificationClick"), 0);
}

TEST_F(NotificationsTest, LaunchDataWithoutCallbackDataIsIgnoredWithAWarning) {
    // The expectation is set up before the restart, because the launch data is read while the new
    // run starts.
    TestSupport::ExpectWarning("without callback data");
    NextRun(Platform::NotificationLaunchData{3, ""});
    EXPECT_EQ(NotificationManager::NotificationCallBackData(), std::nullopt);
    EXPECT_EQ(logger->Count("NotificationClick"), 0);
}

// ---- the game's schedule on the hub ----

class GameNotificationsTest : public NotificationsTest {
protected:
    void StartHub() {
        ASSERT_NE(App::Instance(), nullptr);
        store = MenusSceneTests::InstallScriptedStore();
        offers = TestSupport::UseStandInOffers();
        TestSupport::Driver::StepFrames(2);
        component = Engine::FindObjectOfType<LocalNotifications>();
        ASSERT_NE(component, nullptr) << "the hub's template carries the game's schedule";
    }
    static std::string L(const std::string& key) { return Engine::Localization::Get(key); }
    // Some kinds have several texts to pick from, so a test accepts whichever key of the list was
    // used.
    static bool OneOf(const std::string& key, const std::vector<std::string>& keys) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    MenusSceneTests::ScriptedStore* store = nullptr;
    Hub::StandInOffers* offers = nullptr;
    LocalNotifications* component = nullptr;
};

TEST_F(GameNotificationsTest, LeavingSchedulesEachKindInTheScheduleOrderThenTheGamesRetentionMessages) {
    StartHub();
    User::Profile& profile = *App::User();
    profile.SetEnergy(0);
    WeaponDatas::WeaponData* weapon = profile.AllWeapons().at(0);
    // Of the three orders two are still on their way and are notified: this part and, below, the
    // whole weapon. Together with energy, daily bonus, wheel and sale they make the six before the
    // retention days.
    store->pending.push_back(MenusSceneTests::PartOrder(weapon, false));
    store->pending.push_back(MenusSceneTests::PartOrder(weapon, true));  // ready: not notified
    store->pending.push_back(std::make_shared<Store::Order>(weapon, MenusSceneTests::kFarAhead, 1));
    auto* wheel = TestSupport::UseStandInWheel();
    ASSERT_NE(wheel, nullptr);
    // The spin date is given in UTC and the sale time below in local time; the expected delays of
    // 3 and 5 hours hold if each is treated as its own kind.
    wheel->nextSpinBonusDate = Now() + TimeSpan::FromHours(3);
    offers->nextWeaponSaleTime = HVFramework::Core::AppDateTime::LocalNow() + TimeSpan::FromHours(5);

    Leave();
    const auto& s = Plugin().Scheduled();
    ASSERT_EQ(s.size(), 6u + 8u);

    EXPECT_TRUE(OneOf(s[0].callbackData, component->_energyRechardedMessages));
    EXPECT_EQ(s[0].message, L(s[0].callbackData));
    EXPECT_TRUE(OneOf(s[0].title, {L("EnergyRechargedNotificationTitle0"), L("EnergyRechargedNotificationTitle1")}));
    EXPECT_EQ(s[0].delayMilliseconds, static_cast<int64_t>((profile.FullRechargeEnergyTime() - Now()).TotalMilliseconds()));

    const Store::IBuyable* part = weapon->UpgradableParts().at(0).get();
    // The part's title goes into the text as it is, while a weapon's title is itself a key and is
    // localized first.
    const std::string partTitle = weapon->UpgradableParts().at(0)->Title();
    EXPECT_TRUE(OneOf(s[1].callbackData, component->_storeDeliveredMessages));
    EXPECT_EQ(s[1].message, Engine::FormatText(L(s[1].callbackData), {partTitle}));
    EXPECT_TRUE(OneOf(s[1].title, {L("StoreItemDeliverNotificationTitle0"), L("StoreItemDeliverNotificationTitle1")}))
        << "a weapon part takes the part titles";
    EXPECT_EQ(s[1].delayMilliseconds, static_cast<int64_t>((store->pending[0]->ReadyTime() - Now()).TotalMilliseconds()));
    EXPECT_EQ(store->pending[0]->Item(), part);
    EXPECT_EQ(s[2].message, Engine::FormatText(L(s[2].callbackData), {L(weapon->Title())})) << "the item's title is {0}";
    EXPECT_TRUE(OneOf(s[2].title, {L("StoreDeliverNotificationTitle0"), L("StoreDeliverNotificationTitle1")}));

    EXPECT_EQ(s[3].callbackData, "DailyBonusNotification");
    EXPECT_EQ(s[3].title, L("DailyBonusNotificationTitle"));
    EXPECT_EQ(s[3].message, L("DailyBonusNotification"));
    EXPECT_EQ(s[3].delayMilliseconds, 24LL * 3600 * 1000);

    EXPECT_EQ(s[4].callbackData, "notifyWheelSpin");
    EXPECT_EQ(s[4].title, L("SpinBonusNotificationTitle"));
    EXPECT_EQ(s[4].message, L("SpinBonusNotification"));
    EXPECT_EQ(s[4].delayMilliseconds, 3LL * 3600 * 1000);

    EXPECT_EQ(s[5].callbackData, "NotifyStoreOffer");
    EXPECT_EQ(s[5].title, L("StoreNewOfferNotificationTitle1"));
    EXPECT_EQ(s[5].message, L("StoreNewOfferNotificationMessage1"));
    EXPECT_EQ(s[5].delayMilliseconds, 5LL * 3600 * 1000) << "the local sale time is converted to UTC";

    for (int day = 1; day <= 8; ++day) {
        // The game's six notifications take 0 to 5, so day 1 is at index 6.
        const LocalNotificationRequest& r = s[static_cast<std::size_t>(5 + day)];
        EXPECT_EQ(r.callbackData, "retention " + std::to_string(day));
        // A message and its title belong together, so a text from one pair with the title of
        // another does not pass.
        const bool authored = (r.message == L("RetentionNotificationMessage0") && r.title == L("RetentionNotificationTitle0")) ||
                              (r.message == L("RetentionNotificationMessage1") && r.title == "Kestrova") ||
                              (r.message == L("RetentionNotificationMessage2") && r.title == L("RetentionNotificationTitle2"));
        EXPECT_TRUE(authored) << "the game's localized messages; an empty title key gives the product name: " << r.title;
    }
}

TEST_F(GameNotificationsTest, EachKindFollowsItsSwitchAndItsState) {
    StartHub();
    auto* wheel = TestSupport::UseStandInWheel();
    ASSERT_NE(wheel, nullptr);
    // With the retention series off, the list holds the game's own kinds and nothing else.
    UseRemote(R"({"retentionEnable": false})");
    App::User()->SetEnergy(App::User()->MaxEnergy());
    Leave();
    EXPECT_EQ(Ids(), std::vector<std::string>{"DailyBonusNotification"})
        << "full energy, no order, a spin waiting (the largest date) and no sale planned give only the bonus";

    App::User()->SetEnergy(0);
    wheel->nextSpinBonusDate = Now() + TimeSpan::FromHours(1);
    offers->nextWeaponSaleTime = HVFramework::Core::AppDateTime::LocalNow() + TimeSpan::FromHours(1);
    App::SetNotifySpinBonus(false);
    App::SetNotifyDailyBonus(false);
    Leave();
    // The energy key is one of several, so the first entry is taken from the list itself; the
    // check fixes the number of entries and the second one.
    EXPECT_EQ(Ids(), (std::vector<std::string>{Ids().at(0), "NotifyStoreOffer"}));
    // The daily bonus stays off from the step before, and with energy and sale switched off the
    // wheel is the one kind left.
    App::SetNotifyStoreOffer(false);
    App::SetNotifyEnergyRecharged(false);
    App::SetNotifySpinBonus(true);
    Leave();
    EXPECT_EQ(Ids(), std::vector<std::string>{"notifyWheelSpin"});
}

TEST_F(GameNotificationsTest, ALaunchFromANotificationOpensItsScreen) {
    struct Case {
        const char* callbackData;
        App::MenusScreen screen;
    };
    // Delivery, wheel and sale keys have a screen of their own; energy, retention and unknown keys
    // end at the hub.
    const Case cases[] = {
        {"StoreDeliverNotificationMessage1", App::MenusScreen::MissionUpgrade},
        {"notifyWheelSpin", App::MenusScreen::Spin},
        {"NotifyStoreOffer", App::MenusScreen::Shop},
        {"EnergyRechargedNotificationMessage0", App::MenusScreen::Hub},
        {"retention 5", App::MenusScreen::Hub},
        {"\x01 not a key", App::MenusScreen::Hub},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callbackData);
        // The launch data must be there before the hub starts, since the start-up screen is chosen
        // from it.
        NextRun(Platform::NotificationLaunchData{1, c.callbackData});
        StartHub();
        EXPECT_EQ(MainPage::StartupScreen(), c.screen);
    }
    // The text comes from the first case, so this relies on the log capture keeping its lines
    // across the restarts.
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "Notification Click Step 3 MissionUpgrade"));
}

}  // namespace
