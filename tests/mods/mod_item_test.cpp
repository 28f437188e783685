/*
 * Follows an owned copy through its life: level and experience, stack size, expiry, in-level
 * action and save record. Own lists a copy with the recording owner and Equip also arms its expiry
 * timer, so results are read from the copy as well as from the owner's lists. ItemEvents notes the
 * events in order, which also shows what was not raised. Time comes from the fixture's fake clock,
 * so an expiry needs the clock moved and then frames stepped or a scene load announced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "game/state/app/app.hpp"
#include "tests/mods/mod_fixture.hpp"

namespace ModTests {
namespace {

using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveObject;
using Player::Mod::ModItem;

// Every change event of a copy as one line, in order.
struct ItemEvents {
    // The handlers capture this, so a recorder must stay in place while connected. It sees only
    // what happens after it is built, so the tests create it once the copy is prepared.
    explicit ItemEvents(ModItem& item) {
        connections.push_back(item.ModLevelChanged.Subscribe(
            [this](ModItem&, int a, int b) { lines.push_back("level " + std::to_string(a) + "->" + std::to_string(b)); }));
        connections.push_back(item.ModAmountChanged.Subscribe(
            [this](ModItem&, int a, int b) { lines.push_back("amount " + std::to_string(a) + "->" + std::to_string(b)); }));
        connections.push_back(item.ModCurrentXpChanged.Subscribe(
            [this](ModItem&, int a, int b) { lines.push_back("xp " + std::to_string(a) + "->" + std::to_string(b)); }));
        connections.push_back(item.ModDestroyed.Subscribe([this](ModItem&) { lines.push_back("destroyed"); }));
        connections.push_back(item.ModStartedExcution.Subscribe([this](ModItem&) { lines.push_back("started"); }));
        connections.push_back(item.ModStopExcution.Subscribe([this](ModItem&) { lines.push_back("stopped"); }));
    }
    std::vector<std::string> lines;
    // Declared after lines and therefore destroyed before it.
    std::vector<Engine::Connection> connections;
};

TEST_F(ModTest, ExperienceRaisesAtMostOneLevelPerSetAndKeepsTheSurplus) {
    auto item = Own(upgradable, 3);
    item->SetCurrentLevel(3);  // the numbers of level 3: 4 to the next level
    item->SetCurrentXp(3);
    ItemEvents events(*item);

    // Level 3 needs 4, so 13 leaves 9 at level 4. That would cover the 8 needed there too, but one
    // set raises one level at most.
    item->SetCurrentXp(13);
    EXPECT_EQ(item->CurrentLevel(), 4);
    EXPECT_EQ(item->CurrentXp(), 9);
    EXPECT_EQ(item->XpToNextLvl(), 8);
    // The level event comes first, and the experience event goes from the old 3 straight to the
    // surplus 9; the 13 is never reported.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"level 3->4", "xp 3->9"}));

    // Setting the unchanged value is enough to have the surplus counted: 9 - 8 leaves 1 at level
    // 5.
    item->SetCurrentXp(item->CurrentXp());
    EXPECT_EQ(item->CurrentLevel(), 5) << "the surplus counts at the next change";
    EXPECT_EQ(item->CurrentXp(), 1);
}

TEST_F(ModTest, TheTopLevelClearsExperienceWhetherReachedBySetOrByExperience) {
    auto item = Own(upgradable);
    item->SetCurrentLevel(19);
    // Reaching the needed amount exactly is enough to rise a level.
    item->SetCurrentXp(item->XpToNextLvl());
    EXPECT_EQ(item->CurrentLevel(), 20);
    EXPECT_EQ(item->CurrentXp(), 0);

    ItemEvents events(*item);
    item->SetCurrentXp(50);
    EXPECT_EQ(item->CurrentXp(), 0);
    EXPECT_TRUE(events.lines.empty()) << "no experience event at the top level";

    auto other = Own(upgradable, 2);
    other->SetCurrentLevel(2);
    // One of the two points needed at level 2, so that the clearing at the top level can be seen.
    other->SetCurrentXp(1);
    ItemEvents otherEvents(*other);
    // Levels are held between 1 and 20: 25 becomes 20, and -3 below becomes 1.
    other->SetCurrentLevel(25);
    EXPECT_EQ(other->CurrentLevel(), 20);
    EXPECT_EQ(other->CurrentXp(), 0);
    other->SetCurrentLevel(-3);
    EXPECT_EQ(other->CurrentLevel(), 1);
    other->SetCurrentLevel(1);
    // Setting the current level again still raises an event. The experience went from 1 to 0 at
    // the top level without one.
    EXPECT_EQ(otherEvents.lines, (std::vector<std::string>{"level 2->20", "level 20->1", "level 1->1"}));
}

TEST_F(ModTest, ATemporaryCopyHasNoExperienceAndStacksUpToItsMaximum) {
    auto item = Own(temporary, 1, 9999);
    ItemEvents events(*item);
    item->SetCurrentXp(40);
    EXPECT_EQ(item->CurrentXp(), 0);
    EXPECT_TRUE(events.lines.empty());

    // The unchanged check looks at the value asked for, before it is limited. Asking for 10000
    // differs from 9999, so an event is raised although the limited amount is the same; asking for
    // 9999 raises none.
    item->SetAmount(10000);
    EXPECT_EQ(item->Amount(), 9999);
    item->SetAmount(9999);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"amount 9999->9999"})) << "the same value raises nothing";

    auto single = Own(upgradable, 1, 5);
    EXPECT_EQ(single->Amount(), 1) << "an upgradable copy is always one";
}

TEST_F(ModTest, AnAmountOfZeroTakesTheCopyOutOfTheOwnedList) {
    auto item = Own(temporary, 1, 2);
    ItemEvents events(*item);
    // A negative amount counts as zero, and the event reports the limited value: 2->0, not 2->-4.
    item->SetAmount(-4);
    EXPECT_EQ(item->Amount(), 0);
    EXPECT_TRUE(owner.owned.empty());
    EXPECT_TRUE(owner.unequipped.empty()) << "a copy not equipped is not unequipped";
    EXPECT_EQ(events.lines, (std::vector<std::string>{"amount 2->0", "destroyed"}));
}

TEST_F(ModTest, AnEquippedCopyAtZeroIsUnequippedOnceAndDestroyedOnce) {
    auto item = Own(temporary, 1, 1);
    Equip(*item);
    ItemEvents events(*item);
    // The weak pointer tells whether the copy was freed, and the raw one reaches it without
    // keeping it alive.
    std::weak_ptr<ModItem> weak = item;
    ModItem* raw = item.get();
    item.reset();  // the owned list holds the last reference

    // The last reference is dropped from the owned list during this very call, so the copy is
    // being removed while its own method runs.
    raw->SetAmount(0);
    // From here on raw serves only as an address to compare, because the copy no longer exists.
    EXPECT_EQ(owner.unequipped, (std::vector<ModItem*>{raw}));
    EXPECT_TRUE(owner.equipped.empty());
    EXPECT_TRUE(owner.owned.empty());
    EXPECT_TRUE(weak.expired());
    // Reaching zero both unequips the copy and removes it from the list, yet the event may come
    // only once.
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "destroyed"), 1);
}

TEST_F(ModTest, AnEquippedTemporaryCopyExpiresAFixedTimeAfterEquippingAndLosesOneUnit) {
    auto item = Own(temporary, 1, 3);  // 60 seconds at level 1
    Equip(*item);
    EXPECT_FALSE(item->ExpireTimeDirty());
    // Exact equality works because the fake clock stands still between equipping and reading.
    EXPECT_EQ(item->RemainingTime(), System::TimeSpan::FromSeconds(60));
    EXPECT_EQ(item->TotalDuration(), System::TimeSpan::FromSeconds(60));

    clock.clock().AdvanceSeconds(59);
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(owner.equipped.size(), 1u);

    // The sixtieth second itself already counts as expired; one frame is enough for the timer to
    // notice.
    clock.clock().AdvanceSeconds(1);
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(owner.equipped.empty());
    EXPECT_EQ(item->Amount(), 2);
    EXPECT_TRUE(item->ExpireTimeDirty()) << "the next equip starts a full duration";

    // Equipping the same copy again uses its next unit, with a new 60 seconds counted from the
    // current time.
    Equip(*item);
    EXPECT_EQ(item->RemainingTime(), System::TimeSpan::FromSeconds(60));
}

TEST_F(ModTest, ACopyExpiringWhileItsInLevelActionRunsStaysUntilTheNextSceneLoad) {
    auto item = Own(temporary, 2, 2);  // 90 seconds at level 2
    Equip(*item);
    item->Execute(*host);
    // 30 seconds past the end, so the running action is the one thing that keeps the copy
    // equipped.
    clock.clock().AdvanceSeconds(120);
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(owner.equipped.size(), 1u) << "kept while the action runs";

    // A scene load is when an overdue copy is looked at again. This one finds the action still
    // running and changes nothing; the one after Stop takes the copy off and uses up one unit.
    App::MenusLoaded().Invoke();
    EXPECT_EQ(owner.equipped.size(), 1u) << "the action still runs";

    item->Stop();
    App::LevelLoaded().Invoke("Tournament1", 0);
    EXPECT_TRUE(owner.equipped.empty());
    EXPECT_EQ(item->Amount(), 1);
}

TEST_F(ModTest, ExecuteStartsTheInLevelActionOnceAndStopEndsIt) {
    auto item = Own(upgradable, 4);
    ItemEvents events(*item);
    item->Execute(*host);
    // Neither the repeated start nor the repeated stop below has an effect, so each event appears
    // once.
    item->Execute(*host);
    EXPECT_EQ(upgradable.counts.inLevelStarts, 1);
    EXPECT_FLOAT_EQ(upgradable.bonus, 5.0f) << "the copy's numbers are written before it acts";
    item->Stop();
    item->Stop();
    EXPECT_EQ(upgradable.counts.inLevelFinalized, 1);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"started", "stopped"}));
}

TEST_F(ModTest, ACustomDurationFixesTheExpiryFromNow) {
    auto item = Own(temporary);
    item->SetCustomDuration(System::TimeSpan::FromMinutes(5));
    EXPECT_EQ(item->ExpireTime(), HVFramework::Core::AppDateTime::UtcNow() + System::TimeSpan::FromMinutes(5));
    // A copy that does not run out reports the largest time span in place of a real duration.
    EXPECT_EQ(Own(upgradable)->TotalDuration(), System::TimeSpan::MaxValue());
}

// Saves the copy and loads the record into a new copy.
std::shared_ptr<ModItem> RoundTrip(ModItem& item, HVFramework::Core::SaveValuePtr* record = nullptr) {
    // One document serves both the saving and the loading. The new copy is not put in the owned
    // list; a test that needs it there adds it.
    SaveDocument document;
    auto saved = item.Save(document);
    if (record) *record = saved;
    return std::make_shared<ModItem>(saved, document);
}

TEST_F(ModTest, AnUpgradableCopyRoundTripsItsLevelAndExperience) {
    auto item = Own(upgradable);
    item->SetCurrentLevel(6);
    // Below the 32 needed at level 6, so the set raises no level and 17 is what gets saved.
    item->SetCurrentXp(17);
    HVFramework::Core::SaveValuePtr record;
    auto loaded = RoundTrip(*item, &record);
    auto object = std::dynamic_pointer_cast<SaveObject>(record);
    ASSERT_TRUE(object);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *object) keys.push_back(key);
    // The comparison covers the order of the keys as well, and shows that an upgradable copy
    // writes no expiry.
    EXPECT_EQ(keys, (std::vector<std::string>{"ModId", "CurrentLevel", "Amount", "CurrentXp"}));
    EXPECT_EQ(loaded->ModInfo(), &upgradable);
    EXPECT_EQ(loaded->CurrentLevel(), 6);
    EXPECT_EQ(loaded->CurrentXp(), 17);
    EXPECT_EQ(loaded->Amount(), 1);
}

TEST_F(ModTest, OnlyAnEquippedTemporaryCopyKeepsItsExpiryInTheRecord) {
    auto resting = Own(temporary, 2, 5);
    auto loadedResting = RoundTrip(*resting);
    EXPECT_EQ(loadedResting->Amount(), 5);
    EXPECT_EQ(loadedResting->CurrentLevel(), 2);
    EXPECT_TRUE(loadedResting->ExpireTimeDirty());
    owner.owned.push_back(loadedResting);
    // Far more than the 90 seconds of level 2: had an expiry been saved with the resting copy, it
    // would have passed by now.
    clock.clock().AdvanceSeconds(1000);
    Equip(*loadedResting);
    EXPECT_EQ(loadedResting->RemainingTime(), System::TimeSpan::FromSeconds(90)) << "a full duration";

    auto worn = Own(temporary, 1, 2);
    Equip(*worn);
    // 20 of the 60 seconds are used up, so 40 remain after loading. The record holds a point in
    // time rather than a remaining span, and equipping the loaded copy does not start the duration
    // afresh.
    clock.clock().AdvanceSeconds(20);
    auto loadedWorn = RoundTrip(*worn);
    EXPECT_FALSE(loadedWorn->ExpireTimeDirty());
    EXPECT_EQ(loadedWorn->ExpireTime(), worn->ExpireTime());
    owner.owned.push_back(loadedWorn);
    Equip(*loadedWorn);
    EXPECT_EQ(loadedWorn->RemainingTime(), System::TimeSpan::FromSeconds(40)) << "the saved expiry is kept";
}

TEST_F(ModTest, ARecordOfAnUnknownModOrOfAnotherKindLoadsNoDefinition) {
    SaveDocument document;
    auto record = std::make_shared<SaveObject>();
    record->Set("ModId", std::string("no-such-mod"));
    record->Set("CurrentLevel", 4);
    EXPECT_EQ(std::make_shared<ModItem>(record, document)->ModInfo(), nullptr);
    // A record that is not an object at all, here a plain number, is accepted by the constructor
    // and leaves the definition null.
    EXPECT_EQ(std::make_shared<ModItem>(HVFramework::Core::SaveValue::From(3), document)->ModInfo(), nullptr);

    // Only the id is present; the rest has to come from the copy's own starting values.
    auto partial = std::make_shared<SaveObject>();
    partial->Set("ModId", std::string("upgradable-test-mod"));
    auto loaded = std::make_shared<ModItem>(partial, document);
    EXPECT_EQ(loaded->ModInfo(), &upgradable);
    EXPECT_EQ(loaded->CurrentLevel(), 1) << "absent tags keep the initial values";
    EXPECT_EQ(loaded->CurrentXp(), 0);
}

}  // namespace
}  // namespace ModTests
