#pragma once
// The tree forms shared by every persisted class: enumeration values by member name, UTC dates as
// seven numbers, time spans as five numbers, 3D vectors as three numbers. A stored form that cannot
// be read (an unknown name, a short array, numbers that form no date) gives the caller's fallback
// and a warning, so one bad field never stops a load.
#include <string>

#include "engine/core/log.hpp"
#include "engine/math/vector3.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_value.hpp"
#include "framework/system/date_time.hpp"
#include "framework/system/enum_names.hpp"
#include "framework/system/time_span.hpp"

namespace HVFramework::Core {

class SaveUtils {
public:
    // A SaveString holding the member name, or the decimal number for a value with no name.
    template <System::NamedEnum E>
    static SaveStringPtr SaveEnum(E enumValue) {
        return std::make_shared<SaveString>(System::EnumToString(enumValue));
    }
    // For a SaveString: the member with exactly that name, or the value of a decimal number; a text
    // naming no member gives the fallback with a warning. Anything else, absent included: the fallback.
    template <System::NamedEnum E>
    static E LoadEnum(const SaveValuePtr& value, E fallback = E{}) {
        if (!value || value->GetSaveValueType() != SaveValueType::String) return fallback;
        const std::string& text = static_cast<const SaveString&>(*value).Value();
        if (auto parsed = System::EnumParse<E>(text)) return *parsed;
        Engine::Debug::LogWarning("Save value \"" + text + "\" names no member of its enumeration; using \"" +
                                  System::EnumToString(fallback) + "\"");
        return fallback;
    }

    // [year, month, day, hour, minute, second, millisecond] of the UTC reading. A date of another
    // kind is a programmer error, logged as "DateTime Should be UTC"; its UTC reading is stored so
    // the value is not lost.
    static SaveArrayPtr SaveDateTime(System::DateTime dateTime);
    // A SaveNumber: the date with that tick count; a SaveArray: the date of its first seven numbers;
    // both of kind UTC. Absent or another kind: defaultDate. A form that gives no valid date:
    // defaultDate with a warning.
    static System::DateTime LoadDateTime(const SaveValuePtr& value, System::DateTime defaultDate = System::DateTime());

    // [days, hours, minutes, seconds, milliseconds], each carrying the span's sign; the part below a
    // millisecond is dropped.
    static SaveValuePtr SaveTimeSpan(System::TimeSpan timeSpan);
    // A SaveNumber: the span with that tick count; a SaveArray: its first five numbers added up as
    // days, hours, minutes, seconds and milliseconds. Anything else, absent included: the fallback.
    // A form out of range or too short: the fallback with a warning.
    static System::TimeSpan LoadTimeSpan(const SaveValuePtr& saveValue,
                                         System::TimeSpan fallback = System::TimeSpan::Zero());

    // [x, y, z], each single-precision component widened to a double.
    static SaveArrayPtr SaveVector3(Engine::Vector3 vector);
    // A SaveArray: its first three elements read as floats (a non-number element counts as 0).
    // Anything else, absent included: the fallback. An array shorter than three: the fallback with a
    // warning.
    static Engine::Vector3 LoadVector3(const SaveValuePtr& saveValue,
                                       Engine::Vector3 fallback = Engine::Vector3::zero());
};

}  // namespace HVFramework::Core
