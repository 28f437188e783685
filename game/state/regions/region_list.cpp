/*
 * Keeps the campaign's regions in order and ties them together. The constructor logs what Validate
 * finds, gives each region callbacks for its position, and passes its events on with the region
 * attached. Completing the last level of a region's finishing list unlocks the next region, and a
 * region's Unlocked event moves the selection to it. The list itself stores just the selected
 * index and the histories; the level and its type are asked of the selected region.
 */
#include "game/state/regions/region_list.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/log.hpp"

namespace User {

using HVFramework::Core::SaveObject;

// Validation only reports: a faulty region still joins the list, and just absent entries are
// dropped. For {A, absent, B} the report names region 1 as missing, while B ends up at index 1.
RegionList::RegionList(const std::vector<Engine::Ref<RegionData>>& regions)
    : _self(std::make_shared<RegionList*>(this)) {
    _report = Validate(regions);
    for (const std::string& problem : _report) Engine::Debug::LogError("campaign: " + problem);
    for (const auto& ref : regions)
        if (ref) _regions.push_back(ref);

    std::weak_ptr<RegionList*> self = _self;
    for (const auto& ref : _regions) {
        RegionData* region = ref.get();
        region->NumberProvider = [self](const RegionData& r) {
            auto list = self.lock();
            return list ? static_cast<int32_t>((*list)->IndexOf(r)) : -1;
        };
        region->IsTopProvider = [self](const RegionData& r) {
            auto list = self.lock();
            return list && (*list)->Top() == &r;
        };
        // The relay goes out before the selection moves, so RegionUnlocked listeners still see the
        // old Selected().
        _connections.push_back(region->Unlocked.Subscribe([this, ref] {
            if (!ref) return;
            RegionUnlocked(*ref);
            SetSelected(ref.get());
        }));
        // Listeners hear of the completion before OnLevelCompleted can unlock the next region and
        // change the selection.
        _connections.push_back(region->LevelCompleted.Subscribe([this, ref](Type type, LevelData& level) {
            if (!ref) return;
            RegionLevelCompleted(*ref, type, level);
            OnLevelCompleted(*ref, type, level);
        }));
        _connections.push_back(region->LevelWillWin.Subscribe([this, ref](Type type, LevelData& level) {
            if (ref) RegionLevelWillWin(*ref, type, level);
        }));
        // The test for exactly 1 counts on the win having been added before LevelWon is raised;
        // later wins leave the chosen type alone.
        _connections.push_back(region->LevelWon.Subscribe([this, ref](Type type, LevelData& level) {
            if (!ref) return;
            RegionLevelWon(*ref, type, level);
            // The first win of the first region's repetition mission hands the player back to the campaign.
            if (type == Type::Repetition && IndexOf(*ref) == 0 && level.NumberOfWins() == 1)
                ref->SetSelectedLevelType(Type::Normal);
        }));
        _connections.push_back(region->LevelFailed.Subscribe([this, ref](Type type, LevelData& level) {
            if (ref) RegionLevelFailed(*ref, type, level);
        }));
        // Passed on for every region, not just the selected one, so a listener that follows the
        // current level must compare the region with Selected().
        _connections.push_back(region->SelectedLevelChanged.Subscribe(
            [this, ref](OptionalType type, LevelData* oldLevel, LevelData* newLevel) {
                if (ref) RegionSelectedLevelChanged(*ref, type, oldLevel, newLevel);
            }));
        _connections.push_back(
            region->SelectLevelTypeChanged.Subscribe([this, ref](OptionalType oldType, OptionalType newType) {
                if (ref) RegionSelectedLevelTypeChanged(*ref, oldType, newType);
            }));
    }
    _selectedIndex = 0;
}

RegionList::~RegionList() = default;

std::vector<std::string> RegionList::Validate(const std::vector<Engine::Ref<RegionData>>& regions) {
    std::vector<std::string> problems;
    std::vector<RegionData*> present;
    for (size_t i = 0; i < regions.size(); ++i) {
        if (regions[i]) present.push_back(regions[i].get());
        else problems.push_back("region " + std::to_string(i) + " is missing");
    }
    if (present.empty()) {
        problems.push_back("the campaign has no region");
        return problems;
    }
    std::set<std::string> ids;
    std::set<const LevelData*> placed;
    std::set<const RegionData*> seen;
    for (size_t i = 0; i < present.size(); ++i) {
        const RegionData& region = *present[i];
        const std::string label = "region " + region.name();
        // A repeated region is skipped after one message; going on would report its id and all its
        // levels as duplicates too.
        if (!seen.insert(&region).second) {
            problems.push_back(label + " is listed more than once");
            continue;
        }
        // Ids key the save record and operator[], which returns the first match, so a second
        // region with the same id would not get its saved state back.
        if (region.UniqueId().empty()) problems.push_back(label + ": _uniqueId is empty");
        else if (!ids.insert(region.UniqueId()).second)
            problems.push_back(label + ": _uniqueId \"" + region.UniqueId() + "\" is used by an earlier region");
        if (region.IsEmpty()) {
            problems.push_back(label + ": the definition is not enabled");
            continue;
        }
        RegionData::LevelList* finishing = FinishingList(region);
        if (!finishing || finishing->Count() == 0)
            problems.push_back(label + ": no normal or special level to finish the region with");
        if (i == 0) {
            int normals = region.NormalLevels() ? region.NormalLevels()->Count() : 0;
            if (normals < MinimumFirstRegionNormalLevels)
                problems.push_back(label + ": _normalLevelsData holds " + std::to_string(normals) +
                                   " levels, the first region needs at least " +
                                   std::to_string(MinimumFirstRegionNormalLevels));
        }
        if (!region.HasType(Type::Repetition, 0))
            problems.push_back(label + ": _repetitionLevelsData has no repetition level with variants");
        // Level ids must differ within one region only, while placed covers the whole campaign. A
        // level with an id that is listed twice in one region gives two messages, but one shared
        // by two regions gives just the placement message.
        std::set<std::string> levelIds;
        for (const LevelData* level : region.AllLevels()) {
            if (!placed.insert(level).second)
                problems.push_back(label + ": level " + level->name() + " is placed in more than one list");
            if (level->UniqueId().empty()) problems.push_back(label + ": level " + level->name() + " has no _uniqueId");
            else if (!levelIds.insert(level->UniqueId()).second)
                problems.push_back(label + ": level " + level->name() + " repeats _uniqueId \"" + level->UniqueId() + "\"");
        }
    }
    return problems;
}

RegionData* RegionList::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _regions[static_cast<size_t>(index)].get();
}

