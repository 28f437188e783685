#pragma once
// TimeGate: an authored window measured from the start of the current player's profile, either in
// real time since the profile was created or in accumulated play time. The gate is open while the
// passed time is under the window's length. The profile is read through ProfileTimes; with no profile
// installed the passed time is zero, so every window of positive length is open.
//
// Authored inside its owner as {"_timeSpan": {"_days": 3}, "_usePlayingTime": false}; a bad member is
// one error naming it and the whole gate keeps its defaults (an empty window, real time).
#include <string>

#include "engine/core/type_builder.hpp"
#include "framework/system/time_span.hpp"
#include "framework/util/time_span_wrapper.hpp"

class TimeGate {
public:
    TimeGate() = default;
    TimeGate(HVFramework::Util::Utils::TimeSpanWrapper timeSpan, bool usePlayingTime)
        : _timeSpan(timeSpan), _usePlayingTime(usePlayingTime) {}

    // The authored length.
    System::TimeSpan TimeSpan() const { return _timeSpan.ToTimeSpan(); }
    bool UsePlayingTime() const { return _usePlayingTime; }
    // With play time: the profile's accumulated play time; otherwise the application clock's now minus
    // the profile's creation.
    System::TimeSpan PassedTime() const { return PassedSinceProfileStart(_usePlayingTime); }
    // Open: the passed time is under the length.
    bool IsVaild() const { return PassedTime() < TimeSpan(); }

    // The passed time of a window of either measure (shared with the menu widget that shows a window).
    static System::TimeSpan PassedSinceProfileStart(bool usePlayingTime);

private:
    friend struct Engine::FieldIO<TimeGate>;
    HVFramework::Util::Utils::TimeSpanWrapper _timeSpan;
    bool _usePlayingTime = false;
};

namespace Engine {
template <>
struct FieldIO<TimeGate> {
    static bool Read(const FieldValue& j, TimeGate& out, FieldContext& ctx, std::string& error);
    static void Copy(TimeGate& target, const TimeGate& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
