/*
 * Prices, applies and sells the upgrades of a weapon part. The owned level is read from the
 * weapon's level table on every call, and NextUpgrade turns it into an index, so the price,
 * product and delivery getters move on by themselves once BuyApply raises the level. Statistics
 * take another path: ComputeUpgrades runs the first upgrades in order over one Params set, each
 * working on its predecessor's result. Bind must come first, since an unbound part has no next
 * upgrade. The readers at the end fill parts from authored data and leave them unbound.
 */
#include "game/state/weapons/upgradable_part.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/localization/localization.hpp"
#include "engine/localization/text_format.hpp"
#include "game/state/weapons/saturating_cast.hpp"
#include "game/state/weapons/weapon_context.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace WeaponDatas {

using Upgrade = UpgradablePart::Upgrade;

int32_t Upgrade::ScaleBias::Compute(int32_t v) const {
    // With bias 2 and scale 0.5, 5 becomes 2 + 5 x 1.5 = 9.5 and is stored as 9. Floats hold whole
    // numbers exactly only up to 16777216, so larger values may shift even with scale and bias 0.
    return SaturatingCast<int32_t>(_bias + static_cast<float>(v) * (_scale + 1.0f));
}

// Changes compound because the set is both input and output: scale 0.5 applied twice takes 100 to
// 150 and then 225. Integer statistics truncate after each upgrade, so 5 goes to 7 and then 10,
// not 11.
void Upgrade::Compute(Params& p, const std::string& partName) const {
    // Integer addition that stops at the 32-bit bounds instead of overflowing.
    p._level = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(p._level) + _level,
                                                        std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    p._range = _range.Compute(p._range);
    p._fireRate = _fireRate.Compute(p._fireRate);
    p._spread = _spread.Compute(p._spread);
    p._damage = _damage.Compute(p._damage);
    p._headshotDamageBonus = _headshotDamageBonus.Compute(p._headshotDamageBonus);
    p._stability = _stability.Compute(p._stability);
    p._maxZoom = _maxZoom.Compute(p._maxZoom);
    p._shotCount = _shotCount.Compute(p._shotCount);
    p._clipSize = _clipSize.Compute(p._clipSize);
    p._zoomLevels = _zoomLevels.Compute(p._zoomLevels);
    // Overwritten, not accumulated: the last upgrade applied decides.
    p._slienced = _silenced;
    // An unset reload time (0) reads as the largest float, and the result is stored as computed.
    p._reloadTime = _reloadTime.Compute(p.ReloadTime());
    // The swap needs both an authored template and a part list in the set. Only the first entry
    // with the part's name changes; without a match the statistics above still apply.
    if (!_prefabName.empty() && p._partPrefabs) {
        for (PartPrefab& entry : *p._partPrefabs) {
            if (entry.Name() == partName) {
                entry.SetPrefabName(_prefabName);
                break;
            }
        }
    }
}

std::optional<int32_t> Upgrade::HardCurrencyCost() const {
    const std::optional<int32_t> stored = _storeInfo.HardCurrencyCost();
    // Returns before the tier rules and the cost multiplier, so neither affects a silencer; a
    // stored price of 0 becomes 1.
    if (_partName == "Silencer") {
        // Always sold for hard currency; an upgrade authored without a price is not for sale.
        if (!stored) return std::nullopt;
        return std::max(*stored, 1);
    }
    const IWeaponContext& context = WeaponContext();
    WeaponData* weapon = _weaponData.get();
    // A delivery time is enough by itself, even without a bound weapon; the tier rules below need
    // one.
    bool offered = DeliveryTime() > std::chrono::milliseconds::zero();
    if (!offered && weapon) {
        const int tier = context.CurrentProgressTier();
        // Reaching the top tier is enough: a weapon of tier 2 only is offered to a player at tier
        // 2. Tier 1 players get the offer only through a tier span or a delivery time.
        offered = (tier >= weapon->MaxTier() && context.BuyUpgradesWithHardCurrencyEnabled() && tier > 1) ||
                  weapon->MaxTier() != weapon->MinTier();
    }
    if (!offered || !stored) return std::nullopt;
    float scaled = static_cast<float>(*stored) * context.WeaponUpgradeCostMultiplier();
    // The floor is applied after scaling, so 3 x 0.25 = 0.75 costs 1, while 15 x 0.5 = 7.5
    // truncates to 7.
    return SaturatingCast<int32_t>(std::max(scaled, 1.0f));
}

