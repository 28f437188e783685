#pragma once
// Reading the engine's AnimationCurve from authored JSON:
//   {"keys": [{"time": 1, "value": 100, "inTangent": 0, "outTangent": 0}, ...]}
// "inTangent" and "outTangent" may be left out (flat). A key without a number for "time" or "value",
// or a member of the wrong kind, fails the curve with the key's index in the error, so the kernel
// reports one line and the field keeps its default curve.
#include <string>
#include <vector>

#include "engine/core/type_builder.hpp"
#include "engine/math/animation_curve.hpp"
#include "game/state/authored_record.hpp"

namespace Engine {
template <>
struct FieldIO<AnimationCurve> {
    static bool Read(const FieldValue& j, AnimationCurve& out, FieldContext& ctx, std::string& error) {
        if (!AuthoredRecord::ExpectObject(j, error)) return false;
        auto keys = j.member("keys");
        if (!keys || !keys->isArray()) {
            error = "keys: expected a list of keys";
            return false;
        }
        std::vector<Keyframe> frames;
        for (size_t i = 0; i < keys->size(); ++i) {
            FieldValue key = *keys->item(i);
            Keyframe k;
            std::string where = "keys: item " + std::to_string(i) + ": ";
            if (!AuthoredRecord::ExpectObject(key, error)) {
                error = where + error;
                return false;
            }
            if (!key.member("time") || !key.member("value")) {
                error = where + "a key needs \"time\" and \"value\"";
                return false;
            }
            if (!AuthoredRecord::Member(key, "time", k.time, ctx, error) ||
                !AuthoredRecord::Member(key, "value", k.value, ctx, error) ||
                !AuthoredRecord::Member(key, "inTangent", k.inTangent, ctx, error) ||
                !AuthoredRecord::Member(key, "outTangent", k.outTangent, ctx, error)) {
                error = where + error;
                return false;
            }
            frames.push_back(k);
        }
        out = AnimationCurve(std::move(frames));
        return true;
    }
    static void Copy(AnimationCurve& target, const AnimationCurve& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
