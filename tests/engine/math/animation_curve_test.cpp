/*
 * Samples curves built from keys and edits their key lists. Keys stay in ascending time whatever
 * order they are given in, and no two share a time. Adding or moving a key returns the index it
 * ends up at, or -1 when it is refused.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/math/animation_curve.hpp"

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsOutsideTheKeys) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        AnimationCurve curve;
        std::vector<std::pair<float, float>> samples;  // time, value
    };
    // Keyframe takes time, value, incoming slope and outgoing slope. EaseInOut at 0.25 is 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625. With an infinite slope the left key's value holds until the
    // next key's time is reached, so 0.999 still gives 1 and 1 gives 5.
    const std::vector<Case> cases = {
        {"empty is 0 everywhere", AnimationCurve(), {{-1, 0}, {0, 0}, {5, 0}}},
        {"one key is constant", AnimationCurve{Keyframe(2, 7, 3, 3)}, {{-10, 7}, {2, 7}, {10, 7}}},
        {"linear keys give a line", AnimationCurve::Linear(0, 0, 2, 10), {{0, 0}, {0.5f, 2.5f}, {1, 5}, {2, 10}}},
        {"clamped outside the key range", AnimationCurve::Linear(1, 3, 2, 5), {{-100, 3}, {0.999f, 3}, {2.5f, 5}, {1e9f, 5}}},
        {"flat tangents ease in and out", AnimationCurve::EaseInOut(0, 0, 1, 1),
         {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}}},
        // Segment from (0, 0) leaving with slope 2 to (2, 4) arriving flat. At t = 1 (s = 0.5):
        // h10 * dt * 2 + h01 * 4 = 0.125 * 2 * 2 + 0.5 * 4 = 2.5.
        {"tangents scale with the segment length", AnimationCurve{Keyframe(0, 0, 0, 2), Keyframe(2, 4, 0, 0)},
         {{1, 2.5f}, {2, 4}}},
        {"three keys pick the right segment",
         AnimationCurve{Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, -1), Keyframe(3, -1, -1, 0)},
         {{0.5f, 0.5f}, {1, 1}, {2, 0}}},
        {"an infinite tangent makes a step", AnimationCurve{Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)},
         {{0.5f, 1}, {0.999f, 1}, {1, 5}}},
        {"keys given out of order are sorted", AnimationCurve{Keyframe(2, 10, 5, 5), Keyframe(0, 0, 5, 5)},
         {{1, 5}, {-1, 0}}},
        {"Constant", AnimationCurve::Constant(0, 4, 2.5f), {{-1, 2.5f}, {2, 2.5f}, {9, 2.5f}}},
    };
    for (const Case& c : cases) {
        for (auto [t, want] : c.samples) EXPECT_NEAR(c.curve.Evaluate(t), want, 1e-5f) << c.name << " at " << t;
    }
}

TEST(AnimationCurve, KeyEditingKeepsTimeOrderAndRefusesDuplicateTimes) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(3, 30)), 1);
    // Time 2 belongs between 1 and 3, so the new key takes index 1 and the key at 3 moves up to 2.
    EXPECT_EQ(curve.AddKey(Keyframe(2, 20)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 99)), -1);
    // NaN compares false with every number, so it has no place in a sorted list.
    EXPECT_EQ(curve.AddKey(Keyframe(std::numeric_limits<float>::quiet_NaN(), 0)), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 20);

    // A key added by time and value follows the slope of its neighbours: (30 - 10) / (3 - 1) = 10.
    AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 30);
    int index = line.AddKey(2, 20);
    EXPECT_EQ(index, 1);
    EXPECT_FLOAT_EQ(line[1].inTangent, 10.0f);
    EXPECT_FLOAT_EQ(line[1].outTangent, 10.0f);
    EXPECT_NEAR(line.Evaluate(1.5f), 15.0f, 1e-4f);

    // Keys at 1, 2, 3 become 2, 3, 5, so the moved key goes from index 0 to index 2.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5, 50)), 2);
    EXPECT_EQ(curve[0].time, 2);
    EXPECT_EQ(curve[2].time, 5);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 0)), -1);  // 3 is taken
    EXPECT_EQ(curve.MoveKey(7, Keyframe(9, 0)), -1);
    // Removes the key at time 3; the next call's index 10 is out of range and changes nothing.
    curve.RemoveKey(1);
    curve.RemoveKey(10);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[1].time, 5);
}
