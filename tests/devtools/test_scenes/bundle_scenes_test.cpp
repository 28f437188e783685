// The developer scenes that open bundle files: LoadBunlde and LoadSceneFromBundle against bundle files
// written into a streaming-assets folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "devtools/test_scenes/load_bunlde.hpp"
#include "devtools/test_scenes/load_scene_from_bundle.hpp"
#include "engine/app/application.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/bundles/bundle_test_files.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

namespace {

namespace fs = std::filesystem;
using Engine::GameObject;
using TestSupport::Driver;

// A bundle holding one scene (one object named `root`) and one template asset.
BundleTest::Entries SceneBundle(const std::string& name, const std::string& scene, const std::string& root,
                                const std::string& asset) {
    // The first entry is the bundle's index, and here it is written for the asset alone. The next
    // line replaces its text with an index that also lists the scene, which relies on the index
    // staying at position 0.
    BundleTest::Entries entries = BundleTest::AssetBundleEntries(name, {asset});
    entries[0].second = BundleTest::Index(name, {asset}, {scene});
    // The scene's file name must match the name in the index. For scene "sheji" the entry is
    // scenes/sheji.json, the text the first test looks for in the log.
    entries.emplace_back("scenes/" + scene + ".json", R"({"objects": [{"name": ")" + root + R"("}]})");
    return entries;
}

bool Logged(Engine::LogType type, const std::string& text) {
    return TestSupport::LogCapture::Get().Contains(type, text);
}

// Points the streaming-assets path at a folder inside the test's data directory, so the bundles a
// test writes are the ones the loaders find there.
class BundleScenesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        streaming = dataDir() / "streaming";
        fs::create_directories(streaming);
        // Set before any loader exists, because the loaders build their bundle paths below this
        // folder when they start.
        Engine::Application::set_streamingAssetsPath(streaming.string());
    }
    // Puts the component on a new object and returns it before a frame has run, which leaves the
    // caller time to fill in its fields before it starts.
    template <class T>
    T* Add(const std::string& name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    fs::path streaming;
};

TEST_F(BundleScenesTest, LoadBunldeLogsTheScenesLoadsItsSceneAndUnloadsTheBundleAtTheNextSceneNotice) {
    BundleTest::WriteZip(streaming / "Assets/Datas/sheji", SceneBundle("sheji", "sheji", "ShejiRoot", "Backdrop"));
    auto* loader = Add<LoadBunlde>("Loader");
    // Both names have to be set before the first step, since that frame starts the component and
    // opens the bundle.
    loader->bundleName = "sheji";
    loader->sceneName = "sheji";
    Driver::StepFrames(1);
    ASSERT_TRUE(loader->bundle());
    EXPECT_TRUE(Logged(Engine::LogType::Log, "scenes/sheji.json"));
    // Taken while the bundle is loaded.
    GameObject* backdrop = Engine::Resources::LoadTemplate("Backdrop");
    // This pointer is compared again after the unload, so it has to be a real template and not
    // null, or two failed loads would look equal.
    ASSERT_NE(backdrop, nullptr);

    ASSERT_TRUE(Driver::StepUntil([] { return Engine::SceneManager::GetSceneByName("sheji").isLoaded(); }, 20));
    // One further frame lets the notice of the loaded scene reach the component, which answers it
    // by unloading the bundle.
    Driver::StepFrames(1);
    EXPECT_FALSE(loader->bundle()->isLoaded()) << "the scene's own notice came after the start";
    // Held as a Ref so that the same object can be asked again, after the next scene load, whether
    // it is still alive.
    Engine::Ref<GameObject> root = Engine::GameObject::Find("ShejiRoot");
    EXPECT_TRUE(root) << "objects loaded from the bundle stay";
    // The same pointer as before the unload shows that the template itself was kept and not built
    // anew.
    EXPECT_EQ(Engine::Resources::LoadTemplate("Backdrop"), backdrop) << "assets taken from it stay";

    // A later notice finds the bundle unloaded already.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("EmptyScene", Engine::LoadSceneMode::Additive));
    // These frames let the second scene finish and send its notice. The additive mode keeps the
    // objects of the first scene, so the check on root below tells whether the second notice
    // disturbed them.
    Driver::StepFrames(2);
    EXPECT_TRUE(root);
}

TEST_F(BundleScenesTest, LoadSceneFromBundleOpensRegion1AndLoadsScene1) {
    // No name is set on this loader, so the folder, the bundle name region1 and the scene name
    // Scene1 written here must match the ones the component uses by itself.
    BundleTest::WriteZip(streaming / "Assets/Bundles/StandaloneWindows/region1",
                         SceneBundle("region1", "Scene1", "Scene1Root", "RegionProp"));
    auto* loader = Add<LoadSceneFromBundle>("Loader");
    ASSERT_TRUE(Driver::StepUntil([] { return Engine::SceneManager::GetSceneByName("Scene1").isLoaded(); }, 20));
    EXPECT_TRUE(Engine::GameObject::Find("Scene1Root"));
    ASSERT_TRUE(loader->bundle());
    // Unlike LoadBunlde, this component keeps its bundle loaded once the scene is in.
    EXPECT_TRUE(loader->bundle()->isLoaded());

    // The immediate form destroys the object within the call, so the content can be checked on the
    // next line without stepping a frame.
    Engine::DestroyImmediate(loader->gameObject());
    EXPECT_FALSE(Engine::Resources::Exists("RegionProp")) << "the bundle left the content with its component";
}

TEST_F(BundleScenesTest, AMissingDamagedOrEscapingBundleIsOneClearErrorAndNothingLoads) {
    // A file with the right name but the wrong contents, which sets a damaged bundle apart from an
    // absent one.
    BundleTest::WriteAll(streaming / "Assets/Datas/broken", "not a zip");
    // The scene is there, so only a load nobody asked for could bring it in.
    auto shipped = std::make_shared<Engine::MemorySource>("scenes");
    shipped->Set("scenes/sheji.json", R"({"objects": [{"name": "ShejiRoot"}]})");
    Engine::Content::AddSource(shipped, 5);
    struct Case {
        const char* bundleName;
        const char* error;
    };
    // The first two paths are tried and fail to load. The third climbs out of Assets/Datas with
    // its two ".." steps and is refused as a path, which is why its message differs and quotes the
    // path as it was put together.
    const Case cases[] = {
        {"absent", "cannot load the bundle Assets/Datas/absent"},
        {"broken", "cannot load the bundle Assets/Datas/broken"},
        {"../../outside", "refused the bundle path \"Assets/Datas/../../outside\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundleName);
        // Announced before the component is added, so it is in place when the first frame raises
        // the error.
        TestSupport::ExpectError(c.error);
        auto* loader = Add<LoadBunlde>(std::string("Loader ") + c.bundleName);
        loader->bundleName = c.bundleName;
        loader->sceneName = "sheji";
        // Five frames, where the working loader had its bundle open after one, leave room for a
        // scene load that was wrongly asked for to show itself.
        Driver::StepFrames(5);
        EXPECT_FALSE(loader->bundle());
        EXPECT_FALSE(Engine::SceneManager::GetSceneByName("sheji").isLoaded()) << "no scene was asked for";
    }

    // This test writes no region1 file into its streaming folder, so the second loader meets an
    // absent bundle.
    TestSupport::ExpectError("cannot load the bundle Assets/Bundles/StandaloneWindows/region1");
    auto* fromBundle = Add<LoadSceneFromBundle>("FromBundle");
    Driver::StepFrames(5);
    EXPECT_FALSE(fromBundle->bundle());
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Scene1").isLoaded());
}

}  // namespace
