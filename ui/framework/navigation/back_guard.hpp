#pragma once
// The navigator's back guard: a multicast predicate. Windows either replace it (Set) and clear it again,
// or add their own predicate and remove it again. Asking runs every member in the order added and the
// answer of the last one counts; an unset guard allows going back.
#include <functional>
#include <utility>
#include <vector>

namespace Kestrova::UI::Menus {

class BackGuard {
public:
    using Predicate = std::function<bool()>;
    using Id = long long;

    // Replaces every member with `predicate` (none clears the guard).
    void Set(Predicate predicate) {
        _members.clear();
        if (predicate) Add(std::move(predicate));
    }
    Id Add(Predicate predicate) {
        _members.emplace_back(++_nextId, std::move(predicate));
        return _nextId;
    }
    void Remove(Id id) {
        std::erase_if(_members, [id](const auto& member) { return member.first == id; });
    }
    void Clear() { _members.clear(); }
    bool IsSet() const { return !_members.empty(); }
    // Going back is allowed: true when unset, else the last member's answer (every member runs).
    bool Allows() const {
        if (_members.empty()) return true;
        auto members = _members;  // a member may change the guard while it answers
        bool answer = true;
        for (const auto& member : members) answer = member.second();
        return answer;
    }

private:
    std::vector<std::pair<Id, Predicate>> _members;
    Id _nextId = 0;
};

}  // namespace Kestrova::UI::Menus
