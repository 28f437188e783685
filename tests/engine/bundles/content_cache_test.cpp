#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/bundles/content_cache.hpp"
#include "tests/engine/bundles/bundle_test_files.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using namespace BundleTest;
using Engine::ContentCache;

class ContentCacheTest : public TestSupport::EngineTest {};

// The root is made when it can be; when it cannot, the cache says so, naming the folder and the reason,
// and leaves whatever stood in its place alone.
TEST_F(ContentCacheTest, ARootThatCannotBeMadeIsNotReadyAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& dir)> place;  // answers the root, after making any obstacle
        bool ready;
        std::string said;  // the start of the problem, with the root's place; empty when ready
    };
    const fs::path dir = dataDir();
    const Case cases[] = {
        {"new folders", [](const fs::path& d) { return d / "a" / "b" / "cache"; }, true, ""},
        {"an existing folder", [](const fs::path& d) { fs::create_directories(d / "made"); return d / "made"; }, true, ""},
        {"a file in its place", [](const fs::path& d) { WriteAll(d / "file", "x"); return d / "file"; }, false,
         "cannot make the content cache folder " + (dir / "file").string() + ": "},
        {"below a file", [](const fs::path& d) { WriteAll(d / "plain", "x"); return d / "plain" / "cache"; }, false,
         "cannot make the content cache folder " + (dir / "plain" / "cache").string() + ": "},
        {"no path", [](const fs::path&) { return fs::path(); }, false, "no content cache folder is set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = c.place(dir);
        ContentCache cache(root);
        EXPECT_EQ(cache.ready(), c.ready);
        if (c.ready) {
            EXPECT_EQ(cache.problem(), "");
            EXPECT_TRUE(fs::is_directory(root));
        } else {
            EXPECT_EQ(cache.problem().rfind(c.said, 0), 0u) << cache.problem();
            if (c.said.ends_with(": ")) {
                EXPECT_GT(cache.problem().size(), c.said.size()) << "a reason follows";
            }
            EXPECT_FALSE(cache.HasVersion("abc"));
        }
    }
    EXPECT_EQ(ReadAll(dir / "file"), "x");
}

// What the cache answers is what it read when made, plus its own writes; questions never touch the
// file system. Changes made behind its back show only once it reads the folder again.
TEST_F(ContentCacheTest, TheCacheAnswersFromWhatItLastReadAndItsOwnWritesAndAsksTheFolderOnlyOnRefresh) {
    const fs::path root = dataDir() / "cache";
    const fs::path outside = dataDir() / "outside";
    WriteAll(root / "kept" / "bundle.zip", "a version");
    fs::create_directories(root / "empty");  // a folder without an archive is no version
    WriteAll(root / "plainfile", "not a folder");
    WriteAll(root / "v1.partial", "a download in progress");
    WriteAll(outside / "bundle.zip", "reached only through a link");
    fs::create_directory_symlink(outside, root / "linked");
    WriteAll(dataDir() / "checked", "a checked download");

    ContentCache cache(root);
    ASSERT_TRUE(cache.ready());
    auto folderNames = [&] {
        std::vector<std::string> names;
        bool ok = false;
        for (const fs::path& p : cache.Folders(&ok)) names.push_back(p.filename().string());
        EXPECT_TRUE(ok);
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::uint64_t afterReading = cache.fileSystemCalls();
    EXPECT_GT(afterReading, 0u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(cache.HasVersion("kept"));
        for (const char* none : {"empty", "plainfile", "linked", "v1", "absent"}) EXPECT_FALSE(cache.HasVersion(none)) << none;
        EXPECT_EQ(folderNames(), (std::vector<std::string>{"empty", "kept"}));
        EXPECT_TRUE(cache.ready());
    }
    EXPECT_EQ(cache.fileSystemCalls(), afterReading) << "a question touched the file system";

    // Its own writes are known at once, and are what the folder holds.
    std::string error;
    ASSERT_TRUE(cache.Store(dataDir() / "checked", "stored", error)) << error;
    ASSERT_TRUE(cache.Remove("kept"));
    EXPECT_TRUE(cache.HasVersion("stored"));
    EXPECT_FALSE(cache.HasVersion("kept"));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"empty", "stored"}));
    EXPECT_EQ(ReadAll(root / "stored" / "bundle.zip"), "a checked download");
    EXPECT_FALSE(fs::exists(root / "kept"));

    // Behind its back: unseen until the cache reads its folder again.
    WriteAll(root / "later" / "bundle.zip", "put there by someone else");
    fs::remove_all(root / "stored");
    EXPECT_FALSE(cache.HasVersion("later"));
    EXPECT_TRUE(cache.HasVersion("stored"));
    const std::uint64_t beforeRefresh = cache.fileSystemCalls();
    cache.Refresh();
    EXPECT_GT(cache.fileSystemCalls(), beforeRefresh);
    EXPECT_TRUE(cache.HasVersion("later"));
    EXPECT_FALSE(cache.HasVersion("stored"));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"empty", "later"}));

    // A root that went away is made again, empty.
    fs::remove_all(root);
    cache.Refresh();
    EXPECT_TRUE(cache.ready());
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_FALSE(cache.HasVersion("later"));
    EXPECT_EQ(ReadAll(outside / "bundle.zip"), "reached only through a link");
}

}  // namespace
