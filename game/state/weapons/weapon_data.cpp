/*
 * Works out a weapon's tier and category locks, its prices, and the templates and content it
 * needs. Most answers are computed on each call from the authored fields and the game state behind
 * WeaponContext(), so two calls can differ. The tier text is parsed into a sorted list whose
 * lowest number decides the tier lock, and that lock feeds the price methods. A price goes from
 * the stored cost through the cost multiplier to the discount, and an empty optional means there
 * is no price in that currency. The field reader at the end checks tier text with the same parser.
 */
#include "game/state/weapons/weapon_data.hpp"

#include <algorithm>
#include <charconv>
#include <typeinfo>

#include "engine/core/log.hpp"
#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"
#include "game/state/weapons/saturating_cast.hpp"
#include "game/state/weapons/weapon_context.hpp"

namespace WeaponDatas {

namespace {

// Each "-"-separated piece as a decimal integer; `valid` is false when a piece is not one (it counts 0).
std::vector<int> ParseTiers(std::string_view text, bool& valid) {
    valid = true;
    std::vector<int> tiers;
    size_t start = 0;
    while (true) {
        size_t end = text.find('-', start);
        // An empty text or a leading "-" gives an empty piece, which counts as 0: "-3" becomes {0,
        // 3}, not minus three.
        std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        int value = 0;
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The end pointer check rejects trailing characters such as "3a", which from_chars alone
        // would accept as 3. A number too large for int also ends up as 0.
        if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size()) {
            valid = false;
            value = 0;
        }
        tiers.push_back(value);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Sorting lets MinTier and MaxTier take the front and back, so "4-2" means the same as "2-4".
    // The loop pushes at least one value, so the list is never empty.
    std::sort(tiers.begin(), tiers.end());
    return tiers;
}

// Whether the selected level is a progress level of a region: the tier and category locks apply only
// then.
LevelData* SelectedProgressLevel() {
    LevelData* level = WeaponContext().SelectedLevel();
    return level && level->Region() && level->IsProgressLevel() ? level : nullptr;
}

}  // namespace

WeaponData::WeaponData() = default;
WeaponData::~WeaponData() = default;

std::string WeaponData::ToString() const { return name() + " (WeaponDatas.WeaponData)"; }

std::string WeaponData::WeaponCategoryText() const {
    if (_isSpecial) return {};
    switch (_catagory) {
        case Category::KestrovaRifle: return Engine::Localization::Get("WeaponCategoryKestrova");
        case Category::AssaultRifle: return Engine::Localization::Get("WeaponCategoryAssault");
        case Category::Shotgun: return Engine::Localization::Get("WeaponCategoryShotgun");
        case Category::Pistol: return Engine::Localization::Get("WeaponCategoryPistol");
        case Category::None: break;
    }
    return {};
}

// The pointers are borrowed from the part table, so don't keep them across SetUpgradableParts.
std::vector<Store::IBuyable*> WeaponData::BuyableParts() {
    std::vector<Store::IBuyable*> parts;
    for (const auto& part : _partsUpgrades)
        if (part) parts.push_back(part.get());
    return parts;
}

HVFramework::Util::Utils::Range WeaponData::SpreadMaxHits() const {
    // A shotgun keeps its authored range whatever mods are equipped.
    if (_catagory != Category::Shotgun) {
        if (IWeaponMods* mods = WeaponContext().Mods())
            if (auto range = mods->SplitShotSpreadMaxHits()) return *range;
    }
    return _spreadMaxHits;
}

std::vector<int> WeaponData::TierRange() const {
    bool valid = true;
    return ParseTiers(_tier.text, valid);
}

bool WeaponData::IsTierUsabe() const {
    const IWeaponContext& context = WeaponContext();
    // Without a hub no tier counts as reached. The lowest tier decides: "2-4" is usable from
    // progress tier 2.
    return context.HubExists() && context.CurrentProgressTier() >= MinTier();
}

bool WeaponData::LockedByTier() const { return WeaponContext().BlockBuyWeaponTiers() && !IsTierUsabe(); }

bool WeaponData::BlockedUseByTier() const {
    if (!SelectedProgressLevel()) return false;
    const IWeaponContext& context = WeaponContext();
    // Either switch is enough here, so blocking purchases by tier also blocks use in a progress
    // level.
    return (context.BlockBuyWeaponTiers() || context.BlockUseWeaponTiers()) && !IsTierUsabe();
}

bool WeaponData::BlockedUseByCategory() const {
    LevelData* level = SelectedProgressLevel();
    if (!level || !WeaponContext().BlockUseWeaponByCategory()) return false;
    auto allowed = level->AllowedWeaponCategories();
    // A category missing from the list is blocked, so an empty list blocks every weapon.
    return std::find(allowed.begin(), allowed.end(), _catagory) == allowed.end();
}

bool WeaponData::CandidateForSales() const { return !Owend() && !_isSpecial && !LimitAvailability() && !LockedByTier(); }

void WeaponData::SetForceAvailable(bool value) {
    // Setting the same value again raises no event. On a change the flag is stored first, so
    // listeners already read the new value.
    if (value == _forceAvailable) return;
    _forceAvailable = value;
    OnAvailabilityChanged();
}

WeaponData::WeaponHardCurrencyOverride WeaponData::HardConfig() {
    return HVFramework::Services::RemoteConfig::Get<WeaponHardCurrencyOverride>(kHardCurrencyOverrideKey,
                                                                                WeaponHardCurrencyOverride::Default());
}

WeaponData::WeaponCurrencyType WeaponData::CurrencyType() const {
    WeaponHardCurrencyOverride config = HardConfig();
    // The remote list affects only weapons authored as None; a listed weapon with another currency
    // keeps it.
    if (_currencyType == WeaponCurrencyType::None &&
        std::find(config.AvailableKeys.begin(), config.AvailableKeys.end(), UniqueId()) != config.AvailableKeys.end())
        return WeaponCurrencyType::HardWeapon;
    return _currencyType;
}

bool WeaponData::IsSoftCurrency() const {
    WeaponCurrencyType type = CurrencyType();
    return type == WeaponCurrencyType::SoftWeapon || type == WeaponCurrencyType::SoftHardWeapon;
}

// With the superior-tier rule on, a soft-priced weapon can't be bought for soft currency until its
// lowest tier is reached.
bool WeaponData::IsSoftCurrencyPurchaseLocked() const {
    return IsSoftCurrency() && WeaponContext().SuperiorTierWeaponsOnlyBuyableWithHard() && !IsTierUsabe();
}

float WeaponData::CostMultiplier() const { return WeaponContext().UseNewWeaponCost() ? _ABTestCostMultiplier : 1.0f; }

std::optional<int64_t> WeaponData::IntegralSoftCurrencyCostValueEvenIfLocked() const {
    std::optional<int64_t> stored = _storeInfo.SoftCurrencyCost();
    if (!stored) return std::nullopt;
    // The product is taken in double because float would lose exactness for whole costs above
    // 2^24.
    return SaturatingCast<int64_t>(static_cast<double>(*stored) * static_cast<double>(CostMultiplier()));
}

std::optional<int64_t> WeaponData::IntegralSoftCurrencyCost() const {
    // The lock removes the price itself, so SoftCurrencyCost is computed from an absent cost while
    // the EvenIfLocked variants still start from the amount.
    if (!_storeInfo.SoftCurrencyCost() || IsSoftCurrencyPurchaseLocked()) return std::nullopt;
    return IntegralSoftCurrencyCostValueEvenIfLocked();
}

std::optional<int64_t> WeaponData::SoftCurrencyCost() const {
    return DiscountedCeilingToSixValue(IntegralSoftCurrencyCost(), _discount.discount);
}

std::optional<int64_t> WeaponData::SoftCurrencyCostEvenIfLocked() const {
    return DiscountedCeilingToSixValue(IntegralSoftCurrencyCostValueEvenIfLocked(), _discount.discount);
}

std::optional<int32_t> WeaponData::integralHardCurrencyCost() const {
    const bool superiorTierRule = WeaponContext().SuperiorTierWeaponsOnlyBuyableWithHard();
    const bool softWeapon = CurrencyType() == WeaponCurrencyType::SoftWeapon;
    // Complements the soft purchase lock. With the rule on, a SoftWeapon of tier "4" at progress
    // tier 3 has no soft price but shows its stored hard cost; at tier 4 the two swap. Other
    // currency types pass this check at any tier.
    if (softWeapon && (!superiorTierRule || IsTierUsabe())) return std::nullopt;
    std::optional<int32_t> stored = _storeInfo.HardCurrencyCost();
    if (!stored) return std::nullopt;
    return SaturatingCast<int32_t>(static_cast<float>(*stored) * CostMultiplier());
}

std::optional<int32_t> WeaponData::HardCurrencyCost() const { return DiscountedValue(integralHardCurrencyCost(), _discount.discount); }


// Going from 0 to 1 owned makes OnAmountChanged reset the parts, so a bought weapon starts at its
// base levels.
void WeaponData::BuyApply(int quantity) { AddLongAmount(quantity); }

bool WeaponData::CanBuyApply(int quantity) const { return CanAdd(quantity); }

void WeaponData::ResetParts() {
    for (const auto& part : _partsUpgrades)
        if (part) part->ResetPart();
}

Engine::GameObject* WeaponData::Prefab() const {
    if (!WeaponContext().BeginFromMenu()) return nullptr;
    Engine::GameObject* prefab = LoadTemplate(_prefabName);
    if (!prefab) Engine::Debug::LogError("Load " + _prefabName + " error", this);
    return prefab;
}

Engine::GameObject* WeaponData::PrefabStore() const { return LoadTemplate(_prefabStoreName); }
Engine::GameObject* WeaponData::PrefabCharacter() const { return LoadTemplate(_prefabCharacterName); }
std::vector<Engine::GameObject*> WeaponData::AdditionalPrefabStore() const {
    return LoadTemplates(_additionalPrefabStoreName);
}

std::vector<std::string> WeaponData::AllPartPrefabsNames() const {
    std::vector<std::string> names;
    // Base entries are added even when their name is empty; only upgrade names are filtered.
    if (_baseParams._partPrefabs)
        for (const PartPrefab& entry : *_baseParams._partPrefabs) names.push_back(entry.PrefabName());
    for (const auto& part : _partsUpgrades) {
        if (!part) continue;
        for (const auto& upgrade : part->Upgrades())
            if (!upgrade.PrefabName().empty()) names.push_back(upgrade.PrefabName());
    }
    return names;
}

bool WeaponData::Request() {
    // The view is stamped before the request and whatever its result, so WasRecentlyViewed counts
    // weapons whose content did not arrive.
    _lastViewedTime = HVFramework::Core::AppDateTime::UtcNow();
    return Levels::BundleCatalogue().RequestWeapon(*this);
}
bool WeaponData::IsReady() const { return Levels::BundleCatalogue().IsWeaponReady(*this); }
bool WeaponData::IsCached() const { return Levels::BundleCatalogue().IsWeaponCached(*this); }

}  // namespace WeaponDatas

namespace Engine {

bool FieldIO<WeaponDatas::TierText>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    std::string text;
    if (!FieldIO<std::string>::Read(j, text, ctx, error)) return false;
    bool valid = true;
    // Only the validity flag matters here; the numbers are parsed again from the stored text by
    // TierRange.
    WeaponDatas::ParseTiers(text, valid);
    // Stored before the validity check, so a false return can still leave the new text in `out`.
    // If the value can't be read as a string, `out` stays unchanged.
    out.text = text;
    if (valid) return true;
    error = "a tier is one decimal number or two joined by \"-\"; a piece that is not a number counts as tier 0";
    return false;
}

}  // namespace Engine
