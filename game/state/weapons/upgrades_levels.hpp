#pragma once
// WeaponDatas::UpgradesLevels: a weapon's part-level table. One entry per upgradable part, in the
// weapon's part order (fixed at creation), holding the number of the part's upgrades the player owns
// (0 ... the part's maximum). Raises Changed on every effective level change; its record is
// {part name: level}.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/save/i_saveable.hpp"
#include "game/state/items/long_item_data.hpp"

namespace WeaponDatas {

class UpgradesLevels : public LongItemData::IUpgrades, public HVFramework::Core::ISaveable {
public:
    struct Entry {
        std::string name;
        int32_t level = 0;
        int32_t maxLevel = 0;
    };

    UpgradesLevels() = default;
    // Every level starts at 0. A repeated name is a caller error: throws std::invalid_argument.
    explicit UpgradesLevels(const std::vector<std::pair<std::string, int32_t>>& maxLevels);

    // Names outside the table are caller errors; they read 0 and writes to them do nothing.
    int Get(std::string_view name) const override;
    // Clamped into 0 ... maximum; an unchanged level raises nothing.
    void Set(std::string_view name, int level) override;
    bool IsAllMaxedOut() const override;
    int Total() const override;
    // Total over the sum of maxima (1 means fully upgraded); an empty table gives NaN (0 / 0).
    float UpdateToAllPercent() const;
    int GetMaxLevel(std::string_view name) const override;
    bool IsMaxedOut(std::string_view name) const override;
    bool CanUpgradeTo(std::string_view name, int level) const override;
    bool CanUpgrade(std::string_view name, int amount) const override;
    // exceeded = max(level + amount - maximum, 0), computed without overflowing.
    bool CanUpgrade(std::string_view name, int amount, int& exceeded) const override;
    std::unique_ptr<IUpgrades> Clone() const override;
    std::unique_ptr<UpgradesLevels> CloneTable() const;

    // (part name, level) in table order.
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    // Levels of the record's known parts, clamped; raises nothing. Unknown names are skipped; a value
    // that is not a number is one error line naming `owner` and the part, and that part keeps its level.
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, const std::string& owner);

private:
    const Entry* Find(std::string_view name) const;
    Entry* Find(std::string_view name);
    std::vector<Entry> _entries;
};

}  // namespace WeaponDatas
