/*
 * Turns numbers into plain or grouped decimal text using the separators of one process-wide
 * format. The digits are first produced without sign or separators by std::to_chars, corrected
 * when the value is an exact half, and only then joined with the minus sign and separators in one
 * shared last step. The format in effect is a single mutable object, so replacing it changes what
 * later calls write and what references obtained earlier show.
 */
#include "framework/format/number_format_info.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace HVFramework::Util {

namespace {

NumberFormatInfo& Current() {
    static NumberFormatInfo info;
    return info;
}

// True when the exact binary value lies exactly halfway between two neighbours at `decimals`
// decimal places. With |value| = odd × 2^e, value × 10^d = odd × 5^d × 2^(e+d), whose fractional
// part is one half exactly when e + d = -1.
bool IsExactHalf(double value, int decimals) {
    // Zero has no set bit, so the shifting loop below would never end for it.
    if (value == 0.0) return false;
    int exponent = 0;
    double fraction = std::frexp(std::fabs(value), &exponent);
    // The fraction lies in [0.5, 1), so scaling by 2^53 gives a whole number without loss. For
    // 0.125 this is 2^52 with exponent -55; 52 shifts leave 1 × 2^-3, an exact half at two
    // decimals.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    while ((mantissa & 1u) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    return exponent == -(decimals + 1);
}

std::string ToChars(double value, int precision) {
    // The largest double has 309 digits before the point, which leaves 90 characters for the point
    // and decimals. A longer result makes to_chars fail and the text becomes "0".
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (result.ec != std::errc{}) return "0";
    return std::string(buffer, result.ptr);
}

// Adds one unit of the last digit to a plain digit text ("12.99" -> "13.00", "9" -> "10").
void IncrementMagnitude(std::string& digits) {
    // Walks from the last digit to the left, turning nines to zeros until a digit can take the
    // carry. Only when none can does the text grow by a leading 1.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] < '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Expects digits without a sign. The minus is decided from the rounded digits, not the value, so
// -0.004 at two decimals is "0.00".
std::string Assemble(bool negative, std::string_view digits, bool grouped, const NumberFormatInfo& format) {
    auto point = digits.find('.');
    std::string_view whole = digits.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);

    bool allZero = true;
    for (char c : digits)
        if (c != '0' && c != '.') allZero = false;

    std::string text;
    if (negative && !allZero) text += '-';
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come: "1234567" gets separators before the 2 and the 5. The i
        // > 0 test keeps "123456" from starting with one.
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0) text += format.NumberGroupSeparator;
        text += whole[i];
    }
    if (!fraction.empty()) {
        text += format.NumberDecimalSeparator;
        text += fraction;
    }
    return text;
}

}  // namespace

const NumberFormatInfo& NumberFormatInfo::CurrentInfo() { return Current(); }

void NumberFormatInfo::SetCurrentInfo(NumberFormatInfo info) { Current() = std::move(info); }

namespace NumberText {

std::string Fixed(double value, int decimals, bool grouped, const NumberFormatInfo& format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    bool negative = std::signbit(value);
    double magnitude = std::fabs(value);
    std::string digits;
    // to_chars sends an exact tie to the even digit, 0.125 to "0.12", so ties take their own path:
    // "0.125" is cut to "0.12" and raised to "0.13".
    if (IsExactHalf(magnitude, decimals)) {
        // The exact value has decimals + 1 fractional digits, the last one a 5: drop it, round up.
        digits = ToChars(magnitude, decimals + 1);
        digits.pop_back();
        // With no decimals 2.5 is cut to "2.", so the point has to go as well before "2" is raised
        // to "3".
        if (!digits.empty() && digits.back() == '.') digits.pop_back();
        IncrementMagnitude(digits);
    } else {
        digits = ToChars(magnitude, decimals);
    }
    return Assemble(negative, digits, grouped, format);
}

std::string Grouped(long long value, const NumberFormatInfo& format) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    bool negative = !text.empty() && text.front() == '-';
    // The sign is cut from the text instead of negating the value, because the smallest 64-bit
    // number has no positive counterpart.
    if (negative) text.remove_prefix(1);
    return Assemble(negative, text, true, format);
}

}  // namespace NumberText
}  // namespace HVFramework::Util
