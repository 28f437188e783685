/*
 * Holds a region's level lists and the player's state for it, and turns the lists' events into
 * region events tagged with a level type. OnEnable() builds the lists from the authored
 * references; until then lookups by type give null, unlocking does nothing and Load() has no
 * levels to fill. The current level comes from two choices, the selected type here and the
 * selected level inside that type's list, so a change of either raises SelectedLevelChanged.
 * Questions and requests about content go to the bundle catalogue.
 */
#include "game/state/regions/region_data.hpp"

#include <stdexcept>

#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_utils.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/levels/saved_fields.hpp"
#include "game/state/regions/level_list.hpp"

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveUtils;

namespace {
// Turns references of a derived level kind into base pointers in authored order, dropping empty
// ones, so later levels move up.
template <class T>
std::vector<LevelData*> Present(const std::vector<Engine::Ref<T>>& refs) {
    std::vector<LevelData*> levels;
    for (const auto& ref : refs)
        if (ref) levels.push_back(ref.get());
    return levels;
}
}  // namespace

RegionData::RegionData() = default;

RegionData::~RegionData() {
    // The lists unhook from the levels before the region's events go.
    _listConnections.clear();
    _levels.clear();
}

std::string RegionData::Title() const { return Engine::Localization::Get(_title); }

std::string RegionData::SceneName() const { return _scenery ? _scenery->SceneName() : std::string(); }

int32_t RegionData::Number() const { return NumberProvider ? NumberProvider(*this) : -1; }

RegionData::LevelList* RegionData::operator[](Type type) const {
    auto it = _levels.find(type);
    return it == _levels.end() ? nullptr : it->second.get();
}

RegionData::LevelList* RegionData::operator[](const LevelData& level) const {
    for (const auto& [type, list] : _levels)
        if (list->Contains(level)) return list.get();
    return nullptr;
}

std::vector<RegionData::LevelList*> RegionData::Lists() const {
    std::vector<LevelList*> lists;
    for (const auto& [type, list] : _levels) lists.push_back(list.get());  // the map orders by type value
    return lists;
}

// Reads the authored vector, so it works without built lists; an empty first reference gives null
// even if others follow.
LevelData* RegionData::MainRepetitionLevelData() const {
    return _repetitionLevelsData.empty() ? nullptr : _repetitionLevelsData.front().get();
}

std::vector<LevelData*> RegionData::AllLevels() const {
    std::vector<LevelData*> levels;
    for (LevelList* list : Lists())
        for (LevelData* level : list->Levels()) levels.push_back(level);
    return levels;
}

bool RegionData::HasType(Type type, int repetitionIndex) const {
    LevelList* list = (*this)[type];
    if (!list) return false;
    if (type == Type::Repetition) {
        LevelData* level = list->At(repetitionIndex);
        return level && level->HasLevel();
    }
    return list->Count() > 0;
}

LevelData* RegionData::GetRegionDefaultLevel() const {
    LevelList* normal = NormalLevels();
    // An empty normal list counts as completed, so a region with only special levels falls through
    // to those.
    if (normal && !normal->IsAllCompleted()) {
        for (LevelData* level : normal->Levels())
            if (!level->IsCompleted()) return level;
    }
    LevelList* special = SpecialLevels();
    // HasType() must come first: it covers a missing list before special is dereferenced.
    if (HasType(Type::Special) && !special->IsAllCompleted()) {
        for (LevelData* level : special->Levels())
            if (!level->IsCompleted()) return level;
    }
    return MainRepetitionLevelData();
}

LevelData* RegionData::FindUniqueIdLevel(std::string_view uniqueId) const {
    // Without this, an empty query would match a level that has no id.
    if (uniqueId.empty()) return nullptr;
    for (LevelList* list : Lists())
        for (LevelData* level : list->Levels())
            if (level->UniqueId() == uniqueId) return level;
    return nullptr;
}

bool RegionData::IsUnlocked() const {
    // IsEmpty() looks at the lists, not their levels: four built but empty lists still make a
    // region that can be unlocked.
    if (IsEmpty()) return false;
    return Number() == 0 || _isUnlocked;
}

