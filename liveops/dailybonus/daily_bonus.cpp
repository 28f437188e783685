/*
 * Runs the daily prize cycle from the menus-load event to the saved record. Start and a return
 * from pause only mark a check as pending; the next menus load runs it and either opens the prize,
 * restarts the week or leaves things as they are. CollectBonus then pays, advances day and week,
 * and moves the prize date to the next midnight. The prize date and its expiry are set together by
 * SetNextPrizeDate, and the streak rests on comparing the clock with both.
 */
#include "liveops/dailybonus/daily_bonus.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "framework/save/save_value.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "framework/system/enum_names.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"

using HVFramework::Core::AppDateTime;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveUtils;
using HVFramework::Core::SaveValue;
using System::DateTime;
using System::DateTimeKind;

// ---- authored records ----

void from_json(const nlohmann::json& j, DailyBonus::Bonus& bonus) {
    // The record is read into a local and assigned at the end, so a throw leaves the caller's
    // bonus unchanged.
    if (!j.is_object()) throw std::invalid_argument("expected an object with _prizeType and _value");
    DailyBonus::Bonus read;
    if (auto type = j.find("_prizeType"); type != j.end()) {
        std::optional<DailyBonus::PrizeType> parsed;
        if (type->is_string()) parsed = System::EnumParse<DailyBonus::PrizeType>(type->get<std::string>());
        else if (type->is_number_integer() && type->get<int64_t>() >= 0 && type->get<int64_t>() <= 2)
            parsed = static_cast<DailyBonus::PrizeType>(type->get<int64_t>());
        if (!parsed) throw std::invalid_argument("_prizeType: " + type->dump() + " names no prize type");
        read._prizeType = *parsed;
    }
    if (auto value = j.find("_value"); value != j.end()) {
        if (!value->is_number_integer() || value->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            value->get<int64_t>() > std::numeric_limits<int32_t>::max())
            throw std::invalid_argument("_value: " + value->dump() + " is not a whole number within 32 bits");
        read._value = static_cast<int32_t>(value->get<int64_t>());
    }
    bonus = read;
}

void from_json(const nlohmann::json& j, DailyBonus::BounsSequence& sequence) {
    if (!j.is_object()) throw std::invalid_argument("expected an object with _bonusSquence");
    DailyBonus::BounsSequence read;
    if (auto days = j.find("_bonusSquence"); days != j.end()) {
        if (!days->is_array()) throw std::invalid_argument("_bonusSquence: expected an array of bonuses");
        // Each day goes through the Bonus reader above. One bad day throws and the whole week is
        // refused, with the target sequence untouched.
        for (const nlohmann::json& day : *days) read._bonusSquence.push_back(day.get<DailyBonus::Bonus>());
    }
    sequence = std::move(read);
}

DailyBonus::DailyBonusConfig DailyBonus::DailyBonusConfig::Current() {
    return HVFramework::Services::RemoteConfig::Get(RemoteKey, Default());
}

// ---- state ----

DailyBonus* DailyBonus::Current() { return dynamic_cast<DailyBonus*>(App::DailyBonus()); }

bool DailyBonus::CanGetPrize() const { return _canGetPrize && !App::IsFirstSession(); }

// With 4 authored weeks, week 4 becomes 3. Without any, the week is 0.
void DailyBonus::SetCurrentWeek(int32_t week) {
    const int32_t last = std::max<int32_t>(0, static_cast<int32_t>(_bonuses.size()) - 1);
    _currentWeek = std::clamp(week, 0, last);
}

// The static empty sequence allows a reference to be returned when no week is authored. The length
// is then 0, so day 0 already counts as the weapon day.
const DailyBonus::BounsSequence& DailyBonus::CurrentBonusSequence() const {
    static const BounsSequence none;
    if (_currentWeek < 0 || _currentWeek >= static_cast<int32_t>(_bonuses.size())) return none;
    return _bonuses[static_cast<size_t>(_currentWeek)];
}

// List order decides which weapon comes next. CollectBonus sets the amount to 1, which moves this
// on to the following unowned weapon.
WeaponDatas::WeaponData* DailyBonus::CurrentWeaponPrize() const {
    for (const Engine::Ref<WeaponDatas::WeaponData>& weapon : _weaponSequence)
        if (weapon && weapon->Amount() == 0) return weapon.get();
    return nullptr;
}

