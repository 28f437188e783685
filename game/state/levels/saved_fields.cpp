/*
 * Reads single number and boolean fields out of a saved record, checking kind and range before
 * using them. Count and Flag follow one path: clear `present`, look the key up, check the value's
 * kind, convert, and raise `present` only after the last check. A rejected value goes through
 * Report and yields the default, so loading carries on.
 */
#include "game/state/levels/saved_fields.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"

namespace SavedFields {

using HVFramework::Core::SaveValue;
using HVFramework::Core::SaveValueType;

void Report(const Engine::Object& owner, std::string_view what, std::string_view key, std::string_view problem,
            std::string_view consequence) {
    Engine::Debug::LogError(std::string(what) + " " + owner.name() + ": saved " + std::string(key) + " " +
                                std::string(problem) + ", " + std::string(consequence),
                            &owner);
}

int32_t Count(const HVFramework::Core::SaveObject& record, std::string_view key, const Engine::Object& owner,
              std::string_view what, bool& present) {
    present = false;
    if (!record.Has(key)) return 0;
    auto value = record.Get(key);
    if (!value || value->GetSaveValueType() != SaveValueType::Number) {
        Report(owner, what, key, "is not a number (value " + (value ? value->ToString() : std::string("absent")) + ")",
               "using 0");
        return 0;
    }
    double d = SaveValue::AsDouble(value);
    // The range test has to come before the cast, because converting a double outside int32_t's
    // range is undefined. 2147483647 passes; 2147483648, -1 and 2.5 are reported and read as 0.
    if (!std::isfinite(d) || d < 0 || d > static_cast<double>(std::numeric_limits<int32_t>::max()) ||
        d != std::floor(d)) {
        Report(owner, what, key, "is not a count (value " + value->ToString() + ")", "using 0");
        return 0;
    }
    // Lets the caller tell a stored 0 from the default 0.
    present = true;
    return static_cast<int32_t>(d);
}

bool Flag(const HVFramework::Core::SaveObject& record, std::string_view key, const Engine::Object& owner,
          std::string_view what, bool& present) {
    present = false;
    if (!record.Has(key)) return false;
    auto value = record.Get(key);
    // Kinds are not converted: a stored number 1 is reported, not read as true.
    if (!value || value->GetSaveValueType() != SaveValueType::Bool) {
        Report(owner, what, key, "is not true or false (value " + (value ? value->ToString() : std::string("absent")) + ")",
               "using false");
        return false;
    }
    present = true;
    return SaveValue::AsBool(value);
}

}  // namespace SavedFields
