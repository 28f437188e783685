#pragma once
// RealTimeProfiler ("zovak.RTO.RealTimeProfiler"): a developer overlay a scene may carry. It measures the
// frame rate and memory every `frequency` seconds and the frame time every frame, and, when a panel is to
// be shown at start, builds a canvas "RTODebug" under its own object with two docked panels: "Hardware
// Info" (build and device facts, written once) and "Performance Data" (nine live texts rewritten every
// frame). With both flags off at start it measures only and never builds an interface, even if a flag is
// turned on later. Nothing in the game creates or calls it.
//
// Raises: Reset after every frame-rate measurement.
#include <cstdint>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/layout_dock.hpp"

namespace zovak::RTO {

class RealTimeProfiler final : public Engine::Behaviour {
public:
    using LayoutDock = HVFramework::Util::LayoutDock;

    // The live text elements of the performance panel.
    struct PerformanceProfilerData {
        Engine::Ref<Engine::UI::Text> timeSinceStartup;
        Engine::Ref<Engine::UI::Text> timeSinceLevelLoad;
        Engine::Ref<Engine::UI::Text> batteryTemperature;
        Engine::Ref<Engine::UI::Text> FPS;
        Engine::Ref<Engine::UI::Text> lastFPS;
        Engine::Ref<Engine::UI::Text> spf;
        Engine::Ref<Engine::UI::Text> averageSPF;
        Engine::Ref<Engine::UI::Text> scriptMemoryPercent;
        Engine::Ref<Engine::UI::Text> engineMemoryPercent;
    };

    static constexpr const char* kCanvasName = "RTODebug";
    static constexpr const char* kHardwarePanelName = "Hardware Info";
    static constexpr const char* kPerformancePanelName = "Performance Data";
    static constexpr int kFontSize = 10;
    static constexpr float kTemperaturePeriod = 20.0f;

    // Settings.
    float frequency = 1.0f;
    bool showHardwareInfo = false;
    bool showPerformanceData = true;
    LayoutDock hardwareInfoDock = LayoutDock::UPLEFT;
    LayoutDock performanceDataDock = LayoutDock::UPRIGHT;
    Engine::Event<> Reset;

    // Measured state.
    float FPS = 30.0f;
    float lastFPS = 0.0f;
    float SPF = 0.0f;
    float lastSPF = 0.0f;
    float averageSPF = 0.0f;
    float batteryTemperature = 0.0f;
    float scriptMemoryPercent = 0.0f;
    int64_t allocatedScriptMemory = 0;
    int64_t totalScriptHeapSize = 0;
    float engineMemoryPercent = 0.0f;
    int64_t allocatedEngineMemory = 0;
    int64_t totalEngineHeapSize = 0;
    int32_t lastFrameCount = 0;
    float lastTime = 0.0f;
    bool isShowingProfileData = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The frame-time step alone: SPF, averageSPF and lastSPF from this frame's duration.
    void GetSPF();
    void MeasureFPS();
    void MeasureMemory();
    // Reads the battery temperature; this device offers no reading, so it stays 0.
    void ReadBatteryTemperature() {}

    Engine::RectTransform* canvasRectTransform() const { return canvas_.get(); }
    Engine::RectTransform* hardwareInfoRectTransform() const { return hardware_.get(); }
    Engine::RectTransform* performanceRectTransform() const { return performance_.get(); }
    const PerformanceProfilerData& performanceProfilerData() const { return data_; }
    LayoutDock lastHardwareDockValue() const { return lastHardwareDock_; }
    LayoutDock lastPerformanceDataDockValue() const { return lastPerformanceDock_; }

    // The text form of a number on the panels.
    static std::string FloatText(float value);

    static void Reflect(auto& t) {
        t.Field("frequency", &RealTimeProfiler::frequency)
            .Field("showHardwareInfo", &RealTimeProfiler::showHardwareInfo)
            .Field("showPerformanceData", &RealTimeProfiler::showPerformanceData)
            .Field("hardwareInfoDock", &RealTimeProfiler::hardwareInfoDock)
            .Field("performanceDataDock", &RealTimeProfiler::performanceDataDock);
    }

private:
    void BuildInterface();
    void BuildHardwarePanel();
    void BuildPerformancePanel();
    Engine::RectTransform* CreateDockedPanel(const char* name);
    void Dock(Engine::RectTransform* panel, LayoutDock dock);
    void RefreshInterface();

    // Handles: a developer may delete the overlay's objects while it runs.
    Engine::Ref<Engine::RectTransform> canvas_;
    Engine::Ref<Engine::RectTransform> hardware_;
    Engine::Ref<Engine::RectTransform> performance_;
    PerformanceProfilerData data_;
    LayoutDock lastHardwareDock_ = LayoutDock::UPLEFT;
    LayoutDock lastPerformanceDock_ = LayoutDock::UPRIGHT;
};

}  // namespace zovak::RTO

namespace Engine {
template <>
struct FieldIO<HVFramework::Util::LayoutDock> : detail::RangedEnumIO<HVFramework::Util::LayoutDock, 15> {};
}  // namespace Engine
