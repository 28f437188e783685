#pragma once
// LocalNotifications ("HVFramework.Services.LocalNotification.LocalNotifications"): the game's side of the
// local notifications, on the hub's template so it lives as long as the schedule it registers. At its start
// it registers its schedule and its retention messages with the NotificationManager and opens the menus at
// the screen a notification's tap asks for (MainPage's start-up screen).
//
// The schedule, built each time the app leaves, in this order, each kind behind its switch on App:
// energy full again, one per pending delivery not yet ready (weapon-part titles for parts, the item's title
// as "{0}" of the message), the daily bonus, a free wheel spin due later, the next weapon sale. Texts are
// localization keys drawn at random from the authored lists; an empty list gives empty texts.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "services/notifications/game_notification.hpp"

namespace HVFramework::Services::LocalNotification {

class LocalNotifications final : public Engine::Behaviour {
public:
    // The delivery message keys whose tap opens the mission-upgrade screen.
    static constexpr const char* kDeliveryMessageKeys[] = {"StoreDeliverNotificationMessage0",
                                                           "StoreDeliverNotificationMessage1",
                                                           "StoreDeliverNotificationMessage2"};
    static constexpr const char* kWheelAnalyticsId = "notifyWheelSpin";

    void Start() override;
    void OnDestroy() override;

    std::vector<GameNotification> ScheduleNotifications() const;
    // The authored retention messages localized (an empty title key gives the product name); none when
    // there are none, so the service falls back to its settings.
    std::optional<std::vector<GameNotification>> GetRetentionMessage() const;
    // Opens the menus at the screen the launch's notification asks for; other texts change nothing.
    static void OnNotificationClicked(const std::optional<std::string>& callbackData);

    static void Reflect(auto& t) {
        t.Field("_energyRechargedTitles", &LocalNotifications::_energyRechargedTitles)
            .Field("_energyRechardedMessages", &LocalNotifications::_energyRechardedMessages)
            .Field("_storeDeliveredTitles", &LocalNotifications::_storeDeliveredTitles)
            .Field("_storeItemDeliveredTitles", &LocalNotifications::_storeItemDeliveredTitles)
            .Field("_storeDeliveredMessages", &LocalNotifications::_storeDeliveredMessages)
            .Field("_retentationMessages", &LocalNotifications::_retentationMessages);
    }

    std::vector<std::string> _energyRechargedTitles;
    std::vector<std::string> _energyRechardedMessages;
    std::vector<std::string> _storeDeliveredTitles;
    std::vector<std::string> _storeItemDeliveredTitles;
    std::vector<std::string> _storeDeliveredMessages;
    std::vector<GameNotification> _retentationMessages;
};

// Registers LocalNotifications with the engine's type registry (the hub's template authors it).
void RegisterLocalNotificationsTypes();

}  // namespace HVFramework::Services::LocalNotification
