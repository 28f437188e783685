/*
 * Checks the normal course of a single-scene load: cover, load up to 0.9, activate, run the loaded
 * callback, wait for pending work, uncover. Many tests walk a table of cases that share the hub,
 * the cover and the event record, going back to the Title scene at the start of a case. The number
 * of frames per load decides whether the cover or the target is ready first, and the tests set it
 * to force one order or the other. Results are read as the full list of event lines or as the
 * positions of lines relative to each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tasks/async_operation.hpp"
#include "engine/tasks/task.hpp"
#include "framework/scene_transition/ui_screen_overlay.hpp"
#include "tests/framework/app_base_scenes_test_support.hpp"
#include "tests/support/log_capture.hpp"

using namespace SceneLoadingTests;
using HVFramework::Framework::SceneTransition::UIScreenOverlay;

TEST_F(SceneLoadingTest, EachWayOfCoveringRunsTheLoadStepsInOrder) {
    struct Case {
        const char* name;
        bool withCover;
        bool unloadFirst;
        bool fadeOut;
        bool fadeIn;
        Lines expected;
    };
    // Without the empty scene the target loads during the cover, so its progress lines come before
    // "covered"; with it they follow "loaded EmptyScene". "before uncover" needs both a cover and
    // fadeIn, and comes ahead of the activation, while "uncover 0" comes after the indicator is
    // hidden.
    const std::vector<Case> cases = {
        {"cover while loading, then uncover", true, false, true, true,
         {"cover in 0", "progress 0.3", "progress 0.6", "covered", "indicator shown", "before uncover", "loaded Menu",
          "Loaded", "progress 1", "indicator hidden", "uncover 0", "uncovered"}},
        {"cover, pass through the empty scene, then load", true, true, true, true,
         {"cover in 0", "covered", "indicator shown", "loaded EmptyScene", "progress 0.3", "progress 0.6",
          "before uncover", "loaded Menu", "Loaded", "progress 1", "indicator hidden", "uncover 0", "uncovered"}},
        {"empty scene without the covering animation", true, true, false, true,
         {"after cover", "indicator shown", "loaded EmptyScene", "progress 0.3", "progress 0.6", "before uncover",
          "loaded Menu", "Loaded", "progress 1", "indicator hidden", "uncover 0", "uncovered"}},
        {"cover and stay covered", true, false, true, false,
         {"cover in 0", "progress 0.3", "progress 0.6", "covered", "indicator shown", "loaded Menu", "Loaded",
          "progress 1", "indicator hidden"}},
        {"no animation at all", true, false, false, false,
         {"indicator shown", "progress 0.3", "progress 0.6", "loaded Menu", "Loaded", "progress 1",
          "indicator hidden"}},
        {"a hub without a cover", false, true, true, true,
         {"indicator shown", "loaded EmptyScene", "progress 0.3", "progress 0.6", "loaded Menu", "Loaded",
          "progress 1", "indicator hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts TitleRoot back and removes the Menu of the case before; otherwise the object checks
        // at the end of the loop would pass without a load.
        Engine::SceneManager::LoadScene("Title");
        Driver::StepFrames(1);
        hub->SetOverlay(c.withCover ? cover : nullptr);
        // Cleared after the return to Title, so that this load leaves no line in the list compared
        // below.
        events = {};

        Engine::Coroutine task = Load("Menu", c.unloadFirst, c.fadeOut, 0.0f, c.fadeIn);
        // Read before any frame is stepped: the flag must be up as soon as the request returns.
        EXPECT_TRUE(hub->ChangingScene());
        ASSERT_TRUE(Finish(task));
        EXPECT_EQ(events.lines(), c.expected);
        ExpectProgressRule(events.progress);
        EXPECT_FALSE(hub->ChangingScene());
        EXPECT_FALSE(cover->IsTrasitioning());
        EXPECT_NE(Engine::GameObject::Find("MenuRoot"), nullptr);
        EXPECT_EQ(Engine::GameObject::Find("TitleRoot"), nullptr);
        EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Menu").isLoaded());
    }
    EXPECT_TRUE(analytics->Events().empty()) << "a request by name for a scene loaded earlier is no duplicate";
}

TEST_F(SceneLoadingTest, ProgressNeverRepeatsAValueAndReportsOneExactlyOnceAtTheEnd) {
    struct Case {
        const char* name;
        int framesPerLoad;
        bool behindAnotherLoad;  // an additive load asked for first, which the engine finishes first
        std::vector<float> expected;
    };
    // A load of n frames moves by 0.9 / n a frame. With n = 5 that gives 0.18, 0.36, 0.54 and
    // 0.72; the fifth step, 0.9, is not reported, and 1 follows when the load is over. With n = 1
    // only the 1 is left. The wait at 0 behind another load adds no entry either.
    const std::vector<Case> cases = {
        {"one frame to 0.9", 1, false, {1.0f}},
        {"two frames", 2, false, {0.45f, 1.0f}},
        {"five frames", 5, false, {0.18f, 0.36f, 0.54f, 0.72f, 1.0f}},
        {"waiting at 0 behind another load", 3, true, {0.3f, 0.6f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneManager::set_framesPerLoad(c.framesPerLoad);
        Engine::SceneManager::LoadScene("Title");
        Driver::StepFrames(1);
        events = {};
        // Declared outside the condition so that the handle is held until the case ends.
        Engine::Coroutine ahead;
        if (c.behindAnotherLoad) ahead = TestApp::LoadSceneAdditiveAsync("UIGameUI");
        Engine::Coroutine task = Load("Menu", false, true, 0.0f, true);
        ASSERT_TRUE(Finish(task));
        // Stops the test on a wrong count, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(events.progress.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(events.progress[i], c.expected[i], 1e-5f) << i;
        ExpectProgressRule(events.progress);
        if (c.behindAnotherLoad) {
            // Confirms that the target really had to wait; without this order the case would say
            // nothing about a load stuck at 0.
            EXPECT_LT(events.IndexOf("loaded UIGameUI"), events.IndexOf("progress 0.3"));
        }
    }
}

TEST_F(SceneLoadingTest, TheEngineHoldsALoadAtNinetyPercentNotDoneAndTheBaseSeesTheHoldWhateverTheLength) {
    for (int frames = 1; frames <= 8; ++frames) {
        SCOPED_TRACE(frames);
        Engine::SceneManager::set_framesPerLoad(frames);
        Engine::AsyncOperationPtr op = Engine::SceneManager::LoadSceneAsync("Menu");
        ASSERT_TRUE(op);
        // Has to be set before the first step, or the scene would activate as soon as it got to
        // 0.9.
        op->set_allowSceneActivation(false);
        // The ten extra frames show that the operation stays held and is not merely late.
        Driver::StepFrames(frames + 10);
        // Within rounding: the held value is computed, and may fall a step short of 0.9f.
        EXPECT_NEAR(op->progress(), 0.9f, 1e-6f);
        EXPECT_FALSE(op->isDone());
        EXPECT_EQ(Engine::GameObject::Find("MenuRoot"), nullptr);
        op->set_allowSceneActivation(true);
        ASSERT_TRUE(Driver::StepUntil([&] { return op->isDone(); }, 5));

        // The base's load of the same length gets past the hold and ends.
        events = {};
        // Also replaces Menu with Title, so the next round again starts without a MenuRoot.
        Engine::Coroutine task = Load("Title", false, false, 0.0f, false);
        // The frame limit is the real check. For a length whose held value falls just short of
        // 0.9f, a base waiting for exactly 0.9f would never go on, and the step limit would turn
        // that into a failure.
        ASSERT_TRUE(Driver::StepUntil([&] { return task.done(); }, frames + 20));
        EXPECT_NE(Engine::GameObject::Find("TitleRoot"), nullptr);
        ExpectProgressRule(events.progress);
    }
}

TEST_F(SceneLoadingTest, ACoverStillAnimatingHoldsTheActivationWithTheTargetAtNinetyPercent) {
    // Covering starts after 1 second and lasts 5 frames; the target reaches 0.9 in 3 frames and waits.
    Engine::Coroutine task = Load("Menu", false, true, 1.0f, true);
    // Far more than the three frames the target needs, yet too few for the cover to finish, so
    // only the cover can be holding the activation.
    Driver::StepFrames(30);
    EXPECT_EQ(events.lines(), (Lines{"cover in 1", "progress 0.3", "progress 0.6"}));
    EXPECT_EQ(Engine::GameObject::Find("MenuRoot"), nullptr) << "not activated";
    EXPECT_NE(Engine::GameObject::Find("TitleRoot"), nullptr) << "the current scene stays until the activation";
    EXPECT_FALSE(IndicatorShown()) << "shown only once the cover has stopped";
    EXPECT_FALSE(task.done());
    EXPECT_TRUE(hub->ChangingScene());

    ASSERT_TRUE(Driver::StepUntil([&] { return events.IndexOf("covered") >= 0; }, 120));
    // Stepping stops as soon as "covered" is noted, which shows that the scene is not activated
    // before the cover has ended.
    EXPECT_EQ(events.IndexOf("loaded Menu"), -1);
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(events.lines(), (Lines{"cover in 1", "progress 0.3", "progress 0.6", "covered", "indicator shown",
                                     "before uncover", "loaded Menu", "Loaded", "progress 1", "indicator hidden",
                                     "uncover 0", "uncovered"}));
    // Equality is allowed because both lines may be noted in the same frame.
    EXPECT_GE(events.TimeOf("loaded Menu"), events.TimeOf("covered"));
}

TEST_F(SceneLoadingTest, ACoverThatEndsWhileTheTargetLoadsShowsTheIndicatorAtOnce) {
    // The target takes 10 frames to reach 0.9; the cover ends in frame 5.
    Engine::SceneManager::set_framesPerLoad(10);
    Engine::Coroutine task = Load("Menu", false, true, 0.0f, true);
    ASSERT_TRUE(Driver::StepUntil([&] { return events.IndexOf("covered") >= 0; }, 20));
    Driver::StepFrames(1);
    EXPECT_TRUE(IndicatorShown()) << "shown in the frame the cover stopped";
    const int shown = events.IndexOf("indicator shown");
    const int covered = events.IndexOf("covered");
    ASSERT_GT(shown, covered);
    // Searching backwards from position 0 can match only at the start, so this tests for a line
    // beginning with "progress". Loading may go on between the two lines, but no other step may
    // come between them.
    for (int i = covered + 1; i < shown; ++i) EXPECT_EQ(events.lines()[i].rfind("progress", 0), 0u) << i;
    // Ten frames to 0.9 make 0.09 a frame, so five frames give 0.45, half of the way. The small
    // addition absorbs rounding.
    EXPECT_LT(events.progress.back(), 0.9f * 0.5f + 1e-5f) << "the target is still on its way";
    ASSERT_TRUE(Finish(task));
    const Lines lines = events.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "indicator shown"), 1);
    EXPECT_LT(shown, events.IndexOf("loaded Menu"));
    ExpectProgressRule(events.progress);
}

TEST_F(SceneLoadingTest, ALoadHoldsAfterActivationWhileAnAdditiveSceneOrExtraLoadingIsPending) {
    struct Case {
        const char* name;
        const char* scene;
        bool extraLoading;  // set by the loaded callback, as a mission that builds its level does
    };
    const std::vector<Case> cases = {
        {"the in-level interface scene the mission starts", "Mission", false},
        {"extra loading the scene asks for", "Menu", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The additive scene has to be still loading after the eight frames stepped below, hence
        // twelve frames per load. Extra loading is held by a flag, so a short load will do there.
        Engine::SceneManager::set_framesPerLoad(c.extraLoading ? 3 : 12);
        Engine::SceneManager::LoadScene("Title");
        Driver::StepFrames(1);
        events = {};
        const std::string target = c.scene;
        Engine::Coroutine task = hub->LoadSceneAsync(
            target,
            [&] {
                Note("Loaded");
                // Set inside the callback, and so before the base checks for pending work; set
                // later, the load might already have reported 1.
                if (c.extraLoading) TestApp::SetExtraLoading(true);
            },
            [](float p) { Note(fmt::format("progress {:g}", p)); }, false, true, 0.0f, true);
        ASSERT_TRUE(Driver::StepUntil([&] { return events.IndexOf("Loaded") >= 0; }, 200));
        EXPECT_TRUE(Engine::SceneManager::GetSceneByName(target).isLoaded()) << "activated";

        // The scene is active and its callback has run, yet completion, uncovering and the end of
        // the coroutine must all still be waiting.
        Driver::StepFrames(8);
        EXPECT_EQ(events.IndexOf("progress 1"), -1);
        EXPECT_EQ(events.IndexOf("uncover 0"), -1);
        EXPECT_TRUE(IndicatorShown());
        EXPECT_TRUE(hub->ChangingScene());
        EXPECT_FALSE(task.done());

        if (c.extraLoading) {
            EXPECT_TRUE(TestApp::ExtraLoading());
            Driver::StepFrames(60);
            EXPECT_EQ(events.IndexOf("progress 1"), -1) << "held for as long as it is set";
            // The flag has to be cleared from outside: the load waits for it with no time limit
            // seen in the sixty frames above, and Finish depends on this call.
            TestApp::SetExtraLoading(false);
        }
        ASSERT_TRUE(Finish(task));
        // The additive scene leaves a line when it stops holding the load. Clearing the flag
        // leaves none, so the callback line serves as the earliest point there.
        const int released = c.extraLoading ? events.IndexOf("Loaded") : events.IndexOf("loaded UIGameUI");
        ASSERT_GE(released, 0);
        EXPECT_LT(released, events.IndexOf("progress 1"));
        EXPECT_LT(events.IndexOf("progress 1"), events.IndexOf("indicator hidden"));
        EXPECT_LT(events.IndexOf("indicator hidden"), events.IndexOf("uncover 0"));
        EXPECT_FALSE(hub->ChangingScene());
    }
}

TEST_F(SceneLoadingTest, UnloadingFirstWaitsTheDelayThenTheCoverThenTheEmptySceneBeforeTheTarget) {
    // The hub's own cover: the half-second tween of its template.
    auto* overlay = hub->GetComponent<UIScreenOverlay>();
    ASSERT_NE(overlay, nullptr);
    hub->SetOverlay(overlay);
    // An alpha is never negative, so this start value would show that the watcher had not run.
    float alphaAtEmptyScene = -1.0f;
    bool titleGoneAtEmptyScene = false;
    // The alpha and the old scene's objects have to be read at the moment the empty scene loads;
    // by the time the load is finished the cover is gone again.
    auto watch = Engine::SceneManager::sceneLoaded().Subscribe([&](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.name() != "EmptyScene") return;
        alphaAtEmptyScene = overlay->Color().a;
        titleGoneAtEmptyScene = Engine::GameObject::Find("TitleRoot") == nullptr;
    });

    const float start = Engine::Time::time();
    Engine::Coroutine task = Load("Menu", true, true, 2.0f, true);
    // Stops just short of the two-second delay, when nothing may have changed yet.
    Driver::StepSeconds(1.95f);
    EXPECT_FLOAT_EQ(overlay->Color().a, 0.0f) << "the delay first";
    EXPECT_NE(Engine::GameObject::Find("TitleRoot"), nullptr);
    // This makes 2.25 seconds in all, a quarter second into the half-second tween, so the alpha
    // must lie strictly between 0 and 1.
    Driver::StepSeconds(0.3f);
    EXPECT_GT(overlay->Color().a, 0.0f) << "covering";
    EXPECT_LT(overlay->Color().a, 1.0f);
    EXPECT_EQ(events.IndexOf("loaded EmptyScene"), -1);

    ASSERT_TRUE(Finish(task));
    const float emptyAt = events.TimeOf("loaded EmptyScene");
    EXPECT_GE(emptyAt - start, 2.5f - 1e-3f) << "2 seconds of delay, then half a second of cover";
    EXPECT_LT(emptyAt - start, 2.5f + 3 * Driver::kFrame);
    EXPECT_FLOAT_EQ(alphaAtEmptyScene, 1.0f) << "the empty scene loads behind a full cover";
    EXPECT_TRUE(titleGoneAtEmptyScene) << "the empty scene replaced the current one";
    EXPECT_LT(events.IndexOf("loaded EmptyScene"), events.IndexOf("progress 0.3")) << "the target starts after it";
    // There are no cover lines because the hub's own overlay is in use here, so its course is
    // checked through the alpha instead.
    EXPECT_EQ(events.lines(), (Lines{"indicator shown", "loaded EmptyScene", "progress 0.3", "progress 0.6",
                                     "loaded Menu", "Loaded", "progress 1", "indicator hidden"}));
    EXPECT_FLOAT_EQ(overlay->Color().a, 0.0f) << "uncovered at the end";
    EXPECT_FALSE(overlay->IsTrasitioning());
}

TEST_F(SceneLoadingTest, ObjectsKeptAcrossLoadsSurviveAndTheLoadedCallbackRunsOnce) {
    Engine::GameObject* keeper = Engine::GameObject::Create("Keeper");
    Engine::DontDestroyOnLoad(keeper);
    // References are used for all three objects because they can be tested after a destruction,
    // which a plain pointer does not allow.
    Engine::Ref<Engine::GameObject> kept(keeper);
    Engine::Ref<TestApp> hubRef(hub);
    Engine::Ref<Engine::GameObject> title(Engine::GameObject::Find("TitleRoot"));
    ASSERT_TRUE(title);

    int loadedCalls = 0;
    // Going through the empty scene, and with Mission starting an additive scene, this request
    // brings several scenes in. The callback must run for the target alone.
    Engine::Coroutine task = hub->LoadSceneAsync("Mission", [&] { ++loadedCalls; }, nullptr, true, true, 0.0f, true);
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(hubRef);
    EXPECT_EQ(TestApp::Access(), hub);
    EXPECT_FALSE(title) << "the old scene's objects are gone";
    EXPECT_NE(Engine::GameObject::Find("GameUI"), nullptr) << "the additive scene the mission started";

    // Later notices do not run it again.
    Engine::Coroutine more = TestApp::LoadSceneAdditiveAsync("Menu");
    ASSERT_TRUE(Finish(more));
    Driver::StepFrames(5);
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_TRUE(kept);
}

// Loads run below normal priority while the screen still shows the old scene, at high priority once the
// loading indicator covers it, and the priority the game had is back afterwards.
TEST_F(SceneLoadingTest, TheBackgroundLoadingPriorityIsLoweredRaisedWithTheIndicatorAndRestored) {
    using Engine::Application;
    using Engine::ThreadPriority;
    struct Case {
        const char* name;
        bool fadeOut;
        ThreadPriority atStart;
    };
    // The starting value is read with no frame stepped, so the request itself must set it. With
    // fadeOut the old scene is still visible and the load stays below normal; without it the
    // indicator is up at once and the priority is already high.
    const Case cases[] = {
        {"a cover still animating keeps the load below normal", true, ThreadPriority::BelowNormal},
        {"no cover: the indicator shows at once", false, ThreadPriority::High},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneManager::LoadScene("Title");
        Driver::StepFrames(1);
        hub->SetOverlay(cover);
        // Low differs from both values a load sets, so finding it again at the end proves a
        // restore and not a leftover.
        Application::set_backgroundLoadingPriority(ThreadPriority::Low);
        Engine::Coroutine task = Load("Menu", false, c.fadeOut, 0.0f, true);
        EXPECT_EQ(Application::backgroundLoadingPriority(), c.atStart);
        ASSERT_TRUE(Driver::StepUntil([&] { return events.TimeOf("indicator shown") >= 0; }, 600));
        EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::High);
        ASSERT_TRUE(Finish(task));
        EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::Low);
    }
}
