/*
 * Ties a list of toggles to the profile's region list in both directions. A toggle turned on
 * writes the selected region, and the region list's events come back to switch the toggle off or
 * redraw the item. The populator gives each item its region through SetData, which leads to
 * UpdateUI; until then an item has no region and its handlers do nothing.
 */
#include "ui/menus/mission/ui_map_region_item.hpp"

#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_list.hpp"

namespace Kestrova::UI::Menus::Mission {

// The component lookup runs at most once, and only when no toggle was authored; the flag is set
// even if nothing is found, so a missing toggle is not searched for again.
Engine::UI::Toggle* UIMapRegionItem::Toggle() {
    if (!_toggleCached) {
        _toggleCached = true;
        if (!_toggle) _toggle = gameObject()->GetComponent<Engine::UI::Toggle>();
    }
    return _toggle.get();
}

void UIMapRegionItem::Awake() {
    if (Engine::UI::Toggle* toggle = Toggle())
        _hooks.push_back(toggle->onValueChanged.Subscribe([this](bool on) {
            if (!on || !_data) return;
            User::Profile* profile = App::User();
            if (!profile) return;
            User::RegionList& regions = profile->Regions();
            // The mission type and index are copied before SetSelected, so the new region already
            // holds them when it becomes the selected one.
            if (RegionData* current = regions.Selected()) {
                _data->SetSelectedLevelType(current->SelectedLevelType());
                _data->SetSelectedRepetitionIndex(current->SelectedRepetitionIndex());
            }
            regions.SetSelected(_data.get());
        }));
    if (User::Profile* profile = App::User()) {
        _hooks.push_back(profile->Regions().SelectedRegionChanged.Subscribe([this](RegionData*, RegionData* selected) {
            Engine::UI::Toggle* toggle = Toggle();
            // If this switch-off is notified, the handler above returns on the off value, so it
            // cannot select a region again.
            if (selected && selected == _data.get() && toggle && toggle->isOn()) toggle->set_isOn(false);
        }));
        _hooks.push_back(profile->Regions().RegionUnlocked.Subscribe([this](RegionData& region) {
            if (&region == _data.get()) UpdateUI();
        }));
    }
}

void UIMapRegionItem::SetData(RegionData* region) {
    if (region == _data.get()) return;
    _data = region;
    UpdateUI();
}

void UIMapRegionItem::SetLocked(bool locked) {
    if (_lockedObject) _lockedObject->SetActive(locked);
    if (Engine::UI::Toggle* toggle = Toggle()) toggle->set_interactable(!locked);
    if (_regionPreviewPortrait) _regionPreviewPortrait->set_material(locked ? _lockedMaterial : std::string());
}

void UIMapRegionItem::UpdateUI() {
    if (!_data) return;
    const User::Profile* profile = App::User();
    // Set without notifying, since a plain redraw must not run the selection handler above.
    if (Engine::UI::Toggle* toggle = Toggle())
        toggle->SetIsOnWithoutNotify(profile && profile->Regions().Selected() == _data.get());
    if (_regionPreviewPortrait) _regionPreviewPortrait->set_texture(_data->RegionPreviewPortrait());
    SetLocked(!_data->IsUnlocked());
    for (const auto& label : _titleLabels)
        if (label) label->set_text(_data->Title());
}

void UIMapRegionItemPopulator::OnEnable() {
    const User::Profile* profile = App::User();
    if (!profile || !_root) return;
    const auto regions = profile->Regions().Regions();
    const int existing = _root->childCount();
    // With 5 regions and 2 children, children 0 and 1 are reused and copies 2 to 4 are made. Once
    // there are 5 children, later enables stop here and leave the items' regions as they are.
    if (existing >= static_cast<int>(regions.size())) return;
    for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
        Engine::GameObject* item = nullptr;
        if (i < existing) {
            item = _root->GetChild(i)->gameObject();
        } else if (_regionItemPrefab) {
            item = Engine::Instantiate(_regionItemPrefab.get(), _root.get());
            // Named by place, so each item has its own path.
            item->set_name(_regionItemPrefab->name() + std::to_string(i));
            item->SetActive(true);
            item->transform()->set_localScale({1, 1, 1});
            item->transform()->set_localPosition({0, 0, 0});
            if (auto* toggle = item->GetComponent<Engine::UI::Toggle>()) toggle->set_group(_toggleGroup.get());
        }
        if (auto* regionItem = item ? item->GetComponent<UIMapRegionItem>() : nullptr) regionItem->SetData(regions[static_cast<size_t>(i)]);
    }
}

}  // namespace Kestrova::UI::Menus::Mission
