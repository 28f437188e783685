/*
 * Drives the slot list directly: ShippedShape builds four slots by type and derives their
 * statuses, and the tests then read counts, look slots up, and put copies in or take them out. A
 * slot's status follows from its type and its content, so the tests compare it after a derivation
 * or after SetModItem.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "mods/mod_slot.hpp"
#include "tests/mods/mod_fixture.hpp"

namespace ModTests {
namespace {

using Player::Mod::ModSlot;
using Player::Mod::ModSlotInfoList;
using Player::Mod::ModSlotStatus;
using Player::Mod::ModSlotType;

// Available, Available, Subscription, Unlockable, statuses derived.
ModSlotInfoList ShippedShape() {
    ModSlotInfoList list;
    for (ModSlotType type : {ModSlotType::Available, ModSlotType::Available, ModSlotType::Subscription,
                             ModSlotType::Unlockable}) {
        ModSlot slot;
        slot.SlotType = type;
        list._modSlotList.push_back(slot);
    }
    // Has to follow the last push: the slots carry just a type until this call derives their
    // status.
    list.InitSlotStatus();
    return list;
}

TEST_F(ModTest, OnlyAvailableSlotsAreUsableAndIndexesClampIntoTheList) {
    ModSlotInfoList list = ShippedShape();
    // Of four slots, 3 leaves out the Subscription one, 4 counts it, and 2 are Available.
    EXPECT_EQ(list.MaxModSlots(), 3);
    EXPECT_EQ(list.MaxModSlotsWithSubscription(), 4);
    EXPECT_EQ(list.AvailableSlotsCount(), 2);
    const std::vector<ModSlotStatus> statuses = {ModSlotStatus::Empty, ModSlotStatus::Empty, ModSlotStatus::Locked,
                                                 ModSlotStatus::Locked};
    for (size_t i = 0; i < statuses.size(); ++i) EXPECT_EQ(list._modSlotList[i].SlotStatus, statuses[i]) << i;

    // Index 7 clamps to 3 and -1 to 0, so a non-null slot does not prove that the index was in
    // range.
    EXPECT_EQ(list.GetSlot(7), &list._modSlotList.back());
    EXPECT_EQ(list.GetSlot(-1), &list._modSlotList.front());
    EXPECT_TRUE(list.IsSlotUnlocked(1));
    EXPECT_FALSE(list.IsSlotUnlocked(2));
    EXPECT_FALSE(list.IsSlotUnlocked(9)) << "the clamped index is the last, locked slot";
    EXPECT_EQ(list.GetSlotIndex(list.GetSlot(1)), 1);
    ModSlot stray;
    EXPECT_EQ(list.GetSlotIndex(&stray), -1);
    // An empty list has no slot to clamp to, hence null.
    EXPECT_EQ(ModSlotInfoList{}.GetSlot(0), nullptr);
}

TEST_F(ModTest, SlotsListTheirCopiesInSlotOrderAndFindTheSlotOfACopy) {
    ModSlotInfoList list = ShippedShape();
    auto first = Own(upgradable);
    auto second = Own(temporary);
    // Slot 1 is filled before slot 0 so that slot order and equip order differ.
    list.GetSlot(1)->SetModItem(first);
    EXPECT_EQ(list.GetSlot(1)->SlotStatus, ModSlotStatus::Equpped);
    EXPECT_EQ(list.EquippedMods(), (std::vector<std::shared_ptr<Player::Mod::ModItem>>{first}));
    list.GetSlot(0)->SetModItem(second);
    EXPECT_EQ(list.EquippedMods(), (std::vector<std::shared_ptr<Player::Mod::ModItem>>{second, first}));
    EXPECT_EQ(list.GetSlot(first.get()), list.GetSlot(1));
    EXPECT_EQ(list.GetSlot(static_cast<const Player::Mod::ModItem*>(nullptr)), nullptr);
    // A new copy of the same definition sits in no slot: the lookup goes by copy, not by kind.
    EXPECT_EQ(list.GetSlot(Own(upgradable).get()), nullptr);

    list.GetSlot(1)->SetModItem(nullptr);
    EXPECT_EQ(list.GetSlot(1)->SlotStatus, ModSlotStatus::Empty);
    // Slot 0 still holds second here; this call is what empties it.
    list.InitSlotStatus();
    EXPECT_TRUE(list.EquippedMods().empty());
    EXPECT_EQ(list.AvailableSlotsCount(), 2);
}

TEST_F(ModTest, ACopyInALockedSlotIsUnequippedAndAnUnknownKindIsRefused) {
    ModSlotInfoList list = ShippedShape();
    auto item = Own(upgradable);
    // The slot is filled directly below, so the owner's equipped list is filled by hand to match.
    owner.equipped.push_back(item.get());
    list.GetSlot(3)->SetModItem(item);
    list.UpdateSlotStatus();
    EXPECT_EQ(list.GetSlot(3)->SlotStatus, ModSlotStatus::Locked);
    EXPECT_EQ(owner.unequipped, (std::vector<Player::Mod::ModItem*>{item.get()}));

    // A type the update does not know throws instead of falling back to some status.
    list._modSlotList[0].SlotType = static_cast<ModSlotType>(5);
    EXPECT_THROW(list.UpdateSlotStatus(), std::out_of_range);
}

}  // namespace
}  // namespace ModTests
