#pragma once
// An authored float function of a float (time): keys with values and tangents, cubic Hermite between
// neighbouring keys, the first or last key's value outside the key range, 0 with no key at all.
#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per unit of time) arriving at and leaving the key. An infinite tangent makes the
    // segment on that side a step: it holds the earlier key's value up to the later key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time. Of several keys at one time the first one stays; keys
    // with a NaN time are dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); one key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve with flat ends between the two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void set_keys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const;

    // Inserts the key in time order; returns its index, or -1 (nothing added) when a key already sits at
    // that time or the time is NaN.
    int AddKey(const Keyframe& key);
    // A key whose tangents follow the curve through its neighbours (the slope from the previous to the
    // next key; flat when it is the only key).
    int AddKey(float time, float value);
    // Replaces the key at index with key, keeping time order; returns the key's new index, or -1 (nothing
    // changed) when index is out of range or another key sits at the new time.
    int MoveKey(int index, const Keyframe& key);
    // Does nothing for an index out of range.
    void RemoveKey(int index);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Engine
