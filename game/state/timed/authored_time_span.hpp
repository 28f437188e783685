#pragma once
// Authored lengths of time read member by member through the kernel's field readers, so a bad member
// is named in the error ("_hours: expected an integer") and a number beyond the 32-bit range is refused
// instead of being converted. A record with a bad member keeps its default as a whole.
//
// Authored as {"_days": 3, "_hours": 0, "_minutes": 0, "_seconds": 0, "_milliseconds": 0}; members left
// out keep 0.
#include <string>

#include "engine/core/type_builder.hpp"
#include "framework/util/time_span_wrapper.hpp"

namespace TimedFields {

bool ReadTimeSpanWrapper(const Engine::FieldValue& j, HVFramework::Util::Utils::TimeSpanWrapper& out,
                         Engine::FieldContext& ctx, std::string& error);

}  // namespace TimedFields

// The type of an authored length field on a component or asset of this game state: a TimeSpanWrapper
// that reads through ReadTimeSpanWrapper.
struct AuthoredTimeSpan : HVFramework::Util::Utils::TimeSpanWrapper {};

namespace Engine {
template <>
struct FieldIO<AuthoredTimeSpan> {
    static bool Read(const FieldValue& j, AuthoredTimeSpan& out, FieldContext& ctx, std::string& error) {
        return TimedFields::ReadTimeSpanWrapper(j, out, ctx, error);
    }
    static void Copy(AuthoredTimeSpan& target, const AuthoredTimeSpan& source, const RemapFunction&) {
        target = source;
    }
};
}  // namespace Engine
