// The weapon's player state: its part-level table, its record, ownership changes, and the steps run
// when the engine enables and disables the asset.
#include <set>

#include "engine/core/log.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_utils.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace WeaponDatas {

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveUtils;

UpgradesLevels& WeaponData::Upgrades() {
    if (!_upgradeLevels) {
        _upgradeLevels = CreateUpgradeLevels();
        ConnectCacheReset();
    }
    return *_upgradeLevels;
}

void WeaponData::SetUpgrades(std::unique_ptr<UpgradesLevels> table) {
    // Listeners outside the weapon stay on the old table. The weapon's own cache reset and its parts'
    // relays follow the new one, so shown statistics never come from the table no longer in use.
    _cacheReset.Disconnect();
    _upgradeLevels = std::move(table);
    ClearCaches();
    if (!_upgradeLevels) return;
    ConnectCacheReset();
    for (const auto& part : _partsUpgrades)
        if (part && part->GetWeaponData() == this) part->Bind(*this);
}

std::unique_ptr<UpgradesLevels> WeaponData::CreateUpgradeLevels() const {
    std::vector<std::pair<std::string, int32_t>> maxLevels;
    std::set<std::string, std::less<>> seen;
    for (const auto& part : _partsUpgrades) {
        if (!part) continue;
        if (!seen.insert(part->PartName()).second) {
            // Two parts of one name would share one level; the first one keeps it.
            Engine::Debug::LogError("weapon " + name() + ": _partsUpgrades: the part \"" + part->PartName() +
                                        "\" is listed twice; only the first one is upgraded",
                                    this);
            continue;
        }
        maxLevels.emplace_back(part->PartName(), static_cast<int32_t>(part->Upgrades().size()));
    }
    return std::make_unique<UpgradesLevels>(maxLevels);
}

void WeaponData::SetUpgradableParts(std::vector<std::shared_ptr<UpgradablePart>> parts) {
    UnbindParts();
    _partsUpgrades = std::move(parts);
    _maxParams.reset();
    SetUpgrades(CreateUpgradeLevels());
    BindParts();
}

void WeaponData::WasSelelcted() { _lastTimeUsed = HVFramework::Core::AppDateTime::UtcNow(); }

bool WeaponData::WasRecentlyViewed() const {
    if (_lastViewedTime == System::DateTime()) return false;
    return HVFramework::Core::AppDateTime::UtcNow() - _lastViewedTime <= System::TimeSpan::FromDays(3.0);
}

void WeaponData::ClearCaches() const {
    _maxParams.reset();
    _upgradeParams.reset();
}

void WeaponData::BindParts() {
    for (const auto& part : _partsUpgrades)
        if (part) part->Bind(*this);
}

void WeaponData::UnbindParts() {
    for (const auto& part : _partsUpgrades)
        if (part && part->GetWeaponData()) part->Unbind();
}

void WeaponData::ConnectCacheReset() {
    _cacheReset = _upgradeLevels->Changed.Subscribe([this](const std::string&, int, int) { _upgradeParams.reset(); });
}

void WeaponData::ValidateEnumerations() {
    // The kernel reads enumerations as plain numbers; a value outside them is bad content.
    auto category = static_cast<int32_t>(_catagory);
    if (category < 0 || category > static_cast<int32_t>(Category::Pistol)) {
        Engine::Debug::LogError("weapon " + name() + ": fields._catagory: not a weapon category (value " +
                                    std::to_string(category) + "); keeping None",
                                this);
        _catagory = Category::None;
    }
    auto currency = static_cast<int32_t>(_currencyType);
    if (currency < 0 || currency > static_cast<int32_t>(WeaponCurrencyType::None)) {
        Engine::Debug::LogError("weapon " + name() + ": fields._currencyType: not a currency kind (value " +
                                    std::to_string(currency) + "); keeping HardWeapon",
                                this);
        _currencyType = WeaponCurrencyType::HardWeapon;
    }
}

void WeaponData::OnEnable() {
    ClearCaches();
    ItemData::OnEnable();
    ValidateEnumerations();
    try {
        _baseParams.Validate();
    } catch (const WeaponDataException& e) {
        // Bad content must not stop the game: the weapon still works, it only shows no part templates.
        // A warning: weapons used as plain owned items (tests, placeholders) carry no statistics.
        Engine::Debug::LogWarning("weapon " + name() + ": _baseParams._partPrefabs: " + e.what() +
                                    "(the weapon shows no part templates)",
                                this);
    }
    Upgrades();
    BindParts();
    ConnectCacheReset();
}

void WeaponData::OnDisable() {
    ItemData::OnDisable();
    UnbindParts();
    _cacheReset.Disconnect();
    _upgradeLevels.reset();
    BuyApplyChanged.Clear();
    _discount.discount = 0;
    _forceAvailable = false;
    _upgradeLevels = CreateUpgradeLevels();
}

void WeaponData::SaveTo(SaveObject& saveObject, SaveDocument& documet) {
    if (_upgradeLevels) saveObject.Set(SaveTag::UpgradeLevels, _upgradeLevels->Save(documet));
    if (_lastTimeUsed != System::DateTime()) saveObject.Set(SaveTag::LastTimeUsed, SaveUtils::SaveDateTime(_lastTimeUsed));
    if (_lastViewedTime != System::DateTime())
        saveObject.Set(SaveTag::LastTimeViewed, SaveUtils::SaveDateTime(_lastViewedTime));
}

void WeaponData::LoadFrom(const SaveObject& saveObject, SaveDocument&) {
    if (_upgradeLevels && saveObject.Has(SaveTag::UpgradeLevels)) {
        auto levels = saveObject.Get(SaveTag::UpgradeLevels);
        if (std::dynamic_pointer_cast<SaveObject>(levels)) {
            _upgradeLevels->Load(levels, "weapon " + name());
        } else {
            Engine::Debug::LogError("weapon " + name() + ": saved UpgradeLevels is not a record of part levels (value " +
                                        (levels ? levels->ToString() : std::string("null")) + "); part levels kept",
                                    this);
        }
    }
    if (saveObject.Has(SaveTag::LastTimeUsed))
        _lastTimeUsed = SaveUtils::LoadDateTime(saveObject.Get(SaveTag::LastTimeUsed), System::DateTime());
    if (saveObject.Has(SaveTag::LastTimeViewed))
        _lastViewedTime = SaveUtils::LoadDateTime(saveObject.Get(SaveTag::LastTimeViewed), System::DateTime());
    // A load raises no level change, so the statistics are recomputed from the loaded levels here.
    ClearCaches();
}

void WeaponData::OnAmountChanged(int32_t oldAmount, int32_t newAmount) {
    ItemData::OnAmountChanged(oldAmount, newAmount);
    if (oldAmount == 0 && newAmount == 1) ResetParts();  // a newly acquired weapon starts from its base
    BuyApplyChanged();
}

}  // namespace WeaponDatas
