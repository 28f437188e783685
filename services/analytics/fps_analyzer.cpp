/*
 * Counts frames between mission events and turns each finished window into one frames-per-second
 * report for the analytics manager. Start reads the configuration and, if enabled, waits for
 * mission loads; a load hooks the event bus and the mission controller, whose events call
 * BeginRecord and EndRecord. Update does the counting and closes timed windows. One window at most
 * is open at a time, described by _recording, _recordType and the start and end times.
 */
#include "services/analytics/fps_analyzer.hpp"

#include "engine/app/system_info.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/quality_settings.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/level_controller.hpp"
#include "game/state/levels/mission_runtime.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "services/analytics/kestrova_analystics.hpp"

namespace {
// These names go out as the report's "type" value; a number outside the enum reads as Menu.
const char* TypeName(FPSAnalyzer::RecordType type) {
    switch (type) {
        case FPSAnalyzer::RecordType::Menu: return "Menu";
        case FPSAnalyzer::RecordType::Level: return "Level";
        case FPSAnalyzer::RecordType::KillCam: return "KillCam";
        case FPSAnalyzer::RecordType::Arsenal: return "Arsenal";
    }
    return "Menu";
}
// The loaded mission's controller: the scene's behaviour that runs the mission face.
Mission::ILevelController* MissionController() {
    // Prefers the LevelController singleton and only without one casts the scene's behaviours
    // until one fits. That scan suits a load step, not a frame. With a null result no mission end
    // gets hooked.
    if (LevelController* controller = LevelController::Instance()) return controller;
    for (Engine::Behaviour* behaviour : Engine::FindObjectsOfType<Engine::Behaviour>())
        if (auto* controller = dynamic_cast<Mission::ILevelController*>(behaviour)) return controller;
    return nullptr;
}

}  // namespace

const FPSAnalyzer::FPSAnalyzerConfig& FPSAnalyzer::Config() {
    // Read on first use and then kept, so a remote value that changes later has no effect on this
    // object.
    if (!_configRead) {
        _config = HVFramework::Services::RemoteConfig::Get<FPSAnalyzerConfig>(kConfigKey, FPSAnalyzerConfig::Default());
        _configRead = true;
    }
    return _config;
}

void FPSAnalyzer::Start() {
    if (!Config().Enabled) return;
    _levelLoaded = App::LevelLoaded().Subscribe([this](const std::string&, int32_t) { OnLevelLoaded(); });
}

void FPSAnalyzer::OnLevelLoaded() {
    if (EventManager* bus = EventManager::Instance()) {
        _busEvents = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) {
            switch (ev.eventType) {
                case EventManager::EventType::MissionStart: BeginRecord(RecordType::Level, Config().RecordLevelDuration); break;
                // A duration of 0 marks an untimed window: it stays open until KillCamEnded, the
                // mission's end or a window of another type.
                case EventManager::EventType::KillCamStart: BeginRecord(RecordType::KillCam, 0); break;
                case EventManager::EventType::KillCamEnded:
                    // The type check keeps a stray kill camera end from closing a Level window.
                    if (_recording && _recordType == RecordType::KillCam) EndRecord();
                    break;
                default: break;
            }
        });
    }
    if (Mission::ILevelController* controller = MissionController())
        _levelEnded = controller->LevelEndedEvent().Subscribe([this] { OnLevelEnded(); });
}

void FPSAnalyzer::OnLevelEnded() {
    _levelEnded.Disconnect();
    EndRecord();
    _busEvents.Disconnect();
}

void FPSAnalyzer::BeginRecord(RecordType type, float duration) {
    // Reports the old window before its counters are cleared below.
    if (_recording && _recordType != type) EndRecord();
    _frameCount = 0;
    _fps = 0;
    _recordType = type;
    _recordTime = duration;
    _recording = true;
    _startTime = Engine::Time::realtimeSinceStartup();
    _endTime = _startTime + _recordTime;
}

void FPSAnalyzer::Update() {
    if (!_recording) return;
    // The frame that reaches the end time is counted too, since the count comes before the clock
    // check.
    _frameCount += 1;
    if (_recordTime > 0 && Engine::Time::realtimeSinceStartup() >= _endTime) EndRecord();
}

void FPSAnalyzer::EndRecord() {
    if (!_recording) return;
    _recording = false;
    const float elapsed = Engine::Time::realtimeSinceStartup() - _startTime;
    // 1800 frames over 30 measured seconds give 60. Measured time is used, not the planned
    // duration, because a window can close early or a little late; zero elapsed time gives 0
    // instead of a division by zero.
    _fps = elapsed > 0 ? _frameCount / elapsed : 0;
    if (auto* manager = HVFramework::Core::Singleton<HVFramework::Services::Analystics::AnalysticManager>::Instance())
        manager->LogEvent(kEventName, ReportParameters(_recordType, _fps), false);
}

HVFramework::Services::Analystics::AnalysticParameters FPSAnalyzer::ReportParameters(RecordType type, float fps) {
    HVFramework::Services::Analystics::AnalysticParameters parameters;
    parameters["type"] = TypeName(type);
    parameters["fps"] = fps;
    parameters["quality"] = Engine::QualitySettings::GetQualityLevel();
    parameters["deviceModel"] = Engine::SystemInfo::deviceModel();
    parameters["gfx"] = Engine::SystemInfo::graphicsDeviceName();
    parameters["gfx_api"] = Engine::SystemInfo::graphicsDeviceVersion();
    parameters["gfx_memory"] = Engine::SystemInfo::graphicsMemorySize();
    parameters["cpu_count"] = Engine::SystemInfo::processorCount();
    if (type == RecordType::Level || type == RecordType::KillCam) {
        LevelData* level = App::IsVaild() ? App::SelectedLevel() : nullptr;
        if (level && level->LevelType() != LevelData::Type::WorldTour)
            parameters["level"] = KestrovaAnalystics::GetLevelDesc(level);
    }
    return parameters;
}

void RegisterFPSAnalyzerTypes() { Engine::RegisterType<FPSAnalyzer>("FPSAnalyzer"); }
