#pragma once
// DailyObjective::DailyObjectiveItem: one of today's objectives with its progress. The manager makes one
// per objective picked for the day; it adds the amounts its objective reports to its progress (without a
// cap: counting goes on above the required amount), is claimed once, and is saved as one element of the
// manager's "SelectedObjectives".
//
// Listening: Init registers on the objective's NotifyCompletedHandler and on App::MenusLoaded and
// App::LevelLoaded; a menus load starts the objective's app-wide listening (and ends its in-mission
// listening), a mission load starts its in-mission listening; Stop releases all of it. A claimed item
// does not listen.
//
// Events: ObjectiveDataChanged when a reroll gave the item another objective; ObjectiveCompletedAmountChanged
// (old, new) when the progress changes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "framework/save/i_saveable.hpp"
#include "liveops/objectives/daily_objective_data.hpp"

namespace DailyObjective {

class DailyObjectiveItem : public HVFramework::Core::ISaveable {
public:
    enum class SaveTag : int32_t { ObjectiveId = 0, CompletedAmount = 1, Claimed = 2, ClaimNotified = 3 };
    friend constexpr auto EnumNames(SaveTag) {
        using T = SaveTag;
        return std::array{std::pair{T::ObjectiveId, std::string_view("ObjectiveId")},
                          std::pair{T::CompletedAmount, std::string_view("CompletedAmount")},
                          std::pair{T::Claimed, std::string_view("Claimed")},
                          std::pair{T::ClaimNotified, std::string_view("ClaimNotified")}};
    }

    // Progress 0, then Init.
    explicit DailyObjectiveItem(DailyObjectiveData* objective);
    // Load from the record, then Init when an objective was found.
    DailyObjectiveItem(const HVFramework::Core::SaveValuePtr& record, HVFramework::Core::SaveDocument& document);
    // Releases every registration.
    ~DailyObjectiveItem() override;
    DailyObjectiveItem(const DailyObjectiveItem&) = delete;
    DailyObjectiveItem& operator=(const DailyObjectiveItem&) = delete;

    int32_t CompletedAmount() const { return _completedAmount; }
    // Raises ObjectiveCompletedAmountChanged only when the value differs.
    void SetCompletedAmount(int32_t value);
    // The objective's, 1 without one.
    int32_t RequiredAmount() const;
    bool Completed() const { return _completedAmount >= RequiredAmount(); }
    bool Processing() const { return _completedAmount < RequiredAmount(); }
    bool CanClaim() const { return Completed() && !_claimed; }

    // Empty without an objective.
    std::string ObjectiveTitle() const;
    std::string ObjectiveDescription() const;
    // None without an objective.
    const Kestrova::Data::Reward* ObjectiveReward() const;
    // The picture's name; empty without an objective.
    std::string ObjectiveSprite() const;
    DailyObjectiveData* ObjectiveData() const { return _objectiveInfo.get(); }
    // The objective's type; DailyBonus without an objective.
    DailyObjectiveType DailyType() const;

    bool Claimed() const { return _claimed; }
    void SetClaimed(bool value) { _claimed = value; }
    bool ClaimedNotified() const { return _claimNotified; }
    void SetClaimedNotified(bool value) { _claimNotified = value; }

    void Init();
    void Stop();
    void OnMenuLoaded();
    void OnLevelLoaded(const std::string& levelName, int32_t levelNumber);
    void OnNotifyCompleted(int32_t amount);
    // Used by rerolls: progress back to 0, listening at once, ObjectiveDataChanged raised; the claimed
    // and announced flags stay.
    void SetObjectiveData(DailyObjectiveData* data);
    // Stops, pays the objective's reward and becomes claimed and announced (the manager checks first).
    void Claim();
    // The manager's RerollObjective with this item, when it can reroll.
    void Reroll();
    void NotifyChanged();

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    Engine::Event<> ObjectiveDataChanged;
    Engine::Event<int32_t, int32_t> ObjectiveCompletedAmountChanged;

private:
    Engine::Ref<DailyObjectiveData> _objectiveInfo;
    int32_t _completedAmount = 0;
    bool _claimed = false;
    bool _claimNotified = false;
    Engine::Connection _notifyCompleted, _menusLoaded, _levelLoaded;
};

}  // namespace DailyObjective
