/*
 * Checks a debug overlay that measures frame rate, frame time and memory shares and shows them,
 * with device facts, in two docked panels. Tests add the component to a fresh object, set its
 * fields, step the engine by known frame times and then read the built objects by name. The order
 * matters: the interface appears with the first frame, and changed fields or new measurements
 * reach the screen only with a later one. The last tests cover the authored developer scene and a
 * companion component that asks for garbage collection at fixed frame counts.
 */
#include "devtools/profiler/real_time_profiler.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devtools/profiler/auto_gc.hpp"
#include "devtools/profiler/profiler_types.hpp"
#include "engine/app/memory_stats.hpp"
#include "engine/app/system_info.hpp"
#include "engine/core/time.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using HVFramework::Util::LayoutDock;
using zovak::RTO::RealTimeProfiler;

// Every node below `root` (depth first, in child order), the root included.
void Walk(Engine::Transform* root, const std::function<void(Engine::Transform*)>& visit) {
    visit(root);
    for (int i = 0; i < root->childCount(); ++i) Walk(root->GetChild(i), visit);
}

// The first node called `name` below `root`; nullptr when there is none.
Engine::Transform* FindNamed(Engine::Transform* root, const std::string& name) {
    // Walk() has no early stop, so the search visits the whole tree and the check on found keeps
    // the first match. Where several objects share a name, as the rows do, the later ones cannot
    // be reached this way.
    Engine::Transform* found = nullptr;
    Walk(root, [&](Engine::Transform* t) {
        if (!found && t->gameObject()->name() == name) found = t;
    });
    return found;
}

// Missing nodes and missing text components come back as readable markers, so a failed comparison
// names what was absent instead of crashing on a null pointer.
std::string TextOf(Engine::Transform* root, const std::string& name) {
    Engine::Transform* node = FindNamed(root, name);
    if (!node) return "<no " + name + ">";
    auto* text = node->gameObject()->GetComponent<Engine::UI::Text>();
    return text ? text->text() : "<no text on " + name + ">";
}

// The helpers look below overlay_, so it has to be set before root() or Panel() is used, either by
// AddProfiler() or by hand when the overlay comes from a scene.
class RealTimeProfilerTest : public TestSupport::EngineTest {
protected:
    // An overlay on a fresh object; `configure` sets its fields before its first frame.
    RealTimeProfiler* AddProfiler(const std::function<void(RealTimeProfiler&)>& configure = {}) {
        overlay_ = Engine::GameObject::Create("Overlay");
        auto* profiler = overlay_->AddComponent<RealTimeProfiler>();
        // The fields are set after the component has been added, so they cannot affect what it
        // does at creation, such as its first memory measurement. They are in time for the first
        // frame, which decides whether an interface is built.
        if (configure) configure(*profiler);
        return profiler;
    }
    Engine::Transform* root() const { return overlay_->transform(); }
    Engine::RectTransform* Panel(const std::string& name) const {
        Engine::Transform* node = FindNamed(root(), name);
        return node ? node->gameObject()->rectTransform() : nullptr;
    }

    Engine::GameObject* overlay_ = nullptr;
};

