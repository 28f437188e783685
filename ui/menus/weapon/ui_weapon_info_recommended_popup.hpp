#pragma once
// Kestrova::UI::Menus::Weapon::UIWeaponInfoRecommendedPopup: shown by the mission windows instead of
// starting when the equipped weapon falls short of the selected level's requirements, in its required
// form (the level cannot start with this weapon) or its recommended form (it may start anyway). It
// suggests an owned weapon that meets the level, offers the upgrade screen, the arsenal, starting anyway
// (recommended form only) or cancelling, and once per profile says that a better weapon is needed.
//
// The mission windows hand it a start-on-dismiss flag; as designed, dismissing never starts anything:
// only the start and equip buttons ask the mission window to start.
//
// Authored: "_mission" (the map window), "_upgradeScreen", "_arealScreen", "_menu", "_title",
// "_briefTitle", "_startButton", "_arealButton", "_updateButton", "_equipButton", "_equipWeaponName",
// "_onlyBottomPosition", "_rightMissionPosition", "_leftMissionPosition", "_goUpgradeHint",
// "_dialogRequiredText", "_dialogPopup"; buttons "_cancelClick", "_upgradeClick", "_arealClick",
// "_startClick", "_equipClick" (the engine has no authored event bindings).
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/tasks/task.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "game/player/hint_display.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"

namespace Kestrova::UI::Menus::Mission {
class UIMissionTypeWindow;
}

namespace Kestrova::UI::Menus::Weapon {

class UIWeaponInfoRecommendedPopup : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_mission", &UIWeaponInfoRecommendedPopup::_mission)
            .Field("_upgradeScreen", &UIWeaponInfoRecommendedPopup::_upgradeScreen)
            .Field("_arealScreen", &UIWeaponInfoRecommendedPopup::_arealScreen)
            .Field("_menu", &UIWeaponInfoRecommendedPopup::_menu)
            .Field("_title", &UIWeaponInfoRecommendedPopup::_title)
            .Field("_briefTitle", &UIWeaponInfoRecommendedPopup::_briefTitle)
            .Field("_startButton", &UIWeaponInfoRecommendedPopup::_startButton)
            .Field("_arealButton", &UIWeaponInfoRecommendedPopup::_arealButton)
            .Field("_updateButton", &UIWeaponInfoRecommendedPopup::_updateButton)
            .Field("_equipButton", &UIWeaponInfoRecommendedPopup::_equipButton)
            .Field("_equipWeaponName", &UIWeaponInfoRecommendedPopup::_equipWeaponName)
            .Field("_onlyBottomPosition", &UIWeaponInfoRecommendedPopup::_onlyBottomPosition)
            .Field("_rightMissionPosition", &UIWeaponInfoRecommendedPopup::_rightMissionPosition)
            .Field("_leftMissionPosition", &UIWeaponInfoRecommendedPopup::_leftMissionPosition)
            .Field("_goUpgradeHint", &UIWeaponInfoRecommendedPopup::_goUpgradeHint)
            .Field("_dialogRequiredText", &UIWeaponInfoRecommendedPopup::_dialogRequiredText)
            .Field("_dialogPopup", &UIWeaponInfoRecommendedPopup::_dialogPopup)
            .Field("_cancelClick", &UIWeaponInfoRecommendedPopup::_cancelClick)
            .Field("_upgradeClick", &UIWeaponInfoRecommendedPopup::_upgradeClick)
            .Field("_arealClick", &UIWeaponInfoRecommendedPopup::_arealClick)
            .Field("_startClick", &UIWeaponInfoRecommendedPopup::_startClick)
            .Field("_equipClick", &UIWeaponInfoRecommendedPopup::_equipClick);
        t.Method("OnCancelClick", &UIWeaponInfoRecommendedPopup::OnCancelClick)
            .Method("OnUpgradeWeaponClick", &UIWeaponInfoRecommendedPopup::OnUpgradeWeaponClick)
            .Method("OnArealClick", &UIWeaponInfoRecommendedPopup::OnArealClick)
            .Method("OnStartMissionClick", &UIWeaponInfoRecommendedPopup::OnStartMissionClick)
            .Method("OnSuggestWeaponEquip", &UIWeaponInfoRecommendedPopup::OnSuggestWeaponEquip);
    }

    using UIPopupWindow::Show;
    // Shows the popup in the required (true) or recommended (false) form, with a fresh suggestion and texts.
    void ShowPopUp(bool IsRequired);
    void SetStartMissionOnDismiss(bool canStart) { _startMissionOnDismiss = canStart; }
    bool StartMissionOnDismiss() const { return _startMissionOnDismiss; }
    bool IsRequire() const { return _isRequire; }
    WeaponDatas::WeaponData* SuggestedWeapon() const { return _suggestedWeapon.get(); }
    // A level and an equipped weapon exist, and the weapon cannot meet the level even fully upgraded or
    // is blocked by its tier.
    bool WeaponNotEnough() const;

    void OnCancelClick();
    void OnUpgradeWeaponClick();
    void OnArealClick();
    void OnStartMissionClick();
    void OnSuggestWeaponEquip();

    void UpdateUI();
    void ShowSuggestWeapon();
    static bool HasMadeAnyUpgrade();

    void Awake() override;

private:
    Engine::IEnumerator ShowDialogRequired();
    static void Place(const Engine::Ref<Engine::GameObject>& button, const Engine::Ref<Engine::RectTransform>& anchor);
    void StartMission();

    Engine::Ref<Mission::UIMissionTypeWindow> _mission;
    Engine::Ref<UIScreen> _upgradeScreen;
    Engine::Ref<UIScreen> _arealScreen;
    Engine::Ref<UIControl> _menu;
    Engine::Ref<Engine::UI::Text> _title;
    Engine::Ref<Engine::UI::Text> _briefTitle;
    Engine::Ref<Engine::GameObject> _startButton;
    Engine::Ref<Engine::GameObject> _arealButton;
    Engine::Ref<Engine::GameObject> _updateButton;
    Engine::Ref<Engine::GameObject> _equipButton;
    Engine::Ref<Engine::UI::Text> _equipWeaponName;
    Engine::Ref<Engine::RectTransform> _onlyBottomPosition;
    Engine::Ref<Engine::RectTransform> _rightMissionPosition;
    Engine::Ref<Engine::RectTransform> _leftMissionPosition;
    Engine::Ref<HintDisplay> _goUpgradeHint;
    std::string _dialogRequiredText = "DialogBetterWeaponNeeded";
    Engine::Ref<Kestrova::UI::Menus::UIDialogPopup> _dialogPopup;
    Engine::Ref<Engine::UI::Button> _cancelClick, _upgradeClick, _arealClick, _startClick, _equipClick;
    bool _isRequire = false;
    Engine::Ref<WeaponDatas::WeaponData> _suggestedWeapon;
    bool _startMissionOnDismiss = true;
    std::vector<Engine::Connection> _buttons;
};

}  // namespace Kestrova::UI::Menus::Weapon
