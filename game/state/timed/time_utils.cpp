/*
 * Turns time spans into short countdown texts and date texts into DateTime values. Both formatters
 * first add 999 milliseconds, then pick their units from the total size of the advanced span. The
 * date reader trims its input, tries the ISO shape, then the month-first slash shape, and finally
 * falls back to a time counted from the application clock, so a caller gets a date even from
 * unreadable text.
 */
#include "game/state/timed/time_utils.hpp"

#include <optional>
#include <string_view>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "framework/util/trim.hpp"

using System::DateTime;
using System::TimeSpan;

namespace {

TimeSpan Advanced(TimeSpan time) { return time + TimeSpan::FromMilliseconds(999); }

// At least two digits after the sign, as the "D2" number format writes them: 5 -> "05", -5 -> "-05".
std::string D2(int value) {
    // Widened before negating, because the lowest int has no positive counterpart in 32 bits.
    if (value < 0) return fmt::format("-{:02}", -static_cast<long long>(value));
    return fmt::format("{:02}", value);
}

std::string Unit(int value, const char* key) { return fmt::format("{}{}", value, Engine::Localization::Get(key)); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies 1 or 2 digits at `pos` into `out` as exactly two, so "3" reads as "03"; false without a digit.
bool PadField(std::string_view text, size_t& pos, std::string& out) {
    // Stops after two digits; a third one stays at `pos` for the caller's separator check to meet.
    size_t start = pos;
    while (pos < text.size() && pos - start < 2 && IsDigit(text[pos])) ++pos;
    if (pos == start) return false;
    if (pos - start == 1) out += '0';
    out += text.substr(start, pos - start);
    return true;
}

// The ISO-8601 date and time fields written with one digit where two are usual ("2018-09-3 0:00:00",
// as culture-aware readers accept), brought to two digits each; other texts come back unchanged.
std::string PadIsoFields(std::string_view text) {
    // Eight characters is the shortest date handled, as in "2018-9-3"; the size test also makes
    // reading index 4 valid.
    if (text.size() < 8 || text[4] != '-') return std::string(text);
    for (size_t i = 0; i < 4; ++i)
        if (!IsDigit(text[i])) return std::string(text);
    std::string out(text.substr(0, 5));
    size_t pos = 5;
    if (!PadField(text, pos, out) || pos >= text.size() || text[pos] != '-') return std::string(text);
    out += text[pos++];
    if (!PadField(text, pos, out)) return std::string(text);
    // The time is built in its own string and joined only once its fields are read. If one fails,
    // the padded date is returned with the time text exactly as it came, not half padded.
    if (pos < text.size() && (text[pos] == ' ' || text[pos] == 'T')) {
        std::string time(1, text[pos]);
        size_t at = pos + 1;
        if (!PadField(text, at, time) || at >= text.size() || text[at] != ':') return out + std::string(text.substr(pos));
        time += text[at++];
        if (!PadField(text, at, time)) return out + std::string(text.substr(pos));
        if (at < text.size() && text[at] == ':') {
            time += text[at++];
            if (!PadField(text, at, time)) return out + std::string(text.substr(pos));
        }
        out += time;
        pos = at;
    }
    out += text.substr(pos);
    return out;
}

// The ISO-8601 forms, brought to the round-trip shape DateTime::Parse reads: one-digit fields gain
// their leading zero, a date alone gains midnight, a space between date and time becomes 'T', a time
// without seconds gains ":00".
std::optional<DateTime> ParseIso(std::string_view original) {
    // `text` below is a view into this string, so it must outlive the view.
    const std::string padded = PadIsoFields(original);
    std::string_view text = padded;
    // Padding has put the separators at fixed places, so indexes 4 and 7 are enough to tell this
    // shape from the slash form.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    std::string shaped(text);
    if (shaped.size() == 10) {
        shaped += "T00:00:00";
    } else {
        if (shaped[10] == ' ') shaped[10] = 'T';
        // "yyyy-MM-ddTHH:mm" followed by nothing or a zone.
        if (shaped.size() >= 16 && shaped[13] == ':' &&
            (shaped.size() == 16 || shaped[16] == 'Z' || shaped[16] == '+' || shaped[16] == '-')) {
            // Inserts the seconds before any zone: "2018-09-03T10:30Z" becomes
            // "2018-09-03T10:30:00Z".
            shaped = fmt::format("{}:00{}", std::string_view(shaped).substr(0, 16), std::string_view(shaped).substr(16));
        }
    }
    return DateTime::Parse(shaped);
}

// Reads 1 to `maxDigits` digits at `pos`.
bool ReadNumber(std::string_view text, size_t& pos, int maxDigits, int& out) {
    // The digit limit also keeps `out` from overflowing; callers here ask for at most four digits.
    int digits = 0;
    out = 0;
    while (pos < text.size() && IsDigit(text[pos]) && digits < maxDigits) {
        out = out * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits > 0;
}

// Moves `pos` past the character only on a match, so a failed test consumes nothing.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, independent of the locale, which is enough for the AM and PM
        // marks.
        char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
        char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 32) : b[i];
        if (x != y) return false;
    }
    return true;
}