void RegionData::Unlock() {
    if (IsEmpty()) return;
    // Read before the flag is set, or the region would look unlocked already. Region 0 gets the
    // flag too but raises no event.
    bool wasUnlocked = IsUnlocked();
    _isUnlocked = true;
    if (wasUnlocked) return;
    Unlocked();
    SetSelectedLevelType(Type::Normal);
}

void RegionData::SetSelectedLevelType(OptionalType type) {
    if (type == _selectedType) return;
    OptionalType oldType = _selectedType;
    // The old level must be read before _selectedType changes, because SelectedLevel() goes
    // through it.
    LevelData* oldLevel = SelectedLevel();
    _selectedType = type;
    SelectLevelTypeChanged(oldType, type);
    SelectedLevelChanged(type, oldLevel, SelectedLevel());
}

RegionData::LevelList* RegionData::SelectedLevelList() const { return _selectedType ? (*this)[*_selectedType] : nullptr; }

void RegionData::SetSelectedLevelList(LevelList& list) {
    // The second test accepts only the list now registered for that type, not another one built
    // for the same region.
    if (&list.Region() != this || (*this)[list.ListType()] != &list)
        throw std::invalid_argument("Selected level list doesn't belong to region ");
    SetSelectedLevelType(list.ListType());
}

LevelData* RegionData::SelectedLevel() const {
    LevelList* list = SelectedLevelList();
    if (!list) return nullptr;
    LevelData* selected = list->Selected();
    // The fallback can be of another type: with Special selected and its list empty, the first
    // uncompleted normal level is returned.
    return selected ? selected : GetRegionDefaultLevel();
}

void RegionData::SetSelectedLevel(LevelData& level) {
    LevelList* list = (*this)[level];
    if (!list) throw std::invalid_argument("Selected level doesn't belong to region");
    // Switching type and then level can raise SelectedLevelChanged twice: going from Normal 2 to
    // Special 3 while the special list has 0 selected reports Special 0 first, then Special 3.
    SetSelectedLevelList(*list);
    list->SetSelected(&level);
}

int RegionData::SelectedRepetitionIndex() const {
    LevelList* list = RepetitionLevels();
    if (!list || !list->Selected()) return -1;
    return list->IndexOf(*list->Selected());
}

void RegionData::SetSelectedRepetitionIndex(int index) {
    LevelList* list = RepetitionLevels();
    if (!list) return;
    if (LevelData* level = list->At(index)) list->SetSelected(level);
}

bool RegionData::IsRequested() {
    System::TimeSpan age = HVFramework::Core::AppDateTime::UtcNow() - _lastTimePlayed;
    // Strictly greater: a request exactly 3.0 days old still holds, one of 3.5 days is cleared.
    // The timestamp stays.
    if (age.TotalDays() > RequestLifetimeDays) {
        _isRequestd = false;
        return false;
    }
    return _isRequestd;
}

void RegionData::SetIsRequested(bool value) {
    _isRequestd = value;
    if (value) _lastTimePlayed = HVFramework::Core::AppDateTime::UtcNow();
}

bool RegionData::ShouldKeepCached() {
    // IsRequested() runs first each time, so an outdated request is cleared even for a region kept
    // for other reasons.
    return IsRequested() || IncludedInBuild() || (IsTopProvider && IsTopProvider(*this));
}

bool RegionData::IsReadyLevel(const LevelData* level) const {
    return Levels::BundleCatalogue().IsRegionReady(*this, level);
}

bool RegionData::Request(const LevelData* level) const { return Levels::BundleCatalogue().RequestRegion(*this, level); }

void RegionData::Unchache() const { Levels::BundleCatalogue().UncacheRegion(*this); }

RegionData::SaveValuePtr RegionData::Save(SaveDocument& document) {
    auto record = std::make_shared<SaveObject>();
    // Stores the computed answer, not the flag: a region at position 0 is saved as unlocked and
    // stays so if it later loads at another position.
    record->Set(SaveTag::Unlocked, IsUnlocked());
    const std::pair<SaveTag, Type> lists[] = {{SaveTag::Levels, Type::Normal},
                                              {SaveTag::SpecialLevels, Type::Special},
                                              {SaveTag::RepetitionLevels, Type::Repetition},
                                              {SaveTag::DailyLevels, Type::Daily}};
    for (const auto& [tag, type] : lists) {
        LevelList* list = (*this)[type];
        record->Set(tag, list ? list->Save(document) : LevelList::EmptyRecord());
    }
    record->Set(SaveTag::Requested, _isRequestd);
    // Zero ticks stands for no recorded time; the key is left out, and Load() then keeps the
    // current value.
    if (_lastTimePlayed.Ticks() != 0) record->Set(SaveTag::LastTimePlayed, SaveUtils::SaveDateTime(_lastTimePlayed));
    return record;
}

