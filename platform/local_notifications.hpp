#pragma once
// The phone's local-notification plugin: shows a notification once after a delay, cancels everything the
// app scheduled, and tells which notification's tap launched the app. Headless it is a recording stand-in:
// it shows nothing and keeps every scheduled request, in order, until the next cancel-all.
//
// Ids are drawn from the engine's seeded generator (Engine::Random) in 0..2147483646 and are never one
// the plugin still keeps, so a seeded run repeats its ids. The engine's reset forgets the requests, the
// cancel count and the launch data.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The app's own activity: a tap on a notification opens it (the same one quit and restart go through).
inline constexpr const char* kPlayerActivityClass = "com.halvane.kestrova.KestrovaPlayerActivity";
// The plugin's own drawable for event notifications.
inline constexpr const char* kEventIcon = "anp_event";

enum class NotificationImportance { Default = 0, Low = 1, High = 2, Max = 3 };

struct LocalNotificationRequest {
    int32_t id = 0;
    int64_t delayMilliseconds = 0;
    bool repeat = false;
    std::string title;
    std::string message;
    std::string ticker;
    bool multiLine = false;
    bool sound = false;
    std::string soundName;  // empty: the device's default sound
    bool vibrate = false;
    std::vector<int64_t> vibrationPattern;  // milliseconds
    bool light = false;
    uint32_t lightColor = 0;  // ARGB
    int32_t lightOnMilliseconds = 0;
    int32_t lightOffMilliseconds = 0;
    std::string smallIcon;
    uint32_t smallIconColor = 0;  // ARGB
    std::string largeIcon;
    bool exact = false;
    NotificationImportance importance = NotificationImportance::Default;
    std::string callbackData;
    std::string groupName;
    std::string groupSummary;
    std::string channelId;
    std::string channelName;
    std::string activityClass;

    bool operator==(const LocalNotificationRequest&) const = default;
};

// What the tap that launched the app carried.
struct NotificationLaunchData {
    int32_t id = 0;
    std::string callbackData;
};

class RecordingLocalNotifications final {
public:
    // A random id from 0 to 2147483646 that the plugin does not keep yet.
    int32_t NewId() const;
    // Keeps the request (shown once after its delay on a phone).
    void Schedule(LocalNotificationRequest request);
    // Forgets every kept request and its id.
    void CancelAll();
    // The launch's tap, or none for a launch from the launcher.
    const std::optional<NotificationLaunchData>& LaunchData() const { return launch_; }

    // For the runner and tests: the launch to report, the requests kept, the number of cancel-alls.
    void SetLaunchData(std::optional<NotificationLaunchData> launch) { launch_ = std::move(launch); }
    const std::vector<LocalNotificationRequest>& Scheduled() const { return scheduled_; }
    int CancelCount() const { return cancels_; }
    void Clear();

private:
    std::vector<LocalNotificationRequest> scheduled_;
    std::optional<NotificationLaunchData> launch_;
    int cancels_ = 0;
};

// The process-wide stand-in.
RecordingLocalNotifications& LocalNotificationPlugin();

}  // namespace Platform
