#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tasks/async_operation.hpp"
#include "engine/tasks/task.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/scene_transition/ui_screen_overlay.hpp"
#include "tests/framework/app_base_test_support.hpp"
#include "tests/support/log_capture.hpp"

using namespace AppBaseTests;
using HVFramework::Framework::SceneTransition::Transition;
using HVFramework::Framework::SceneTransition::UIScreenOverlay;
using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;
using TestSupport::Driver;
using Lines = std::vector<std::string>;

namespace {

// What happened, with the game time it happened at, in order.
struct Timeline {
    std::vector<std::pair<std::string, float>> entries;

    void Note(std::string line) { entries.emplace_back(std::move(line), Engine::Time::time()); }
    Lines lines() const {
        Lines out;
        for (const auto& e : entries) out.push_back(e.first);
        return out;
    }
    // The time of the first such line; -1 when it never came.
    float TimeOf(const std::string& line) const {
        for (const auto& e : entries)
            if (e.first == line) return e.second;
        return -1.0f;
    }
    int IndexOf(const std::string& line) const {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].first == line) return static_cast<int>(i);
        return -1;
    }
    // The values handed to the progress callback, in order.
    std::vector<float> progress;
};

Timeline* timeline = nullptr;

void Note(std::string line) {
    if (timeline) timeline->Note(std::move(line));
}

// A cover whose animations take a few frames after their delay, recording every call and every end.
class RecordingCover : public Transition {
public:
    static constexpr int kFrames = 5;

    bool IsTrasitioning() const override { return running_ > 0; }
    Engine::Coroutine TransitionIn(float delay) override {
        Note(fmt::format("cover in {:g}", delay));
        ++running_;
        return StartCoroutine(Play(this, delay, "covered"));
    }
    void AfterTransitionIn() override { Note("after cover"); }
    void BeforeTransitionOut() override { Note("before uncover"); }
    Engine::Coroutine TransitionOut(float delay) override {
        Note(fmt::format("uncover {:g}", delay));
        ++running_;
        return StartCoroutine(Play(this, delay, "uncovered"));
    }

private:
    static Engine::IEnumerator Play(RecordingCover* self, float delay, const char* end) {
        if (delay > 0.0f) co_await Engine::WaitForSeconds{delay};
        for (int i = 0; i < kFrames; ++i) co_await Engine::NextFrame{};
        --self->running_;
        Note(end);
    }
    int running_ = 0;
};

class IndicatorProbe : public Engine::Behaviour {
public:
    void OnEnable() override { Note("indicator shown"); }
    void OnDisable() override { Note("indicator hidden"); }
};

// A mission scene's object that starts the in-level interface scene as it wakes.
class AdditiveStarter : public Engine::Behaviour {
public:
    void Awake() override { task = TestApp::LoadSceneAdditiveAsync("UIGameUI"); }
    Engine::Coroutine task;
};

class SceneLoadingTest : public AppBaseTest {
protected:
    void SetUp() override {
        AppBaseTest::SetUp();
        timeline = &events;
        Engine::SceneManager::RegisterScene("Title", [](Engine::Scene) { Engine::GameObject::Create("TitleRoot"); });
        Engine::SceneManager::RegisterScene("Menu", [](Engine::Scene) { Engine::GameObject::Create("MenuRoot"); });
        Engine::SceneManager::RegisterScene("Mission", [](Engine::Scene) {
            Engine::GameObject::Create("MissionRoot")->AddComponent<AdditiveStarter>();
        });
        Engine::SceneManager::RegisterScene("UIGameUI", [](Engine::Scene) { Engine::GameObject::Create("GameUI"); });
        // Subscribed before the hub, so a scene's line comes before what the hub's notice runs.
        sceneLoaded = Engine::SceneManager::sceneLoaded().Subscribe(
            [](Engine::Scene scene, Engine::LoadSceneMode) { Note("loaded " + scene.name()); });

        AnalysticManager::Create();
        analytics = std::make_shared<RecordingAnalysticLogger>();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);

