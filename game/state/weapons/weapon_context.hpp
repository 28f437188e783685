#pragma once
// What weapons read of the hub and the running game: the player's progress tier, the hub's weapon
// switches, the selected level, the running mission's level, the campaign's special levels and the
// equipped weapon mods. The hub implements IWeaponContext once it exists; until then the settable
// stand-in answers with the hub's built-in switch values.
#include <memory>
#include <optional>
#include <vector>

#include "framework/util/range.hpp"

class LevelData;

namespace WeaponDatas {

class IParams;

// A stat mod as the mods subsystem equips it: refresh its statistics for the item's level, then
// change a statistics set in place.
class IStatMod {
public:
    virtual ~IStatMod() = default;
    virtual void UpdateStat() = 0;
    virtual IParams& ApplyMod(IParams& params) = 0;
};

// The equipped mods (the mod manager's face towards weapons).
class IWeaponMods {
public:
    virtual ~IWeaponMods() = default;
    // The equipped stat mods, in slot order; valid for the current call.
    virtual std::vector<IStatMod*> EquippedStatMods() = 0;
    // The target range of an equipped split-shot mod that can split in this level; absent otherwise.
    virtual std::optional<HVFramework::Util::Utils::Range> SplitShotSpreadMaxHits() = 0;
};

// Stands in for the mod manager until it exists: the stat mods and split range a test or the runner sets.
class StandInWeaponMods final : public IWeaponMods {
public:
    std::vector<IStatMod*> EquippedStatMods() override { return statMods; }
    std::optional<HVFramework::Util::Utils::Range> SplitShotSpreadMaxHits() override { return splitShotSpreadMaxHits; }

    std::vector<IStatMod*> statMods;  // borrowed
    std::optional<HVFramework::Util::Utils::Range> splitShotSpreadMaxHits;
};

class IWeaponContext {
public:
    virtual ~IWeaponContext() = default;
    // Whether the hub exists; tiers are unusable without it.
    virtual bool HubExists() const = 0;
    virtual int CurrentProgressTier() const = 0;
    virtual bool SuperiorTierWeaponsOnlyBuyableWithHard() const = 0;
    virtual bool UseNewWeaponCost() const = 0;
    virtual bool BlockBuyWeaponTiers() const = 0;
    // True while BlockBuyWeaponTiers is, whatever its own switch holds.
    virtual bool BlockUseWeaponTiers() const = 0;
    virtual bool BuyUpgradesWithHardCurrencyEnabled() const = 0;
    virtual bool BlockUseWeaponByCategory() const = 0;
    virtual bool AllowMod() const = 0;
    virtual float WeaponUpgradeCostMultiplier() const = 0;
    // Whether the current mission was started from the menus.
    virtual bool BeginFromMenu() const = 0;
    // The level the menus have selected; absent when none. Valid for the current call.
    virtual LevelData* SelectedLevel() const = 0;
    // The level of the running mission; absent when no mission runs.
    virtual LevelData* RunningMissionLevel() const = 0;
    // Every special level of every region of the player's region list, in list order.
    virtual std::vector<LevelData*> AllSpecialLevels() const = 0;
    virtual IWeaponMods* Mods() const = 0;
};

// The hub's built-in values; tests and the runner set the fields.
class StandInWeaponContext final : public IWeaponContext {
public:
    bool HubExists() const override { return hubExists; }
    int CurrentProgressTier() const override { return currentProgressTier; }
    bool SuperiorTierWeaponsOnlyBuyableWithHard() const override { return superiorTierWeaponsOnlyBuyableWithHard; }
    bool UseNewWeaponCost() const override { return useNewWeaponCost; }
    bool BlockBuyWeaponTiers() const override { return blockBuyWeaponTiers; }
    bool BlockUseWeaponTiers() const override { return blockUseWeaponTiers || blockBuyWeaponTiers; }
    bool BuyUpgradesWithHardCurrencyEnabled() const override { return buyUpgradesWithHardCurrencyEnabled; }
    bool BlockUseWeaponByCategory() const override { return blockUseWeaponByCategory; }
    bool AllowMod() const override { return allowMod; }
    float WeaponUpgradeCostMultiplier() const override { return weaponUpgradeCostMultiplier; }
    bool BeginFromMenu() const override { return beginFromMenu; }
    LevelData* SelectedLevel() const override { return selectedLevel; }
    LevelData* RunningMissionLevel() const override { return runningMissionLevel; }
    std::vector<LevelData*> AllSpecialLevels() const override { return specialLevels; }
    IWeaponMods* Mods() const override { return mods; }

    bool hubExists = true;
    int currentProgressTier = 1;
    bool superiorTierWeaponsOnlyBuyableWithHard = true;
    bool useNewWeaponCost = false;
    bool blockBuyWeaponTiers = false;
    bool blockUseWeaponTiers = true;
    bool buyUpgradesWithHardCurrencyEnabled = true;
    bool blockUseWeaponByCategory = true;
    bool allowMod = true;
    float weaponUpgradeCostMultiplier = 1.0f;
    bool beginFromMenu = false;
    // Borrowed: the owner keeps them alive while installed.
    LevelData* selectedLevel = nullptr;
    LevelData* runningMissionLevel = nullptr;
    std::vector<LevelData*> specialLevels;
    // None equipped until set (the stand-in mods above, or the mod manager).
    IWeaponMods* mods = nullptr;
};

// The installed context (a default stand-in when none is installed). Setting absent restores it.
IWeaponContext& WeaponContext();
void SetWeaponContext(std::shared_ptr<IWeaponContext> context);

}  // namespace WeaponDatas