std::vector<RegionData*> RegionList::Regions() const {
    std::vector<RegionData*> regions;
    for (const auto& ref : _regions)
        if (ref) regions.push_back(ref.get());
    return regions;
}

// Compares addresses, not ids; a region listed twice gives its first position.
int RegionList::IndexOf(const RegionData& region) const {
    for (size_t i = 0; i < _regions.size(); ++i)
        if (_regions[i].get() == &region) return static_cast<int>(i);
    return -1;
}

RegionData* RegionList::Selected() const { return At(_selectedIndex); }

void RegionList::SetSelected(RegionData* region) {
    if (!region) throw std::invalid_argument("Selected region can't be null !");
    if (region->Number() == _selectedIndex) return;
    int index = IndexOf(*region);
    if (index < 0) throw std::invalid_argument("Region not in region list");
    // The old region, level and type must be read before _selectedIndex changes, because
    // Selected() depends on it.
    RegionData* oldRegion = Selected();
    LevelData* oldLevel = oldRegion ? oldRegion->SelectedLevel() : nullptr;
    OptionalType oldType = oldRegion ? oldRegion->SelectedLevelType() : std::nullopt;
    // Stored before the events so that listeners asking Selected() get the new region. All three
    // events follow, even if both regions have the same level type.
    _selectedIndex = index;
    SelectedRegionChanged(oldRegion, region);
    RegionSelectedLevelTypeChanged(*region, oldType, region->SelectedLevelType());
    RegionSelectedLevelChanged(*region, region->SelectedLevelType(), oldLevel, region->SelectedLevel());
}

