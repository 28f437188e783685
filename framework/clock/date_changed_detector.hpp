#pragma once
// Remembers when the time was last validated, across runs, under the preference "AppDateTimeBoot", and
// tells whether the clock has stayed within 10 seconds of it. Main thread. Nothing in the game uses it
// yet.
//
// The time is stored as round-trip text ("2020-01-01T00:00:00.0000000Z"); a value stored by an older
// build in the culture form "M/d/yyyy h:mm:ss AM" (read as UTC) is still read.
#include <optional>
#include <string_view>

#include "framework/system/date_time.hpp"

namespace HVFramework::Core {

class DateChangedDetector {
public:
    static constexpr int _defaultTimeThreshold = 10;  // seconds
    static constexpr const char* _appDateTimeBoot = "AppDateTimeBoot";

    // Reads the stored time; a missing or unreadable text leaves the earliest date.
    DateChangedDetector();

    // The current UTC time becomes the validation time and is stored (the preferences are saved).
    void ValidateDate();
    // True when the current UTC time is less than 10 seconds away from the validation time, either way.
    bool IsDateSameSinceLastValidation() const;

    System::DateTime LastTrustableBootTime() const { return _lastTrustableBootTime; }

    // The round-trip text, or the culture form "M/d/yyyy h:mm:ss AM|PM" read as UTC; nothing otherwise.
    static std::optional<System::DateTime> ParseStored(std::string_view text);

private:
    static System::DateTime GetUtcBootTime();

    System::DateTime _lastTrustableBootTime = System::DateTime::MinValue();
};

}  // namespace HVFramework::Core
