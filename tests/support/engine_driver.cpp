/*
 * Runs the real engine for tests and plays the user. SetUp makes a data folder for the test, puts
 * device facts back to their defaults, starts the engine and then listens for scenes; TearDown
 * disconnects, resets the engine and deletes the folder. In between, a test steps frames and sends
 * input, and scene changes, clicks, toggles, drags and back presses leave lines in events for it
 * to check.
 */
#include "tests/support/engine_driver.hpp"
#include "tests/support/engine_start_hook.hpp"

#include <algorithm>
#include <atomic>
#include <random>

#include <unistd.h>

#include "engine/app/application.hpp"
#include "engine/app/memory_stats.hpp"
#include "engine/app/system_info.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_driver.hpp"
#include "platform/clock.hpp"
#include "platform/key_store.hpp"
#include "platform/native_activity.hpp"

namespace TestSupport {

bool Recorder::Contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}
int Recorder::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

void Driver::StepFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Engine::Step(seconds);
}

// Measured on the engine's clock, so a step has to move that clock on. The 1e-6 absorbs float
// rounding: without it a sum ending just under the target would cost one more frame.
void Driver::StepSeconds(float seconds, float frame) {
    float start = Engine::Time::realtimeSinceStartup();
    while (Engine::Time::realtimeSinceStartup() - start + 1e-6f < seconds) Engine::Step(frame);
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel runs apart and the counter keeps the folders of one run apart.
    // Process ids come round again, so a leftover folder is removed first.
    path_ = std::filesystem::temp_directory_path() /
            ("kestrova-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code form does not throw when the removal fails; an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void EngineTest::SetUp() {
    static std::atomic<int> counter{0};
    dataDir_ = std::filesystem::temp_directory_path() /
               ("kestrova-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    // Device facts and phone services start from their defaults in every test.
    Engine::Application::ResetForTests();
    Engine::SystemInfo::ResetForTests();
    Engine::MemoryStats::ResetForTests();
    Platform::SetCurrentActivity(nullptr);
    Platform::SetCurrentKeyStore(nullptr);
    InitializeEngineOn(dataDir_);
    // Connected after the start, so scenes loaded during it leave no line.
    sceneConnections_.push_back(Engine::SceneManager::sceneLoaded().Subscribe(
        [this](Engine::Scene scene, Engine::LoadSceneMode) { events.Add("scene loaded " + scene.name()); }));
    sceneConnections_.push_back(
        Engine::SceneManager::sceneUnloaded().Subscribe([this](Engine::Scene scene) { events.Add("scene unloaded " + scene.name()); }));
}

void EngineTest::InitializeEngineOn(const std::filesystem::path& folder) {
    Engine::Settings settings;
    settings.contentFolder = KESTROVA_CONTENT_DIR;
    settings.persistentFolder = folder.string();
    // A fixed seed, so that engine randomness starts from the same point in every test.
    settings.seed = 12345;
    Engine::Initialize(settings);
    if (const std::function<void()>& after = AfterEngineStart()) after();
}

// The hook is built on first use, so another file's static initialiser can set it whatever the
// order. It stays set for later starts, and an empty one is skipped.
std::function<void()>& AfterEngineStart() {
    static std::function<void()> after;
    return after;
}

void EngineTest::TearDown() {
    // Disconnected before the reset, so scenes it unloads add nothing to events.
    sceneConnections_.clear();
    Engine::Reset();
    Engine::Application::ResetForTests();
    Engine::SystemInfo::ResetForTests();
    Engine::MemoryStats::ResetForTests();
    Platform::SetCurrentActivity(nullptr);
    Platform::SetCurrentKeyStore(nullptr);
    // SetUp does not clear the clock: GoogleTest builds a fixture's members before SetUp, and a
    // clock put in place by one of them would be lost.
    Platform::SetCurrentClock(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

namespace {
// A refused gesture is logged with its reason and answers false; it does not fail the test by
// itself.
bool Report(Recorder& events, const std::string& what, const std::string& path, const Engine::UI::PressResult& r) {
    events.Add(r.taken ? what + " " + path : "refused " + path + ": " + r.reason);
    return r.taken;
}
}  // namespace

// The press runs before Report is entered, so lines it causes at once stand ahead of its own line.
bool EngineTest::Click(const std::string& path) { return Report(events, "click", path, Engine::UI::Driver::Click(path)); }

bool EngineTest::SetToggle(const std::string& path, bool on) {
    return Report(events, on ? "toggle on" : "toggle off", path, Engine::UI::Driver::SetToggle(path, on));
}

bool EngineTest::Drag(const std::string& path, Engine::Vector2 from, Engine::Vector2 to, int steps) {
    return Report(events, "drag", path, Engine::UI::Driver::Drag(path, from, to, steps));
}

void EngineTest::PressBack() {
    // Logged before the press, so lines the press causes follow it.
    events.Add("back");
    Engine::UI::Driver::PressBack();
}

void EngineTest::Touch(int fingerId, Engine::TouchPhase phase, Engine::Vector2 position) {
    switch (phase) {
        case Engine::TouchPhase::Began: Engine::Input::BeginTouch(fingerId, position); break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary: Engine::Input::MoveTouch(fingerId, position); break;
        case Engine::TouchPhase::Ended: Engine::Input::EndTouch(fingerId, position); break;
        case Engine::TouchPhase::Canceled: Engine::Input::CancelTouch(fingerId); break;
    }
}

void EngineTest::Tilt(Engine::Vector3 acceleration, Engine::Quaternion attitude) { Engine::UI::Driver::Tilt(acceleration, attitude); }

std::string EngineTest::Text(const std::string& path) {
    // A missing text becomes a message naming the path, so a failed comparison shows which element
    // was not found.
    auto text = Engine::UI::Driver::Text(path);
    return text ? *text : "<no text at " + path + ">";
}

bool EngineTest::Visible(const std::string& path) { return Engine::UI::Driver::Visible(path); }

bool EngineTest::WaitFor(const std::function<bool()>& pred, float seconds) { return Engine::UI::Driver::WaitFor(pred, seconds); }

}  // namespace TestSupport