TEST_F(RealTimeProfilerTest, DefaultsShowOnlyThePerformancePanelDockedAtTheUpperRight) {
    RealTimeProfiler* profiler = AddProfiler();
    TestSupport::Driver::StepFrames(1);

    ASSERT_TRUE(profiler->isShowingProfileData);
    Engine::Transform* canvas = FindNamed(root(), "RTODebug");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->parent(), root());
    EXPECT_EQ(profiler->canvasRectTransform(), canvas);
    auto* uiCanvas = canvas->gameObject()->GetComponent<Engine::UI::Canvas>();
    ASSERT_NE(uiCanvas, nullptr);
    EXPECT_EQ(uiCanvas->renderMode, Engine::UI::RenderMode::ScreenSpaceOverlay);
    EXPECT_NE(canvas->gameObject()->GetComponent<Engine::UI::CanvasScaler>(), nullptr);

    Engine::RectTransform* performance = Panel("Performance Data");
    Engine::RectTransform* hardware = Panel("Hardware Info");
    ASSERT_NE(performance, nullptr);
    ASSERT_NE(hardware, nullptr);
    EXPECT_EQ(performance->parent(), canvas);
    EXPECT_EQ(hardware->parent(), canvas);
    EXPECT_TRUE(performance->gameObject()->activeSelf());
    // The hidden panel is built as well and merely inactive, so that showing it later needs no new
    // objects.
    EXPECT_FALSE(hardware->gameObject()->activeSelf());
    // Anchors and pivot share one corner, which keeps the panel flush with that corner of the
    // screen: (1, 1) is the upper right and (0, 1) the upper left.
    EXPECT_EQ(performance->anchorMin(), Engine::Vector2(1, 1));
    EXPECT_EQ(performance->anchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(performance->pivot(), Engine::Vector2(1, 1));
    EXPECT_EQ(hardware->pivot(), Engine::Vector2(0, 1));
    EXPECT_EQ(profiler->lastPerformanceDataDockValue(), LayoutDock::UPRIGHT);
    EXPECT_EQ(profiler->lastHardwareDockValue(), LayoutDock::UPLEFT);

    // Every object the overlay built is on the interface layer; the panels and rows are half-black.
    const int uiLayer = Engine::LayerMask::NameToLayer("UI");
    // A negative layer would make the comparisons below meaningless, so the test stops here if the
    // name is not known.
    ASSERT_GE(uiLayer, 0);
    int built = 0;
    Walk(canvas, [&](Engine::Transform* t) {
        ++built;
        EXPECT_EQ(t->gameObject()->layer(), uiLayer) << t->gameObject()->name();
        // Only objects with an image are checked for the colour; the text objects have none.
        if (auto* image = t->gameObject()->GetComponent<Engine::UI::Image>()) {
            EXPECT_EQ(image->color(), Engine::Color(0, 0, 0, 0.5f)) << t->gameObject()->name();
        }
    });
    // The canvas, two panels, six rows, twelve hardware and ten performance texts.
    EXPECT_EQ(built, 1 + 2 + 6 + 12 + 10);
}

