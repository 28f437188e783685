#pragma once
// Shared pieces of the scene-loading tests: a timeline of what happened, a cover whose animations take a
// few frames and record every call, a loading indicator that records when it shows, and a fixture with a
// hub, a recording analytics logger and four scenes ("Title" loaded at the start, "Menu", "Mission",
// which starts "UIGameUI" additively as it wakes).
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
#include "engine/tasks/task.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "tests/framework/app_base_test_support.hpp"

namespace SceneLoadingTests {

using namespace AppBaseTests;
using HVFramework::Framework::SceneTransition::Transition;
using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;
using TestSupport::Driver;
using Lines = std::vector<std::string>;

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

inline Timeline* timeline = nullptr;

inline void Note(std::string line) {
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
inline void ExpectProgressRule(const std::vector<float>& progress) {
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);
    for (size_t i = 0; i + 1 < progress.size(); ++i) {
        EXPECT_LT(progress[i], 0.9f) << "at " << i;
        EXPECT_LT(progress[i], progress[i + 1]) << "at " << i << ": a repeat or a step back";
    }
}

}  // namespace SceneLoadingTests
