/*
 * Checks build information at two levels: BuildInfoData parsing and printing text on its own, and
 * the static BuildInfo answers across whole runs of the app. The run tests write a resource into
 * their own content folder, restart the engine with NewRun and then ask. Between runs only the
 * files on disk remain, so the build number of the last run travels in the "LastRunBuildNumber"
 * preference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "engine/runtime/runtime.hpp"
#include "framework/core/build_info.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Core;
using Engine::LogType;
using TestSupport::LogCapture;

namespace {

// Runs of the app over a content folder of the test's own, sharing one persistent folder.
class BuildInfoRuns : public TestSupport::EngineTest {
protected:
    // The base SetUp comes first because it provides dataDir(). NewRun comes last, once the
    // content folder it points the engine at exists.
    void SetUp() override {
        EngineTest::SetUp();
        content_ = dataDir() / "content";
        std::filesystem::create_directories(content_ / "resources");
        NewRun();
    }
    void WriteResource(const std::string& text) {
        // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end
        // of the statement, so the file is complete before anything reads it.
        std::ofstream(content_ / "resources" / "BuildInfo.txt", std::ios::binary) << text;
    }
    // What a restart of the app does to the engine: everything in memory starts over.
    void NewRun() {
        // Initialize gets the same two folders again, so saved preferences and the resource
        // outlast the reset.
        Engine::Reset();
        Engine::Settings s;
        s.contentFolder = content_.string();
        s.persistentFolder = dataDir().string();
        Engine::Initialize(s);
    }
    std::filesystem::path content_;
};

}  // namespace

TEST(BuildInfoDataLoad, LinesSetTheFieldOfTheirExactKey) {
    struct Case {
        const char* name;
        std::string body;  // after the "[BuildInfo]" line
        std::string appVersion, buildNumber, buildDate, revision;
        bool isRetail;
    };
    // A line is split at its first colon and only the value is trimmed. "BuildDate: 12:30"
    // therefore gives "12:30", while "AppVersion : 1.2" has the key "AppVersion " with a trailing
    // blank, which matches no field.
    const std::vector<Case> cases = {
        {"plain values, surrounding blanks removed", "AppVersion:   1.2.0  \nBuildNumber: 120\n", "1.2.0", "120", "", "", false},
        {"a blank before the colon is part of the key", "AppVersion : 1.2\n", "", "", "", "", false},
        {"keys are case sensitive", "appversion: 1.2\nREVISION: 9\n", "", "", "", "", false},
        {"a value keeps what follows the first colon", "BuildDate: 12:30\n", "", "", "12:30", "", false},
        {"the last of a repeated key wins", "BuildNumber: 1\nBuildNumber: 2\n", "", "2", "", "", false},
        {"bools in any letter case", "IsRetail: tRuE\n", "", "", "", "", true},
        {"empty lines, lines without colon and unknown keys are ignored", "\nhello\nColour: red\nRevision: 7\n", "", "",
         "", "7", false},
        {"CRLF line ends", "AppVersion: 3.0\r\nRevision: 5\r\n", "3.0", "", "", "5", false},
        {"an empty value", "Revision:\n", "", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildInfoData d;
        // Load succeeds whenever the header is there, even if no line below it sets a field.
        ASSERT_TRUE(d.Load("[BuildInfo]\n" + c.body));
        EXPECT_EQ(d.AppVersion(), c.appVersion);
        EXPECT_EQ(d.BuildNumber(), c.buildNumber);
        EXPECT_EQ(d.BuildDate(), c.buildDate);
        EXPECT_EQ(d.Revision(), c.revision);
        EXPECT_EQ(d.IsRetail(), c.isRetail);
    }
}

TEST(BuildInfoDataLoad, AnUnreadableBoolSkipsItsLineWithAWarningAndKeepsTheRest) {
    BuildInfoData d;
    TestSupport::ExpectWarning("BuildInfo: line 3 skipped: IsRetail takes True or False, not \"yes\"");
    ASSERT_TRUE(d.Load("[BuildInfo]\nAppVersion: 2.0\nIsRetail: yes\nIsEngineDevelopment: TRUE\nBuildNumber: 44\n"));
    EXPECT_EQ(d.AppVersion(), "2.0");
    EXPECT_EQ(d.BuildNumber(), "44");
    EXPECT_FALSE(d.IsRetail());
    EXPECT_TRUE(d.IsEngineDevelopment());
}

TEST(BuildInfoDataLoad, ATextWithoutTheHeaderLineIsNotABuildInfo) {
    // The header must be the exact first line: these texts lack it, change its letter case, put a
    // blank before it, or are empty.
    for (const char* text : {"AppVersion: 1.0\n", "[buildinfo]\nAppVersion: 1.0\n", " [BuildInfo]\nAppVersion: 1.0\n", ""}) {
        SCOPED_TRACE(text);
        BuildInfoData d;
        // A value set beforehand shows that a failed Load changes nothing, although the first text
        // holds a well-formed AppVersion line.
        d.SetAppVersion("kept");
        TestSupport::ExpectError("Not a BuildInfo");
        EXPECT_FALSE(d.Load(text));
        EXPECT_EQ(d.AppVersion(), "kept");
    }
}

TEST(BuildInfoDataText, TheTextFormHasItsFixedLabelsAndReadsBackToTheSameFields) {
    BuildInfoData d;
    d.SetAppVersion("1.4.2");
    d.SetBuildNumber("300");
    d.SetBuildDate("2024-05-01 12:30");
    d.SetIsRetail(true);
    d.SetCompanyName("Halvane");
    d.SetProductName("Kestrova");
    d.SetiPhoneBundleIdentifier("com.halvane.kestrova");
    d.SetRevision("abc123");
    // AppVersion, BuildNumber and Revision have no blank after the colon and the other labels have
    // one. Load trims values, so both forms read back alike.
    EXPECT_EQ(d.ToString(),
              "[BuildInfo]\nAppVersion:1.4.2\nBuildNumber:300\nBuildDate: 2024-05-01 12:30\nIsRetail: True\n"
              "IsEngineDevelopment: False\nCompanyName: Halvane\nProductName: Kestrova\n"
              "iPhoneBundleIdentifier: com.halvane.kestrova\nRevision:abc123\n");
    BuildInfoData back;
    ASSERT_TRUE(back.Load(d.ToString()));
    // Comparing the two texts covers every printed field at once.
    EXPECT_EQ(back.ToString(), d.ToString());
}

TEST_F(BuildInfoRuns, TheRevisionWinsTheFieldIsStoredAndTheNextRunComparesIt) {
    // No restart is needed: SetUp began this run before the file existed, and the resource is
    // still found when the first question is asked.
    WriteResource("[BuildInfo]\nAppVersion: 1.2.0\nBuildNumber: 120\nRevision: 121\n");
    EXPECT_EQ(BuildInfo::BuildNumber(), "121");
    EXPECT_EQ(BuildInfo::AppVersion(), "1.2.0");
    EXPECT_EQ(BuildInfo::LastRunBuildNumber(), "") << "first run after installation";
    EXPECT_TRUE(BuildInfo::HasBuildNumberChanged());
    EXPECT_TRUE(LogCapture::Get().Contains(LogType::Log, "Last run build number: "));
    EXPECT_TRUE(LogCapture::Get().Contains(LogType::Log, "[BuildInfo]\nAppVersion:1.2.0\nBuildNumber:120\n"));

    NewRun();
    // Read straight from the preferences before BuildInfo is asked anything in this run, so the
    // value was stored by the run before.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LastRunBuildNumber"), "120") << "the field, not the revision";
    EXPECT_EQ(BuildInfo::LastRunBuildNumber(), "120");
    // Comparing the displayed number, 121, with the stored 120 would wrongly report a change on
    // every run.
    EXPECT_FALSE(BuildInfo::HasBuildNumberChanged()) << "120 against 120, the revision aside";

    WriteResource("[BuildInfo]\nBuildNumber: 130\n");
    NewRun();
    // Without a Revision line the BuildNumber field itself is the answer.
    EXPECT_EQ(BuildInfo::BuildNumber(), "130");
    // The answer is still the earlier run's 120, not the 130 of the current run.
    EXPECT_EQ(BuildInfo::LastRunBuildNumber(), "120");
    EXPECT_TRUE(BuildInfo::HasBuildNumberChanged());
}

TEST_F(BuildInfoRuns, ABadFirstLineOrNoResourceLeavesEveryAnswerEmptyAndThePreferenceAlone) {
    // A known old value makes both failures visible: reading it would answer "99", and writing
    // would replace it.
    Engine::PlayerPrefs::SetString("LastRunBuildNumber", "99");
    // Saved explicitly, because NewRun drops preferences that are only in memory.
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    struct Case {
        const char* name;
        const char* resource;  // nullptr: none
    };
    for (Case c : std::vector<Case>{{"bad first line", "BuildInfo\nBuildNumber: 5\n"}, {"no resource", nullptr}}) {
        SCOPED_TRACE(c.name);
        // Removing a file that does not exist is no error, so the first pass gets through here
        // too.
        std::filesystem::remove(content_ / "resources" / "BuildInfo.txt");
        if (c.resource) {
            WriteResource(c.resource);
            TestSupport::ExpectError("Not a BuildInfo");
        }
        NewRun();
        EXPECT_EQ(BuildInfo::Data(), nullptr);
        EXPECT_EQ(BuildInfo::AppVersion(), "");
        EXPECT_EQ(BuildInfo::BuildNumber(), "");
        EXPECT_EQ(BuildInfo::LastRunBuildNumber(), "") << "not read";
        EXPECT_FALSE(BuildInfo::HasBuildNumberChanged());
        EXPECT_EQ(Engine::PlayerPrefs::GetString("LastRunBuildNumber"), "99") << "not written";
    }
    // The count spans both passes, and the bad first line accounts for the one error.
    EXPECT_EQ(LogCapture::Get().Count(LogType::Error), 1) << "a missing resource logs no error";
}

using ShippedContent = TestSupport::EngineTest;

TEST_F(ShippedContent, TheShippedBuildInformationIsTheProjectsOwnVersion) {
    // The version is pinned, so raising it in the shipped resource means changing this line too;
    // the build number only has to be present.
    EXPECT_EQ(BuildInfo::AppVersion(), "0.1.0");
    EXPECT_FALSE(BuildInfo::BuildNumber().empty());
    ASSERT_NE(BuildInfo::Data(), nullptr);
    EXPECT_EQ(BuildInfo::Data()->ProductName(), "Kestrova");
    // An unreadable bool would log a warning, so zero warnings means no shipped line was skipped
    // for that reason.
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Warning), 0);
}
