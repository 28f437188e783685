#pragma once
// Random picks from lists. Without a generator argument every draw comes from the engine's global
// generator; passing a seeded generator makes the picks repeat for its seed.
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/random/i_random.hpp"
#include "framework/random/random_generator.hpp"

namespace HVFramework::Util::Utils {

// The element at a random index of the list; the element type's default value for an empty list.
template <class T>
T Sample(const std::vector<T>& list, Framework::IRandom& random) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

template <class T>
T Sample(const std::vector<T>& list) {
    return Sample(list, Framework::RandomGenerator::Engine());
}

// An absent list (null) gives the default value too.
template <class T>
T Sample(const std::vector<T>* list) {
    return list == nullptr ? T{} : Sample(*list);
}

// The index picked by a draw `r` in [0, sum of weights]: the first index whose weight is greater than
// what remains of r, r being reduced by each weight passed. A draw at the very top (or float
// rounding in the walk) gives the last index with a positive weight, never -1; -1 only when no
// weight is positive.
int PickWeightedIndex(const std::vector<float>& weights, float r);

// A weighted random index: -1 when the weights sum to 0.
int SampleIndex(const std::vector<float>& probailities, Framework::IRandom& random);
int SampleIndex(const std::vector<float>& probailities);

// In-place shuffle: for each index i up to count - 2, swaps i with a random j in [i, count).
template <class T>
void Shuffle(std::vector<T>& ts, Framework::IRandom& random) {
    if (ts.size() < 2) return;
    int count = static_cast<int>(ts.size());
    for (int i = 0; i < count - 1; ++i) {
        int j = random.Range(i, count);
        using std::swap;
        swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(j)]);
    }
}

template <class T>
void Shuffle(std::vector<T>& ts) {
    Shuffle(ts, Framework::RandomGenerator::Engine());
}

}  // namespace HVFramework::Util::Utils
