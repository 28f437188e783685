#pragma once
// The device's number format, as the phone's locale would give it: the separators every amount the
// player sees is written with. A stand-in setting: the default is "," for groups and "." for decimals,
// and tests or the runner may replace it. Main thread only.
#include <string>
#include <string_view>

namespace HVFramework::Util {

struct NumberFormatInfo {
    std::string NumberGroupSeparator = ",";
    std::string NumberDecimalSeparator = ".";

    // The format in effect now.
    static const NumberFormatInfo& CurrentInfo();
    static void SetCurrentInfo(NumberFormatInfo info);
};

namespace NumberText {

// The value with `decimals` digits after the decimal separator, exact halves rounded away from zero
// (the rounding of the amounts shown to the player), thousands grouped when `grouped` is true.
// A value that rounds to zero is written without a minus sign; NaN and infinities give "NaN",
// "Infinity" and "-Infinity".
std::string Fixed(double value, int decimals, bool grouped, const NumberFormatInfo& format = NumberFormatInfo::CurrentInfo());

// A whole number, thousands grouped.
std::string Grouped(long long value, const NumberFormatInfo& format = NumberFormatInfo::CurrentInfo());

}  // namespace NumberText
}  // namespace HVFramework::Util
