#pragma once
// Player::Mod::ModManager: the owner of every mod, a component on the hub's object ("ModManager" in
// the save tree). It holds the authored definitions, equip slots, mod packs and asset collector, keeps
// the owned copies, merges won copies (an upgradable duplicate turns into experience, a temporary one
// stacks by level), equips and unequips by the slot rules, picks definitions by drop rate, answers the
// game's questions about equipped mods (the hub face, the weapons' face) and saves it all.
//
// It installs itself as the copies' owner (SetModOwner) while it lives.
//
// Authored: "_modSlotListContanier" ({"_modSlotList": [slots]}), "_allModInfo" (definitions),
// "_modPackLists" ({"_firstModPack", "_modStorePackList", "_packStorePackList"}), "_modAssets" (the
// collector asset).
//
// Record: {"OwnedMods": [copy records], "EquippedMods": [{"ModId": text, "ModLvl": number}]}, the
// equipped ones in slot order.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/weapons/weapon_context.hpp"
#include "mods/content/mod_bundle_downloader.hpp"
#include "mods/content/mod_assets_collector.hpp"
#include "mods/mod_data.hpp"
#include "mods/mod_owner.hpp"
#include "mods/mod_slot.hpp"
#include "mods/store/store_mod_pack_data.hpp"

namespace WeaponDatas {
class WeaponData;
}

namespace Player::Mod {

class ModData;
class ModItem;

// The face the downloader-state views offer to be handed a downloader (the menus implement it), so
// the manager reaches them without knowing the menus.
class IBundleDownloaderView {
public:
    virtual ~IBundleDownloaderView() = default;
    virtual void SetSelectedBundle(std::shared_ptr<HVFramework::Core::AssetBundles::IBundleDownloader> downloader) = 0;
};

class ModManager final : public Engine::Behaviour,
                         public Hub::IModManager,
                         public IModOwner,
                         public WeaponDatas::IWeaponMods {
public:
    enum class SaveTag : int32_t { OwnedMods = 0, EquippedMods = 1 };
    enum class ModSaveTag : int32_t { ModId = 0, ModLvl = 1 };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::OwnedMods, std::string_view("OwnedMods")},
                          std::pair{SaveTag::EquippedMods, std::string_view("EquippedMods")}};
    }
    friend constexpr auto EnumNames(ModSaveTag) {
        return std::array{std::pair{ModSaveTag::ModId, std::string_view("ModId")},
                          std::pair{ModSaveTag::ModLvl, std::string_view("ModLvl")}};
    }

    static void Reflect(auto& t) {
        t.Field("_modSlotListContanier", &ModManager::_modSlotListContanier)
            .Field("_allModInfo", &ModManager::_allModInfo)
            .Field("_modPackLists", &ModManager::_modPackLists)
            .Field("_modAssets", &ModManager::_modAssets);
    }

    ModManager();
    ~ModManager() override;

    // Slots.
    ModSlotInfoList& ModSlotInfoListContainer() { return _modSlotListContanier; }
    int32_t MaxModSlots() const { return _modSlotListContanier.MaxModSlots(); }
    int32_t MaxModSlotsWithSubscription() const { return _modSlotListContanier.MaxModSlotsWithSubscription(); }
    int32_t AvailableModSlotCount() { return _modSlotListContanier.AvailableSlotsCount(); }
    std::vector<ModSlot*> AvailableModSlots() { return _modSlotListContanier.AvailableSlotList(); }

    // Definitions, in authored order (borrowed assets).
    std::vector<ModData*> AllModInfos() const;
    // The definitions no owned copy has, in definition order, each once.
    std::vector<ModData*> NotOwenedMods() const;
    const std::vector<std::shared_ptr<ModItem>>& Owned() const { return _ownedMods; }
    // Sorts the owned list in place by `less` over copies (kept afterwards, also the order the record saves).
    template <class Less>
    void SortOwned(Less less) {
        std::stable_sort(_ownedMods.begin(), _ownedMods.end(), [&less](const auto& a, const auto& b) { return less(*a, *b); });
    }
    Store::StoreModPackList& ModPackLists() { return _modPackLists; }
    Asset::ModAssetsCollector* ModAssets() const { return _modAssets.get(); }
    Engine::GameObject* Mod3DViewInstance() const { return _mod3DViewInstance.get(); }
    // The weapons of the mod packs registered with the store, each once, in registration order.
    std::vector<WeaponDatas::WeaponData*> AllEarnableWeapons() const;
    bool IsReady() const;
    bool IsCached() const;
    bool Request();
    void Cache();
    const std::shared_ptr<ModBundleDownloader>& ModDownloader() const { return _modDownloader; }
    void InjectDownloader(IBundleDownloaderView& view) { view.SetSelectedBundle(_modDownloader); }
    // None throws std::invalid_argument.
    void SetMod3DViewRef(Engine::GameObject* view);

    // Owned copies.
    void AddOwnedMod(ModData& modInfo, int32_t modLevel);
    // Adds each copy's definition at its level; the given copies are not kept.
    void AddOwnedModList(const std::vector<std::shared_ptr<ModItem>>& modList);
    void RemoveOwnedMod(const ModItem& mod, bool ignoreAmount);
    void RemoveOwnedMod(ModData& modInfo, bool ignoreAmount, int32_t modLevel);
    void RemoveOwnedModList(const std::vector<std::shared_ptr<ModItem>>& modItems);

    // Equipping: the rules are checked in order (already equipped, same definition equipped, no or
    // locked slot); a broken rule does nothing.
    void EquipMod(const std::shared_ptr<ModItem>& modItem, ModSlot* slot);
    void EquipMod(const std::shared_ptr<ModItem>& modItem, int32_t slotIndex);
    // Into the first empty available slot, if any.
    void EquipMod(const std::shared_ptr<ModItem>& modItem);
    void UnequipMod(int32_t slotIndex);
    int32_t GetModSlotIndex(const ModSlot* slot) const { return _modSlotListContanier.GetSlotIndex(slot); }

    // Weighted by drop rate in one pass (see the source); none for an empty list. A negative rate is
    // reported once per definition and counts as 0.
    static ModData* PickRandomModData(const std::vector<ModData*>& modInfoList);
    static std::vector<ModData*> PickMultipleRandomMods(const std::vector<ModData*>& modInfoList, int32_t amount);

    // IModOwner.
    bool IsEquipped(const ModItem& item) const override;
    void UnequipMod(ModItem& item) override;
    bool RemoveOwned(const ModItem& item) override;
    ModData* GetModFromId(std::string_view uniqueId) const override;
    Engine::Behaviour* Host() const override { return const_cast<ModManager*>(this); }
    std::vector<ModItem*> EquippedMods() const override;
    std::vector<std::shared_ptr<ModItem>> OwnedMods() const override { return _ownedMods; }

    // Hub::IModManager.
    std::vector<std::string> ModsBundleName() const override { return {std::string(kModsBundleName)}; }
    Hub::IFreezeShotMod* EquippedFreezeShotMod() override;
    Hub::IInstantReloadMod* EquippedInstantReloadMod() override;
    WeaponDatas::IWeaponMods* WeaponMods() override { return this; }
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    // WeaponDatas::IWeaponMods: the equipped stat mods in slot order (each refreshes its copy's
    // numbers before it applies), and the split shot's range while it can split.
    std::vector<WeaponDatas::IStatMod*> EquippedStatMods() override;
    std::optional<HVFramework::Util::Utils::Range> SplitShotSpreadMaxHits() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Engine::Event<> InstantiatedMod3DView;
    Engine::Event<> OwnedModsChanged;
    Engine::Event<> EquippedModChanged;
    Engine::Event<> AvailableSlotsChanged;

    static constexpr std::string_view kModsBundleName = "ModBundle";

    // Authored values; public so content and tests can author a manager in code.
    ModSlotInfoList _modSlotListContanier;
    std::vector<Engine::Ref<ModData>> _allModInfo;
    Store::StoreModPackList _modPackLists;
    Engine::Ref<Asset::ModAssetsCollector> _modAssets;

