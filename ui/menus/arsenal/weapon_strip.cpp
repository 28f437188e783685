#include "ui/menus/arsenal/weapon_strip.hpp"

#include <algorithm>

#include "engine/localization/localization.hpp"
#include "engine/tween/tween.hpp"
#include "game/state/app/app.hpp"
#include "ui/framework/audio/menu_music.hpp"

namespace Kestrova::UI::Menus::Arsenal::Strip {

void Fill(Cells& cells, UIArsenalWeaponToggle* prefab, Engine::Transform* parent,
          const std::vector<WeaponDatas::WeaponData*>& weapons, const std::function<void(UIArsenalWeaponToggle*)>& added) {
    for (size_t n = 0; n < weapons.size(); ++n) {
        if (n >= cells.size()) {
            if (!prefab) return;
            Engine::GameObject* copy = Engine::Instantiate(prefab->gameObject(), parent);
            copy->transform()->set_localScale({1, 1, 1});
            copy->transform()->set_localPosition({0, 0, 0});
            auto* cell = copy->GetComponent<UIArsenalWeaponToggle>();
            cells.emplace_back(cell);
            if (added) added(cell);
        }
        UIArsenalWeaponToggle* cell = cells[n].get();
        if (!cell) continue;
        cell->SetData(weapons[n]);
        cell->gameObject()->SetActive(true);
    }
}

void SetOn(const Cells& cells, const WeaponDatas::WeaponData* selected) {
    // The selected cell first, so the others' turning off is not the group's switch-off of the new one.
    for (const auto& cell : cells)
        if (cell && cell->Data() == selected && cell->gameObject()->activeSelf()) cell->SetValue(true);
    for (const auto& cell : cells)
        if (cell && !(cell->Data() == selected && cell->gameObject()->activeSelf())) cell->SetValue(false);
}

int PositionOf(const std::vector<WeaponDatas::WeaponData*>& list, const WeaponDatas::WeaponData* weapon) {
    auto it = std::find(list.begin(), list.end(), weapon);
    return static_cast<int>(it - list.begin()) + 1;
}

bool Equip(WeaponDatas::WeaponData* weapon) {
    User::Profile* profile = App::Instance() ? App::User() : nullptr;
    if (!weapon || !profile || !profile->CanSelectWeapon(weapon)) return false;
    if (MenuMusic* music = MenuMusic::Current()) music->PlayEquipWeaponSound();
    profile->SetSelectedWeapon(weapon);
    return true;
}

WeaponDatas::WeaponData* CellTurnedOn(UIArsenalWeaponToggle* cell, bool& firstDone) {
    if (!cell || !cell->Value()) return nullptr;
    if (firstDone)
        if (MenuMusic* music = MenuMusic::Current()) music->PlayButtonClick();
    firstDone = true;
    return cell->Data();
}

void TurnOnAt(const Cells& cells, int index) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    if (UIArsenalWeaponToggle* cell = cells[index].get())
        if (Engine::UI::Toggle* toggle = cell->Toggle()) toggle->set_isOn(true);
}

Engine::Connection WatchCell(UIArsenalWeaponToggle* cell, std::function<void(UIArsenalWeaponToggle*)> changed) {
    Engine::UI::Toggle* toggle = cell ? cell->Toggle() : nullptr;
    if (!toggle) return {};
    Engine::Ref<UIArsenalWeaponToggle> ref(cell);
    return toggle->onValueChanged.Subscribe([ref, changed = std::move(changed)](bool) {
        if (ref) changed(ref.get());
    });
}

namespace {
void SlideX(Engine::Transform* panel, float x) {
    if (!panel) return;
    const Engine::Vector3 at = panel->localPosition();
    Engine::Tween::To(panel->gameObject(), Engine::TweenKind::Position, {at.x, at.y, at.z, 0}, {x, at.y, at.z, 0},
                      kPanelSlideSeconds);
}
}  // namespace

void ShowWeaponTipText(const SidePanels& panels, const WeaponDatas::WeaponData* weapon, bool show) {
    SlideX(panels.left, show ? 0.0f : kLeftPanelOut);
    SlideX(panels.right, show ? 0.0f : kRightPanelOut);
    SlideX(panels.alsoRight, show ? 0.0f : kRightPanelOut);
    if (panels.weaponName) {
        panels.weaponName->gameObject()->SetActive(!show);
        if (weapon) panels.weaponName->set_text(Engine::Localization::Get(weapon->Title()));
    }
    if (panels.backBar) panels.backBar->SetActive(show);
    if (panels.tip) panels.tip->set_text(Engine::Localization::Get(show ? "DoubleClickSeeThings" : "DoubleClickClose"));
}

}  // namespace Kestrova::UI::Menus::Arsenal::Strip
