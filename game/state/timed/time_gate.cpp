#include "game/state/timed/time_gate.hpp"

#include <string>

#include "framework/clock/app_date_time.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/timed/authored_time_span.hpp"
#include "game/state/timed/profile_times.hpp"

System::TimeSpan TimeGate::PassedSinceProfileStart(bool usePlayingTime) {
    auto profile = ProfileTimes::Current();
    if (!profile) return System::TimeSpan::Zero();
    if (usePlayingTime) return profile->TotalPlayingTime();
    return HVFramework::Core::AppDateTime::UtcNow() - profile->CreationDateTime();
}

namespace TimedFields {

bool ReadTimeSpanWrapper(const Engine::FieldValue& j, HVFramework::Util::Utils::TimeSpanWrapper& out,
                         Engine::FieldContext& ctx, std::string& error) {
    if (!AuthoredRecord::ExpectObject(j, error)) return false;
    HVFramework::Util::Utils::TimeSpanWrapper read;
    if (!AuthoredRecord::Member(j, "_days", read._days, ctx, error) ||
        !AuthoredRecord::Member(j, "_hours", read._hours, ctx, error) ||
        !AuthoredRecord::Member(j, "_minutes", read._minutes, ctx, error) ||
        !AuthoredRecord::Member(j, "_seconds", read._seconds, ctx, error) ||
        !AuthoredRecord::Member(j, "_milliseconds", read._milliseconds, ctx, error)) {
        return false;
    }
    out = read;
    return true;
}

}  // namespace TimedFields

namespace Engine {

bool FieldIO<TimeGate>::Read(const FieldValue& j, TimeGate& out, FieldContext& ctx, std::string& error) {
    if (!AuthoredRecord::ExpectObject(j, error)) return false;
    TimeGate read;
    if (auto span = j.member("_timeSpan")) {
        if (!TimedFields::ReadTimeSpanWrapper(*span, read._timeSpan, ctx, error)) {
            error = "_timeSpan: " + error;
            return false;
        }
    }
    if (!AuthoredRecord::Member(j, "_usePlayingTime", read._usePlayingTime, ctx, error)) return false;
    out = read;
    return true;
}

}  // namespace Engine
