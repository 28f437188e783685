/*
 * Rebuilds the phone's pending notifications each time the app is left and clears them when it
 * comes back. Pause and quit both lead to ScheduleAll, which reads the settings once and passes
 * them through the registered schedulers' notifications and the retention series; both end in
 * ScheduleLocalNotification, which fills the plugin's request. Schedulers, retention provider and
 * launch data sit in one static registry, apart from the manager object, so components can
 * register through static calls. The launch data is read in Awake, ahead of the components that
 * ask for it in Start.
 */
#include "services/notifications/notification_manager.hpp"

#include <algorithm>

#include "engine/app/system_info.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/core/build_info.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "framework/util/utils_random.hpp"
#include "platform/local_notifications.hpp"

namespace HVFramework::Services::LocalNotification {
namespace {

// A vector keeps the schedulers in registration order. The owner pointer serves only as a key for
// comparison and is never dereferenced.
struct Registry {
    std::vector<std::pair<const void*, NotificationManager::Scheduler>> schedulers;
    NotificationManager::RetentionProvider retentionProvider;
    std::optional<std::string> callbackData;
};

// Built on first use, so a registration cannot arrive before the registry exists.
Registry& State() {
    static Registry registry;
    return registry;
}

// The constant exists only so that its initializer installs the hook at program start. A reset
// replaces the whole registry, dropping schedulers, provider and launch data together.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("LocalNotification.NotificationManager", [] { State() = Registry{}; });

bool NoNotificationsOnThisSystem() {
    const std::string& os = Engine::SystemInfo::operatingSystem();
    return os.find("API-21") != std::string::npos || os.find("API-22") != std::string::npos;
}

// Schedulers may pass on the largest date as a "no date" value, so reaching it counts as outside.
bool OutsideDateRange(System::DateTime date) { return date >= System::DateTime::MaxValue(); }

void WarnOutsideRange(const std::string& analyticsId) {
    Engine::Debug::LogWarning("NotificationManager: the notification \"" + analyticsId +
                              "\" is due outside the date range; it is not scheduled");
}

}  // namespace

// The first registration of an owner wins; a repeat is ignored, not swapped in. Empty functions
// are refused because ScheduleNotifications calls each entry unchecked, and calling an empty
// std::function throws.
void NotificationManager::RegisterLocalScheduler(const void* owner, Scheduler scheduler) {
    auto& schedulers = State().schedulers;
    const bool known = std::any_of(schedulers.begin(), schedulers.end(), [owner](const auto& s) { return s.first == owner; });
    if (!known && scheduler) schedulers.emplace_back(owner, std::move(scheduler));
}

void NotificationManager::UnregisterLocalScheduler(const void* owner) {
    std::erase_if(State().schedulers, [owner](const auto& s) { return s.first == owner; });
}

// There is one slot without an owner key, so the last caller decides.
void NotificationManager::RegisterCustomRetentionMessages(RetentionProvider provider) {
    State().retentionProvider = std::move(provider);
}

const std::optional<std::string>& NotificationManager::NotificationCallBackData() { return State().callbackData; }

void NotificationManager::Awake() {
    AutoCreateManager::Awake();
    HandleLaunch();
}

void NotificationManager::HandleLaunch() {
    const auto& launch = Platform::LocalNotificationPlugin().LaunchData();
    if (!launch) return;
    if (launch->callbackData.empty()) {
        Engine::Debug::LogWarning("NotificationManager: launch data without callback data is ignored");
        return;
    }
    // Stored before the event is logged and regardless of it: the tap still opens its screen when
    // there is no analytics manager.
    State().callbackData = launch->callbackData;
    if (auto* analytics = HVFramework::Core::Singleton<Analystics::AnalysticManager>::Instance())
        analytics->LogEvent(kClickEvent, {{"NotificationName", launch->callbackData}}, false);
}

void NotificationManager::Start() { Platform::LocalNotificationPlugin().CancelAll(); }

// Leaving at 10:00 with energy full at 10:30 schedules that notification; coming back at 10:20
// cancels it before it shows, and the next leave computes it anew.
void NotificationManager::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleAll();
    } else {
        Platform::LocalNotificationPlugin().CancelAll();
    }
}

void NotificationManager::OnApplicationQuit() {
    ScheduleAll();
    AutoCreateManager::OnApplicationQuit();
}

void NotificationManager::ScheduleAll() {
    // A pause followed by a quit runs this twice; clearing first keeps the second run from
    // doubling the first.
    Platform::LocalNotificationPlugin().CancelAll();
    // One read per leave: a remote section of the wrong shape is reported once, not per notification.
    const NotificationsConfig config = NotificationsConfig::Current();
    ScheduleNotifications(config);
    ScheduleRetentionNotifactions(config);
}

void NotificationManager::ScheduleNotifications(const NotificationsConfig& config) {
    const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
    // A copy: a scheduler that registers another during the call does not disturb the walk.
    const auto schedulers = State().schedulers;
    for (const auto& entry : schedulers) {
        for (const GameNotification& notification : entry.second()) {
            // Due exactly now counts as past. A notification whose date was never set still holds
            // the zero date and is dropped here too.
            if (notification.fireUTCDate <= now) continue;
            if (OutsideDateRange(notification.fireUTCDate)) {
                WarnOutsideRange(notification.analyticsId);
                continue;
            }
            ScheduleLocalNotification(config, notification);
        }
    }
}

