/*
 * Gives each object an instance id and a slot in the global handle array, and retires that slot's
 * generation at death. MarkDead may run well before the destructor; only the destructor returns
 * the slot for reuse.
 */
#include "engine/core/object.hpp"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {
int nextInstanceId = 1;
std::uint32_t slotCount = 0, slotCapacity = 0;
// Never freed, like the slot array (see object.hpp).
std::vector<std::uint32_t>& FreeSlots() {
    static auto* slots = new std::vector<std::uint32_t>();
    return *slots;
}

std::uint32_t AcquireSlot(Object* object) {
    auto& freeSlots = FreeSlots();
    std::uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        if (slotCount == slotCapacity) {
            // Grows from 1024 by doubling; only the first slotCount entries have ever been used
            // and need copying.
            std::uint32_t capacity = slotCapacity ? slotCapacity * 2 : 1024;
            auto* grown = new detail::HandleSlot[capacity];
            std::copy(detail::handleSlots, detail::handleSlots + slotCount, grown);
            // Handles index the array afresh on every read, so nothing points into the old one.
            delete[] detail::handleSlots;
            detail::handleSlots = grown;
            slotCapacity = capacity;
        }
        slot = slotCount++;
    }
    detail::handleSlots[slot].object = object;
    return slot;
}
}  // namespace

Object::Object() : Object(std::string()) {}
// Relies on the declaration order of the members: slot_ must be set before generation_ reads that
// slot.
Object::Object(std::string name)
    : name_(std::move(name)),
      instanceId_(nextInstanceId++),
      slot_(AcquireSlot(this)),
      generation_(detail::handleSlots[slot_].generation) {}

Object::~Object() {
    MarkDead();
    FreeSlots().push_back(slot_);
}

void Object::MarkDead() {
    auto& s = detail::handleSlots[slot_];
    // Already dead, as when the destructor follows an earlier MarkDead; a second increment would
    // be needless.
    if (s.generation != generation_) return;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // 0 never names a live object
    s.object = nullptr;
}

void Object::ResetInstanceIds() { nextInstanceId = 1; }

}  // namespace Engine
