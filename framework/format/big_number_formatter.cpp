/*
 * Shortens values from one million up by dividing by 1000 per suffix step until under a million or
 * out of suffixes.
 */
#include "framework/format/big_number_formatter.hpp"

#include "framework/format/number_format_info.hpp"

namespace HVFramework::Util::BigNumerFormatting {

std::string BigNumberFormatter::Format(std::int64_t value) const {
    double x = static_cast<double>(value);
    std::size_t i = 0;
    if (value >= 1000000) {
        while (i < Suffixes.size() - 1) {
            x /= 1000.0;
            ++i;
            if (x < 1000000.0) break;
        }
    }
    std::string text = NumberText::Fixed(x, 0, true);
    text += Suffixes[i];
    return text;
}

std::string BigNumberFormatter::Format(std::int32_t value) const {
    std::int32_t x = value;
    std::size_t i = 0;
    if (value >= 1000000) {
        while (i < Suffixes.size() - 1) {
            std::int32_t dividend = x;
            x /= 1000;
            ++i;
            // Testing the value before division equals testing the result against a million:
            // 2000000000 goes on to 2000 with Suffixes[2], while 1999999 stops at 1999, its
            // remainder dropped.
            if (dividend < 1000000000) break;
        }
    }
    std::string text = NumberText::Grouped(x);
    text += Suffixes[i];
    return text;
}

}  // namespace HVFramework::Util::BigNumerFormatting
