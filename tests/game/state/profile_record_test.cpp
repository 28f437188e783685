/*
 * Tests how a profile is written to a save record and read back. A record is either saved from a
 * profile or put together by hand, then loaded into a profile whose values, events and next save
 * are compared. The cases run from a complete round trip through repaired and damaged values to
 * older records without the present keys. Item counts and store pack state live in shared assets,
 * so a test resets them where the loaded values must come from the record.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/application.hpp"

#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "tests/game/state/profile_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace ProfileTests {
namespace {

using namespace HVFramework::Core;
using Lines = std::vector<std::string>;
using WeaponDatas::BulletSkinData;
using WeaponDatas::WeaponData;

class ProfileRecordTest : public ProfileFixture {
protected:
    // Gives null if the saved value is not a record.
    SaveObjectPtr SaveRecord(User::Profile& p) { return std::dynamic_pointer_cast<SaveObject>(p.Save(document)); }
    // Lists the keys as the record iterates them, so a comparison covers their order as well as
    // their presence.
    static Lines Keys(const SaveObject& record) {
        Lines keys;
        for (const auto& [key, value] : record) keys.push_back(key);
        return keys;
    }
    // A record through its stored bytes, as a save file holds it.
    static SaveObjectPtr ThroughBytes(const SaveObjectPtr& record) { return SaveObject::FromBase64String(record->ToBase64String()); }
    // A record of a few keys given as (key, value) pairs.
    static SaveObjectPtr Record(std::initializer_list<std::pair<const char*, SaveValuePtr>> entries) {
        // The values are save value pointers, so a record made here can be nested as a value in
        // another.
        auto record = std::make_shared<SaveObject>();
        for (const auto& [key, value] : entries) record->Set(key, value);
        return record;
    }
};

// The key texts are the stored format, spelling included. A renamed key would no longer match the
// records already written, so this list changes only together with the reading side.
TEST_F(ProfileRecordTest, ANewProfileWritesItsKeysInOrderAndReadsThemBack) {
    auto& p = MakeProfile();
    auto record = SaveRecord(p);
    // The checks below dereference the record, so the test stops here if there is none.
    ASSERT_TRUE(record);
    // No selected weapon or skin, no region notice: those three keys are left out.
    EXPECT_EQ(Keys(*record),
              (Lines{"Regions", "Inventory", "NextEnergyTime", "TimeToReciveGifts", "TotoalPlayingTime", "XPLevel", "XP",
                     "SoftCurrency", "HardCurrency", "Energy", "CreationDateTime", "NumberOfOutOfEnergy",
                     "NumberOfEnergyRefills", "NumberOfGiftedSC", "NumberOfGiftedPowerUp", "PendingSCGift",
                     "PendingUpgradeGift", "PendingFrustrationGift", "PendingPowerupGift", "BetterWeaponNeededNotify",
                     "ArsenaNotify", "StarterPackNotify", "NoAdsNotify", "MultikillNotify", "DailyMissionNotify",
                     "SpecOpsNotify", "NumberOfHeadshots", "HasReceivedFacebookGems", "HasSeenWantedTutorialPopup",
                     "HasSeenSilencerTutorial", "HasSeenSilencerReminder", "HasSeenSilencerReminder2",
                     "NumberOfConsecutiveLosses", "HasSeenModsTutorial", "StoreItemPackData"}));
    // An enumeration is stored by the name of its member and not as a number.
    EXPECT_EQ(SaveValue::AsString(record->Get("PendingPowerupGift")), "Precision");

    auto& loaded = MakeProfile();
    // Loading selects the default skin although the record has no key for one, while the weapon
    // stays unselected.
    loaded.Load(ThroughBytes(record), document);
    EXPECT_EQ(loaded.SelectedWeapon(), nullptr);
    EXPECT_EQ(loaded.SelectedBulletSkin(), Item<BulletSkinData>("PlainSkin"));  // the repair's default
    EXPECT_EQ(loaded.RegionUnlockNotify(), nullptr);
    EXPECT_EQ(loaded.XPLevel(), 1);
    EXPECT_EQ(loaded.CreationDateTime(), At(10, 0));
}

TEST_F(ProfileRecordTest, EveryValueRoundTripsAndTheSecondSaveIsTheSame) {
    auto& p = MakeProfile();
    CompleteFirstNormalLevels(1);
    Item<WeaponData>("Rifle")->SetAmount(1);
    Item<BulletSkinData>("GoldSkin")->SetAmount(1);
    p.SetSelectedWeapon(Item<WeaponData>("Rifle"));
    p.SetSelectedBulletSkin(Item<BulletSkinData>("GoldSkin"));
    p.SetXPLevel(2);
    // Level 2 asks for 50 XP, so 40 is a value that loading may keep. At 50 or more it would be
    // cut down.
    p.SetXP(40);
    p.SetSoftCurrency(12'345);
    p.SetHardCurrency(67);
    p.SetEnergy(5);
    // Leaving the full tank at 10:05 puts the next unit at 10:35, the time expected after the
    // load.
    SetNow(At(10, 5));
    p.SetEnergy(2);
    p.RegisterHeadShot();
    p.PendingSCGift = 5'000'000'000;  // beyond 32 bits
    p.PendingPowerupGift = Player::Powerup::Powerups::Slowmo;
    p.NumberOfOutOfEnergy = 4;
    p.NumberOfGiftedSC = 6;
    p.NumberOfGiftedPowerUps = 7;
    p.NumberOfConsecutiveLosses = 2;
    p.HasSeenSilencerReminder2 = true;
    p.MultiKillNotify = true;
    p.DailyNotify = true;
    p.NoAdsNotify = true;
    p.PengingUpgradeGift = true;
    auto* weekly = Item<Store::TimedStoreItemPackData>("Weekly");
    weekly->SetAmountLeft(3);
    weekly->SetNextAvailableDate(At(18, 0));
    // Half a second of play, which the update adds to the total as 500 ms.
    Engine::Step(0.5f);
    p.Update();
    auto record = SaveRecord(p);
    // The text is taken now because the items and the pack are reset before the second save is
    // compared with it.
    std::string first = record->ToString();
    auto stored = ThroughBytes(record);

    // Another run: counts and pack state start over before the load.
    for (const auto& item : p.Inventory().Items()) item->SetLongAmount(0);
    weekly->SetAmountLeft(0);
    // One minute later, so that a creation time or next unit taken from the current time would
    // differ from the stored 10:00 and 10:35.
    SetNow(At(10, 6));
    auto& loaded = MakeProfile();
    loaded.Load(stored, document);
    EXPECT_EQ(loaded.SelectedWeapon(), Item<WeaponData>("Rifle"));
    EXPECT_EQ(loaded.SelectedBulletSkin(), Item<BulletSkinData>("GoldSkin"));
    EXPECT_EQ(loaded.SoftCurrency(), 12'345);
    EXPECT_EQ(loaded.HardCurrency(), 67);
    EXPECT_EQ(loaded.Energy(), 2);
    EXPECT_EQ(loaded.NextEnergyTime(), At(10, 35));
    EXPECT_EQ(loaded.XPLevel(), 2);
    EXPECT_EQ(loaded.XP(), 40);
    EXPECT_EQ(loaded.TotalHeadShots(), 1);
    EXPECT_EQ(loaded.PendingSCGift, 5'000'000'000);
    EXPECT_EQ(loaded.PendingPowerupGift, Player::Powerup::Powerups::Slowmo);
    EXPECT_EQ(loaded.NumberOfGiftedPowerUps, 7);
    EXPECT_EQ(loaded.NumberOfConsecutiveLosses, 2);
    EXPECT_TRUE(loaded.HasSeenSilencerReminder2);
    EXPECT_TRUE(loaded.MultiKillNotify);
    EXPECT_TRUE(loaded.DailyNotify);
    EXPECT_TRUE(loaded.NoAdsNotify);
    EXPECT_TRUE(loaded.PengingUpgradeGift);
    EXPECT_EQ(loaded.TotalPlayingTime(), System::TimeSpan::FromMilliseconds(500));
    EXPECT_EQ(loaded.CreationDateTime(), At(10, 0));
    EXPECT_EQ(weekly->AmountLeft(), 3);
    EXPECT_EQ(weekly->NextAvailableDate(), At(18, 0));
    // The same text from a different minute shows that saving this state writes nothing that
    // depends on the current time.
    EXPECT_EQ(SaveRecord(loaded)->ToString(), first);
}

TEST_F(ProfileRecordTest, ReadingRepairsWhatTheRulesForbid) {
    auto& p = MakeProfile();
    RecordEvents(p);
    // Gives the load a value to change from, so its event reads "soft 20>500".
    p.SetSoftCurrency(20);
    recorder.Clear();
    // The record leaves out the energy and the gift time and holds more XP than level 1 allows, so
    // one load runs several repairs.
    p.Load(Record({{"SelectedWeapon", SaveValue::From("plain")},  // a skin's id: no weapon
                   {"XPLevel", SaveValue::From(1)},
                   {"XP", SaveValue::From(500)},
                   {"SoftCurrency", SaveValue::From(500)},
                   {"CreationDateTime", SaveUtils::SaveDateTime(At(9, 0))}}),
           document);
    EXPECT_EQ(p.SelectedWeapon(), nullptr);
    EXPECT_EQ(p.XPLevel(), 1);
    // Level 1 asks for 100 XP, so the stored 500 is cut to 99. No level is gained, and the event
    // list below has no line for it.
    EXPECT_EQ(p.XP(), 99);  // one short of level 1's requirement
    EXPECT_EQ(p.Energy(), 5);  // no "Energy": a full tank, with its event
    EXPECT_EQ(recorder.lines(), (Lines{"soft 20>500", "energy 0>5"}));
    // The missing gift time becomes ten years after the fixture's current time of 10:00. It isn't
    // counted from the creation time, which is 9:00 here.
    EXPECT_EQ(p.TimeToReceiveGifts, System::DateTime(2030, 1, 1, 10, 0, 0, System::DateTimeKind::Utc));

    // This destroys the first profile, but the energy item keeps the 5 units that the repair gave
    // it.
    auto& q = MakeProfile();
    RecordEvents(q);
    // Level 0 lies below the first level and is raised to 1. The amount of 3 is given as text and
    // still read as a number.
    q.Load(Record({{"XPLevel", SaveValue::From(0)}, {"Energy", Record({{"LongAmount", SaveValue::From("3")}})},
                   {"CreationDateTime", SaveUtils::SaveDateTime(At(9, 0))}}),
           document);
    EXPECT_EQ(q.XPLevel(), 1);
    EXPECT_EQ(q.Energy(), 3);
    // A stored count is taken over without an event, whether counted from the item's earlier 5 or
    // from 0. The fill of a missing count does raise one, as seen above.
    EXPECT_FALSE(recorder.Contains("energy 5>3"));
    EXPECT_FALSE(recorder.Contains("energy 0>3"));
}

// A value of the wrong kind costs its own field and not the rest of the load. Fields before and
// after the bad ones in the record are still read.
TEST_F(ProfileRecordTest, ADamagedRecordLoadsWhatItCanWithAWarningPerBadFieldAndSavesWhole) {
    auto& p = MakeProfile();
    // The record below has no "HardCurrency", so this 9 shows that a missing key leaves the value
    // alone.
    p.SetHardCurrency(9);
    auto* weekly = Item<Store::TimedStoreItemPackData>("Weekly");
    weekly->SetAmountLeft(2);
    // Warnings are announced before the load that causes them. The first three name the wrong
    // value or field, and the last one is for the date.
    TestSupport::ExpectWarning("\"XP\" holds a text instead of a number");
    TestSupport::ExpectWarning("\"ArsenaNotify\" holds a number instead of a bool");
    TestSupport::ExpectWarning("Save value \"Laser\" names no member of its enumeration");
    TestSupport::ExpectWarning("is no valid date; using the fallback");
    // An array that doesn't form a valid date. The load falls back to the current time.
    auto badDate = std::make_shared<SaveArray>();
    badDate->Add(SaveValue::From(2020));
    badDate->Add(SaveValue::From(13));
    p.Load(Record({{"XPLevel", SaveValue::From(2)},
                   {"XP", SaveValue::From("lots")},
                   {"ArsenaNotify", SaveValue::From(1)},
                   {"PendingPowerupGift", SaveValue::From("Laser")},
                   {"NextEnergyTime", badDate},
                   {"Regions", SaveValue::From("not a record")},
                   {"NumberOfHeadshots", SaveValue::From(12)},
                   {"Energy", Record({{"LongAmount", SaveValue::From("4")}})},
                   // entries for no pack, for a pack without a record, and a value that is no record
                   {"StoreItemPackData", Record({{"nothing", Record({{"AmountLeft", SaveValue::From(7)}})},
                                                 {"refill", Record({{"AmountLeft", SaveValue::From(7)}})},
                                                 {"weekly", SaveValue::From(3)}})},
                   {"CreationDateTime", SaveUtils::SaveDateTime(At(9, 0))}}),
           document);
    // The entry for this pack is a number instead of a record, so the amount set before the load
    // stays.
    EXPECT_EQ(weekly->AmountLeft(), 2);
    EXPECT_EQ(p.XPLevel(), 2);
    // The unreadable text counts as 0 XP, while the level read next to it is kept.
    EXPECT_EQ(p.XP(), 0);
    EXPECT_FALSE(p.ArsenaNotify);
    EXPECT_EQ(p.PendingPowerupGift, Player::Powerup::Powerups::Precision);
    EXPECT_EQ(p.TotalHeadShots(), 12);
    // The next unit is due at the current time after this load, yet the count is the stored 4:
    // loading grants no due unit by itself.
    EXPECT_EQ(p.Energy(), 4);
    EXPECT_EQ(p.NextEnergyTime(), At(10, 0));  // the malformed date gives now
    EXPECT_EQ(p.HardCurrency(), 9);            // absent: unchanged
    // A new profile writes 35 keys. The default skin chosen during the load adds its own, which
    // makes 36.
    EXPECT_EQ(Keys(*SaveRecord(p)).size(), 36u);  // everything but weapon and notice
    // Not a record at all: nothing changes.
    p.Load(SaveValue::From(5), document);
    EXPECT_EQ(p.XPLevel(), 2);
}

// Without a stored level, the experience is worked out again from the completed levels and the
// repetition wins, going through the normal level rules.
TEST_F(ProfileRecordTest, AnOlderRecordKeepsItsLevelProgressAndReplaysItsExperience) {
    auto& p = MakeProfile();
    RecordEvents(p);
    // Levels keyed by id, the old repetition id renamed since; no "XPLevel", "Energy" or "CreationDateTime".
    auto levels = Record({{"A1", Record({{"Completed", SaveValue::From(true)}})},
                          {"A2", Record({{"Completed", SaveValue::From(true)}})}});
    // This key differs from the present id of the level, "ARep", and its wins must still arrive
    // there.
    auto repetition = Record({{"f5c3266f", Record({{"NumberOfWins", SaveValue::From(3)}})}});
    p.Load(Record({{"Levels", levels}, {"RepetitionLevels", repetition}}), document);
    EXPECT_TRUE(Level("A1")->IsCompleted());
    EXPECT_TRUE(Level("A2")->IsCompleted());
    EXPECT_FALSE(Level("A3")->IsCompleted());
    EXPECT_EQ(Level("ARep")->NumberOfWins(), 3);
    // 30 + 30 + 3 x 10 through the level rules.
    EXPECT_EQ(p.XPLevel(), 1);
    // The sum of 90 stays below the 100 that level 1 asks for, so the level remains 1.
    EXPECT_EQ(p.XP(), 90);
    EXPECT_EQ(p.Energy(), 5);
    // With neither a stored time nor a save file to take it from, the creation time is zero ticks.
    EXPECT_EQ(p.CreationDateTime(), System::DateTime(0, System::DateTimeKind::Utc));  // no save file
    // Each completed level and each win is replayed as a step of its own, and the energy fill
    // comes last. There is no "soft" line although A1 and A2 are worth 100 each, so the replay
    // gives experience without paying the currency again.
    EXPECT_EQ(recorder.lines(), (Lines{"xp 0>30", "xp 30>60", "xp 60>70", "xp 70>80", "xp 80>90", "energy 0>5"}));
}

TEST_F(ProfileRecordTest, AnOlderRecordWithoutCreationTimeTakesTheSaveFilesTime) {
    {
        // The block closes the stream, so the file is complete on disk before the load asks for
        // its time. Its one byte of content has no part in the result.
        std::ofstream file(std::filesystem::path(Engine::Application::persistentDataPath()) / "savegame.bin");
        file << "x";
    }
    // An hour of slack keeps the comparison independent of how finely the file system stores its
    // times.
    auto before = std::chrono::system_clock::now() - std::chrono::hours(1);
    auto& p = MakeProfile();
    p.Load(Record({{"XPLevel", SaveValue::From(1)}}), document);
    // The file's own time comes from the device, not the fake clock.
    auto unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(before.time_since_epoch()).count();
    // The fake clock stands in 2020, so a creation time taken from it would fail here. Passing
    // needs the time of the file.
    EXPECT_GT(p.CreationDateTime(), System::DateTime::FromUnixTimeMilliseconds(unixMs));
}

}  // namespace
}  // namespace ProfileTests
