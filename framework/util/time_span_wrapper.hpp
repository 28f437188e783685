#pragma once
// An authored length of time in separate components.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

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

namespace detail {
// One member as a whole number within 32 bits: an integer, or a number without a fraction (3.0).
// Anything else would be converted with a silent truncation or an undefined wrap, so it is refused
// with the member's name and the authored value.
template <class Json>
int TimeComponent(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return 0;
    const Json& v = *it;
    constexpr double kLowest = -2147483648.0, kHighest = 2147483647.0;
    bool whole = false;
    double d = 0.0;
    if (v.is_number_unsigned()) {
        auto u = v.template get<unsigned long long>();
        whole = u <= static_cast<unsigned long long>(kHighest);
        d = whole ? static_cast<double>(u) : 0.0;
    } else if (v.is_number_integer()) {
        auto i = v.template get<long long>();
        whole = i >= static_cast<long long>(kLowest) && i <= static_cast<long long>(kHighest);
        d = whole ? static_cast<double>(i) : 0.0;
    } else if (v.is_number_float()) {
        d = v.template get<double>();
        whole = d >= kLowest && d <= kHighest && d == static_cast<double>(static_cast<long long>(d));
    }
    if (!whole) throw std::invalid_argument(std::string(key) + ": " + v.dump() + " is not a whole number within 32 bits");
    return static_cast<int>(d);
}
}  // namespace detail

// Authored as {"_days": 1, "_hours": 2, "_minutes": 0, "_seconds": 30, "_milliseconds": 0}; members
// left out keep 0. A bad member throws std::invalid_argument naming it and its value, and `wrapper`
// keeps what it held.
template <class Json>
void from_json(const Json& j, TimeSpanWrapper& wrapper) {
    if (!j.is_object()) throw std::invalid_argument("expected an object of time components");
    TimeSpanWrapper read;
    read._days = detail::TimeComponent(j, "_days");
    read._hours = detail::TimeComponent(j, "_hours");
    read._minutes = detail::TimeComponent(j, "_minutes");
    read._seconds = detail::TimeComponent(j, "_seconds");
    read._milliseconds = detail::TimeComponent(j, "_milliseconds");
    wrapper = read;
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
