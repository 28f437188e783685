/*
 * Tests weighted picking, sampling and shuffling with generators whose output is known. A scripted
 * generator supplies chosen draws and logs the requested ranges, which pins both the result and
 * the number and bounds of the draws. Seeded generators then check repeatability and that results
 * stay valid over many draws. The last test compares the forms that take no generator with the
 * same calls on the engine's own generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/util/utils_random.hpp"

namespace Utils = HVFramework::Util::Utils;

namespace {

// A generator that answers from a script and records what it was asked.
class ScriptedRandom : public Framework::IRandom {
public:
    // Answers are used front first. Value and the float Range share this queue, while the int
    // Range takes from ints.
    std::deque<float> floats;
    std::deque<int> ints;
    // Holds one entry per draw, in call order. std::to_string prints floats with six decimals, so
    // "Range(0.000000,4.000000)" and "Range(0,3)" also show which overload was called.
    std::vector<std::string> calls;

    float Value() override {
        calls.push_back("Value");
        return Next(floats);
    }
    float Range(float min, float max) override {
        calls.push_back("Range(" + std::to_string(min) + "," + std::to_string(max) + ")");
        return Next(floats);
    }
    int Range(int min, int max) override {
        calls.push_back("Range(" + std::to_string(min) + "," + std::to_string(max) + ")");
        return Next(ints);
    }

private:
    template <class T>
    T Next(std::deque<T>& queue) {
        // Reading the front of an empty deque is undefined, so a draw beyond the script records a
        // test failure and answers zero, letting the test run on.
        if (queue.empty()) {
            ADD_FAILURE() << "unscripted draw";
            return T{};
        }
        // Copied before the pop, which destroys the element that front() refers to.
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

}  // namespace

TEST(UtilsRandom, WeightedPickWalksTheWeightsAndNeverFallsOffTheTopEnd) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int index;
    };
    // For weights {1, 3}, index 0 owns draws from 0 up to but not including 1, and index 1 owns
    // the rest up to 4. So 0.999 gives 0 and 1.0 gives 1. When no weight is positive, or the list
    // is empty, there is nothing to pick and the result is -1.
    const std::vector<Case> cases = {
        {{1, 3}, 0.0f, 0},
        {{1, 3}, 0.999f, 0},
        {{1, 3}, 1.0f, 1},
        {{1, 3}, 3.999f, 1},
        {{1, 3}, 4.0f, 1},        // the top end of [0, sum]: the last index, not -1
        {{2, 0}, 2.0f, 0},        // the last index with a positive weight
        {{0, 5, 0, 0}, 5.0f, 1},
        {{0.1f, 0.2f, 0.7f}, 1.0000001f, 2},  // float rounding past the sum
        {{0, 0}, 0.0f, -1},
        {{}, 0.0f, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::PickWeightedIndex(c.weights, c.draw), c.index) << c.draw;
}

TEST(UtilsRandom, SampleIndexDrawsOverTheWholeSum) {
    ScriptedRandom random;
    // A sum of zero returns before the generator is asked, so no draw is used up.
    EXPECT_EQ(Utils::SampleIndex({0, 0}, random), -1);
    EXPECT_TRUE(random.calls.empty());

    // 4.0 is the closed top of the range and gives the last index; 0.5 falls inside the first
    // weight of 1.
    random.floats = {4.0f, 0.5f};
    EXPECT_EQ(Utils::SampleIndex({1, 3}, random), 1);
    EXPECT_EQ(Utils::SampleIndex({1, 3}, random), 0);
    EXPECT_EQ(random.calls, (std::vector<std::string>{"Range(0.000000,4.000000)", "Range(0.000000,4.000000)"}));

    // With a seeded generator the picks repeat and stay within the list.
    Framework::RandomGenerator a(42);
    // Both generators have the same seed and are asked in step, so their picks must match one for
    // one.
    Framework::RandomGenerator b(42);
    std::vector<float> weights = {0.5f, 0, 2, 1};
    for (int i = 0; i < 200; ++i) {
        int index = Utils::SampleIndex(weights, a);
        EXPECT_EQ(index, Utils::SampleIndex(weights, b));
        // Index 1 has weight 0 and must not come up.
        EXPECT_TRUE(index == 0 || index == 2 || index == 3) << index;
    }
}

TEST(UtilsRandom, SampleUsesARangeOverTheCountAndDefaultsWhenEmpty) {
    ScriptedRandom random;
    random.ints = {2};
    std::vector<std::string> list = {"a", "b", "c"};
    EXPECT_EQ(Utils::Sample(list, random), "c");
    EXPECT_EQ(random.calls, (std::vector<std::string>{"Range(0,3)"}));

    std::vector<std::string> empty;
    // With nothing to choose from, the result is the element type's default value: an empty
    // string, a null pointer or 0.
    EXPECT_EQ(Utils::Sample(empty, random), "");
    std::vector<int*> none;
    EXPECT_EQ(Utils::Sample(none, random), nullptr);
    EXPECT_EQ(Utils::Sample(static_cast<const std::vector<int>*>(nullptr)), 0);
    // Still the single call from the three-element list, so the empty lists drew nothing.
    EXPECT_EQ(random.calls.size(), 1u);
}

TEST(UtilsRandom, ShuffleSwapsEachIndexWithOneAtOrAfterIt) {
    ScriptedRandom random;
    // Two draws are enough for three elements, because the last one has nothing left to swap with.
    random.ints = {2, 1};
    std::vector<int> list = {10, 20, 30};
    Utils::Shuffle(list, random);
    // i = 0 swaps with 2: 30 20 10; i = 1 swaps with itself.
    EXPECT_EQ(list, (std::vector<int>{30, 20, 10}));
    // The lower bound rises with the index, so a place that is already settled is not disturbed
    // again.
    EXPECT_EQ(random.calls, (std::vector<std::string>{"Range(0,3)", "Range(1,3)"}));

    ScriptedRandom untouched;
    std::vector<int> one = {7};
    Utils::Shuffle(one, untouched);  // draws nothing
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_TRUE(untouched.calls.empty());

    Framework::RandomGenerator seeded(3);
    std::vector<int> many = {1, 2, 3, 4, 5, 6, 7, 8};
    Utils::Shuffle(many, seeded);
    // Sorting a copy shows that the shuffle only rearranged the elements, with none lost or
    // doubled.
    std::vector<int> sorted = many;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(UtilsRandom, FormsWithoutAGeneratorDrawFromTheEngine) {
    std::vector<int> list = {1, 2, 3, 4, 5};
    std::vector<float> weights = {1, 2, 3};
    Engine::Random::InitState(8);
    int sampled = Utils::Sample(list);
    int index = Utils::SampleIndex(weights);
    std::vector<int> shuffled = list;
    Utils::Shuffle(shuffled);

    // Going back to the same seed replays the sequence. The calls below must keep the order
    // Sample, SampleIndex, Shuffle, since each one advances the shared state for the next.
    Engine::Random::InitState(8);
    auto& engine = Framework::RandomGenerator::Engine();
    EXPECT_EQ(sampled, Utils::Sample(list, engine));
    EXPECT_EQ(index, Utils::SampleIndex(weights, engine));
    std::vector<int> again = list;
    Utils::Shuffle(again, engine);
    EXPECT_EQ(shuffled, again);
}
