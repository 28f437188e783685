#pragma once
// UIWeaponInfo: the statistics panel beside the 3D weapon (arsenal, my weapons, part upgrades): the
// weapon's title and one row per statistic with its current value and either the value after the next
// upgrade of the part previewed or the value at full upgrade; on the part-upgrade screen, while a
// normal or special level is selected, the recommendation grid too. Without a weapon the content hides.
//
// Follows the profile's selected weapon and the shown weapon's part upgrades.
//
// Authored fields: "_menu" (UIControl), "_updateScreen" (UIScreen), "_weaponNameLabel", "_infoTitle"
// (Engine.UI.Text), "_info" (the content object), "_weaponParams" (rows; every row below the panel
// when left empty), "_recommend" (UIWeaponInfoRecommended), "_maxKey", "_upgradeKey" (title keys), plus
// the window's own fields.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"
#include "ui/menus/weapon/ui_weapon_info_param.hpp"
#include "ui/menus/weapon/ui_weapon_info_recommended.hpp"

namespace Kestrova::UI::Menus::Weapon {

class UIWeaponInfo : public HVFramework::Menu::UIWindow {
public:
    WeaponDatas::WeaponData* SelectedWeapon() const { return _selectedWeapon.get(); }
    void SetSelectedWeapon(WeaponDatas::WeaponData* weapon);
    const std::string& SelectedUpgradePartName() const { return _selectedUpgradePartName; }
    void SetSelectedUpgradePartName(const std::string& name);
    bool ShowMissionRecommended() const { return _showMissionRecommended; }
    void SetShowMissionRecommended(bool value);
    bool ShowMaxUpgrades() const { return _showMaxUpgrades; }
    void SetShowMaxUpgrades(bool value);
    // The hub's persisted recommendation-slider flag.
    bool NowType() const;
    void SetNowType(bool value);
    const std::vector<Engine::Ref<UIWeaponInfoParam>>& WeaponParams();
    bool CanShowDifference() const;
    void UpdateUI();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Reflect(auto& t) {
        HVFramework::Menu::UIWindow::Reflect(t);
        t.Field("_menu", &UIWeaponInfo::_menu)
            .Field("_updateScreen", &UIWeaponInfo::_updateScreen)
            .Field("_weaponNameLabel", &UIWeaponInfo::_weaponNameLabel)
            .Field("_info", &UIWeaponInfo::_info)
            .Field("_weaponParams", &UIWeaponInfo::_weaponParams)
            .Field("_recommend", &UIWeaponInfo::_recommend)
            .Field("_infoTitle", &UIWeaponInfo::_infoTitle)
            .Field("_maxKey", &UIWeaponInfo::_maxKey)
            .Field("_upgradeKey", &UIWeaponInfo::_upgradeKey);
    }

    Engine::Ref<UIControl> _menu;
    Engine::Ref<UIScreen> _updateScreen;
    Engine::Ref<Engine::UI::Text> _weaponNameLabel;
    Engine::Ref<Engine::GameObject> _info;
    std::vector<Engine::Ref<UIWeaponInfoParam>> _weaponParams;
    Engine::Ref<UIWeaponInfoRecommended> _recommend;
    Engine::Ref<Engine::UI::Text> _infoTitle;
    std::string _maxKey;
    std::string _upgradeKey;

private:
    Engine::Ref<WeaponDatas::WeaponData> _selectedWeapon;
    std::string _selectedUpgradePartName;
    bool _showMissionRecommended = false;
    bool _showMaxUpgrades = false;
    bool _paramsCollected = false;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Kestrova::UI::Menus::Weapon
