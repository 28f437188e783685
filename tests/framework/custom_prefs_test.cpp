/*
 * Exercises CustomPrefs, a store of int, float and string values by key, together with the record
 * it saves to and loads from. Save turns the three maps into an object with one child per type,
 * and Load merges such an object into what is already held. Load also migrates one integer,
 * ShowedControlsPopup, from a platform store reached through a replaceable reader function. The
 * plain tests inject their own reader where migration matters; the engine fixture at the end uses
 * the default one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "framework/save/custom_prefs.hpp"
#include "framework/save/save_document.hpp"
#include "tests/support/engine_driver.hpp"

using namespace HVFramework::Core;

namespace {

// The cast is unchecked, so the value must be a non-null SaveObject. Keys come out in the object's
// own iteration order, which the order tests depend on.
std::vector<std::string> Keys(const SaveValuePtr& value) {
    std::vector<std::string> keys;
    for (const auto& entry : static_cast<const SaveObject&>(*value)) keys.push_back(entry.first);
    return keys;
}

TEST(CustomPrefs, SeparateMapsWithDefaults) {
    CustomPrefs prefs;
    EXPECT_EQ(prefs.GetInt("x", 7), 7);
    prefs.SetFloat("x", 1.5f);
    // Still the default: the float stored under "x" is not visible to GetInt, though HasKey looks
    // across the types.
    EXPECT_EQ(prefs.GetInt("x", 7), 7);
    EXPECT_TRUE(prefs.HasKey("x"));
    EXPECT_EQ(prefs.GetFloat("x", 0), 1.5f);
    prefs.SetInt("x", 3);
    prefs.SetString("x", "three");
    EXPECT_EQ(prefs.GetInt("x", 0), 3);
    EXPECT_EQ(prefs.GetString("x", ""), "three");
    EXPECT_EQ(prefs.GetString("X", "none"), "none");  // case-sensitive
    EXPECT_FALSE(prefs.HasKey("X"));
}

TEST(CustomPrefs, RecordKeepsTagOrderAndInsertionOrder) {
    CustomPrefs prefs;
    auto empty = prefs.Save();
    EXPECT_EQ(Keys(empty), (std::vector<std::string>{"Int", "Float", "String"}));
    // A type with no entries is still saved, as an empty object, so the record has the same shape
    // whatever is held.
    for (const auto& [key, value] : *empty) EXPECT_EQ(static_cast<const SaveObject&>(*value).Count(), 0u) << key;

    prefs.SetString("Lang", "en");
    prefs.SetInt("zeta", 1);
    prefs.SetInt("alpha", 2);
    prefs.SetInt("mid", 3);
    prefs.SetInt("zeta", 10);  // replacing keeps the first place
    prefs.SetFloat("Volume", 0.25f);
    auto record = prefs.Save();
    EXPECT_EQ(Keys(record), (std::vector<std::string>{"Int", "Float", "String"}));
    EXPECT_EQ(Keys(record->Get("Int")), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(SaveValue::AsInt(static_cast<SaveObject&>(*record->Get("Int")).Get("zeta")), 10);
    // 0.25 has an exact binary form, so the comparison can be exact even after the trip through
    // the file body below.
    EXPECT_EQ(SaveValue::AsFloat(static_cast<SaveObject&>(*record->Get("Float")).Get("Volume")), 0.25f);
    EXPECT_EQ(SaveValue::AsString(static_cast<SaveObject&>(*record->Get("String")).Get("Lang")), "en");

    // And the record survives the save file's body.
    SaveDocument document;
    document.Root()->Set("CustomPrefs", record);
    auto back = SaveDocument::FormRawBytes(document.ToRawBytes());
    ASSERT_NE(back, nullptr);
    CustomPrefs restored;
    restored.Load(back->Root()->Get("CustomPrefs"));
    EXPECT_EQ(restored.GetInt("zeta", 0), 10);
    EXPECT_EQ(restored.GetFloat("Volume", 0), 0.25f);
    EXPECT_EQ(restored.GetString("Lang", ""), "en");
}

TEST(CustomPrefs, LoadMergesConvertsAndMigrates) {
    std::map<std::string, int> platformStore = {{"ShowedControlsPopup", 1}};
    CustomPrefs prefs;
    // Captures platformStore by reference, so the later change to the map is seen by the same
    // reader. An empty optional means the store has no such key.
    prefs.SetPreferenceReader([&](const std::string& key) -> std::optional<int> {
        auto it = platformStore.find(key);
        if (it == platformStore.end()) return std::nullopt;
        return it->second;
    });
    prefs.SetInt("kept", 5);
    prefs.SetInt("replaced", 1);

    auto record = std::make_shared<SaveObject>();
    auto ints = std::make_shared<SaveObject>();
    // Loaded into the int map the fraction is cut off, not rounded, so 3.9 becomes 3. The same key
    // already holds 1, so this also shows that the record wins.
    ints->Set("replaced", 3.9);
    ints->Set("text", "12");  // not a number: 0
    record->Set("Int", ints);
    auto strings = std::make_shared<SaveObject>();
    strings->Set("name", "Ana");
    strings->Set("number", 4);  // not a string: ""
    record->Set("String", strings);
    record->Set("Float", "not an object");  // skipped
    prefs.Load(record);

    EXPECT_EQ(prefs.GetInt("kept", 0), 5);
    EXPECT_EQ(prefs.GetInt("replaced", 0), 3);
    EXPECT_EQ(prefs.GetInt("text", -1), 0);
    EXPECT_EQ(prefs.GetString("name", ""), "Ana");
    EXPECT_EQ(prefs.GetString("number", "x"), "");
    EXPECT_EQ(prefs.GetInt("ShowedControlsPopup", -1), 1);
    // Order: earlier keys first, then the record's new keys, then the migrated one.
    std::vector<std::string> order;
    for (const auto& entry : prefs.Ints()) order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<std::string>{"kept", "replaced", "text", "ShowedControlsPopup"}));

    // A key already held in any map is not migrated again.
    platformStore["ShowedControlsPopup"] = 0;
    // An empty record still runs the migration step. The reader would now answer 0, so the 1 read
    // below shows that the held value was kept.
    prefs.Load(std::make_shared<SaveObject>());
    EXPECT_EQ(prefs.GetInt("ShowedControlsPopup", -1), 1);
}

TEST(CustomPrefs, MigrationCases) {
    CustomPrefs noStore;
    noStore.SetPreferenceReader(nullptr);
    noStore.Load(std::make_shared<SaveObject>());
    // With no reader the key is stored as 0. The default of -1 tells that stored 0 apart from a
    // missing key.
    EXPECT_EQ(noStore.GetInt("ShowedControlsPopup", -1), 0);

    CustomPrefs notARecord;
    notARecord.SetPreferenceReader([](const std::string&) { return std::optional<int>(1); });
    // Neither a string value nor null is a record, so Load leaves before migration and the key is
    // not created.
    notARecord.Load(SaveValue::From("CustomPrefs"));
    notARecord.Load(nullptr);
    EXPECT_FALSE(notARecord.HasKey("ShowedControlsPopup"));

    CustomPrefs heldAsString;
    heldAsString.SetPreferenceReader([](const std::string&) { return std::optional<int>(1); });
    heldAsString.SetString("ShowedControlsPopup", "yes");
    heldAsString.Load(std::make_shared<SaveObject>());
    // The string entry alone blocks migration, so the int map has no such key and the default
    // comes back.
    EXPECT_EQ(heldAsString.GetInt("ShowedControlsPopup", -1), -1);
}

class CustomPrefsEngineTest : public TestSupport::EngineTest {};

TEST_F(CustomPrefsEngineTest, MigrationReadsThePlatformPreferenceStore) {
    Engine::PlayerPrefs::SetInt("ShowedControlsPopup", 1);
    CustomPrefs prefs;
    // No reader is set here, so Load goes through the default one, which reads
    // Engine::PlayerPrefs.
    prefs.Load(std::make_shared<SaveObject>());
    EXPECT_EQ(prefs.GetInt("ShowedControlsPopup", -1), 1);

    Engine::PlayerPrefs::DeleteKey("ShowedControlsPopup");
    // A new object is needed because the first one holds the key by now and would not migrate it
    // again.
    CustomPrefs fresh;
    fresh.Load(std::make_shared<SaveObject>());
    EXPECT_EQ(fresh.GetInt("ShowedControlsPopup", -1), 0);
}

TEST(CustomPrefs, InstanceIsOneForTheRun) { EXPECT_EQ(&CustomPrefs::Instance(), &CustomPrefs::Instance()); }

}  // namespace
