#pragma once
// What the navigator's start-up (and the menu tutorial) asks of the windows it prepares when the menus
// open at the part-upgrade or the special-operations screen. The windows live above the menu framework and implement these faces; the
// navigator finds them on the authored objects, so it depends on no window's type.
#include <string>

#include "engine/scene/game_object.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Kestrova::UI::Menus {

// The part-upgrade window: the weapon it shows, whether it points at the selected mission's needs, and
// the name of the part chosen on it ("Muzzle", ...; empty for none).
class IUpgradesWindow {
public:
    virtual ~IUpgradesWindow() = default;
    virtual WeaponDatas::WeaponData* SelectWeapon() const = 0;
    virtual void SetSelectWeapon(WeaponDatas::WeaponData* weapon) = 0;
    virtual void SetShowMissionRecommended(bool value) = 0;
    virtual std::string SelectedPartName() const = 0;
};

// The first component of the object that is an upgrade window; none without one.
inline IUpgradesWindow* FindUpgradesWindow(Engine::GameObject* object) {
    if (!object) return nullptr;
    for (Engine::Component* c : object->GetComponents<Engine::Component>())
        if (auto* window = dynamic_cast<IUpgradesWindow*>(c)) return window;
    return nullptr;
}

// The special-operations page: whether it runs at all, and its start or after-game mode.
class ISpecialPageStartup {
public:
    virtual ~ISpecialPageStartup() = default;
    virtual bool PageEnabled() const = 0;
    virtual void SetSelectMissionStartOrOff(bool value) = 0;
};

}  // namespace Kestrova::UI::Menus
