#pragma once
// Player::Mod::ModSlot: one equip slot of the mod manager's authored list; ModSlotInfoList: the list.
// A slot's position in the list is its index. An Available slot is Empty or Equpped as it holds a
// copy; Subscription and Unlockable slots are always Locked (nothing here unlocks them).
//
// Authored: ModSlot "SlotType", "UnlockThreshold" (the rating a locked slot shows as needed);
// ModSlotInfoList "_modSlotList".
#include <cstdint>
#include <memory>
#include <vector>

#include "mods/mod_types.hpp"

namespace Player::Mod {

class ModItem;

class ModSlot {
public:
    static void Reflect(auto& t) {
        t.Field("SlotType", &ModSlot::SlotType).Field("UnlockThreshold", &ModSlot::UnlockThreshold);
    }

    const std::shared_ptr<ModItem>& GetModItem() const { return _modItem; }
    // Stores the copy; the status becomes Equpped, or Empty for none.
    void SetModItem(std::shared_ptr<ModItem> item);

    ModSlotType SlotType = ModSlotType::Available;
    int32_t UnlockThreshold = 0;
    ModSlotStatus SlotStatus = ModSlotStatus::Empty;

private:
    std::shared_ptr<ModItem> _modItem;
};

class ModSlotInfoList {
public:
    static void Reflect(auto& t) { t.Field("_modSlotList", &ModSlotInfoList::_modSlotList); }

    // Slots whose kind is not Subscription.
    int32_t MaxModSlots() const;
    int32_t MaxModSlotsWithSubscription() const { return static_cast<int32_t>(_modSlotList.size()); }
    // The slots that are not Locked, in slot order (borrowed).
    std::vector<ModSlot*> AvailableSlotList();
    int32_t AvailableSlotsCount();
    // The copies the slots hold, in slot order.
    std::vector<std::shared_ptr<ModItem>> EquippedMods() const;
    // The slot at the index clamped into the list; none for an empty list.
    ModSlot* GetSlot(int32_t index);
    // The first slot holding that very copy, or none.
    ModSlot* GetSlot(const ModItem* item);
    int32_t GetSlotIndex(const ModSlot* slot) const;
    bool IsSlotUnlocked(int32_t index);
    // Every slot emptied, then its status derived.
    void InitSlotStatus();
    // Available slots: Equpped or Empty by their copy; other kinds Locked, a copy they hold is
    // unequipped through the owner. A kind value outside the three throws std::out_of_range.
    void UpdateSlotStatus();

    std::vector<ModSlot> _modSlotList;
};

}  // namespace Player::Mod
