/*
 * Turns weights into a random index by walking the list with a single draw scaled to their sum.
 */
#include "framework/util/utils_random.hpp"

namespace HVFramework::Util::Utils {

int PickWeightedIndex(const std::vector<float>& weights, float r) {
    int lastPositive = -1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        float weight = weights[i];
        if (weight > 0.0f) lastPositive = static_cast<int>(i);
        // Strictly greater, so a zero weight is never picked: weights 1, 0, 3 with r = 1 give
        // index 2.
        if (weight > r) return static_cast<int>(i);
        r -= weight;
    }
    return lastPositive;
}

int SampleIndex(const std::vector<float>& probailities, Framework::IRandom& random) {
    float sum = 0.0f;
    for (float weight : probailities) sum += weight;
    // Returns before drawing, so the generator does not advance.
    if (sum == 0.0f) return -1;
    return PickWeightedIndex(probailities, random.Range(0.0f, sum));
}

int SampleIndex(const std::vector<float>& probailities) { return SampleIndex(probailities, Framework::RandomGenerator::Engine()); }

}  // namespace HVFramework::Util::Utils