// The device culture's form: "M/d/yyyy", optionally followed by " H:mm[:ss]" or " h:mm[:ss] AM|PM".
std::optional<DateTime> ParseCulture(std::string_view text) {
    size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Month comes first, so "9/3/2018" is 3 September. The last test refuses a year of more than
    // four digits, which ReadNumber alone would cut short.
    if (!ReadNumber(text, pos, 2, month) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 2, day) ||
        !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, year) || (pos < text.size() && IsDigit(text[pos]))) {
        return std::nullopt;
    }
    if (pos < text.size()) {
        if (!Expect(text, pos, ' ')) return std::nullopt;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (!ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, minute))
            return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadNumber(text, pos, 2, second)) return std::nullopt;
        }
        // Whatever follows the time must be an AM or PM mark; trailing blanks trim away to nothing
        // and leave the hour on the 24-hour clock.
        std::string_view rest = HVFramework::Util::TrimWhiteSpace(text.substr(pos));
        if (!rest.empty()) {
            // A mark needs a space before it and an hour from 1 to 12, so "10:30AM" and "13:00 PM"
            // are both refused.
            if (pos == text.size() || text[pos] != ' ' || hour < 1 || hour > 12) return std::nullopt;
            if (EqualsIgnoreCase(rest, "AM")) {
                // Twelve is the exception on this clock: 12 AM becomes 0 and 12 PM stays 12, while
                // 3 PM becomes 15.
                if (hour == 12) hour = 0;
            } else if (EqualsIgnoreCase(rest, "PM")) {
                if (hour != 12) hour += 12;
            } else {
                return std::nullopt;
            }
        }
    }
    // Only digit counts were checked above, so a month of 13 gets this far; the result is empty
    // when TryCreate yields no date.
    return DateTime::TryCreate(year, month, day, hour, minute, second, 0, System::DateTimeKind::Unspecified);
}

}  // namespace

// Shows the largest unit and the next one down, leaving the second out when it is zero. Units are
// chosen after rounding up, so 59.5 s becomes 60.499 s and reads as 1 minute, not 60 seconds.
// Smaller units are dropped: 1 h 30 min 20 s shows hours and minutes only.
std::string TimeUtils::FormatTimeSpanShorter(TimeSpan time) {
    TimeSpan span = Advanced(time);
    if (span.TotalMinutes() < 1) return Unit(span.Seconds(), SecondsKey);
    if (span.TotalHours() < 1) {
        std::string text = Unit(span.Minutes(), MinutesKey);
        if (span.Seconds() != 0) {
            text += ' ';
            text += Unit(span.Seconds(), SecondsKey);
        }
        return text;
    }
    if (span.TotalDays() < 1) {
        std::string text = Unit(span.Hours(), HoursKey);
        if (span.Minutes() != 0) {
            text += ' ';
            text += Unit(span.Minutes(), MinutesKey);
        }
        return text;
    }
    std::string text = Unit(span.Days(), DaysKey);
    if (span.Hours() != 0) {
        text += ' ';
        text += Unit(span.Hours(), HoursKey);
    }
    return text;
}

std::string TimeUtils::FormatTimeSpan2(TimeSpan time) {
    // Advancing before the day test keeps the clock form below 24 hours: 23:59:59.5 becomes
    // 24:00:00.499 and goes to the unit text, never to "00:00:00".
    TimeSpan span = Advanced(time);
    // The short text adds its own 999 milliseconds to the already advanced span.
    if (span.TotalDays() >= 1) return FormatTimeSpanShorter(span);
    return fmt::format("{}:{}:{}", D2(span.Hours()), D2(span.Minutes()), D2(span.Seconds()));
}

std::string TimeUtils::ConvertToTimer(float time) { return HVFramework::Util::Utils::ConvertToTimer(time); }

DateTime TimeUtils::DateTimeParse(std::optional<std::string_view> date) {
    if (date) {
        std::string_view text = HVFramework::Util::TrimWhiteSpace(*date);
        if (auto iso = ParseIso(text)) return *iso;
        if (auto culture = ParseCulture(text)) return *culture;
    }
    // Counted from the moment of the call, so reading the same bad text again later gives a later
    // date.
    DateTime fallBack = HVFramework::Core::AppDateTime::UtcNow().AddHours(UnreadableDateHours);
    // Quotes tell an empty text from an absent one, and the cut at 64 characters keeps a long bad
    // value from flooding the log.
    std::string shown = date ? fmt::format("\"{}{}\"", date->substr(0, 64), date->size() > 64 ? "..." : "") : "absent";
    Engine::Debug::LogWarning(fmt::format("TimeUtils.DateTimeParse: the date {} cannot be read; using now + {} hours ({})",
                                          shown, UnreadableDateHours, fallBack.ToString()));
    return fallBack;
}
