/*
 * Lays out the wheel, draws winning positions, pays them, and keeps the owned and free spins.
 * GetWheelData builds the slices and the per-level lists from the configuration; ComputeRewards
 * draws from those lists and answers positions in the same layout, which GetYourReward pays.
 * StartSpin only marks the layout stale, so GetWheelData and WheelSlices must stay uncalled until
 * the last payment, or the positions would refer to new slices. The free spin runs on
 * _lastSpinBonusTime, whose smallest and largest dates serve as states.
 */
#include "liveops/wheel/wheel_manager.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "game/state/app/app.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace HVFramework::Services::Wheel {

using HVFramework::Core::AppDateTime;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveUtils;
using HVFramework::Core::SaveValue;
using System::DateTime;

namespace {

// Null without a profile. Callers read null differently: laying out accepts such a first prize,
// the draw leaves it out, and paying logs an error.
ItemData* InventoryItem(const std::string& id) {
    ::User::Profile* profile = App::User();
    return profile ? profile->Inventory().FindUniqueId(id) : nullptr;
}

// Callers add in 64 bits and clamp afterwards, so a balance stops at the limit instead of
// overflowing: 2147483646 owned spins plus 3 give 2147483647.
int32_t ClampToInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool Holds(const std::vector<int32_t>& positions, int32_t position) {
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

}  // namespace

WheelManager* WheelManager::Current() { return dynamic_cast<WheelManager*>(App::WheelManager()); }

void WheelManager::SetConfig(WheelConfig config) {
    _config = std::move(config);
    _stillVaild = false;
    // Clearing the flag is not enough: ComputeRewards and GetYourReward read these lists without
    // looking at it and would still use the old records.
    _wheelItems.clear();
    _wheelCheapPrices.clear();
    _wheelMediumPrices.clear();
    _wheelRichPrices.clear();
    _wheelFirstPrizePrices.clear();
}

// ---- spins ----

void WheelManager::SetSpin(int32_t value) {
    if (value == _spin) return;
    const int32_t old = _spin;
    // Stored before the events are raised, so a handler that reads Spin() gets the new value.
    _spin = value;
    SpinChanged(old, value);
    Hub::IWheelManager::SpinChanged(value);
}

std::vector<Hub::IWheelManager::Slice> WheelManager::WheelSlices() {
    std::vector<Slice> slices;
    for (const WheelItemPtr& item : GetWheelData()) {
        slices.push_back({item->Quantity(), static_cast<int32_t>(item->Level()), static_cast<int32_t>(item->Type()), item->ItemId()});
    }
    return slices;
}

void WheelManager::GetYourReward(int32_t position) {
    // The layout as drawn: asking GetWheelData here would lay out anew after the spin.
    if (position < 0 || position >= static_cast<int32_t>(_wheelItems.size()) || !_wheelItems[position]) {
        Engine::Debug::LogError("Wheel: no slice at position " + std::to_string(position) + " of a layout of " +
                                std::to_string(_wheelItems.size()));
        return;
    }
    GetYourReward(*_wheelItems[position]);
}

void WheelManager::SetBonusSpin(int32_t value) {
    // CheckDailyBonus relies on the cap: with one free spin already held it passes 2, which is
    // dropped without an event.
    if (value > 1 || value == _bonusSpin) return;
    _bonusSpin = value;
    BonusSpinChanged();
}

DateTime WheelManager::NextSpinBonusDate() const {
    if (_lastSpinBonusTime == DateTime::MinValue()) return AppDateTime::UtcNow();
    // Answered without adding hours, so the due test in CheckDailyBonus stays false while a free
    // spin waits.
    if (_lastSpinBonusTime == DateTime::MaxValue()) return DateTime::MaxValue();
    return _lastSpinBonusTime.AddHours(_config.HoursForSpinBonus());
}

bool WheelManager::CheckDailyBonus() {
    if (!AppDateTime::Validated()) return false;
    const DateTime due = NextSpinBonusDate();
    // Strictly later: a last use at 10:00 with a 24-hour period comes due just after 10:00 the
    // next day.
    if (!(AppDateTime::UtcNow() > due)) return false;
    // Set before the event and the save, so both meet the waiting state, and the next poll cannot
    // grant again.
    _lastSpinBonusTime = DateTime::MaxValue();
    SetBonusSpin(_bonusSpin + 1);
    SaveGame();
    return true;
}

void WheelManager::StartSpin(bool free) {
    if (free) {
        _lastSpinBonusTime = AppDateTime::UtcNow();
        SetBonusSpin(_bonusSpin - 1);
    } else {
        SetSpin(ClampToInt(static_cast<int64_t>(_spin) - 1));
    }
    // Only the flag changes; the slices stay for the draw and the payment, and the next
    // GetWheelData replaces them.
    _stillVaild = false;
    SaveGame();
}

void WheelManager::StartSpin(int32_t count) {
    SetSpin(ClampToInt(static_cast<int64_t>(_spin) - count));
    _stillVaild = false;
    SaveGame();
}

Store::BuyResult WheelManager::BuySpin() {
    ::User::Profile* profile = App::User();
    if (!profile || profile->HardCurrency() < _config.ExtraSpinCost()) return Store::BuyResult::FailedNotEnoughCurrency;
    // The spins are credited before the charge, so SpinChanged is raised while the hard currency
    // still has its old balance. One save covers both changes.
    SetSpin(ClampToInt(static_cast<int64_t>(_spin) + _config.ExtraSpinQuantity()));
    profile->SetHardCurrency(ClampToInt(static_cast<int64_t>(profile->HardCurrency()) - _config.ExtraSpinCost()));
    SaveGame();
    return Store::BuyResult::Succeeded;
}

void WheelManager::AddPurchasedSpins(int32_t count) {
    if (count <= 0) return;
    SetSpin(ClampToInt(static_cast<int64_t>(_spin) + count));
    SaveGame();
}

// ---- layout ----

int32_t WheelManager::Range(int32_t min, int32_t max) const {
    if (_random) {
        const int32_t value = _random(min, max);
        // A scripted value outside the range is folded in, so a script can never index past a list.
        if (max <= min) return min;
        // A remainder can be negative in C++, so the span is added before the second one. For [0,
        // 5), 12 gives 2 (12 % 5 = 2, 2 + 5 = 7, 7 % 5 = 2) and -3 gives 2 (-3 + 5 = 2). The test
        // above keeps the divisor above 0.
        if (value < min || value >= max) return min + static_cast<int32_t>((static_cast<int64_t>(value) - min) % (max - min) + (max - min)) % (max - min);
        return value;
    }
    return Engine::Random::Range(min, max);
}

std::vector<WheelItemPtr>& WheelManager::ListOf(WheelLevel level) {
    switch (level) {
        case WheelLevel::Cheap: return _wheelCheapPrices;
        case WheelLevel::Medium: return _wheelMediumPrices;
        case WheelLevel::Rich: return _wheelRichPrices;
        case WheelLevel::FristPrize: break;
    }
    return _wheelFirstPrizePrices;
}

const std::vector<WheelItemPtr>& WheelManager::LevelList(WheelLevel level) const {
    // The cast only reuses the switch: ListOf changes nothing itself, and the result goes out as
    // const.
    return const_cast<WheelManager*>(this)->ListOf(level);
}

const std::vector<WheelItemPtr>& WheelManager::GetWheelData() {
    // The flag alone does not keep a layout: with a WheelItemCount of 8 and level quantities
    // adding up to 7, the size stays below 8 and each call builds a new one.
    if (static_cast<int64_t>(_wheelItems.size()) < _config.WheelItemCount()) _stillVaild = false;
    else if (_stillVaild) return _wheelItems;

    _wheelItems.clear();
    for (WheelLevel level : {WheelLevel::Cheap, WheelLevel::Medium, WheelLevel::Rich, WheelLevel::FristPrize}) ListOf(level).clear();

    for (WheelLevel level : {WheelLevel::Cheap, WheelLevel::Medium, WheelLevel::Rich}) {
        const int32_t quantity = _config.GetWheelQuantities(level);
        const std::vector<WheelItemPtr>* pool = _config.GetWeelData(level);
        // A copy, because taken entries are erased from it so that none is laid out twice; the
        // configuration's pool stays whole.
        std::vector<WheelItemPtr> working = pool ? *pool : std::vector<WheelItemPtr>{};
        // A pool smaller than its quantity gives what it holds.
        for (int32_t i = 0; i < quantity && !working.empty(); ++i) {
            const auto at = static_cast<std::size_t>(Range(0, static_cast<int32_t>(working.size())));
            _wheelItems.push_back(working[at]);
            ListOf(level).push_back(working[at]);
            working.erase(working.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    const std::vector<WheelItemPtr>* firstPool = _config.GetWeelData(WheelLevel::FristPrize);
    std::vector<WheelItemPtr> working = firstPool ? *firstPool : std::vector<WheelItemPtr>{};
    FillFirstPrizes(working, _config.GetWheelQuantities(WheelLevel::FristPrize));
    _stillVaild = true;
    return _wheelItems;
}

// Makes up to three passes, each accepting more, until `wanted` prizes are found.
// _wheelFirstPrizePrices must be empty at the start, since shortBy counts its size as prizes
// found. A refused candidate uses up its turn, so a pass can end short while fitting ones remain:
// with 3 wanted, a first pass that accepts 1 leaves 2 turns for the second.
void WheelManager::FillFirstPrizes(std::vector<WheelItemPtr>& working, int32_t wanted) {
    ::User::Profile* profile = App::User();
    const int tier = profile ? profile->CurrentProgressTier() : 0;
    auto weaponOf = [](const WheelItem& item) { return dynamic_cast<WeaponDatas::WeaponData*>(InventoryItem(item.ItemId())); };
    // One turn: a random candidate, taken when `fits` accepts it; a refused one stays for later turns.
    auto turn = [&](auto&& fits) {
        // `working` must not be empty here, as the index is used at once; the loops test for that
        // or, in the last pass, know that enough candidates are left.
        const auto at = static_cast<std::size_t>(Range(0, static_cast<int32_t>(working.size())));
        if (!fits(*working[at])) return;
        _wheelItems.push_back(working[at]);
        _wheelFirstPrizePrices.push_back(working[at]);
        working.erase(working.begin() + static_cast<std::ptrdiff_t>(at));
    };
    auto shortBy = [&] { return wanted - static_cast<int32_t>(_wheelFirstPrizePrices.size()); };

    // Weapons of the player's tier first.
    for (int32_t i = 0; i < wanted && !working.empty(); ++i)
        turn([&](const WheelItem& item) {
            WeaponDatas::WeaponData* weapon = weaponOf(item);
            // A prize whose id names no weapon has no tiers to compare, so it is accepted.
            if (!weapon) return true;
            const std::vector<int> tiers = weapon->TierRange();
            return std::find(tiers.begin(), tiers.end(), tier) != tiers.end();
        });
    // Then weapons the player has not outgrown.
    if (int32_t n = shortBy(); n > 0 && static_cast<int32_t>(working.size()) >= n)
        for (int32_t i = 0; i < n && !working.empty(); ++i)
            turn([&](const WheelItem& item) {
                WeaponDatas::WeaponData* weapon = weaponOf(item);
                return !weapon || tier < weapon->MaxTier();
            });
    // Then any.
    if (int32_t n = shortBy(); n > 0) {
        if (static_cast<int32_t>(working.size()) < n) {
            Engine::Debug::LogError("Config error:dont have enough first prize!!");
            return;
        }
        for (int32_t i = 0; i < n; ++i) turn([](const WheelItem&) { return true; });
    }
}

// ---- draw ----

std::vector<WheelItemPtr> WheelManager::DrawableFirstPrizes() const {
    std::vector<WheelItemPtr> drawable;
    for (const WheelItemPtr& item : _wheelFirstPrizePrices) {
        // A first prize naming no inventory item could not be paid, so it is never drawn.
        const ItemData* owned = InventoryItem(item->ItemId());
        if (owned && owned->LongAmount() < owned->LongMaxQuantity()) drawable.push_back(item);
    }
    return drawable;
}

// Draws by rejection: one number picks the pool, a second the item in it, and an empty pool or an
// item already won leads to a new try with fresh numbers. The layout must already be built, since
// nothing here builds it.
std::vector<int32_t> WheelManager::ComputeRewards(int32_t count) {
    std::vector<int32_t> result;
    const float pF = _config.GetWheelPercentage(WheelLevel::FristPrize);
    const float pR = _config.GetWheelPercentage(WheelLevel::Rich);
    const float pM = _config.GetWheelPercentage(WheelLevel::Medium);
    const std::vector<WheelItemPtr> firstPrizes = DrawableFirstPrizes();
    // The bands stack up from the first prize: with 5 for it, 15 for rich and 30 for medium, band
    // 3.2 is a first prize, 12.0 rich (below 20), 45.0 medium (below 50) and 80.0 cheap. Cheap
    // takes what is left, so its own percentage is not read. The result is a reference because
    // pools are compared by address below.
    auto poolFor = [&](float band) -> const std::vector<WheelItemPtr>& {
        if (band < pF) return firstPrizes.empty() ? _wheelRichPrices : firstPrizes;
        if (band < pF + pR) return _wheelRichPrices;
        if (band < pF + pR + pM) return _wheelMediumPrices;
        return _wheelCheapPrices;
    };
    auto bandOf = [](int32_t roll) { return static_cast<float>(roll % 1000) / 10.0f; };

    // The pools some roll can reach; the draw ends when none of them holds an item not yet won.
    std::vector<const std::vector<WheelItemPtr>*> reachable;
    // bandOf keeps only the remainder by 1000, so these rolls cover each band value from 0.0 to
    // 99.9. A pool that no band reaches must not count: its items would keep canStillWin true and
    // the loop below would never end.
    for (int32_t roll = 0; roll < 1000; ++roll) {
        const auto* pool = &poolFor(bandOf(roll));
        if (std::find(reachable.begin(), reachable.end(), pool) == reachable.end()) reachable.push_back(pool);
    }
    std::vector<const WheelItem*> won;
    auto isWon = [&](const WheelItem* item) { return std::find(won.begin(), won.end(), item) != won.end(); };
    auto canStillWin = [&] {
        for (const auto* pool : reachable)
            for (const WheelItemPtr& item : *pool)
                if (!isWon(item.get())) return true;
        return false;
    };

    while (static_cast<int32_t>(result.size()) < count) {
        if (!canStillWin()) {
            Engine::Debug::LogError("Wheel: a spin of " + std::to_string(count) + " slices cannot be drawn from a layout of " +
                                    std::to_string(_wheelItems.size()) + " slices; " + std::to_string(result.size()) + " drawn");
            break;
        }
        const std::vector<WheelItemPtr>& pool = poolFor(bandOf(Range(0, 100000)));
        if (pool.empty()) continue;
        const WheelItem* picked = pool[static_cast<std::size_t>(Range(0, 10000)) % pool.size()].get();
        if (isWon(picked)) continue;
        won.push_back(picked);
        for (std::size_t i = 0; i < _wheelItems.size(); ++i) {
            const auto position = static_cast<int32_t>(i);
            // Compared by record address, so another slice with the same fields stays a separate
            // win.
            if (_wheelItems[i].get() == picked && !Holds(result, position)) result.push_back(position);
        }
    }
    // Carries the requested count, also when the loop stopped early.
    ComputedSpinRewards(count);
    return result;
}

// ---- paying ----

void WheelManager::GetYourReward(const WheelItem& wheelItem) {
    ::User::Profile* profile = App::User();
    if (!profile) {
        Engine::Debug::LogError("Don't register type :User.Profile");
        return;
    }
    const int32_t quantity = wheelItem.Quantity();
    switch (wheelItem.Type()) {
        case WheelType::SoftCurrency: {
            const int64_t soft = profile->SoftCurrency();
            // This balance is 64 bits wide, so the limit is tested before adding: with room for
            // 10, a prize of 500 sets the maximum. Counting a negative balance as 0 keeps the
            // subtraction itself from overflowing.
            const int64_t room = std::numeric_limits<int64_t>::max() - std::max<int64_t>(soft, 0);
            profile->SetSoftCurrency(quantity > 0 && quantity > room ? std::numeric_limits<int64_t>::max() : soft + quantity);
            break;
        }
        case WheelType::HardCurrency:
            profile->SetHardCurrency(ClampToInt(static_cast<int64_t>(profile->HardCurrency()) + quantity));
            break;
        case WheelType::Energy:
            profile->SetEnergy(ClampToInt(static_cast<int64_t>(profile->Energy()) + quantity));
            break;
        case WheelType::ExtraSpin:
            SetSpin(ClampToInt(static_cast<int64_t>(_spin) + quantity));
            break;
        case WheelType::Weapon:
            if (auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(InventoryItem(wheelItem.ItemId())))
                weapon->BuyApply(quantity);
            else
                Engine::Debug::LogError("Wheel: the weapon slice names no weapon of the inventory: \"" + wheelItem.ItemId() + "\"");
            break;
        case WheelType::Other:
            if (ItemData* item = InventoryItem(wheelItem.ItemId()))
                item->AddLongAmount(quantity);
            else
                Engine::Debug::LogError("Wheel: the slice names no item of the inventory: \"" + wheelItem.ItemId() + "\"");
            break;
        case WheelType::None:
            break;
    }
    // Reached after each case, also when the named item was not found or the type is None.
    SaveGame();
}

void WheelManager::SaveGame() {
    if (App::IsVaild()) App::SaveGame();
}

// ---- record ----

HVFramework::Core::SaveValuePtr WheelManager::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::Spin, _spin);
    record->Set(SaveTag::BonusSpin, _bonusSpin);
    // Saving starts the first period of a player who never had a free spin.
    if (_lastSpinBonusTime == DateTime::MinValue()) _lastSpinBonusTime = AppDateTime::UtcNow();
    // While a free spin waits there is no real date to store, so the tag is left out and BonusSpin
    // alone carries the fact.
    if (_lastSpinBonusTime != DateTime::MaxValue()) record->Set(SaveTag::LastBonusDate, SaveUtils::SaveDateTime(_lastSpinBonusTime));
    return record;
}

// Writes the fields directly, so no spin event is raised. A value that is not a SaveObject changes
// nothing, and a missing spin tag leaves that count as it was.
void WheelManager::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    if (record->Has(SaveTag::Spin)) _spin = SaveValue::AsInt(record->Get(SaveTag::Spin));
    // Repeats the cap of SetBonusSpin, which is bypassed here: a stored 2 loads as 1.
    if (record->Has(SaveTag::BonusSpin)) _bonusSpin = std::min(SaveValue::AsInt(record->Get(SaveTag::BonusSpin)), 1);
    // Without a date a free spin was waiting at save time (it is still in BonusSpin): the period starts
    // again now. An unreadable date, or one of the two reserved values, counts the same.
    const DateTime now = AppDateTime::UtcNow();
    DateTime last = record->Has(SaveTag::LastBonusDate) ? SaveUtils::LoadDateTime(record->Get(SaveTag::LastBonusDate), DateTime::MinValue())
                                                       : now;
    if (last == DateTime::MinValue() || last == DateTime::MaxValue()) last = now;
    _lastSpinBonusTime = last;
}

}  // namespace HVFramework::Services::Wheel
