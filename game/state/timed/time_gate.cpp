/*
 * Measures the time passed since the current profile began, and reads an authored gate from its
 * record.
 */
#include "game/state/timed/time_gate.hpp"

#include <string>

#include "framework/clock/app_date_time.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/timed/profile_times.hpp"

System::TimeSpan TimeGate::PassedSinceProfileStart(bool usePlayingTime) {
    // The locked pointer keeps the source alive until the function returns, even if its owner lets
    // go meanwhile.
    auto profile = ProfileTimes::Current();
    if (!profile) return System::TimeSpan::Zero();
    if (usePlayingTime) return profile->TotalPlayingTime();
    return HVFramework::Core::AppDateTime::UtcNow() - profile->CreationDateTime();
}

namespace Engine {

bool FieldIO<TimeGate>::Read(const FieldValue& j, TimeGate& out, FieldContext& ctx, std::string& error) {
    if (!AuthoredRecord::ExpectObject(j, error)) return false;
    // Filled apart from the output, so a failure on the second member cannot leave the caller's
    // gate half changed.
    TimeGate read;
    if (!AuthoredRecord::Member(j, "_timeSpan", read._timeSpan, ctx, error) ||
        !AuthoredRecord::Member(j, "_usePlayingTime", read._usePlayingTime, ctx, error)) {
        return false;
    }
    out = read;
    return true;
}

}  // namespace Engine
