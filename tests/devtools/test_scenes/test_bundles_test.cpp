// TestBundles on the real hub: the additive scene through the application base, and the texture from
// the hub's content bundles, waited for when its bundle is not loaded yet. The hub's bundle manager reads
// a manifest of one bundle in a streaming-assets folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "devtools/test_scenes/test_bundles.hpp"
#include "engine/app/application.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/image.hpp"
#include "game/state/bundles/bundles.hpp"
#include "tests/engine/bundles/bundle_test_files.hpp"
#include "tests/game/state/app_hub_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using TestSupport::Driver;

// Builds the component by hand beside a Backdrop image. ShipTexture then decides whether its
// texture can be had at once or has to be fetched, which is the difference the tests turn on.
class TestBundlesTest : public AppHubTests::AppHubTest {
protected:
    // Provides a small sheji scene from memory; its one object, ShejiRoot, is what a test looks
    // for to see that the scene arrived.
    void AddContent() override {
        scenes = std::make_shared<Engine::MemorySource>("developer scenes");
        scenes->Set("scenes/sheji.json", R"({"objects": [{"name": "ShejiRoot"}]})");
        Engine::Content::AddSource(scenes, 5);
    }
    void SetUp() override {
        AppHubTest::SetUp();
        ASSERT_NE(Hub(), nullptr);
        Engine::GameObject* image = Engine::GameObject::Create("Backdrop", true);
        rawImage = image->AddComponent<Engine::UI::RawImage>();
        // The image reference is assigned before another frame is stepped, so the component has it
        // by the time it starts.
        test = Engine::GameObject::Create("TestBundles")->AddComponent<TestBundles>();
        test->rawImage = rawImage;
    }
    // One bundle holding the texture, in a streaming-assets folder of the test's own: shipped with the app
    // (`included`, opened at once when asked for) or on the shipped bundle server (fetched over frames).
    void ShipTexture(bool included) {
        const fs::path streaming = dataDir() / "streaming";
        // With included true the file is streaming/Bundles/devui, otherwise
        // streaming/BundleServer/devui. The manifest goes into Bundles either way.
        const fs::path file = streaming / (included ? "Bundles" : "BundleServer") / "devui";
        const std::string texture = TestBundles::kTexture;
        // The archive has to be written before the manifest is built, since the CRC and size are
        // taken from the finished file.
        BundleTest::WriteZip(file, {{"bundle.json", BundleTest::Index("devui", {texture})},
                                    {"resources/" + texture + ".bytes", "PNG bytes"}});
        nlohmann::json bundle = {{"Name", "devui"},       {"Hash", "0123456789abcdef0123456789abcdef"},
                                 {"CRC", BundleTest::Crc(file)}, {"Size", fs::file_size(file)},
                                 {"Included", included},  {"Preload", false},
                                 {"Cache", false},        {"Assets", {texture}}};
        BundleTest::WriteAll(streaming / "Bundles" / "Manifest", nlohmann::json{{"Bundles", {bundle}}}.dump());
        // The streaming and cache paths are set before Initialize, which reads the manifest. The
        // cache lies in the test's own data directory.
        Engine::Application::set_streamingAssetsPath(streaming.string());
        bundles = App::Bundles();
        ASSERT_NE(bundles, nullptr);
        bundles->SetCachePath((dataDir() / "bundle_cache").string());
        bundles->Initialize();
        // The manifest becomes available over frames, so the helper steps until it has. Frames
        // therefore pass here, and the component may start before this returns.
        ASSERT_TRUE(Driver::StepUntil([&] { return bundles->HasBundles(); }, 20));
    }
    std::shared_ptr<Engine::MemorySource> scenes;
    ::Bundles* bundles = nullptr;
    Engine::UI::RawImage* rawImage = nullptr;
    // Not owned by the fixture, and no longer valid once a test has destroyed the component's
    // object.
    TestBundles* test = nullptr;
};

TEST_F(TestBundlesTest, ItsStartLoadsShejiAdditivelyThroughTheApplicationBase) {
    ShipTexture(true);
    ASSERT_TRUE(Driver::StepUntil([] { return Engine::SceneManager::GetSceneByName("sheji").isLoaded(); }, 60));
    EXPECT_NE(Engine::GameObject::Find("ShejiRoot"), nullptr);
    EXPECT_NE(Engine::GameObject::Find("TestBundles"), nullptr) << "an additive load keeps the test's scene";
}

TEST_F(TestBundlesTest, LoadTextureWaitsForTheNextBundleReadyNoticeWhenTheTextureIsNotLoadedYet) {
    ShipTexture(false);
    Driver::StepFrames(1);
    // Other parts of the hub may listen too, so the checks compare against this count instead of
    // assuming zero.
    const size_t listeners = bundles->BundleReady.ListenerCount();
    test->LoadTexture();
    EXPECT_TRUE(test->waiting());
    EXPECT_EQ(rawImage->texture(), "");
    test->LoadTexture();
    EXPECT_EQ(bundles->BundleReady.ListenerCount(), listeners + 1) << "one wait, however often it is pressed";

    // No further press is made: the bundle's arrival alone has to put the texture on the image,
    // after which the listener must be gone.
    ASSERT_TRUE(Driver::StepUntil([&] { return rawImage->texture() == TestBundles::kTexture; }, 120));
    EXPECT_FALSE(test->waiting());
    EXPECT_EQ(bundles->BundleReady.ListenerCount(), listeners);

    // Loaded now: a press shows it at once.
    rawImage->set_texture("");
    // No frame is stepped between the press and the check, so a texture set one frame later would
    // fail.
    test->LoadTexture();
    EXPECT_EQ(rawImage->texture(), TestBundles::kTexture);
}

// The included bundle opens during the request itself. The component must notice that and show the
// texture without leaving a listener behind.
TEST_F(TestBundlesTest, ABundleLoadedWithinTheRequestShowsTheTextureAtOnce) {
    ShipTexture(true);
    Driver::StepFrames(1);
    const size_t listeners = bundles->BundleReady.ListenerCount();
    test->LoadTexture();
    EXPECT_EQ(rawImage->texture(), TestBundles::kTexture);
    EXPECT_FALSE(test->waiting());
    EXPECT_EQ(bundles->BundleReady.ListenerCount(), listeners);
}

TEST_F(TestBundlesTest, AWaitEndsWithTheComponent) {
    ShipTexture(false);
    Driver::StepFrames(1);
    const size_t listeners = bundles->BundleReady.ListenerCount();
    test->LoadTexture();
    ASSERT_TRUE(test->waiting());
    // Immediate destruction lets the listener count be checked on the next line, without stepping
    // a frame first.
    Engine::DestroyImmediate(test->gameObject());
    EXPECT_EQ(bundles->BundleReady.ListenerCount(), listeners);
    // The fetch goes on without the component, so the ready notice still comes. The image belongs
    // to Backdrop, which was not destroyed, and must stay empty.
    ASSERT_TRUE(Driver::StepUntil([&] { return bundles->IsReady(bundles->GetBundle("devui")); }, 120));
    EXPECT_EQ(rawImage->texture(), "");
}

}  // namespace