Upgrade Upgrade::Clone() const { return *this; }

// Gives the upgrade what HardCurrencyCost reads: the weapon for its tiers and the part name for
// the silencer rule.
void Upgrade::Bind(WeaponData* weapon, std::string partName) {
    _weaponData = weapon;
    _partName = std::move(partName);
}

WeaponData* UpgradablePart::GetWeaponData() const { return _weaponData.get(); }

// Gives 0 both for an unbound part and for one without upgrades; GetUpgradeLevel tells the two
// apart.
int UpgradablePart::CurrentLevel() const {
    WeaponData* weapon = _weaponData.get();
    return weapon ? weapon->Upgrades().Get(_name) : 0;
}

const Upgrade* UpgradablePart::NextUpgrade() const {
    // Without this check the level 0 of an unbound part would offer the first upgrade.
    if (!_weaponData.get()) return nullptr;
    // The level counts owned upgrades, so it is also the index of the next one: with three
    // upgrades, level 2 gives the third and level 3 gives none. The pointer is into _upgrades and
    // lasts only while that vector is unchanged.
    size_t index = static_cast<size_t>(CurrentLevel());
    return index < _upgrades.size() ? &_upgrades[index] : nullptr;
}

std::string UpgradablePart::Name() const {
    WeaponData* weapon = _weaponData.get();
    return (weapon ? weapon->Name() : std::string()) + " " + _name;
}

std::string UpgradablePart::Title() const {
    WeaponData* weapon = _weaponData.get();
    std::string weaponTitle = weapon ? Engine::Localization::Get(weapon->Title()) : std::string();
    // Level 0 shows 2, the level the next purchase leads to when the bare weapon counts as 1; an
    // unbound part shows -1 + 2 = 1.
    return Engine::FormatText(Engine::Localization::Get(_title), {weaponTitle, GetUpgradeLevel() + 2});
}

std::string UpgradablePart::UniqueId() const {
    if (_uniqueId.empty()) throw std::invalid_argument("Invalid upgrade UniqueId :" + Name() + " " + _uniqueId);
    WeaponData* weapon = _weaponData.get();
    return (weapon ? weapon->UniqueId() : std::string()) + _uniqueId;
}

std::optional<Store::ProductCatalogItem> UpgradablePart::IapId() const {
    const Upgrade* next = NextUpgrade();
    return next ? next->IapId() : std::nullopt;
}

std::vector<Store::PriceTest::IAP::IAPPricing> UpgradablePart::AllIapIds() const {
    const Upgrade* next = NextUpgrade();
    return next ? next->AllIapIds() : std::vector<Store::PriceTest::IAP::IAPPricing>();
}

std::optional<int64_t> UpgradablePart::SoftCurrencyCost() const {
    const Upgrade* next = NextUpgrade();
    return next ? next->SoftCurrencyCost() : std::nullopt;
}

std::optional<int32_t> UpgradablePart::HardCurrencyCost() const {
    const Upgrade* next = NextUpgrade();
    return next ? next->HardCurrencyCost() : std::nullopt;
}

std::chrono::milliseconds UpgradablePart::DeliveryTime() const {
    const Upgrade* next = NextUpgrade();
    // Zero also means that there is no next upgrade, so it doesn't prove that one is available at
    // once.
    return next ? next->DeliveryTime() : std::chrono::milliseconds::zero();
}

std::optional<int32_t> UpgradablePart::SkipDeliveryCost() const {
    const Upgrade* next = NextUpgrade();
    return next ? next->SkipDeliveryCost() : std::nullopt;
}

// Doesn't ask CanBuyApply; the caller does that first. The sum is taken in 64 bits so that a large
// quantity can't overflow, and a negative one lowers the level to 0 at the least.
void UpgradablePart::BuyApply(int quantity) {
    WeaponData* weapon = _weaponData.get();
    if (!weapon) return;
    int64_t level = static_cast<int64_t>(CurrentLevel()) + quantity;
    weapon->Upgrades().Set(_name, static_cast<int>(std::clamp<int64_t>(level, 0, std::numeric_limits<int>::max())));
}

