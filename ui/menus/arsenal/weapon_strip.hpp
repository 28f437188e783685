#pragma once
// What the arsenal and my weapons share: their strip of weapon cells (cells reused by position, made
// from the template only when more are needed, never destroyed), the centring position of the
// selected weapon, equipping, and the sliding side panels of the full 3D view.
#include <functional>

#include "engine/core/event.hpp"
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/menus/arsenal/ui_arsenal_weapon_toggle.hpp"

namespace Kestrova::UI::Menus::Arsenal::Strip {

using Cells = std::vector<Engine::Ref<UIArsenalWeaponToggle>>;

// Fills the strip: the n-th weapon goes into the n-th cell (a copy of `prefab` under `parent` when the
// strip is short), which shows; `added` is called for every new cell.
void Fill(Cells& cells, UIArsenalWeaponToggle* prefab, Engine::Transform* parent,
          const std::vector<WeaponDatas::WeaponData*>& weapons, const std::function<void(UIArsenalWeaponToggle*)>& added);
// Turns the selected weapon's cell on and every other off.
void SetOn(const Cells& cells, const WeaponDatas::WeaponData* selected);
// The weapon's position in the list from 1; the list's length plus 1 when it is absent.
int PositionOf(const std::vector<WeaponDatas::WeaponData*>& list, const WeaponDatas::WeaponData* weapon);
// Plays the equip sound and makes the weapon the profile's when the profile accepts it.
bool Equip(WeaponDatas::WeaponData* weapon);
// A cell turned on: clicks unless it is the first since the page was enabled (`first` remembers) and
// answers the cell's weapon; none for a cell turned off.
WeaponDatas::WeaponData* CellTurnedOn(UIArsenalWeaponToggle* cell, bool& firstDone);
// The scroller's chosen index turns its cell on; an index outside the strip is ignored.
void TurnOnAt(const Cells& cells, int index);
// Subscribes `changed` to the cell's toggle.
Engine::Connection WatchCell(UIArsenalWeaponToggle* cell, std::function<void(UIArsenalWeaponToggle*)> changed);

// The side panels of a weapon page and the full 3D view's labels.
struct SidePanels {
    Engine::Transform* left = nullptr;
    Engine::Transform* right = nullptr;
    Engine::Transform* alsoRight = nullptr;  // slides with the right panel (the arsenal's buy panel)
    Engine::UI::Text* weaponName = nullptr;
    Engine::GameObject* backBar = nullptr;
    Engine::UI::Text* tip = nullptr;
};
inline constexpr float kLeftPanelOut = -688.0f;
inline constexpr float kRightPanelOut = 1006.0f;
inline constexpr float kPanelSlideSeconds = 0.3f;
// Slides the panels in (show) or out for the full view, with the hint's text and the name label.
void ShowWeaponTipText(const SidePanels& panels, const WeaponDatas::WeaponData* weapon, bool show);

}  // namespace Kestrova::UI::Menus::Arsenal::Strip