void NotificationManager::ScheduleRetentionNotifactions(const NotificationsConfig& config) {
    if (!config.retentionEnable) return;
    std::optional<std::vector<GameNotification>> messages;
    // An empty list from the provider is an answer and ends the series at the check below; only
    // nullopt, or no provider, brings in the settings' messages, whose texts are sent as they
    // stand.
    if (const auto& provider = State().retentionProvider) messages = provider();
    if (!messages) messages = config.retentionNotifications;
    if (messages->empty()) return;
    const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
    for (int32_t days : config.retentionDays) {
        // Drawn anew for each day, so a message can repeat within the series. The default days 1
        // to 8 give up to eight notifications.
        GameNotification notification = HVFramework::Util::Utils::Sample(*messages);
        notification.analyticsId = kRetentionIdPrefix + std::to_string(days);
        // For day 3, leaving at 10:00 UTC gives 10:00 UTC three days later under the id "retention
        // 3". TryAdd yields nothing on overflow, so one absurd day is skipped and the others still
        // go out.
        const std::optional<System::DateTime> due = now.TryAdd(System::TimeSpan::FromDays(days));
        if (!due || OutsideDateRange(*due)) {
            WarnOutsideRange(notification.analyticsId);
            continue;
        }
        notification.fireUTCDate = *due;
        ScheduleLocalNotification(config, notification);
    }
}

void NotificationManager::ScheduleLocalNotification(const NotificationsConfig& config, const GameNotification& notification) {
    if (!config.localEnable) return;
    // The plugin takes a delay, not a date: a notification due 90 seconds from now is sent as
    // 90000 milliseconds.
    const System::TimeSpan delay = notification.fireUTCDate - HVFramework::Core::AppDateTime::UtcNow();
    if (NoNotificationsOnThisSystem()) return;
    Platform::RecordingLocalNotifications& plugin = Platform::LocalNotificationPlugin();
    Platform::LocalNotificationRequest request;
    // The id is not kept, since removal goes through CancelAll and not through single ids.
    request.id = plugin.NewId();
    request.delayMilliseconds = static_cast<int64_t>(delay.TotalMilliseconds());
    request.repeat = false;
    request.title = notification.title;
    request.message = notification.message;
    request.ticker = notification.message;
    request.multiLine = true;
    request.sound = true;
    request.vibrate = true;
    request.vibrationPattern = {1000, 1000};
    request.light = true;
    // The top byte is alpha, followed by red, green and blue.
    request.lightColor = 0xFF00FF00u;  // green
    request.lightOnMilliseconds = 3000;
    request.lightOffMilliseconds = 3000;
    request.smallIcon = Platform::kEventIcon;
    request.smallIconColor = 0xFFFFFFFFu;  // white
    request.largeIcon = "app_icon";
    request.exact = true;
    request.importance = Platform::NotificationImportance::High;
    // This text returns as the launch data when a tap starts the app; HandleLaunch stores and logs
    // it, and the start-up screen is chosen by it. Changing an id therefore changes both the
    // analytics and the tap's target.
    request.callbackData = notification.analyticsId;
    request.groupName = HVFramework::Core::BuildInfo::Data() ? HVFramework::Core::BuildInfo::Data()->ProductName() : std::string();
    request.groupSummary = "{0} new notifications";
    request.channelId = HVFramework::Core::BuildInfo::Data() ? HVFramework::Core::BuildInfo::Data()->iPhoneBundleIdentifier() : std::string();
    request.activityClass = Platform::kPlayerActivityClass;
    plugin.Schedule(std::move(request));
}

// ---- settings ----

Utilities::JsonValue NotificationsData::configObject() const {
    // The two JSON types are bridged through text: the record is dumped and parsed again. Due
    // dates are not part of the written form.
    nlohmann::json j = Config;
    return Utilities::JsonValue::parse(j.dump());
}

const NotificationsConfig& NotificationsData::Authored() {
    // The hook is installed once, on the first call. A reset destroys the cached record, so a
    // reference returned earlier must not be kept across it.
    static std::optional<NotificationsConfig> cache;
    [[maybe_unused]] static const bool reset = Engine::RegisterResetHook("LocalNotification.NotificationsData", [] { cache.reset(); });
    if (!cache) {
        const NotificationsData* asset = Engine::Resources::Exists("NotificationsData") ? ModuleData::Load<NotificationsData>() : nullptr;
        // Stores a copy of the record, so the cache does not depend on how long the asset stays
        // loaded.
        cache = asset ? asset->Config : NotificationsConfig{};
    }
    return *cache;
}

NotificationsConfig NotificationsConfig::Current() {
    return HVFramework::Services::RemoteConfig::Get<NotificationsConfig>(kRemoteKey, NotificationsData::Authored());
}

}  // namespace HVFramework::Services::LocalNotification
