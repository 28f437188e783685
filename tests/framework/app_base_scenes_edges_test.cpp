/*
 * Checks what the scene base does with requests that overlap, fail or outlive their hub. The tests
 * start loads through the static additive call or the hub, step frames until the coroutine ends,
 * and then compare the ordered lines in events and the duplicate records in analytics. Both
 * records grow through a test, so events is cleared where only later lines matter, while the
 * duplicate count carries on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tasks/async_operation.hpp"
#include "engine/tasks/task.hpp"
#include "tests/framework/app_base_scenes_test_support.hpp"
#include "tests/support/log_capture.hpp"

using namespace SceneLoadingTests;

TEST_F(SceneLoadingTest, ASecondAdditiveRequestForASceneStillLoadingAnswersNothingAndLogsOneEvent) {
    // No frame passes between the two requests, so the scene cannot be loaded yet: the refusal has
    // to come from the record of requests under way.
    Engine::Coroutine first = TestApp::LoadSceneAdditiveAsync("UIGameUI");
    Engine::Coroutine second = TestApp::LoadSceneAdditiveAsync("UIGameUI");
    EXPECT_TRUE(first.valid());
    EXPECT_FALSE(second.valid());
    ASSERT_EQ(analytics->Events().size(), 1u);
    const RecordingAnalysticLogger::Event& event = analytics->Events()[0];
    EXPECT_EQ(event.eventId, "Scene_Duplicate_load");
    EXPECT_EQ(event.parameters, (HVFramework::Services::Analystics::AnalysticParameters{{"Scene", "UIGameUI"}}));
    EXPECT_FALSE(event.oneTime);

    ASSERT_TRUE(Finish(first));
    // A second load, had one been started, would show up as another "loaded" line within these
    // frames.
    Driver::StepFrames(10);
    EXPECT_EQ(events.lines(), (Lines{"loaded UIGameUI"})) << "loaded once";
    // Nothing is counted as still loading: the initial uncovering goes at once.
    hub->InitialFadeFromBlack();
    EXPECT_EQ(events.IndexOf("uncover 0"), 1);
}

// The request string is compared as it stands. "scenes/Title.json" matches a loaded path and is
// refused, while "Title" matches neither a loaded path nor a pending name and goes through.
TEST_F(SceneLoadingTest, TheDuplicateRuleComparesRequestsWithRequestedNamesAndLoadedPaths) {
    // Loaded: "Title", known to the base by its path only.
    Engine::Coroutine byPath = TestApp::LoadSceneAdditiveAsync("scenes/Title.json");
    EXPECT_FALSE(byPath.valid()) << "the loaded path is refused";
    ASSERT_EQ(analytics->Count("Scene_Duplicate_load"), 1);
    EXPECT_EQ(analytics->Events().back().parameters.at("Scene"), "scenes/Title.json");

    Engine::Coroutine byName = TestApp::LoadSceneAdditiveAsync("Title");
    EXPECT_TRUE(byName.valid()) << "the same scene by name passes";
    ASSERT_TRUE(Finish(byName));
    EXPECT_EQ(analytics->Count("Scene_Duplicate_load"), 1);
    EXPECT_EQ(events.lines(), (Lines{"loaded Title"}));

    // A single-scene request for a scene still being requested ends at once, without covering, and leaves
    // the load under way alone.
    Engine::Coroutine load = Load("Menu", false, true, 0.0f, true);
    // Drops what the first request has already noted, so that the empty list below speaks for the
    // second request alone.
    events = {};
    Engine::Coroutine again = Load("Menu", false, true, 0.0f, true);
    EXPECT_TRUE(again.done());
    EXPECT_TRUE(events.lines().empty()) << "no cover, no indicator";
    EXPECT_EQ(analytics->Count("Scene_Duplicate_load"), 2);
    EXPECT_TRUE(hub->ChangingScene()) << "the first load's flag is untouched";
    ASSERT_TRUE(Finish(load));
    const Lines lines = events.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Loaded"), 1);

    // Unloaded scenes leave the loaded paths: a request by path passes the check (and the engine, which
    // knows scenes by name, refuses it).
    TestSupport::ExpectError("Scene 'scenes/Menu.json' couldn't be loaded");
    // Loading Title as a single scene takes Menu out, and the frame gives that time to happen.
    // While Menu's path still counted as loaded, the request below would be refused as a
    // duplicate.
    Engine::SceneManager::LoadScene("Title");
    Driver::StepFrames(1);
    Engine::Coroutine unloadedPath = TestApp::LoadSceneAdditiveAsync("scenes/Menu.json");
    EXPECT_TRUE(unloadedPath.valid());
    EXPECT_EQ(analytics->Count("Scene_Duplicate_load"), 2);
}

TEST_F(SceneLoadingTest, ClearLoadedSceneForgetsTheLoadedAndTheRequestedScenes) {
    Engine::Coroutine loading = TestApp::LoadSceneAdditiveAsync("UIGameUI");
    // Called in the middle of a load on purpose: the record of requests has an entry to lose as
    // well as the record of loaded paths. The load itself goes on and is finished below.
    hub->ClearLoadedScene();
    EXPECT_TRUE(TestApp::LoadSceneAdditiveAsync("UIGameUI").valid()) << "no longer counted as being requested";
    EXPECT_TRUE(TestApp::LoadSceneAdditiveAsync("scenes/Title.json").valid()) << "nor as loaded";
    EXPECT_EQ(analytics->Count("Scene_Duplicate_load"), 0);
    TestSupport::ExpectError("Scene 'scenes/Title.json' couldn't be loaded");
    ASSERT_TRUE(Finish(loading));
}

TEST_F(SceneLoadingTest, TheInitialFadeFromBlackWaitsForTheAdditiveLoads) {
    hub->InitialFadeFromBlack();
    EXPECT_EQ(events.lines(), (Lines{"uncover 0"})) << "none under way: at once";

    // Lets the first uncovering run out before events is cleared, or its "uncovered" line would
    // land in the second half.
    Driver::StepFrames(10);
    events = {};
    Engine::Coroutine loading = TestApp::LoadSceneAdditiveAsync("UIGameUI");
    // Asked once, during the load. The "uncover 0" after "loaded UIGameUI" shows that the request
    // is kept and carried out later, not dropped.
    hub->InitialFadeFromBlack();
    ASSERT_TRUE(Finish(loading));
    Driver::StepFrames(10);
    EXPECT_EQ(events.lines(), (Lines{"loaded UIGameUI", "uncover 0", "uncovered"}));
}

TEST_F(SceneLoadingTest, AnUnknownSceneEndsTheLoadAndGivesTheScreenBack) {
    TestSupport::ExpectError("Scene 'Nowhere' couldn't be loaded");
    Engine::Coroutine task = Load("Nowhere", false, true, 0.0f, true);
    ASSERT_TRUE(Finish(task));
    // The failed load goes from the finished cover straight to uncovering: the indicator, the
    // activation and the loaded callback are all left out.
    EXPECT_EQ(events.lines(), (Lines{"cover in 0", "covered", "uncover 0", "uncovered"}));
    EXPECT_TRUE(events.progress.empty()) << "no completion reported";
    EXPECT_FALSE(hub->ChangingScene());
    EXPECT_NE(Engine::GameObject::Find("TitleRoot"), nullptr);

    // Nothing of it is left behind: a later request is no duplicate, an additive one does not hold loads.
    Engine::Coroutine additive = TestApp::LoadSceneAdditiveAsync("Nowhere");
    EXPECT_TRUE(additive.done());
    Engine::Coroutine again = Load("Nowhere", false, false, 0.0f, false);
    ASSERT_TRUE(Finish(again));
    EXPECT_EQ(analytics->Count("Scene_Duplicate_load"), 0);
    // A load waits for additive scenes under way, so this one would not finish if the failed
    // additive request still counted as pending.
    Engine::Coroutine menu = Load("Menu", false, false, 0.0f, false);
    ASSERT_TRUE(Finish(menu));
    EXPECT_NE(Engine::GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneLoadingTest, AHubDestroyedByTheLoadedCallbackEndsItsLoadQuietly) {
    // The reference turns false when the object is destroyed, but the plain hub pointer does not.
    // After the callback has run, only hubRef and static calls are used.
    Engine::Ref<TestApp> hubRef(hub);
    Engine::Coroutine task = hub->LoadSceneAsync(
        "Menu", [this] { Engine::DestroyImmediate(hub->gameObject()); }, nullptr, false, true, 0.0f, true);
    ASSERT_TRUE(Finish(task));
    EXPECT_FALSE(hubRef);
    Engine::Coroutine later = TestApp::LoadSceneAdditiveAsync("UIGameUI");  // no hub: nothing
    EXPECT_FALSE(later.valid());
    Driver::StepFrames(10);
    EXPECT_NE(Engine::GameObject::Find("MenuRoot"), nullptr);
}
