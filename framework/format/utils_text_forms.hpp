#pragma once
// The small text forms of the shared utilities: amounts, the minutes-and-seconds timer and the
// "available / total" download size of the loading page.
#include <cstdint>
#include <string>

#include "framework/system/time_span.hpp"

namespace HVFramework::Util::Utils {

// The big-number text of a 64-bit amount ("1,235K").
std::string FormattedString(std::int64_t value);

// The countdown text of a span, rounded up to the next whole second (999 ms are added first), no
// component zero-padded: "5 s"; "3 : 7 "; "2 :  00 "; "1 : 5s"; "2 : 3 : ". Zero components after
// the leading one are left out from an hour upwards.
std::string FormatTimeSpan(System::TimeSpan time);

// Minutes and seconds of `time` seconds, both truncated toward zero: "59" under a minute, else
// "2:05". NaN counts as 0 seconds; values beyond the 32-bit range saturate.
std::string ConvertToTimer(float time);

// "256 / 511 B", "1.50 / 2.0 KB", "3.25 / 10.0 MB", "1.50 / 4.00 GB": the unit is chosen by
// `totalSize` (bytes) alone, `availableSize` is shown in the same unit. Empty when either is negative.
std::string FormatBytes(std::int64_t availableSize, std::int64_t totalSize);

}  // namespace HVFramework::Util::Utils
