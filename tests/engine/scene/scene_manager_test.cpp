/*
 * Checks when scene loads run, in which order, and what a reset keeps. Loader components record
 * their callbacks with the name of their scene, and handlers on sceneLoaded and sceneUnloaded
 * write into the same recorder, so builds, notices and teardowns form one sequence to compare. A
 * Loader can also ask for another scene from its Awake, through static fields that a test fills
 * before that load. Loads are therefore tested from three places: outside a frame, inside an
 * Update and inside a running build.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/probe.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using EngineTests::KernelTest;
using TestSupport::Driver;

namespace {

// Loads the scene `next` from its Awake, while the scene it belongs to is still being activated.
class Loader : public Behaviour {
public:
    static inline std::string next;
    static inline LoadSceneMode mode = LoadSceneMode::Single;
    static inline TestSupport::Recorder* recorder = nullptr;
    void Awake() override {
        recorder->Add("Awake in " + gameObject()->scene().name());
        if (!next.empty()) {
            // Empties next before loading, so the request is made once. Otherwise the Loader in
            // the target scene would ask for the same scene again, without end.
            std::string target = std::exchange(next, std::string());
            EXPECT_TRUE(SceneManager::LoadScene(target, mode));
        }
    }
    void OnEnable() override { recorder->Add("OnEnable in " + gameObject()->scene().name()); }
    void OnDestroy() override { recorder->Add("OnDestroy in " + gameObject()->scene().name()); }
};

class SceneManagerTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        Loader::recorder = &recorder;
        // Static fields outlive a test, so a leftover name from an earlier one is dropped here.
        Loader::next.clear();
        for (const char* name : {"Outer", "Inner", "Third"})
            SceneManager::RegisterScene(name, [](Scene) { GameObject::Create("Holder")->AddComponent<Loader>(); });
        SceneManager::sceneLoaded().Add([this](Scene s, LoadSceneMode) { recorder.Add("loaded " + s.name()); });
        SceneManager::sceneUnloaded().Add([this](Scene s) { recorder.Add("unloaded " + s.name()); });
    }
};

}  // namespace

TEST_F(SceneManagerTest, ALoadAskedForFromAnAwakeDuringASceneBuildRunsWhenThatBuildIsOver) {
    struct Case {
        LoadSceneMode mode;
        Lines expected;
        int scenesAfter;
    };
    const Case cases[] = {
        {LoadSceneMode::Single,
         {"OnDestroy in Third", "unloaded Third", "Awake in Outer", "OnEnable in Outer", "loaded Outer", "OnDestroy in Outer", "unloaded Outer", "Awake in Inner",
          "OnEnable in Inner", "loaded Inner"},
         1},
        {LoadSceneMode::Additive,
         {"OnDestroy in Third", "unloaded Third", "Awake in Outer", "OnEnable in Outer", "loaded Outer", "Awake in Inner", "OnEnable in Inner", "loaded Inner"},
         2},
    };
    // With Single, Outer is finished and announced before Inner replaces it, leaving one scene;
    // with Additive both remain, which makes two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode == LoadSceneMode::Single ? "single" : "additive");
        ASSERT_TRUE(SceneManager::LoadScene("Third"));  // the scene Outer replaces; it asks for nothing
        // Removes the lines of loading Third, which for the second case include the unloading of
        // the first case's scene.
        recorder.Clear();
        Loader::next = "Inner";
        Loader::mode = c.mode;
        ASSERT_TRUE(SceneManager::LoadScene("Outer"));
        EXPECT_EQ(recorder.lines(), c.expected);
        EXPECT_EQ(SceneManager::sceneCount(), c.scenesAfter);
        EXPECT_TRUE(SceneManager::GetSceneByName("Inner").isLoaded());
        Driver::StepFrames(2);  // nothing left pending, nothing freed under a later frame
    }
}

TEST_F(SceneManagerTest, LoadsQueuedDuringAFrameAndDuringTheirOwnBuildsRunInRequestOrder) {
    // Both asked for within one frame; the first one's Awake asks for a third, which comes after both.
    class Asker : public Behaviour {
    public:
        void Update() override {
            if (done) return;
            done = true;
            // Outer's Awake takes this and empties it, so Inner's Loader asks for nothing. Third
            // joins the queue when Outer is built, behind Inner, which was already waiting.
            Loader::next = "Third";
            Loader::mode = LoadSceneMode::Additive;
            SceneManager::LoadScene("Outer", LoadSceneMode::Additive);
            SceneManager::LoadScene("Inner", LoadSceneMode::Additive);
        }
        bool done = false;
    };
    DontDestroyOnLoad(GameObject::Create("Asker")->AddComponent<Asker>());
    Driver::StepFrames(1);
    EXPECT_EQ(recorder.lines(), (Lines{"Awake in Outer", "OnEnable in Outer", "loaded Outer", "Awake in Inner",
                                       "OnEnable in Inner", "loaded Inner", "Awake in Third", "OnEnable in Third",
                                       "loaded Third"}));
}

TEST_F(SceneManagerTest, AResetDropsTheRunsNoticesBuildListAndSourcesAndKeepsRegistrations) {
    auto source = std::make_shared<MemorySource>();
    source->Set("scenes/FromMemory.json", R"({"objects": [{"name": "M"}]})");
    Content::AddSource(source, 10);
    SceneManager::SetBuildList({"Outer", "Inner"});
    Resources::RegisterTemplate("Kept", [](GameObject& root) { root.set_tag("Kept"); });
    ASSERT_TRUE(SceneManager::SceneExists("FromMemory"));

    Reset();
    Initialize(Settings{KESTROVA_CONTENT_DIR, dataDir().string(), "", 1});
    // The recorder belongs to the fixture and Loader::recorder still points at it, so it works on
    // after the reset; only the old lines have to go.
    recorder.Clear();
    EXPECT_TRUE(SceneManager::buildList().empty());
    EXPECT_FALSE(SceneManager::SceneExists("FromMemory")) << "added sources go with the run";
    EXPECT_TRUE(SceneManager::SceneExists("Start")) << "the shipped folder stays";
    ASSERT_TRUE(SceneManager::LoadScene("Outer")) << "registered builders stay";
    // SetUp's handlers would have added "loaded Outer", so its absence shows they are gone.
    EXPECT_EQ(recorder.lines(), (Lines{"Awake in Outer", "OnEnable in Outer"})) << "no notice handler of the last run";
    ASSERT_NE(Resources::LoadTemplate("Kept"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Kept")->tag(), "Kept");
}

// Waits written as "while progress < 0.9" must end whatever the load length: the held value is exactly 0.9.
TEST_F(SceneManagerTest, AHeldLoadReportsExactlyNinetyPercentForEveryLoadLength) {
    SceneManager::RegisterScene("Held", [](Scene) {});
    for (int frames = 1; frames <= 8; ++frames) {
        SCOPED_TRACE(frames);
        SceneManager::set_framesPerLoad(frames);
        AsyncOperationPtr op = SceneManager::LoadSceneAsync("Held", LoadSceneMode::Additive);
        ASSERT_TRUE(op);
        // Set before the first frame is stepped, so that even a load of one frame is held.
        op->set_allowSceneActivation(false);
        Driver::StepFrames(frames);
        // Exact equality, since a value one rounding step below 0.9f would keep a loop on progress
        // < 0.9f running for ever.
        EXPECT_EQ(op->progress(), 0.9f);
        EXPECT_FALSE(op->isDone());
        op->set_allowSceneActivation(true);
        // One frame is enough once activation is allowed, whatever the load length was.
        Driver::StepFrames(1);
        EXPECT_TRUE(op->isDone());
    }
}
