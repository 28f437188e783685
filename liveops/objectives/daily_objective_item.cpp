/*
 * Keeps the progress and claim state of one daily objective and ties its listening to scene loads.
 * Amounts the objective reports reach OnNotifyCompleted and pass through SetCompletedAmount, which
 * raises the change event; menus and level loads switch the objective's own listening on and off.
 * Once _claimed is set, Init registers nothing and the load handlers answer with Stop. Swapping
 * the objective takes Stop before and Init after, since both act on whatever _objectiveInfo holds
 * at that moment.
 */
#include "liveops/objectives/daily_objective_item.hpp"

#include <memory>

#include "framework/save/save_object.hpp"
#include "framework/save/save_value.hpp"
#include "game/state/app/app.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;

namespace DailyObjective {

DailyObjectiveItem::DailyObjectiveItem(DailyObjectiveData* objective) : _objectiveInfo(objective) { Init(); }

DailyObjectiveItem::DailyObjectiveItem(const HVFramework::Core::SaveValuePtr& record,
                                       HVFramework::Core::SaveDocument& document) {
    // Load comes first because Init tests _claimed: a record saved as claimed must register
    // nothing.
    Load(record, document);
    if (_objectiveInfo) Init();
}

// Only this item's own registrations go: the definition's listening is shared with any later item that
// holds the same definition (a screen may keep a row's item alive after a roll picked its objective
// again), so finalizing it is left to Stop, which the manager calls when it drops an item.
DailyObjectiveItem::~DailyObjectiveItem() {
    _notifyCompleted.Disconnect();
    _menusLoaded.Disconnect();
    _levelLoaded.Disconnect();
}

void DailyObjectiveItem::SetCompletedAmount(int32_t value) {
    if (value == _completedAmount) return;
    const int32_t old = _completedAmount;
    // Stored before the event is raised, so a handler that reads CompletedAmount() already sees
    // the new value.
    _completedAmount = value;
    ObjectiveCompletedAmountChanged.Invoke(old, value);
}

int32_t DailyObjectiveItem::RequiredAmount() const {
    DailyObjectiveData* objective = _objectiveInfo.get();
    // The fallback of 1 keeps an item without an objective from looking finished: with progress 0,
    // Completed() tests 0 >= 1.
    return objective ? objective->RequiredAmount() : 1;
}

std::string DailyObjectiveItem::ObjectiveTitle() const {
    DailyObjectiveData* objective = _objectiveInfo.get();
    return objective ? objective->Title() : std::string();
}

std::string DailyObjectiveItem::ObjectiveDescription() const {
    DailyObjectiveData* objective = _objectiveInfo.get();
    return objective ? objective->Description() : std::string();
}

const Kestrova::Data::Reward* DailyObjectiveItem::ObjectiveReward() const {
    DailyObjectiveData* objective = _objectiveInfo.get();
    return objective ? &objective->Reward() : nullptr;
}

std::string DailyObjectiveItem::ObjectiveSprite() const {
    DailyObjectiveData* objective = _objectiveInfo.get();
    return objective ? objective->Icon() : std::string();
}

DailyObjectiveType DailyObjectiveItem::DailyType() const {
    DailyObjectiveData* objective = _objectiveInfo.get();
    return objective ? objective->ObjectiveType() : DailyObjectiveType::DailyBonus;
}

void DailyObjectiveItem::Init() {
    // SetClaimed only sets the flag, so an item marked that way while listening keeps its
    // registrations until the next load handler calls Stop.
    if (_claimed) return;
    if (DailyObjectiveData* objective = _objectiveInfo.get())
        _notifyCompleted = objective->NotifyCompletedHandler.Subscribe([this](int32_t amount) { OnNotifyCompleted(amount); });
    if (App::IsVaild()) {
        _levelLoaded = App::LevelLoaded().Subscribe(
            [this](const std::string& levelName, int32_t levelNumber) { OnLevelLoaded(levelName, levelNumber); });
        _menusLoaded = App::MenusLoaded().Subscribe([this] { OnMenuLoaded(); });
    }
}

void DailyObjectiveItem::Stop() {
    if (DailyObjectiveData* objective = _objectiveInfo.get()) {
        // Cut before the objective is finalized, so a report raised meanwhile adds nothing to this
        // item.
        _notifyCompleted.Disconnect();
        objective->FinalizeAction();
    }
    if (App::IsVaild()) {
        _levelLoaded.Disconnect();
        _menusLoaded.Disconnect();
    }
}

void DailyObjectiveItem::OnMenuLoaded() {
    DailyObjectiveData* objective = _objectiveInfo.get();
    if (!objective) return;
    if (_claimed) {
        Stop();
        return;
    }
    // Runs at every menus load: an app-wide kind that is already registered returns at once, and
    // an in-mission kind does nothing here.
    objective->StartAppAction();
    if (objective->IsExcuteInLevelAction()) objective->FinalizeLevelAction();
}

void DailyObjectiveItem::OnLevelLoaded(const std::string& /*levelName*/, int32_t /*levelNumber*/) {
    DailyObjectiveData* objective = _objectiveInfo.get();
    if (!objective) return;
    if (_claimed) {
        Stop();
        return;
    }
    objective->StartLevelAction();
}

// Progress 2 and a report of 3 raise the change event with (2, 5); a report of 0 raises nothing.
void DailyObjectiveItem::OnNotifyCompleted(int32_t amount) {
    // Wraps like the 32-bit counter it is rather than overflowing into undefined behaviour.
    SetCompletedAmount(static_cast<int32_t>(static_cast<uint32_t>(_completedAmount) + static_cast<uint32_t>(amount)));
}

void DailyObjectiveItem::SetObjectiveData(DailyObjectiveData* data) {
    // Null or the objective already held leaves the progress and the registrations as they are and
    // raises no event.
    if (!data || data == _objectiveInfo.get()) return;
    // Must precede the assignment: afterwards Stop would finalize the new objective and leave the
    // old one listening.
    Stop();
    _objectiveInfo = data;
    // Written directly, so ObjectiveCompletedAmountChanged is not raised for the reset;
    // ObjectiveDataChanged below is the signal to read the amount again.
    _completedAmount = 0;
    Init();
    // Stands in for a menus load that has already happened, so an app-wide objective listens now;
    // an in-mission one waits for the next level load. Init comes first so that a report made
    // while starting is counted.
    OnMenuLoaded();
    NotifyChanged();
}

void DailyObjectiveItem::Claim() {
    DailyObjectiveData* objective = _objectiveInfo.get();
    if (!objective) return;
    // Stops before paying, so a balance or inventory change caused by the reward cannot count as
    // progress. Neither CanClaim() nor _claimed is tested here; that check belongs before the
    // call.
    Stop();
    for (const Kestrova::Data::Reward::RewardItem& item : objective->Reward().Rewards()) item.Apply();
    _claimed = true;
    _claimNotified = true;
}

void DailyObjectiveItem::Reroll() {
    DailyObjectiveManager* manager = DailyObjectiveManager::Current();
    if (manager && manager->CanReroll()) manager->RerollObjective(this);
}

void DailyObjectiveItem::NotifyChanged() { ObjectiveDataChanged.Invoke(); }

HVFramework::Core::SaveValuePtr DailyObjectiveItem::Save(HVFramework::Core::SaveDocument& /*document*/) {
    auto record = std::make_shared<SaveObject>();
    // Without an objective the id is left out, and Load then stops before the other fields unless
    // the item already holds an objective.
    if (DailyObjectiveData* objective = _objectiveInfo.get()) record->Set(SaveTag::ObjectiveId, objective->UniqueId());
    record->Set(SaveTag::CompletedAmount, _completedAmount);
    record->Set(SaveTag::Claimed, _claimed);
    record->Set(SaveTag::ClaimNotified, _claimNotified);
    return record;
}

void DailyObjectiveItem::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& /*document*/) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    // A null value or one that is not a SaveObject changes nothing.
    if (!record) return;
    if (record->Has(SaveTag::ObjectiveId)) {
        DailyObjectiveManager* manager = DailyObjectiveManager::Current();
        const std::string id = SaveValue::AsString(record->Get(SaveTag::ObjectiveId));
        _objectiveInfo = manager ? manager->GetObjectivesById(id) : nullptr;
    }
    // An id that no longer resolves drops the record's progress and flags too, so a newly made
    // item stays at 0 and unclaimed.
    if (!_objectiveInfo) return;
    // Each field missing from the record keeps its current value, and the amount is set without
    // raising an event.
    if (record->Has(SaveTag::CompletedAmount)) _completedAmount = SaveValue::AsInt(record->Get(SaveTag::CompletedAmount));
    if (record->Has(SaveTag::Claimed)) _claimed = SaveValue::AsBool(record->Get(SaveTag::Claimed));
    if (record->Has(SaveTag::ClaimNotified)) _claimNotified = SaveValue::AsBool(record->Get(SaveTag::ClaimNotified));
}

}  // namespace DailyObjective
