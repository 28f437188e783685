#pragma once
// What the item pages share (the arsenal, my weapons, the bullet skins, the part tabs of the upgrades):
// their strip of cells (cells reused by position, made from the template only when more are needed,
// never destroyed), the centring position of the selected item, the silent first turn-on, equipping,
// and the sliding side panels of the full 3D view.
//
// The strip helpers take any cell type with `Data()`, `SetData(item)`, `Value()`, `SetValue(on)` and
// `Toggle()`; the tabs need only the last two.
#include <algorithm>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/menus/arsenal/ui_arsenal_weapon_toggle.hpp"

namespace Kestrova::UI::Menus::Arsenal::Strip {

template <class Cell>
using CellsOf = std::vector<Engine::Ref<Cell>>;
using Cells = CellsOf<UIArsenalWeaponToggle>;

// Fills the strip: the n-th item goes into the n-th cell (a copy of `prefab` under `parent` when the
// strip is short), which shows; `added` is called for every new cell.
template <class Cell, class Item>
void Fill(CellsOf<Cell>& cells, Cell* prefab, Engine::Transform* parent, const std::vector<Item*>& items,
          const std::type_identity_t<std::function<void(Cell*)>>& added) {
    for (size_t n = 0; n < items.size(); ++n) {
        if (n >= cells.size()) {
            if (!prefab) return;
            Engine::GameObject* copy = Engine::Instantiate(prefab->gameObject(), parent);
            copy->transform()->set_localScale({1, 1, 1});
            copy->transform()->set_localPosition({0, 0, 0});
            auto* cell = copy->template GetComponent<Cell>();
            cells.emplace_back(cell);
            if (added) added(cell);
        }
        Cell* cell = cells[n].get();
        if (!cell) continue;
        cell->SetData(items[n]);
        cell->gameObject()->SetActive(true);
    }
}

// Takes the cells already placed under `grid` (its direct children with a Cell), in child order;
// `added` is called for each.
template <class Cell>
void CollectPlaced(CellsOf<Cell>& cells, Engine::Transform* grid, const std::type_identity_t<std::function<void(Cell*)>>& added) {
    if (!grid) return;
    for (int i = 0; i < grid->childCount(); ++i)
        if (auto* cell = grid->GetChild(i)->gameObject()->template GetComponent<Cell>()) {
            cells.emplace_back(cell);
            if (added) added(cell);
        }
}

// Turns the selected item's cell on and every other off.
template <class Cell, class Item>
void SetOn(const CellsOf<Cell>& cells, const Item* selected) {
    // The selected cell first, so the others' turning off is not the group's switch-off of the new one.
    for (const auto& cell : cells)
        if (cell && cell->Data() == selected && cell->gameObject()->activeSelf()) cell->SetValue(true);
    for (const auto& cell : cells)
        if (cell && !(cell->Data() == selected && cell->gameObject()->activeSelf())) cell->SetValue(false);
}

// The item's position in the list from 1; the list's length plus 1 when it is absent.
template <class Item>
int PositionOf(const std::vector<Item*>& list, const Item* item) {
    auto it = std::find(list.begin(), list.end(), item);
    return static_cast<int>(it - list.begin()) + 1;
}

// A toggle turned on: clicks unless it is the first since the page was enabled (`firstDone`
// remembers); answers whether it is on.
bool TurnedOnClick(bool on, bool& firstDone);

// A cell turned on: the click rule above, and the cell's item; none for a cell turned off.
template <class Cell>
auto CellTurnedOn(Cell* cell, bool& firstDone) -> decltype(cell->Data()) {
    if (!cell || !TurnedOnClick(cell->Value(), firstDone)) return nullptr;
    return cell->Data();
}

// The scroller's chosen index turns its cell on; an index outside the strip is ignored.
template <class Cell>
void TurnOnAt(const CellsOf<Cell>& cells, int index) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    if (Cell* cell = cells[index].get())
        if (Engine::UI::Toggle* toggle = cell->Toggle()) toggle->set_isOn(true);
}

// Subscribes `changed` to the cell's toggle.
template <class Cell>
Engine::Connection WatchCell(Cell* cell, std::type_identity_t<std::function<void(Cell*)>> changed) {
    Engine::UI::Toggle* toggle = cell ? cell->Toggle() : nullptr;
    if (!toggle) return {};
    Engine::Ref<Cell> ref(cell);
    return toggle->onValueChanged.Subscribe([ref, changed = std::move(changed)](bool) {
        if (ref) changed(ref.get());
    });
}

// A cell's discount badge: "_discountObject", "_discountLabel", "_discountText" (a format key, its one
// placeholder the discount fraction) and "_discountTime" (the time left, hidden with the carousel it
// sits under while the expiry is unset or unlimited). Without the badge or its label nothing shows.
struct DiscountBadge {
    Engine::GameObject* badge = nullptr;
    Engine::UI::Text* label = nullptr;
    std::string_view text;
    Engine::UI::Text* time = nullptr;
};
// `hide`: no item, or one the player owns.
void ShowDiscount(const DiscountBadge& badge, bool hide, float discount, float overrideShown, System::DateTime expiry);
template <class Item>
void ShowDiscount(const DiscountBadge& badge, Item* item) {
    if (!item) ShowDiscount(badge, true, 0, 0, System::DateTime::MinValue());
    else ShowDiscount(badge, item->Owend(), item->Discount(), item->OverrideShownDiscount(), item->DiscountExpireDate());
}

// Plays the equip sound and makes the weapon the profile's when the profile accepts it.
bool Equip(WeaponDatas::WeaponData* weapon);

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
// The same for a page authoring "_leftPanel", "_rightPanel", "_showWeaponName", "_backBar" and
// "_showWeaponTip".
template <class Page>
void ShowWeaponTipText(const Page& page, const WeaponDatas::WeaponData* weapon, bool show,
                       Engine::Transform* alsoRight = nullptr) {
    SidePanels panels;
    panels.left = page._leftPanel.get();
    panels.right = page._rightPanel.get();
    panels.alsoRight = alsoRight;
    panels.weaponName = page._showWeaponName.get();
    panels.backBar = page._backBar.get();
    panels.tip = page._showWeaponTip.get();
    ShowWeaponTipText(panels, weapon, show);
}

}  // namespace Kestrova::UI::Menus::Arsenal::Strip
