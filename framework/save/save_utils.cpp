/*
 * Converts dates, time spans and vectors to arrays of numbers and back. The loaders choose by the
 * stored type: an absent value or an unsupported type gives the fallback silently, while a
 * supported type with unusable numbers also logs a warning. Dates and spans can be loaded from a
 * single tick count as well, though the savers here write only arrays. Element order is the whole
 * format, so a saver and its loader must change together.
 */
#include "framework/save/save_utils.hpp"

#include <cmath>

namespace HVFramework::Core {

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

SaveArrayPtr SaveUtils::SaveDateTime(DateTime dateTime) {
    // The array carries no kind and LoadDateTime reads it as UTC, so the conversion has to happen
    // before the date is split into fields.
    if (dateTime.Kind() != DateTimeKind::Utc) {
        Engine::Debug::LogError("DateTime Should be UTC");
        dateTime = dateTime.ToUniversalTime();
    }
    auto array = std::make_shared<SaveArray>();
    array->Add(dateTime.Year());
    array->Add(dateTime.Month());
    array->Add(dateTime.Day());
    array->Add(dateTime.Hour());
    array->Add(dateTime.Minute());
    array->Add(dateTime.Second());
    // The millisecond is the finest part stored, so smaller ticks do not survive a round trip.
    array->Add(dateTime.Millisecond());
    return array;
}

DateTime SaveUtils::LoadDateTime(const SaveValuePtr& value, DateTime defaultDate) {
    if (!value) return defaultDate;
    if (value->GetSaveValueType() == SaveValueType::Number) {
        double ticks = static_cast<const SaveNumber&>(*value).Value();
        // The range is tested on the double, before any integer conversion. A value of -0.5
        // truncates to zero and passes, -1 does not, and NaN fails both comparisons and so gives
        // the fallback.
        if (std::trunc(ticks) >= 0 && std::trunc(ticks) <= static_cast<double>(DateTime::MaxTicks)) {
            return DateTime(SaveValue::AsLong(value), DateTimeKind::Utc);
        }
        Engine::Debug::LogWarning("Saved date " + value->ToString() + " is out of range; using the fallback");
        return defaultDate;
    }
    if (value->GetSaveValueType() != SaveValueType::Array) return defaultDate;
    const auto& array = static_cast<const SaveArray&>(*value);
    // Elements past the seventh are ignored. A short array and numbers that form no date, such as
    // 30 February, both fall through to the warning below.
    if (array.Count() >= 7) {
        auto date = DateTime::TryCreate(SaveValue::AsInt(array.At(0)), SaveValue::AsInt(array.At(1)),
                                        SaveValue::AsInt(array.At(2)), SaveValue::AsInt(array.At(3)),
                                        SaveValue::AsInt(array.At(4)), SaveValue::AsInt(array.At(5)),
                                        SaveValue::AsInt(array.At(6)), DateTimeKind::Utc);
        if (date) return *date;
    }
    Engine::Debug::LogWarning("Saved date " + array.ToString() + " is no valid date; using the fallback");
    return defaultDate;
}

SaveValuePtr SaveUtils::SaveTimeSpan(TimeSpan timeSpan) {
    auto array = std::make_shared<SaveArray>();
    // These are the parts of the span, not totals: 90 minutes is stored as [0, 1, 30, 0, 0], and
    // minus 90 minutes as [0, -1, -30, 0, 0], which adds back to the same span.
    array->Add(timeSpan.Days());
    array->Add(timeSpan.Hours());
    array->Add(timeSpan.Minutes());
    array->Add(timeSpan.Seconds());
    array->Add(timeSpan.Milliseconds());
    return array;
}

TimeSpan SaveUtils::LoadTimeSpan(const SaveValuePtr& saveValue, TimeSpan fallback) {
    if (!saveValue) return fallback;
    if (saveValue->GetSaveValueType() == SaveValueType::Number) {
        double ticks = static_cast<const SaveNumber&>(*saveValue).Value();
        // 2^63 as a double; the truncated count must stay inside the signed 64-bit range.
        constexpr double limit = 9223372036854775808.0;
        // The upper test is strict because 2^63 is one more than the largest signed 64-bit value,
        // while -2^63 still fits. NaN fails here too.
        if (std::trunc(ticks) >= -limit && std::trunc(ticks) < limit) return TimeSpan(SaveValue::AsLong(saveValue));
        Engine::Debug::LogWarning("Saved time span " + saveValue->ToString() + " is out of range; using the fallback");
        return fallback;
    }
    if (saveValue->GetSaveValueType() != SaveValueType::Array) return fallback;
    const auto& array = static_cast<const SaveArray&>(*saveValue);
    if (array.Count() >= 5) {
        // The parts are summed, so an hour count above 23 is accepted: [0, 25, 0, 0, 0] loads as
        // one day and one hour.
        auto span = TimeSpan::FromComponents(SaveValue::AsInt(array.At(0)), SaveValue::AsInt(array.At(1)),
                                             SaveValue::AsInt(array.At(2)), SaveValue::AsInt(array.At(3)),
                                             SaveValue::AsInt(array.At(4)));
        if (span) return *span;
    }
    Engine::Debug::LogWarning("Saved time span " + array.ToString() + " is no valid span; using the fallback");
    return fallback;
}

SaveArrayPtr SaveUtils::SaveVector3(Engine::Vector3 vector) {
    auto array = std::make_shared<SaveArray>();
    array->Add(vector.x);
    array->Add(vector.y);
    array->Add(vector.z);
    return array;
}

Engine::Vector3 SaveUtils::LoadVector3(const SaveValuePtr& saveValue, Engine::Vector3 fallback) {
    // Vectors have no single-number form, so a stored number gives the fallback like any other
    // type that is not an array.
    if (!saveValue || saveValue->GetSaveValueType() != SaveValueType::Array) return fallback;
    const auto& array = static_cast<const SaveArray&>(*saveValue);
    // The length is checked before the elements are read; elements past the third are ignored.
    if (array.Count() < 3) {
        Engine::Debug::LogWarning("Saved vector " + array.ToString() + " has fewer than three numbers; using the fallback");
        return fallback;
    }
    return {SaveValue::AsFloat(array.At(0)), SaveValue::AsFloat(array.At(1)), SaveValue::AsFloat(array.At(2))};
}

}  // namespace HVFramework::Core