TEST_F(RealTimeProfilerTest, PanelsRowsAndTextsCarryTheirNamesAndPrefixes) {
    Engine::SystemInfo::set_engineVersion("2.4.1");
    Engine::SystemInfo::set_deviceModel("Pixel Test");
    Engine::SystemInfo::set_deviceName("bench-phone");
    Engine::SystemInfo::set_graphicsDeviceType("Vulkan");
    Engine::SystemInfo::set_graphicsDeviceVendor("Acme");
    Engine::SystemInfo::set_graphicsDeviceName("Acme 700");
    Engine::SystemInfo::set_graphicsMemorySize(2048);
    Engine::SystemInfo::set_graphicsShaderLevel(45);
    Engine::SystemInfo::set_processorType("ARMv8");
    Engine::SystemInfo::set_processorCount(6);
    Engine::SystemInfo::set_processorFrequency(2400);
    Engine::SystemInfo::set_systemMemorySize(3072);
    // The pairs are used and total, and the texts below follow from them: 16 of 64 gives 25
    // percent, and 3 of 8 gives 37.5.
    Engine::MemoryStats::set_managedHeap(16, 64);
    Engine::MemoryStats::set_engineMemory(3, 8);
    // The hardware panel is off by default and has to be switched on for both panels to be found
    // active.
    AddProfiler([](RealTimeProfiler& p) { p.showHardwareInfo = true; });
    TestSupport::Driver::StepFrames(1);

    struct Row {
        const char* panel;
        std::vector<std::string> rows;
    };
    for (const Row& row : {Row{"Hardware Info", {"General", "General", "General"}},
                           Row{"Performance Data", {"Performance", "Performance", "Memory"}}}) {
        Engine::RectTransform* panel = Panel(row.panel);
        ASSERT_NE(panel, nullptr) << row.panel;
        EXPECT_TRUE(panel->gameObject()->activeSelf()) << row.panel;
        ASSERT_EQ(panel->childCount(), 3) << row.panel;
        // Rows are checked by position because their names repeat; a search by name would return
        // the first one each time.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->GetChild(i)->gameObject()->name(), row.rows[i]) << row.panel << " row " << i;
    }

    struct Case {
        const char* name;
        std::string text;
    };
    const std::string quality = std::to_string(Engine::QualitySettings::GetQualityLevel());
    // After one frame no measurement has been made, so the current rate still shows its starting
    // value of 30 and the last rate shows 0.
    for (const Case& c : std::vector<Case>{
             {"Engine Version", "Engine Version:\n2.4.1"},
             {"Device Model", "Device Model:\nPixel Test"},
             {"Device Name", "Device Name:\nbench-phone"},
             {"Overall Quality Level", "Quality Index: " + quality},
             {"GPU Type", "GPU Type:\nVulkan"},
             {"GPU Vendor", "GPU Vendor: \nAcme"},
             {"GPU Name", "GPU Name:\nAcme 700"},
             {"Graphic Memory Size", "Graphic Memory Size:\n2048"},
             {"Graphic Shader Level", "Shader Level:\n45"},
             {"Processor Type", "Processor Type:\nARMv8"},
             {"Processor Count", "Processor Count:\n6"},
             {"Processor Frequency", "Processor frequency:\n2400"},
             {"Battery Temperature", "Battery Temperature:\n0"},
             {"Current FPS", "Current FPS:\n30"},
             {"Last FPS", "Last FPS:\n0"},
             {"Total Memory Size", "Memory Size:\n3072"},
             {"Script Memory", "Percent of Script memory Used:\n25"},
             {"Engine Memory", "Percent of Engine memory Used:\n37.5"},
         }) {
        EXPECT_EQ(TextOf(root(), c.name), c.text) << c.name;
    }
    // The live timing texts: their prefix and the value of this frame.
    const std::string startup = RealTimeProfiler::FloatText(Engine::Time::realtimeSinceStartup());
    EXPECT_EQ(TextOf(root(), "Time Since Startup"), "Time Since Startup:\n" + startup);
    EXPECT_EQ(TextOf(root(), "Time Since Level Load"),
              "Time Since Level Load:\n" + RealTimeProfiler::FloatText(Engine::Time::timeSinceLevelLoad()));
    EXPECT_EQ(TextOf(root(), "Current SPF"), "Current SPF:\n" + RealTimeProfiler::FloatText(Engine::Time::deltaTime()));
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix alone; the averaged value has its own test.
    EXPECT_EQ(TextOf(root(), "Average SPF").rfind("Average SPF:\n", 0), 0u);
    for (Engine::Transform* t : {FindNamed(root(), "Engine Version"), FindNamed(root(), "Current FPS")})
        EXPECT_EQ(t->gameObject()->GetComponent<Engine::UI::Text>()->fontSize(), RealTimeProfiler::kFontSize);
}

TEST_F(RealTimeProfilerTest, FrameRateShows30UntilTheFirstMeasurementThenTheMeasuredRateAndRaisesReset) {
    // The period is set to half a second, against which the frame counts below are reckoned.
    RealTimeProfiler* profiler = AddProfiler([](RealTimeProfiler& p) { p.frequency = 0.5f; });
    int resets = 0;
    auto connection = profiler->Reset.Subscribe([&] { ++resets; });

    // 0.4 s of frames: no measurement yet.
    TestSupport::Driver::StepFrames(24);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(TextOf(root(), "Current FPS"), "Current FPS:\n30");

    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return resets > 0; }, 60));
    EXPECT_EQ(resets, 1);
    EXPECT_NEAR(profiler->FPS, 60.0f, 2.0f);
    // A measurement first moves the old rate to lastFPS, so the starting value of 30 ends up
    // there.
    EXPECT_EQ(profiler->lastFPS, 30.0f);
    // One more frame is stepped so that the texts have taken up the new numbers before they are
    // read.
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(TextOf(root(), "Current FPS"), "Current FPS:\n" + RealTimeProfiler::FloatText(profiler->FPS));
    EXPECT_EQ(TextOf(root(), "Last FPS"), "Last FPS:\n30");

    // Frames of 1/30 s: the next measurements follow at the same period and see the slower rate.
    TestSupport::Driver::StepSeconds(1.0f, 1.0f / 30.0f);
    // One second at a period of 0.5 s adds two measurements to the first one, which makes three.
    EXPECT_EQ(resets, 3);
    EXPECT_NEAR(profiler->FPS, 30.0f, 1.0f);
}

