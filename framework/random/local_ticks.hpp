#pragma once
// Interim: the local time in 100-ns ticks since year 1, read from the system clock as UTC.
#include <chrono>
#include <cstdint>

namespace Framework {

inline std::int64_t LocalNowTicks() {
    constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

}  // namespace Framework
