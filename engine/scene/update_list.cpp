/*
 * Holds behaviours in a list sorted by execution order and then instance id, and calls one member
 * function on each of them per pass. Run walks the entries by index, so Add and Remove must not
 * shift them meanwhile: Add parks newcomers in pending_ until the pass ends, and Remove only
 * empties the slot. Compact later drops the emptied slots once they outnumber the live ones.
 */
#include "engine/scene/internal/update_list.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

namespace Engine {

void UpdateList::Add(Behaviour* b) {
    if (running_) {
        pending_.push_back(b);
        return;
    }
    Insert(b);
}

void UpdateList::Insert(Behaviour* b) {
    const int order = b->type().executionOrder, id = b->GetInstanceID();
    auto it = std::lower_bound(entries_.begin(), entries_.end(), 0,
                               [&](const Entry& e, int) { return Before(e, order, id); });
    // An existing entry with this order and id is reused, so a behaviour never gets two slots, and
    // one removed and added again gets its old place back.
    if (it != entries_.end() && it->order == order && it->id == id) {
        // Its own tombstone (ids are unique while the world lives).
        if (!it->behaviour) --tombstones_;
        it->behaviour = b;
        return;
    }
    entries_.insert(it, Entry{order, id, b});
}

void UpdateList::Remove(Behaviour* b) {
    // A behaviour added during the running pass is not in entries_ yet, so taking it out of
    // pending_ is enough.
    if (auto p = std::find(pending_.begin(), pending_.end(), b); p != pending_.end()) {
        pending_.erase(p);
        return;
    }
    const int order = b->type().executionOrder, id = b->GetInstanceID();
    auto it = std::lower_bound(entries_.begin(), entries_.end(), 0,
                               [&](const Entry& e, int) { return Before(e, order, id); });
    if (it == entries_.end() || it->behaviour != b) return;
    it->behaviour = nullptr;
    ++tombstones_;
    // With 65 tombstones, 100 entries are compacted (130 > 100) but 200 are not (130 < 200).
    if (!running_ && tombstones_ > 64 && tombstones_ * 2 > entries_.size()) Compact();
}

void UpdateList::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.behaviour == nullptr; });
    tombstones_ = 0;
}

void UpdateList::Clear() {
    entries_.clear();
    pending_.clear();
    tombstones_ = 0;
    running_ = false;
}

void UpdateList::Run(void (Behaviour::*callback)(), const char* what) {
    running_ = true;
    // Entries never move during the pass: additions are pending and removals leave tombstones.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = entries_[i].behaviour;
        if (!b) continue;
        // The try costs nothing when nothing throws.
        try {
            (b->*callback)();
        } catch (const std::exception& e) {
            // A destroyed behaviour's entry is a tombstone by now, so the entry names it only while alive.
            Debug::LogCallbackFailure(entries_[i].behaviour, what, e.what());
        } catch (...) {
            Debug::LogCallbackFailure(entries_[i].behaviour, what, "unknown failure");
        }
    }
    // Cleared before the merge; the pending behaviours get their first call in the next pass.
    running_ = false;
    if (!pending_.empty()) {
        auto pending = std::move(pending_);
        pending_.clear();
        for (Behaviour* b : pending) Insert(b);
    }
    if (tombstones_ > 64 && tombstones_ * 2 > entries_.size()) Compact();
}

}  // namespace Engine
