#pragma once
// An authored length of time in separate components.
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

}  // namespace HVFramework::Util::Utils
