#pragma once
// What an owned copy and a definition need of the mods' owner (the mod manager): whether a copy is
// equipped, unequipping it, taking it out of the owned list, finding a definition by id, and the
// component on which the owner's tasks run. The manager installs itself with SetModOwner; until
// one is installed, the built-in owner holds no mods and equips nothing.
#include <memory>
#include <string_view>
#include <vector>

#include "game/state/app/app.hpp"
#include "mods/mod_item.hpp"

namespace Engine {
class Behaviour;
}

namespace Player::Mod {

class ModData;
class ModItem;

class IModOwner {
public:
    virtual ~IModOwner() = default;
    virtual bool IsEquipped(const ModItem& item) const = 0;
    // Stops the copy, frees its slot and, for a temporary copy, uses up one unit.
    virtual void UnequipMod(ModItem& item) = 0;
    // Takes the copy out of the owned list; false when it was not there.
    virtual bool RemoveOwned(const ModItem& item) = 0;
    // The definition with that unique id, or none (borrowed).
    virtual ModData* GetModFromId(std::string_view uniqueId) const = 0;
    // The component that hosts the owner's tasks (in-app actions, expiry watches); none when absent.
    virtual Engine::Behaviour* Host() const = 0;
    // The equipped copies in slot order (borrowed, a new list) and the owned copies in order of
    // acquisition; the in-level runner and CheckEquippedMod read these.
    virtual std::vector<ModItem*> EquippedMods() const = 0;
    virtual std::vector<std::shared_ptr<ModItem>> OwnedMods() const = 0;
};

// The first equipped copy (slot order) whose definition is a T: its numbers are refreshed for the
// copy's level and the definition is handed out when mods are allowed; none otherwise. The level's
// kind is not tested here: the callers ask only where mods act.
template <class T>
T* CheckEquippedMod();

// The installed owner (the built-in empty one when none is installed). Borrowed: the installer
// uninstalls it (SetModOwner(nullptr)) before it goes.
IModOwner& ModOwner();
void SetModOwner(IModOwner* owner);

// A settable owner for tests and for running without a manager: the lists are the test's; an
// unequip is recorded and does what the manager does (the copy leaves the equipped list, stops, and
// a temporary copy loses one unit and needs a new expiry time).
class RecordingModOwner final : public IModOwner {
public:
    bool IsEquipped(const ModItem& item) const override;
    void UnequipMod(ModItem& item) override;
    bool RemoveOwned(const ModItem& item) override;
    ModData* GetModFromId(std::string_view uniqueId) const override;
    Engine::Behaviour* Host() const override { return host; }
    std::vector<ModItem*> EquippedMods() const override { return equipped; }
    std::vector<std::shared_ptr<ModItem>> OwnedMods() const override { return owned; }

    std::vector<ModItem*> equipped;            // borrowed
    std::vector<std::shared_ptr<ModItem>> owned;
    std::vector<ModData*> definitions;         // borrowed
    Engine::Behaviour* host = nullptr;         // borrowed
    std::vector<ModItem*> unequipped;          // every UnequipMod call, in order
};

template <class T>
T* CheckEquippedMod() {
    for (ModItem* item : ModOwner().EquippedMods()) {
        if (!item) continue;
        auto* data = dynamic_cast<T*>(item->ModInfo());
        if (!data) continue;
        item->UpdateStat();
        return ::App::AllowMod ? data : nullptr;
    }
    return nullptr;
}

}  // namespace Player::Mod
