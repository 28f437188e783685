/*
 * Builds short display texts for amounts, countdowns, timers and download sizes. Each function
 * works from its arguments alone, except that the decimals of sizes follow the number format in
 * effect at the call. Amounts are handed on to the shared big-number formatter, while times and
 * sizes are split into units here.
 */
#include "framework/format/utils_text_forms.hpp"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "framework/format/formatting_extensions.hpp"
#include "framework/format/number_format_info.hpp"

namespace HVFramework::Util::Utils {

namespace {

// The upper literal becomes 2^31 as a float, the first value that no longer fits, so >= keeps the
// cast within range.
std::int32_t TruncateToInt32(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::string SizePair(double available, int availableDecimals, double total, int totalDecimals, const char* unit) {
    return NumberText::Fixed(available, availableDecimals, false) + " / " + NumberText::Fixed(total, totalDecimals, false) +
           " " + unit;
}

}  // namespace

std::string FormattedString(std::int64_t value) {
    return BigNumerFormatting::LongFormattingExtension::FormattedString(value);
}

std::string FormatTimeSpan(System::TimeSpan time) {
    // 4.001 s becomes 5.000 s and shows 5, while exactly 5 s becomes 5.999 s and still shows 5.
    // The branches below test the adjusted span, so 59.5 s already takes the minutes form as "1 :
    // 00 ".
    System::TimeSpan adjusted = time + System::TimeSpan::FromMilliseconds(999);
    int d = adjusted.Days();
    int h = adjusted.Hours();
    int m = adjusted.Minutes();
    int s = adjusted.Seconds();
    std::int64_t ticks = adjusted.Ticks();
    auto optional = [](int value, const char* tail) { return value == 0 ? std::string() : fmt::format("{}{}", value, tail); };
    if (ticks < System::TimeSpan::TicksPerMinute) return fmt::format("{} s", s);
    if (ticks < System::TimeSpan::TicksPerHour) return s == 0 ? fmt::format("{} :  00 ", m) : fmt::format("{} : {} ", m, s);
    if (ticks < System::TimeSpan::TicksPerDay) return fmt::format("{} : ", h) + optional(m, " : ") + optional(s, "s");
    return fmt::format("{} : ", d) + optional(h, " : ") + optional(m, " : ") + optional(s, "s");
}

std::string ConvertToTimer(float time) {
    if (std::isnan(time)) time = 0.0f;
    std::int32_t minutes = TruncateToInt32(time / 60.0f);
    // For an infinite time fmod gives NaN, which the helper turns into 0 seconds while the minutes
    // saturate.
    std::int32_t seconds = TruncateToInt32(std::fmod(time, 60.0f));
    if (minutes <= 0) return fmt::format("{}", seconds);
    return fmt::format("{}:{:02}", minutes, seconds);
}

std::string FormatBytes(std::int64_t availableSize, std::int64_t totalSize) {
    // Each unit starts at half its size, so a total of 512 bytes is already written as "0.5 KB".
    if (availableSize < 0 || totalSize < 0) return "";
    if (totalSize < 512) return fmt::format("{} / {} B", availableSize, totalSize);
    if (totalSize < 524288)
        return SizePair(static_cast<double>(availableSize) / 1024.0, 2, static_cast<double>(totalSize) / 1024.0, 1, "KB");
    // From here on whole kilobytes, and for GB whole megabytes, are taken by integer division
    // before the fraction is formed: 1,600,000 available bytes give 1562 KB, then 1.5254, shown as
    // "1.53".
    if (totalSize < 536870912)
        return SizePair(static_cast<double>(availableSize / 1024) / 1024.0, 2, static_cast<double>(totalSize / 1024) / 1024.0,
                        1, "MB");
    return SizePair(static_cast<double>(availableSize / 1048576) / 1024.0, 2,
                    static_cast<double>(totalSize / 1048576) / 1024.0, 2, "GB");
}

}  // namespace HVFramework::Util::Utils
