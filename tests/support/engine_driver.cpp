#include "tests/support/engine_driver.hpp"

#include <algorithm>
#include <atomic>
#include <random>

#include <unistd.h>

#include "engine/app/application.hpp"
#include "engine/app/system_info.hpp"
#include "engine/core/time.hpp"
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

void Driver::StepSeconds(float seconds, float frame) {
    float start = Engine::Time::realtimeSinceStartup();
    while (Engine::Time::realtimeSinceStartup() - start + 1e-6f < seconds) Engine::Step(frame);
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("kestrova-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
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
    Platform::SetCurrentActivity(nullptr);
    Platform::SetCurrentKeyStore(nullptr);
    Engine::Settings settings;
    settings.contentFolder = KESTROVA_CONTENT_DIR;
    settings.persistentFolder = dataDir_.string();
    settings.seed = 12345;
    Engine::Initialize(settings);
}

void EngineTest::TearDown() {
    Engine::Reset();
    Engine::Application::ResetForTests();
    Engine::SystemInfo::ResetForTests();
    Platform::SetCurrentActivity(nullptr);
    Platform::SetCurrentKeyStore(nullptr);
    Platform::SetCurrentClock(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace TestSupport
