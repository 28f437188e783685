#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "tests/engine/bundles/bundles_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using namespace BundleTest;
using AB::BundlesDownloadState;
using AB::BundlesState;
using Status = BundlesDownloadState::Status;
using TestSupport::Driver;

// Runs a probe every frame from a task started before any download's, so in the task phase it runs
// first, as the loading page's task does: it sees a request that has just ended before the manager's
// download task has dealt with it.
class FrameProbe : public Engine::Behaviour {
public:
    void Run(std::function<void()> probe) { StartCoroutine(Loop(std::move(probe))); }

private:
    static Engine::IEnumerator Loop(std::function<void()> probe) {
        for (;;) {
            probe();
            co_yield nullptr;
        }
    }
};

struct Refusal {
    const char* name;
    bool overHttp;  // else the shipped server folder, over file://
    std::function<void(BundleSpec&)> shape;
    std::function<void(const fs::path& served)> spoil;
    std::function<void(TestSupport::LoopbackReply&)> serve;
    BundlesState::Error error;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

void FlipMiddleByte(std::string& bytes) { bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01); }

const Refusal kRefusals[] = {
    {"one byte flipped, over HTTP", true, nullptr, nullptr,
     [](TestSupport::LoopbackReply& r) { FlipMiddleByte(r.body); }, BundlesState::Error::InvalidBundle},
    {"one byte flipped, over file", false, nullptr,
     [](const fs::path& served) {
         std::string bytes = ReadAll(served);
         FlipMiddleByte(bytes);
         WriteAll(served, bytes);
     },
     nullptr, BundlesState::Error::InvalidBundle},
    {"entry name leaving the bundle, over file", false,
     [](BundleSpec& w) { w.extra = {{"../outside.json", "{}"}}; }, nullptr, nullptr, BundlesState::Error::InvalidBundle},
    {"HTTP status 500", true, nullptr, nullptr,
     [](TestSupport::LoopbackReply& r) {
         r.status = 500;
         r.body = "busy";
     },
     BundlesState::Error::DownloadFailed},
    {"truncated, over HTTP", true, nullptr, nullptr,
     [](TestSupport::LoopbackReply& r) {
         r.headers.emplace_back("Content-Length", std::to_string(r.body.size()));
         r.body.resize(r.body.size() / 2);
         r.framing = TestSupport::LoopbackReply::Framing::UntilClose;
     },
     BundlesState::Error::DownloadFailed},
};

class BundlesRefusalTest : public BundlesFixture, public ::testing::WithParamInterface<Refusal> {};

// Whatever refused the download, its bytes are not available once it has ended, the group never reads
// as cached, and the group fails as a truncated download makes it fail.
TEST_P(BundlesRefusalTest, ARefusedDownloadAddsNothingToItsGroupAndFailsIt) {
    const Refusal& c = GetParam();
    BundleSpec w{"W", false, false, false, {"Rifle"}};
    if (c.shape) c.shape(w);
    Ship({{"Core", true, false, false, {"CoreAsset"}}, w});
    if (c.spoil) c.spoil(ServerFile("W"));
    if (c.overHttp) ServeOverHttp({}, [&c](const std::string&, TestSupport::LoopbackReply& r) { c.serve(r); });
    Start();
    const AB::BundleList group{B("Core"), B("W")};
    const std::int64_t core = B("Core")->Size;

    std::vector<BundlesDownloadState> seen;
    int seenEnded = 0;
    FrameProbe* probe = Engine::GameObject::Create("Probe")->AddComponent<FrameProbe>();
    probe->Run([&] {
        const BundlesDownloadState state = bundles->GetDownloadState(group);
        seen.push_back(state);
        const auto& request = S("W").engineWebRequest;
        if (request && request->isDone()) {
            ++seenEnded;
            EXPECT_EQ(state.AvailabSize, core) << "the ended request's " << request->downloadedBytes() << " bytes count";
        }
    });
    bundles->Request(group);
    ASSERT_TRUE(Pump([&] { return S("W").LastError() != BundlesState::Error::None && !S("W").engineWebRequest; }));
    Driver::StepFrames(2);

    EXPECT_GT(seenEnded, 0) << "the probe never ran between the request's end and the manager's look at it";
    for (const BundlesDownloadState& state : seen) EXPECT_NE(state.CurrentStatus, Status::Cached);
    EXPECT_EQ(S("W").LastError(), c.error);
    const BundlesDownloadState failed = bundles->GetDownloadState(group);
    EXPECT_EQ(failed.CurrentStatus, Status::ErrorDownloadFailed);
    EXPECT_EQ(failed.AvailabSize, core);
    EXPECT_EQ(failed.TotalSize, core + B("W")->Size);
    EXPECT_TRUE(NothingCachedFor("W"));
}

