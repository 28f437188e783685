#pragma once
// The runner's closing lines about the phone's notification plugin: each notification the game leaves
// behind, in scheduling order, as
//   notification: in <d.hh:00:00> "<title>" "<message>" (<analytics id>)
// and a count line. Delays are given to the nearest hour: a due date set during the run (the weapon
// sale's next build, a delivery) lies that much real time nearer at the end, and the same seed must
// print the same lines however fast the run went.
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/system/time_span.hpp"
#include "platform/local_notifications.hpp"

namespace Runner {

template <class Print>
void PrintScheduledNotifications(const Print& print) {
    const auto& scheduled = Platform::LocalNotificationPlugin().Scheduled();
    for (const Platform::LocalNotificationRequest& request : scheduled) {
        const int64_t hours = (request.delayMilliseconds + 1800000) / 3600000;
        const System::TimeSpan delay = System::TimeSpan::FromHours(static_cast<double>(hours));
        char due[64];
        std::snprintf(due, sizeof due, "%lld.%02d:%02d:%02d", static_cast<long long>(delay.Days()), delay.Hours(),
                      delay.Minutes(), delay.Seconds());
        print("notification: in " + std::string(due) + " \"" + request.title + "\" \"" + request.message + "\" (" +
              request.callbackData + ")");
    }
    print("notifications scheduled: " + std::to_string(scheduled.size()));
}

}  // namespace Runner
