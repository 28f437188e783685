#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/time.hpp"
#include "tests/engine/bundles/bundles_fixture.hpp"

namespace {

using namespace BundleTest;
using AB::BundlesDownloadState;
using AB::BundlesState;
using Status = BundlesDownloadState::Status;
using TestSupport::Driver;

class BundlesProgressTest : public BundlesFixture {
protected:
    // A bundle server that sends each bundle in pieces of `pieceBytes`, one piece per release.
    void ServePaced(std::size_t pieceBytes, nlohmann::json data = nlohmann::json::object(),
                    TestSupport::LoopbackReply::Framing framing = TestSupport::LoopbackReply::Framing::ContentLength) {
        ServeOverHttp(std::move(data), [pieceBytes, framing](const std::string&, TestSupport::LoopbackReply& r) {
            r.chunkBytes = pieceBytes;
            r.paced = true;
            r.framing = framing;
        });
    }
};

// A download that moves a few bytes at a time shows every piece as it comes, and its stall limit counts
// from the last bytes: pieces a little less than a time-out apart keep it going for many time-outs, and
// it is given up one time-out after the bytes stop.
TEST_F(BundlesProgressTest, ABundleServedInSlowPiecesShowsEachAsItArrivesAndIsGivenUpOnlyWhenTheBytesStop) {
    BundleSpec w{"W", false, false, false, {}};
    w.exactSize = 300;
    Ship({w});
    constexpr float kTimeout = 1.0f;  // seconds of engine real time
    constexpr int kPiece = 20, kPieces = 300 / kPiece;
    ServePaced(kPiece, {{"DownloadTimeout", kTimeout}});
    Start();
    ASSERT_EQ(B("W")->Size, 300);
    const AB::BundleList group{B("W")};
    bundles->Request(B("W"));
    ASSERT_TRUE(ArriveWithoutTime([&] { return S("W").engineWebRequest != nullptr; }));
    const std::shared_ptr<Engine::BundleWebRequest> request = S("W").engineWebRequest;

    // Every piece but the last, each after 0.8 time-outs without bytes.
    float lastBytesAt = 0.0f;
    for (int piece = 1; piece < kPieces; ++piece) {
        SCOPED_TRACE("piece " + std::to_string(piece));
        server.ReleasePieces(1);
        ASSERT_TRUE(ArriveWithoutTime([&] { return request->downloadedBytes() == piece * kPiece; }));
        lastBytesAt = Engine::Time::realtimeSinceStartup();
        EXPECT_FLOAT_EQ(request->progress(), static_cast<float>(piece * kPiece) / 300.0f);
        const BundlesDownloadState state = bundles->GetDownloadState(group);
        EXPECT_EQ(state.CurrentStatus, Status::Downloading);
        EXPECT_EQ(state.AvailabSize, piece * kPiece);
        EXPECT_EQ(state.TotalSize, 300);
        Driver::StepSeconds(0.8f * kTimeout, 0.05f);
        ASSERT_EQ(S("W").engineWebRequest, request) << "given up while its bytes were moving";
        EXPECT_FALSE(request->isDone());
    }

    // The last piece is held: a real stall.
    ASSERT_TRUE(Driver::StepUntil([&] { return S("W").engineWebRequest != request; }, 200, 0.05f));
    const float gaveUpAfter = Engine::Time::realtimeSinceStartup() - lastBytesAt;
    EXPECT_GE(gaveUpAfter, kTimeout - 0.01f);
    EXPECT_LE(gaveUpAfter, kTimeout + 0.11f);
    EXPECT_EQ(request->error(), "aborted");
    EXPECT_EQ(bundles->DebugWWWs().front()->error, "Timeout");
    EXPECT_EQ(S("W").LastError(), BundlesState::Error::DownloadFailed);
    EXPECT_TRUE(NothingCachedFor("W"));
    const BundlesDownloadState failed = bundles->GetDownloadState(group);
    EXPECT_EQ(failed.CurrentStatus, Status::ErrorDownloadFailed);
    EXPECT_EQ(failed.AvailabSize, 0) << "the bytes of a given-up download are not available";

    // The retry gets every piece (the given-up body may still take one) and completes. Its bytes arrive
    // without the engine's clock moving, so frames that run faster than the server cannot stall it.
    server.ReleasePieces(2 * kPieces);
    ASSERT_TRUE(Driver::StepUntil([&] { return S("W").engineWebRequest != nullptr; }, 200, 0.05f));
    ASSERT_TRUE(ArriveWithoutTime([&] { return S("W").IsReady(); }));
    EXPECT_EQ(ReadAll(cacheRoot / Code("W") / "bundle.zip"), ReadAll(ServerFile("W")));
    const BundlesDownloadState done = bundles->GetDownloadState(group);
    EXPECT_EQ(done.CurrentStatus, Status::Cached);
    EXPECT_EQ(done.AvailabSize, 300);
}

// The group's bytes: whole bundles that are cached and the bytes of a download that have arrived.
TEST_F(BundlesProgressTest, ACachedHundredBytesAndHalfOfThreeHundredDownloadedAre250Of400) {
    BundleSpec first{"Core", true, false, false, {}};
    first.manifestSize = 100;
    BundleSpec second{"W", false, false, false, {}};
    second.exactSize = 300;
    Ship({first, second});
    // Without a length, so the body's end is held back as a piece of its own.
    ServePaced(150, nlohmann::json::object(), TestSupport::LoopbackReply::Framing::Chunked);
    Start();
    const AB::BundleList group{B("Core"), B("W")};
    ASSERT_TRUE(S("Core").IsCached());
    server.ReleasePieces(1);
    bundles->Request(group);
    ASSERT_TRUE(Pump([&] { return S("W").engineWebRequest && S("W").engineWebRequest->downloadedBytes() == 150; }));

    const BundlesDownloadState state = bundles->GetDownloadState(group);
    EXPECT_EQ(state.CurrentStatus, Status::Downloading);
    EXPECT_EQ(state.AvailabSize, 250);
    EXPECT_EQ(state.TotalSize, 400);
    EXPECT_FLOAT_EQ(state.Progress(), 0.625f);

    // Every byte has arrived, but the body has not ended: not yet a bundle, so not cached.
    server.ReleasePieces(1);
    ASSERT_TRUE(Pump([&] { return S("W").engineWebRequest->downloadedBytes() == 300; }));
    const BundlesDownloadState arrived = bundles->GetDownloadState(group);
    EXPECT_EQ(arrived.CurrentStatus, Status::Downloading);
    EXPECT_EQ(arrived.AvailabSize, 400);
    EXPECT_FALSE(bundles->IsCached(group));

    // Its end: W is checked, stored and loaded, and the group is cached.
    server.ReleasePieces(1);
    ASSERT_TRUE(Pump([&] { return S("W").IsReady(); }));
    const BundlesDownloadState done = bundles->GetDownloadState(group);
    EXPECT_EQ(done.CurrentStatus, Status::Cached);
    EXPECT_EQ(done.AvailabSize, 400);
}

}  // namespace