INSTANTIATE_TEST_SUITE_P(Causes, BundlesRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9')) name += *p;
                             return name;
                         });

class BundlesCacheFolderTest : public BundlesFixture {};

// A cache folder that cannot be made is said once, with its place and reason; downloads then fail at
// once instead of waiting for ever, and the bundles shipped with the app still load.
TEST_F(BundlesCacheFolderTest, AnUnusableCacheFolderIsOneErrorFailsTheGroupAndLeavesShippedBundlesLoading) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& dir)> place;  // makes the obstacle, answers the cache root
    };
    const Case cases[] = {
        {"a file in its place", [](const fs::path& dir) { WriteAll(dir / "BundleCache", "not a folder"); return dir / "BundleCache"; }},
        {"below a file", [](const fs::path& dir) { WriteAll(dir / "data", "not a folder"); return dir / "data" / "BundleCache"; }},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            Engine::Reset();
            SetUp();
        }
        first = false;
        cacheRoot = c.place(dataDir());
        Ship({{"Core", true, false, false, {"CoreAsset"}}, {"W", false, false, false, {"Rifle"}}});
        const std::string said = "cannot make the content cache folder " + cacheRoot.string() + ": ";
        TestSupport::ExpectError(said);
        const int errorsBefore = TestSupport::LogCapture::Get().Count(Engine::LogType::Error);
        Start();
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), errorsBefore + 1);
        EXPECT_EQ(bundles->CachePath(), cacheRoot.string());
        EXPECT_FALSE(bundles->CacheDirectoryExsits());

        const AB::BundleList group{B("Core"), B("W")};
        bundles->Request(group);
        ASSERT_TRUE(Driver::StepUntil([&] { return S("W").LastError() == BundlesState::Error::DownloadFailed; }, 10));
        EXPECT_EQ(bundles->GetDownloadState(group).CurrentStatus, Status::ErrorDownloadFailed);
        ASSERT_TRUE(Driver::StepUntil([&] { return S("Core").IsReady(); }, 10));
        EXPECT_NE(bundles->LoadAsset<Engine::GameObject>("CoreAsset"), nullptr);

        // It keeps failing at each retry, with no further error line.
        Driver::StepSeconds(5.0f);
        EXPECT_EQ(bundles->GetDownloadState(group).CurrentStatus, Status::ErrorDownloadFailed);
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), errorsBefore + 1);
    }
}

// Asked before it starts, the manager answers the root it will use, never an empty path.
TEST_F(BundlesCacheFolderTest, BeforeInitializeTheCacheRootIsTheDefaultOneItThenUses) {
    Ship({{"W", false, false, false, {"Rifle"}}});
    AB::Bundles* manager = Engine::GameObject::Create("App")->AddComponent<AB::Bundles>();
    const std::string before = manager->CachePath();
    EXPECT_EQ(before, (fs::path(Engine::Application::temporaryCachePath()) / "BundleCache").string());
    manager->Initialize();
    EXPECT_EQ(manager->CachePath(), before);
    EXPECT_TRUE(fs::is_directory(before));
}

}  // namespace
