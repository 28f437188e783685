/*
 * Keeps the owned level of each weapon part between 0 and its maximum, and saves and restores it.
 * All lookups go through Find, and an unknown name acts like a part with level 0 and maximum 0.
 * Set is the path that announces a change; Load writes levels directly. Maxima come from the
 * constructor and are not saved, so Load fits old levels to the present ones.
 */
#include "game/state/weapons/upgrades_levels.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/weapons/saturating_cast.hpp"

namespace WeaponDatas {

using HVFramework::Core::SaveNumber;
using HVFramework::Core::SaveObject;

UpgradesLevels::UpgradesLevels(const std::vector<std::pair<std::string, int32_t>>& maxLevels) {
    for (const auto& [name, max] : maxLevels) {
        if (Find(name)) throw std::invalid_argument("UpgradesLevels: the part \"" + name + "\" is given twice");
        // A negative maximum becomes 0, which keeps the clamps in Set and Load valid: their upper
        // bound must not lie below 0.
        _entries.push_back({name, 0, std::max<int32_t>(max, 0)});
    }
}

const UpgradesLevels::Entry* UpgradesLevels::Find(std::string_view name) const {
    for (const Entry& e : _entries)
        if (e.name == name) return &e;
    return nullptr;
}

UpgradesLevels::Entry* UpgradesLevels::Find(std::string_view name) {
    return const_cast<Entry*>(static_cast<const UpgradesLevels&>(*this).Find(name));
}

int UpgradesLevels::Get(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->level : 0;
}

void UpgradesLevels::Set(std::string_view name, int level) {
    Entry* e = Find(name);
    if (!e) return;
    int clamped = std::clamp(level, 0, e->maxLevel);
    if (clamped == e->level) return;
    int old = e->level;
    // Stored before the event, so handlers that call Get see the new level. With maximum 3 and
    // level 2, setting 7 raises (2, 3); setting 7 again raises nothing.
    e->level = clamped;
    std::string partName = e->name;  // a handler may not rely on the entry staying put
    Changed(partName, old, clamped);
}

bool UpgradesLevels::IsAllMaxedOut() const {
    // True for an empty table, and parts with maximum 0 count as maxed out.
    return std::all_of(_entries.begin(), _entries.end(), [](const Entry& e) { return e.level >= e.maxLevel; });
}

int UpgradesLevels::Total() const {
    int64_t total = 0;
    for (const Entry& e : _entries) total += e.level;
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

float UpgradesLevels::UpdateToAllPercent() const {
    int64_t maxTotal = 0;
    for (const Entry& e : _entries) maxTotal += e.maxLevel;
    // Levels 1 and 2 with maxima 3 and 5 give 3 / 8 = 0.375. Maxima that are all 0 give NaN, just
    // as an empty table does.
    return static_cast<float>(Total()) / static_cast<float>(maxTotal);
}

int UpgradesLevels::GetMaxLevel(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->maxLevel : 0;
}

bool UpgradesLevels::IsMaxedOut(std::string_view name) const {
    const Entry* e = Find(name);
    return !e || e->level >= e->maxLevel;
}

bool UpgradesLevels::CanUpgradeTo(std::string_view name, int level) const { return GetMaxLevel(name) >= level; }

bool UpgradesLevels::CanUpgrade(std::string_view name, int amount) const {
    int exceeded = 0;
    return CanUpgrade(name, amount, exceeded);
}

bool UpgradesLevels::CanUpgrade(std::string_view name, int amount, int& exceeded) const {
    const Entry* e = Find(name);
    // At level 2 of 3, an amount of 4 exceeds by 2 + 4 - 3 = 3. For an unknown name the whole
    // amount exceeds.
    int64_t over = e ? static_cast<int64_t>(e->level) + amount - e->maxLevel : static_cast<int64_t>(amount);
    exceeded = static_cast<int>(std::clamp<int64_t>(over, 0, std::numeric_limits<int>::max()));
    return exceeded == 0;
}

std::unique_ptr<UpgradesLevels> UpgradesLevels::CloneTable() const {
    auto copy = std::make_unique<UpgradesLevels>();
    // Only the entries are copied; listeners of Changed stay with the original table.
    copy->_entries = _entries;
    return copy;
}

std::unique_ptr<LongItemData::IUpgrades> UpgradesLevels::Clone() const { return CloneTable(); }

HVFramework::Core::SaveValuePtr UpgradesLevels::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<SaveObject>();
    for (const Entry& e : _entries) record->Set(e.name, static_cast<double>(e.level));
    return record;
}

void UpgradesLevels::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    Load(saveValue, "weapon");
}

void UpgradesLevels::Load(const HVFramework::Core::SaveValuePtr& saveValue, const std::string& owner) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    // A missing or wrongly typed record keeps all levels, and parts the record doesn't mention
    // keep theirs too; nothing is reset to 0.
    if (!record) return;
    for (const auto& [key, value] : *record) {
        Entry* e = Find(key);
        if (!e) continue;  // a part this weapon no longer has
        auto number = std::dynamic_pointer_cast<SaveNumber>(value);
        // Checked before the cast, which would turn NaN into level 0 and infinity into the
        // maximum.
        if (!number || !std::isfinite(number->Value())) {
            Engine::Debug::LogError(owner + ": saved UpgradeLevels." + key + " is not a level (value " +
                                    (value ? value->ToString() : std::string("null")) + "); the part keeps level " +
                                    std::to_string(e->level));
            continue;
        }
        // 2.9 loads as 2, and a level above the present maximum loads as that maximum.
        e->level = std::clamp(SaturatingCast<int32_t>(number->Value()), 0, e->maxLevel);
    }
}

}  // namespace WeaponDatas
