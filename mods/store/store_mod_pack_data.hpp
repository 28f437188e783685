#pragma once
// Player::Mod::Store::StoreModPackData: a mod pack, the mod store's gacha box. The store sells it like
// any pack; an opening gives the pack's weapon (its first weapon entry) by a small chance while the
// player does not own it, else `_amount` mods drawn by drop rate from `_modList`, each at a uniform
// level in `_minModLevel` .. `_maxModLevel`, merged into the owned mods. The other entries are never
// granted. The opening keeps what it gave (GotWeapon, AwardedMods) for the buy flow, raises
// BoughtModPack and logs it.
//
// The pack is refused while tournaments cannot be shown, for a quantity above 1 (an opening gives one
// pack's worth whatever the quantity) and with an empty mod list (an opening would give nothing).
//
// Authored, after the base pack's: "_boxDescriptionKey", "_logAnalystics", "_boxIconName", "_amount",
// "_minModLevel", "_maxModLevel", "_percentWeaponDropChance", "_modList", "_useCustomChance",
// "_customWeaponChance".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "game/state/store_types/pack_gatcha.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "mods/mod_data.hpp"
#include "mods/store/store_mod_pack_list.hpp"

namespace Player::Mod::Store {

class StoreModPackData : public ::Store::StoreItemPackData, public Interface::IModPackGatcha, public Interface::IWeaponPackGatcha {
public:
    static void Reflect(auto& t) {
        StoreItemPackData::Reflect(t);
        t.Field("_boxDescriptionKey", &StoreModPackData::_boxDescriptionKey)
            .Field("_logAnalystics", &StoreModPackData::_logAnalystics)
            .Field("_boxIconName", &StoreModPackData::_boxIconName)
            .Field("_amount", &StoreModPackData::_amount)
            .Field("_minModLevel", &StoreModPackData::_minModLevel)
            .Field("_maxModLevel", &StoreModPackData::_maxModLevel)
            .Field("_percentWeaponDropChance", &StoreModPackData::_percentWeaponDropChance)
            .Field("_modList", &StoreModPackData::_modList)
            .Field("_useCustomChance", &StoreModPackData::_useCustomChance)
            .Field("_customWeaponChance", &StoreModPackData::_customWeaponChance);
    }

    // The first weapon entry's item, or none.
    WeaponDatas::WeaponData* WeaponData() const;
    // The localized description with {0} amount, {1} lowest and {2} highest level, in upper case.
    std::string BoxDescription() const;
    bool LogAnalystics() const { return _logAnalystics; }
    int32_t Amount() const { return _amount; }
    int32_t MinModLevel() const { return _minModLevel; }
    int32_t MaxModLevel() const { return _maxModLevel; }
    std::vector<ModData*> ModList() const;
    bool UseCustomChance() const { return _useCustomChance; }
    void SetUseCustomChance(bool value) { _useCustomChance = value; }
    float CustomWeaponChance() const { return _customWeaponChance; }
    // Kept within 0 .. 100.
    void SetCustomWeaponChance(float value);

    // IModPackGatcha.
    const std::vector<std::shared_ptr<ModItem>>& AwardedMods() const override { return _awardedMods; }
    std::vector<ModData*> ModGatchaList() const override { return ModList(); }
    ModData* PickRandomModData(const std::vector<ModData*>& modInfoList) override;
    std::vector<ModData*> PickMultipleRandomMods(const std::vector<ModData*>& modInfoList, int amount) override;
    // IWeaponPackGatcha.
    WeaponDatas::WeaponData* GatchaWeapon() const override;
    // The custom chance while it is used, else the authored one; the opening always draws against
    // the authored one.
    float WeaponDropChance() const override { return _useCustomChance ? _customWeaponChance : _percentWeaponDropChance; }
    bool GotWeapon() const override { return _gotWeapon; }

    bool CanBuyApply(int quantity) const override;
    void BuyApply(int quantity) override;
    // Puts the box icon on the image once the bundles have it (a task on the mod manager).
    void SetModPackUIIcon(Engine::UI::RawImage* image) const;

    // (the pack) after every opening.
    Engine::Event<StoreModPackData&> BoughtModPack;

    std::string _boxDescriptionKey;
    bool _logAnalystics = true;
    std::string _boxIconName;
    int32_t _amount = 1;
    int32_t _minModLevel = 1;
    int32_t _maxModLevel = 20;
    float _percentWeaponDropChance = 0.5f;
    std::vector<Engine::Ref<ModData>> _modList;
    bool _useCustomChance = false;

private:
    // The player holds the weapon.
    static bool Owns(const WeaponDatas::WeaponData& weapon);
    void AddAwardedMod(ModData& data);

    bool _gotWeapon = false;
    std::vector<std::shared_ptr<ModItem>> _awardedMods;
    float _customWeaponChance = 0.0f;
};

// Registers the pack kind with the engine's type registry.
void RegisterModStoreTypes();

}  // namespace Player::Mod::Store

namespace Engine {
template <>
struct FieldIO<Player::Mod::Store::StoreModPackList> {
    using T = Player::Mod::Store::StoreModPackList;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_firstModPack", r._firstModPack, ctx, error) ||
            !AuthoredRecord::Member(j, "_modStorePackList", r._modStorePackList, ctx, error) ||
            !AuthoredRecord::Member(j, "_packStorePackList", r._packStorePackList, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<Ref<Player::Mod::Store::StoreModPackData>>::Copy(target._firstModPack, source._firstModPack, remap);
        FieldIO<std::vector<Ref<Player::Mod::Store::StoreModPackData>>>::Copy(target._modStorePackList, source._modStorePackList, remap);
        FieldIO<std::vector<Ref<Player::Mod::Store::StoreModPackData>>>::Copy(target._packStorePackList, source._packStorePackList, remap);
    }
};
}  // namespace Engine
