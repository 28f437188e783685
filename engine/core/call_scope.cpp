#include "engine/core/call_scope.hpp"

#include <vector>

#include "engine/core/object.hpp"

namespace Engine::detail {
namespace {
std::vector<std::unique_ptr<Object>>& Graveyard() {
    static auto* graveyard = new std::vector<std::unique_ptr<Object>>();
    return *graveyard;
}
}  // namespace

void Bury(std::unique_ptr<Object> object) {
    if (!object) return;
    Graveyard().push_back(std::move(object));
    graveyardFull = true;
    if (callDepth == 0) FlushGraveyard();
}

void FlushGraveyard() {
    // A destructor may release handles or connections, even bury another object: loop until empty, and
    // hold a scope meanwhile so nothing is freed under a destructor that is still running.
    ++callDepth;
    auto& graveyard = Graveyard();
    while (!graveyard.empty()) {
        auto dead = std::move(graveyard);
        graveyard.clear();
        dead.clear();
    }
    graveyardFull = false;
    --callDepth;
}

}  // namespace Engine::detail
