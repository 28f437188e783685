#pragma once
// Drives the engine as a player's device would: frames at a fixed rate, a fresh world per test, and a
// recorder for the events a test asserts on (in order).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/runtime.hpp"

namespace TestSupport {

// Records lines such as "Awake A" or "saved"; tests compare the whole sequence.
class Recorder {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    bool Contains(const std::string& line) const;
    int Count(const std::string& line) const;

private:
    std::vector<std::string> lines_;
};

class Driver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Steps `frames` frames of `seconds` each.
    static void StepFrames(int frames, float seconds = kFrame);
    // Steps frames of `frame` seconds until at least `seconds` of real time have passed.
    static void StepSeconds(float seconds, float frame = kFrame);
    // Steps until the predicate holds or `maxFrames` ran; answers whether it held.
    template <class Pred>
    static bool StepUntil(Pred&& pred, int maxFrames = 10000, float seconds = kFrame) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Engine::Step(seconds);
        }
        return pred();
    }
};

// A fixture with a fresh engine: its own temporary persistent folder, the shipped content folder, a
// fixed seed, default application and device facts, the default native activity and key store. The
// engine is reset before and after each test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::filesystem::path& dataDir() const { return dataDir_; }
    Recorder recorder;

private:
    std::filesystem::path dataDir_;
};

// A unique temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace TestSupport
