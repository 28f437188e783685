/*
 * Keeps a region's levels of one type in a fixed order and works out progress from their
 * completion state at the time of each call. The constructor links list and levels both ways: a
 * level gets callbacks that ask the list for its place, and the list subscribes to the level's
 * events and raises its own. Selection follows progress, moving to Top() after an ordinary win or
 * a load. Save() and Load() walk the levels in the same order, so records match by position.
 */
#include "game/state/regions/level_list.hpp"

#include <stdexcept>

#include "framework/save/save_array.hpp"

using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveObject;

// _self wraps the list's raw address without owning the list; the levels' callbacks lock it before
// each use. A level placed again by another list answers through the newer one, since its
// providers are overwritten.
RegionData::LevelList::LevelList(RegionData& region, Type type, std::vector<LevelData*> levels)
    : _region(region), _type(type), _self(std::make_shared<LevelList*>(this)) {
    std::weak_ptr<LevelList*> self = _self;
    for (LevelData* level : levels) {
        // Empty entries take no position: {A, null, B} puts B at index 1.
        if (!level) continue;
        _levels.emplace_back(level);
        level->NumberProvider = [self](const LevelData& l) {
            auto list = self.lock();
            return list ? static_cast<int32_t>((*list)->IndexOf(l)) : -1;
        };
        level->RegionProvider = [self](const LevelData&) -> RegionData* {
            auto list = self.lock();
            return list ? &(*list)->_region : nullptr;
        };
        level->SceneryProvider = [self](const LevelData&) -> SceneryData* {
            auto list = self.lock();
            return list ? (*list)->_region.Scenery() : nullptr;
        };
        Engine::Ref<LevelData> ref(level);
        _connections.push_back(level->Completed.Subscribe([this, ref] {
            if (ref) LevelCompleted(*ref);
        }));
        _connections.push_back(level->WillWin.Subscribe([this, ref] {
            if (ref) LevelWillWin(*ref);
        }));
        _connections.push_back(level->Won.Subscribe([this, ref] {
            if (!ref) return;
            LevelData& won = *ref;
            // Listeners run before the selection moves on. Top() can't be null below, since the
            // list holds at least the level just won.
            LevelWon(won);
            if (!won.IsRepetition() && !won.IsTournament() && !won.IsTimeEvent()) SetSelected(Top());
        }));
        _connections.push_back(level->Failed.Subscribe([this, ref] {
            if (ref) LevelFailed(*ref);
        }));
    }
    // Set directly, so no SelectedChanged is raised while the list is built.
    if (!_levels.empty()) _selected = _levels.front();
}

RegionData::LevelList::~LevelList() = default;

LevelData* RegionData::LevelList::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _levels[static_cast<size_t>(index)].get();
}

std::vector<LevelData*> RegionData::LevelList::Levels() const {
    std::vector<LevelData*> levels;
    for (const auto& ref : _levels)
        if (ref) levels.push_back(ref.get());
    return levels;
}

bool RegionData::LevelList::Contains(const LevelData& level) const { return IndexOf(level) >= 0; }

// Compares addresses, not unique ids; a level listed twice gives its first position.
int RegionData::LevelList::IndexOf(const LevelData& level) const {
    for (size_t i = 0; i < _levels.size(); ++i)
        if (_levels[i].get() == &level) return static_cast<int>(i);
    return -1;
}

// Null passes only when nothing is selected, as the equality test comes first; otherwise it throws
// like a foreign level.
void RegionData::LevelList::SetSelected(LevelData* level) {
    if (level == _selected.get()) return;
    if (!level || !Contains(*level)) throw std::invalid_argument("selected level doesn't belong to list");
    LevelData* old = _selected.get();
    _selected = level;
    SelectedChanged(old, level);
}

// With completion yes, no, yes, no the result is levels 1 and 3: a gap doesn't lock what follows a
// completed level.
std::vector<LevelData*> RegionData::LevelList::Unlocked() const {
    std::vector<LevelData*> result;
    std::vector<LevelData*> levels = Levels();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->IsCompleted()) continue;
        if (i == 0 || levels[i - 1]->IsCompleted()) result.push_back(levels[i]);
    }
    return result;
}

// Completion no, no, yes, no gives levels 0, 2 and 3, where Unlocked() gives 0 and 3.
std::vector<LevelData*> RegionData::LevelList::UnlockedAndCompleted() const {
    std::vector<LevelData*> result;
    std::vector<LevelData*> levels = Levels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (i == 0 || levels[i]->IsCompleted() || levels[i - 1]->IsCompleted()) result.push_back(levels[i]);
    return result;
}

LevelData* RegionData::LevelList::Top() const {
    std::vector<LevelData*> levels = Levels();
    if (levels.empty()) return nullptr;
    if (levels.back()->IsCompleted()) return levels.back();
    // Not empty at this point: the first uncompleted level either opens the list or follows a
    // completed one.
    std::vector<LevelData*> unlocked = Unlocked();
    return unlocked.empty() ? nullptr : unlocked.back();
}

// An empty list counts as all completed.
bool RegionData::LevelList::IsAllCompleted() const {
    for (LevelData* level : Levels())
        if (!level->IsCompleted()) return false;
    return true;
}

bool RegionData::LevelList::IsLevelComplete(int number) const {
    LevelData* level = At(number);
    return level && level->IsCompleted();
}

LevelData* RegionData::LevelList::operator[](std::string_view uniqueId) const {
    for (LevelData* level : Levels())
        if (level->UniqueId() == uniqueId) return level;
    return nullptr;
}

RegionData::SaveValuePtr RegionData::LevelList::EmptyRecord() {
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::Levels, std::make_shared<SaveArray>());
    return record;
}

RegionData::SaveValuePtr RegionData::LevelList::Save(SaveDocument& document) {
    auto records = std::make_shared<SaveArray>();
    for (const auto& ref : _levels)
        if (ref) records->Add(ref->Save(document));
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::Levels, records);
    return record;
}

void RegionData::LevelList::Load(const SaveValuePtr& saveValue, SaveDocument& document) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    if (auto records = std::dynamic_pointer_cast<SaveArray>(record->Get(SaveTag::Levels))) {
        std::vector<LevelData*> levels = Levels();
        int count = std::min(records->Count(), static_cast<int>(levels.size()));
        for (int i = 0; i < count; ++i) levels[static_cast<size_t>(i)]->Load((*records)[i], document);
    }
    // Runs after the levels have loaded, because Top() reads their completion. No SelectedChanged
    // is raised.
    _selected = Top();
}

void RegionData::LevelList::LegacyLoad(const SaveValuePtr& saveValue, SaveDocument& document,
                                       const std::vector<std::string>& levelIds,
                                       const std::map<std::string, std::string>* idRemap) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    for (const auto& [key, value] : *record) {
        std::string id = key;
        if (idRemap) {
            auto mapped = idRemap->find(id);
            if (mapped != idRemap->end()) id = mapped->second;
        }
        // The index in levelIds is taken as the list position: with ids {a, b}, a key remapped to
        // b loads level 1. At() gives null for an index past the list's end, which skips the
        // record.
        auto found = std::find(levelIds.begin(), levelIds.end(), id);
        if (found == levelIds.end()) continue;
        if (LevelData* level = At(static_cast<int>(found - levelIds.begin()))) level->Load(value, document);
    }
    _selected = Top();
}
