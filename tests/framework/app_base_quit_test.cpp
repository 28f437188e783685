/*
 * Checks which side carries out a quit or a restart, the recorded activity calls or the engine's
 * quit request, and when a fading quit takes effect. The platform is set by hand and the frames
 * are stepped by the test driver, so timing is measured in engine time. The hub is started before
 * the calls, except where its absence is the case under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/core/time.hpp"
#include "framework/scene_transition/ui_screen_overlay.hpp"
#include "tests/framework/app_base_test_support.hpp"
#include "tests/support/log_capture.hpp"

using namespace AppBaseTests;
using Engine::RuntimePlatform;
using Kind = Platform::ActivityCall::Kind;
using TestSupport::Driver;

TEST_F(AppBaseTest, QuitAndRestartGoThroughTheActivityOnAndroidAndTheEngineInTheEditor) {
    struct Case {
        const char* name;
        RuntimePlatform platform;
        bool restart;  // Restart(1), else Quit(false)
        std::vector<Kind> activityCalls;
        bool engineQuit;
    };
    // The editors differ: a quit reaches the engine on Windows but not on Linux, while a restart
    // does so in the Windows and macOS rows. The iPhone quit and the Linux player restart do
    // nothing on either side.
    const std::vector<Case> cases = {
        {"android quit", RuntimePlatform::Android, false, {Kind::Quit}, false},
        {"android restart", RuntimePlatform::Android, true, {Kind::Restart}, false},
        {"windows editor quit", RuntimePlatform::WindowsEditor, false, {}, true},
        {"windows editor restart", RuntimePlatform::WindowsEditor, true, {}, true},
        {"other editor quit", RuntimePlatform::LinuxEditor, false, {}, false},
        {"other editor restart", RuntimePlatform::OSXEditor, true, {}, true},
        {"phone of another kind", RuntimePlatform::IPhonePlayer, false, {}, false},
        {"desktop player restart", RuntimePlatform::LinuxPlayer, true, {}, false},
    };
    StartHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded calls and the quit request outlive a case, so both are cleared before the
        // next one.
        activity->Clear();
        Engine::Application::ClearQuitRequest();
        Engine::Application::set_platform(c.platform);
        if (c.restart)
            TestApp::Restart(1);
        else
            TestApp::Quit(false);
        // At once, inside the call.
        std::vector<Kind> kinds;
        for (const auto& call : activity->calls()) kinds.push_back(call.kind);
        EXPECT_EQ(kinds, c.activityCalls);
        // Restart(1) passes its second on to the activity as the delay; the guard keeps the index
        // off an empty list on the other platforms.
        if (c.restart && !kinds.empty()) {
            EXPECT_FLOAT_EQ(activity->calls()[0].delaySeconds, 1.0f);
        }
        EXPECT_EQ(Engine::Application::quitRequested(), c.engineQuit);
    }
    Engine::Application::ClearQuitRequest();
}

TEST_F(AppBaseTest, AFadingQuitCoversTheScreenAfterOneSecondAndQuitsWhenTheCoverIsComplete) {
    StartHub();
    auto* cover = dynamic_cast<HVFramework::Framework::SceneTransition::UIScreenOverlay*>(TestApp::ScreenOverlay());
    ASSERT_NE(cover, nullptr) << "the template's overlay, remapped to the copy";
    Driver::StepFrames(1);
    const float start = Engine::Time::time();
    TestApp::Quit(true);
    EXPECT_EQ(activity->QuitCount(), 0);
    EXPECT_TRUE(cover->IsTrasitioning());

    // One second of delay, then the half-second cover.
    Driver::StepSeconds(1.45f);
    EXPECT_EQ(activity->QuitCount(), 0);
    EXPECT_GT(cover->Color().a, 0.5f) << "covering is under way";
    ASSERT_TRUE(Driver::StepUntil([&] { return activity->QuitCount() > 0; }, 10));
    EXPECT_NEAR(Engine::Time::time() - start, 1.5f, 2 * Driver::kFrame);
    EXPECT_FLOAT_EQ(cover->Color().a, 1.0f) << "quits on a covered screen";
    // Thirty more frames show that the finished cover does not send a second quit.
    Driver::StepFrames(30);
    EXPECT_EQ(activity->QuitCount(), 1);
}

TEST_F(AppBaseTest, AFadingQuitWithoutACoverQuitsAtOnce) {
    TestApp* hub = StartHub();
    hub->SetOverlay(nullptr);
    // No frame is stepped after this, so the quit must happen inside the call.
    TestApp::Quit(true);
    EXPECT_EQ(activity->QuitCount(), 1);

    // Without a hub at all (no template): at once too.
    activity->Clear();
    TestSupport::ExpectError("\"AppBaseTests.UnlistedApp\" is missing");
    // UnlistedApp has no template to start from, so the call logs the error and still reaches the
    // activity.
    UnlistedApp::Quit(true);
    EXPECT_EQ(activity->QuitCount(), 1);
}
