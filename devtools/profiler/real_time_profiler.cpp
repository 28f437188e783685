#include "devtools/profiler/real_time_profiler.hpp"

#include <cmath>

#include <fmt/format.h>

#include "devtools/profiler/ugui_utility.hpp"
#include "engine/app/memory_stats.hpp"
#include "engine/app/system_info.hpp"
#include "engine/core/time.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/layout_group.hpp"
#include "framework/util/rect_transform_extensions.hpp"

namespace zovak::RTO {
namespace {

constexpr float kPanelHeight = 100.0f;
constexpr float kPanelSpacing = 2.0f;
constexpr int kBytesPerMegabyte = 1024 * 1024;

// A row of the panel: a panel "General" (or the given name) laying its texts out side by side.
Engine::Transform* CreateRow(Engine::RectTransform* panel, const char* name) {
    Engine::RectTransform* row = UGUIUtility::CreateNewPanel(panel, name);
    UGUIUtility::FitToChilds(row, false, false);
    return row;
}

Engine::Ref<Engine::UI::Text> AddText(Engine::Transform* row, const char* name, const std::string& text) {
    return UGUIUtility::CreateNewText(row, name, text, RealTimeProfiler::kFontSize);
}

float Quotient(int64_t part, int64_t whole) {
    return whole == 0 ? 0.0f : static_cast<float>(static_cast<double>(part) / static_cast<double>(whole));
}

void Write(const Engine::Ref<Engine::UI::Text>& text, const char* prefix, float value) {
    if (text) text->set_text(prefix + RealTimeProfiler::FloatText(value));
}

}  // namespace

std::string RealTimeProfiler::FloatText(float value) {
    // Seven significant digits, no trailing zeros: "30", "0.01666667", "37.5".
    return fmt::format("{:.7g}", value);
}

void RealTimeProfiler::Awake() {
    lastFrameCount = Engine::Time::frameCount();
    lastTime = Engine::Time::realtimeSinceStartup();
    MeasureMemory();
}

void RealTimeProfiler::Start() {
    InvokeRepeating([this] { MeasureFPS(); }, frequency, frequency, "FPS");
    InvokeRepeating([this] { MeasureMemory(); }, frequency, frequency, "Memory");
    InvokeRepeating([this] { ReadBatteryTemperature(); }, 0.0f, kTemperaturePeriod, "BatteryTemperature");
    isShowingProfileData = showHardwareInfo || showPerformanceData;
    if (isShowingProfileData) BuildInterface();
}

void RealTimeProfiler::Update() {
    GetSPF();
    if (isShowingProfileData) RefreshInterface();
}

void RealTimeProfiler::GetSPF() {
    SPF = Engine::Time::deltaTime();
    averageSPF = (SPF + lastSPF) / 2.0f;
    lastSPF = SPF;
}

void RealTimeProfiler::MeasureFPS() {
    lastFPS = FPS;
    const int frame = Engine::Time::frameCount();
    const float now = Engine::Time::realtimeSinceStartup();
    const float elapsed = now - lastTime;
    // Two measurements in one real instant have no rate: keep the last one rather than show infinity.
    if (elapsed > 0.0f) FPS = static_cast<float>(frame - lastFrameCount) / elapsed;
    lastFrameCount = frame;
    lastTime = now;
    Reset.Invoke();
}

void RealTimeProfiler::MeasureMemory() {
    allocatedScriptMemory = Engine::MemoryStats::managedHeapUsed();
    totalScriptHeapSize = Engine::MemoryStats::managedHeapSize();
    scriptMemoryPercent = Quotient(allocatedScriptMemory, totalScriptHeapSize);
    allocatedEngineMemory = Engine::MemoryStats::totalAllocatedMemory();
    totalEngineHeapSize = Engine::MemoryStats::totalReservedMemory();
    engineMemoryPercent = Quotient(allocatedEngineMemory, totalEngineHeapSize);
}

void RealTimeProfiler::BuildInterface() {
    Engine::RectTransform* canvas = UGUIUtility::CreateNewCanvas(kCanvasName);
    canvas->SetParent(transform(), false);
    canvas_ = canvas;
    BuildHardwarePanel();
    BuildPerformancePanel();
}

Engine::RectTransform* RealTimeProfiler::CreateDockedPanel(const char* name) {
    Engine::RectTransform* panel = UGUIUtility::CreateNewPanel(canvas_.get(), name);
    HVFramework::Util::RectTransformExtensions::SetSizeDeltaInPixels(
        panel, std::floor(static_cast<float>(Engine::Screen::width()) / 3.0f), kPanelHeight);
    UGUIUtility::FitToChilds(panel, false, true);
    panel->gameObject()->GetComponent<Engine::UI::VerticalLayoutGroup>()->set_spacing(kPanelSpacing);
    return panel;
}

void RealTimeProfiler::Dock(Engine::RectTransform* panel, LayoutDock dock) {
    HVFramework::Util::RectTransformExtensions::LayoutDockSizes sizes;
    if (auto* group = panel->gameObject()->GetComponent<Engine::UI::VerticalLayoutGroup>()) sizes.preferred = group->PreferredSize();
    sizes.screen = {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    HVFramework::Util::RectTransformExtensions::SetLayoutDock(panel, dock, sizes);
}

void RealTimeProfiler::BuildHardwarePanel() {
    using Engine::SystemInfo;
    Engine::RectTransform* panel = CreateDockedPanel(kHardwarePanelName);
    hardware_ = panel;

    Engine::Transform* row = CreateRow(panel, "General");
    AddText(row, "Engine Version", "Engine Version:\n" + SystemInfo::engineVersion());
    AddText(row, "Device Model", "Device Model:\n" + SystemInfo::deviceModel());
    AddText(row, "Device Name", "Device Name:\n" + SystemInfo::deviceName());
    AddText(row, "Overall Quality Level", "Quality Index: " + std::to_string(Engine::QualitySettings::GetQualityLevel()));

    row = CreateRow(panel, "General");
    AddText(row, "GPU Type", "GPU Type:\n" + SystemInfo::graphicsDeviceType());
    AddText(row, "GPU Vendor", "GPU Vendor: \n" + SystemInfo::graphicsDeviceVendor());
    AddText(row, "GPU Name", "GPU Name:\n" + SystemInfo::graphicsDeviceName());
    AddText(row, "Graphic Memory Size", "Graphic Memory Size:\n" + std::to_string(SystemInfo::graphicsMemorySize()));
    AddText(row, "Graphic Shader Level", "Shader Level:\n" + std::to_string(SystemInfo::graphicsShaderLevel()));

    row = CreateRow(panel, "General");
    AddText(row, "Processor Type", "Processor Type:\n" + SystemInfo::processorType());
    AddText(row, "Processor Count", "Processor Count:\n" + std::to_string(SystemInfo::processorCount()));
    AddText(row, "Processor Frequency", "Processor frequency:\n" + std::to_string(SystemInfo::processorFrequency()));

    Dock(panel, hardwareInfoDock);
    lastHardwareDock_ = hardwareInfoDock;
}

void RealTimeProfiler::BuildPerformancePanel() {
    Engine::RectTransform* panel = CreateDockedPanel(kPerformancePanelName);
    performance_ = panel;

    Engine::Transform* row = CreateRow(panel, "Performance");
    data_.batteryTemperature = AddText(row, "Battery Temperature", "Battery Temperature:\n" + FloatText(batteryTemperature));
    data_.timeSinceStartup =
        AddText(row, "Time Since Startup", "Time Since Startup:\n" + FloatText(Engine::Time::realtimeSinceStartup()));
    data_.timeSinceLevelLoad =
        AddText(row, "Time Since Level Load", "Time Since Level Load:\n" + FloatText(Engine::Time::timeSinceLevelLoad()));

    row = CreateRow(panel, "Performance");
    data_.FPS = AddText(row, "Current FPS", "Current FPS:\n" + FloatText(FPS));
    data_.lastFPS = AddText(row, "Last FPS", "Last FPS:\n" + FloatText(lastFPS));
    data_.spf = AddText(row, "Current SPF", "Current SPF:\n" + FloatText(SPF));
    data_.averageSPF = AddText(row, "Average SPF", "Average SPF:\n" + FloatText(averageSPF));

    row = CreateRow(panel, "Memory");
    AddText(row, "Total Memory Size", "Memory Size:\n" + std::to_string(Engine::SystemInfo::systemMemorySize()));
    data_.scriptMemoryPercent =
        AddText(row, "Script Memory", "Percent of Script memory Used:\n" + FloatText(scriptMemoryPercent * 100.0f));
    data_.engineMemoryPercent =
        AddText(row, "Engine Memory", "Percent of Engine memory Used:\n" + FloatText(engineMemoryPercent * 100.0f));

    Dock(panel, performanceDataDock);
    lastPerformanceDock_ = performanceDataDock;
}

void RealTimeProfiler::RefreshInterface() {
    if (Engine::RectTransform* panel = hardware_.get()) {
        if (panel->gameObject()->activeSelf() != showHardwareInfo) panel->gameObject()->SetActive(showHardwareInfo);
        if (hardwareInfoDock != lastHardwareDock_) {
            Dock(panel, hardwareInfoDock);
            lastHardwareDock_ = hardwareInfoDock;
        }
    }
    if (Engine::RectTransform* panel = performance_.get()) {
        if (panel->gameObject()->activeSelf() != showPerformanceData) panel->gameObject()->SetActive(showPerformanceData);
        if (performanceDataDock != lastPerformanceDock_) {
            Dock(panel, performanceDataDock);
            lastPerformanceDock_ = performanceDataDock;
        }
    }
    Write(data_.batteryTemperature, "Battery Temperature:\n", batteryTemperature);
    Write(data_.timeSinceStartup, "Time Since Startup:\n", Engine::Time::realtimeSinceStartup());
    Write(data_.timeSinceLevelLoad, "Time Since Level Load:\n", Engine::Time::timeSinceLevelLoad());
    Write(data_.FPS, "Current FPS:\n", FPS);
    Write(data_.lastFPS, "Last FPS:\n", lastFPS);
    Write(data_.spf, "Current SPF:\n", SPF);
    Write(data_.averageSPF, "Average SPF:\n", averageSPF);
    Write(data_.scriptMemoryPercent, "Percent of Script memory Used:\n", scriptMemoryPercent * 100.0f);
    Write(data_.engineMemoryPercent, "Percent of Engine memory Used:\n", engineMemoryPercent * 100.0f);
}

}  // namespace zovak::RTO
