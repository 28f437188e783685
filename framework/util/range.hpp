#pragma once
// Authored value ranges: a float range and an integer range, drawn from the engine's global
// generator.
#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/random/random_generator.hpp"

namespace HVFramework::Util::Utils {

struct Range {
    float Min = 0.0f;
    float Max = 0.0f;

    Range() = default;
    Range(float min, float max) : Min(min), Max(max) {}

    // A float in [Min, Max], both ends possible.
    float RandomValue() const { return ::Framework::RandomGenerator::Engine().Range(Min, Max); }
    // An integer in [Min, Max) after truncating both ends toward zero (ends beyond the 32-bit range
    // saturate, NaN counts as 0).
    int RandomInt() const { return ::Framework::RandomGenerator::Engine().Range(Truncate(Min), Truncate(Max)); }
    bool IsZero() const { return Min == 0.0f && Max == 0.0f; }

private:
    static int Truncate(float value) {
        if (std::isnan(value)) return 0;
        if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
        if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
};

struct RangeInt {
    int Min = 0;
    int Max = 0;

    RangeInt() = default;
    RangeInt(int min, int max) : Min(min), Max(max) {}

    // An integer in [Min, Max) (Min when the two are equal), as a float.
    float RandomValue() const { return static_cast<float>(::Framework::RandomGenerator::Engine().Range(Min, Max)); }
    bool IsZero() const { return Min == 0 && Max == 0; }
};

// Authored as {"Min": 1.5, "Max": 3}; a member left out keeps its default of 0.
template <class Json>
void from_json(const Json& j, Range& range) {
    if (!j.is_object()) throw std::invalid_argument("expected an object with Min and Max");
    range.Min = j.value("Min", 0.0f);
    range.Max = j.value("Max", 0.0f);
}

template <class Json>
void to_json(Json& j, const Range& range) {
    j = Json{{"Min", range.Min}, {"Max", range.Max}};
}

template <class Json>
void from_json(const Json& j, RangeInt& range) {
    if (!j.is_object()) throw std::invalid_argument("expected an object with Min and Max");
    range.Min = j.value("Min", 0);
    range.Max = j.value("Max", 0);
}

template <class Json>
void to_json(Json& j, const RangeInt& range) {
    j = Json{{"Min", range.Min}, {"Max", range.Max}};
}

}  // namespace HVFramework::Util::Utils
