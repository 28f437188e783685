/*
 * Takes the hub through one or more runs on the same folder and checks what reaches the save file
 * and what comes back from it. A test changes state through App's static functions, lets a save
 * happen, then either loads the file in a fresh run with NextRun and Hub or reads it directly
 * through SavedDocument. Pointers such as the profile belong to one run and are fetched again
 * after a restart. Backup and restore answer later, so a callback made by Into fills a shared
 * Answer while PlayUntil waits for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/runtime/runtime.hpp"
#include "framework/save/custom_prefs.hpp"
#include "framework/save/save_utils.hpp"
#include "framework/services/cloud_save/cloud_save_manager.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "tests/game/state/app_hub_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace fs = std::filesystem;
using namespace AppHubTests;

namespace {

// The result of one backup or restore. `calls` tells a waiting test that the callback has run;
// while it is 0, `success` being false only means that no answer has come yet.
struct Answer {
    int calls = 0;
    bool success = false;
    std::string error;
};

// The callback holds its own shared pointer, so the Answer stays alive even when a failed
// assertion leaves the test before the operation has finished.
App::BackupCallback Into(std::shared_ptr<Answer> answer) {
    return [answer](bool success, const std::string& error) {
        ++answer->calls;
        answer->success = success;
        answer->error = error;
    };
}

}  // namespace

// The test never calls SaveGame itself, so the file it finds can only come from the hub's start in
// an empty folder.
TEST_F(AppHubTest, AFirstStartMakesANewGameAndSavesItExactlyOnceInTheRootLayout) {
    App* hub = Hub();
    ASSERT_NE(hub, nullptr);
    User::Profile* profile = App::User();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(App::IsFirstSession());
    EXPECT_EQ(profile->SoftCurrency(), 1000);
    EXPECT_EQ(profile->HardCurrency(), 10);
    EXPECT_EQ(profile->Energy(), profile->MaxEnergy());
    EXPECT_GT(profile->MaxEnergy(), 0);
    EXPECT_TRUE(App::UseTouchControl());
    EXPECT_EQ(App::State(), App::AppState::Level) << "no scene of the hub's names is active";

    EXPECT_TRUE(fs::exists(MainFile()));
    EXPECT_FALSE(fs::exists(BackupFile())) << "a second save would have rotated the first into the backup";
    // Order counts as well as names: RootKeys walks the document from front to back and the two
    // vectors are compared element by element. The odd spellings are the keys as the file holds
    // them.
    const std::vector<std::string> expected = {
        "CustomPrefs", "UserProfile", "Store", "Offers", "DailyBouns", "WheelManager", "FacebookGiftsManager",
        "PiggyBankIndicator", "TournamentManger", "NetworkUser", "ModManager", "Ads", "StartupBanners",
        "DailyObjectivesManager", "PricingTest", "UseTouchControl", "BuildNumber"};
    EXPECT_EQ(RootKeys(SavedDocument()), expected);
}

TEST_F(AppHubTest, ARestartRestoresTheStateAndAnUpdateRefillsTheEnergy) {
    Engine::Application::set_version("3.0.0");
    Hub();
    User::Profile* profile = App::User();
    profile->SetSoftCurrency(4321);
    profile->SetHardCurrency(77);
    profile->SetEnergy(3);
    ASSERT_TRUE(App::SaveGame());

    NextRun();
    Hub();
    // The first run's profile went away with its objects, so the old pointer must not be used
    // after NextRun.
    profile = App::User();
    EXPECT_FALSE(App::IsFirstSession()) << "a run that loads a save never is a first session";
    EXPECT_EQ(profile->SoftCurrency(), 4321);
    EXPECT_EQ(profile->HardCurrency(), 77);
    EXPECT_EQ(profile->Energy(), 3) << "the same version keeps the energy";

    NextRun("3.1.0");
    Hub();
    EXPECT_EQ(App::User()->Energy(), App::User()->MaxEnergy()) << "an update refills the energy";
    EXPECT_EQ(App::User()->SoftCurrency(), 4321);
    // Written after the refill, so that a second refill in the next run would show as the maximum
    // instead of 2.
    App::User()->SetEnergy(2);
    ASSERT_TRUE(App::SaveGame());

    NextRun("3.1.0");
    Hub();
    EXPECT_EQ(App::User()->Energy(), 2) << "the next run of the same version does not refill again";
}

// There is no SaveGame call here: 2468 can only survive the restart if the pause itself saved it.
TEST_F(AppHubTest, GoingToTheBackgroundSavesTheGame) {
    Hub();
    App::User()->SetSoftCurrency(2468);
    Engine::SetApplicationPause(true);
    Engine::Step(1.0f / 60.0f);
    NextRun();
    Hub();
    EXPECT_EQ(App::User()->SoftCurrency(), 2468);
}

TEST_F(AppHubTest, AResumeStartsASessionOnlyFromTheThresholdOn) {
    Hub();
    ASSERT_TRUE(App::IsFirstSession());
    std::vector<float> sessionStarts;
    Engine::Connection listening =
        App::SessionStarted().Subscribe([&] { sessionStarts.push_back(Engine::Time::realtimeSinceStartup()); });

    struct Case {
        float pausedSeconds;
        bool newSession;
    };
    // Both sides of the threshold: 299 seconds raise nothing and leave the first session running,
    // exactly 300 raise the event once and end it. The shorter pause has to come first, because
    // IsFirstSession would already be false after the longer one.
    for (const Case& c : {Case{299.0f, false}, Case{300.0f, true}}) {
        SCOPED_TRACE(c.pausedSeconds);
        sessionStarts.clear();
        Engine::SetApplicationPause(true);
        TestSupport::Driver::StepSeconds(c.pausedSeconds, 1.0f);
        Engine::SetApplicationPause(false);
        // No frame is stepped between the resume and this check, so the event must be raised
        // within SetApplicationPause(false) itself.
        EXPECT_EQ(sessionStarts.size(), c.newSession ? 1u : 0u);
        EXPECT_EQ(App::IsFirstSession(), !c.newSession);
        if (c.newSession) {
            EXPECT_LT(App::SessionLength(), 1.0f) << "the new session starts at the resume";
        }
    }
}

TEST_F(AppHubTest, SettingsAreStoredInTheSaveAndReadBackAtTheNextStart) {
    Hub();
    // The file's modification time serves as the sign of a save: a changed time means that the
    // file was written again.
    const auto saveWrites = [] { return fs::last_write_time(MainFile()); };
    auto before = saveWrites();
    std::error_code ec;
    // Set back an hour, so that a save made within the file system's time resolution still gives a
    // different time. The time is then read back, as the file system may have rounded it.
    fs::last_write_time(MainFile(), before - std::chrono::hours(1), ec);
    before = saveWrites();

    App::SetAudioEnabled(true);  // unchanged: nothing stored, nothing saved
    App::SetInvertYAxis(true);
    App::SetHandRight(true);
    App::SetTouchSensivity(1.0f);
    EXPECT_EQ(saveWrites(), before);
    App::SetMusicEnabled(true);  // unchanged, yet stored and saved
    EXPECT_NE(saveWrites(), before);

    App::SetAudioEnabled(false);
    EXPECT_TRUE(Engine::AudioListener::pause());
    App::SetHandRight(false);
    App::SetTouchSensivity(0.25f);
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(HVFramework::Core::CustomPrefs::Instance().GetInt("AudioEnabled", -1), 0);
    EXPECT_EQ(HVFramework::Core::CustomPrefs::Instance().GetInt("RightHand", -1), 0);

    // SaveGame is not called before the restart, so the values read below depend on the saves made
    // by the setters.
    NextRun();
    Hub();
    EXPECT_FALSE(App::AudioEnabled());
    EXPECT_TRUE(Engine::AudioListener::pause()) << "the stored setting is applied at start-up";
    EXPECT_FALSE(App::HandRight());
    EXPECT_TRUE(App::InvertYAxis());
    EXPECT_FLOAT_EQ(App::TouchSensivity(), 0.25f);
}

// Main file and backup are both spoiled, so the hub can't fall back from one to the other and has
// to begin a new game.
TEST_F(AppHubTest, UnreadableSaveFilesAreMovedAsideBeforeTheNewGameIsSaved) {
    // The hub has not run yet, so the save folder may not exist.
    fs::create_directories(fs::path(MainFile()).parent_path());
    for (const std::string& file : {MainFile(), BackupFile()}) std::ofstream(file, std::ios::binary) << "not a save";
    // Both errors are announced before Hub(), because the files are read while the hub starts.
    TestSupport::ExpectError("savegame.bin cannot be read; it was moved to");
    TestSupport::ExpectError("savegame.bin.bkp cannot be read; it was moved to");
    Hub();
    EXPECT_TRUE(App::IsFirstSession());
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(fs::path(MainFile()).parent_path())) {
        const std::string name = entry.path().filename().string();
        // A moved file keeps its old name in front of the marker, so cutting there gives the
        // original back: a name starting "savegame.bin.bkp.unreadable-" yields "savegame.bin.bkp".
        if (name.find(".unreadable-") != std::string::npos) {
            aside.push_back(name.substr(0, name.find(".unreadable-")));
            std::ifstream in(entry.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(bytes, "not a save") << name;
        }
    }
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(aside, (std::vector<std::string>{"savegame.bin", "savegame.bin.bkp"}));
    EXPECT_NE(SavedDocument(), nullptr) << "the new game is saved in their place";
}

TEST_F(AppHubTest, AManagerDestroyedDuringTheRunIsSkippedWhenSaving) {
    Hub();
    ASSERT_NE(App::Store(), nullptr);
    Engine::DestroyImmediate(dynamic_cast<Engine::Component*>(App::Store()));
    EXPECT_EQ(App::Store(), nullptr) << "the kept reference is a handle";
    ASSERT_TRUE(App::SaveGame());
    const std::vector<std::string> keys = RootKeys(SavedDocument());
    // The destroyed manager's key is left out altogether, not written with an empty value, and the
    // managers after it are still saved.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Store"), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Offers"), 1);
}

// The first save gives a valid document to edit. The edited copy is written over it under the same
// user's key, and the next run loads it.
TEST_F(AppHubTest, TheDailyObjectivesRecordComesBackThroughARestartInItsOwnKeys) {
    Hub();
    ASSERT_TRUE(App::SaveGame());
    // A save whose daily-objectives record holds a due date, a claimed bonus and a key it does not know.
    auto document = SavedDocument();
    auto record = std::make_shared<HVFramework::Core::SaveObject>();
    record->Set("Spins", 3);
    record->Set("NextOpsDate", HVFramework::Core::SaveUtils::SaveDateTime(System::DateTime(2031, 5, 6, 7, 0, 0, System::DateTimeKind::Utc)));
    record->Set("BonusClaimed", true);
    document->Root()->Set("DailyObjectivesManager", record);
    ASSERT_TRUE(document->Save(HVFramework::Util::FileSystemFinder::SaveFilePath(),
                               Framework::SaveGameKeys::ForUserId(App::Instance()->UserId())));
    // Nothing may save between the write above and this restart, or the running manager's own
    // record would replace the edited one.
    NextRun();
    Hub();
    ASSERT_TRUE(App::SaveGame());
    auto saved = SavedDocument()->Root()->Get("DailyObjectivesManager");
    ASSERT_NE(saved, nullptr);
    // Guards the static_cast below, which would be undefined for a value of another type.
    ASSERT_EQ(saved->GetSaveValueType(), HVFramework::Core::SaveValueType::Object);
    const auto& back = static_cast<const HVFramework::Core::SaveObject&>(*saved);
    EXPECT_FALSE(back.Has("Spins")) << "the manager writes its own record";
    EXPECT_TRUE(HVFramework::Core::SaveValue::AsBool(back.Get("BonusClaimed")));
    EXPECT_EQ(HVFramework::Core::SaveUtils::LoadDateTime(back.Get("NextOpsDate")),
              System::DateTime(2031, 5, 6, 7, 0, 0, System::DateTimeKind::Utc));
}

// Traced by soft currency: 5000 goes to the database, 10 is saved locally, and the restore puts
// 5000 back into the file while memory still holds 10.
TEST_F(AppHubTest, BackupAndRestoreGoThroughTheHostedDatabase) {
    App* hub = Hub();
    App::User()->SetSoftCurrency(5000);
    auto backup = std::make_shared<Answer>();
    App::Backup(Into(backup));
    ASSERT_TRUE(PlayUntil([&] { return backup->calls > 0; }));
    EXPECT_TRUE(backup->success) << backup->error;
    EXPECT_TRUE(database.Record("users/" + hub->UserId() + ".json").has_value());

    App::User()->SetSoftCurrency(10);
    ASSERT_TRUE(App::SaveGame());
    auto restore = std::make_shared<Answer>();
    App::Restore(Into(restore));
    ASSERT_TRUE(PlayUntil([&] { return restore->calls > 0; }));
    EXPECT_TRUE(restore->success) << restore->error;
    EXPECT_TRUE(App::RestoredThisRun());
    EXPECT_EQ(App::User()->SoftCurrency(), 10) << "the game shown keeps its state until the restart";
    EXPECT_FALSE(App::SaveGame()) << "the old game in memory must not overwrite the restored file";
    // A pause saves the game in an ordinary run. After a restore it must not, or 10 would replace
    // the restored 5000 before the next start.
    Engine::SetApplicationPause(true);

    NextRun();
    Hub();
    EXPECT_EQ(App::User()->SoftCurrency(), 5000) << "the restored file takes effect at the next start";
    EXPECT_FALSE(App::RestoredThisRun());
}

// The cases share one run, so a failed restore that blocked saving or set RestoredThisRun would
// also show in the case after it.
TEST_F(AppHubTest, AFailedOrUnsoundRestoreLeavesTheLocalSaveUntouched) {
    App* hub = Hub();
    App::User()->SetSoftCurrency(777);
    ASSERT_TRUE(App::SaveGame());
    const std::string record = "users/" + hub->UserId() + ".json";

    // A well-formed document with a Store entry but no profile. It decodes without error, so it
    // can only be refused for what it holds.
    HVFramework::Core::SaveDocument noProfile;
    noProfile.Root()->Set("Store", 1);
    struct Case {
        const char* name;
        std::optional<std::string> body;  // absent: no record at all
        std::string error;
    };
    // The case without a body comes first because it needs a database with no record for this
    // user; the later cases write one, and it stays.
    const std::vector<Case> cases = {
        {"no backup", std::nullopt, HVFramework::Services::CloudSave::CloudSaveManager::kEmptyBackup},
        {"a corrupt backup", R"({"data":"bm90IGd6aXA="})", HVFramework::Services::CloudSave::CloudSaveManager::kCorruptBackup},
        {"a document without a profile", "{\"data\":\"" + noProfile.ToCompressedBase64String() + "\"}",
         "The backup holds no player profile."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.body) database.SetRecord(record, *c.body);
        auto restore = std::make_shared<Answer>();
        App::Restore(Into(restore));
        ASSERT_TRUE(PlayUntil([&] { return restore->calls > 0; }));
        EXPECT_FALSE(restore->success);
        EXPECT_EQ(restore->error, c.error);
        EXPECT_FALSE(App::RestoredThisRun());
        EXPECT_TRUE(App::SaveGame()) << "saving goes on after a failed restore";
    }
    NextRun();
    Hub();
    EXPECT_EQ(App::User()->SoftCurrency(), 777);
}