RegionList::OptionalType RegionList::SelectedLevelType() const {
    RegionData* region = Selected();
    return region ? region->SelectedLevelType() : std::nullopt;
}

void RegionList::SetSelectedLevelType(OptionalType type) {
    if (RegionData* region = Selected()) region->SetSelectedLevelType(type);
}

RegionData::LevelList* RegionList::SelectedLevelList() const {
    RegionData* region = Selected();
    return region ? region->SelectedLevelList() : nullptr;
}

// An owner outside this list is passed as null, so SetSelected throws before the owner's selection
// is touched.
void RegionList::SetSelectedLevelList(RegionData::LevelList& list) {
    RegionData* owner = &list.Region();
    SetSelected(IndexOf(*owner) >= 0 ? owner : nullptr);
    owner->SetSelectedLevelList(list);
}

LevelData* RegionList::SelectedLevel() const {
    RegionData* region = Selected();
    return region ? region->SelectedLevel() : nullptr;
}

// The histories record the level being left, not the one chosen. The inHistory test looks at the
// new level: with history {A} and B selected, choosing C stores B, giving {A, B}; choosing A next
// finds A there, so C is not stored.
void RegionList::SetSelectedLevel(LevelData& level) {
    LevelData* current = SelectedLevel();
    bool inHistory = std::any_of(_levelHistory.begin(), _levelHistory.end(),
                                 [&](const Engine::Ref<LevelData>& ref) { return ref.get() == &level; });
    if (!inHistory && current && !current->IsTournament() && !current->IsTimeEvent()) _levelHistory.emplace_back(current);
    if (current && current->LevelType() == Type::Special) _levelSpecialHistory.emplace_back(current);
    SetSelected(level.Region());
    level.Region()->SetSelectedLevel(level);
}

// With pop false the top entry stays, but unloaded entries are removed either way. With none left,
// the selected region's default level is the answer.
LevelData* RegionList::PreviousSelectedlevel(bool pop) {
    // Entries whose level was unloaded since are passed over.
    while (!_levelHistory.empty() && !_levelHistory.back()) _levelHistory.pop_back();
    if (_levelHistory.empty()) {
        RegionData* region = Selected();
        return region ? region->GetRegionDefaultLevel() : nullptr;
    }
    LevelData* top = _levelHistory.back().get();
    if (pop) _levelHistory.pop_back();
    return top;
}

LevelData* RegionList::PreviousSelectedSpecialLevel(bool IsClearList) {
    LevelData* last = _levelSpecialHistory.empty() ? nullptr : _levelSpecialHistory.back().get();
    if (IsClearList) _levelSpecialHistory.clear();
    return last;
}

RegionData* RegionList::operator[](std::string_view id) const {
    for (const auto& ref : _regions)
        if (ref && ref->UniqueId() == id) return ref.get();
    return nullptr;
}

// Searches from the back, so a gap does not matter: with regions 0, 1 and 3 unlocked the answer is
// region 3.
RegionData* RegionList::Top() const {
    for (auto it = _regions.rbegin(); it != _regions.rend(); ++it)
        if (*it && (*it)->IsUnlocked()) return it->get();
    return nullptr;
}

RegionData* RegionList::LastRegion() const {
    for (auto it = _regions.rbegin(); it != _regions.rend(); ++it)
        if (*it && (*it)->IsValid()) return it->get();
    return nullptr;
}

