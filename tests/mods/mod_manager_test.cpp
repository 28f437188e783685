/*
 * Checks how the hub's mod manager owns, stacks, equips, expires, picks, saves and reloads mods,
 * with one upgradable and one temporary test definition in place of the shipped ones. Tests
 * usually put copies in through the fixture's Add, move them through the slots with EquipMod and
 * UnequipMod, then read back slots, amounts and change events. Expiry tests advance the test clock
 * first and then step frames, because the manager reacts to a passed expiry during a frame.
 * Re-equipping after a load waits for a frame in the same way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "mods/store/store_mod_pack_data.hpp"
#include "tests/mods/mod_manager_fixture.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/stand_in_tournament.hpp"

namespace ModTests {
namespace {

using Player::Mod::ModData;
using Player::Mod::ModItem;
using Player::Mod::ModSlotStatus;

// A stat kind that also splits shots while told it can.
class TestSplitMod final : public Player::Mod::TempStatModData, public Player::Mod::Interface::ISplitShotModData {
public:
    // The result depends on the level alone, so a test can zero shots and tell from the value
    // whether a refresh took place: level 3 gives 8.
    void CalcSpecificModStat(int32_t modLevel) override { shots = modLevel + 5; }
    std::string GetModDescription() override { return {}; }
    std::string GetModMaxDescription() override { return {}; }
    WeaponDatas::IParams& ApplyMod(WeaponDatas::IParams& params) override {
        applied.push_back(shots);
        return params;
    }
    bool CanApplySplit() const override { return canSplit; }
    HVFramework::Util::Utils::Range SpreadMaxHits() const override { return {2, 4}; }

    int shots = 0;
    bool canSplit = true;
    std::vector<int> applied;
};

// Slots are counted from 0: 0 and 1 are available, 2 waits for the subscription and 3 for its
// threshold. That is why the maximum is 3 without the subscription slot and 4 with it.
TEST_F(ModManagerTest, TheShippedSlotsAreTwoAvailableASubscriptionAndAnUnlockable) {
    EXPECT_EQ(manager->MaxModSlots(), 3);
    EXPECT_EQ(manager->MaxModSlotsWithSubscription(), 4);
    EXPECT_EQ(manager->AvailableModSlotCount(), 2);
    EXPECT_EQ(manager->ModsBundleName(), (std::vector<std::string>{"ModBundle"}));
    EXPECT_EQ(manager->ModSlotInfoListContainer().GetSlot(2)->SlotStatus, ModSlotStatus::Locked);
    EXPECT_EQ(manager->ModSlotInfoListContainer().GetSlot(3)->UnlockThreshold, 1000);
    // The authored records survive the hub template's copy.
    ASSERT_NE(manager->ModPackLists().FirstModPack(), nullptr);
    EXPECT_EQ(manager->ModPackLists().FirstModPack()->UniqueId(), "pack_mods_basic");
    EXPECT_EQ(manager->ModPackLists().PackStorePackList().size(), 2u);
    EXPECT_NE(manager->ModAssets(), nullptr);
}

// The rows fit a gain equal to the threshold of the lower of the two levels, with thresholds that
// double per level (1, 2, 4, 8, 16). Level 5 with 3 xp plus a level 3 duplicate gains 4 and stands
// at 7 of 16. Level 3 with 1 xp plus a level 5 duplicate rises to level 5 and holds 1 + 4 = 5. Two
// level 1 copies gain 1, which fills the threshold of 1, so the copy reaches level 2 with 0 xp
// left.
TEST_F(ModManagerTest, AnUpgradableDuplicateTurnsIntoExperienceByTheLevelsOfBoth) {
    struct Case {
        int ownedLevel, ownedXp, duplicateLevel;
        int level, xp, toNext;
    };
    for (const Case& c : {Case{5, 3, 3, 5, 7, 16}, Case{3, 1, 5, 5, 5, 16}, Case{1, 0, 1, 2, 0, 2}}) {
        SCOPED_TRACE(std::to_string(c.ownedLevel) + " + " + std::to_string(c.duplicateLevel));
        auto owned = Add(upgradable, c.ownedLevel);
        ASSERT_NE(owned, nullptr);
        owned->SetCurrentXp(c.ownedXp);
        manager->AddOwnedMod(upgradable, c.duplicateLevel);
        ASSERT_EQ(manager->Owned().size(), 1u) << "one copy per upgradable definition";
        EXPECT_EQ(owned->CurrentLevel(), c.level);
        EXPECT_EQ(owned->CurrentXp(), c.xp);
        EXPECT_EQ(owned->XpToNextLvl(), c.toNext);
        // Removing the copy lets the next row start from an empty list; otherwise its Add would
        // merge into this one.
        manager->RemoveOwnedMod(*owned, true);
        EXPECT_TRUE(manager->Owned().empty());
    }
}

// The saved record has a level and xp but no threshold. If the threshold were still zero when the
// duplicate arrived, the 1 xp gained could count as a level-up; the expected result is level 3
// with 1 of 4.
TEST_F(ModManagerTest, AJustLoadedCopyGetsItsThresholdsBeforeADuplicateAdds) {
    manager->Load(Record({CopyRecord("upgradable-test-mod", 3, 1, 0)}, {}), document);
    ASSERT_EQ(manager->Owned().size(), 1u);
    manager->AddOwnedMod(upgradable, 1);
    EXPECT_EQ(manager->Owned()[0]->CurrentLevel(), 3);
    EXPECT_EQ(manager->Owned()[0]->CurrentXp(), 1);
    EXPECT_EQ(manager->Owned()[0]->XpToNextLvl(), 4);
}

TEST_F(ModManagerTest, TemporaryCopiesStackByLevelAndEachAddIsAnnounced) {
    int changes = 0;
    Engine::Connection c = manager->OwnedModsChanged.Subscribe([&] { ++changes; });
    // The two level 3 copies are deliberately not adjacent, so the third has to find the first
    // stack past the level 2 one. Three adds therefore give three events but two stacks.
    manager->AddOwnedModList({std::make_shared<ModItem>(temporary, 3, 1), std::make_shared<ModItem>(temporary, 2, 1),
                              std::make_shared<ModItem>(temporary, 3, 1)});
    EXPECT_EQ(changes, 3);
    ASSERT_EQ(manager->Owned().size(), 2u) << "a level-2 copy beside a level-3 stack starts a second stack";
    EXPECT_EQ(manager->Owned()[0]->CurrentLevel(), 3);
    EXPECT_EQ(manager->Owned()[0]->Amount(), 2);
    EXPECT_EQ(manager->Owned()[1]->CurrentLevel(), 2);
    EXPECT_EQ(manager->Owned()[1]->Amount(), 1);
    EXPECT_EQ(manager->NotOwenedMods(), (std::vector<ModData*>{&upgradable}));
}

// Slot 2 is locked here, so the copies move between slots 0 and 1. Refused calls raise no change
// event, which is why the count is 2 after five EquipMod calls.
TEST_F(ModManagerTest, EquipFollowsTheSlotRulesAndUnequipUsesUpATemporaryUnit) {
    auto upg = Add(upgradable, 2);
    auto temp = Add(temporary, 1);
    temp->SetAmount(3);
    int equipChanges = 0;
    Engine::Connection c = manager->EquippedModChanged.Subscribe([&] { ++equipChanges; });

    manager->EquipMod(upg, 2);
    EXPECT_FALSE(manager->IsEquipped(*upg)) << "a locked slot takes nothing";
    manager->EquipMod(upg);
    manager->EquipMod(upg, 1);
    EXPECT_EQ(manager->ModSlotInfoListContainer().GetSlot(0)->GetModItem(), upg) << "equipped once";
    EXPECT_EQ(manager->ModSlotInfoListContainer().GetSlot(1)->SlotStatus, ModSlotStatus::Empty);
    // A separate object that was never added to the owned list, so the refusal comes from the
    // shared definition and not from the copy being the same one.
    auto secondUpg = std::make_shared<ModItem>(upgradable, 4, 1);
    manager->EquipMod(secondUpg, 1);
    EXPECT_FALSE(manager->IsEquipped(*secondUpg)) << "its definition is already equipped";

    manager->EquipMod(temp);
    EXPECT_EQ(manager->ModSlotInfoListContainer().GetSlot(1)->GetModItem(), temp);
    EXPECT_EQ(equipChanges, 2);

    manager->UnequipMod(*temp);
    EXPECT_FALSE(manager->IsEquipped(*temp));
    EXPECT_EQ(temp->Amount(), 2);
    // A dirty expiry marks that the next equip must start a new duration for the units left in the
    // stack.
    EXPECT_TRUE(temp->ExpireTimeDirty());
    ASSERT_EQ(manager->Owned().size(), 2u);

    temp->SetAmount(1);
    manager->EquipMod(temp);
    // This overload takes a slot index. With one unit left, unequipping removes the whole copy
    // from the owned list instead of leaving a stack of zero.
    manager->UnequipMod(1);
    EXPECT_EQ(manager->Owned().size(), 1u) << "a stack of one is used up";
    EXPECT_EQ(manager->EquippedMods(), (std::vector<ModItem*>{upg.get()}));
}

// Replacing a copy in an occupied slot must have the same effects as an explicit unequip: the
// action stops, one unit is spent and the expiry is marked for renewal.
TEST_F(ModManagerTest, ATemporaryCopyPushedOutOfItsSlotIsUnequippedSoTheRestOfItsStackStartsAFullDuration) {
    auto temp = Add(temporary, 1);  // 60 s at level 1
    temp->SetAmount(2);
    manager->EquipMod(temp, 0);
    temp->Execute(*manager);
    clock.clock().AdvanceSeconds(40);
    std::vector<std::string> lines;
    Engine::Connection stopped = temp->ModStopExcution.Subscribe([&](ModItem&) { lines.push_back("stopped"); });

    manager->EquipMod(Add(upgradable, 1), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"stopped"}));
    EXPECT_FALSE(manager->IsEquipped(*temp));
    EXPECT_EQ(temp->Amount(), 1);
    EXPECT_TRUE(temp->ExpireTimeDirty());

    // 40 of the 60 seconds were already used, so a kept expiry would leave 20. The full 60 shows
    // that the second unit has its own duration.
    manager->EquipMod(temp, 1);
    EXPECT_EQ(temp->RemainingTime(), System::TimeSpan::FromSeconds(60)) << "not the old, nearly past, expiry";

    // An upgradable copy pushed out keeps its level and amount but its in-app action stops.
    TestUpgradableMod other;
    // Needs an id of its own, since it is another instance of the same class as the fixture's
    // upgradable definition.
    other._uniqueId = "other-test-mod";
    other.hasInAppAction = true;
    auto running = std::make_shared<ModItem>(other, 1, 1);
    manager->EquipMod(running, 1);
    ASSERT_TRUE(other.IsExcutingInApp());
    // Level 3 is used so that Add returns a stack of its own. The push-out also takes the copy of
    // the local definition out of its slot before that definition is destroyed.
    manager->EquipMod(Add(temporary, 3), 1);
    EXPECT_FALSE(other.IsExcutingInApp());
    EXPECT_EQ(other.counts.inAppFinalized, 1);
    EXPECT_EQ(running->Amount(), 1);
}

// Checks both sides of the limit for a 60 second copy: still equipped at 59, gone at exactly 60.
// Advancing the clock does nothing visible until frames are stepped.
TEST_F(ModManagerTest, AnEquippedTemporaryCopyIsUnequippedAtItsExpiry) {
    auto temp = Add(temporary, 1);
    temp->SetAmount(3);
    manager->EquipMod(temp);
    clock.clock().AdvanceSeconds(59);
    TestSupport::Driver::StepFrames(2);
    EXPECT_TRUE(manager->IsEquipped(*temp));
    clock.clock().AdvanceSeconds(1);
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(manager->IsEquipped(*temp));
    EXPECT_EQ(temp->Amount(), 2);
}

// Expiry must not pull a mod away in the middle of a level. The copy is 30 seconds past its 90
// when the frames run, yet it leaves its slot only after the action has stopped and a scene load
// is announced.
TEST_F(ModManagerTest, ACopyWhoseExpiryPassesWhileItsInLevelActionRunsStaysUntilTheNextSceneLoad) {
    auto temp = Add(temporary, 2);  // 90 s
    temp->SetAmount(2);
    manager->EquipMod(temp);
    temp->Execute(*manager);
    clock.clock().AdvanceSeconds(120);
    TestSupport::Driver::StepFrames(3);
    EXPECT_TRUE(manager->IsEquipped(*temp)) << "kept while the action runs";
    temp->Stop();
    App::LevelLoaded().Invoke("Tournament1", 0);
    EXPECT_FALSE(manager->IsEquipped(*temp));
    EXPECT_EQ(temp->Amount(), 1);
}

TEST_F(ModManagerTest, PicksFollowTheDropRates) {
    upgradable._dropRate = 0;
    temporary._dropRate = 0;
    EXPECT_EQ(manager->PickRandomModData({&upgradable, &temporary}), &temporary) << "all 0: the last";
    EXPECT_EQ(manager->PickRandomModData({}), nullptr);
    EXPECT_TRUE(manager->PickMultipleRandomMods({&upgradable}, 0).empty());

    upgradable._dropRate = 1;
    temporary._dropRate = 3;
    Engine::Random::InitState(2024);
    // Weights 1 and 3 give the first mod a quarter of the picks, about 1000 of 4000. The bounds
    // allow 120 either way, and the fixed seed makes the count the same on each run.
    int first = 0;
    for (ModData* pick : manager->PickMultipleRandomMods({&upgradable, &temporary}, 4000)) first += pick == &upgradable;
    EXPECT_GT(first, 880);
    EXPECT_LT(first, 1120);

    // A zero rate loses to a positive one even in last place; the last entry is the fallback just
    // when all rates are zero.
    temporary._dropRate = 0;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(manager->PickRandomModData({&upgradable, &temporary}), &upgradable);
}

// Counted as it stands, -5 would bring the total to -3. Taken as 0, it leaves a total of 2 that
// belongs wholly to the temporary mod, so all twenty picks return it.
TEST_F(ModManagerTest, ANegativeDropRateIsReportedOnceAndCountsAsZero) {
    // The name has to be set before the picks because the reported message quotes it.
    upgradable.set_name("Mods/BrokenRate");
    upgradable._dropRate = -5;
    temporary._dropRate = 2;
    TestSupport::ExpectError("ModManager: the mod \"Mods/BrokenRate\" has a negative drop rate; it counts as 0");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(manager->PickRandomModData({&upgradable, &temporary}), &temporary);
}

TEST_F(ModManagerTest, ALoadReequipsOnTheNextFrameInSavedOrderSkippingWhatNoCopyMatches) {
    App::User()->HasSeenModsTutorial = false;
    // Of the four equipped entries, the second names a level no copy has and the third an unknown
    // id. Skipped entries use up no slot, so the first and fourth land in slots 0 and 1.
    manager->Load(Record({CopyRecord("upgradable-test-mod", 3, 1, 2), CopyRecord("temporary-test-mod", 2, 2), CopyRecord("gone-mod", 1, 1)},
                         {{"temporary-test-mod", 2}, {"upgradable-test-mod", 5}, {"gone-mod", 1}, {"upgradable-test-mod", 3}}),
                  document);
    ASSERT_EQ(manager->Owned().size(), 2u) << "an unknown id is dropped";
    EXPECT_TRUE(App::User()->HasSeenModsTutorial);
    EXPECT_TRUE(manager->EquippedMods().empty()) << "not before the next frame";
    TestSupport::Driver::StepFrames(1);
    auto& slots = manager->ModSlotInfoListContainer();
    ASSERT_NE(slots.GetSlot(0)->GetModItem(), nullptr);
    EXPECT_EQ(slots.GetSlot(0)->GetModItem()->ModInfo(), &temporary);
    ASSERT_NE(slots.GetSlot(1)->GetModItem(), nullptr);
    EXPECT_EQ(slots.GetSlot(1)->GetModItem()->ModInfo(), &upgradable);
    EXPECT_EQ(slots.GetSlot(1)->GetModItem()->CurrentXp(), 2);
}

// The copies are added in one order and equipped in the other, so finding the temporary one first
// in the record proves that slot order was written and not owned order.
TEST_F(ModManagerTest, TheRecordListsEveryCopyAndTheEquippedOnesInSlotOrder) {
    auto upg = Add(upgradable, 4);
    upg->SetCurrentXp(3);
    auto temp = Add(temporary, 2);
    manager->EquipMod(temp);
    manager->EquipMod(upg);
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(manager->Save(document));
    ASSERT_NE(record, nullptr);
    auto equipped = std::dynamic_pointer_cast<HVFramework::Core::SaveArray>(record->Get("EquippedMods"));
    ASSERT_NE(equipped, nullptr);
    ASSERT_EQ(equipped->Count(), 2u);
    auto first = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>((*equipped)[0]);
    EXPECT_EQ(HVFramework::Core::SaveValue::AsString(first->Get("ModId")), "temporary-test-mod");
    EXPECT_EQ(HVFramework::Core::SaveValue::AsInt(first->Get("ModLvl")), 2);

    // Slots are cleared before the owned list, as in the fixture's TearDown, so that whatever
    // appears after the load comes from the record alone.
    manager->ModSlotInfoListContainer().InitSlotStatus();
    while (!manager->Owned().empty()) manager->RemoveOwned(*manager->Owned().front());
    manager->Load(record, document);
    TestSupport::Driver::StepFrames(1);
    ASSERT_EQ(manager->EquippedMods().size(), 2u);
    EXPECT_EQ(manager->EquippedMods()[1]->CurrentLevel(), 4);
    EXPECT_EQ(manager->EquippedMods()[1]->CurrentXp(), 3);
    EXPECT_FALSE(manager->EquippedMods()[0]->ExpireTimeDirty()) << "the saved expiry is kept";
}

TEST_F(ModManagerTest, CheckEquippedModRefreshesTheCopysNumbersAndTheWeaponsSeeTheStatMods) {
    EXPECT_EQ(Player::Mod::CheckEquippedMod<TestUpgradableMod>(), nullptr);
    auto upg = Add(upgradable, 4);
    manager->EquipMod(upg);
    // Zeroed so that the 5 can come only from the lookup itself, which recalculates at level 4: 4
    // + 1.
    upgradable.bonus = 0;
    EXPECT_EQ(Player::Mod::CheckEquippedMod<TestUpgradableMod>(), &upgradable);
    EXPECT_FLOAT_EQ(upgradable.bonus, 5.0f) << "XPlusOne at the copy's level";

    TestSplitMod split;
    split._uniqueId = "split-test-mod";
    split._durationHours = 1;
    // The definition is a local, while the manager outlives the test body. The list entry and the
    // equipped copy both have to be gone before the end, which the last two statements see to.
    manager->_allModInfo.push_back(Engine::Ref<ModData>(&split));
    auto splitCopy = std::make_shared<ModItem>(split, 3, 1);
    manager->EquipMod(splitCopy);
    WeaponDatas::IWeaponMods* mods = WeaponDatas::WeaponContext().Mods();
    ASSERT_EQ(mods, manager) << "the weapons read the manager through the hub";
    std::vector<WeaponDatas::IStatMod*> stats = mods->EquippedStatMods();
    ASSERT_EQ(stats.size(), 1u) << "only stat mods";
    // Cleared to show that UpdateStat reaches the definition with the equipped copy's level: 3 + 5
    // = 8.
    split.shots = 0;
    stats[0]->UpdateStat();
    EXPECT_EQ(split.shots, 8);
    ASSERT_TRUE(mods->SplitShotSpreadMaxHits());
    EXPECT_FLOAT_EQ(mods->SplitShotSpreadMaxHits()->Max, 4.0f);
    // The mod stays equipped, so the spread must follow CanApplySplit at the time of the call.
    split.canSplit = false;
    EXPECT_FALSE(mods->SplitShotSpreadMaxHits());
    manager->UnequipMod(*splitCopy);
    manager->_allModInfo.pop_back();
}

TEST_F(ModManagerTest, AtStartThePacksWeaponsAreForcedAvailableWhileTournamentsAreEnabled) {
    // Installed before the first frame, because the manager's Start runs in that frame and reads
    // whether tournaments are enabled.
    auto* tournament = TestSupport::UseStandInTournamentManager();
    ASSERT_NE(tournament, nullptr);
    auto* pack = dynamic_cast<Player::Mod::Store::StoreModPackData*>(App::User()->GetPackDataById("pack_mods_weapon"));
    ASSERT_NE(pack, nullptr);
    WeaponDatas::WeaponData* weapon = pack->WeaponData();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(manager->AllEarnableWeapons(), (std::vector<WeaponDatas::WeaponData*>{weapon}));
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(weapon->ForceAvailable()) << "the shipped hub's first frame, tournaments enabled";
    tournament->isEnabled = false;
    // Called by hand to evaluate the setting again. Start writes the flag in both directions, so
    // it also withdraws an availability it granted earlier.
    manager->Start();
    EXPECT_FALSE(weapon->ForceAvailable());
    tournament->isEnabled = true;
    manager->Start();
    EXPECT_TRUE(weapon->ForceAvailable());
}

// Null is rejected with an exception, while a real view is stored and announced once.
TEST_F(ModManagerTest, SettingNoMod3DViewIsRefused) {
    EXPECT_THROW(manager->SetMod3DViewRef(nullptr), std::invalid_argument);
    int raised = 0;
    Engine::Connection c = manager->InstantiatedMod3DView.Subscribe([&] { ++raised; });
    Engine::GameObject* view = Engine::GameObject::Create("Mod3DView");
    manager->SetMod3DViewRef(view);
    EXPECT_EQ(manager->Mod3DViewInstance(), view);
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace ModTests