TEST_F(RealTimeProfilerTest, FrameTimeAveragesTheLastTwoFrames) {
    RealTimeProfiler* profiler = AddProfiler();
    Engine::Step(0.02f);
    Engine::Step(0.04f);
    EXPECT_FLOAT_EQ(profiler->SPF, 0.04f);
    EXPECT_FLOAT_EQ(profiler->lastSPF, 0.04f);
    // The average is (0.02 + 0.04) / 2 = 0.03. lastSPF already holds 0.04 by now, so it must be
    // replaced only after the average is taken; the other way round the average would come out as
    // 0.04.
    EXPECT_FLOAT_EQ(profiler->averageSPF, 0.03f);
    EXPECT_EQ(TextOf(root(), "Average SPF"), "Average SPF:\n" + RealTimeProfiler::FloatText(profiler->averageSPF));
}

TEST_F(RealTimeProfilerTest, MemorySharesAreMeasuredAtCreationAndEveryPeriod) {
    // The shares must be in place before the component is added, because the first measurement
    // happens at creation: 1 of 4 is 0.25 and 1 of 2 is 0.5. The fields hold fractions, while the
    // texts show percentages.
    Engine::MemoryStats::set_managedHeap(1, 4);
    Engine::MemoryStats::set_engineMemory(1, 2);
    RealTimeProfiler* profiler = AddProfiler();
    EXPECT_EQ(profiler->allocatedScriptMemory, 1);
    EXPECT_EQ(profiler->totalScriptHeapSize, 4);
    EXPECT_FLOAT_EQ(profiler->scriptMemoryPercent, 0.25f);
    EXPECT_FLOAT_EQ(profiler->engineMemoryPercent, 0.5f);

    Engine::MemoryStats::set_managedHeap(3, 4);
    Engine::MemoryStats::set_engineMemory(0, 0);  // a device that reports nothing shows 0, not a failure
    TestSupport::Driver::StepFrames(30);
    // Thirty frames are half a second, less than the default period, so the text still shows the
    // share taken at creation. The further second completes the period, and 3 of 4 then shows as
    // 75.
    EXPECT_EQ(TextOf(root(), "Script Memory"), "Percent of Script memory Used:\n25");
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_EQ(TextOf(root(), "Script Memory"), "Percent of Script memory Used:\n75");
    EXPECT_EQ(TextOf(root(), "Engine Memory"), "Percent of Engine memory Used:\n0");
}

TEST_F(RealTimeProfilerTest, BatteryTemperatureStaysZero) {
    RealTimeProfiler* profiler = AddProfiler();
    // Long steps of 0.1 s cover many measuring periods in 450 frames.
    TestSupport::Driver::StepSeconds(45.0f, 0.1f);
    EXPECT_EQ(profiler->batteryTemperature, 0.0f);
    EXPECT_EQ(TextOf(root(), "Battery Temperature"), "Battery Temperature:\n0");
}

