#pragma once
// Drives the engine as a player's device would: frames at a fixed rate, a fresh world per test, and a
// recorder for the events a test asserts on (in order).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/input/input.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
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
    // Steps frames, sleeping a little of real time between them, until the predicate holds or `limit` of
    // real time passed: for waits on what another thread answers (the network), whose real time the
    // stepped frames do not measure. Answers whether it held.
    template <class Pred>
    static bool AwaitReal(Pred&& pred, std::chrono::milliseconds limit = std::chrono::seconds(5), float seconds = kFrame) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Step(seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

// A fixture with a fresh engine: its own temporary persistent folder, the shipped content folder, a
// fixed seed, default application and device facts, the default native activity and key store. The
// engine is reset before and after each test.
//
// It plays as a player would (engine/ui/ui_driver.hpp does the work; paths are "Root/Child" and find
// inactive objects): every step it takes and every scene change lands in `events`, in order:
//   "click <path>", "refused <path>: <reason>" (not found, inactive, disabled, not interactable, off
//   screen, covered by <name>), "toggle <path> on|off", "drag <path>", "back", "scene loaded <name>",
//   "scene unloaded <name>"; `RecordEvent` adds a line of any other kind (sounds, saves) from a test's
//   own listener.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Starts the engine on the shipped content with `folder` as the persistent folder (seed 12345).
    static void InitializeEngineOn(const std::filesystem::path& folder);
    // Ends the run (every object gone, unsaved preferences dropped) and starts the next one on `folder`,
    // as a player closing and reopening the game. Registered types and templates stay, as code does.
    static void RestartEngineOn(const std::filesystem::path& folder) {
        Engine::Reset();
        InitializeEngineOn(folder);
    }
    Recorder recorder;
    Recorder events;

    // A finger down on the widget's centre for one frame, up for one frame; answers whether it took it.
    bool Click(const std::string& path);
    bool SetToggle(const std::string& path, bool on);
    // From and to in the widget's rectangle, (0, 0) bottom left, (1, 1) top right.
    bool Drag(const std::string& path, Engine::Vector2 from, Engine::Vector2 to, int steps = 8);
    // The back key released, and one frame.
    void PressBack();
    // A finger's state for the next frame (no frame stepped).
    void Touch(int fingerId, Engine::TouchPhase phase, Engine::Vector2 position);
    void Tilt(Engine::Vector3 acceleration, Engine::Quaternion attitude = Engine::Quaternion::identity());
    // The text at the path; "<no text at PATH>" when there is none.
    std::string Text(const std::string& path);
    bool Visible(const std::string& path);
    // Steps frames until the predicate holds, for at most `seconds` of real time.
    bool WaitFor(const std::function<bool()>& pred, float seconds);
    bool WaitForVisible(const std::string& path, float seconds) {
        return WaitFor([&] { return Visible(path); }, seconds);
    }
    void RecordEvent(std::string line) { events.Add(std::move(line)); }

private:
    std::filesystem::path dataDir_;
    std::vector<Engine::Connection> sceneConnections_;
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
