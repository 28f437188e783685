// The developer scenes of the screen and server testers: each loads on the shipped content without an
// error and carries its component by type name, and nothing the game ships or builds names them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/type_info.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/transform.hpp"
#include "game/state/app/app.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

// Pairs a scene's name with the registered type name of the component it must carry. Types are
// looked up by text, so the test needs none of the components' headers.
struct DeveloperScene {
    const char* scene;
    const char* component;
};

// The table is built on the first call and shared by both tests, so a scene added here is checked
// for loading as well as for staying out of the shipped content.
const std::vector<DeveloperScene>& Scenes() {
    static const std::vector<DeveloperScene> scenes = {
        {"DevTestServer", "TestServer"},
        {"DevUIGameUITester", "UIGameUITester"},
        {"DevTestWinScreen", "TestWinScreen"},
        {"DevTestNumbricSound", "TestNumbricSound"},
        {"DevGatchTest", "Gatch.Test.GatchTest"},
        {"DevSkullCOinTest", "SkullCOinTest"},
        {"DevSendGiftNotificationTest", "SendGiftNotificationTest"},
    };
    return scenes;
}

// The first component of that type on an object of the scene (children included).
Engine::Component* FindIn(const Engine::Scene& scene, const std::string& type) {
    // Walks the hierarchy with a stack of its own instead of recursion. The last root and the last
    // child are taken first, so with several matches the one returned need not be the first in
    // scene order; the test asks only whether there is one.
    std::vector<Engine::Transform*> open;
    for (Engine::GameObject* root : scene.GetRootGameObjects()) open.push_back(root->transform());
    while (!open.empty()) {
        Engine::Transform* t = open.back();
        open.pop_back();
        if (Engine::Component* c = t->gameObject()->GetComponent(type)) return c;
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
    return nullptr;
}

class DeveloperScenesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        // A fatal failure in SetUp makes googletest skip the test body, so no scene is loaded
        // without the App instance.
        ASSERT_NE(App::Instance(), nullptr);
    }
};

TEST_F(DeveloperScenesTest, EachSceneLoadsWithoutAnErrorAndCarriesItsComponent) {
    for (const DeveloperScene& s : Scenes()) {
        SCOPED_TRACE(s.scene);
        ASSERT_NE(Engine::TypeRegistry::Find(s.component), nullptr) << "registered by type name";
        // Additive, so the gift notice's HTTP manager, kept across loads, is never placed twice.
        ASSERT_TRUE(Engine::SceneManager::LoadScene(s.scene, Engine::LoadSceneMode::Additive));
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return Engine::SceneManager::GetSceneByName(s.scene).isLoaded(); }, 10));
        // Two more frames let the scene's components start and update, so the check covers a
        // running scene and not just a loaded one.
        TestSupport::Driver::StepFrames(2);
        EXPECT_NE(FindIn(Engine::SceneManager::GetSceneByName(s.scene), s.component), nullptr);
    }
}

// Gathers the developer scenes from the folder by their "Dev" prefix, then searches the build list
// and the content's JSON files for their names. A scene added to the folder later is covered
// without being listed in this test.
TEST_F(DeveloperScenesTest, NoShippedContentOrBuildListNamesAnyDeveloperScene) {
    std::vector<std::string> developerScenes;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KESTROVA_CONTENT_DIR) / "scenes")) {
        const std::string stem = entry.path().stem().string();
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // DevTestServer.json gives the stem DevTestServer and is taken.
        if (entry.path().extension() == ".json" && stem.rfind("Dev", 0) == 0) developerScenes.push_back(stem);
    }
    // Makes sure the folder really yielded the known scenes. With an empty result the loops below
    // would have nothing to check and would pass.
    for (const DeveloperScene& s : Scenes())
        EXPECT_NE(std::find(developerScenes.begin(), developerScenes.end(), s.scene), developerScenes.end()) << s.scene;
    const std::vector<std::string>& buildList = Engine::SceneManager::buildList();
    for (const std::string& scene : developerScenes) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(std::find(buildList.begin(), buildList.end(), scene), buildList.end());
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KESTROVA_CONTENT_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string file = entry.path().filename().string();
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& scene : developerScenes) {
            // A scene's own file may hold its own name, so it is left out of the search for that
            // name but still searched for the others.
            if (file == scene + ".json") continue;
            // The quotes are part of the search, so a name counts only as a complete JSON string:
            // "DevGatchTest" is found, but not the same letters inside a longer word or a path.
            EXPECT_EQ(text.str().find("\"" + scene + "\""), std::string::npos) << entry.path() << " names " << scene;
        }
    }
}

}  // namespace
