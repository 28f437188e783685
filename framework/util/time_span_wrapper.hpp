#pragma once
// An authored length of time in separate components.
#include <stdexcept>

#include "framework/system/time_span.hpp"

namespace HVFramework::Util::Utils {

struct TimeSpanWrapper {
    int _days = 0;
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
    int _milliseconds = 0;

    // The components simply add up (25 hours is a day and an hour); a total beyond the range saturates.
    System::TimeSpan ToTimeSpan() const { return System::TimeSpan(_days, _hours, _minutes, _seconds, _milliseconds); }
    operator System::TimeSpan() const { return ToTimeSpan(); }

    // Stores the span's days, hours, minutes and seconds; `_milliseconds` keeps its value.
    void SetFromTimeSpan(System::TimeSpan span) {
        _days = span.Days();
        _hours = span.Hours();
        _minutes = span.Minutes();
        _seconds = span.Seconds();
    }
};

// Authored as {"_days": 1, "_hours": 2, "_minutes": 0, "_seconds": 30, "_milliseconds": 0}; members
// left out keep 0.
template <class Json>
void from_json(const Json& j, TimeSpanWrapper& wrapper) {
    if (!j.is_object()) throw std::invalid_argument("expected an object of time components");
    wrapper._days = j.value("_days", 0);
    wrapper._hours = j.value("_hours", 0);
    wrapper._minutes = j.value("_minutes", 0);
    wrapper._seconds = j.value("_seconds", 0);
    wrapper._milliseconds = j.value("_milliseconds", 0);
}

template <class Json>
void to_json(Json& j, const TimeSpanWrapper& wrapper) {
    j = Json{{"_days", wrapper._days},
             {"_hours", wrapper._hours},
             {"_minutes", wrapper._minutes},
             {"_seconds", wrapper._seconds},
             {"_milliseconds", wrapper._milliseconds}};
}

}  // namespace HVFramework::Util::Utils
