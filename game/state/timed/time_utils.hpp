#pragma once
// TimeUtils: the duration texts of every countdown the menus show, and the reading of date texts from
// configuration.
//
// Both duration formatters first add 999 milliseconds, so a positive duration with a fraction of a
// second shows the next whole second; components carry the span's sign, so a negative duration reads
// as its components do ("-4s", "00:00:-04") rather than being clamped.
#include <optional>
#include <string>
#include <string_view>

#include "framework/system/date_time.hpp"
#include "framework/system/time_span.hpp"

class TimeUtils {
public:
    TimeUtils() = delete;

    // The localized unit abbreviations (a missing key is looked up with a warning and shows the key).
    static constexpr const char* SecondsKey = "SecondsAbbreviation";
    static constexpr const char* MinutesKey = "MinutesAbbreviation";
    static constexpr const char* HoursKey = "HoursAbbreviation";
    static constexpr const char* DaysKey = "DaysAbbreviation";

    // The largest unit with the next one when not zero: "5s", "1m 1s", "1h 1m", "1d 1h".
    static std::string FormatTimeSpanShorter(System::TimeSpan time);
    // "01:30:00" under a day; the short text from a day on.
    static std::string FormatTimeSpan2(System::TimeSpan time);
    // Seconds as "2:05", or plain seconds ("59", "-5") while the minutes are not positive.
    static std::string ConvertToTimer(float time);

    // Reads a date from configuration: first the invariant ISO-8601 forms ("2019-03-01",
    // "2019-03-01 12:00:00", "2019-03-01T12:00:00.5Z", "...+02:00"), then the device culture's form
    // (month/day/year as "3/1/2019 12:00:00 PM"; the headless device's culture is English, United
    // States). Surrounding white space is allowed. A text that reads as neither, the empty text and an
    // absent one give the device clock's UTC now plus 100,000 hours (far in the future), with a warning.
    static System::DateTime DateTimeParse(std::optional<std::string_view> date);

    // The hours added to now for a date that cannot be read.
    static constexpr double UnreadableDateHours = 100'000.0;
};
