/*
 * Lets the engine read and copy a Parental::Level as a field: Read fills its five object
 * references from an authored JSON object, and Copy carries them to another instance through a
 * remap function.
 */
#pragma once
// Field readers for the records authored inside the hub's template: the gore levels of the gore setting
// (the start-mission sound reads through framework/audio/audio_clip_info.hpp).
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/parental/parental.hpp"

namespace Engine {
template <>
struct FieldIO<Parental::Level> {
    using T = Parental::Level;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        // Members are read into a local, so `out` changes only when the whole record is good: if
        // the fifth one fails, the first four are dropped too. A member absent from the JSON
        // therefore ends with a new T's default, not with what `out` held before.
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_normalHit", read._normalHit, ctx, error) ||
            !Member(j, "_killCamHit", read._killCamHit, ctx, error) || !Member(j, "_wallFX", read._wallFX, ctx, error) ||
            !Member(j, "_groundFX", read._groundFX, ctx, error) || !Member(j, "_bloodDecay", read._bloodDecay, ctx, error))
            return false;
        out = read;
        return true;
    }
    // A reference added to the level needs a line here as well as in Read, or copies would lack
    // what the asset gave.
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<Ref<GameObject>>::Copy(target._normalHit, source._normalHit, remap);
        FieldIO<Ref<GameObject>>::Copy(target._killCamHit, source._killCamHit, remap);
        FieldIO<Ref<GameObject>>::Copy(target._wallFX, source._wallFX, remap);
        FieldIO<Ref<GameObject>>::Copy(target._groundFX, source._groundFX, remap);
        FieldIO<Ref<GameObject>>::Copy(target._bloodDecay, source._bloodDecay, remap);
    }
};
}  // namespace Engine
