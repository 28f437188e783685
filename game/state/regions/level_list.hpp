#pragma once
// RegionData::LevelList: one level type's levels of a region, in authored order. It places each level
// (position, region, scenery), decides which are unlocked, keeps the selected level, passes the
// levels' events up, and saves the levels' records by position.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/regions/region_data.hpp"

class RegionData::LevelList : public HVFramework::Core::ISaveable {
public:
    enum class SaveTag : int32_t { Levels = 0 };
    friend constexpr auto EnumNames(SaveTag) { return std::array{std::pair{SaveTag::Levels, std::string_view("Levels")}}; }

    Engine::Event<LevelData&> LevelCompleted;
    Engine::Event<LevelData&> LevelWillWin;
    Engine::Event<LevelData&> LevelWon;
    Engine::Event<LevelData&> LevelFailed;
    // (old, new); either may be absent.
    Engine::Event<LevelData*, LevelData*> SelectedChanged;

    // Places every level in the region and selects the first one.
    LevelList(RegionData& region, Type type, std::vector<LevelData*> levels);
    ~LevelList() override;
    LevelList(const LevelList&) = delete;
    LevelList& operator=(const LevelList&) = delete;

    RegionData& Region() const { return _region; }
    Type ListType() const { return _type; }
    int Count() const { return static_cast<int>(_levels.size()); }
    // Absent outside [0, Count).
    LevelData* At(int index) const;
    std::vector<LevelData*> Levels() const;
    bool Contains(const LevelData& level) const;
    // The index of the level, or -1.
    int IndexOf(const LevelData& level) const;
    LevelData* First() const { return At(0); }
    LevelData* Last() const { return At(Count() - 1); }

    LevelData* Selected() const { return _selected.get(); }
    // Refuses a level of another list with std::invalid_argument.
    void SetSelected(LevelData* level);

    // The levels that can be played next: the first when uncompleted, then each uncompleted level
    // whose predecessor is completed.
    std::vector<LevelData*> Unlocked() const;
    // The first level, then each level that is completed or whose predecessor is.
    std::vector<LevelData*> UnlockedAndCompleted() const;
    // The last level when it is completed, else the last unlocked one; absent for an empty list.
    LevelData* Top() const;
    bool IsAllCompleted() const;
    bool IsLevelComplete(int number) const;
    LevelData* operator[](std::string_view uniqueId) const;

    // {"Levels": []}: the record of a list without levels.
    static SaveValuePtr EmptyRecord();
    // {"Levels": [record, ...]} in list order.
    SaveValuePtr Save(SaveDocument& document) override;
    // Records go to levels by position: appending levels keeps old progress, extra records are ignored.
    void Load(const SaveValuePtr& saveValue, SaveDocument& document) override;
    // Reads an older layout keyed by level id: each key (through idRemap when given, an unmapped key
    // as it is) is looked up in levelIds, and the level at that index loads the value. The caller
    // gives the id table the old layout used.
    void LegacyLoad(const SaveValuePtr& saveValue, SaveDocument& document, const std::vector<std::string>& levelIds,
                    const std::map<std::string, std::string>* idRemap = nullptr);

private:
    RegionData& _region;
    Type _type;
    std::vector<Engine::Ref<LevelData>> _levels;
    Engine::Ref<LevelData> _selected;
    std::vector<Engine::Connection> _connections;
    // The providers handed to the levels hold this weakly: once the list is gone they answer "not
    // placed", and a newer list that placed the level again is left alone.
    std::shared_ptr<LevelList*> _self;
};