DateTime DailyBonus::CurrentDateTimeDay() {
    return DateTime(AppDateTime::UtcNow().Date().Ticks(), DateTimeKind::Utc);
}

bool DailyBonus::CanShow() const {
    ::User::Profile* profile = App::User();
    if (!profile) return false;
    RegionData* first = profile->Regions().At(0);
    const RegionData::LevelList* normal = first ? first->NormalLevels() : nullptr;
    const LevelData* top = normal ? normal->Top() : nullptr;
    if (!top) return false;
    const DailyBonusConfig config = DailyBonusConfig::Current();
    // With the built-in configuration a top level numbered 4 passes and 3 does not.
    return config.Enabled && top->Number() >= config.LevelNumberToStart;
}

// A prize date of Tuesday 00:00 expires on Wednesday 00:00, which leaves the player all of
// Tuesday.
void DailyBonus::SetNextPrizeDate(DateTime date) {
    _nextPrizeDate = DateTime(date.Ticks(), DateTimeKind::Utc);
    _nextPrizeExpireDate = _nextPrizeDate.AddDays(1);
}

// ---- the day ----

void DailyBonus::CheckDailyEntrance() {
    // These exits leave the check pending, so a menus load before the clock is validated only
    // postpones it to a later one.
    if (!_checkPending || !AppDateTime::Validated() || !CanShow()) return;
    const DateTime now = AppDateTime::UtcNow();
    // After a prize collected on Monday the expiry is Wednesday 00:00: a visit on Tuesday keeps
    // the streak, one later on Wednesday restarts it. A new record has zero dates and takes this
    // branch too.
    if (now.Ticks() > _nextPrizeExpireDate.Ticks()) {
        // A whole day was missed, or nothing was ever set: back to the week's first day.
        SetNextPrizeDate(CurrentDateTimeDay());
        // Cleared only for a moment: the prize date is now today's midnight, so the test below
        // normally opens the prize again in the same call. _currentWeek is kept; only the day
        // restarts.
        _canGetPrize = false;
        _currentDay = 0;
        App::SaveGame();
    }
    // False when today's prize was already collected, since the date then lies at tomorrow's
    // midnight. The flag is set before the event, so a handler already finds the prize
    // collectable.
    if (now.Ticks() > _nextPrizeDate.Ticks()) {
        _canGetPrize = true;
        App::SaveGame();
        WillGivePrize.Invoke();
    }
    _checkPending = false;
}

