#pragma once
// DailyObjective::DailyObjectiveManager: today's daily objectives, on the hub's object (App::DailyObjectives;
// record "DailyObjectivesManager"). At the first menus load after the due date (the next local midnight
// after a roll), or whenever the day has no objective, it rolls a new day: the fixed pool first, the
// random pool after, TotalPerDay picks, and a weighted day bonus. It answers the screens (counts, lists,
// time left), claims objectives and the bonus, and swaps an objective for another for a rewarded video.
//
// No timer: a day that ends while the player stays in the menus rolls at the next menus load. Nothing
// rolls below the configuration's LevelStart or with the feature off, and nothing before the saved
// record was read or the menus loaded once.
//
// Events: ObjectivesUpdated (the face's) after a roll and after a successful claim of an objective only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "framework/core/singleton.hpp"
#include "framework/system/date_time.hpp"
#include "framework/system/time_span.hpp"
#include "game/state/app/hub_managers.hpp"
#include "liveops/objectives/daily_objective_config.hpp"
#include "liveops/objectives/daily_objective_data.hpp"
#include "liveops/objectives/daily_objective_item.hpp"

namespace DailyObjective {

class DailyObjectiveManager final : public HVFramework::Core::Manager<DailyObjectiveManager>,
                                    public Hub::IDailyObjectives {
public:
    using ItemPtr = std::shared_ptr<DailyObjectiveItem>;
    using Pool = std::vector<Engine::Ref<DailyObjectiveData>>;

    enum class SaveTag : int32_t {
        NextOpsDate = 0, SelectedObjectives = 1, Bonus = 2, FixedObjectives = 3, RandomObjectives = 4, BonusClaimed = 5
    };
    friend constexpr auto EnumNames(SaveTag) {
        using T = SaveTag;
        return std::array{std::pair{T::NextOpsDate, std::string_view("NextOpsDate")},
                          std::pair{T::SelectedObjectives, std::string_view("SelectedObjectives")},
                          std::pair{T::Bonus, std::string_view("Bonus")},
                          std::pair{T::FixedObjectives, std::string_view("FixedObjectives")},
                          std::pair{T::RandomObjectives, std::string_view("RandomObjectives")},
                          std::pair{T::BonusClaimed, std::string_view("BonusClaimed")}};
    }

    // The hub's manager when it is this kind, else none.
    static DailyObjectiveManager* Current();
    static DailyObjectiveConfig Config() { return DailyObjectiveConfig::Current(); }

    // The configuration is enabled and the profile's NormalLevelNumber reaches LevelStart.
    bool Enabled() const override;
    // Today's list; empty before the first roll or load.
    const std::vector<ItemPtr>& SelectedObjectiveItems() const { return _selectedObjectiveItems; }
    bool HasSelection() const { return _hasSelection; }
    // New lists, in today's order.
    std::vector<ItemPtr> CanClaimObjectives() const;
    std::vector<ItemPtr> ClaimedObjectives() const;
    std::vector<ItemPtr> InprogressObjectivs() const;
    // Completed, unclaimed, not announced yet.
    std::vector<ItemPtr> NotiflyObjectives() const;
    // Today's bonus; none when none was drawn.
    const std::optional<Kestrova::Data::Reward>& Bonus() const { return _bonus; }
    bool BonusClaimed() const { return _bonusClaimed; }
    // Logs its first failing reason ("1" to "4") to the engine's log at every false evaluation.
    bool CanReroll() const;
    bool HasRemainObjectives() const;
    int32_t TotalObjectiveCount() const;
    // The claimed items.
    int32_t CompletedObjectiveCount() const;
    int32_t CanGotObjectiveCount() const override;
    bool CanClaimBonus() const;
    // The due date minus the local clock (negative once due and not rolled yet); TimeSpan::MinValue when
    // not enabled or without a due date.
    System::TimeSpan ResetTimeLeft() const;
    // Today's local midnight.
    static System::DateTime CurrentDateTimeDay();
    System::DateTime NextOpsDate() const { return _nextOpsDate; }
    // The remaining pools.
    const Pool& RemainingFixedObjectives() const { return fixedObjs; }
    const Pool& RemainingRandomObjectives() const { return randomObjs; }

    int32_t GetCompletedObjectivesCount() const override;
    int32_t GetCompletedNotiflyObjectiveCount() const override;
    // The authored fixed pool's first objective of that id, else the random pool's; none for "".
    DailyObjectiveData* GetObjectivesById(std::string_view uuid) const;
    bool ClaimObjective(const ItemPtr& objectiveItem);
    bool ClaimObjective(DailyObjectiveItem* objectiveItem);
    bool ClaimBonus();
    // Only for one of today's items: a row kept alive across a roll no longer counts for today.
    void RerollObjective(DailyObjectiveItem* objectiveItem);

    void CheckSchedule();
    void ScheduleOps();
    DailyObjectiveData* SelectObjective();
    void EmptySelectedObjectives();

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(auto& t) {
        t.Field("_fixedObjectives", &DailyObjectiveManager::_fixedObjectives)
            .Field("_randomObjectives", &DailyObjectiveManager::_randomObjectives);
    }

    // Authored pools, in authored order.
    Pool _fixedObjectives;
    Pool _randomObjectives;

private:
    void OnMenusLoaded();
    void OnRerollWatched(const std::weak_ptr<DailyObjectiveItem>& objectiveItem);
    // The objectives of the saved ids that are still authored, in order.
    Pool LoadPool(const HVFramework::Core::SaveValuePtr& value) const;
    ItemPtr TodaysItem(const DailyObjectiveItem* objectiveItem) const;

    System::DateTime _nextOpsDate = System::DateTime::MinValue();
    Pool fixedObjs;
    Pool randomObjs;
    std::vector<ItemPtr> _selectedObjectiveItems;
    bool _hasSelection = false;
    // The remaining pools exist once a roll or a load made them (they are saved from then on).
    bool _hasPools = false;
    std::optional<Kestrova::Data::Reward> _bonus;
    bool _bonusClaimed = false;
    bool _loaded = false;
    Engine::Connection _menusLoaded;
};

}  // namespace DailyObjective