        hub = StartHub();
        ASSERT_NE(hub, nullptr);
        cover = hub->gameObject()->AddComponent<RecordingCover>();
        hub->SetOverlay(cover);
        indicator = Engine::GameObject::Create("LoadingIndicator");
        indicator->transform()->SetParent(hub->transform());
        indicator->SetActive(false);
        indicator->AddComponent<IndicatorProbe>();
        hub->SetLoadingIndicator(indicator.get());

        Engine::SceneManager::LoadScene("Title");
        Driver::StepFrames(1);
        events = {};
    }
    void TearDown() override {
        sceneLoaded.Disconnect();
        timeline = nullptr;
        AppBaseTest::TearDown();
    }

    // A single-scene load recording its progress and its loaded callback.
    Engine::Coroutine Load(const std::string& scene, bool unloadFirst, bool fadeOut, float fadeOutDelay, bool fadeIn) {
        return hub->LoadSceneAsync(
            scene, [] { Note("Loaded"); },
            [this](float p) {
                events.progress.push_back(p);
                Note(fmt::format("progress {:g}", p));
            },
            unloadFirst, fadeOut, fadeOutDelay, fadeIn);
    }
    static bool Finish(const Engine::Coroutine& task) {
        return Driver::StepUntil([&] { return task.done(); }, 2000);
    }
    bool IndicatorShown() const { return indicator && indicator->activeSelf(); }

    Timeline events;
    Engine::Connection sceneLoaded;
    std::shared_ptr<RecordingAnalysticLogger> analytics;
    TestApp* hub = nullptr;
    RecordingCover* cover = nullptr;
    Engine::Ref<Engine::GameObject> indicator;
};

// The progress rule: below 0.9 and rising, no value twice in a row, and 1.0 exactly once, last.
void ExpectProgressRule(const std::vector<float>& progress) {
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);
    for (size_t i = 0; i + 1 < progress.size(); ++i) {
        EXPECT_LT(progress[i], 0.9f) << "at " << i;
        EXPECT_LT(progress[i], progress[i + 1]) << "at " << i << ": a repeat or a step back";
    }
}

}  // namespace

