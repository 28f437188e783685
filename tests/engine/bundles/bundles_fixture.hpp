#pragma once
// A bundle manager on a fresh engine for the framework's bundle tests: a streaming-assets folder of
// its own with the manifest and bundles a test ships, the bundle settings a test gives (a content
// source in front of the shipped folder), its own cache root, and optionally a loopback bundle server
// that serves the shipped server folder under "/android/<version>/<name>".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <stdexcept>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/application.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/bundles/bundles.hpp"
#include "tests/engine/bundles/bundle_test_files.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace BundleTest {

namespace AB = HVFramework::Core::AssetBundles;

struct BundleSpec {
    BundleSpec(std::string n, bool inc, bool pre, bool c, std::vector<std::string> a, std::string pad = {})
        : name(std::move(n)), included(inc), preload(pre), cache(c), assets(std::move(a)), padding(std::move(pad)) {}
    std::string name;
    bool included = false;
    bool preload = false;
    bool cache = false;
    std::vector<std::string> assets;
    std::string padding;  // an extra asset file of these bytes, to make the bundle larger
    Entries extra;        // further entries, written as they are (unsafe names included)
    std::int64_t exactSize = 0;      // above 0: the archive is made exactly this many bytes long
    std::int64_t manifestSize = -1;  // 0 or more: the Size the manifest states instead of the file's
};

class BundlesFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        streaming = dataDir() / "streaming";
        fs::create_directories(streaming);
        Engine::Application::set_streamingAssetsPath(streaming.string());
        Engine::Application::set_platform(Engine::RuntimePlatform::Android);
        settings = std::make_shared<Engine::MemorySource>("bundle settings");
        Engine::Content::AddSource(settings, 5);
        cacheRoot = dataDir() / "bundle_cache";
    }
    void TearDown() override {
        if (server.running()) server.Stop();
        EngineTest::TearDown();
    }

    fs::path ServerFile(const std::string& name) const { return streaming / "BundleServer" / name; }

    // Writes every bundle (shipped ones under Bundles/, the others under BundleServer/) and the manifest.
    void Ship(const std::vector<BundleSpec>& specs) {
        nlohmann::json list = nlohmann::json::array();
        for (const BundleSpec& s : specs) {
            Entries entries = AssetBundleEntries(s.name, s.assets);
            if (!s.padding.empty()) entries.emplace_back("resources/" + s.name + "Padding.bytes", s.padding);
            entries.insert(entries.end(), s.extra.begin(), s.extra.end());
            fs::path file = s.included ? streaming / "Bundles" / s.name : ServerFile(s.name);
            WriteZip(file, entries);
            if (s.exactSize > 0) {
                auto bare = static_cast<std::int64_t>(fs::file_size(file));
                if (bare > s.exactSize) throw std::runtime_error(s.name + " cannot be made that small");
                WriteZip(file, entries, std::string(static_cast<std::size_t>(s.exactSize - bare), 'c'));
            }
            std::int64_t size = s.manifestSize >= 0 ? s.manifestSize : static_cast<std::int64_t>(fs::file_size(file));
            list.push_back({{"Name", s.name}, {"Hash", HashOf(s.name)}, {"CRC", Crc(file)},
                            {"Size", size}, {"Included", s.included}, {"Preload", s.preload},
                            {"Cache", s.cache}, {"Assets", s.assets}});
        }
        WriteAll(streaming / "Bundles" / "Manifest", nlohmann::json{{"Bundles", list}}.dump(2));
    }
    static std::string HashOf(const std::string& name) {
        std::string h = std::to_string(std::hash<std::string>{}(name));
        h.resize(32, '0');
        for (char& c : h) c = "0123456789abcdef"[static_cast<unsigned char>(c) % 16];
        return h;
    }

    void Settings(nlohmann::json data) {
        settings->Set("resources/BundlesConfig.json",
                      nlohmann::json{{"type", "HVFramework.Core.BundlesConfig"}, {"fields", {{"_data", data}}}}.dump());
    }

    // Serves the server folder over HTTP; `reply` may change what a bundle's request gets.
    void ServeOverHttp(nlohmann::json data = nlohmann::json::object(),
                       std::function<void(const std::string& name, TestSupport::LoopbackReply&)> reply = nullptr) {
        server.Route("GET", "/android/[^/]+/(.+)", [this, reply](const TestSupport::LoopbackRequest& r) {
            TestSupport::LoopbackReply out;
            std::string name = r.matches.size() > 1 ? r.matches[1] : "";
            if (!fs::exists(ServerFile(name))) {
                out.status = 404;
                out.body = "Not Found";
            } else {
                out.body = ReadAll(ServerFile(name));
                out.contentType = "application/octet-stream";
            }
            if (reply) reply(name, out);
            return out;
        });
        server.Start();
        data["SeverUrl"] = server.Url("/");
        Settings(data);
        Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    AB::Bundles* Start(bool waitForManifest = true) {
        Engine::GameObject* app = Engine::GameObject::Create("App");
        bundles = app->AddComponent<AB::Bundles>();
        bundles->SetCachePath(cacheRoot.string());
        bundles->Initialize();
        if (waitForManifest) {
            EXPECT_TRUE(TestSupport::Driver::StepUntil([&] { return bundles->HasBundles(); }, 10));
        }
        return bundles;
    }

    const AB::Bundle* B(const std::string& name) const { return bundles->GetBundle(name); }
    AB::BundlesState& S(const std::string& name) { return (*bundles)[B(name)]; }
    std::string Code(const std::string& name) const { return AB::Bundles::BundleCode(*B(name)); }

    // Steps frames of `frame` seconds until the predicate holds; the loopback server's threads get the
    // processor between frames. False after 10 s of real time.
    static bool Pump(const std::function<bool()>& done, float frame = TestSupport::Driver::kFrame) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Step(frame);
            std::this_thread::yield();
        }
        return true;
    }
    // Frames of no time until the predicate holds. A loopback server keeps the wall clock while frames
    // run as fast as the processor allows, so timed frames would let the engine's clock race far ahead
    // of the bytes in flight (a few milliseconds between pieces pass as minutes of frames, and the
    // manager rightly gives up on a download that has not moved for its time-out). With frames of no
    // time the bytes arrive without the engine's clock moving, and a test decides how much engine time
    // passes between them.
    static bool ArriveWithoutTime(const std::function<bool()>& done) { return Pump(done, 0.0f); }

    // No partial download or version folder of the bundle is left in the cache root.
    bool NothingCachedFor(const std::string& name) const {
        std::string code = AB::Bundles::BundleCode(*B(name));
        return !fs::exists(cacheRoot / code) && !fs::exists(cacheRoot / (code + ".partial"));
    }

    fs::path streaming;
    fs::path cacheRoot;
    std::shared_ptr<Engine::MemorySource> settings;
    TestSupport::LoopbackHttpServer server;
    AB::Bundles* bundles = nullptr;
};

}  // namespace BundleTest
