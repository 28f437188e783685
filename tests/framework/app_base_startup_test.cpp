/*
 * Checks what the application hub sets up as it starts (versions, user id, save key) along with
 * how it answers when it cannot start, and the helpers around it. Tests on the AppBaseTest fixture
 * create the hub through StartHub. Calling NextRun between two starts drops everything in memory
 * but keeps the persistent folder, so a value that reappears in the next hub must have been
 * stored. The plain TEST cases have no fixture to clean up after them, so those that change a
 * process-wide default or callback put it back themselves.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/app/system_info.hpp"
#include "framework/app/app_framework.hpp"
#include "framework/app/keychain_access.hpp"
#include "framework/app/save_game_keys.hpp"
#include "tests/framework/app_base_test_support.hpp"
#include "tests/support/log_capture.hpp"

using namespace AppBaseTests;
using Framework::SaveGameKeys::DefaultSaveGameKey;
using Framework::SaveGameKeys::ForUserId;
using Framework::SaveGameKeys::kBuiltInDefaultSaveGameKey;
using Framework::SaveGameKeys::ParseGuid;

namespace {

// One start of the app. Each row builds on what the rows before it left in the preferences, so
// rows cannot be reordered or run alone.
struct RunCase {
    std::string version;
    std::string previousVersion;  // PreviousVersion() in that run
    bool changed;                 // HasBuildNumberChanged()
};

}  // namespace

TEST_F(AppBaseTest, VersionsAreRecordedOnTheFirstRunAndCarriedThroughLaterRuns) {
    // Row 3 goes from 2.0.0 to 2.1.0, so 2.0.0 becomes the previous version. Row 4 repeats 2.1.0
    // and must still answer 2.0.0: a run of the same version reads the stored value and shifts
    // nothing.
    const std::vector<RunCase> runs = {
        {"2.0.0", "< 1.0.0", true},  // first run: nothing recorded yet
        {"2.0.0", "< 1.0.0", false},  // same version: the stored "PreviousVersion"
        {"2.1.0", "2.0.0", true},    // an update
        {"2.1.0", "2.0.0", false},
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        const RunCase& run = runs[i];
        SCOPED_TRACE("run " + std::to_string(i + 1) + " of version " + run.version);
        if (i > 0) NextRun();
        // The version has to be in place before the hub starts, because the checks below expect it
        // to be recorded by then.
        Engine::Application::set_version(run.version);
        TestApp* hub = StartHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->PreviousVersion(), run.previousVersion);
        EXPECT_EQ(TestApp::HasBuildNumberChanged(), run.changed);
        EXPECT_EQ(Engine::PlayerPrefs::GetString("LastRunVersion"), run.version);
        EXPECT_EQ(Engine::PlayerPrefs::GetString("PreviousVersion"), run.previousVersion);
    }
}

TEST_F(AppBaseTest, TheFirstRunTakesTheDeviceIdentifierAndLaterRunsRestoreIt) {
    std::vector<std::string> changes;
    // Subscribed before the first start, since the hub raises this event while it takes its id.
    Engine::Connection listening = TestApp::OnUserIdChanged().Subscribe([&](const std::string& id) { changes.push_back(id); });
    const std::string device = Engine::SystemInfo::deviceUniqueIdentifier();

    TestApp* hub = StartHub();
    EXPECT_EQ(hub->UserId(), device);
    EXPECT_EQ(KeychainAccess::GetKeychainString(), device);
    EXPECT_EQ(changes, std::vector<std::string>{device});

    NextRun();
    // A different identifier tells the two sources apart: a hub that asked the device again would
    // show this value instead of the stored one.
    Engine::SystemInfo::set_deviceUniqueIdentifier("0123456789abcdef0123456789abcdef");
    hub = StartHub();
    EXPECT_EQ(hub->UserId(), device) << "restored from the key store, not taken again";
    EXPECT_EQ(changes.size(), 1u) << "restoring raises nothing";

    // The empty id must be dropped, not stored. If it were stored, the next call with the device
    // id would count as a change and raise the event.
    TestApp::SetUserId("");
    TestApp::SetUserId(device);
    EXPECT_EQ(changes.size(), 1u) << "an empty or unchanged id raises nothing";
    TestApp::SetUserId("g.4242");
    EXPECT_EQ(hub->UserId(), "g.4242");
    EXPECT_EQ(KeychainAccess::GetKeychainString(), "g.4242");
    // This notice also shows that the listener survived NextRun; without that, the unchanged
    // counts above would prove nothing.
    EXPECT_EQ(changes.back(), "g.4242");
}

TEST_F(AppBaseTest, ADeviceWithoutIdentifierGetsARandomHexIdAndItsOwnKey) {
    Engine::SystemInfo::set_deviceUniqueIdentifier("n/a");
    TestApp* hub = StartHub();
    const std::string& id = hub->UserId();
    ASSERT_EQ(id.size(), 32u);
    // The casts are needed because the character functions are undefined for negative values,
    // which a plain char can hold.
    for (char c : id) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c))) << id;
    EXPECT_TRUE(ParseGuid(id).has_value());
    // ForUserId falls back to the default key for an id that is no GUID, so a different key shows
    // that the random id was really used.
    EXPECT_NE(TestApp::SaveGameKey(), DefaultSaveGameKey());
    EXPECT_EQ(TestApp::SaveGameKey(), ForUserId(id));
}

TEST(SaveGameKeys, TheDefaultIsOneFixedSixteenByteValueAndASettingOverridesIt) {
    // Saves of every earlier build were written with this key; it must never change.
    const std::vector<uint8_t> builtIn = {0x5A, 0x3C, 0x96, 0x0F, 0xE1, 0x27, 0x48, 0xB3,
                                          0x6D, 0xC4, 0x19, 0x72, 0x8E, 0xA5, 0x3B, 0xD0};
    // The bytes are written out above instead of being taken from the constant, so a change to the
    // constant fails here.
    EXPECT_EQ(DefaultSaveGameKey(), builtIn);
    EXPECT_EQ(std::vector<uint8_t>(kBuiltInDefaultSaveGameKey.begin(), kBuiltInDefaultSaveGameKey.end()), builtIn);

    const std::vector<uint8_t> other = {1, 2, 3, 4, 5};
    // A default need not be 16 bytes long; five are accepted and four is the minimum.
    EXPECT_TRUE(Framework::SaveGameKeys::SetDefaultSaveGameKey(other));
    EXPECT_EQ(DefaultSaveGameKey(), other);
    TestSupport::ExpectError("at least 4 bytes");
    const std::vector<uint8_t> tooShort = {1, 2, 3};
    EXPECT_FALSE(Framework::SaveGameKeys::SetDefaultSaveGameKey(tooShort));
    // A refused key leaves the earlier setting in force; it does not fall back to the built-in
    // one.
    EXPECT_EQ(DefaultSaveGameKey(), other);
    // Shorter than 16 bytes: its last byte masks the rest of the GUID.
    std::vector<uint8_t> key = ForUserId("00000000000000000000000000000000");
    EXPECT_EQ(key, (std::vector<uint8_t>{1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    // An empty key is exempt from the minimum length and brings back the built-in default. The
    // setting is shared by the whole process, so leaving this out would change the keys seen by
    // later tests.
    EXPECT_TRUE(Framework::SaveGameKeys::SetDefaultSaveGameKey({}));
    EXPECT_EQ(DefaultSaveGameKey(), builtIn);
}

TEST(SaveGameKeys, AUserKeyIsTheGuidInBinaryLayoutMaskedByTheDefault) {
    // The GUID 00112233-4455-6677-8899-aabbccddeeff has the binary layout 33 22 11 00 55 44 77 66 88 99 ...
    const std::vector<uint8_t> layout = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                         0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    std::vector<uint8_t> expected(16);
    // For the first byte, 0x33 ^ 0x5A gives 0x69. The mask is the built-in constant, so these
    // values hold only while no other default is set.
    for (size_t i = 0; i < 16; ++i) expected[i] = layout[i] ^ kBuiltInDefaultSaveGameKey[i];

    struct Case {
        std::string userId;
        bool guid;
    };
    // The accepted forms are bare digits, hyphenated groups, and those groups in matching braces
    // or parentheses, with either letter case and blanks around them. The rejected ones include a
    // "g" among the digits, a first hyphen one place too early, a brace closed by a parenthesis,
    // and 31 digits instead of 32.
    const std::vector<Case> cases = {
        {"00112233445566778899aabbccddeeff", true},
        {"00112233-4455-6677-8899-AABBCCDDEEFF", true},
        {"{00112233-4455-6677-8899-aabbccddeeff}", true},
        {"(00112233-4455-6677-8899-aabbccddeeff)", true},
        {"  00112233-4455-6677-8899-aabbccddeeff ", true},
        {"", false},
        {"g.4242", false},
        {"00112233-4455-6677-8899-aabbccddeefg", false},
        {"0011223-34455-6677-8899-aabbccddeeff", false},
        {"{00112233-4455-6677-8899-aabbccddeeff)", false},
        {"00112233445566778899aabbccddeef", false},
    };
    const std::vector<uint8_t> defaultKey = DefaultSaveGameKey();
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.userId + "\"");
        EXPECT_EQ(ParseGuid(c.userId).has_value(), c.guid);
        EXPECT_EQ(ForUserId(c.userId), c.guid ? expected : defaultKey);
    }
}

TEST_F(AppBaseTest, AMissingHubTemplateIsLoggedOnceWithItsName) {
    TestSupport::ExpectError("\"AppBaseTests.UnlistedApp\" is missing");
    EXPECT_EQ(UnlistedApp::Access(), nullptr);
    EXPECT_EQ(UnlistedApp::Access(), nullptr);
    // Two failed accesses leave one error, so the second returns null silently.
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 1);
    // With no hub to save from, the static call answers false.
    EXPECT_FALSE(UnlistedApp::SaveGame());
}

TEST_F(AppBaseTest, AHubTemplateWithoutTheHubIsLoggedWithItsName) {
    // This template exists but holds only a tween, so the lookup succeeds and the search for the
    // hub component fails, which has its own message. Registrations outlive the test, so it uses a
    // separate hub type and leaves TestApp's template alone.
    Engine::Resources::RegisterTemplate("AppBaseTests.HollowApp",
                                        [](Engine::GameObject& root) { root.AddComponent<Engine::Tween>(); });
    TestSupport::ExpectError("\"AppBaseTests.HollowApp\" has no AppBaseTests.HollowApp component");
    EXPECT_EQ(HollowApp::Access(), nullptr);
}

TEST(AppFramework, DemoAndEditorAnswerTheInstalledCallbacksOrFalse) {
    // Both callbacks are static and could still be set from elsewhere, so they are cleared before
    // the false answers are checked.
    HVFramework::Framework::AppFramework::DemoDelegate = nullptr;
    HVFramework::Framework::AppFramework::Editor = nullptr;
    EXPECT_FALSE(HVFramework::Framework::AppFramework::IsDemo());
    EXPECT_FALSE(HVFramework::Framework::AppFramework::IsEditor());
    HVFramework::Framework::AppFramework::DemoDelegate = [] { return true; };
    HVFramework::Framework::AppFramework::Editor = [] { return true; };
    EXPECT_TRUE(HVFramework::Framework::AppFramework::IsDemo());
    EXPECT_TRUE(HVFramework::Framework::AppFramework::IsEditor());
    // Cleared again so that later tests do not run as a demo or in the editor.
    HVFramework::Framework::AppFramework::DemoDelegate = nullptr;
    HVFramework::Framework::AppFramework::Editor = nullptr;
}

TEST_F(AppBaseTest, SaveFilesLiveInThePersistentFolderAndItsThreeOlderSubfolders) {
    const std::string root = dataDir().string();
    EXPECT_EQ(FileSystemFinder::GetFilePath(), root);
    // These are base paths without an extension; the fixture's MainFile appends ".bin" to this
    // one.
    EXPECT_EQ(FileSystemFinder::SaveFilePath(), root + "/savegame");
    EXPECT_EQ(FileSystemFinder::InternalFilePath(), root + "/internalData/savegame");
    EXPECT_EQ(FileSystemFinder::ExternalFilePath(), root + "/externalData/savegame");
    EXPECT_EQ(FileSystemFinder::TraditionalFilePath(), root + "/traditionalData/savegame");
    // The example save is the exception: it lies under the content folder, not the persistent one.
    EXPECT_EQ(FileSystemFinder::ExampleFilePath(), std::string(KESTROVA_CONTENT_DIR) + "/Datas/savegame");
}