TEST_F(SceneLoadingTest, EachWayOfCoveringRunsTheLoadStepsInOrder) {
    struct Case {
        const char* name;
        bool withCover;
        bool unloadFirst;
        bool fadeOut;
        bool fadeIn;
        Lines expected;
    };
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
        Engine::SceneManager::LoadScene("Title");
        Driver::StepFrames(1);
        hub->SetOverlay(c.withCover ? cover : nullptr);
        events = {};

        Engine::Coroutine task = Load("Menu", c.unloadFirst, c.fadeOut, 0.0f, c.fadeIn);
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
        Engine::Coroutine ahead;
        if (c.behindAnotherLoad) ahead = TestApp::LoadSceneAdditiveAsync("UIGameUI");
        Engine::Coroutine task = Load("Menu", false, true, 0.0f, true);
        ASSERT_TRUE(Finish(task));
        ASSERT_EQ(events.progress.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(events.progress[i], c.expected[i], 1e-5f) << i;
        ExpectProgressRule(events.progress);
        if (c.behindAnotherLoad) {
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
        op->set_allowSceneActivation(false);
        Driver::StepFrames(frames + 10);
        // Within rounding: the held value is computed, and may fall a step short of 0.9f.
        EXPECT_NEAR(op->progress(), 0.9f, 1e-6f);
        EXPECT_FALSE(op->isDone());
        EXPECT_EQ(Engine::GameObject::Find("MenuRoot"), nullptr);
        op->set_allowSceneActivation(true);
        ASSERT_TRUE(Driver::StepUntil([&] { return op->isDone(); }, 5));

        // The base's load of the same length gets past the hold and ends.
        events = {};
        Engine::Coroutine task = Load("Title", false, false, 0.0f, false);
        ASSERT_TRUE(Driver::StepUntil([&] { return task.done(); }, frames + 20));
        EXPECT_NE(Engine::GameObject::Find("TitleRoot"), nullptr);
        ExpectProgressRule(events.progress);
    }
}

TEST_F(SceneLoadingTest, ACoverStillAnimatingHoldsTheActivationWithTheTargetAtNinetyPercent) {
    // Covering starts after 1 second and lasts 5 frames; the target reaches 0.9 in 3 frames and waits.
    Engine::Coroutine task = Load("Menu", false, true, 1.0f, true);
    Driver::StepFrames(30);
    EXPECT_EQ(events.lines(), (Lines{"cover in 1", "progress 0.3", "progress 0.6"}));
    EXPECT_EQ(Engine::GameObject::Find("MenuRoot"), nullptr) << "not activated";
    EXPECT_NE(Engine::GameObject::Find("TitleRoot"), nullptr) << "the current scene stays until the activation";
    EXPECT_FALSE(IndicatorShown()) << "shown only once the cover has stopped";
    EXPECT_FALSE(task.done());
    EXPECT_TRUE(hub->ChangingScene());

    ASSERT_TRUE(Driver::StepUntil([&] { return events.IndexOf("covered") >= 0; }, 120));
    EXPECT_EQ(events.IndexOf("loaded Menu"), -1);
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(events.lines(), (Lines{"cover in 1", "progress 0.3", "progress 0.6", "covered", "indicator shown",
                                     "before uncover", "loaded Menu", "Loaded", "progress 1", "indicator hidden",
                                     "uncover 0", "uncovered"}));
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
    for (int i = covered + 1; i < shown; ++i) EXPECT_EQ(events.lines()[i].rfind("progress", 0), 0u) << i;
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
        Engine::SceneManager::set_framesPerLoad(c.extraLoading ? 3 : 12);
        Engine::SceneManager::LoadScene("Title");
        Driver::StepFrames(1);
        events = {};
        const std::string target = c.scene;
        Engine::Coroutine task = hub->LoadSceneAsync(
            target,
            [&] {
                Note("Loaded");
                if (c.extraLoading) TestApp::SetExtraLoading(true);
            },
            [](float p) { Note(fmt::format("progress {:g}", p)); }, false, true, 0.0f, true);
        ASSERT_TRUE(Driver::StepUntil([&] { return events.IndexOf("Loaded") >= 0; }, 200));
        EXPECT_TRUE(Engine::SceneManager::GetSceneByName(target).isLoaded()) << "activated";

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
            TestApp::SetExtraLoading(false);
        }
        ASSERT_TRUE(Finish(task));
        const int released = c.extraLoading ? events.IndexOf("Loaded") : events.IndexOf("loaded UIGameUI");
        ASSERT_GE(released, 0);
        EXPECT_LT(released, events.IndexOf("progress 1"));
        EXPECT_LT(events.IndexOf("progress 1"), events.IndexOf("indicator hidden"));
        EXPECT_LT(events.IndexOf("indicator hidden"), events.IndexOf("uncover 0"));
        EXPECT_FALSE(hub->ChangingScene());
    }
}

TEST_F(SceneLoadingTest, ASecondAdditiveRequestForASceneStillLoadingAnswersNothingAndLogsOneEvent) {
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
    Driver::StepFrames(10);
    EXPECT_EQ(events.lines(), (Lines{"loaded UIGameUI"})) << "loaded once";
    // Nothing is counted as still loading: the initial uncovering goes at once.
    hub->InitialFadeFromBlack();
    EXPECT_EQ(events.IndexOf("uncover 0"), 1);
}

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
    Engine::SceneManager::LoadScene("Title");
    Driver::StepFrames(1);
    Engine::Coroutine unloadedPath = TestApp::LoadSceneAdditiveAsync("scenes/Menu.json");
    EXPECT_TRUE(unloadedPath.valid());
    EXPECT_EQ(analytics->Count("Scene_Duplicate_load"), 2);
}

