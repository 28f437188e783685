#pragma once
// The catalogue's weapon facts as the weapon definitions keep them: the part templates a weapon may
// show, when it was last selected and whether its content was asked for lately. The catalogue uses it
// unless a test sets other facts.
#include "game/state/bundles/bundles_hub.hpp"

class WeaponDataBundleFacts final : public IWeaponBundleFacts {
public:
    std::vector<std::string> AllPartPrefabsNames(const WeaponDatas::WeaponData& weapon) const override;
    System::DateTime LastTimeUsed(const WeaponDatas::WeaponData& weapon) const override;
    bool WasRecentlyViewed(const WeaponDatas::WeaponData& weapon) const override;
};
