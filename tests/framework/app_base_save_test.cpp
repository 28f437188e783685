/*
 * Checks how the app chooses, loads and writes its save file, and that a changed user id or a
 * failing record does not cost the player the saved data. A test fills `table` with named records,
 * starts the hub, places files through the helpers where needed and calls LoadGame; saving is
 * refused until that has finished. NextRun separates one app run from the next, so what must
 * survive it has to come from storage. The hub's `starts` list tells whether a new game or a
 * loaded one began, and from which file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/keychain_access.hpp"
#include "framework/app/save_game_keys.hpp"
#include "framework/save/custom_prefs.hpp"
#include "tests/framework/app_base_test_support.hpp"
#include "tests/support/log_capture.hpp"

using namespace AppBaseTests;
namespace fs = std::filesystem;

namespace {

enum class Place { Main, Internal, External, Traditional };

// The paths come from the app's own lookups, so the test files land where LoadGame searches.
std::string BasePath(Place place) {
    switch (place) {
        case Place::Main: return FileSystemFinder::SaveFilePath();
        case Place::Internal: return FileSystemFinder::InternalFilePath();
        case Place::External: return FileSystemFinder::ExternalFilePath();
        case Place::Traditional: return FileSystemFinder::TraditionalFilePath();
    }
    return {};
}

// The name is stored in the file as its origin and comes back in "Load <place>", so it must match
// the text in the cases.
const char* Name(Place place) {
    switch (place) {
        case Place::Main: return "main";
        case Place::Internal: return "internal";
        case Place::External: return "external";
        case Place::Traditional: return "traditional";
    }
    return "?";
}

// One saved file: where, its player level, and whether it holds a profile at all.
struct SavedFile {
    Place place;
    // Ranks the file when it holds a profile; without one the file counts as -1, below level 0.
    int level;
    bool withProfile = true;
};

struct LoadCase {
    std::string name;
    std::vector<SavedFile> files;
    std::string expected;  // "NewGame" or "Load <place>"
};

}  // namespace

// An older location wins over a main save only with a higher level: 7 beats 5, while 7 against 7
// keeps main. A file without a profile ranks as -1, so an older file at level 0 beats such a main
// save, but an older file without a profile is not loaded at all. Of two older files at 9,
// external comes before traditional, although traditional is written first.
TEST_F(AppBaseTest, LoadGameKeepsTheMainSaveUnlessAnOlderLocationHoldsAStrictlyHigherLevel) {
    const std::vector<LoadCase> cases = {
        {"main alone", {{Place::Main, 2}}, "Load main"},
        {"internal higher", {{Place::Main, 5}, {Place::Internal, 7}}, "Load internal"},
        {"external higher", {{Place::Main, 5}, {Place::External, 6}}, "Load external"},
        {"traditional higher", {{Place::Main, 5}, {Place::Traditional, 8}}, "Load traditional"},
        {"a tie keeps main", {{Place::Main, 7}, {Place::External, 7}}, "Load main"},
        {"lower older files", {{Place::Main, 7}, {Place::Internal, 3}, {Place::Traditional, 6}}, "Load main"},
        {"tie among older files: the first in order",
         {{Place::Main, 4}, {Place::Traditional, 9}, {Place::External, 9}, {Place::Internal, 8}},
         "Load external"},
        {"no main: an older file of level 0", {{Place::External, 0}}, "Load external"},
        {"no main: an older file without a profile", {{Place::External, 3, false}}, "NewGame"},
        {"a main without a profile loses to level 0", {{Place::Main, 3, false}, {Place::Internal, 0}}, "Load internal"},
        {"a main without a profile is still the main save", {{Place::Main, 3, false}}, "Load main"},
        {"nothing saved", {}, "NewGame"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        NextRun();
        // The folder is emptied after NextRun and before the hub starts, so no case sees files of
        // the one before.
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        TestApp* hub = StartHub();
        ASSERT_NE(hub, nullptr);
        for (const SavedFile& file : c.files) {
            // Written after the hub starts, under the key the app gives at that point, and before
            // LoadGame looks for them.
            Write(Tree(Name(file.place), file.level, file.withProfile), BasePath(file.place), TestApp::SaveGameKey());
        }
        hub->LoadGame();
        EXPECT_EQ(hub->starts, std::vector<std::string>{c.expected});
        EXPECT_TRUE(TestApp::Loaded());
    }
}

// -1 stands for no profile or no XPLevel, while an XPLevel held as text gives 0. 12.9 becomes 12,
// which shows that the fraction is cut off and not rounded.
TEST_F(AppBaseTest, ThePlayerLevelComesFromTheProfileRecordOnly) {
    auto withProfile = [](SaveValuePtr profile) {
        auto root = std::make_shared<SaveObject>();
        root->Set("UserProfile", profile);
        return root;
    };
    auto profileWith = [](const char* key, SaveValuePtr value) {
        auto profile = std::make_shared<SaveObject>();
        profile->Set(key, value);
        return profile;
    };
    struct Case {
        const char* name;
        SaveObjectPtr root;
        int level;
    };
    const std::vector<Case> cases = {
        {"no root", nullptr, -1},
        {"no profile", std::make_shared<SaveObject>(), -1},
        {"a profile that is not an object", withProfile(SaveValue::From(12)), -1},
        {"a profile without XPLevel", withProfile(profileWith("Level", SaveValue::From(12))), -1},
        {"XPLevel 12.9", withProfile(profileWith("XPLevel", SaveValue::From(12.9))), 12},
        {"XPLevel as text", withProfile(profileWith("XPLevel", SaveValue::From("12"))), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TestApp::GetPlayerLevel(c.root), c.level);
    }
}

TEST_F(AppBaseTest, SaveGameBeforeLoadGameAnswersFalseAndWritesNothing) {
    Record profile;
    table = {{"UserProfile", &profile}};
    // A saveable that saves while it loads is refused too.
    std::optional<bool> savedDuringLoad;
    // The optional tells a refused save from a callback that did not run: it holds a value only
    // once the record has been loaded.
    profile.duringLoad = [&] { savedDuringLoad = TestApp::SaveGame(); };
    TestApp* hub = StartHub();
    EXPECT_FALSE(TestApp::SaveGame());
    EXPECT_EQ(TestApp::SaveGameDocument(), nullptr);
    EXPECT_FALSE(fs::exists(MainFile()));

    Write(Tree("main", 3), FileSystemFinder::SaveFilePath(), TestApp::SaveGameKey());
    const auto before = fs::last_write_time(MainFile());
    hub->LoadGame();
    ASSERT_TRUE(savedDuringLoad.has_value());
    EXPECT_FALSE(*savedDuringLoad);
    EXPECT_EQ(fs::last_write_time(MainFile()), before);
    EXPECT_FALSE(fs::exists(BackupFile())) << "nothing was written while loading";
    EXPECT_EQ(profile.xpLevel, 3);

    // Loading has finished, so the same call now writes, and the file it replaces becomes the
    // backup.
    EXPECT_TRUE(TestApp::SaveGame());
    EXPECT_TRUE(fs::exists(BackupFile()));
}

TEST_F(AppBaseTest, AWrittenRootHoldsCustomPrefsEachRecordTouchControlAndBuildNumberInOrder) {
    Record profile, store, offers;
    profile.xpLevel = 4;
    // A name with no record behind it is passed over: Absent has no key in the list expected
    // below.
    table = {{"UserProfile", &profile}, {"Store", &store}, {"Absent", nullptr}, {"Offers", &offers}};
    CustomPrefs::Instance().SetInt("AudioEnabled", 1);
    TestApp* hub = StartHub();
    hub->LoadGame();
    SaveDocumentPtr written = TestApp::SaveGameDocument();
    ASSERT_NE(written, nullptr);

    SaveDocumentPtr read = SaveDocument::Load(FileSystemFinder::SaveFilePath(), TestApp::SaveGameKey());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Version(), 0);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *read->Root()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"CustomPrefs", "UserProfile", "Store", "Offers", "UseTouchControl", "BuildNumber"}));
    EXPECT_EQ(read->Root()->ToString(), written->Root()->ToString()) << "the answered document is the one written";
    EXPECT_TRUE(SaveValue::AsBool(read->Root()->Get("UseTouchControl")));
    EXPECT_EQ(SaveValue::AsString(read->Root()->Get("BuildNumber")), "1") << "the shipped build information";
    EXPECT_EQ(TestApp::GetPlayerLevel(read->Root()), 4);
    auto prefs = std::static_pointer_cast<SaveObject>(read->Root()->Get("CustomPrefs"));
    EXPECT_EQ(SaveValue::AsInt(std::static_pointer_cast<SaveObject>(prefs->Get("Int"))->Get("AudioEnabled")), 1);
}

TEST_F(AppBaseTest, ARecordThatCannotBeSavedRefusesTheWholeSave) {
    Record profile, store;
    table = {{"UserProfile", &profile}, {"Store", &store}};
    TestApp* hub = StartHub();
    hub->LoadGame();
    // A good save comes first, so there is a complete file for the refused one to leave untouched.
    ASSERT_TRUE(TestApp::SaveGame());
    const auto before = fs::last_write_time(MainFile());
    // Store comes after UserProfile in the table, so a save that wrote records one by one would
    // already have changed the file when Store fails.
    store.failSave = true;
    TestSupport::ExpectError("Saving the record \"Store\" failed (the record cannot be built)");
    EXPECT_FALSE(TestApp::SaveGame());
    EXPECT_EQ(fs::last_write_time(MainFile()), before);
    SaveDocumentPtr read = SaveDocument::Load(FileSystemFinder::SaveFilePath(), TestApp::SaveGameKey());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Root()->Has("Store")) << "the file keeps every record";
}

// ---- user-id changes ------------------------------------------------------------------------------------

namespace {
constexpr const char* kFirstId = "11111111-2222-3333-4444-555555555555";
constexpr const char* kSecondId = "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee";
constexpr const char* kThirdId = "99999999-8888-7777-6666-555555555555";
}  // namespace

TEST_F(AppBaseTest, AUserIdChangeAfterLoadingSavesAtOnceUnderTheNewKey) {
    Record profile;
    profile.xpLevel = 6;
    table = {{"UserProfile", &profile}};
    Engine::SystemInfo::set_deviceUniqueIdentifier(kFirstId);
    TestApp* hub = StartHub();
    hub->LoadGame();
    ASSERT_TRUE(TestApp::SaveGame());
    ASSERT_NE(SaveDocument::Load(FileSystemFinder::SaveFilePath(), Framework::SaveGameKeys::ForUserId(kFirstId)), nullptr);

    // The level changes without a call to SaveGame, so finding 7 in the file proves that SetUserId
    // wrote it.
    profile.xpLevel = 7;
    TestApp::SetUserId(kSecondId);
    SaveDocumentPtr read = SaveDocument::LoadFromBinary(MainFile(), Framework::SaveGameKeys::ForUserId(kSecondId));
    ASSERT_NE(read, nullptr) << "saved at once under the new key";
    EXPECT_EQ(TestApp::GetPlayerLevel(read->Root()), 7);
    // The keychain names the id whose key the file is under, so a later run can tell which key to
    // read it with.
    EXPECT_EQ(KeychainAccess::GetSaveFileUserId(), kSecondId);

    NextRun();
    profile.xpLevel = 0;
    hub = StartHub();
    EXPECT_EQ(hub->UserId(), kSecondId);
    hub->LoadGame();
    // Files written by the app carry no origin, so nothing follows "Load " here.
    EXPECT_EQ(hub->starts, std::vector<std::string>{"Load "});
    EXPECT_EQ(profile.xpLevel, 7);
}

TEST_F(AppBaseTest, AChangedUserIdNeverMakesTheSaveUnreadable) {
    // The file stays under the first id's key while the id moves on.
    struct Case {
        const char* name;
        bool loadFirst;                // the second run loads the game before the change
        std::function<void()> change;
    };
    // In all three cases the file is still under the first id's key when the current id is the
    // second or third. The first case changes the id twice, so remembering just the previous id
    // would give the wrong key.
    const std::vector<Case> cases = {
        {"changed twice before the game loaded", false,
         [] {
             TestApp::SetUserId(kSecondId);
             TestApp::SetUserId(kThirdId);
         }},
        {"changed after loading, and the save under the new key failed", true,
         [] {
             // The injector lets every step but CreateTemp go ahead, so the save fails and the old
             // file stays. It is taken out afterwards because later saves in the test must
             // succeed.
             SaveFileFormat::SetFaultInjector([](SaveFileFormat::WriteStep step) { return step != SaveFileFormat::WriteStep::CreateTemp; });
             TestSupport::ExpectError("Error writing savegame:");
             TestApp::SetUserId(kSecondId);
             SaveFileFormat::SetFaultInjector(nullptr);
         }},
        {"a save of a build that kept no writer id, id changed before loading", false,
         [] {
             // With the writer id blanked, the next load has no record of whose key the file is
             // under.
             KeychainAccess::SetSaveFileUserId("");
             TestApp::SetUserId(kSecondId);
         }},
    };
    Record profile;
    table = {{"UserProfile", &profile}};
    // Three runs per case: the first saves level 9 under the first id, the second changes the id,
    // and the third has to load the 9 again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextRun();
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        Engine::SystemInfo::set_deviceUniqueIdentifier(kFirstId);
        TestApp* hub = StartHub();
        profile.xpLevel = 9;
        hub->LoadGame();
        ASSERT_TRUE(TestApp::SaveGame());

        NextRun();
        hub = StartHub();
        // Loading first matters because a change of id after loading saves at once, while before
        // loading nothing may be written.
        if (c.loadFirst) hub->LoadGame();
        c.change();

        NextRun();
        profile.xpLevel = 0;
        hub = StartHub();
        EXPECT_NE(hub->UserId(), kFirstId);
        hub->LoadGame();
        EXPECT_EQ(hub->starts, std::vector<std::string>{"Load "}) << "not a new game";
        EXPECT_EQ(profile.xpLevel, 9);
        // From the next save on, the file is under the new id's key.
        ASSERT_TRUE(TestApp::SaveGame());
        EXPECT_NE(SaveDocument::LoadFromBinary(MainFile(), TestApp::SaveGameKey()), nullptr);
    }
}

TEST_F(AppBaseTest, AFileWrittenUnderTheDefaultKeyStillReads) {
    Record profile;
    table = {{"UserProfile", &profile}};
    TestApp* hub = StartHub();
    Write(Tree("default", 5), FileSystemFinder::SaveFilePath(), Framework::SaveGameKeys::DefaultSaveGameKey());
    // If the two keys were equal, the load would pass without trying the default key.
    ASSERT_NE(TestApp::SaveGameKey(), Framework::SaveGameKeys::DefaultSaveGameKey());
    hub->LoadGame();
    EXPECT_EQ(hub->starts, std::vector<std::string>{"Load default"});
    EXPECT_EQ(profile.xpLevel, 5);
}

// ---- partial loads --------------------------------------------------------------------------------------

TEST_F(AppBaseTest, ARecordThatFailsToLoadIsLoggedLeftAtDefaultsAndTheOldFileStaysAsBackup) {
    Record profile, store, offers;
    table = {{"UserProfile", &profile}, {"Store", &store}, {"Offers", &offers}};
    TestApp* hub = StartHub();
    SaveDocument saved = Tree("original", 8);
    auto broken = std::make_shared<SaveObject>();
    // 40 marks this record: it must not turn up in the live Store, and it must still be in the
    // backup later.
    broken->Set("XPLevel", 40);
    broken->Set("Broken", true);
    saved.Root()->Set("Store", broken);
    auto offersRecord = std::make_shared<SaveObject>();
    offersRecord->Set("XPLevel", 2);
    saved.Root()->Set("Offers", offersRecord);
    Write(saved, FileSystemFinder::SaveFilePath(), TestApp::SaveGameKey());

    TestSupport::ExpectError("Loading the saved record \"Store\" failed (unknown record layout)");
    hub->LoadGame();
    EXPECT_EQ(profile.xpLevel, 8);
    EXPECT_EQ(store.xpLevel, 0) << "left at its defaults, not half-loaded";
    EXPECT_EQ(offers.xpLevel, 2) << "the records after it still load";
    EXPECT_EQ(hub->starts, std::vector<std::string>{"Load original"});

    // The run goes on saving; the file it first replaced stays the backup through the whole run.
    for (int level = 9; level <= 11; ++level) {
        profile.xpLevel = level;
        ASSERT_TRUE(TestApp::SaveGame());
        SaveDocumentPtr main = SaveDocument::LoadFromBinary(MainFile(), TestApp::SaveGameKey());
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(TestApp::GetPlayerLevel(main->Root()), level);
        SaveDocumentPtr backup = SaveDocument::LoadFromBinary(BackupFile(), TestApp::SaveGameKey());
        ASSERT_NE(backup, nullptr);
        EXPECT_EQ(SaveValue::AsString(backup->Root()->Get("Origin")), "original");
        auto keptStore = std::static_pointer_cast<SaveObject>(backup->Root()->Get("Store"));
        EXPECT_EQ(SaveValue::AsInt(keptStore->Get("XPLevel")), 40);
    }

    // A run that loads completely rotates the backup as usual again.
    NextRun();
    hub = StartHub();
    hub->LoadGame();
    // The main file holds level 11 and has loaded without an error, so this save moves it into the
    // backup in place of the original.
    ASSERT_TRUE(TestApp::SaveGame());
    SaveDocumentPtr backup = SaveDocument::LoadFromBinary(BackupFile(), TestApp::SaveGameKey());
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(TestApp::GetPlayerLevel(backup->Root()), 11);
}

// Levels 1, 2 and 3 are written in turn: the first save moves the 1 to the backup, and the second
// replaces it with the 2.
TEST_F(AppBaseTest, ACompleteLoadKeepsTheUsualBackupRotation) {
    Record profile;
    table = {{"UserProfile", &profile}};
    TestApp* hub = StartHub();
    Write(Tree("original", 1), FileSystemFinder::SaveFilePath(), TestApp::SaveGameKey());
    hub->LoadGame();
    profile.xpLevel = 2;
    ASSERT_TRUE(TestApp::SaveGame());
    profile.xpLevel = 3;
    ASSERT_TRUE(TestApp::SaveGame());
    SaveDocumentPtr backup = SaveDocument::LoadFromBinary(BackupFile(), TestApp::SaveGameKey());
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(TestApp::GetPlayerLevel(backup->Root()), 2) << "the backup holds the previous save";
}
