/*
 * Opens packs of items, prices energy refills and limits the stock of daily, weekly and monthly
 * packs. A purchase runs from CanBuyApply to BuyApply, which adds the entries to their items and
 * raises BuyApplyChanged; while a pack is enabled, changes to its items raise the same event.
 * Timed packs put a stock count in front of the plain pack's steps. Their ScheduleNext sets the
 * next date first, then refills the stock and saves the game.
 */
#include "game/state/store_types/store_item_pack_data.hpp"

#include <stdexcept>
#include <typeindex>

#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"

namespace Store {

// ---- the plain pack ----

std::string StoreItemPackData::Title() const { return Engine::Localization::Get(_title); }

std::vector<PriceTest::IAP::IAPPricing> StoreItemPackData::AllIapIds() const {
    throw std::logic_error("StoreItemPackData::AllIapIds is not implemented: packs offer no price-test variants");
}

// The whole pack is opened once per unit: quantity 2 with an entry of 50 adds 50 twice. Zero or a
// negative quantity opens nothing.
void StoreItemPackData::OpenEntries(int quantity) {
    for (int i = 0; i < quantity; ++i) {
        for (const PackItem& entry : _items) {
            LongItemData* item = entry.Item();
            if (entry.IsMissing() || !item) continue;
            // Added through the checked sum so a huge amount saturates at the item's maximum.
            item->AddLongAmount(entry.Amount());
            if (auto* upgradable = dynamic_cast<LongItemData::IUpgradable*>(item)) {
                for (const PackItem::PackItemUpgrade& upgrade : entry.Upgrades())
                    upgradable->Upgrades().Set(upgrade.Name(), upgrade.Level());
            }
        }
    }
}

bool StoreItemPackData::EntriesFit() const {
    for (const PackItem& entry : _items) {
        const LongItemData* item = entry.Item();
        if (entry.IsMissing() || !item) continue;
        // With partial apply, room for a single unit is enough, and OpenEntries then adds what
        // fits. Otherwise one entry without room for its full amount refuses the whole pack.
        if (!item->CanAdd(_allowParialApply ? 1 : entry.Amount())) return false;
    }
    return true;
}

void StoreItemPackData::BuyApply(int quantity) {
    OpenEntries(quantity);
    // Raised even when no item amount moved. The item subscriptions may already have raised it
    // during the opening, so listeners must bear several calls per purchase.
    BuyApplyChanged.Invoke();
}

bool StoreItemPackData::CanBuyApply(int /*quantity*/) const { return EntriesFit(); }

bool StoreItemPackData::ContainsItemOfType(const std::type_info& type) const {
    for (const PackItem& entry : _items) {
        const LongItemData* item = entry.Item();
        if (entry.IsMissing() || !item) continue;
        // Compares the exact runtime type: an item of a class derived from the asked type does not
        // match.
        if (std::type_index(typeid(*item)) == std::type_index(type)) return true;
    }
    return false;
}

void StoreItemPackData::OnEnable() {
    // Emptied first, so enabling twice does not leave two handlers on the same item.
    _itemConnections.clear();
    for (const PackItem& entry : _items) {
        if (entry.IsMissing()) {
            Engine::Debug::LogError("Null pack item on Object :" + name(), this);
            continue;
        }
        LongItemData* item = entry.Item();
        if (!item) {
            Engine::Debug::LogError("Null  item on pack item :" + name(), this);
            continue;
        }
        _itemConnections.push_back(item->LongAmountChanged.Subscribe([this](int64_t, int64_t) { BuyApplyChanged.Invoke(); }));
        if (auto* upgradable = dynamic_cast<LongItemData::IUpgradable*>(item)) {
            _itemConnections.push_back(upgradable->Upgrades().Changed.Subscribe(
                [this](const std::string&, int, int) { BuyApplyChanged.Invoke(); }));
        }
    }
}

// The handlers hold a bare pointer to this pack, so the connections must not outlive it.
void StoreItemPackData::OnDisable() { _itemConnections.clear(); }

// ---- energy ----

namespace {
// The number of a list's top level; -1 without a list or a top level.
int32_t TopNumber(RegionData::LevelList* list) {
    LevelData* top = list ? list->Top() : nullptr;
    // The -1 lies below a limit of 0 or more, so a player with no top level yet still counts as a
    // beginner for free refills.
    return top ? top->Number() : -1;
}
}  // namespace

const User::Profile* StoreEnergyPackData::HubProfile() { return App::User(); }

std::optional<int32_t> StoreEnergyPackData::HardCurrencyCostFor(const User::Profile* profile) const {
    if (_allowFreeRefills) {
        const Config& config = Config::Default();
        RegionData* first = profile ? profile->Regions().At(0) : nullptr;
        // All three limits are strict: with FreeUpToLevelNumber at 5, a top level of 4 still
        // qualifies and 5 does not. The 0 returned is a real price, unlike an absent cost, which
        // means not sold for hard currency. Without a profile or a first region the authored price
        // applies.
        if (first && profile->NumberOfEnergyRefills < config.MaxFreeCount &&
            TopNumber(first->NormalLevels()) < config.FreeUpToLevelNumber &&
            TopNumber(first->SpecialLevels()) < config.FreeUpToSpecialLevelNumber)
            return 0;
    }
    return StoreItemPackData::HardCurrencyCost();
}

// ---- time-limited packs ----

namespace {
// Held inside a function so that it exists at first use, whatever the order in which static
// objects are set up.
std::function<void()>& GameSaver() {
    static std::function<void()> saver;
    return saver;
}
[[maybe_unused]] const bool kSaverReset = Engine::RegisterResetHook("Store.TimedPackSaver", [] { GameSaver() = nullptr; });
}  // namespace

// An empty function brings back the default, App::SaveGame.
void TimedStoreItemPackData::SetGameSaver(std::function<void()> saver) { GameSaver() = std::move(saver); }

bool TimedStoreItemPackData::CanBuyApply(int quantity) const {
    // Stock is checked before room: with 1 left, a quantity of 2 is refused whatever the items
    // could take.
    if (_leftAmount < quantity) return false;
    return StoreItemPackData::CanBuyApply(quantity);
}

void TimedStoreItemPackData::BuyApply(int quantity) {
    // Taken off before the pack opens, because the opening raises BuyApplyChanged and a listener
    // that asks CanBuyApply must see the new stock. The stock is not checked here, so callers ask
    // CanBuyApply first.
    _leftAmount -= quantity;
    StoreItemPackData::BuyApply(quantity);
}

void TimedStoreItemPackData::ScheduleNextPeriod() {
    // Set to the full amount, not added to, so unsold stock does not carry over. The next date
    // must already be set, since the save that follows records both.
    _leftAmount = _availableAmount;
    if (auto& saver = GameSaver()) {
        saver();
    } else {
        App::SaveGame();
    }
}

System::DateTime TimedStoreItemPackData::LocalMidnightInDays(int days) {
    System::DateTime local = HVFramework::Core::AppDateTime::LocalNow();
    // Days are added to the local date before the change to UTC, so a day of 23 or 25 hours still
    // ends at local midnight.
    return local.Date().AddDays(days).ToUniversalTime();
}

void DailyStoreItemPackData::ScheduleNext() {
    SetNextAvailableDate(LocalMidnightInDays(1));
    ScheduleNextPeriod();
}

void WeeklyStoreItemPackData::ScheduleNext() {
    const int weekday = static_cast<int>(HVFramework::Core::AppDateTime::LocalNow().DayOfWeek());
    // On a Wednesday (3) this gives (1 - 3 + 6) % 7 + 1 = 5 days. The 6 keeps the sum from going
    // negative, even on a Saturday (6).
    const int monday = static_cast<int>(System::DayOfWeek::Monday);
    // Days to the coming Monday: 1 on a Sunday, 7 on a Monday.
    const int days = ((monday - weekday + 6) % 7) + 1;
    SetNextAvailableDate(LocalMidnightInDays(days));
    ScheduleNextPeriod();
}

void MonthlyStoreItemPackData::ScheduleNext() {
    const System::DateTime local = HVFramework::Core::AppDateTime::LocalNow();
    // December rolls over into January of the next year; other months keep the year.
    const int year = local.Month() == 12 ? local.Year() + 1 : local.Year();
    const int month = local.Month() == 12 ? 1 : local.Month() + 1;
    // Built as local time, so the period starts at midnight on the first where the player is.
    SetNextAvailableDate(System::DateTime(year, month, 1, System::DateTimeKind::Local).ToUniversalTime());
    ScheduleNextPeriod();
}

HVFramework::Core::SaveValuePtr TimedStoreItemPackData::Save(HVFramework::Core::SaveDocument&) {
    using namespace HVFramework::Core;
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::AmountLeft, _leftAmount);
    record->Set(SaveTag::NextAvailableDate, SaveUtils::SaveDateTime(_nextAvailableDate));
    return record;
}

void TimedStoreItemPackData::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    using namespace HVFramework::Core;
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    // Anything but an object leaves the stock and the date as they were.
    if (!record) return;
    // The fallback is tick 0, the earliest date there is, so a pack without a saved date is not
    // held back by one in the future.
    _nextAvailableDate =
        SaveUtils::LoadDateTime(record->Get(SaveTag::NextAvailableDate), System::DateTime(0, System::DateTimeKind::Utc));
    _leftAmount = SaveValue::AsInt(record->Get(SaveTag::AmountLeft));
}

void RegisterStorePackTypes() {
    Engine::RegisterType<StoreItemPackData>("Store.StoreItemPackData");
    Engine::RegisterType<StoreEnergyPackData>("Store.StoreEnergyPackData");
    Engine::RegisterType<DailyStoreItemPackData>("Store.DailyStoreItemPackData");
    Engine::RegisterType<WeeklyStoreItemPackData>("Store.WeeklyStoreItemPackData");
    Engine::RegisterType<MonthlyStoreItemPackData>("Store.MonthlyStoreItemPackData");
    // ProductCatalog::Shipped makes the same call on its first use, so this registration may run
    // more than once and in either order.
    RegisterProductCatalogType();
}

}  // namespace Store