TEST_F(RealTimeProfilerTest, ChangedDocksAndFlagsApplyOnTheNextFrame) {
    RealTimeProfiler* profiler = AddProfiler();
    TestSupport::Driver::StepFrames(1);
    // The same two pointers are used to the end of the test, so it also relies on panels being
    // moved and hidden in place, not rebuilt.
    Engine::RectTransform* performance = Panel("Performance Data");
    Engine::RectTransform* hardware = Panel("Hardware Info");

    profiler->performanceDataDock = LayoutDock::BOTTOMLEFT;
    profiler->hardwareInfoDock = LayoutDock::BOTTOMRIGHT;
    // Assigning a dock only stores the wish; the panel stays at the upper right until the next
    // frame compares it with the last applied value.
    EXPECT_EQ(performance->pivot(), Engine::Vector2(1, 1));
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(performance->anchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(performance->anchorMax(), Engine::Vector2(0, 0));
    EXPECT_EQ(performance->pivot(), Engine::Vector2(0, 0));
    // The bottom right corner is (1, 0), as the vertical axis runs upwards.
    EXPECT_EQ(hardware->pivot(), Engine::Vector2(1, 0));
    EXPECT_EQ(profiler->lastPerformanceDataDockValue(), LayoutDock::BOTTOMLEFT);
    EXPECT_EQ(profiler->lastHardwareDockValue(), LayoutDock::BOTTOMRIGHT);

    profiler->showPerformanceData = false;
    profiler->showHardwareInfo = true;
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(performance->gameObject()->activeSelf());
    EXPECT_TRUE(hardware->gameObject()->activeSelf());
    profiler->showPerformanceData = true;
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(performance->gameObject()->activeSelf());
}

TEST_F(RealTimeProfilerTest, BothFlagsOffAtStartNeverBuildAnInterfaceButStillMeasure) {
    RealTimeProfiler* profiler = AddProfiler([](RealTimeProfiler& p) {
        p.showHardwareInfo = false;
        p.showPerformanceData = false;
    });
    int resets = 0;
    auto connection = profiler->Reset.Subscribe([&] { ++resets; });
    TestSupport::Driver::StepFrames(1);
    // The first frame has already decided against an interface, so switching the flags on
    // afterwards builds nothing. Measuring does not depend on that decision and goes on.
    profiler->showPerformanceData = true;
    profiler->showHardwareInfo = true;
    TestSupport::Driver::StepSeconds(1.5f);

    EXPECT_FALSE(profiler->isShowingProfileData);
    EXPECT_EQ(root()->childCount(), 0);
    EXPECT_EQ(profiler->canvasRectTransform(), nullptr);
    EXPECT_EQ(profiler->performanceRectTransform(), nullptr);
    // One measurement fits into a frame plus 1.5 s at the default period.
    EXPECT_EQ(resets, 1);
    EXPECT_NEAR(profiler->FPS, 60.0f, 2.0f);
}

TEST_F(RealTimeProfilerTest, TheDeveloperSceneAuthorsTheOverlayAndAutoGC) {
    // The component types are registered before the scene that uses them is loaded, so the loader
    // can create them by name.
    zovak::RTO::RegisterProfilerTypes();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("DevPerformanceOverlay"));
    // The load may complete on a later frame, so up to ten are allowed for the overlay to turn up.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return Engine::FindObjectOfType<RealTimeProfiler>() != nullptr; }, 10));
    TestSupport::Driver::StepFrames(1);
    RealTimeProfiler* profiler = Engine::FindObjectOfType<RealTimeProfiler>();
    EXPECT_FLOAT_EQ(profiler->frequency, 0.5f);
    EXPECT_NE(profiler->GetComponent<AutoGC>(), nullptr);
    // The overlay was not made by AddProfiler(), so the pointer is set by hand for Panel() to
    // search below it.
    overlay_ = profiler->gameObject();
    Engine::RectTransform* hardware = Panel("Hardware Info");
    ASSERT_NE(hardware, nullptr);
    EXPECT_TRUE(hardware->gameObject()->activeSelf());
    // The scene docks the hardware panel at the lower left, unlike the default upper left, which
    // shows that the authored value is applied.
    EXPECT_EQ(hardware->pivot(), Engine::Vector2(0, 0));
    EXPECT_EQ(Panel("Performance Data")->pivot(), Engine::Vector2(1, 1));
}

TEST_F(RealTimeProfilerTest, AutoGCAsksForACollectionOnEveryFrameWhoseCountIsAMultipleOf60) {
    Engine::GameObject::Create("Collector")->AddComponent<AutoGC>();
    std::vector<int> collectedOn, multiples;
    // The request counter may already stand above zero, so the loop looks at its changes from this
    // reading on.
    int seen = Engine::MemoryStats::collectionRequests();
    // Any 200 frames in a row hold at least three multiples of 60, whatever the count starts at;
    // from 1 to 200 they are 60, 120 and 180.
    for (int i = 0; i < 200; ++i) {
        Engine::Step(TestSupport::Driver::kFrame);
        const int frame = Engine::Time::frameCount();
        if (frame % 60 == 0) multiples.push_back(frame);
        const int now = Engine::MemoryStats::collectionRequests();
        // More than one request within a frame would otherwise go unnoticed, since the lists
        // record a frame once.
        ASSERT_LE(now - seen, 1) << frame;
        if (now != seen) collectedOn.push_back(frame);
        seen = now;
    }
    // Two empty lists would compare equal, so the test first makes sure that there was something
    // to compare.
    ASSERT_GE(multiples.size(), 3u);
    EXPECT_EQ(collectedOn, multiples);
}

}  // namespace
