#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "tests/engine/bundles/bundles_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using namespace BundleTest;
using AB::BundlesState;
using TestSupport::Driver;

class BundlesCacheReadsTest : public BundlesFixture {
protected:
    std::string CodeOf(const std::string& name) const {
        AB::Bundle b;
        b.Name = name;
        b.Hash = HashOf(name);
        return AB::Bundles::BundleCode(b);
    }
    // Puts the served copy of `name` in the cache as an earlier run (or someone else) would.
    void PutInCache(const std::string& name) {
        fs::path folder = cacheRoot / CodeOf(name);
        fs::create_directories(folder);
        fs::copy_file(ServerFile(name), folder / "bundle.zip", fs::copy_options::overwrite_existing);
    }
    std::uint64_t CacheCalls() const { return bundles->ContentCache()->fileSystemCalls(); }
    bool Idle() const { return bundles->DownloadQueue().empty() && bundles->LoadingList().empty(); }
};

// The manager set up, its queue empty: frames past the idle countdown, with every question the screens
// ask each frame, touch no file.
TEST_F(BundlesCacheReadsTest, IdleFramesAndTheQuestionsAskedInThemMakeNoFileSystemCall) {
    Ship({{"Core", true, true, false, {"CoreAsset"}}, {"W", false, false, false, {"Rifle"}}, {"X", false, false, false, {"Pistol"}}});
    Settings({{"AutoCacheEnabled", true}});
    PutInCache("W");
    Start();
    bundles->Request(B("W"));
    ASSERT_TRUE(Pump([&] { return S("W").IsReady() && Idle(); }));

    const AB::BundleList all{B("Core"), B("W"), B("X")};
    const std::uint64_t before = CacheCalls();
    for (int frame = 0; frame < 600; ++frame) {  // 10 s: the 5 s idle countdown runs out on the way
        Engine::Step(Driver::kFrame);
        EXPECT_TRUE(bundles->IsCached(AB::BundleList{B("Core"), B("W")}));
        EXPECT_FALSE(bundles->IsCached(B("X")));
        EXPECT_TRUE(bundles->IsReady(B("W")));
        bundles->GetDownloadState(all);
        EXPECT_TRUE(bundles->HasDownloadedBundle("W"));
        EXPECT_FALSE(bundles->HasDownloadedBundle("X"));
        EXPECT_TRUE(bundles->CacheDirectoryExsits());
        EXPECT_EQ(bundles->GetCacheDirectories().size(), 1u);
        ASSERT_NE(bundles->LoadAsset<Engine::GameObject>("Rifle"), nullptr);
    }
    EXPECT_LT(bundles->IdleCountdown(), 0.0f);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(CacheCalls(), before) << "idle frames touched the file system";
}

// A version put in the cache folder behind the manager's back is unseen until the manager has a reason to
// read the folder again: a download ended, a clean-up ran, a cached copy failed to load.
TEST_F(BundlesCacheReadsTest, TheCacheFolderIsReadAgainWhenADownloadEndsACleanUpRunsOrALoadFails) {
    struct Reason {
        const char* name;
        std::function<void()> happen;
    };
    const Reason reasons[] = {
        {"a download ended",
         [this] {
             bundles->Request(B("W"));
             ASSERT_TRUE(Pump([&] { return S("W").IsReady(); }));
         }},
        {"a clean-up ran", [this] { bundles->UncahceBundles({B("W")}); }},
        {"a cached copy failed to load",
         [this] {
             bundles->Request(B("D"));
             // Stops at the frame the load failed, before the download that follows can end.
             ASSERT_TRUE(Driver::StepUntil(
                 [&] { return !S("D").www && S("D").lastLoggedFailure.rfind("Load error", 0) == 0; }, 10));
             EXPECT_FALSE(S("D").IsCached()) << "the damaged copy is deleted";
         }},
    };
    bool first = true;
    for (const Reason& r : reasons) {
        SCOPED_TRACE(r.name);
        if (!first) {
            Engine::Reset();
            SetUp();
        }
        first = false;
        Ship({{"W", false, false, false, {"Rifle"}}, {"D", false, false, false, {"Door"}}, {"Hidden", false, false, false, {"Map"}}});
        WriteAll(cacheRoot / CodeOf("D") / "bundle.zip", "damaged");  // left so by an earlier run
        Start();
        PutInCache("Hidden");
        EXPECT_FALSE(S("Hidden").IsCached()) << "seen without a reason to look";
        r.happen();
        EXPECT_TRUE(S("Hidden").IsCached());
    }
}

}  // namespace
