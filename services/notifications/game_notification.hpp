#pragma once
// One notification to leave behind when the app goes to the background: already localized texts, the id
// reported in analytics (and handed back when its tap launches the app) and when it is due (UTC).
// In settings records only the texts and the id are written; the due date is always computed.
#include <string>

#include <nlohmann/json.hpp>

#include "framework/system/date_time.hpp"

namespace HVFramework::Services::LocalNotification {

struct GameNotification {
    std::string message;
    std::string title;
    std::string analyticsId;
    System::DateTime fireUTCDate{0, System::DateTimeKind::Utc};

    // Schedulers pass every notification they build through it; it changes nothing.
    GameNotification& Validate() { return *this; }

    bool operator==(const GameNotification&) const = default;
};

// Absent members keep their defaults; a member of another kind fails the record.
inline void from_json(const nlohmann::json& j, GameNotification& n) {
    n.message = j.value("message", n.message);
    n.title = j.value("title", n.title);
    n.analyticsId = j.value("analyticsId", n.analyticsId);
}
inline void to_json(nlohmann::json& j, const GameNotification& n) {
    j = nlohmann::json{{"message", n.message}, {"title", n.title}, {"analyticsId", n.analyticsId}};
}

}  // namespace HVFramework::Services::LocalNotification
