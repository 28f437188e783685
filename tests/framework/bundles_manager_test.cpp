/*
 * Tests the bundle manager's download queue, retries, timeout, unloading, cache clean-up, group
 * status and manifest checks. Bundles are written to a served folder or over a loopback HTTP
 * server whose replies a test can slow down, cut short or replace; the manager is then started and
 * frames are stepped until its queue and per-bundle states show the outcome. Two clocks are
 * involved: retry waits and timeouts are measured in engine time, while replies arrive in the
 * server's own time. Tests that measure a wait therefore read the engine clock and allow for the
 * size of a step. Cache folders are prepared before the start, because that is when the manager
 * reads and cleans them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "tests/engine/bundles/bundles_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using namespace BundleTest;
using namespace std::chrono_literals;
using AB::BundlesDownloadState;
using AB::BundlesState;
using Status = BundlesDownloadState::Status;

// The queue also holds bundles that are waiting for a slot or a retry, so its size says nothing
// about running downloads. Only entries that own a web request are counted.
int RunningDownloads(AB::Bundles& b) {
    return static_cast<int>(std::count_if(b.DownloadQueue().begin(), b.DownloadQueue().end(),
                                          [](BundlesState* s) { return s->engineWebRequest != nullptr; }));
}

// Counts captured warnings that contain the text, so a test can require that a repeated failure
// was logged exactly once.
int Warnings(const std::string& text) {
    int n = 0;
    for (const auto& e : TestSupport::LogCapture::Get().entries())
        if (e.type == Engine::LogType::Warning && e.message.find(text) != std::string::npos) ++n;
    return n;
}

// Random bytes hardly shrink when packed, so a bundle's served size stays at least near n and the
// chunk sizes below split it as planned. The fixed seed gives the same bytes on each run.
std::string Incompressible(std::size_t n) {
    std::mt19937 gen(7);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(gen() & 0xff);
    return out;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class BundlesManagerTest : public BundlesFixture {};

TEST_F(BundlesManagerTest, AtMostMaxConnectionDownloadsRunAndTheThirdStartsWhenOneEnds) {
    Ship({{"A", false, false, false, {"AssetA"}, Incompressible(40000)},
          {"B", false, false, false, {"AssetB"}, Incompressible(40000)},
          {"C", false, false, false, {"AssetC"}}});
    // A and B carry 40,000 bytes of padding, so each needs at least three pieces of up to 16,000
    // bytes with 20 ms between them. That keeps both in flight while C waits; C has no padding
    // because only its start matters.
    ServeOverHttp({{"MaxConnection", 2}}, [](const std::string&, TestSupport::LoopbackReply& r) {
        r.chunkBytes = 16000;
        r.chunkDelay = 20ms;
    });
    Start();
    EXPECT_FALSE(bundles->Request(AB::BundleList{B("A"), B("B"), B("C")}));
    // A single frame is enough to fill both slots. The queue is served in request order, so A and
    // B get them and C is left without a request.
    Engine::Step(TestSupport::Driver::kFrame);
    EXPECT_EQ(RunningDownloads(*bundles), 2);
    EXPECT_TRUE(S("A").engineWebRequest && S("B").engineWebRequest);
    EXPECT_FALSE(S("C").engineWebRequest);

    // Holds the highest count seen in any frame. It must end at exactly 2: a 3 would break the
    // limit, and a 1 would mean that the downloads ran one after another.
    int most = 0;
    bool cStartedAfterAnEnd = false;
    ASSERT_TRUE(ArriveWithoutTime([&] {
        most = std::max(most, RunningDownloads(*bundles));
        if (S("C").engineWebRequest && !cStartedAfterAnEnd) cStartedAfterAnEnd = S("A").IsReady() || S("B").IsReady();
        return bundles->IsReady(AB::BundleList{B("A"), B("B"), B("C")});
    }));
    EXPECT_EQ(most, 2);
    EXPECT_TRUE(cStartedAfterAnEnd);
}

TEST_F(BundlesManagerTest, ARequestedBundleThatFailsIsTriedAgainAfterTwoSecondsAndLoggedOnce) {
    Ship({{"A", false, false, false, {"AssetA"}}, {"OnlyCached", false, false, false, {"AssetO"}}});
    // Each try is answered with 404, so the two bundles differ only in how they were queued: A was
    // requested, OnlyCached was not.
    ServeOverHttp({}, [](const std::string&, TestSupport::LoopbackReply& r) {
        r.status = 404;
        r.body = "gone";
    });
    Start();
    bundles->Request(B("A"));
    bundles->Cache(B("OnlyCached"));

    std::vector<float> starts, failures;
    bool downloading = false;
    ASSERT_TRUE(Pump(
        [&] {
            // Detects edges in the request pointer: from null to set is a start, from set to null
            // is a failure. Stopping at the third failure leaves exactly three starts, so each
            // start after the first can be paired with the failure before it.
            bool now = S("A").engineWebRequest != nullptr;
            float t = Engine::Time::realtimeSinceStartup();
            if (now && !downloading) starts.push_back(t);
            // Stores the manager's own stamp and not the time of this frame, since the stamp is
            // what the retry wait is compared with.
            if (!now && downloading) failures.push_back(S("A").LastTryTime());
            downloading = now;
            return failures.size() == 3;
        },
        0.05f));
    ASSERT_EQ(starts.size(), 3u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        // If the stamp is 10.0, the next start has to be seen between about 12.0 and 12.1. The
        // upper margin covers the 0.05 s steps, which can notice the start late.
        float wait = starts[i] - failures[i - 1];
        EXPECT_GE(wait, 2.0f - 1e-4f);  // float seconds: the sum of the frames may fall a hair short
        EXPECT_LE(wait, 2.0f + 0.1f);
    }
    EXPECT_EQ(S("A").LastError(), BundlesState::Error::DownloadFailed);
    // Three failures with the same cause give one warning; a bundle that keeps failing must not
    // fill the log.
    EXPECT_EQ(Warnings("Bundles: A: Download Failed: HTTP 404"), 1);
    EXPECT_TRUE(NothingCachedFor("A"));

    // The bundle queued only for caching has one try and then leaves the queue. Its try runs beside A's on
    // the loopback server's own clock, so on a loaded machine it may still be in flight here: wait for it.
    auto queued = [&] {
        return std::count(bundles->DownloadQueue().begin(), bundles->DownloadQueue().end(), &S("OnlyCached"));
    };
    ASSERT_TRUE(Pump([&] { return queued() == 0; }, 0.05f));
    auto tries = [&](const std::string& name) {
        // One local copy supplies both begin and end, so the iterators belong to the same
        // container. The slash in the match makes the name a whole path segment, so another file
        // that merely ends in the same letters is not counted.
        auto requests = server.Requests();
        return std::count_if(requests.begin(), requests.end(),
                             [&](const TestSupport::LoopbackRequest& r) { return r.path.ends_with("/" + name); });
    };
    EXPECT_EQ(tries("OnlyCached"), 1);
    // A lower bound only, because A goes on retrying while the wait above runs.
    EXPECT_GE(tries("A"), 3);
}

TEST_F(BundlesManagerTest, ADownloadWithoutProgressForTheTimeOutIsAbortedAndTriedAgain) {
    Ship({{"A", false, false, false, {"AssetA"}, Incompressible(200000)}});
    // The first 100,000 bytes arrive and the next piece is held for ten minutes, twice the 300 s
    // timeout. The stall can thus end only by the manager giving up, never by more data.
    ServeOverHttp({{"DownloadTimeout", 300}}, [](const std::string&, TestSupport::LoopbackReply& r) {
        r.chunkBytes = 100000;
        r.chunkDelay = 10min;  // released when the server stops
    });
    Start();
    bundles->Request(B("A"));
    // The stall counts from the last bytes: the first piece has wholly arrived before it begins.
    ASSERT_TRUE(ArriveWithoutTime([&] { return S("A").engineWebRequest && S("A").engineWebRequest->downloadedBytes() == 100000; }));
    // Keeps its own handle: the manager clears the one in the bundle's state when it gives up, and
    // the ended request is still examined below.
    auto stalled = S("A").engineWebRequest;
    float progress = stalled->progress();
    EXPECT_GT(progress, 0.0f);
    EXPECT_LT(progress, 1.0f);

    float stallFrom = Engine::Time::realtimeSinceStartup();
    // Steps of a whole second make the 300 s pass quickly, which is why the window below runs from
    // 299 to 302. The limit of 400 leaves room for the timeout to show itself.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return !S("A").engineWebRequest; }, 400, 1.0f));
    float gaveUp = Engine::Time::realtimeSinceStartup();
    EXPECT_GE(gaveUp - stallFrom, 299.0f);
    EXPECT_LE(gaveUp - stallFrom, 302.0f);
    EXPECT_TRUE(stalled->isDone());
    // One timeout is reported in three ways: the request says it was aborted, the bundle's state
    // says the download failed, and the debug record alone names the timeout.
    EXPECT_EQ(stalled->error(), "aborted");
    EXPECT_EQ(S("A").LastError(), BundlesState::Error::DownloadFailed);
    EXPECT_EQ(bundles->DebugWWWs().front()->error, "Timeout");
    EXPECT_TRUE(NothingCachedFor("A"));

    // Goes back to fine steps, since the retry is measured to a few hundredths of a second.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return S("A").engineWebRequest != nullptr; }, 100, 0.05f));
    float again = Engine::Time::realtimeSinceStartup() - S("A").LastTryTime();
    EXPECT_LE(again, 0.1f);  // the new try stamped its start
    // The new try may not begin until 2 s after the manager gave up; one 0.05 s step is allowed
    // for rounding.
    EXPECT_GE(S("A").LastTryTime() - gaveUp, 2.0f - 0.05f);
}

TEST_F(BundlesManagerTest, BeyondMaxLoadedBundlesTheLeastRecentlyUsedIsUnloadedAndShippedOnesNeverCount) {
    Ship({{"Core", true, true, false, {"CoreAsset"}},
          {"A", false, false, false, {"AssetA"}},
          {"B", false, false, false, {"AssetB"}},
          {"C", false, false, false, {"AssetC"}}});
    // The limit of 2 is already filled by A and B, so C is the bundle that pushes one out. Core is
    // loaded too and would make three if shipped bundles counted.
    Settings({{"MaxLoadedBundles", 2}});
    Start();
    ASSERT_TRUE(S("Core").IsReady());
    // Each bundle is awaited before the next is cached, which fixes the loading order and with it
    // the order of use: A is the oldest, B the newest.
    for (const char* name : {"A", "B"}) {
        bundles->Cache(B(name));
        ASSERT_TRUE(Pump([&] { return S(name).IsReady(); })) << name;
    }
    EXPECT_EQ(bundles->LoadedList(), (std::vector<BundlesState*>{&S("A"), &S("B")}));
    EXPECT_TRUE(bundles->Request(B("A")));  // loaded: moves to the recent end
    EXPECT_EQ(bundles->LoadedList(), (std::vector<BundlesState*>{&S("B"), &S("A")}));

    // The order is now B, A. C makes three, so B at the front is unloaded and A, C remain. Without
    // the request for A just before, A would have been the one to go.
    bundles->Cache(B("C"));
    ASSERT_TRUE(Pump([&] { return S("C").IsReady(); }));
    EXPECT_EQ(bundles->LoadedList(), (std::vector<BundlesState*>{&S("A"), &S("C")}));
    EXPECT_FALSE(S("B").IsReady());
    // Unloading frees only the loaded content. The cached file stays, so B can return without a
    // download.
    EXPECT_TRUE(S("B").IsCached());
    EXPECT_FALSE(S("B").Requested);
    EXPECT_TRUE(S("Core").IsReady());
}

// Folders a cache root may hold besides bundle versions.
struct CacheLayout {
    // Names below the cache root, each differing from a bundle code folder in one respect, apart
    // from the first two, which differ only in whether the manifest claims them.
    std::string listed, unlisted, upper, shortCode, plainName, fileNamedLikeCode, linkNamedLikeCode;
    fs::path outside;
};

// Lays out the cases that the clean-up must tell apart. A code folder's name has 40 lower-case
// characters, so 40 capitals, 39 characters and a plain word all miss that form. A file and a link
// have names of the right form but are not folders themselves. The link's target holds a file that
// would be lost if a deletion followed the link.
CacheLayout MakeCacheFolders(const fs::path& root, const fs::path& outside, const std::string& listedCode) {
    CacheLayout l;
    l.listed = listedCode;
    l.unlisted = std::string(40, 'a');
    l.upper = std::string(40, 'B');
    l.shortCode = std::string(39, 'c');
    l.plainName = "notes";
    l.fileNamedLikeCode = std::string(40, 'd');
    l.linkNamedLikeCode = std::string(40, 'e');
    l.outside = outside;
    for (const std::string& f : {l.listed, l.unlisted, l.upper, l.shortCode, l.plainName})
        WriteAll(root / f / "bundle.zip", "x");
    WriteAll(root / l.fileNamedLikeCode, "a file");
    WriteAll(outside / "keep.txt", "outside the cache");
    fs::create_directory_symlink(outside, root / l.linkNamedLikeCode);
    return l;
}

TEST_F(BundlesManagerTest, SetUpDeletesOnlyUnclaimedBundleCodeFoldersAndFollowsNoLinks) {
    Ship({{"A", false, false, false, {"AssetA"}}});
    // The code is needed before the manager exists, so it is computed from a hand-filled bundle.
    // Name and Hash have to match what Ship wrote to the manifest, or the folder would count as
    // unclaimed and be deleted.
    AB::Bundle a;
    a.Name = "A";
    a.Hash = HashOf("A");
    CacheLayout l = MakeCacheFolders(cacheRoot, dataDir() / "elsewhere", AB::Bundles::BundleCode(a));
    Start();
    EXPECT_TRUE(fs::exists(cacheRoot / l.listed));
    // The only entry that goes: it has the form of a code and no bundle in the manifest claims it.
    EXPECT_FALSE(fs::exists(cacheRoot / l.unlisted));
    for (const std::string& kept : {l.upper, l.shortCode, l.plainName, l.fileNamedLikeCode}) {
        SCOPED_TRACE(kept);
        EXPECT_TRUE(fs::exists(cacheRoot / kept));
    }
    EXPECT_TRUE(fs::is_symlink(cacheRoot / l.linkNamedLikeCode));
    EXPECT_TRUE(fs::exists(l.outside / "keep.txt"));
    EXPECT_TRUE(S("A").IsCached());  // the listed version's folder is what the manager answers from
}

TEST_F(BundlesManagerTest, AManifestThatListsNothingCleansNothing) {
    // An empty list is a valid manifest, so HasBundles is true. It claims no folder, though, and a
    // clean-up by the usual rule would wipe all downloaded versions; here even the unclaimed code
    // folder has to survive.
    WriteAll(streaming / "Bundles" / "Manifest", R"({"Bundles": []})");
    CacheLayout l = MakeCacheFolders(cacheRoot, dataDir() / "elsewhere", std::string(40, 'f'));
    Start();
    EXPECT_TRUE(bundles->HasBundles());
    for (const std::string& kept : {l.listed, l.unlisted, l.upper, l.shortCode, l.plainName})
        EXPECT_TRUE(fs::exists(cacheRoot / kept)) << kept;
}

TEST_F(BundlesManagerTest, AGroupReportsItsStatusAndBytesWhileItDownloads) {
    Ship({{"Core", true, false, false, {"CoreAsset"}}, {"W", false, false, false, {"Rifle"}, Incompressible(200000)}});
    ServeOverHttp({}, [](const std::string&, TestSupport::LoopbackReply& r) {
        r.chunkBytes = 70000;
        r.chunkDelay = 30ms;
    });
    Start();
    AB::BundleList group{B("Core"), B("W")};
    std::int64_t core = B("Core")->Size, total = core + B("W")->Size;
    BundlesDownloadState before = bundles->GetDownloadState(group);
    // Core came with the app, so its bytes count as available before anything is requested.
    EXPECT_EQ(before.AvailabSize, core);
    EXPECT_EQ(before.TotalSize, total);

    bundles->Request(group);
    ASSERT_TRUE(ArriveWithoutTime([&] { return S("W").engineWebRequest && S("W").engineWebRequest->downloadedBytes() > 0; }));
    BundlesDownloadState during = bundles->GetDownloadState(group);
    EXPECT_EQ(during.CurrentStatus, Status::Downloading);
    // Bytes of a running download count as they arrive. If Core had 1,000 bytes and one piece of
    // 70,000 had come in, the group would report 71,000.
    EXPECT_EQ(during.AvailabSize, core + S("W").engineWebRequest->downloadedBytes());
    EXPECT_FLOAT_EQ(during.Progress(), static_cast<float>(during.AvailabSize) / static_cast<float>(total));

    ASSERT_TRUE(ArriveWithoutTime([&] { return bundles->IsReady(group); }));
    BundlesDownloadState after = bundles->GetDownloadState(group);
    EXPECT_EQ(after.CurrentStatus, Status::Cached);
    EXPECT_EQ(after.AvailabSize, total);
    EXPECT_FLOAT_EQ(after.Progress(), 1.0f);

    // With a manifest loaded, an empty group is complete: cached, ready and 0 bytes in total.
    // Without a manifest the same call reports an error and a total of 1.
    BundlesDownloadState empty = bundles->GetDownloadState({});
    EXPECT_EQ(empty.CurrentStatus, Status::Cached);
    EXPECT_EQ(empty.TotalSize, 0);
    EXPECT_TRUE(bundles->IsReady(AB::BundleList{}));
    EXPECT_TRUE(bundles->IsCached(AB::BundleList{}));
}

TEST_F(BundlesManagerTest, AFailingGroupShowsWhyUntilTheNextTry) {
    Ship({{"Core", true, false, false, {"CoreAsset"}}, {"W", false, false, false, {"Rifle"}}});
    ServeOverHttp({}, [](const std::string&, TestSupport::LoopbackReply& r) { r.status = 404; });
    Start();
    AB::BundleList group{B("Core"), B("W")};
    bundles->Request(group);
    // Waits for the error and for the request to be gone, so the state is read between two tries
    // and not during one.
    ASSERT_TRUE(Pump([&] { return S("W").LastError() != BundlesState::Error::None && !S("W").engineWebRequest; }));
    EXPECT_EQ(bundles->GetDownloadState(group).CurrentStatus, Status::ErrorDownloadFailed);

    // The failed bundle is still queued, so its next try meets the lost connection and replaces
    // the earlier error. The group's status follows the latest cause.
    Engine::Application::set_internetReachability(Engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(Pump([&] { return S("W").LastError() == BundlesState::Error::NoInternetConnection; }));
    BundlesDownloadState offline = bundles->GetDownloadState(group);
    EXPECT_EQ(offline.CurrentStatus, Status::ErrorNoInternetConnection);
    EXPECT_EQ(offline.AvailabSize, B("Core")->Size);
}

TEST_F(BundlesManagerTest, LoadAssetOfACachedButUnloadedBundleStartsItsLoadAndAnswersOnceItIsReady) {
    Ship({{"W", false, false, false, {"Rifle"}}});
    AB::Bundle w;
    w.Name = "W";
    w.Hash = HashOf("W");
    // The comma expression creates the folder first and then yields the target path, because
    // copy_file does not make missing parent folders.
    fs::copy_file(ServerFile("W"), (fs::create_directories(cacheRoot / AB::Bundles::BundleCode(w)), cacheRoot / AB::Bundles::BundleCode(w) / "bundle.zip"));
    fs::remove(ServerFile("W"));  // only the cache can answer
    Start();
    std::vector<std::string> ready;
    auto connection = bundles->BundleReady.Subscribe([&](const std::string& name) { ready.push_back(name); });
    EXPECT_TRUE(S("W").IsCached());
    EXPECT_FALSE(S("W").IsReady());
    // The null means "not yet", not "no such asset": the call also marks the bundle as requested,
    // which starts its load. Callers can ask again after BundleReady has named the bundle.
    EXPECT_EQ(bundles->LoadAsset<Engine::GameObject>("Rifle"), nullptr);
    EXPECT_TRUE(S("W").Requested);
    ASSERT_TRUE(Pump([&] { return !ready.empty(); }));
    EXPECT_EQ(ready, std::vector<std::string>{"W"});
    Engine::GameObject* rifle = bundles->LoadAsset<Engine::GameObject>("Rifle");
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->name(), "Rifle");
    // W is loaded by now, so this null does mean that no bundle offers such an asset.
    EXPECT_EQ(bundles->LoadAsset<Engine::GameObject>("NoSuchAsset"), nullptr);
}

TEST_F(BundlesManagerTest, ADamagedCachedVersionIsDeletedAndDownloadedAfresh) {
    Ship({{"W", false, false, false, {"Rifle"}}});
    AB::Bundle w;
    w.Name = "W";
    w.Hash = HashOf("W");
    // Left damaged by an earlier run: the manager finds it when it reads its cache at start.
    WriteAll(cacheRoot / AB::Bundles::BundleCode(w) / "bundle.zip", "damaged");
    Start();
    // A damaged file still counts as cached, because the damage is noticed only when the bundle is
    // loaded. The request therefore goes through a failed load, a deletion and a fresh download
    // before W is ready.
    ASSERT_TRUE(S("W").IsCached());
    bundles->Request(B("W"));
    ASSERT_TRUE(Pump([&] { return S("W").IsReady(); }));
    // Comparing the bytes shows that the file was really replaced; readiness alone would not prove
    // it.
    EXPECT_EQ(ReadAll(cacheRoot / Code("W") / "bundle.zip"), ReadAll(ServerFile("W")));
    EXPECT_EQ(Warnings("Bundles: W: Load error"), 1);
}

TEST_F(BundlesManagerTest, AServedFileThatIsNotTheManifestsBundleIsRefusedAndNeverCached) {
    Ship({{"W", false, false, false, {"Rifle"}}, {"Short", false, false, false, {"S"}, Incompressible(50000)}});
    // Begins with the signature of a zip file, so a look at the first bytes would not be enough to
    // refuse it.
    std::string other = "PK\x03\x04 not the bundle";
    ServeOverHttp({}, [&](const std::string& name, TestSupport::LoopbackReply& r) {
        if (name == "W") r.body = other;
        if (name == "Short") {
            // Announces the whole file, sends half of it and closes.
            r.headers.emplace_back("Content-Length", std::to_string(r.body.size()));
            // The body is cut only after its full length went into the header; the other way
            // round, the header would match the half and the reply would look complete.
            r.body.resize(r.body.size() / 2);
            r.framing = TestSupport::LoopbackReply::Framing::UntilClose;
        }
    });
    Start();
    bundles->Request(AB::BundleList{B("W"), B("Short")});
    // The two causes stay apart: W arrives whole but is the wrong file, whereas Short never
    // arrives whole. Both errors have to be present in the same frame.
    ASSERT_TRUE(Pump([&] {
        return S("W").LastError() == BundlesState::Error::InvalidBundle && S("Short").LastError() == BundlesState::Error::DownloadFailed;
    }));
    EXPECT_TRUE(NothingCachedFor("W"));
    EXPECT_TRUE(NothingCachedFor("Short"));
    EXPECT_FALSE(S("W").IsCached());
    // Both stay queued for their retries.
    EXPECT_EQ(bundles->DownloadQueue().size(), 2u);
}

TEST_F(BundlesManagerTest, AMalformedManifestIsOneErrorNamingTheFieldAndLeavesNoBundles) {
    struct Case {
        const char* what;
        std::string text;
        std::string named;
    };
    // Each case breaks one thing and gives the text that the error must contain. Positions count
    // from 0, so the faulty second entry is reported as Bundles[1].
    std::vector<Case> cases = {
        {"not JSON", "{\"Bundles\": [", "not valid JSON"},
        {"list of the wrong kind", R"({"Bundles": 3})", "Bundles: expected a list"},
        {"size as text", R"({"Bundles": [{"Name": "A", "Size": "big"}]})", "Bundles[0] \"A\": Size: expected a whole number"},
        {"negative size", R"({"Bundles": [{"Name": "A", "Size": -1}]})", "Size: expected a whole number"},
        {"bad hash", R"({"Bundles": [{"Name": "A", "Hash": "xyz"}]})", "Hash: expected 32 hex digits"},
        {"name leaving the server folder", R"({"Bundles": [{"Name": "../A"}]})", "Name: not a plain bundle name"},
        {"flag as number", R"({"Bundles": [{"Name": "A"}, {"Name": "B", "Included": 1}]})", "Bundles[1] \"B\": Included"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a manager that has not read a manifest yet, so the engine is reset and
        // the fixture set up again, even for the first case.
        Engine::Reset();
        SetUp();
        WriteAll(streaming / "Bundles" / "Manifest", c.text);
        // The error has to name both the faulty field and the manifest file, hence two expected
        // texts.
        TestSupport::ExpectError(c.named);
        TestSupport::ExpectError("Bundles/Manifest");
        Start(false);
        TestSupport::Driver::StepFrames(5);
        EXPECT_FALSE(bundles->HasBundles());
        // Even an empty request is refused here, although an empty group counts as ready once a
        // manifest is loaded.
        EXPECT_FALSE(bundles->Request(AB::BundleList{}));
        EXPECT_EQ(bundles->LoadAsset<Engine::GameObject>("A"), nullptr);
        BundlesDownloadState none = bundles->GetDownloadState({});
        EXPECT_EQ(none.CurrentStatus, Status::ErrorNoBundles);
        EXPECT_EQ(none.AvailabSize, 0);
        EXPECT_EQ(none.TotalSize, 1);
    }
}

TEST_F(BundlesManagerTest, ASecondInitializeReportsCompletionAtOnce) {
    Ship({{"W", false, false, false, {"Rifle"}}});
    Start(false);
    int completed = 0;
    auto connection = bundles->BundleLoadCompleted.Subscribe([&] { ++completed; });
    // The handler runs inside this call, before the manifest is there, and once more when loading
    // ends. A subscriber must therefore cope with two calls and cannot take the first as proof
    // that bundles are available.
    bundles->Initialize();  // the manifest is still loading
    EXPECT_EQ(completed, 1);
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return bundles->HasBundles(); }, 10));
    EXPECT_EQ(completed, 2);
}

}  // namespace
