#pragma once
// FPSAnalyzer ("FPSAnalyzer"): measures the frame rate of a mission's first seconds and of its kill
// camera in real time and logs each window as one "FPSAnalyzer" event with the device's graphics facts.
// It lives on the hub's template, so it exists before the first mission and as long as the app; it
// subscribes to the hub's LevelLoaded once, at its start, when the remote record "FPSAnalyzer" has it
// enabled, and at each mission load to that mission's event bus and controller.
//
// A window opens at MissionStart (Level, RecordLevelDuration seconds) or KillCamStart (KillCam, until
// KillCamEnded); opening a window of the other type ends and reports the open one first, the same type
// restarts it without a report. The mission's end ends the open window and drops the mission's
// subscriptions. Per frame while recording: one addition and, for a timed window, one clock read.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/analytics/i_analystic_logger.hpp"

class FPSAnalyzer final : public Engine::Behaviour {
public:
    static constexpr const char* kConfigKey = "FPSAnalyzer";
    static constexpr const char* kEventName = "FPSAnalyzer";

    enum class RecordType { Menu = 0, Level = 1, KillCam = 2, Arsenal = 3 };

    struct FPSAnalyzerConfig {
        bool Enabled = true;
        bool ShowFPSOnScreen = true;  // carried; not consulted here
        bool RecordLevel = true;      // carried; not consulted here
        float RecordLevelDuration = 30;
        bool RecordKillCam = true;    // carried; not consulted here
        static FPSAnalyzerConfig Default() { return {}; }
    };

    void Start() override;
    void Update() override;

    bool Recording() const { return _recording; }
    // The last window's frames per second.
    float Fps() const { return _fps; }

    // The report's parameters, in their fixed order (the level descriptor only for a selected level that is
    // not a WorldTour one).
    static HVFramework::Services::Analystics::AnalysticParameters ReportParameters(RecordType type, float fps);

private:
    const FPSAnalyzerConfig& Config();
    void OnLevelLoaded();
    void OnLevelEnded();
    void BeginRecord(RecordType type, float duration);
    void EndRecord();

    bool _configRead = false;
    FPSAnalyzerConfig _config;
    bool _recording = false;
    RecordType _recordType = RecordType::Menu;
    float _startTime = 0;
    float _recordTime = 0;
    float _endTime = 0;  // _startTime + _recordTime, so a frame makes one comparison
    float _frameCount = 0;
    float _fps = 0;
    Engine::Connection _levelLoaded;
    Engine::Connection _busEvents;
    Engine::Connection _levelEnded;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FPSAnalyzer::FPSAnalyzerConfig, Enabled, ShowFPSOnScreen, RecordLevel,
                                                RecordLevelDuration, RecordKillCam)

// Registers FPSAnalyzer with the engine's type registry (the hub's template authors it).
void RegisterFPSAnalyzerTypes();
