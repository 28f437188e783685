#pragma once
// Readable failure messages for dates and spans in tests.
#include <ostream>

#include "framework/system/date_time.hpp"
#include "framework/system/time_span.hpp"

namespace System {

inline void PrintTo(const DateTime& value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(const TimeSpan& value, std::ostream* out) { *out << value.ToString(); }

}  // namespace System
