#pragma once
// Player::Mod::UI::UIModEquipped: the view of one equip slot: the copy in it with its level or its
// countdown (rewritten every frame for a temporary copy), an empty slot, or a locked slot with the
// rating it needs. Highlighting lifts its canvas by 10 sorting steps once; hiding it lowers the canvas
// only when it was lifted. A locked slot ignores Highlight.
// Player::Mod::UI::UIModEquippedList: a row of slot views built from a template, one per slot in slot
// order, rebuilt at every change of the equipped copies; `_showOnMission` leaves locked slots out.
// Player::Mod::UI::UIModSlotBtnItem: a numbered slot button, shown for the available slots only.
//
// Authored: UIModEquipped "_modNameLbl", "_timeLbl", "_levelLbl" (may be absent), "_emptySlotGo",
// "_emptySlotPlus", "_lockedGo" (may be absent), "_lockedValue", "_equippedSlotGo", "_modIcon",
// "_modTempBg", "_modUpgrBg", "_arrowPointer", "_emptyHighlight", "_highLightObj", "_highlightAnimation",
// "_canvas", "_audio", "_showAtPoint", "_button" (its clicks reach OnClickedEquippedUI).
// UIModEquippedList "_showOnMission", "_modEquippedPrefab", "_parentGrid". UIModSlotBtnItem
// "_slotLabel"; method "TriggerWasPressed".
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "mods/mod_item.hpp"
#include "mods/mod_slot.hpp"

namespace Player::Mod::UI {

class UIModEquipped : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_modNameLbl", &UIModEquipped::_modNameLbl)
            .Field("_timeLbl", &UIModEquipped::_timeLbl)
            .Field("_levelLbl", &UIModEquipped::_levelLbl)
            .Field("_emptySlotGo", &UIModEquipped::_emptySlotGo)
            .Field("_emptySlotPlus", &UIModEquipped::_emptySlotPlus)
            .Field("_lockedGo", &UIModEquipped::_lockedGo)
            .Field("_lockedValue", &UIModEquipped::_lockedValue)
            .Field("_equippedSlotGo", &UIModEquipped::_equippedSlotGo)
            .Field("_modIcon", &UIModEquipped::_modIcon)
            .Field("_modTempBg", &UIModEquipped::_modTempBg)
            .Field("_modUpgrBg", &UIModEquipped::_modUpgrBg)
            .Field("_arrowPointer", &UIModEquipped::_arrowPointer)
            .Field("_emptyHighlight", &UIModEquipped::_emptyHighlight)
            .Field("_highLightObj", &UIModEquipped::_highLightObj)
            .Field("_highlightAnimation", &UIModEquipped::_highlightAnimation)
            .Field("_canvas", &UIModEquipped::_canvas)
            .Field("_audio", &UIModEquipped::_audio)
            .Field("_showAtPoint", &UIModEquipped::_showAtPoint)
            .Field("_button", &UIModEquipped::_button);
        t.Method("OnClickedEquippedUI", &UIModEquipped::OnClickedEquippedUI).Method("OnClickedEmpty", &UIModEquipped::OnClickedEmpty);
    }

    // The copy of the bound slot (none without a slot or for an empty one).
    std::shared_ptr<ModItem> ModObj() const { return _modSlot ? _modSlot->GetModItem() : nullptr; }
    // The bound slot: an element of the manager's slot list, which lives as long as the manager.
    ModSlot* GetModSlot() const { return _modSlot; }
    bool IsEquipped() const { return _modSlot && _modSlot->SlotStatus == ModSlotStatus::Equpped; }
    Engine::Transform* ShowAtPoint() const { return _showAtPoint ? _showAtPoint.get() : transform(); }

    void UpdateEquippedUIInfo(ModSlot* slot);
    void Highlight(bool animation);
    void HideHighlight();
    void OnClickedEquippedUI();
    void OnClickedEmpty() {}

    Engine::Event<UIModEquipped*> PressedModEquippedUI;

    void Awake() override;
    void Update() override;

private:
    void ShowEquipped();
    void ShowEmpty();
    void ShowLocked();
    std::string RemainingTimeText() const;

    ModSlot* _modSlot = nullptr;
    Engine::Ref<Engine::UI::Text> _modNameLbl, _timeLbl, _levelLbl;
    Engine::Ref<Engine::GameObject> _emptySlotGo, _emptySlotPlus, _lockedGo;
    Engine::Ref<Engine::UI::Text> _lockedValue;
    Engine::Ref<Engine::GameObject> _equippedSlotGo;
    Engine::Ref<Engine::UI::Image> _modIcon, _modTempBg, _modUpgrBg;
    Engine::Ref<Engine::GameObject> _arrowPointer, _emptyHighlight, _highLightObj;
    Engine::Ref<Engine::Tween> _highlightAnimation;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<Engine::AudioSource> _audio;
    Engine::Ref<Engine::Transform> _showAtPoint;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Connection _click;
    // The canvas is lifted at most once and lowered only when lifted: the store hides the highlight of
    // every view, locked ones (which ignored Highlight) included.
    bool _raised = false;
};

class UIModEquippedList : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_showOnMission", &UIModEquippedList::_showOnMission)
            .Field("_modEquippedPrefab", &UIModEquippedList::_modEquippedPrefab)
            .Field("_parentGrid", &UIModEquippedList::_parentGrid);
    }

    void UpdateUI();
    // The views in slot order (those made so far).
    std::vector<UIModEquipped*> Views() const;

    Engine::Event<UIModEquipped*> SlotClicked;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _showOnMission = false;
    Engine::Ref<UIModEquipped> _modEquippedPrefab;
    Engine::Ref<Engine::RectTransform> _parentGrid;
    // Slots are elements of the manager's slot list, alive as long as the manager.
    std::map<const ModSlot*, Engine::Ref<UIModEquipped>> _equipSlotUIRef;
    std::vector<Engine::Connection> _viewPresses;
    Engine::Connection _equippedChanged;
};

class UIModSlotBtnItem : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_slotLabel", &UIModSlotBtnItem::_slotLabel);
        t.Method("TriggerWasPressed", &UIModSlotBtnItem::TriggerWasPressed);
    }

    void Init(int32_t modSlotIndex);
    void TriggerWasPressed();

    Engine::Event<int32_t> WasPressed;

private:
    int32_t _modSlotIndex = 0;
    Engine::Ref<Engine::UI::Text> _slotLabel;
};

}  // namespace Player::Mod::UI
