#include <gtest/gtest.h>

#include <functional>
#include <string>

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

}  // namespace
