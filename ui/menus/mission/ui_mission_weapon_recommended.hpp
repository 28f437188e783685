#pragma once
// UIMissionWeaponRecommended: the block on the mission screens that compares the selected weapon with
// what the selected level asks for, through a column of comparer rows (category, statistics, tier). It
// refreshes when the selected weapon, its part upgrades or the selected level change, and one frame
// after it is enabled. The column scrolls only while more than four rows are visible, checked on the
// frame after a refresh (the rows hide themselves during it).
//
// Authored fields: "_paramsRoot" (Engine.Transform), "_missionScrollView" (Engine.UI.ScrollRect,
// optional), "_regionPos" (Engine.Transform, optional: the rows' parent takes its local position).
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Kestrova::UI::Menus::Mission {

class UIMissionWeaponRecommended : public Engine::Behaviour {
public:
    void Refresh();
    WeaponDatas::WeaponData* SelectWeapon() const { return _selectWeapon.get(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(auto& t) {
        t.Field("_paramsRoot", &UIMissionWeaponRecommended::_paramsRoot)
            .Field("_missionScrollView", &UIMissionWeaponRecommended::_missionScrollView)
            .Field("_regionPos", &UIMissionWeaponRecommended::_regionPos);
    }

    Engine::Ref<Engine::Transform> _paramsRoot;
    Engine::Ref<Engine::UI::ScrollRect> _missionScrollView;
    Engine::Ref<Engine::Transform> _regionPos;

private:
    Engine::IEnumerator RefreshNextFrame();
    Engine::Ref<WeaponDatas::WeaponData> _selectWeapon;
    bool _missionScrollChanged = true;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Kestrova::UI::Menus::Mission
