/*
 * Starts the platform services in a fixed order: analytics sink types are registered before the
 * manager is created, and notifications come last.
 */
#include "services/services_start_up.hpp"

#include "framework/analytics/analystic_manager.hpp"
#include "platform/analytics_services.hpp"
#include "services/analytics/analystics_loggers.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "services/notifications/notification_manager.hpp"
#include "services/rating/app_rater.hpp"

namespace KestrovaServices {

void StartUp() {
    HVFramework::Services::Analystics::RegisterAnalysticsLoggers();
    Platform::CrashReporting().Start();
    HVFramework::Services::Analystics::AnalysticManager::Initialze();
    KestrovaAnalystics::Install();
    // Puts the rating face in place; no prompt starts and no setting is read here.
    HVFramework::Misc::AppRater::Install();
    // After the analytics manager, so a launch from a notification is logged.
    HVFramework::Services::LocalNotification::NotificationManager::Initialze();
}

}  // namespace KestrovaServices
