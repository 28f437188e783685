#pragma once
// User::RegionList: the player's campaign: the authored regions in map order, the selected region,
// the chain that unlocks the next region when one is finished, a history of selected levels, and one
// relay of every region's level events with the region added.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/regions/level_list.hpp"

namespace User {

class RegionList : public HVFramework::Core::ISaveable {
public:
    using SaveValuePtr = HVFramework::Core::SaveValuePtr;
    using SaveDocument = HVFramework::Core::SaveDocument;
    using Type = LevelData::Type;
    using OptionalType = std::optional<LevelData::Type>;

    // The first region must hold at least this many normal levels: the menus open once the top normal
    // level's number reaches 3.
    static constexpr int MinimumFirstRegionNormalLevels = 4;

    Engine::Event<RegionData&> RegionUnlocked;
    // (old, new).
    Engine::Event<RegionData*, RegionData*> SelectedRegionChanged;
    Engine::Event<RegionData&, Type, LevelData&> RegionLevelCompleted;
    Engine::Event<RegionData&, Type, LevelData&> RegionLevelWillWin;
    Engine::Event<RegionData&, Type, LevelData&> RegionLevelWon;
    Engine::Event<RegionData&, Type, LevelData&> RegionLevelFailed;
    // (region, type, old level, new level).
    Engine::Event<RegionData&, OptionalType, LevelData*, LevelData*> RegionSelectedLevelChanged;
    // (region, old type, new type).
    Engine::Event<RegionData&, OptionalType, OptionalType> RegionSelectedLevelTypeChanged;

    // Wraps the regions (absent entries are left out, each reported) and validates the campaign: every
    // problem is one error line in the log and in ValidationReport().
    explicit RegionList(const std::vector<Engine::Ref<RegionData>>& regions);
    ~RegionList() override;
    RegionList(const RegionList&) = delete;
    RegionList& operator=(const RegionList&) = delete;

    // The problems a campaign of these regions has (no region, an empty or duplicated region id, a
    // region without levels, a first region with fewer than four normal levels, a region without a
    // repetition level with variants, a level in two lists); empty when sound.
    static std::vector<std::string> Validate(const std::vector<Engine::Ref<RegionData>>& regions);
    const std::vector<std::string>& ValidationReport() const { return _report; }

    int Count() const { return static_cast<int>(_regions.size()); }
    // Absent outside [0, Count).
    RegionData* At(int index) const;
    std::vector<RegionData*> Regions() const;
    int IndexOf(const RegionData& region) const;

    // Absent only for a list without regions.
    RegionData* Selected() const;
    // Refuses absent (std::invalid_argument "Selected region can't be null !") and regions of
    // other lists ("Region not in region list").
    void SetSelected(RegionData* region);
    OptionalType SelectedLevelType() const;
    void SetSelectedLevelType(OptionalType type);
    RegionData::LevelList* SelectedLevelList() const;
    void SetSelectedLevelList(RegionData::LevelList& list);
    LevelData* SelectedLevel() const;
    void SetSelectedLevel(LevelData& level);

    LevelData* PreviousSelectedlevel(bool pop);
    LevelData* PreviousSelectedSpecialLevel(bool IsClearList);

    RegionData* operator[](std::string_view id) const;
    // The last unlocked region, or absent.
    RegionData* Top() const;
    RegionData* LastRegion() const;
    std::vector<LevelData*> AllLevels() const;
    std::vector<LevelData*> AllSpecialLevels() const;
    int64_t TotalPlayCount() const;
    LevelData* FindUniqueIdLevel(std::string_view uniqueId) const;
    // The region at tier - 1, clamped into the list.
    RegionData* RegionForTier(int tier) const;
    // Unlocks the region after this one, except the last region of the list.
    void UnlockNextRegion(RegionData& region);

    SaveValuePtr Save(SaveDocument& document) override;
    void Load(const SaveValuePtr& saveValue, SaveDocument& document) override;

private:
    void OnLevelCompleted(RegionData& region, Type type, LevelData& level);
    // The finishing list of a region: its special levels when it has any, else its normal levels.
    static RegionData::LevelList* FinishingList(const RegionData& region);

    std::vector<Engine::Ref<RegionData>> _regions;
    int32_t _selectedIndex = 0;
    std::vector<Engine::Ref<LevelData>> _levelHistory;
    std::vector<Engine::Ref<LevelData>> _levelSpecialHistory;
    std::vector<Engine::Connection> _connections;
    std::vector<std::string> _report;
    // The providers handed to the regions hold this weakly: once the list is gone they answer "not
    // placed", and a newer list over the same regions is left alone.
    std::shared_ptr<RegionList*> _self;
};

}  // namespace User
