/*
 * Turns engine callbacks into text lines that a test can compare in order. Probe formats a line in
 * Note and adds it to the recorder that CurrentRecorder points at, a pointer shared by the whole
 * program. KernelTest aims that pointer at its own recorder and clears it when the test ends.
 */
#pragma once
// A behaviour that writes each callback it gets ("Awake A") into the current recorder.
#include <string>

#include "engine/scene/game_object.hpp"
#include "tests/support/engine_driver.hpp"

namespace EngineTests {

// Returns the pointer by reference, so a fixture can assign to the call itself. While it is null,
// probes drop their lines.
inline TestSupport::Recorder*& CurrentRecorder() {
    static TestSupport::Recorder* recorder = nullptr;
    return recorder;
}

class Probe : public Engine::Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Counts even when recordUpdates is false, so per-frame lines can stay out of the record.
        ++updates;
        if (recordUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // Hit(5) on an object named A records "Hit 5 A".
    void Hit(int amount) { Note("Hit " + std::to_string(amount)); }
    void Ping() { Note("Ping"); }

    static void Reflect(auto& t) {
        t.Field("speed", &Probe::speed).Field("target", &Probe::target).Field("buddy", &Probe::buddy);
        t.Method("Hit", &Probe::Hit).Method("Ping", &Probe::Ping);
    }

    float speed = 1.0f;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Probe> buddy;
    bool recordUpdates = false;
    int updates = 0;

private:
    void Note(const std::string& what) {
        if (CurrentRecorder()) CurrentRecorder()->Add(what + " " + name());
    }
};

// A fixture that routes probes into its recorder.
class KernelTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CurrentRecorder() = &recorder;
        Engine::RegisterType<Probe>("Tests.Probe");
    }
    void TearDown() override {
        // The base tears down first, so callbacks raised during it can still be recorded.
        EngineTest::TearDown();
        CurrentRecorder() = nullptr;
    }
    using Lines = std::vector<std::string>;
};

}  // namespace EngineTests
