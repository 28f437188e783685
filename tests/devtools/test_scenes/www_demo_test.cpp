// WWWDemo against a loopback server: a cached download of version 0, checked whole before it is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "devtools/test_scenes/www_demo.hpp"
#include "engine/app/application.hpp"
#include "engine/scene/game_object.hpp"
#include "tests/engine/bundles/bundle_test_files.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace {

namespace fs = std::filesystem;
using TestSupport::Driver;

// Serves a real bundle zip from a local server and lets a WWWDemo download it. A test picks the
// reply through status and the expected checksum through Start.
class WWWDemoTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const fs::path file = dataDir() / "served" / "demo";
        BundleTest::WriteZip(file, BundleTest::AssetBundleEntries("demo", {"DemoAsset"}));
        served = BundleTest::ReadAll(file);
        // The handler reads status and served anew for each request, so setting status before a
        // demo starts is enough to change its reply.
        server.Route("GET", "/bundles/demo", [this](const TestSupport::LoopbackRequest&) {
            TestSupport::LoopbackReply reply;
            reply.status = status;
            reply.body = status == 200 ? served : "Not Found";
            reply.contentType = "application/octet-stream";
            return reply;
        });
        server.Start();
    }
    void TearDown() override {
        // The route holds a pointer to this fixture, so the server stops before anything else is
        // torn down.
        server.Stop();
        EngineTest::TearDown();
    }
    WWWDemo* Start(std::uint32_t crc) {
        auto* demo = Engine::GameObject::Create("WWWDemo")->AddComponent<WWWDemo>();
        // Address and checksum are filled in before the test runs the first frame, after which
        // www() must exist.
        demo->url = server.Url("/bundles/demo");
        demo->crc = crc;
        return demo;
    }
    fs::path CachedCopy() const {
        return fs::path(Engine::Application::temporaryCachePath()) / WWWDemo::kCacheFolder / WWWDemo::kVersion / "bundle.zip";
    }
    TestSupport::LoopbackHttpServer server;
    std::string served;
    int status = 200;
};

TEST_F(WWWDemoTest, ItWaitsFrameByFrameForTheDownloadAndKeepsItAsVersionZero) {
    WWWDemo* demo = Start(BundleTest::Crc(served));
    Driver::StepFrames(1);
    ASSERT_TRUE(demo->www());
    // The reply comes over a real socket, so the wait goes by real time and not by a fixed number
    // of frames.
    ASSERT_TRUE(Driver::AwaitReal([&] { return demo->done(); }));
    EXPECT_EQ(demo->www()->error(), "");
    ASSERT_TRUE(demo->www()->assetBundle());
    EXPECT_TRUE(demo->www()->assetBundle()->Contains("DemoAsset"));
    EXPECT_TRUE(fs::exists(CachedCopy()));
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "gave the bundle demo"));
}

TEST_F(WWWDemoTest, AFailedOrRefusedDownloadIsOneErrorAndNothingIsCached) {
    struct Case {
        const char* what;
        int status;
        bool rightCrc;
    };
    // Each case has a single cause: the 404 comes with the right checksum, the wrong checksum with
    // a good reply.
    const Case cases[] = {{"not found", 404, true}, {"another file than the one named", 200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        status = c.status;
        TestSupport::ExpectError("WWWDemo: " + server.Url("/bundles/demo"));
        // Flipping the lowest bit gives a value that is sure to differ from the real checksum.
        WWWDemo* demo = Start(c.rightCrc ? BundleTest::Crc(served) : BundleTest::Crc(served) ^ 1u);
        Driver::StepFrames(1);
        ASSERT_TRUE(Driver::AwaitReal([&] { return demo->done(); }));
        EXPECT_NE(demo->www()->error(), "");
        EXPECT_FALSE(demo->www()->assetBundle());
        EXPECT_FALSE(fs::exists(CachedCopy()));
        // Removes this round's demo at once, so the next round starts with its own alone.
        Engine::DestroyImmediate(demo->gameObject());
    }
}

}  // namespace
