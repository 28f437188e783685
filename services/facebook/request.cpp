/*
 * Keeps a request's creation time as text and parses it anew at each createdTime() call. Both that
 * call and the gift record's readers rely on ParseRequestTime, which tries the text as it stands
 * before repairing its zone offset.
 */
#include "services/facebook/request.hpp"

#include "engine/core/log.hpp"
#include "framework/clock/app_date_time.hpp"

namespace HVFramework::Services::SocialNetworking {

std::optional<System::DateTime> ParseRequestTime(const std::string& text) {
    if (auto parsed = System::DateTime::Parse(text)) return parsed;
    // The service writes its offset without a colon ("+0000"); the round-trip reader wants "+00:00".
    if (text.size() >= 5) {
        const std::string zone = text.substr(text.size() - 5);
        // The search starts at index 1 to step over the sign. A text ending in "+0530" is cut into
        // "+05" and "30" and read again with "+05:30" at its end.
        const bool digits = zone.find_first_not_of("0123456789", 1) == std::string::npos;
        if ((zone[0] == '+' || zone[0] == '-') && digits)
            return System::DateTime::Parse(text.substr(0, text.size() - 5) + zone.substr(0, 3) + ":" + zone.substr(3));
    }
    return std::nullopt;
}

System::DateTime Request::createdTime() const {
    const System::DateTime now = Core::AppDateTime::UtcNow();
    if (_createdTime.empty()) return now;
    if (auto parsed = ParseRequestTime(_createdTime)) return *parsed;
    Engine::Debug::LogWarning("Request " + Id + ": the created time \"" + _createdTime + "\" is not a date; using now");
    return now;
}

void Request::SetCreatedTime(System::DateTime value) { _createdTime = value.ToString(); }

}  // namespace HVFramework::Services::SocialNetworking
