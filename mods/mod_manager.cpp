/*
 * Keeps the list of owned copies and the slots they are equipped in, and is the one place where
 * both change together. Won copies enter through AddOwnedMod, which merges duplicates;
 * RemoveOwnedMod only lowers a copy's amount, and the copy leaves the list through RemoveOwned.
 * Equipping places a shared pointer from that list into a slot and starts its definition's action,
 * while unequipping stops it and uses up one unit of a temporary stack. The weapons and the hub
 * ask about the slots through small query methods. Load rebuilds the owned list at once but equips
 * one frame later, through the same EquipMod rules as in play.
 */
#include "mods/mod_manager.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/reset_hooks.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "mods/mod_data.hpp"
#include "mods/mod_item.hpp"
#include "mods/store/store_mod_pack_data.hpp"

namespace Player::Mod {

using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using HVFramework::Core::SaveValuePtr;

namespace {

// Definitions whose negative drop rate was already reported this run.
std::set<const ModData*>& ReportedNegativeRates() {
    static std::set<const ModData*> reported;
    return reported;
}
// The constant exists only so that the registration runs during static initialization; nothing
// reads it.
[[maybe_unused]] const bool kReportedReset =
    Engine::RegisterResetHook("Mods.NegativeRates", [] { ReportedNegativeRates().clear(); });

// The rate used for drawing, never below 0. The set's insert returns true only the first time a
// definition is seen, so repeated draws do not repeat the error.
int32_t EffectiveRate(const ModData& data) {
    if (data.DropRate() >= 0) return data.DropRate();
    if (ReportedNegativeRates().insert(&data).second)
        Engine::Debug::LogError("ModManager: the mod \"" + data.name() + "\" has a negative drop rate; it counts as 0");
    return 0;
}

}  // namespace

// One equipped stat mod as the weapons use it: the copy's numbers are refreshed before it applies.
class ModManager::StatModUse final : public WeaponDatas::IStatMod {
public:
    StatModUse(std::shared_ptr<ModItem> item, Interface::IStatModData& stat) : _item(std::move(item)), _stat(stat) {}
    void UpdateStat() override { _item->UpdateStat(); }
    WeaponDatas::IParams& ApplyMod(WeaponDatas::IParams& params) override { return _stat.ApplyMod(params); }

private:
    // Shared, so the copy stays alive as long as this use does, even if it is unequipped or leaves
    // the owned list in between.
    std::shared_ptr<ModItem> _item;
    Interface::IStatModData& _stat;
};

ModManager::ModManager() = default;
ModManager::~ModManager() {
    // Gives up ownership only while this manager is still the installed one, so a manager that
    // replaced it keeps its place. OnDestroy makes the same test, and whichever runs second finds
    // nothing left to do.
    if (&ModOwner() == this) SetModOwner(nullptr);
}

void ModManager::Awake() {
    // Until this has run there is no downloader, and IsReady, IsCached and Request answer false.
    _modDownloader = std::make_shared<ModBundleDownloader>();
    SetModOwner(this);
    _modSlotListContanier.InitSlotStatus();
}

void ModManager::Start() {
    // Off the hub (tests, tools) there are no tournaments and no store: nothing to make available.
    if (!App::IsVaild()) return;
    Hub::ITournamentManager* tournament = App::TournamentManager();
    // Without a tournament manager this is false, and the loop still runs: the weapons are then
    // explicitly set to not available rather than left as they were.
    const bool available = App::AllowMod && tournament && tournament->IsEnabled();
    for (WeaponDatas::WeaponData* weapon : AllEarnableWeapons()) weapon->SetForceAvailable(available);
}

void ModManager::OnDestroy() {
    if (&ModOwner() == this) SetModOwner(nullptr);
}

// ---- queries ----

std::vector<ModData*> ModManager::AllModInfos() const {
    std::vector<ModData*> list;
    for (const auto& data : _allModInfo)
        if (data) list.push_back(data.get());
    return list;
}

// Ownership counts at any level, since the search is given no level. The second search drops a
// definition that is authored twice.
std::vector<ModData*> ModManager::NotOwenedMods() const {
    std::vector<ModData*> list;
    for (ModData* data : AllModInfos()) {
        if (FindOwned(data, std::nullopt)) continue;
        if (std::find(list.begin(), list.end(), data) == list.end()) list.push_back(data);
    }
    return list;
}

// Returns an empty list off the hub or without a store. Store items that are not mod packs,
// missing entries and entries that are not weapons are passed over.
std::vector<WeaponDatas::WeaponData*> ModManager::AllEarnableWeapons() const {
    std::vector<WeaponDatas::WeaponData*> weapons;
    Hub::IStoreManager* store = App::IsVaild() ? App::Store() : nullptr;
    if (!store) return weapons;
    for (::Store::IBuyable* item : store->Items()) {
        auto* pack = dynamic_cast<Store::StoreModPackData*>(item);
        if (!pack) continue;
        for (const auto& entry : pack->Items()) {
            auto* weapon = entry.IsMissing() ? nullptr : dynamic_cast<WeaponDatas::WeaponData*>(entry.Item());
            if (weapon && std::find(weapons.begin(), weapons.end(), weapon) == weapons.end()) weapons.push_back(weapon);
        }
    }
    return weapons;
}

bool ModManager::IsReady() const { return _modDownloader && _modDownloader->IsReady(); }
bool ModManager::IsCached() const { return _modDownloader && _modDownloader->IsCached(); }
bool ModManager::Request() { return _modDownloader && _modDownloader->Request(); }
void ModManager::Cache() {
    if (_modDownloader) _modDownloader->Cache();
}

void ModManager::SetMod3DViewRef(Engine::GameObject* view) {
    if (!view) throw std::invalid_argument("ModManager: Tried to Set a NullRef as the Mod3DViewInstance.");
    // Stored before the event is raised, so listeners can already read the new view from the
    // manager.
    _mod3DViewInstance = view;
    InstantiatedMod3DView.Invoke();
}

// Finds by definition, and by level too when one is given. Upgradable copies are looked up without
// a level because there is one per definition; temporary ones with it, because each level has its
// own stack. The returned shared pointer keeps the copy alive even if it is then removed from the
// list.
std::shared_ptr<ModItem> ModManager::FindOwned(const ModData* modInfo, std::optional<int32_t> level) const {
    for (const auto& item : _ownedMods)
        if (item && item->ModInfo() == modInfo && (!level || item->CurrentLevel() == *level)) return item;
    return nullptr;
}

// ---- owned copies ----

void ModManager::AddOwnedMod(ModData& modInfo, int32_t modLevel) {
    switch (modInfo.ModType()) {
        case ModType::Upgradable:
            AddOwnedUpgMod(modInfo, modLevel);
            break;
        case ModType::Temporary:
            AddOwnedTempMod(modInfo, modLevel);
            break;
        default:
            throw std::invalid_argument("ModManager.AddOwnedMod: Invalid mod type!");
    }
    OwnedModsChanged.Invoke();
}

// Merges a won upgradable copy so that the higher level is kept and the lower copy turns into
// experience. Owned at 3 and won at 2: the level stays 3 and the level 2 award is added. Owned at
// 2 and won at 5: the level becomes 5 and the level 2 award is added.
void ModManager::AddOwnedUpgMod(ModData& modInfo, int32_t modLevel) {
    std::shared_ptr<ModItem> owned = FindOwned(&modInfo, std::nullopt);
    // Built even when the mod is already owned, because its refreshed numbers tell what a copy of
    // the won level awards; in that case it is dropped at the end.
    auto added = std::make_shared<ModItem>(modInfo, modLevel, 1);
    added->UpdateStat();
    if (!owned) {
        _ownedMods.push_back(added);
        return;
    }
    const int32_t award = added->AwardXp();
    owned->UpdateStat();
    if (owned->CurrentLevel() >= modLevel) {
        owned->SetCurrentXp(owned->CurrentXp() + award);
    } else {
        // Must be read before the level is set, since setting the level refreshes the numbers and
        // the award would then be that of the new level.
        const int32_t oldAward = owned->AwardXp();
        owned->SetCurrentLevel(modLevel);
        owned->SetCurrentXp(owned->CurrentXp() + oldAward);
    }
}

void ModManager::AddOwnedTempMod(ModData& modInfo, int32_t modLevel) {
    if (std::shared_ptr<ModItem> owned = FindOwned(&modInfo, modLevel)) {
        owned->SetAmount(owned->Amount() + 1);
        return;
    }
    _ownedMods.push_back(std::make_shared<ModItem>(modInfo, modLevel, 1));
}

void ModManager::AddOwnedModList(const std::vector<std::shared_ptr<ModItem>>& modList) {
    for (const auto& item : modList)
        if (item && item->ModInfo()) AddOwnedMod(*item->ModInfo(), item->CurrentLevel());
}

// The given copy only names what to remove: the owned one is found by definition, and for a
// temporary mod also by level, so a probe that was never owned works too. With a stack of 3, the
// amount becomes 2, or 0 when ignoreAmount is set.
void ModManager::RemoveOwnedMod(const ModItem& mod, bool ignoreAmount) {
    if (!mod.ModInfo()) return;
    std::shared_ptr<ModItem> owned;
    if (mod.ModType() == ModType::Temporary)
        owned = FindOwned(mod.ModInfo(), mod.CurrentLevel());
    else if (mod.ModType() == ModType::Upgradable)
        owned = FindOwned(mod.ModInfo(), std::nullopt);
    if (!owned) return;
    // At 0 the copy takes itself out of the list during this call; the local shared pointer keeps
    // it alive until the call is over.
    owned->SetAmount(ignoreAmount ? 0 : owned->Amount() - 1);
    OwnedModsChanged.Invoke();
}

void ModManager::RemoveOwnedMod(ModData& modInfo, bool ignoreAmount, int32_t modLevel) {
    auto probe = std::make_shared<ModItem>(modInfo, modLevel, 1);
    RemoveOwnedMod(*probe, ignoreAmount);
}

void ModManager::RemoveOwnedModList(const std::vector<std::shared_ptr<ModItem>>& modItems) {
    for (const auto& item : modItems)
        if (item) RemoveOwnedMod(*item, false);
}

bool ModManager::RemoveOwned(const ModItem& item) {
    // Compares addresses, not definition and level, so only this very copy is taken out. Erasing
    // drops the list's hold on it, so a caller that still uses the copy afterwards must hold its
    // own shared pointer.
    auto it = std::find_if(_ownedMods.begin(), _ownedMods.end(), [&](const auto& p) { return p.get() == &item; });
    if (it == _ownedMods.end()) return false;
    _ownedMods.erase(it);
    return true;
}

// ---- equipping ----

bool ModManager::IsEquipped(const ModItem& item) const {
    for (const ModSlot& slot : _modSlotListContanier._modSlotList)
        if (slot.GetModItem().get() == &item) return true;
    return false;
}

std::vector<ModItem*> ModManager::EquippedMods() const {
    std::vector<ModItem*> list;
    for (const auto& item : _modSlotListContanier.EquippedMods()) list.push_back(item.get());
    return list;
}

void ModManager::EquipMod(const std::shared_ptr<ModItem>& modItem, ModSlot* slot) {
    if (!modItem || !modItem->ModInfo() || IsEquipped(*modItem)) return;
    // Compares definitions, so two levels of the same temporary mod cannot be equipped side by
    // side.
    for (ModItem* equipped : EquippedMods())
        if (equipped->ModInfo() == modItem->ModInfo()) return;
    if (!slot || slot->SlotStatus == ModSlotStatus::Locked) return;
    // A temporary copy pushed out of its slot is unequipped as any other (stopped, one unit used,
    // expiry to be set anew), so the rest of its stack starts a full duration at its next equip.
    if (const std::shared_ptr<ModItem> replaced = slot->GetModItem()) {
        if (replaced->ModType() == ModType::Temporary)
            UnequipSlotMod(slot);
        else
            replaced->Stop();  // its actions must not outlive its place in the slot
    }
    // The order matters: the slot is filled first, then a temporary copy's timer is set up, then
    // listeners are told, and only then does the action start. Listeners therefore see the copy in
    // its slot with its timer prepared. Replacing a temporary copy raises EquippedModChanged
    // twice, once from its unequip and once here.
    slot->SetModItem(modItem);
    if (modItem->ModType() == ModType::Temporary) modItem->ModInfo()->InitExpireTimer(*modItem, *this);
    EquippedModChanged.Invoke();
    modItem->ModInfo()->ExcuteInAppAction(*modItem, this);
}

void ModManager::EquipMod(const std::shared_ptr<ModItem>& modItem, int32_t slotIndex) {
    EquipMod(modItem, _modSlotListContanier.GetSlot(slotIndex));
}

void ModManager::EquipMod(const std::shared_ptr<ModItem>& modItem) {
    // Only the first empty slot is tried; if the rules refuse the copy there, nothing happens.
    for (ModSlot* slot : _modSlotListContanier.AvailableSlotList()) {
        if (slot->SlotStatus == ModSlotStatus::Empty) {
            EquipMod(modItem, slot);
            return;
        }
    }
}

void ModManager::UnequipMod(ModItem& item) { UnequipSlotMod(_modSlotListContanier.GetSlot(&item)); }

void ModManager::UnequipMod(int32_t slotIndex) { UnequipSlotMod(_modSlotListContanier.GetSlot(slotIndex)); }

// Does nothing for no slot or an empty one, so callers may pass a failed lookup straight in.
void ModManager::UnequipSlotMod(ModSlot* slot) {
    if (!slot || !slot->GetModItem()) return;
    // Held by a local pointer because both the slot and the owned list may let go of the copy
    // below.
    std::shared_ptr<ModItem> item = slot->GetModItem();
    item->Stop();
    // Emptied before the amount drops, so that a copy reaching 0 is no longer found in a slot
    // while it cleans itself away.
    slot->SetModItem(nullptr);
    if (item->ModType() == ModType::Temporary) {
        RemoveOwnedMod(*item, false);
        // Marks what is left of the stack, so its next equip fixes a new expiry time instead of
        // going on with the used one.
        item->SetExpireTimeDirty(true);
    }
    EquippedModChanged.Invoke();
}

void ModManager::TriggerAvailableSlotsChanged() {
    _modSlotListContanier.UpdateSlotStatus();
    AvailableSlotsChanged.Invoke();
}

// ---- picks ----

ModData* ModManager::PickRandomModData(const std::vector<ModData*>& modInfoList) {
    std::vector<std::pair<ModData*, int32_t>> ordered;
    for (ModData* data : modInfoList)
        if (data) ordered.emplace_back(data, EffectiveRate(*data));
    // The stable sort keeps the given order among equal rates, so with all rates 0 the last listed
    // definition is picked.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // One pass: each candidate replaces the pick with the chance rate / running total, which leaves
    // each with rate / sum in the end; with all rates 0 the last one stays.
    int64_t total = 0;
    ModData* pick = nullptr;
    for (const auto& [data, rate] : ordered) {
        // With rates 1 and 3: the first gets c = 1 and r = 0, and is picked. The second gets c = 4
        // and r from 0 to 3, and replaces it when r is 1 or more, a chance of 3 in 4. A rate of 0
        // after a positive total never wins, since r stays below total.
        const int64_t c = total + rate;
        const int64_t r = c > 0 ? Engine::Random::Range(0, static_cast<int>(c)) : 0;
        if (r >= total) pick = data;
        total = c;
    }
    return pick;
}

// The draws are independent, so the same definition can come up more than once. An empty list
// yields as many null entries as asked for, and an amount of 0 or less an empty result.
std::vector<ModData*> ModManager::PickMultipleRandomMods(const std::vector<ModData*>& modInfoList, int32_t amount) {
    std::vector<ModData*> picks;
    for (int32_t i = 0; i < amount; ++i) picks.push_back(PickRandomModData(modInfoList));
    return picks;
}

ModData* ModManager::GetModFromId(std::string_view uniqueId) const {
    for (ModData* data : AllModInfos())
        if (data->UniqueId() == uniqueId) return data;
    return nullptr;
}

// ---- the game's questions ----

Hub::IFreezeShotMod* ModManager::EquippedFreezeShotMod() { return CheckEquippedMod<Hub::IFreezeShotMod>(); }

Hub::IInstantReloadMod* ModManager::EquippedInstantReloadMod() { return CheckEquippedMod<Hub::IInstantReloadMod>(); }

std::vector<WeaponDatas::IStatMod*> ModManager::EquippedStatMods() {
    // Destroys the uses handed out by the previous call, so callers must not keep those pointers
    // past the next one.
    _statModUses.clear();
    std::vector<WeaponDatas::IStatMod*> mods;
    for (const auto& item : _modSlotListContanier.EquippedMods()) {
        auto* stat = dynamic_cast<Interface::IStatModData*>(item->ModInfo());
        if (!stat) continue;
        _statModUses.push_back(std::make_unique<StatModUse>(item, *stat));
        mods.push_back(_statModUses.back().get());
    }
    return mods;
}

std::optional<HVFramework::Util::Utils::Range> ModManager::SplitShotSpreadMaxHits() {
    auto* split = CheckEquippedMod<Interface::ISplitShotModData>();
    // No range either when a split mod is equipped but cannot split at the moment.
    if (!split || !split->CanApplySplit()) return std::nullopt;
    return split->SpreadMaxHits();
}

// ---- record ----

SaveValuePtr ModManager::Save(HVFramework::Core::SaveDocument& document) {
    auto record = std::make_shared<SaveObject>();
    auto owned = std::make_shared<SaveArray>();
    for (const auto& item : _ownedMods)
        if (item) owned->Add(item->Save(document));
    record->Set(SaveTag::OwnedMods, SaveValuePtr(owned));
    auto equipped = std::make_shared<SaveArray>();
    // An equipped copy is written by id and level, not by its place in the owned list. That pair
    // is enough to find it again, since owned copies are merged by definition and level.
    for (ModItem* item : EquippedMods()) {
        auto entry = std::make_shared<SaveObject>();
        entry->Set(ModSaveTag::ModId, item->ModInfo()->UniqueId());
        entry->Set(ModSaveTag::ModLvl, item->CurrentLevel());
        equipped->Add(entry);
    }
    record->Set(SaveTag::EquippedMods, SaveValuePtr(equipped));
    return record;
}

void ModManager::Load(const SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) {
    // Done before the record is looked at, so the slots are set up even when there is nothing to
    // load.
    _modSlotListContanier.InitSlotStatus();
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    if (auto owned = std::dynamic_pointer_cast<SaveArray>(record->Get(SaveTag::OwnedMods))) {
        for (const SaveValuePtr& element : *owned) {
            if (!std::dynamic_pointer_cast<SaveObject>(element)) continue;
            auto item = std::make_shared<ModItem>(element, document);
            // A copy whose definition was not found is dropped here, which is why the matching
            // below may use ModInfo() without a null test.
            if (item->ModInfo()) _ownedMods.push_back(item);
        }
        if (!_ownedMods.empty()) {
            if (::User::Profile* profile = App::User()) profile->HasSeenModsTutorial = true;
        }
    }
    auto equipped = std::dynamic_pointer_cast<SaveArray>(record->Get(SaveTag::EquippedMods));
    if (!equipped) return;
    std::vector<std::shared_ptr<ModItem>> pending;
    for (const SaveValuePtr& element : *equipped) {
        auto entry = std::dynamic_pointer_cast<SaveObject>(element);
        if (!entry) continue;
        const std::string id = SaveValue::AsString(entry->Get(ModSaveTag::ModId));
        const int32_t level = SaveValue::AsInt(entry->Get(ModSaveTag::ModLvl));
        // An equipped entry that matches no loaded copy is skipped, and the others are still
        // equipped.
        for (const auto& item : _ownedMods) {
            if (item->ModInfo()->UniqueId() == id && item->CurrentLevel() == level) {
                pending.push_back(item);
                break;
            }
        }
    }
    StartCoroutine(EquipAfterLoad(std::move(pending)));
}

// Takes the list by value so that it lives in the coroutine across the wait. The record holds no
// slot index: copies go in saved order into the first empty available slot, so a gap between
// filled slots is not restored.
Engine::IEnumerator ModManager::EquipAfterLoad(std::vector<std::shared_ptr<ModItem>> pending) {
    co_yield Engine::NextFrame{};
    for (const auto& item : pending) EquipMod(item);
}

}  // namespace Player::Mod

namespace Engine {

bool FieldIO<Player::Mod::ModSlot>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    // Read into a fresh value first, so a failed read leaves the target untouched. Only the two
    // authored fields are then copied, which keeps the target's status and equipped copy as they
    // are.
    T r;
    if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "SlotType", r.SlotType, ctx, error) ||
        !AuthoredRecord::Member(j, "UnlockThreshold", r.UnlockThreshold, ctx, error))
        return false;
    out.SlotType = r.SlotType;
    out.UnlockThreshold = r.UnlockThreshold;
    return true;
}

bool FieldIO<Player::Mod::ModSlotInfoList>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    T r;
    if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_modSlotList", r._modSlotList, ctx, error))
        return false;
    // Replaces the whole slot list, and only after every slot was read without error.
    out._modSlotList = std::move(r._modSlotList);
    return true;
}

}  // namespace Engine
