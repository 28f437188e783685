/*
 * Keeps each slot's status in step with the copy it holds and answers the list's questions by
 * walking the slots in order. SetModItem sets the status from the copy alone, whatever the slot's
 * kind, while UpdateSlotStatus goes by the kind first. The slot pointers handed out point into the
 * vector, so they last only until the list is resized or replaced.
 */
#include "mods/mod_slot.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "mods/mod_item.hpp"
#include "mods/mod_owner.hpp"

namespace Player::Mod {

void ModSlot::SetModItem(std::shared_ptr<ModItem> item) {
    _modItem = std::move(item);
    SlotStatus = _modItem ? ModSlotStatus::Equpped : ModSlotStatus::Empty;
}

int32_t ModSlotInfoList::MaxModSlots() const {
    // Goes by kind, not status: a locked Unlockable slot counts here, yet AvailableSlotList leaves
    // it out.
    return static_cast<int32_t>(std::count_if(_modSlotList.begin(), _modSlotList.end(),
                                              [](const ModSlot& s) { return s.SlotType != ModSlotType::Subscription; }));
}

std::vector<ModSlot*> ModSlotInfoList::AvailableSlotList() {
    std::vector<ModSlot*> slots;
    for (ModSlot& slot : _modSlotList)
        if (slot.SlotStatus != ModSlotStatus::Locked) slots.push_back(&slot);
    return slots;
}

int32_t ModSlotInfoList::AvailableSlotsCount() { return static_cast<int32_t>(AvailableSlotList().size()); }

std::vector<std::shared_ptr<ModItem>> ModSlotInfoList::EquippedMods() const {
    std::vector<std::shared_ptr<ModItem>> items;
    for (const ModSlot& slot : _modSlotList)
        if (slot.GetModItem()) items.push_back(slot.GetModItem());
    return items;
}

// With three slots, index -1 gives the first and 7 the third, so a non-null result does not prove
// that the index was in range.
ModSlot* ModSlotInfoList::GetSlot(int32_t index) {
    if (_modSlotList.empty()) return nullptr;
    const auto last = static_cast<int32_t>(_modSlotList.size()) - 1;
    return &_modSlotList[static_cast<size_t>(std::clamp(index, 0, last))];
}

ModSlot* ModSlotInfoList::GetSlot(const ModItem* item) {
    if (!item) return nullptr;
    for (ModSlot& slot : _modSlotList)
        if (slot.GetModItem().get() == item) return &slot;
    return nullptr;
}

// Compares addresses, so the pointer must come from this very list; a copied slot or null gives
// -1.
int32_t ModSlotInfoList::GetSlotIndex(const ModSlot* slot) const {
    for (size_t i = 0; i < _modSlotList.size(); ++i)
        if (&_modSlotList[i] == slot) return static_cast<int32_t>(i);
    return -1;
}

bool ModSlotInfoList::IsSlotUnlocked(int32_t index) {
    ModSlot* slot = GetSlot(index);
    return slot && slot->SlotStatus != ModSlotStatus::Locked;
}

void ModSlotInfoList::InitSlotStatus() {
    for (ModSlot& slot : _modSlotList) {
        // Lets go of the copy without telling the owner, so the UpdateSlotStatus call below finds
        // nothing to unequip.
        slot.SetModItem(nullptr);
        slot.SlotStatus = ModSlotStatus::Empty;
    }
    UpdateSlotStatus();
}

void ModSlotInfoList::UpdateSlotStatus() {
    for (ModSlot& slot : _modSlotList) {
        switch (slot.SlotType) {
            case ModSlotType::Available:
                slot.SlotStatus = slot.GetModItem() ? ModSlotStatus::Equpped : ModSlotStatus::Empty;
                break;
            case ModSlotType::Subscription:
            case ModSlotType::Unlockable:
                slot.SlotStatus = ModSlotStatus::Locked;
                // The shared pointer is copied, not referenced, so the mod stays alive through the
                // call even if the slot is emptied meanwhile.
                if (auto item = slot.GetModItem()) ModOwner().UnequipMod(*item);
                break;
            default:
                throw std::out_of_range("ModSlotType " + std::to_string(static_cast<int32_t>(slot.SlotType)) +
                                        " is not a slot kind");
        }
    }
}

}  // namespace Player::Mod
