#pragma once
// The local-notification service. Nothing of the app's stays pending while it runs: every scheduled
// notification is cancelled on its first frame and at every pause change. Going to the background (or
// quitting) asks the registered schedulers for their notifications, in registration order, schedules those
// due after now, then adds the retention series ("retention <days>", one message drawn per day); each goes
// to the phone's plugin with the fixed display settings, unless "localEnable" is off or the device runs
// API 21 or 22.
//
// An auto-created manager (kept across scene loads, refusing a duplicate); the services' start-up step
// creates it. At creation it reads the plugin's launch data: a tap's callback data is kept as
// NotificationCallBackData for the rest of the run and logged as "NotificationClick"; launch data without
// callback data is ignored with a warning. A tap that brings a running app back is not recorded.
//
// A notification whose due date lies outside the dates the clock can hold (a saturated date, or a
// retention day so far away that now plus it overflows) is dropped with a warning; the rest are scheduled.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/singleton.hpp"
#include "services/notifications/game_notification.hpp"
#include "services/notifications/notifications_config.hpp"

namespace HVFramework::Services::LocalNotification {

class NotificationManager : public HVFramework::Core::AutoCreateManager<NotificationManager> {
public:
    using Scheduler = std::function<std::vector<GameNotification>()>;
    using RetentionProvider = std::function<std::optional<std::vector<GameNotification>>()>;

    static constexpr const char* kClickEvent = "NotificationClick";
    static constexpr const char* kRetentionIdPrefix = "retention ";

    // Appends the scheduler under its owner's key unless that key is registered already. The owner
    // unregisters before it goes away.
    static void RegisterLocalScheduler(const void* owner, Scheduler scheduler);
    static void UnregisterLocalScheduler(const void* owner);
    // Sets or replaces the retention-message provider (none clears it).
    static void RegisterCustomRetentionMessages(RetentionProvider provider);
    // The analytics id of the notification whose tap launched the app in this run.
    static const std::optional<std::string>& NotificationCallBackData();

    // Creates the run's manager when there is none (its creation reads the launch data).
    static void Initialze() { Create(); }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Cancels everything, then schedules the registered notifications and the retention series.
    void ScheduleAll();

private:
    void HandleLaunch();
    void ScheduleNotifications(const NotificationsConfig& config);
    void ScheduleRetentionNotifactions(const NotificationsConfig& config);
    static void ScheduleLocalNotification(const NotificationsConfig& config, const GameNotification& notification);
};

}  // namespace HVFramework::Services::LocalNotification
