// The save system's per-run state goes with Engine::Reset(), so a second run in one process starts as a
// fresh process does.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/runtime.hpp"
#include "framework/save/custom_prefs.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_file_format.hpp"
#include "tests/framework/save_test_support.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Core;
using namespace SaveTestSupport;

namespace {

const std::vector<uint8_t> kKey = {1, 2, 3, 4, 5, 6, 7, 8};

// These tests change state that belongs to the process, not to an object, so a fixture with a
// fresh folder is not enough to keep them apart.
class SaveResetTest : public ::testing::Test {
protected:
    // Resets even after a failed assertion, so the injector, the once-a-run warning and the prefs
    // do not leak into later tests.
    void TearDown() override {
        SaveFileFormat::SetFaultInjector(nullptr);
        Engine::Reset();
    }

    std::string Base() const { return folder_.File("savegame"); }
    SaveDocument Document(int seed) const { return SaveDocument(seed, SampleTree(seed)); }

    // Counts the matches instead of looking for one, since the test must tell one warning from
    // three.
    int Warnings(const std::string& text) const {
        int count = 0;
        for (const auto& entry : TestSupport::LogCapture::Get().entries())
            if (entry.type == Engine::LogType::Warning && entry.message.find(text) != std::string::npos) ++count;
        return count;
    }

    TempFolder folder_;
};

TEST_F(SaveResetTest, ResetRemovesTheFaultInjector) {
    // Refuses every step, so the save below can only succeed if the reset took the injector out.
    SaveFileFormat::SetFaultInjector([](SaveFileFormat::WriteStep) { return false; });
    Engine::Reset();
    EXPECT_TRUE(Document(1).Save(Base(), kKey));
    EXPECT_TRUE(SameDocument(SaveDocument::Load(Base(), kKey), Document(1)));
}

TEST_F(SaveResetTest, RefusedHardLinksAreWarnedOnceARun) {
    const std::string warning = "Save folder refuses hard links";
    auto refuseLinks = [] {
        SaveFileFormat::SetFaultInjector([](SaveFileFormat::WriteStep step) { return step != SaveFileFormat::WriteStep::LinkMainToBackupTemp; });
    };
    // An earlier test may already have used up this run's single warning.
    Engine::Reset();
    // Saved while links are still allowed; with no main file yet, it would not try to link anyway.
    ASSERT_TRUE(Document(1).Save(Base(), kKey));
    refuseLinks();
    TestSupport::LogCapture::Get().Clear();
    // Each of these three saves finds a main file, is refused the link and falls back to moving
    // it, yet only one warning may appear.
    for (int seed = 2; seed <= 4; ++seed) ASSERT_TRUE(Document(seed).Save(Base(), kKey));
    EXPECT_EQ(Warnings(warning), 1);

    Engine::Reset();
    // The reset removed the injector, so it has to be installed again.
    refuseLinks();
    TestSupport::LogCapture::Get().Clear();
    ASSERT_TRUE(Document(5).Save(Base(), kKey));
    EXPECT_EQ(Warnings(warning), 1);
    EXPECT_TRUE(SameDocument(SaveDocument::Load(Base(), kKey), Document(5)));
    EXPECT_TRUE(SameDocument(SaveDocument::LoadFromBinary(Base() + ".bin.bkp", kKey), Document(4)));
}

TEST_F(SaveResetTest, ResetEmptiesTheCustomPrefsInstance) {
    CustomPrefs& prefs = CustomPrefs::Instance();
    prefs.SetInt("Audio", 1);
    prefs.SetFloat("Volume", 0.5f);
    prefs.SetString("Name", "x");
    prefs.SetPreferenceReader([](const std::string&) { return std::optional<int>(7); });
    Engine::Reset();
    // The reset empties the instance in place, so references taken before it stay valid.
    EXPECT_EQ(&CustomPrefs::Instance(), &prefs);
    EXPECT_FALSE(prefs.HasKey("Audio"));
    EXPECT_FALSE(prefs.HasKey("Volume"));
    EXPECT_FALSE(prefs.HasKey("Name"));
    // The migration reads the platform store again, not the reader the last run set.
    prefs.Load(std::make_shared<SaveObject>());
    // Only 7 is ruled out, because the platform store may hold a value of its own; -1 is the
    // answer when the key is absent.
    EXPECT_NE(prefs.GetInt(std::string(CustomPrefs::ShowedControlsPopupKey), -1), 7);
}

}  // namespace
