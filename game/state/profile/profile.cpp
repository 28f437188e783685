/*
 * Keeps the player's currencies, energy, rewards and selections consistent by reacting to change
 * events. The constructor builds the region list and inventory from the authored data, registers
 * purchasable items with the store, then subscribes, so a write such as SetEnergy goes to the item
 * and comes back as this class's own event. Update drives the energy recharge, which shares
 * _nextEnergyTime with the energy handler and the time queries. Weapon rules and the selected
 * level are asked of the weapon queries and the hub.
 */
#include "game/state/profile/profile.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/time.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"

namespace User {

namespace {

using HVFramework::Core::AppDateTime;

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    // A sum can only overflow in the direction of b, so b's sign alone picks the limit.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product;
    // On overflow both factors are non-zero, so differing signs mean the true product was negative
    // and the lower limit applies.
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return product;
}

// The same calendar moment ten years on (29 February becomes 28 February).
System::DateTime TenYearsAfter(System::DateTime from) {
    int year = from.Year(), month = from.Month(), day = from.Day();
    // The year is capped at 9999, the last one a DateTime can hold. The day is then fitted to the
    // target month: 29 February 2024 gives 28 February 2034.
    int target = std::min(year + 10, 9999);
    day = std::min(day, System::DateTime::DaysInMonth(target, month));
    System::DateTime date(target, month, day, System::DateTimeKind::Utc);
    return date + from.TimeOfDay();
}

}  // namespace

Profile::Profile(ProfileData& data, Store::IStore& store, const Store::PriceTest::IAP::IapIdChooserFactory& iapIdChooserFactory,
                 IProfileHub& hub, IWeaponQueries& weapons)
    : _data(&data), _store(store), _hub(hub), _weapons(weapons) {
    System::DateTime now = AppDateTime::UtcNow();
    TimeToReceiveGifts = TenYearsAfter(now);
    _regions = std::make_unique<RegionList>(data.Regions());
    // The inventory hands its buyable items to this callback, which is how they reach the store;
    // the item packs are registered separately below.
    _inventory = std::make_unique<User::Inventory>(data.Inventory(), [&store](Store::IBuyable& b) { store.Register(b); });
    for (const auto& pack : data.StoreItemPacks()) {
        if (!pack) continue;
        store.Register(*pack);
        pack->SetIdChooser(iapIdChooserFactory);
    }
    _nextEnergyTime = now;
    _creationDateTime = now;

    // A missing currency or energy item just leaves its event unrelayed; the getters below then
    // read 0 and the setters do nothing.
    if (auto* soft = data.SoftCurrency())
        _connections.push_back(soft->LongAmountChanged.Subscribe([this](int64_t o, int64_t n) { SoftCurrencyChanged.Invoke(o, n); }));
    if (auto* hard = data.HardCurrency())
        _connections.push_back(hard->AmountChanged.Subscribe([this](int32_t o, int32_t n) { HardCurrencyChanged.Invoke(o, n); }));
    if (auto* energy = data.EnergyItem())
        _connections.push_back(energy->AmountChanged.Subscribe([this](int32_t o, int32_t n) { OnEnergyAmountChanged(o, n); }));
    // The callbacks capture `this`, so their connections must not outlive the profile.
    // _connections is the last member declared and therefore destroyed first, while the inventory
    // and region list still exist.
    _connections.push_back(_inventory->ItemAmountChanged.Subscribe(
        [this](ItemData* item, int32_t o, int32_t n) { OnInventoryItemChanged(item, o, n); }));
    SubscribeCampaign();
    _connections.push_back(store.ItemBought.Subscribe([this](Store::IBuyable* item, int, Store::Currency) { OnItemBought(item); }));
}

// Defined here because the header only forward-declares RegionList and Inventory, and unique_ptr
// needs the complete types to delete them.
Profile::~Profile() = default;

// Currencies and energy.

CurrencyItemData* Profile::SoftCurrencyData() const { return _data ? _data->SoftCurrency() : nullptr; }
CurrencyItemData* Profile::HardCurrencyData() const { return _data ? _data->HardCurrency() : nullptr; }
GenericItemData* Profile::EnergyData() const { return _data ? _data->EnergyItem() : nullptr; }

