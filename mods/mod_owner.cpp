/*
 * Routes every question about the mods' owner through one shared pointer: ModOwner() hands out
 * what SetModOwner stored and otherwise a do-nothing owner, so callers get a usable reference
 * without a null test. The recording owner answers from plain lists its user fills, matching
 * copies by address.
 */
#include "mods/mod_owner.hpp"

#include <algorithm>

#include "mods/mod_data.hpp"
#include "mods/mod_item.hpp"

namespace Player::Mod {

namespace {

// Owns nothing: no copy is equipped, no definition is known.
class NoModOwner final : public IModOwner {
public:
    bool IsEquipped(const ModItem&) const override { return false; }
    void UnequipMod(ModItem&) override {}
    bool RemoveOwned(const ModItem&) override { return false; }
    ModData* GetModFromId(std::string_view) const override { return nullptr; }
    Engine::Behaviour* Host() const override { return nullptr; }
    std::vector<ModItem*> EquippedMods() const override { return {}; }
    std::vector<std::shared_ptr<ModItem>> OwnedMods() const override { return {}; }
};

NoModOwner gNoOwner;
IModOwner* gOwner = nullptr;

}  // namespace

IModOwner& ModOwner() { return gOwner ? *gOwner : gNoOwner; }

void SetModOwner(IModOwner* owner) { gOwner = owner; }

bool RecordingModOwner::IsEquipped(const ModItem& item) const {
    return std::find(equipped.begin(), equipped.end(), &item) != equipped.end();
}

void RecordingModOwner::UnequipMod(ModItem& item) {
    // Recorded before the equipped test, so a call for a copy that is not equipped is still
    // listed, though nothing else happens to it.
    unequipped.push_back(&item);
    auto it = std::find(equipped.begin(), equipped.end(), &item);
    if (it == equipped.end()) return;
    item.Stop();
    equipped.erase(it);
    if (item.ModType() == ModType::Temporary) {
        item.SetAmount(item.Amount() - 1);
        item.SetExpireTimeDirty(true);
    }
}

bool RecordingModOwner::RemoveOwned(const ModItem& item) {
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &item; });
    if (it == owned.end()) return false;
    // Drops the list's shared pointer; if that was the last one, the copy is destroyed and the
    // caller's reference dangles.
    owned.erase(it);
    return true;
}

ModData* RecordingModOwner::GetModFromId(std::string_view uniqueId) const {
    for (ModData* data : definitions)
        if (data && data->UniqueId() == uniqueId) return data;
    return nullptr;
}

}  // namespace Player::Mod
