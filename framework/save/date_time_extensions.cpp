#include "framework/save/date_time_extensions.hpp"

namespace HVFramework::Core::DateTimeExtensions {

using System::DateTime;
using System::TimeSpan;

int64_t ToMillis(DateTime p_date) {
    double millis = static_cast<double>(p_date.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    return static_cast<int64_t>(millis);
}

int64_t ToEpoch(DateTime p_date) { return ToMillis(p_date) / 1000; }

DateTime FromEpochMillis(int64_t timestamp) { return DateTime::FromUnixTimeMilliseconds(timestamp); }

// Seconds are converted through 128 bits inside DateTime, so a huge timestamp saturates instead of wrapping.
DateTime FromEpoch(int64_t timestamp) { return DateTime::FromUnixTimeSeconds(timestamp); }

}  // namespace HVFramework::Core::DateTimeExtensions