private:
    class StatModUse;

    void AddOwnedUpgMod(ModData& modInfo, int32_t modLevel);
    void AddOwnedTempMod(ModData& modInfo, int32_t modLevel);
    void UnequipSlotMod(ModSlot* slot);
    void TriggerAvailableSlotsChanged();
    std::shared_ptr<ModItem> FindOwned(const ModData* modInfo, std::optional<int32_t> level) const;
    Engine::IEnumerator EquipAfterLoad(std::vector<std::shared_ptr<ModItem>> pending);

    std::vector<std::shared_ptr<ModItem>> _ownedMods;
    Engine::Ref<Engine::GameObject> _mod3DViewInstance;
    std::shared_ptr<ModBundleDownloader> _modDownloader;
    std::vector<std::unique_ptr<StatModUse>> _statModUses;  // valid for the current EquippedStatMods call
};

}  // namespace Player::Mod

namespace Engine {
template <>
struct FieldIO<Player::Mod::ModSlot> {
    using T = Player::Mod::ModSlot;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction&) {
        target.SlotType = source.SlotType;
        target.UnlockThreshold = source.UnlockThreshold;
    }
};
template <>
struct FieldIO<Player::Mod::ModSlotInfoList> {
    using T = Player::Mod::ModSlotInfoList;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        target._modSlotList.assign(source._modSlotList.size(), {});
        for (size_t i = 0; i < source._modSlotList.size(); ++i)
            FieldIO<Player::Mod::ModSlot>::Copy(target._modSlotList[i], source._modSlotList[i], remap);
    }
};
}  // namespace Engine