bool UpgradablePart::CanBuyApply(int quantity) const {
    WeaponData* weapon = _weaponData.get();
    // Parts can be upgraded only on a weapon the player holds at least one of.
    if (!weapon || weapon->Amount() <= 0) return false;
    return weapon->Upgrades().CanUpgrade(_name, quantity);
}

void UpgradablePart::ResetPart() {
    if (WeaponData* weapon = _weaponData.get()) weapon->Upgrades().Set(_name, 0);
}

int UpgradablePart::GetUpgradeLevel() const { return _weaponData.get() ? CurrentLevel() : -1; }

void UpgradablePart::ComputeUpgrades(Params& params, int level) const {
    // The signed comparison makes a negative level apply nothing; as an unsigned number, -1 would
    // apply every upgrade. A level past the end applies them all.
    for (size_t i = 0; i < _upgrades.size() && static_cast<int64_t>(i) < level; ++i) _upgrades[i].Compute(params, _name);
}

void UpgradablePart::Bind(WeaponData& weapon) {
    _weaponData = &weapon;
    // The handler ignores which part changed, so a level change of any part of the weapon raises
    // BuyApplyChanged here. It captures this, so the part must not be destroyed while the relay is
    // connected.
    _relay = weapon.Upgrades().Changed.Subscribe([this](const std::string&, int, int) { BuyApplyChanged(); });
    for (Upgrade& upgrade : _upgrades) upgrade.Bind(&weapon, _name);
}

void UpgradablePart::Unbind() {
    _relay.Disconnect();
    _weaponData = nullptr;
    BuyApplyChanged.Clear();
}

// The copy refers to the same weapon and so reads the same level, but it hears no level changes
// until Bind is called on it.
std::shared_ptr<UpgradablePart> UpgradablePart::Clone() const {
    auto copy = std::make_shared<UpgradablePart>();
    copy->_upgrades = _upgrades;
    copy->_name = _name;
    copy->_title = _title;
    copy->_uniqueId = _uniqueId;
    copy->_weaponData = _weaponData;
    return copy;
}

}  // namespace WeaponDatas

namespace Engine {

bool FieldIO<WeaponDatas::UpgradablePart::Upgrade>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    using AuthoredRecord::Member;
    // Read into a local so that a failure at any member leaves `out` untouched.
    T r;
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_level", r._level, ctx, error) ||
        !Member(j, "_range", r._range, ctx, error) || !Member(j, "_fireRate", r._fireRate, ctx, error) ||
        !Member(j, "_shotCount", r._shotCount, ctx, error) || !Member(j, "_spread", r._spread, ctx, error) ||
        !Member(j, "_silenced", r._silenced, ctx, error) || !Member(j, "_damage", r._damage, ctx, error) ||
        !Member(j, "_headshotDamageBonus", r._headshotDamageBonus, ctx, error) ||
        !Member(j, "_stability", r._stability, ctx, error) || !Member(j, "_clipSize", r._clipSize, ctx, error) ||
        !Member(j, "_reloadTime", r._reloadTime, ctx, error) || !Member(j, "_maxZoom", r._maxZoom, ctx, error) ||
        !Member(j, "_zoomLevels", r._zoomLevels, ctx, error) || !Member(j, "_prefabName", r._prefabName, ctx, error) ||
        !Member(j, "_storeInfo", r._storeInfo, ctx, error))
        return false;
    out = r;
    return true;
}

bool FieldIO<std::shared_ptr<WeaponDatas::UpgradablePart>>::Read(const FieldValue& j, T& out, FieldContext& ctx,
                                                                  std::string& error) {
    using AuthoredRecord::Member;
    // The upgrades don't know the part's name yet, even though it is read here; Bind hands it to
    // them.
    auto r = std::make_shared<WeaponDatas::UpgradablePart>();
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_upgrades", r->_upgrades, ctx, error) ||
        !Member(j, "_name", r->_name, ctx, error) || !Member(j, "_title", r->_title, ctx, error) ||
        !Member(j, "_uniqueId", r->_uniqueId, ctx, error))
        return false;
    out = std::move(r);
    return true;
}

}  // namespace Engine
