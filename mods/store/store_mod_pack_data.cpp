/*
 * Decides whether a box may be sold and carries out its opening. BuyApply takes either the weapon
 * path or the mod path, and on both stores the outcome before it raises BoughtModPack and logs,
 * because listeners and the log read that outcome from the pack. It does not repeat the checks of
 * CanBuyApply, so a caller has to ask that first. The draws themselves are left to ModManager.
 */
#include "mods/store/store_mod_pack_data.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/random.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "mods/content/mod_assets_collector.hpp"
#include "mods/mod_item.hpp"
#include "mods/mod_manager.hpp"
#include "mods/store/mod_analystics.hpp"

namespace Player::Mod::Store {

namespace {

bool TournamentsShown() {
    Hub::ITournamentManager* tournament = App::IsVaild() ? App::TournamentManager() : nullptr;
    return tournament && tournament->CanShow();
}

}  // namespace

WeaponDatas::WeaponData* StoreModPackData::WeaponData() const {
    const PackItem* entry = GetFirstItemOfType<WeaponDatas::WeaponData>();
    return entry ? static_cast<WeaponDatas::WeaponData*>(entry->Item()) : nullptr;
}

// Looks at the front entry alone, while WeaponData searches for the first weapon entry: with
// another kind of item in front, this gives none even if a weapon follows.
WeaponDatas::WeaponData* StoreModPackData::GatchaWeapon() const {
    if (_items.empty() || _items.front()._missing) return nullptr;
    return dynamic_cast<WeaponDatas::WeaponData*>(_items.front().Item());
}

std::string StoreModPackData::BoxDescription() const {
    std::string text = Engine::Localization::Format(_boxDescriptionKey, {_amount, _minModLevel, _maxModLevel});
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::vector<ModData*> StoreModPackData::ModList() const {
    std::vector<ModData*> list;
    // Empty references are left out, so a list made up only of those counts as empty in
    // CanBuyApply.
    for (const auto& data : _modList)
        if (data) list.push_back(data.get());
    return list;
}

void StoreModPackData::SetCustomWeaponChance(float value) { _customWeaponChance = std::clamp(value, 0.0f, 100.0f); }

ModData* StoreModPackData::PickRandomModData(const std::vector<ModData*>& modInfoList) {
    return ModManager::PickRandomModData(modInfoList);
}

std::vector<ModData*> StoreModPackData::PickMultipleRandomMods(const std::vector<ModData*>& modInfoList, int amount) {
    return ModManager::PickMultipleRandomMods(modInfoList, amount);
}

bool StoreModPackData::Owns(const WeaponDatas::WeaponData& weapon) { return weapon.LongAmount() != 0; }

bool StoreModPackData::CanBuyApply(int quantity) const {
    if (!TournamentsShown()) return false;
    // One opening is one pack's worth whatever the quantity, and an empty list would give nothing:
    // the store must not charge for either.
    if (quantity > 1 || ModList().empty()) return false;
    if (_items.empty()) return true;
    WeaponDatas::WeaponData* weapon = WeaponData();
    // An owned weapon has no say, since the opening will then give mods; a weapon not yet owned
    // can still refuse the purchase.
    if (!weapon || Owns(*weapon)) return true;
    return weapon->CanBuyApply(quantity);
}

void StoreModPackData::AddAwardedMod(ModData& data) {
    // Both ends included: Range's upper end is exclusive.
    const int32_t level = Engine::Random::Range(_minModLevel, _maxModLevel + 1);
    _awardedMods.push_back(std::make_shared<ModItem>(data, level, 1));
}

void StoreModPackData::BuyApply(int quantity) {
    WeaponDatas::WeaponData* weapon = _items.empty() ? nullptr : WeaponData();
    // The chance is a percentage: 0.5 gives a threshold of 0.005, about one opening in 200. An
    // owned weapon skips the roll, and the opening goes straight to the mods.
    if (weapon && !Owns(*weapon)) {
        // The authored chance decides, also while a custom one is shown.
        if (Engine::Random::value() <= _percentWeaponDropChance / 100.0f) {
            // This path leaves _awardedMods as the last mod opening filled it, so readers must ask
            // GotWeapon before they use AwardedMods.
            _gotWeapon = true;
            weapon->BuyApply(quantity);
            BoughtModPack.Invoke(*this);
            ModAnalystics::LogOpenGatchaBox(*this);
            return;
        }
    }
    _gotWeapon = false;
    _awardedMods.clear();
    const std::vector<ModData*> list = ModList();
    // An amount of 1 or less takes the single draw below; either way a draw may yield nothing, and
    // null results are skipped.
    if (_amount > 1) {
        for (ModData* data : PickMultipleRandomMods(list, _amount))
            if (data) AddAwardedMod(*data);
    } else if (ModData* data = PickRandomModData(list)) {
        AddAwardedMod(*data);
    }
    // Without a ModManager the copies stay only in _awardedMods, and the event and the log still
    // follow.
    if (auto* manager = App::IsVaild() ? dynamic_cast<ModManager*>(App::ModManager()) : nullptr) manager->AddOwnedModList(_awardedMods);
    BoughtModPack.Invoke(*this);
    ModAnalystics::LogOpenGatchaBox(*this);
}

void StoreModPackData::SetModPackUIIcon(Engine::UI::RawImage* image) const { Asset::ShowTextureWhenLoaded(image, _boxIconName); }

void RegisterModStoreTypes() { Engine::RegisterType<StoreModPackData>("Player.Mod.Store.StoreModPackData"); }

}  // namespace Player::Mod::Store