int64_t Profile::SoftCurrency() const { return SoftCurrencyData() ? SoftCurrencyData()->LongAmount() : 0; }
void Profile::SetSoftCurrency(int64_t value) {
    if (auto* item = SoftCurrencyData()) item->SetLongAmount(value);
}
int32_t Profile::HardCurrency() const { return HardCurrencyData() ? HardCurrencyData()->Amount() : 0; }
void Profile::SetHardCurrency(int32_t value) {
    if (auto* item = HardCurrencyData()) item->SetAmount(value);
}
int32_t Profile::Energy() const { return EnergyData() ? EnergyData()->Amount() : 0; }
void Profile::SetEnergy(int32_t value) {
    if (auto* item = EnergyData()) item->SetAmount(value);
}
int32_t Profile::MaxEnergy() const { return EnergyData() ? EnergyData()->MaxQuantity() : 0; }
// Without an energy item energy counts as full, so the time queries report now or zero.
bool Profile::IsEnergyFull() const { return !EnergyData() || EnergyData()->isMaxedOut(); }

System::TimeSpan Profile::TimePerNextEnergy() const {
    return _data ? _data->TimePerNextEnergy() : System::TimeSpan::FromMinutes(ProfileData::kDefaultEnergyMinutes);
}

System::DateTime Profile::NextEnergyTime() const { return IsEnergyFull() ? AppDateTime::UtcNow() : _nextEnergyTime; }

System::TimeSpan Profile::TimeToNextEnergy() const {
    if (IsEnergyFull()) return System::TimeSpan::Zero();
    return NextEnergyTime() - AppDateTime::UtcNow();
}

System::DateTime Profile::AddPeriods(System::DateTime from, int64_t count) const {
    // The product saturates, so a huge count cannot wrap round into a negative span and move the
    // time backwards.
    return from.AddTicks(SaturatingMultiply(TimePerNextEnergy().Ticks(), count));
}

System::DateTime Profile::GetRechargeEnergyTime(int amount) const {
    int32_t energy = Energy();
    if (energy >= amount) return AppDateTime::UtcNow();
    // _nextEnergyTime already covers the first missing unit, so only the units after it add
    // periods. With energy 3 and amount 5, unit 4 arrives at _nextEnergyTime and unit 5 one period
    // later: 5 - 1 - 3 = 1. Widening first keeps the subtraction from overflowing int.
    return AddPeriods(_nextEnergyTime, static_cast<int64_t>(amount) - 1 - energy);
}

System::TimeSpan Profile::GetTimeToRechargeEnergy(int amout) const {
    if (Energy() >= amout) return System::TimeSpan::Zero();
    return GetRechargeEnergyTime(amout) - AppDateTime::UtcNow();
}

void Profile::OnEnergyAmountChanged(int32_t oldAmount, int32_t newAmount) {
    // Energy just left the maximum: the next unit is one period away from now.
    if (oldAmount == MaxEnergy() && Energy() < oldAmount) _nextEnergyTime = AddPeriods(AppDateTime::UtcNow(), 1);
    // Raised after the recharge time is settled, so listeners that ask for NextEnergyTime get the
    // new one.
    EnergyChanged.Invoke(oldAmount, newAmount);
}

void Profile::CheckEnergyRecharge() {
    if (!AppDateTime::IsVaild()) return;
    int32_t start = Energy();
    System::DateTime t = AppDateTime::UtcNow();
    System::TimeSpan period = TimePerNextEnergy();
    // A clock set back never leaves more than one period to wait.
    System::DateTime cap = t + period;
    // Done before the full check below, so the cap is applied at full energy too.
    if (_nextEnergyTime > cap) _nextEnergyTime = cap;
    int32_t max = MaxEnergy();
    if (start >= max) return;
    // Duration is the absolute difference, so a clock moved back by a second or more also notifies
    // instead of staying silent until it catches up.
    if ((t - _lastEnergyNotificationTime).Duration() >= System::TimeSpan::FromSeconds(1)) {
        EnergyRechargeTimeChanged.Invoke();
        _lastEnergyNotificationTime = t;
    }
    if (t < _nextEnergyTime) return;
    // Units due: the one at _nextEnergyTime and one for each whole period after it, up to the maximum.
    int64_t due = SaturatingAdd((t - _nextEnergyTime).Ticks() / period.Ticks(), 1);
    // With 10-minute periods and _nextEnergyTime 25 minutes past, 25 / 10 gives 2 whole periods,
    // so 3 units are due. At energy 3 of 10 all 3 are granted; at 3 of 5 only 2 are.
    int64_t granted = std::min<int64_t>(due, static_cast<int64_t>(max) - start);
    // Advances by whole periods instead of restarting from now, so progress towards the next unit
    // is kept: in the 3 of 10 case it moves 30 minutes and lands 5 minutes ahead. It comes before
    // SetEnergy because that call triggers EnergyChanged, whose listeners may read the time.
    _nextEnergyTime = AddPeriods(_nextEnergyTime, granted);
    SetEnergy(static_cast<int32_t>(start + granted));
}

