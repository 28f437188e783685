/*
 * Shows the equip slots as a row of views and passes taps on them outward. The list walks the
 * manager's slots, makes a view for each one that lacks it and refreshes the others in place, on
 * enabling and at every equipment change. A view keeps a pointer to its slot and picks the
 * equipped, empty or locked look from the slot's status, while its Update keeps a temporary copy's
 * countdown moving. Taps travel from the button through the view's event to the list's
 * SlotClicked.
 */
#include "mods/ui/ui_mod_equipped.hpp"

#include <string>

#include "engine/localization/localization.hpp"
#include "framework/core/singleton.hpp"
#include "framework/menu/button_binding.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/state/app/app.hpp"
#include "game/state/timed/time_utils.hpp"
#include "mods/mod_data.hpp"
#include "mods/ui/ui_mod_support.hpp"

namespace Player::Mod::UI {
namespace {

// Subscription and unlockable slots are shown only where the game allows them (neither is, here).
bool SlotKindShown(ModSlotType type) {
    if (type == ModSlotType::Subscription) return App::AllowSubscriber;
    if (type == ModSlotType::Unlockable) return App::AllowGear;
    return true;
}

}  // namespace

void UIModEquipped::UpdateEquippedUIInfo(ModSlot* slot) {
    _modSlot = slot;
    Engine::SetActiveIfPresent(_lockedGo, false);
    // Without a slot only the lock is hidden; the other parts keep their last look.
    if (!_modSlot) return;
    switch (_modSlot->SlotStatus) {
        case ModSlotStatus::Equpped:
            if (_modSlot->GetModItem()) {
                ShowEquipped();
                return;
            }
            ShowEmpty();  // an equipped status without a copy is shown as free
            return;
        case ModSlotStatus::Locked:
            ShowLocked();
            return;
        default:
            ShowEmpty();
            return;
    }
}

std::string UIModEquipped::RemainingTimeText() const {
    const auto item = ModObj();
    return item ? TimeUtils::FormatTimeSpanShorter(item->RemainingTime()) : std::string();
}

void UIModEquipped::ShowEquipped() {
    // Relies on the caller having checked that the slot holds a copy, since the item is used below
    // without a test.
    const auto item = ModObj();
    Engine::SetActiveIfPresent(_emptySlotGo, false);
    Engine::SetActiveIfPresent(_lockedGo, false);
    Engine::SetActiveIfPresent(_equippedSlotGo, true);
    if (_modIcon) _modIcon->set_sprite(item->ModInfo()->Icon());
    const bool temporary = item->ModType() == ModType::Temporary;
    Engine::SetActiveIfPresent(_modTempBg, temporary);
    Engine::SetActiveIfPresent(_modUpgrBg, !temporary);
    // Countdown and level exclude each other: a temporary copy shows its remaining time, any other
    // its level.
    if (temporary) {
        Engine::SetActiveIfPresent(_timeLbl, true);
        if (_timeLbl) _timeLbl->set_text(RemainingTimeText());
        Engine::SetActiveIfPresent(_levelLbl, false);
    } else {
        Engine::SetActiveIfPresent(_timeLbl, false);
        Engine::SetActiveIfPresent(_levelLbl, true);
        if (_levelLbl) _levelLbl->set_text(Engine::Localization::Format("ModLvl", {item->CurrentLevel()}));
    }
    if (_modNameLbl) _modNameLbl->set_text(item->ModInfo()->Title());
    if (_audio) _audio->set_enabled(true);
}

void UIModEquipped::ShowEmpty() {
    Engine::SetActiveIfPresent(_emptySlotGo, true);
    Engine::SetActiveIfPresent(_emptySlotPlus, true);
    Engine::SetActiveIfPresent(_lockedGo, false);
    Engine::SetActiveIfPresent(_equippedSlotGo, false);
    if (_modIcon) _modIcon->set_sprite({});
    if (_modNameLbl) _modNameLbl->set_text(Engine::Localization::Get("ModSlotEmpty"));
    // The label object stays as it was, so its text is cleared to keep an old countdown from
    // lingering.
    if (_timeLbl) _timeLbl->set_text({});
    if (_audio) _audio->set_enabled(false);
}

void UIModEquipped::ShowLocked() {
    // A locked slot reuses the empty slot's background, without the plus sign and with the lock on
    // top.
    Engine::SetActiveIfPresent(_emptySlotGo, true);
    Engine::SetActiveIfPresent(_equippedSlotGo, false);
    Engine::SetActiveIfPresent(_emptySlotPlus, false);
    Engine::SetActiveIfPresent(_lockedGo, true);
    if (_modIcon) _modIcon->set_sprite({});
    if (_lockedValue) _lockedValue->set_text(Engine::Localization::Format("ModSlotRequiredRatingFormat", {_modSlot->UnlockThreshold}));
    if (_audio) _audio->set_enabled(false);
}

void UIModEquipped::Awake() { _click = HVFramework::Menu::BindButton(_button, [this] { OnClickedEquippedUI(); }); }

void UIModEquipped::Update() {
    // Checked each frame, so empty and locked slots leave early and an upgradable copy's label is
    // not touched.
    if (!_timeLbl || !IsEquipped()) return;
    const auto item = ModObj();
    if (item && item->ModType() == ModType::Temporary) _timeLbl->set_text(RemainingTimeText());
}

void UIModEquipped::Highlight(bool animation) {
    if (!_modSlot || _modSlot->SlotStatus == ModSlotStatus::Locked) return;
    // The lift is relative to the canvas's own order: 5 becomes 15, a second Highlight leaves it
    // at 15, and HideHighlight returns it to 5. The flag is what keeps repeated calls from adding
    // up.
    if (_canvas && !_raised) _canvas->sortOrder += 10;
    _raised = true;
    Engine::SetActiveIfPresent(_emptyHighlight, true);
    Engine::SetActiveIfPresent(_highLightObj, true);
    if (animation && _highlightAnimation) {
        _highlightAnimation->Rewind();
        _highlightAnimation->PlayForward();
    }
}

void UIModEquipped::HideHighlight() {
    if (_canvas && _raised) _canvas->sortOrder -= 10;
    _raised = false;
    Engine::SetActiveIfPresent(_highLightObj, false);
    Engine::SetActiveIfPresent(_emptyHighlight, false);
    PauseTween(_highlightAnimation.get());
}

void UIModEquipped::OnClickedEquippedUI() {
    if (PressedModEquippedUI.HasListeners()) PressedModEquippedUI(this);
}

void UIModEquippedList::OnEnable() {
    if (ModManager* manager = ScreenModManager()) _equippedChanged = manager->EquippedModChanged.Subscribe([this] { UpdateUI(); });
    // Catches up with equipment changes made while the list was disabled and unsubscribed.
    UpdateUI();
}

void UIModEquippedList::OnDisable() {
    if (App::IsVaild()) _equippedChanged.Disconnect();
}

void UIModEquippedList::UpdateUI() {
    ModManager* manager = ScreenModManager();
    if (!manager || !_modEquippedPrefab) return;
    ModSlotInfoList& slots = manager->ModSlotInfoListContainer();
    for (int32_t i = 0; i < slots.MaxModSlotsWithSubscription(); ++i) {
        ModSlot* slot = slots.GetSlot(i);
        auto found = _equipSlotUIRef.find(slot);
        // An entry whose view no longer exists fails this test and gets a new view below, which
        // replaces it in the map.
        if (found != _equipSlotUIRef.end() && found->second) {
            found->second->UpdateEquippedUIInfo(slot);
            continue;
        }
        // Only slots without a view are skipped, so a slot that unlocks later gets its view at the
        // next update, and one that already has a view is refreshed even when locked.
        if (_showOnMission && slot->SlotStatus == ModSlotStatus::Locked) continue;
        UIModEquipped* view = Engine::Instantiate(_modEquippedPrefab.get());
        view->UpdateEquippedUIInfo(slot);
        _viewPresses.push_back(view->PressedModEquippedUI.Subscribe([this](UIModEquipped* pressed) { SlotClicked(pressed); }));
        _equipSlotUIRef[slot] = Engine::Ref<UIModEquipped>(view);
        view->transform()->SetParent(_parentGrid ? static_cast<Engine::Transform*>(_parentGrid.get()) : transform(), false);
        // Local values are relative to the parent, so the reset has to follow SetParent.
        HVFramework::Util::Utils::ResetLocal(view->transform());
        // A slot kind that is not shown still gets a view, kept inactive, so later updates find it
        // in the map. Visibility is decided here once, not at each refresh.
        view->gameObject()->SetActive(SlotKindShown(slot->SlotType));
    }
}

std::vector<UIModEquipped*> UIModEquippedList::Views() const {
    std::vector<UIModEquipped*> views;
    // Reads the children of the grid because the map is sorted by slot address, not by place in
    // the row. Inactive views are not filtered out here, and children without the component are
    // passed over.
    Engine::Transform* parent = _parentGrid ? static_cast<Engine::Transform*>(_parentGrid.get()) : transform();
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* view = parent->GetChild(i)->gameObject()->GetComponent<UIModEquipped>()) views.push_back(view);
    return views;
}

void UIModSlotBtnItem::Init(int32_t modSlotIndex) {
    _modSlotIndex = modSlotIndex;
    // The index counts from 0 and the label from 1, so index 2 reads as slot 3.
    if (_slotLabel) _slotLabel->set_text(Engine::Localization::Format("ModSlot", {modSlotIndex + 1}));
    ModManager* manager = ScreenModManager();
    // With 3 available slots, indexes 0 to 2 are shown and 3 is hidden; without a manager the
    // button is hidden too.
    gameObject()->SetActive(manager && modSlotIndex < manager->AvailableModSlotCount());
}

void UIModSlotBtnItem::TriggerWasPressed() {
    // Listeners receive the index counted from 0, not the number on the label.
    if (WasPressed.HasListeners()) WasPressed(_modSlotIndex);
}

}  // namespace Player::Mod::UI
