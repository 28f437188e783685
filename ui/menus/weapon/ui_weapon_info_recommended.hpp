#pragma once
// UIWeaponInfoRecommended: the recommendation grid of the weapon panel. Its rows (children of
// `_paramsRoot`, its own node when unset) are comparer rows, filled from the selected level: the
// weapon's current statistics (and the previewed part upgrade) against the level's requirements, its
// category against the allowed list, its tier against the player's progress tier.
//
// Follows the profile's selected weapon, the weapon's part upgrades and the selected level; refreshes
// one frame after it is enabled. Nothing changes while no weapon or no level is set.
//
// Authored field: "_paramsRoot" (Engine.Transform).
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "game/state/levels/weapon_category.hpp"
#include "engine/tasks/task.hpp"
#include "game/state/weapons/params.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Kestrova::UI::Menus::Weapon {

class UIWeaponInfoRecommended : public Engine::Behaviour {
public:
    const std::string& SelectedUpgreadePartName() const { return _selectedUpgradePartName; }
    void SetSelectedUpgreadePartName(const std::string& name);
    WeaponDatas::WeaponData* SelectedWeapon() const { return _selectedWeapon.get(); }
    void SetSelectedWeapon(WeaponDatas::WeaponData* weapon) { _selectedWeapon = weapon; }
    bool CanShowDifference() const;
    void UpdateUI();
    // Fills every comparer row below `root`, then marks the last category row as last.
    static void UpdateInfoGrid(Engine::Transform* root, const WeaponDatas::IParams& currentParams,
                               const WeaponDatas::IParams& weaponRequirements,
                               const std::vector<WeaponDatas::Category>& allowedCategories,
                               const WeaponDatas::IParams* upgradedParams, const WeaponDatas::WeaponData& selectedWeapon,
                               bool blockProgress, bool shouldShowMaxTier, int maxTier);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Reflect(auto& t) { t.Field("_paramsRoot", &UIWeaponInfoRecommended::_paramsRoot); }

    Engine::Ref<Engine::Transform> _paramsRoot;

private:
    Engine::IEnumerator RefreshNextFrame();
    Engine::Ref<WeaponDatas::WeaponData> _selectedWeapon;
    std::string _selectedUpgradePartName;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Kestrova::UI::Menus::Weapon
