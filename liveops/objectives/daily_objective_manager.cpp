/*
 * Draws each day's objectives from working copies of the two authored pools, which this code
 * itself only reads. OnEnable and OnMenusLoaded both end in CheckSchedule, and that calls
 * ScheduleOps when a new day is due; ScheduleOps refills the working pools, takes picks out of
 * them through SelectObjective, sets the bonus and the next due date, then raises the event and
 * saves. Load rebuilds the same state from a record that holds objectives by id, so the authored
 * pools have to be filled before it runs. A reroll draws from what the day's picks left over, once
 * its video has been watched.
 */
#include "liveops/objectives/daily_objective_manager.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "framework/save/save_value.hpp"
#include "framework/util/logger_util.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "services/ads/control.hpp"

using HVFramework::Core::AppDateTime;
using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveUtils;
using HVFramework::Core::SaveValue;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

namespace DailyObjective {

namespace {

// Without a valid app the request is dropped, while the caller's change stays in memory.
void SaveTheGame() {
    if (App::IsVaild()) App::SaveGame();
}

// Completed and not claimed.
bool Claimable(const DailyObjectiveItem& item) { return item.CanClaim(); }
// Claimable and not announced yet.
bool ToAnnounce(const DailyObjectiveItem& item) { return item.CanClaim() && !item.ClaimedNotified(); }

// Keeps the order of the list and skips null items, so keep can take a reference. The result
// shares ownership of the items with today's list.
template <class Keep>
std::vector<DailyObjectiveManager::ItemPtr> Filter(const std::vector<DailyObjectiveManager::ItemPtr>& items, Keep keep) {
    std::vector<DailyObjectiveManager::ItemPtr> kept;
    for (const DailyObjectiveManager::ItemPtr& item : items)
        if (item && keep(*item)) kept.push_back(item);
    return kept;
}

// Skips null items just as Filter does, so a count agrees with the size of the matching list.
template <class Keep>
int32_t Count(const std::vector<DailyObjectiveManager::ItemPtr>& items, Keep keep) {
    return static_cast<int32_t>(std::count_if(items.begin(), items.end(), [&](const auto& item) { return item && keep(*item); }));
}

// A pool can have entries and still hold no objective, because a Ref may be empty; the size alone
// does not tell whether a draw can succeed.
bool HoldsAny(const DailyObjectiveManager::Pool& pool) {
    return std::any_of(pool.begin(), pool.end(), [](const auto& entry) { return static_cast<bool>(entry); });
}

// Each present entry's unique id, in pool order.
HVFramework::Core::SaveValuePtr SavePool(const DailyObjectiveManager::Pool& pool) {
    auto array = std::make_shared<SaveArray>();
    // Absent entries are left out, so a pool of A, absent, B is saved as two ids and comes back
    // with two entries.
    for (const Engine::Ref<DailyObjectiveData>& entry : pool)
        if (DailyObjectiveData* objective = entry.get()) array->Add(SaveValue::From(objective->UniqueId()));
    return array;
}

}  // namespace

DailyObjectiveManager* DailyObjectiveManager::Current() {
    return dynamic_cast<DailyObjectiveManager*>(App::DailyObjectives());
}

// ---- queries ----

bool DailyObjectiveManager::Enabled() const {
    const DailyObjectiveConfig config = Config();
    if (!config.Enabled) return false;
    ::User::Profile* profile = App::User();
    // No profile counts as not enabled. The level itself is included: with LevelStart 5, a profile
    // at 5 passes.
    return profile && profile->NormalLevelNumber() >= config.LevelStart;
}

std::vector<DailyObjectiveManager::ItemPtr> DailyObjectiveManager::CanClaimObjectives() const {
    return Filter(_selectedObjectiveItems, Claimable);
}

std::vector<DailyObjectiveManager::ItemPtr> DailyObjectiveManager::ClaimedObjectives() const {
    return Filter(_selectedObjectiveItems, [](const DailyObjectiveItem& item) { return item.Claimed(); });
}

std::vector<DailyObjectiveManager::ItemPtr> DailyObjectiveManager::InprogressObjectivs() const {
    return Filter(_selectedObjectiveItems, [](const DailyObjectiveItem& item) { return item.Processing(); });
}

std::vector<DailyObjectiveManager::ItemPtr> DailyObjectiveManager::NotiflyObjectives() const {
    return Filter(_selectedObjectiveItems, ToAnnounce);
}

bool DailyObjectiveManager::CanReroll() const {
    // Every failing evaluation writes its reason, the screens' evaluations included.
    if (!Enabled()) {
        Engine::Debug::Log("1");
        return false;
    }
    if (!Config().AllowReroll) {
        Engine::Debug::Log("2");
        return false;
    }
    if (!HasRemainObjectives()) {
        Engine::Debug::Log("3");
        return false;
    }
    Hub::IAdsControl* ads = App::Ads();
    if (!ads || !ads->CanShowIncentivizedVideo()) {
        Engine::Debug::Log("4");
        return false;
    }
    return true;
}

bool DailyObjectiveManager::HasRemainObjectives() const { return !fixedObjs.empty() || !randomObjs.empty(); }

int32_t DailyObjectiveManager::TotalObjectiveCount() const { return static_cast<int32_t>(_selectedObjectiveItems.size()); }

int32_t DailyObjectiveManager::CompletedObjectiveCount() const {
    return Count(_selectedObjectiveItems, [](const DailyObjectiveItem& item) { return item.Claimed(); });
}

int32_t DailyObjectiveManager::CanGotObjectiveCount() const {
    return Count(_selectedObjectiveItems, Claimable);
}

bool DailyObjectiveManager::CanClaimBonus() const {
    // The empty check matters because all_of is true for an empty list, which would offer the
    // bonus before anything was rolled.
    if (!Enabled() || _bonusClaimed || _selectedObjectiveItems.empty()) return false;
    return std::all_of(_selectedObjectiveItems.begin(), _selectedObjectiveItems.end(),
                       [](const ItemPtr& item) { return !item || item->Completed(); });
}

TimeSpan DailyObjectiveManager::ResetTimeLeft() const {
    if (!Enabled() || _nextOpsDate.Ticks() == 0) return TimeSpan::MinValue();
    // With the due date at midnight and the local clock at 21:30, this gives two and a half hours.
    return _nextOpsDate - AppDateTime::LocalNow();
}

DateTime DailyObjectiveManager::CurrentDateTimeDay() {
    // The kind is set to Local explicitly because the due date is built from this value and Save
    // converts it with ToUniversalTime.
    return DateTime(AppDateTime::LocalNow().Date().Ticks(), DateTimeKind::Local);
}

// Completed here means waiting to be claimed: with two claimable items and one claimed, this gives
// 2 while CompletedObjectiveCount gives 1.
int32_t DailyObjectiveManager::GetCompletedObjectivesCount() const { return CanGotObjectiveCount(); }

int32_t DailyObjectiveManager::GetCompletedNotiflyObjectiveCount() const {
    return Count(_selectedObjectiveItems, ToAnnounce);
}

// Looks in the authored pools, not the remaining ones, so an objective that was already picked
// today can still be found by its id.
DailyObjectiveData* DailyObjectiveManager::GetObjectivesById(std::string_view uuid) const {
    if (uuid.empty()) return nullptr;
    for (const Pool* pool : {&_fixedObjectives, &_randomObjectives})
        for (const Engine::Ref<DailyObjectiveData>& entry : *pool)
            if (DailyObjectiveData* objective = entry.get(); objective && objective->UniqueId() == uuid) return objective;
    return nullptr;
}

// ---- claims and rerolls ----

bool DailyObjectiveManager::ClaimObjective(const ItemPtr& objectiveItem) { return ClaimObjective(objectiveItem.get()); }

bool DailyObjectiveManager::ClaimObjective(DailyObjectiveItem* objectiveItem) {
    // These cases are refused without a log line; an item still in progress or not from today is
    // refused with one.
    if (!objectiveItem || objectiveItem->Claimed() || !objectiveItem->ObjectiveData()) return false;
    if (objectiveItem->Processing()) {
        HVFramework::Util::LoggerUtil::LogError("Cant claim uncompleted objective");
        return false;
    }
    // Compared by address, so an item left over from an earlier roll is refused even if today's
    // list has the same objective again.
    const bool today = std::any_of(_selectedObjectiveItems.begin(), _selectedObjectiveItems.end(),
                                   [objectiveItem](const ItemPtr& item) { return item.get() == objectiveItem; });
    if (!today) {
        HVFramework::Util::LoggerUtil::LogError("Invalid objective item");
        return false;
    }
    // The claim comes before the save and the event, so both work from the item's state after it.
    objectiveItem->Claim();
    SaveTheGame();
    ObjectivesUpdated.Invoke();
    return true;
}

bool DailyObjectiveManager::ClaimBonus() {
    // CanClaimBonus does not look at whether a bonus was drawn, hence the second test before the
    // dereference below.
    if (!CanClaimBonus() || !_bonus) return false;
    for (const Kestrova::Data::Reward::RewardItem& item : _bonus->Rewards()) item.Apply();
    // Set before the save so that the record carries it; from here CanClaimBonus is false until
    // the next roll clears the flag.
    _bonusClaimed = true;
    SaveTheGame();
    using HVFramework::Services::Analystics::AnalysticManager;
    if (AnalysticManager* analytics = HVFramework::Core::Singleton<AnalysticManager>::Instance())
        analytics->LogEvent("DailyObjectiveBonusClaimed", {}, false);
    return true;
}

// Turns a raw pointer from a screen back into the owning pointer, which RerollObjective needs to
// make its weak reference. Null means the item is not one of today's.
DailyObjectiveManager::ItemPtr DailyObjectiveManager::TodaysItem(const DailyObjectiveItem* objectiveItem) const {
    for (const ItemPtr& item : _selectedObjectiveItems)
        if (item && item.get() == objectiveItem) return item;
    return nullptr;
}

// Changes nothing by itself: the swap happens in OnRerollWatched, and only if the video reports
// that it was watched.
void DailyObjectiveManager::RerollObjective(DailyObjectiveItem* objectiveItem) {
    if (!objectiveItem || !CanReroll()) return;
    ItemPtr item = TodaysItem(objectiveItem);
    Hub::IAdsControl* ads = App::Ads();
    if (!item || !ads) return;
    // The video ends later: the item may have been dropped by a roll or a load by then.
    Engine::Ref<DailyObjectiveManager> self(this);
    // Weak, so a pending video does not keep a dropped item alive; lock then gives null and the
    // reroll ends there.
    std::weak_ptr<DailyObjectiveItem> weak = item;
    ads->ShowIncentivizedVideo(static_cast<int32_t>(HVFramework::Services::AdsModule::Video::VideoLocation::DailyObjectiveReroll),
                               [self, weak](bool watched) {
                                   if (DailyObjectiveManager* manager = self.get(); manager && watched) manager->OnRerollWatched(weak);
                               });
}

void DailyObjectiveManager::OnRerollWatched(const std::weak_ptr<DailyObjectiveItem>& objectiveItem) {
    ItemPtr item = objectiveItem.lock();
    // An item can outlive its day while a screen still holds it, so being alive is not enough; it
    // must also still be in today's list.
    if (!item || TodaysItem(item.get()) != item) return;
    // Drawn before the old objective goes back, so the draw cannot hand back the entry being
    // replaced. With A on the item and only B left, the item gets B and the random pool becomes A.
    DailyObjectiveData* picked = SelectObjective();
    if (!picked) return;
    // The old objective goes to the random pool even if it came from the fixed one, and a later
    // reroll can draw it again.
    if (DailyObjectiveData* old = item->ObjectiveData()) randomObjs.emplace_back(old);
    item->SetObjectiveData(picked);
}

// ---- the roll ----

void DailyObjectiveManager::CheckSchedule() {
    // Waiting for _loaded keeps a roll from replacing a saved day that has not been read yet.
    if (!Enabled() || !_loaded) return;
    // The due date starts at the minimum, so a player without a saved date is due at the first
    // check that gets this far.
    if (AppDateTime::LocalNow() > _nextOpsDate || TotalObjectiveCount() == 0) ScheduleOps();
}

void DailyObjectiveManager::ScheduleOps() {
    // The old items are stopped before any new one is created.
    EmptySelectedObjectives();
    _hasSelection = true;
    _hasPools = true;
    // Copies, because each pick erases its entry; the authored pools stay whole for the next roll.
    fixedObjs = _fixedObjectives;
    randomObjs = _randomObjectives;

    // With two fixed objectives, five random ones and TotalPerDay 4, the day gets both fixed ones
    // in random order and then two of the five.
    for (int32_t picks = 0; picks < Config().TotalPerDay; ++picks) {
        // Picks come from the fixed pool while it has entries, so once the pool a pick would use holds
        // no objective (only absent entries, or none) no later pick can give one: a large remote
        // TotalPerDay would otherwise spin here for nothing.
        if (!HoldsAny(!fixedObjs.empty() ? fixedObjs : randomObjs)) break;
        if (DailyObjectiveData* objective = SelectObjective())
            _selectedObjectiveItems.push_back(std::make_shared<DailyObjectiveItem>(objective));
    }

    // One copy serves both the weight total and the choice, so the number drawn fits the weights
    // it is applied to.
    const DailyObjectiveConfig config = Config();
    _bonus = config.ChooseBonus(Engine::Random::Range(0.0f, config.TotalBonusWeight())).ToReward();
    _bonusClaimed = false;
    // Counted from today and not from the old due date: a roll on Monday at 14:00 is due again on
    // Tuesday at 00:00, and several missed days cost a single roll.
    _nextOpsDate = CurrentDateTimeDay().AddDays(1);
    // Raised once the items, the bonus and the due date are all set, so listeners read a finished
    // day.
    ObjectivesUpdated.Invoke();
    SaveTheGame();
}

// Takes the pick out of its pool, which is what keeps one entry from being drawn twice in a day.
// The random pool is used only once the fixed one is empty.
DailyObjectiveData* DailyObjectiveManager::SelectObjective() {
    Pool& pool = !fixedObjs.empty() ? fixedObjs : randomObjs;
    if (pool.empty()) return nullptr;
    // For three entries the index must be 0 to 2, so this relies on the integer Range leaving out
    // its upper bound.
    const int index = Engine::Random::Range(0, static_cast<int>(pool.size()));
    DailyObjectiveData* picked = pool[static_cast<size_t>(index)].get();
    // An absent authored entry stays where it is and picks nothing.
    if (!picked) return nullptr;
    // Erases the first entry with that objective, not necessarily the index drawn: in A, B, A a
    // draw of index 2 removes index 0 and leaves B, A. The search cannot fail, since the pick came
    // from this pool.
    auto first = std::find_if(pool.begin(), pool.end(), [picked](const auto& entry) { return entry.get() == picked; });
    pool.erase(first);
    return picked;
}

void DailyObjectiveManager::EmptySelectedObjectives() {
    // The list is emptied before the first Stop, so code reached from Stop sees no items and
    // cannot disturb this loop.
    std::vector<ItemPtr> dropped = std::exchange(_selectedObjectiveItems, {});
    for (const ItemPtr& item : dropped)
        if (item) item->Stop();
}

// ---- record ----

HVFramework::Core::SaveValuePtr DailyObjectiveManager::Save(HVFramework::Core::SaveDocument& document) {
    auto record = std::make_shared<SaveObject>();
    // An unset date is left out of the record. A set one is stored in UTC: midnight at two hours
    // ahead of UTC is written as 22:00 of the day before, and Load converts it back.
    if (_nextOpsDate.Ticks() != 0 && _nextOpsDate != DateTime::MinValue())
        record->Set(SaveTag::NextOpsDate, SaveUtils::SaveDateTime(_nextOpsDate.ToUniversalTime()));
    // A selection without items is still written, as an empty array, which Load can tell from a
    // record that has no selection.
    if (_hasSelection) {
        auto items = std::make_shared<SaveArray>();
        for (const ItemPtr& item : _selectedObjectiveItems)
            if (item) items->Add(item->Save(document));
        record->Set(SaveTag::SelectedObjectives, std::static_pointer_cast<SaveValue>(items));
    }
    if (_bonus) record->Set(SaveTag::Bonus, _bonus->Save(document));
    record->Set(SaveTag::BonusClaimed, _bonusClaimed);
    if (_hasPools) {
        record->Set(SaveTag::FixedObjectives, SavePool(fixedObjs));
        record->Set(SaveTag::RandomObjectives, SavePool(randomObjs));
    }
    return record;
}

void DailyObjectiveManager::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    // Returns before _loaded is set, so without a usable record the first roll waits for
    // OnMenusLoaded.
    if (!record) return;
    if (record->Has(SaveTag::NextOpsDate)) {
        const DateTime utc = SaveUtils::LoadDateTime(record->Get(SaveTag::NextOpsDate), DateTime::MinValue());
        // An unreadable date stays the minimum (unset) rather than becoming the local offset past it.
        _nextOpsDate = utc.Ticks() == 0 ? DateTime::MinValue() : DateTime(utc.Ticks(), DateTimeKind::Utc).ToLocalTime();
    }
    if (record->Has(SaveTag::SelectedObjectives)) {
        // Items from before the load are stopped, not just replaced.
        EmptySelectedObjectives();
        _hasSelection = true;
        if (auto items = std::dynamic_pointer_cast<SaveArray>(record->Get(SaveTag::SelectedObjectives))) {
            for (int i = 0; i < items->Count(); ++i) {
                HVFramework::Core::SaveValuePtr element = items->At(i);
                if (!std::dynamic_pointer_cast<SaveObject>(element)) continue;
                auto item = std::make_shared<DailyObjectiveItem>(element, document);
                // An item that ends up without an objective is dropped. If none remains, the total
                // is 0 and the next CheckSchedule rolls a new day.
                if (item->ObjectiveData()) _selectedObjectiveItems.push_back(std::move(item));
            }
        }
    }
    if (record->Has(SaveTag::Bonus)) {
        // The reward is built on the profile's inventory, so without a profile the saved bonus is
        // not read.
        if (::User::Profile* profile = App::User()) {
            Kestrova::Data::Reward bonus(profile->Inventory());
            bonus.Load(record->Get(SaveTag::Bonus), document);
            _bonus = std::move(bonus);
        }
    }
    if (record->Has(SaveTag::BonusClaimed)) _bonusClaimed = SaveValue::AsBool(record->Get(SaveTag::BonusClaimed));
    fixedObjs = LoadPool(record->Get(SaveTag::FixedObjectives));
    randomObjs = LoadPool(record->Get(SaveTag::RandomObjectives));
    _hasPools = true;
    _loaded = true;
}

DailyObjectiveManager::Pool DailyObjectiveManager::LoadPool(const HVFramework::Core::SaveValuePtr& value) const {
    Pool pool;
    // Any value that is not an array gives an empty pool, and ids that no longer match an authored
    // objective are skipped.
    if (auto ids = std::dynamic_pointer_cast<SaveArray>(value)) {
        for (int i = 0; i < ids->Count(); ++i)
            if (DailyObjectiveData* objective = GetObjectivesById(SaveValue::AsString(ids->At(i)))) pool.emplace_back(objective);
    }
    return pool;
}

// ---- lifecycle ----

void DailyObjectiveManager::OnEnable() {
    if (App::IsVaild()) _menusLoaded = App::MenusLoaded().Subscribe([this] { OnMenusLoaded(); });
    // Has an effect only when the record was read or the menus loaded before; otherwise the
    // subscription above brings the first check.
    CheckSchedule();
}

void DailyObjectiveManager::OnDisable() {
    if (App::IsVaild()) _menusLoaded.Disconnect();
}

void DailyObjectiveManager::OnMenusLoaded() {
    // Opens the gate even when no record was read, which is how a new player gets a first day.
    _loaded = true;
    CheckSchedule();
}

}  // namespace DailyObjective