void Profile::Update() {
    CheckEnergyRecharge();
    // Unscaled time keeps slow motion or a pause through the time scale from distorting the total.
    // Each frame is rounded to whole milliseconds, so 16.67 ms adds 17.
    double milliseconds = std::round(static_cast<double>(Engine::Time::unscaledDeltaTime()) * 1000.0);
    _totalPlayingTime += System::TimeSpan::FromMilliseconds(milliseconds);
}

// Rewards.

void Profile::ApplyReward(const RewardsData::Info* info, bool includeEnergy) {
    if (!info) return;
    // Exact: a single-precision product would lose whole units above 2^24.
    int64_t soft = SaturatingMultiply(info->SoftCurrency(), _hub.SoftCurrencyRewardsMultipler());
    if (auto* item = SoftCurrencyData()) item->SetLongAmount(SaturatingAdd(item->LongAmount(), soft));
    if (auto* item = HardCurrencyData()) item->SetLongAmount(SaturatingAdd(item->LongAmount(), info->HardCurrency()));
    if (includeEnergy)
        if (auto* item = EnergyData()) item->SetLongAmount(SaturatingAdd(item->LongAmount(), info->Energy()));
    // Summed in 64 bits and clamped before the cast, so a large reward stops at the int32_t limit
    // instead of wrapping to a negative value.
    int64_t xp = SaturatingAdd(_xp, info->XP());
    SetXP(static_cast<int32_t>(std::clamp<int64_t>(xp, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

const RewardsData::Info& Profile::HeadshotReward() const {
    // A static, because the function returns a reference that must stay valid after the call.
    static const RewardsData::Info none;
    return _data ? _data->HeadshotReward() : none;
}

void Profile::RegisterHeadShot() {
    // The count stops at the maximum, but the event below is still raised for each further
    // headshot.
    if (_numberOfHeadshots < std::numeric_limits<int32_t>::max()) ++_numberOfHeadshots;
    HeadshotScored.Invoke(_numberOfHeadshots);
}

// Selections.

bool Profile::CanSelectWeapon(const WeaponData* weapon) const {
    // Null means no weapon selected and is accepted, which lets SetSelectedWeapon clear the
    // selection when nothing selectable is left.
    if (!weapon) return true;
    if (weapon->Amount() == 0) return false;
    return NormalLevelNumber() > 0;
}

void Profile::SetSelectedWeapon(WeaponData* value) {
    // Selecting the current weapon again neither refreshes its last-used time nor raises the
    // event.
    if (value == _selectedWeapon.get()) return;
    // Null passes CanSelectWeapon, so `value` is not null when its name is read here.
    if (!CanSelectWeapon(value)) throw std::invalid_argument("Can't select this weapon:" + value->name());
    WeaponData* old = _selectedWeapon.get();
    // Stored before the event, so a listener that reads SelectedWeapon sees the new weapon.
    _selectedWeapon = value;
    if (value) _weapons.SetLastTimeUsed(*value, AppDateTime::UtcNow());
    SelectedWeaponChanged.Invoke(old, value);
}

bool Profile::CanSelectBulletSkin(const BulletSkinData* bullet) const { return bullet && bullet->Owend(); }

void Profile::SetSelectedBulletSkin(BulletSkinData* value) {
    if (value == _selectedBulletSkin.get()) return;
    if (!CanSelectBulletSkin(value))
        throw std::invalid_argument("Can't select this Bullet Skin:" + (value ? value->name() : std::string("(none)")));
    BulletSkinData* old = _selectedBulletSkin.get();
    _selectedBulletSkin = value;
    // No null check is needed, unlike for weapons: CanSelectBulletSkin refuses null, so a bullet
    // skin can be replaced but not cleared through this setter.
    _weapons.SetLastTimeUsed(*value, AppDateTime::UtcNow());
    SelectedBulletSkinChanged.Invoke(old, value);
}

WeaponDatas::WeaponData* Profile::FirstWeapon() const { return _data ? _data->FirstWeapon() : nullptr; }

WeaponDatas::WeaponData* Profile::FirstSelectableWeapon() const {
    // First in inventory order, not the strongest; BestWeaponOwned compares damage.
    for (WeaponData* weapon : AllWeapons())
        if (CanSelectWeapon(weapon)) return weapon;
    return nullptr;
}

void Profile::OnInventoryItemChanged(ItemData* item, int32_t /*oldAmount*/, int32_t newAmount) {
    auto* weapon = dynamic_cast<WeaponData*>(item);
    if (!weapon) return;
    if (newAmount <= 0) {
        // Losing the last copy of the selected weapon moves the selection on, or clears it when
        // FirstSelectableWeapon finds none. Losing an unselected weapon changes nothing.
        if (weapon == _selectedWeapon.get()) SetSelectedWeapon(FirstSelectableWeapon());
    } else if (CanSelectWeapon(weapon)) {
        // A weapon whose amount changes and stays above zero becomes the selection.
        // CanSelectWeapon is asked first because the setter throws on a refusal, here inside an
        // event callback.
        SetSelectedWeapon(weapon);
    }
}

void Profile::OnItemBought(Store::IBuyable* item) {
    auto* pack = dynamic_cast<Store::StoreEnergyPackData*>(item);
    // Other purchases, including energy packs that do not refill mission energy, are ignored here.
    if (!pack || !pack->RefillsMissionEnergy()) return;
    SetEnergy(MaxEnergy());
    if (NumberOfEnergyRefills < std::numeric_limits<int32_t>::max()) ++NumberOfEnergyRefills;
}

// Weapon and progress queries.

std::vector<WeaponDatas::WeaponData*> Profile::AllWeapons() const {
    std::vector<WeaponData*> weapons;
    for (const auto& item : _inventory->Items())
        if (auto* weapon = dynamic_cast<WeaponData*>(item.get())) weapons.push_back(weapon);
    return weapons;
}

std::vector<WeaponDatas::WeaponData*> Profile::UsableWeapons() const {
    std::vector<WeaponData*> usable;
    for (WeaponData* weapon : AllWeapons())
        if (!_weapons.LockedByTier(*weapon)) usable.push_back(weapon);
    return usable;
}

WeaponDatas::WeaponData* Profile::BestWeaponOwned() const {
    WeaponData* best = nullptr;
    float bestDamage = 0.0f;
    for (WeaponData* weapon : AllWeapons()) {
        if (!weapon->Owend()) continue;
        float damage = _weapons.MaxDamage(*weapon);
        // The first owned weapon is taken whatever its damage, even 0. After that only a strictly
        // higher value wins, so among 40, 55 and 55 the earlier 55 is returned.
        if (!best || damage > bestDamage) {
            best = weapon;
            bestDamage = damage;
        }
    }
    return best;
}

bool Profile::HasBoughtAnyUpgradeWithDeliveryTime() const {
    for (WeaponData* weapon : AllWeapons())
        if (weapon->Owend() && _weapons.HasAnyUpgradeWithDeliveryTime(*weapon)) return true;
    // An upgrade part still on order counts too, even if no owned weapon reports such an upgrade.
    for (const auto& order : _store.PendingOrders())
        if (order && order->Item() && _weapons.IsDelayedUpgradePart(*order->Item())) return true;
    return false;
}

bool Profile::HasAnyRecommendedParam() const {
    LevelData* level = _hub.SelectedLevel();
    WeaponData* weapon = SelectedWeapon();
    if (!level || !weapon) return false;
    // True when the selected weapon misses the level's recommended category or its recommended
    // parameters, so true means something is lacking. Without a level or weapon there is nothing
    // to compare and the answer is false.
    return !_weapons.HasRecommendedWeaponCategory(*level, *weapon) || !_weapons.HasRecommendedWeaponParams(*level, *weapon);
}

bool Profile::IsUpgradeRequired() const {
    WeaponData* weapon = SelectedWeapon();
    if (!weapon) return true;
    if (_weapons.BlockedUseByTier(*weapon)) return true;
    LevelData* level = _hub.SelectedLevel();
    // An unmet recommendation is a requirement only on levels that block progress. On other levels
    // the same shortfall makes IsUpgradeRecommended true instead.
    if (level && HasAnyRecommendedParam() && level->RequirementsBlockProgress()) return true;
    // Category blocking is checked last and applies even with no level selected.
    return _weapons.BlockedUseByCategory(*weapon);
}

bool Profile::IsUpgradeRecommended() const {
    LevelData* level = _hub.SelectedLevel();
    return level && HasAnyRecommendedParam() && !level->RequirementsBlockProgress();
}

Store::StoreItemPackData* Profile::GetPackDataById(const std::string& uniqueId) const {
    if (!_data) return nullptr;
    for (const auto& pack : _data->StoreItemPacks())
        if (pack && pack->UniqueId() == uniqueId) return pack.get();
    return nullptr;
}

Store::StoreItemPackData* Profile::SkipData() const { return _data ? _data->Skip() : nullptr; }

}  // namespace User
