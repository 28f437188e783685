#pragma once
// Dates as epoch times: milliseconds or seconds since 1970-01-01 00:00:00.
#include <cstdint>

#include "framework/system/date_time.hpp"

namespace HVFramework::Core::DateTimeExtensions {

// Milliseconds from the epoch to p_date, the epoch taken in p_date's own kind (no conversion between
// local time and UTC), truncated toward zero.
int64_t ToMillis(System::DateTime p_date);
// ToMillis / 1000, truncated toward zero.
int64_t ToEpoch(System::DateTime p_date);
// The UTC date timestamp milliseconds (or seconds) after the epoch; saturates at the calendar's ends.
System::DateTime FromEpochMillis(int64_t timestamp);
System::DateTime FromEpoch(int64_t timestamp);

}  // namespace HVFramework::Core::DateTimeExtensions
