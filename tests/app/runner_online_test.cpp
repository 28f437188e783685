// Online, the runner's game time follows the wall clock, as a phone's does: a returning player's start-up
// download that takes a second of real time arrives within five seconds of play. (Unpaced, five game
// seconds pass in a few real milliseconds and the run ends long before the bundle arrives.) This test runs
// for the real seconds the runner plays: that is what it shows.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/application.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "ui/framework/menu_framework_types.hpp"
#include "store/store.hpp"
#include "tests/app/runner_process.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/loopback_http_server.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RunnerOnlineTest : public TestSupport::EngineTest {
protected:
    // A saved game in `data`, so the next start is a returning player's, who downloads the start-up set.
    static void SaveAReturningPlayersGame(const fs::path& data) {
        Engine::Application::set_version(KESTROVA_VERSION);
        RestartEngineOn(data);
        TestSupport::RegisterShippedTypes();
        ASSERT_NE(App::Instance(), nullptr);
        ASSERT_TRUE(App::SaveGame());
        Engine::Reset();
    }
};

TEST_F(RunnerOnlineTest, AStartupDownloadThatTakesASecondArrivesWithinFiveSecondsOfOnlinePlay) {
    const std::string bundle = FileText(fs::path(KESTROVA_CONTENT_DIR) / "BundleServer" / "Weapons");
    ASSERT_GT(bundle.size(), 100u);
    TestSupport::LoopbackHttpServer server;
    server.Start();
    // The configuration points the bundles at this server; the bundle comes in ten slow pieces over
    // about a second.
    const nlohmann::json config = {{"BundlesConfig", {{"SeverUrl", server.Url("/")}}}};
    server.AnswerStatus("GET", "/config.json", 200, config.dump(), "application/json");
    server.StreamSlowly("GET", ".*/Weapons", bundle, bundle.size() / 10 + 1, 100ms);

    const fs::path data = dataDir() / "player";
    fs::create_directories(data);
    SaveAReturningPlayersGame(data);
    const fs::path content =
        RunnerTest::ContentWithConfigSetting(dataDir() / "content", "_serverURL", server.Url("/config.json"));

    const RunnerTest::RunResult run = RunnerTest::RunKestrova(
        {"--online", "--seconds", "5", "--content", content.string(), "--data-dir", data.string()});
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Has("kept to the wall clock"));
    EXPECT_TRUE(run.Has("configuration: fetched"));
    EXPECT_TRUE(run.Has("hub: saved game loaded"));
    const size_t downloading = run.output.find("loading page: step 4");
    ASSERT_NE(downloading, std::string::npos);
    EXPECT_NE(run.output.find("loading page: step 5", downloading), std::string::npos)
        << "the download did not end within the run";
    EXPECT_TRUE(run.Has("; 0 error lines"));

    bool bundleAsked = false;
    for (const TestSupport::LoopbackRequest& r : server.Requests())
        bundleAsked = bundleAsked || (r.path.ends_with("/Weapons") && r.path.find("/android/") != std::string::npos);
    EXPECT_TRUE(bundleAsked);
}

}  // namespace