void RegionData::Load(const SaveValuePtr& saveValue, SaveDocument& document) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    const std::pair<SaveTag, Type> lists[] = {{SaveTag::Levels, Type::Normal},
                                              {SaveTag::SpecialLevels, Type::Special},
                                              {SaveTag::RepetitionLevels, Type::Repetition},
                                              {SaveTag::DailyLevels, Type::Daily}};
    for (const auto& [tag, type] : lists) {
        if (!record->Has(tag)) continue;
        if (LevelList* list = (*this)[type]) list->Load(record->Get(tag), document);
    }
    bool present = false;
    using System::EnumToString;
    if (record->Has(SaveTag::Requested))
        _isRequestd = SavedFields::Flag(*record, EnumToString(SaveTag::Requested), *this, "region", present);
    if (record->Has(SaveTag::LastTimePlayed))
        _lastTimePlayed = SaveUtils::LoadDateTime(record->Get(SaveTag::LastTimePlayed));
    _isUnlocked = SavedFields::Flag(*record, EnumToString(SaveTag::Unlocked), *this, "region", present);
    // Assigned directly, so loading raises no event for the type; a locked region keeps its
    // current type.
    if (_isUnlocked) _selectedType = Type::Normal;
}

void RegionData::BuildLists() {
    // Connections go first, as they belong to events inside the lists.
    _listConnections.clear();
    _levels.clear();
    const std::pair<Type, std::vector<LevelData*>> authored[] = {{Type::Normal, Present(_normalLevelsData)},
                                                                 {Type::Special, Present(_specialLevelsData)},
                                                                 {Type::Repetition, Present(_repetitionLevelsData)},
                                                                 {Type::Daily, Present(_dailyLevelsData)}};
    for (const auto& [type, levels] : authored) {
        auto list = std::make_unique<LevelList>(*this, type, levels);
        for (LevelData* level : list->Levels()) level->SetLevelType(type);
        // Copied so the handlers keep their own type; the loop's variables are gone when they run.
        const Type listType = type;
        _listConnections.push_back(
            list->LevelCompleted.Subscribe([this, listType](LevelData& level) { LevelCompleted(listType, level); }));
        _listConnections.push_back(
            list->LevelWillWin.Subscribe([this, listType](LevelData& level) { LevelWillWin(listType, level); }));
        _listConnections.push_back(
            list->LevelWon.Subscribe([this, listType](LevelData& level) { LevelWon(listType, level); }));
        _listConnections.push_back(
            list->LevelFailed.Subscribe([this, listType](LevelData& level) { LevelFailed(listType, level); }));
        _listConnections.push_back(list->SelectedChanged.Subscribe(
            [this, listType](LevelData* oldLevel, LevelData* newLevel) {
                // Carries the list's own type even when another type is selected.
                SelectedLevelChanged(listType, oldLevel, newLevel);
            }));
        // Moving the unique_ptr leaves the list at its address, so the pointer captured in its
        // handlers stays valid.
        _levels.emplace(type, std::move(list));
    }
}

void RegionData::OnEnable() {
    _selectedType = Type::Normal;
    BuildLists();
}

// The selected type is reset without its setter, so no change event is raised. With the lists
// gone, IsUnlocked() is false and Unlock() has no effect until OnEnable() runs again.
void RegionData::OnDisable() {
    NumberProvider = nullptr;
    IsTopProvider = nullptr;
    _isUnlocked = false;
    _isRequestd = false;
    _listConnections.clear();
    _levels.clear();
    _selectedType.reset();
    Unlocked.Clear();
    LevelCompleted.Clear();
    LevelWon.Clear();
    LevelFailed.Clear();
    SelectedLevelChanged.Clear();
    SelectLevelTypeChanged.Clear();
}
