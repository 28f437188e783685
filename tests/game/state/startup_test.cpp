/*
 * Drives the pieces that run before the main menu: the splash, the start-up object, crash
 * reporting and the start page's popup. Each scene test writes a small scene description into an
 * in-memory source, loads it by name and steps the engine by frames or seconds, so timing is
 * measured on the engine's clock. Checks of what happened draw on the fixture's event record, the
 * audio play list and singleton lookups. Those records grow during a test, so repeated checks
 * compare against an earlier count or expect a running total.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/message.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/singleton.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/startup/app_initializer.hpp"
#include "game/state/startup/splash.hpp"
#include "game/state/startup/startup_services.hpp"
#include "game/state/startup/startup_types.hpp"
#include "game/state/startup/ui_main_popup.hpp"
#include "store/iap/iap.hpp"
#include "store/store.hpp"
#include "tests/support/engine_driver.hpp"
#include "engine/audio/audio_source.hpp"
#include "ui/framework/menu_framework_types.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

using TestSupport::Driver;

class StartupTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        RegisterStartupTypes();
        // Tests add their scenes to this source after it is registered, so a scene can be
        // rewritten between loads, as the splash cases do.
        source = std::make_shared<Engine::MemorySource>("start-up test scenes");
        Engine::Content::AddSource(source, 10);
        // The target is built by code and holds one named object, whose presence later proves that
        // the scene's contents were created and not just its name made active.
        Engine::SceneManager::RegisterScene("Target", [](Engine::Scene) { Engine::GameObject::Create("InTarget"); });
    }
    std::shared_ptr<Engine::MemorySource> source;
};

// The splash waits its delay (none at 0 or below), then loads the start scene with activation held
// back until the load is nearly done, and the start scene replaces the splash.
TEST_F(StartupTest, TheSplashLoadsTheStartSceneAfterItsDelay) {
    struct Case {
        const char* name;
        float delay;
        bool startOnStart;  // else the animation's end is sent as a named message
    };
    // Zero and negative delays must behave alike. The negative one also covers the start by
    // message, with _startOnStart off.
    const Case cases[] = {
        {"no delay", 0.0f, true},
        {"negative delay", -1.0f, false},
        {"two seconds", 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source->Set("scenes/Splash.json", R"({"objects": [{"name": "Splash", "components": [{"type": "Splash", "fields":
            {"_startScene": "Target", "_changeDelay": )" + std::to_string(c.delay) + R"(, "_startOnStart": )" +
                                              (c.startOnStart ? "true" : "false") + "}}]}]}");
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Splash"));
        Splash* splash = Engine::FindObjectOfType<Splash>();
        ASSERT_NE(splash, nullptr);
        // The raw pointer can't tell whether the splash still exists once its scene is replaced;
        // the Ref tests false after that, which the last check of the loop uses.
        Engine::Ref<Splash> held(splash);
        const float began = Engine::Time::unscaledTime();
        // The event record runs across all three cases, so the loads of this case are counted as a
        // difference.
        const int loadsBefore = events.Count("scene loaded Target");
        if (!c.startOnStart) {
            // A second end of the animation while the load runs starts nothing more.
            Engine::GameObject::Find("Splash")->SendMessage("OnAnimationCompleted");
            Engine::GameObject::Find("Splash")->SendMessage("OnAnimationCompleted");
        }
        Driver::StepFrames(1);  // Start runs
        if (c.delay <= 0.0f) {
            // One frame is enough to begin the load but not to finish it, so the splash must still
            // be alive here.
            ASSERT_TRUE(held);
            EXPECT_TRUE(held->Loading()) << "the load starts at once";
        }
        ASSERT_TRUE(WaitFor([] { return Engine::SceneManager::GetActiveScene().name() == "Target"; }, 5.0f));
        const float loadedAfter = Engine::Time::unscaledTime() - began;
        EXPECT_GE(loadedAfter, c.delay);
        // The load may add up to a quarter of a second to the delay. With 2 s the target must be
        // active between 2 and 2.25 s; with -1 the delay counts as 0, leaving 0.25 s at most.
        EXPECT_LE(loadedAfter, std::max(c.delay, 0.0f) + 0.25f);
        EXPECT_NE(Engine::GameObject::Find("InTarget"), nullptr);
        // Extra frames give a wrongly started second load time to show up before the count is
        // taken.
        Driver::StepFrames(10);
        EXPECT_EQ(events.Count("scene loaded Target") - loadsBefore, 1);
        EXPECT_FALSE(held) << "the splash went with its scene";
    }
}

TEST_F(StartupTest, ASplashWhoseSceneIsUnknownLogsAndStaysPut) {
    source->Set("scenes/Splash.json", R"({"objects": [{"name": "Splash", "components": [{"type": "Splash", "fields":
        {"_startScene": "Nowhere", "_startOnStart": true}}]}]})");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Splash"));
    // The expectation is set before the frames are stepped, since the splash logs the error when
    // its Start runs and an unexpected error line fails the test.
    TestSupport::ExpectError("Nowhere");
    Driver::StepFrames(3);
    Splash* splash = Engine::FindObjectOfType<Splash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->Loading());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Splash");
}

// The start-up object waits one second of scene time, then starts crash reporting, the purchase bridge
// and the hub, each once.
TEST_F(StartupTest, TheStartupObjectBringsUpTheServicesAndTheHubAfterASecond) {
    source->Set("scenes/Boot.json", R"({"objects": [{"name": "Boot", "components": [{"type": "AppInitializer"}]}]})");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Boot"));
    // Stops a tenth of a second short of the delay; the 0.2 s step further down then crosses it,
    // so the start is pinned to that window.
    Driver::StepSeconds(AppInitializer::kStartDelay - 0.1f);
    EXPECT_FALSE(CrashReporting::Started());
    // A null result also shows that asking for the instance doesn't create one.
    EXPECT_EQ(HVFramework::Core::Singleton<IAP>::Instance(), nullptr);
    EXPECT_EQ(HVFramework::Core::Singleton<App>::Instance(), nullptr);
    Driver::StepSeconds(0.2f);
    EXPECT_TRUE(CrashReporting::Started());
    IAP* iap = HVFramework::Core::Singleton<IAP>::Instance();
    ASSERT_NE(iap, nullptr);
    EXPECT_TRUE(iap->Initializing() || iap->Initialized()) << "its creation starts the payment service";
    EXPECT_EQ(iap->gameObject()->name(), "IAP");
    ASSERT_NE(HVFramework::Core::Singleton<App>::Instance(), nullptr);

    // Created again: nothing new.
    IAP::Create();
    CrashReporting::Start();
    // Counting the objects in the scene catches a duplicate that the singleton lookup alone would
    // not reveal.
    EXPECT_EQ(Engine::FindObjectsOfType<IAP>().size(), 1u);
    EXPECT_EQ(HVFramework::Core::Singleton<IAP>::Instance(), iap);
    EXPECT_TRUE(CrashReporting::Started());
}

TEST_F(StartupTest, CrashReportingStartsOverWithEachRun) {
    CrashReporting::Start();
    ASSERT_TRUE(CrashReporting::Started());
    // The started flag belongs to one engine run, so a reset must clear it; otherwise the next run
    // would take crash reporting for already started.
    Engine::Reset();
    EXPECT_FALSE(CrashReporting::Started());
}

// The popup: a non-empty message replaces the text, the dialog sound plays, Retry closes it first and
// then tells its listeners.
TEST_F(StartupTest, ThePopupShowsItsMessageAndRetryClosesItBeforeRaisingTheNotice) {
    source->Set("scenes/Popup.json", R"({"objects": [{"name": "Listener", "components": [{"type": "Engine.AudioListener"}]},
        {"id": "popup", "name": "Popup", "rect": true, "active": false,
        "components": [{"type": "Engine.UI.Canvas"},
                       {"type": "UIMainPopup", "fields": {"_txtMessage": "#text:Engine.UI.Text", "_btnRetry": "#retry:Engine.UI.Button"}}],
        "children": [{"id": "text", "name": "Text", "rect": true, "components": [{"type": "Engine.UI.Text", "fields": {"text": "authored"}}]},
                     {"id": "retry", "name": "Retry", "rect": true, "rectTransform": {"sizeDelta": [300, 100]},
                      "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]}]})");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Popup"));
    // The popup is authored inactive, so the search is told to include inactive objects.
    UIMainPopup* popup = Engine::FindObjectOfType<UIMainPopup>(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(App::MenuMusic(), nullptr);
    auto dialogSounds = [] {
        int n = 0;
        for (const auto& play : Engine::Audio::Plays()) n += play.kind == Engine::AudioPlay::Kind::OneShot && play.clip == "DialogOpen";
        return n;
    };
    // Stores the popup's active state at the moment each notice is raised. Checking after the
    // click would not show whether closing or notifying came first.
    std::vector<bool> activeWhenRaised;
    auto closed = popup->OnPopupClose.Subscribe([&] { activeWhenRaised.push_back(popup->gameObject()->activeSelf()); });

    popup->ShowPopup("");
    EXPECT_TRUE(Visible("Popup"));
    EXPECT_EQ(Text("Popup/Text"), "authored") << "an empty message keeps the text";
    EXPECT_EQ(dialogSounds(), 1);
    ASSERT_TRUE(Click("Popup/Retry"));
    EXPECT_FALSE(Visible("Popup"));
    EXPECT_EQ(activeWhenRaised, (std::vector<bool>{false}));

    // The same interface sound asked for again within 0.1 s plays once; the player reads the popup first.
    Driver::StepSeconds(0.2f);
    popup->ShowPopup("Try again");
    EXPECT_EQ(Text("Popup/Text"), "Try again");
    EXPECT_EQ(dialogSounds(), 2);
    // Calls the handler by its message name without a pointer click, so the close and the notice
    // must come from the handler itself and not from the button.
    popup->gameObject()->SendMessage("OnRetryClicked");
    EXPECT_EQ(activeWhenRaised, (std::vector<bool>{false, false}));
}

}  // namespace