DailyBonus::Prize DailyBonus::PayCurrency(const Bonus& bonus) {
    ::User::Profile* profile = App::User();
    if (bonus.PrizeType() == PrizeType::Soft) {
        if (profile) profile->SetSoftCurrency(profile->SoftCurrency() + bonus.PrizeValue());
        return Prize(PrizeType::Soft, bonus.PrizeValue());
    }
    // Reached by every type but Soft, and the returned prize is reported as Hard even if the
    // authored type was Weapon.
    if (profile) {
        // The sum is taken in 64 bits and clamped: 2147483600 plus 100 gives 2147483647 instead of
        // overflowing.
        const int64_t sum = static_cast<int64_t>(profile->HardCurrency()) + bonus.PrizeValue();
        profile->SetHardCurrency(static_cast<int32_t>(
            std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    }
    return Prize(PrizeType::Hard, bonus.PrizeValue());
}

// Every empty return happens before any state changes. On success the payment, the new day and the
// next date are all in place before the single save at the end.
std::optional<DailyBonus::Prize> DailyBonus::CollectBonus() {
    if (!_canGetPrize || !AppDateTime::Validated() || !App::User()) return std::nullopt;
    const std::vector<Bonus>& sequence = CurrentBonusSequence().Sequence();
    const int32_t length = static_cast<int32_t>(sequence.size());
    if (_currentDay < 0 || _currentDay > length) return std::nullopt;

    std::optional<Prize> prize;
    // With 6 authored bonuses, days 0 to 5 pay currency and day 6 pays the weapon, so this day
    // must never index the sequence.
    if (_currentDay == length) {
        if (WeaponDatas::WeaponData* weapon = CurrentWeaponPrize()) {
            weapon->SetAmount(1);
            prize.emplace(weapon);
        } else {
            prize = PayCurrency(_lastBonus);
        }
    } else {
        prize = PayCurrency(sequence[static_cast<size_t>(_currentDay)]);
    }

    // Raised before the day advances, so handlers still read the day and week that were just paid.
    CollectedBonus.Invoke();
    _currentDay += 1;
    // With a length of 6, day 6 becomes 7 and wraps to day 0 of the next week. The length was
    // taken before the week changes, so it belongs to the week just paid.
    if (length < _currentDay) {
        _currentDay = 0;
        SetCurrentWeek(_currentWeek + 1);
    }
    _canGetPrize = false;
    // Counted from today, not from the old prize date, so a prize opened earlier and collected
    // late still leads to tomorrow's midnight.
    SetNextPrizeDate(CurrentDateTimeDay().AddDays(1));
    App::SaveGame();
    return prize;
}

// ---- notification ----

WeaponDatas::WeaponData* DailyBonus::NotificationWeapon() const {
    // Null on currency days and also when every listed weapon is owned; both cases use the general
    // notification.
    return _currentDay == SequenceLength() ? CurrentWeaponPrize() : nullptr;
}

std::string DailyBonus::NotificationMessage() const {
    if (WeaponDatas::WeaponData* weapon = NotificationWeapon())
        return Engine::Localization::Format("DailyBonusNotificationWeapon", {Engine::Localization::Get(weapon->Title()) + " " + weapon->WeaponCategoryText()});
    return Hub::IDailyBonus::NotificationMessage();
}

std::string DailyBonus::NotificationAnalyticsId() const {
    // Uses the same test as NotificationMessage, so the id matches the text shown.
    return NotificationWeapon() ? "DailyBonusNotificationWeapon" : "DailyBonusNotification";
}

// ---- record ----

HVFramework::Core::SaveValuePtr DailyBonus::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::CurrentDay, _currentDay);
    record->Set(SaveTag::CurrentWeek, _currentWeek);
    // A date that was never set is left out. Load then keeps the zero dates, and the next check
    // that runs starts the week.
    if (_nextPrizeDate.Ticks() != 0) record->Set(SaveTag::NextPrizeDay, SaveUtils::SaveDateTime(_nextPrizeDate));
    record->Set(SaveTag::CanGetPrize, _canGetPrize);
    return record;
}

void DailyBonus::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    // A record of another kind changes nothing, and a missing field keeps its present value.
    if (!record) return;
    // The week must be restored before the day, because SequenceLength depends on it. Day 6 of a
    // long week would be reset to 0 if it were checked against a shorter one.
    if (record->Has(SaveTag::CurrentWeek)) SetCurrentWeek(SaveValue::AsInt(record->Get(SaveTag::CurrentWeek)));
    if (record->Has(SaveTag::CurrentDay)) {
        // A day outside the week (days 0 to the sequence length) addresses no prize: the week starts again.
        const int32_t day = SaveValue::AsInt(record->Get(SaveTag::CurrentDay));
        _currentDay = day >= 0 && day <= SequenceLength() ? day : 0;
    }
    if (record->Has(SaveTag::NextPrizeDay)) {
        // The expiry is not stored: it follows the prize date again, or a restart between two days would
        // lose the streak.
        const DateTime next = SaveUtils::LoadDateTime(record->Get(SaveTag::NextPrizeDay));
        if (next.Ticks() != 0) SetNextPrizeDate(next);
    }
    if (record->Has(SaveTag::CanGetPrize)) _canGetPrize = SaveValue::AsBool(record->Get(SaveTag::CanGetPrize));
}

// ---- lifecycle ----

void DailyBonus::Awake() {
    // The handler captures this, so the connection must not outlive the component; OnDestroy
    // disconnects it.
    _menusLoaded = App::MenusLoaded().Subscribe([this] { CheckDailyEntrance(); });
}

void DailyBonus::Start() { _checkPending = true; }

void DailyBonus::OnDestroy() { _menusLoaded.Disconnect(); }

void DailyBonus::OnApplicationPause(bool paused) {
    if (!paused) _checkPending = true;
}
