#pragma once
// Internal to the engine: the world's per-frame update lists.
#include <cstddef>
#include <vector>

namespace Engine {

class Behaviour;

// Started, enabled behaviours answering one per-frame callback, ordered by (execution order, creation id)
// at all times. Removal leaves a tombstone that keeps its key, so re-enabling finds its place in O(log n) and a
// toggle never re-sorts; additions during a pass wait until the pass ends (they run next frame).
class UpdateList {
public:
    void Add(Behaviour* b);
    void Remove(Behaviour* b);
    void Clear();
    // Calls `callback` on every behaviour in order; a failure is logged and the pass goes on.
    void Run(void (Behaviour::*callback)(), const char* what);
    size_t size() const { return entries_.size() - tombstones_; }

private:
    struct Entry {
        int order;
        int id;
        Behaviour* behaviour;  // nullptr: a tombstone
    };
    static bool Before(const Entry& e, int order, int id) { return e.order < order || (e.order == order && e.id < id); }
    void Insert(Behaviour* b);
    void Compact();
    std::vector<Entry> entries_;
    std::vector<Behaviour*> pending_;
    size_t tombstones_ = 0;
    bool running_ = false;
};

}  // namespace Engine