TEST_F(SceneLoadingTest, ClearLoadedSceneForgetsTheLoadedAndTheRequestedScenes) {
    Engine::Coroutine loading = TestApp::LoadSceneAdditiveAsync("UIGameUI");
    hub->ClearLoadedScene();
    EXPECT_TRUE(TestApp::LoadSceneAdditiveAsync("UIGameUI").valid()) << "no longer counted as being requested";
    EXPECT_TRUE(TestApp::LoadSceneAdditiveAsync("scenes/Title.json").valid()) << "nor as loaded";
    EXPECT_EQ(analytics->Count("Scene_Duplicate_load"), 0);
    TestSupport::ExpectError("Scene 'scenes/Title.json' couldn't be loaded");
    ASSERT_TRUE(Finish(loading));
}

TEST_F(SceneLoadingTest, UnloadingFirstWaitsTheDelayThenTheCoverThenTheEmptySceneBeforeTheTarget) {
    // The hub's own cover: the half-second tween of its template.
    auto* overlay = hub->GetComponent<UIScreenOverlay>();
    ASSERT_NE(overlay, nullptr);
    hub->SetOverlay(overlay);
    float alphaAtEmptyScene = -1.0f;
    bool titleGoneAtEmptyScene = false;
    auto watch = Engine::SceneManager::sceneLoaded().Subscribe([&](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.name() != "EmptyScene") return;
        alphaAtEmptyScene = overlay->Color().a;
        titleGoneAtEmptyScene = Engine::GameObject::Find("TitleRoot") == nullptr;
    });

    const float start = Engine::Time::time();
    Engine::Coroutine task = Load("Menu", true, true, 2.0f, true);
    Driver::StepSeconds(1.95f);
    EXPECT_FLOAT_EQ(overlay->Color().a, 0.0f) << "the delay first";
    EXPECT_NE(Engine::GameObject::Find("TitleRoot"), nullptr);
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
    EXPECT_EQ(events.lines(), (Lines{"indicator shown", "loaded EmptyScene", "progress 0.3", "progress 0.6",
                                     "loaded Menu", "Loaded", "progress 1", "indicator hidden"}));
    EXPECT_FLOAT_EQ(overlay->Color().a, 0.0f) << "uncovered at the end";
    EXPECT_FALSE(overlay->IsTrasitioning());
}

TEST_F(SceneLoadingTest, ObjectsKeptAcrossLoadsSurviveAndTheLoadedCallbackRunsOnce) {
    Engine::GameObject* keeper = Engine::GameObject::Create("Keeper");
    Engine::DontDestroyOnLoad(keeper);
    Engine::Ref<Engine::GameObject> kept(keeper);
    Engine::Ref<TestApp> hubRef(hub);
    Engine::Ref<Engine::GameObject> title(Engine::GameObject::Find("TitleRoot"));
    ASSERT_TRUE(title);

    int loadedCalls = 0;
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

TEST_F(SceneLoadingTest, TheInitialFadeFromBlackWaitsForTheAdditiveLoads) {
    hub->InitialFadeFromBlack();
    EXPECT_EQ(events.lines(), (Lines{"uncover 0"})) << "none under way: at once";

    Driver::StepFrames(10);
    events = {};
    Engine::Coroutine loading = TestApp::LoadSceneAdditiveAsync("UIGameUI");
    hub->InitialFadeFromBlack();
    ASSERT_TRUE(Finish(loading));
    Driver::StepFrames(10);
    EXPECT_EQ(events.lines(), (Lines{"loaded UIGameUI", "uncover 0", "uncovered"}));
}

TEST_F(SceneLoadingTest, AnUnknownSceneEndsTheLoadAndGivesTheScreenBack) {
    TestSupport::ExpectError("Scene 'Nowhere' couldn't be loaded");
    Engine::Coroutine task = Load("Nowhere", false, true, 0.0f, true);
    ASSERT_TRUE(Finish(task));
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
    Engine::Coroutine menu = Load("Menu", false, false, 0.0f, false);
    ASSERT_TRUE(Finish(menu));
    EXPECT_NE(Engine::GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneLoadingTest, AHubDestroyedByTheLoadedCallbackEndsItsLoadQuietly) {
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
