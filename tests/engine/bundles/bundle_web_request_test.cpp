/*
 * Runs bundle downloads and the cache-or-download loader against real zip archives on disk, so the
 * working downloads need no network. The fixture builds one good bundle with its CRC-32 and a
 * cache folder, and the download tests use one code, so what a request leaves behind can be looked
 * up by that code. A request moves on as frames are stepped, while the loader is done on return
 * when it answers from the cache or from a shipped file. The last test checks which codes the
 * cache takes and which paths the shipped reader opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/application.hpp"
#include "engine/bundles/bundle_cache_loader.hpp"
#include "engine/bundles/bundle_web_request.hpp"
#include "engine/bundles/content_cache.hpp"
#include "tests/engine/bundles/bundle_test_files.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using namespace BundleTest;
using Engine::BundleCacheLoader;
using Engine::BundleWebRequest;
using Engine::ContentCache;
using Engine::Hash128;

// Forty hexadecimal digits, a form the cache accepts. The version and the partial file are both
// found by it, without asking the request.
const std::string kCode = "0123456789abcdef0123456789abcdef01234567";

class BundleWebRequestTest : public TestSupport::EngineTest {
protected:
    // The CRC-32 is taken from the archive just written instead of being a constant: zip entries
    // carry a modification time, so the bytes can differ from run to run.
    void SetUp() override {
        EngineTest::SetUp();
        cache = std::make_shared<ContentCache>(dataDir() / "cache");
        served = dataDir() / "server" / "Weapons";
        WriteZip(served, AssetBundleEntries("Weapons", {"RifleA"}));
        crc = Crc(served);
    }
    std::string Url(const fs::path& p) const { return "file://" + p.string(); }
    // Steps frames until the request is done.
    static void Finish(const std::shared_ptr<BundleWebRequest>& r) {
        // The limit turns a stuck request into a failure. A failed ASSERT leaves this helper only,
        // so the calling test still runs its remaining checks.
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return r->isDone(); }, 100));
    }
    bool PartialLeft() const { return fs::exists(cache->PartialPath(kCode)); }

    std::shared_ptr<ContentCache> cache;
    fs::path served;
    std::uint32_t crc = 0;
};

TEST_F(BundleWebRequestTest, ADownloadFromAFileAddressIsCheckedStoredUnderItsCodeAndLoaded) {
    auto r = BundleWebRequest::Get(cache, Url(served), kCode, Hash128{}, crc);
    // Get returns before the work is finished, so the result is read after Finish.
    EXPECT_FALSE(r->isDone());
    Finish(r);
    EXPECT_EQ(r->error(), "");
    EXPECT_FLOAT_EQ(r->progress(), 1.0f);
    EXPECT_EQ(r->downloadedBytes(), static_cast<std::int64_t>(fs::file_size(served)));
    ASSERT_TRUE(r->assetBundle());
    EXPECT_TRUE(r->assetBundle()->Contains("RifleA"));
    EXPECT_TRUE(cache->HasVersion(kCode));
    // The stored copy must equal the served archive byte for byte.
    EXPECT_EQ(ReadAll(cache->BundlePath(kCode)), ReadAll(served));
    EXPECT_FALSE(PartialLeft());
}

TEST_F(BundleWebRequestTest, AFailedDownloadLeavesNothingInTheCache) {
    fs::path notZip = dataDir() / "server" / "NotZip";
    WriteAll(notZip, "definitely not an archive");
    struct Case {
        const char* what;
        std::string url;
        std::uint32_t crc;
        // True when the bytes arrived but failed a check, false when the address could not be
        // fetched at all.
        bool refused;
        std::string reason;
    };
    // Flipping the lowest bit with crc ^ 1u always gives a different checksum. The text file is
    // passed with its own correct CRC-32, so that check succeeds and the archive check is the one
    // that refuses it.
    std::vector<Case> cases = {
        {"CRC-32 differs from the manifest", Url(served), crc ^ 1u, true, "CRC-32 mismatch"},
        {"not an archive", Url(notZip), Crc(std::string("definitely not an archive")), true, "Bundle refused"},
        {"missing file", Url(dataDir() / "server" / "Nothing"), crc, false, "404"},
        {"unsupported scheme", "ftp://example.com/Weapons", crc, false, "unsupported address"},
        {"file address with a host", "file://example.com/Weapons", crc, false, "not a local file"},
    };
    // The cases share one cache and one code, so anything a failed case left behind would also
    // show in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = BundleWebRequest::Get(cache, c.url, kCode, Hash128{}, c.crc);
        Finish(r);
        EXPECT_NE(r->error().find(c.reason), std::string::npos) << r->error();
        EXPECT_EQ(r->refused(), c.refused);
        EXPECT_FALSE(r->assetBundle());
        EXPECT_FALSE(cache->HasVersion(kCode));
        EXPECT_FALSE(PartialLeft());
    }
}

TEST_F(BundleWebRequestTest, AnAbortedDownloadDeletesItsPartialFile) {
    auto r = BundleWebRequest::Get(cache, Url(served), kCode, Hash128{}, crc);
    // The partial file exists as soon as Get returns, before any frame, so the later check proves
    // that Abort deleted it.
    EXPECT_TRUE(PartialLeft());
    r->Abort();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "aborted");
    EXPECT_FALSE(PartialLeft());
    // Frames after the abort would reveal a request that still went on and stored its file.
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(cache->HasVersion(kCode));
}

TEST_F(BundleWebRequestTest, ADamagedCachedCopyIsDeletedSoTheNextLoadDownloadsItAfresh) {
    WriteAll(cache->BundlePath(kCode), "damaged");
    cache->Refresh();  // written behind the cache's back: seen once the cache reads its folder again
    ASSERT_TRUE(cache->HasVersion(kCode));
    // The cached copy is found first and fails to load. This call reports the error and deletes
    // the copy; it does not go on to download.
    auto loader = BundleCacheLoader::LoadFromCacheOrDownload(cache, Url(served), kCode, Hash128{}, crc);
    EXPECT_TRUE(loader->isDone());
    EXPECT_NE(loader->error().find("refused and deleted"), std::string::npos) << loader->error();
    EXPECT_FALSE(cache->HasVersion(kCode));

    auto again = BundleCacheLoader::LoadFromCacheOrDownload(cache, Url(served), kCode, Hash128{}, crc);
    // With the damaged version gone the same call now takes the download path, which needs frames
    // to finish.
    EXPECT_FALSE(again->fromCache());
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return again->isDone(); }, 100));
    EXPECT_EQ(again->error(), "");
    EXPECT_TRUE(again->assetBundle());
    EXPECT_TRUE(cache->HasVersion(kCode));
}

TEST_F(BundleWebRequestTest, AShippedBundleLoadsInPlaceWithoutEnteringTheCache) {
    // A plain path without a scheme is opened where it lies, so it is done without a frame and the
    // code gets no version.
    auto loader = BundleCacheLoader::LoadFromCacheOrDownload(cache, served.string(), kCode, Hash128{}, crc);
    EXPECT_TRUE(loader->isDone());
    EXPECT_TRUE(loader->assetBundle());
    EXPECT_FALSE(cache->HasVersion(kCode));
    // crc + 1 differs from crc even at the largest value, where unsigned arithmetic wraps to 0.
    auto refused = BundleCacheLoader::LoadFromCacheOrDownload(cache, served.string(), kCode, Hash128{}, crc + 1);
    EXPECT_FALSE(refused->assetBundle());
    EXPECT_NE(refused->error().find("CRC-32 mismatch"), std::string::npos);
}

TEST_F(BundleWebRequestTest, TheCacheTakesOnlyPlainCodesAndTheShippedReaderStaysInItsFolder) {
    // A code becomes part of a path, so separators, parent steps, spaces and the empty string are
    // refused, and BundlePath answers an empty path instead of one outside the root.
    for (const char* bad : {"", "..", "a/b", "a\\b", "../x", "x y"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ContentCache::IsValidCode(bad));
        EXPECT_TRUE(cache->BundlePath(bad).empty());
    }
    fs::path shipped = dataDir() / "shipped";
    WriteAll(shipped / "Bundles" / "Manifest", "{}");
    WriteAll(dataDir() / "secret.txt", "secret");
    Engine::Application::set_streamingAssetsPath(shipped.string());
    std::string error;
    EXPECT_EQ(Engine::ReadShippedFile((shipped / "Bundles" / "Manifest").string(), error), std::optional<std::string>("{}"));
    EXPECT_EQ(Engine::ReadShippedFile("file://" + (shipped / "Bundles" / "Manifest").string(), error),
              std::optional<std::string>("{}"));
    // The first path begins with the shipped folder's own text and leaves it through "..", so
    // comparing prefixes alone would let it pass.
    for (std::string outside : {(shipped / ".." / "secret.txt").string(), (dataDir() / "secret.txt").string()}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(Engine::ReadShippedFile(outside, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