std::vector<LevelData*> RegionList::AllLevels() const {
    std::vector<LevelData*> levels;
    for (RegionData* region : Regions())
        for (LevelData* level : region->AllLevels()) levels.push_back(level);
    return levels;
}

std::vector<LevelData*> RegionList::AllSpecialLevels() const {
    std::vector<LevelData*> levels;
    for (RegionData* region : Regions())
        if (RegionData::LevelList* special = region->SpecialLevels())
            for (LevelData* level : special->Levels()) levels.push_back(level);
    return levels;
}

int64_t RegionList::TotalPlayCount() const {
    int64_t total = 0;
    for (LevelData* level : AllLevels()) total += level->NumberOfStarts();
    return total;
}

LevelData* RegionList::FindUniqueIdLevel(std::string_view uniqueId) const {
    for (RegionData* region : Regions())
        if (LevelData* level = region->FindUniqueIdLevel(uniqueId)) return level;
    return nullptr;
}

// With five regions, tier 0 gives index 0, tier 3 index 2 and tier 9 index 4. An empty list must
// return first, because std::clamp needs an upper bound no less than its lower one. The 64-bit
// subtraction cannot overflow, even for the smallest int.
RegionData* RegionList::RegionForTier(int tier) const {
    if (_regions.empty()) return nullptr;
    int64_t index = std::clamp<int64_t>(static_cast<int64_t>(tier) - 1, 0, Count() - 1);
    return At(static_cast<int>(index));
}

// Validate, OnLevelCompleted and Load share this choice so that they agree on when a region is
// finished. The result can be null.
RegionData::LevelList* RegionList::FinishingList(const RegionData& region) {
    return region.HasType(Type::Special) ? region.SpecialLevels() : region.NormalLevels();
}

// The type must match the finishing list: in a region with special levels, completing the last
// normal level unlocks nothing, and completing the last special one does.
void RegionList::OnLevelCompleted(RegionData& region, Type type, LevelData& level) {
    RegionData::LevelList* finishing = FinishingList(region);
    if (!finishing || finishing->ListType() != type) return;
    if (finishing->Last() == &level) UnlockNextRegion(region);
}

// With five regions, finishing index 0, 1 or 2 unlocks the next one, and finishing index 3 unlocks
// nothing. A region outside the list has index -1 and is ignored.
void RegionList::UnlockNextRegion(RegionData& region) {
    int index = IndexOf(region);
    // The last region is not reached through the chain: finishing the one before it leaves it locked.
    if (index >= 0 && index < Count() - 2)
        if (RegionData* next = At(index + 1)) next->Unlock();
}

// Keyed by id and not by position, so saved regions survive a change of order. The selection and
// histories are not written.
RegionList::SaveValuePtr RegionList::Save(SaveDocument& document) {
    auto record = std::make_shared<SaveObject>();
    for (RegionData* region : Regions()) record->Set(region->UniqueId(), region->Save(document));
    return record;
}

// A value that is not an object leaves the list as it was, and saved ids with no matching region
// are skipped.
void RegionList::Load(const SaveValuePtr& saveValue, SaveDocument& document) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    for (const auto& [id, value] : *record)
        if (RegionData* region = (*this)[id]) region->Load(value, document);
    // A finished region whose successor is still locked (an older save, or one cut short) gets it now.
    for (RegionData* region : Regions()) {
        if (region->IsEmpty()) continue;
        RegionData::LevelList* finishing = FinishingList(*region);
        if (finishing && finishing->Count() > 0 && finishing->Last()->IsCompleted()) UnlockNextRegion(*region);
    }
    _levelHistory.clear();
    // Comes after the unlocking above, whose events may have moved the selection. The index is set
    // directly, so SelectedRegionChanged is not raised here.
    if (RegionData* top = Top()) {
        _selectedIndex = IndexOf(*top);
        if (LevelData* level = top->SelectedLevel()) _levelHistory.emplace_back(level);
    }
}

}  // namespace User
