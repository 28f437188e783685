#pragma once
// UIUpgrades: the part-upgrade window. A strip of part tabs names the weapon's upgradable parts with
// their level stars; the selected part shows in the 3D view and the statistics panel, and the store's
// buy panel sells its next level (the window hands it the part and the level number to show). A
// pending order of the part shows its delivery countdown or its delivered state. With a mission
// selected, the window opens on the part that serves the mission best and marks the tabs whose next
// level it still needs. When a part's level rises the buying area steps aside for "_buyPanelDelay"
// seconds, the view plays the upgrade feedback and "_upgradeSound" plays.
//
// Other windows open it by setting SelectWeapon and showing the upgrade screen.
//
// Authored fields: "_mask", "_rifleView", "_weaponInfo", "_buyAreasParent" (may carry an Engine.Tween
// played when it shows), "_buyAreaTitleText" (localization key, one placeholder: the level number),
// "_buyAreaTitleLabel", "_buyPanel", "_buyPanelDelay" (seconds), "_upgradePartName" (the tabs in strip
// order), "_dliveryGroupObject", "_deliveryTimeObject", "_orderDeliveryedObject", "_upgradeSound",
// "_weaponsScroll", "_isMaxObject", plus the window's own. The sound plays on the window's own
// AudioSource.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "ui/framework/navigation/startup_windows.hpp"
#include "ui/framework/widgets/ui_scroll_to_middle.hpp"
#include "ui/menus/rifle_view/ui_rifle_view.hpp"
#include "ui/menus/upgrades/ui_upgrade_part_name.hpp"
#include "ui/menus/weapon/ui_weapon_info.hpp"
#include "liveops/objectives/ui/objective_menu_faces.hpp"

namespace Kestrova::UI::Menus {

class UIUpgrades : public HVFramework::Menu::UIWindow, public IUpgradesWindow, public DailyObjective::UI::IObjectiveUpgradeWindow {
public:
    static void Reflect(auto& t) {
        HVFramework::Menu::UIWindow::Reflect(t);
        t.Field("_mask", &UIUpgrades::_mask)
            .Field("_rifleView", &UIUpgrades::_rifleView)
            .Field("_weaponInfo", &UIUpgrades::_weaponInfo)
            .Field("_buyAreasParent", &UIUpgrades::_buyAreasParent)
            .Field("_buyAreaTitleText", &UIUpgrades::_buyAreaTitleText)
            .Field("_buyAreaTitleLabel", &UIUpgrades::_buyAreaTitleLabel)
            .Field("_buyPanel", &UIUpgrades::_buyPanel)
            .Field("_buyPanelDelay", &UIUpgrades::_buyPanelDelay)
            .Field("_upgradePartName", &UIUpgrades::_upgradePartName)
            .Field("_dliveryGroupObject", &UIUpgrades::_dliveryGroupObject)
            .Field("_deliveryTimeObject", &UIUpgrades::_deliveryTimeObject)
            .Field("_orderDeliveryedObject", &UIUpgrades::_orderDeliveryedObject)
            .Field("_upgradeSound", &UIUpgrades::_upgradeSound)
            .Field("_weaponsScroll", &UIUpgrades::_weaponsScroll)
            .Field("_isMaxObject", &UIUpgrades::_isMaxObject);
        t.Method("UpdateUI", &UIUpgrades::UpdateUI);
    }

    WeaponDatas::WeaponData* SelectWeapon() const override { return _selectWeapon.get(); }
    // Only stores the weapon: the window shows it when it is next enabled.
    void SetSelectWeapon(WeaponDatas::WeaponData* weapon) override { _selectWeapon = weapon; }
    std::string SelectedPartName() const override { return _selectedPartName; }
    void SetSelectedPartName(const std::string& name);
    bool ShowMissionRecommended() const { return _showMissionRecommended; }
    void SetShowMissionRecommended(bool value) override;
    // The best part for the selected mission; empty for none.
    const std::string& BestPartName() const { return _bestPartName; }
    // Set while the buying area waits to come back after a risen level.
    bool ShowingBuyPanel() const { return _showingBuyPanel; }

    void ToggleValueChanged(UIUpgradePartName* toggle);
    void OnToggleUpgradeOn(int index);
    void UpdateUI();
    void UpdateBestPart();
    void ShowBuyPanel();
    void OnInventoryUpgradeChanged(ItemData* item, const std::string& name, int32_t oldValue, int32_t newValue);
    void OnWeaponChanged(WeaponDatas::WeaponData*, WeaponDatas::WeaponData*) { UpdateUI(); }
    void OnBuyPanelUpdated() { UpdateUI(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::GameObject> _mask;
    Engine::Ref<UIRifleView> _rifleView;
    Engine::Ref<Weapon::UIWeaponInfo> _weaponInfo;
    Engine::Ref<Engine::GameObject> _buyAreasParent;
    std::string _buyAreaTitleText;
    Engine::Ref<Engine::UI::Text> _buyAreaTitleLabel;
    Engine::Ref<Buy::UIBuyPanel> _buyPanel;
    float _buyPanelDelay = 0.0f;
    std::vector<Engine::Ref<UIUpgradePartName>> _upgradePartName;
    Engine::Ref<Engine::GameObject> _dliveryGroupObject;
    Engine::Ref<Engine::GameObject> _deliveryTimeObject;
    Engine::Ref<Engine::GameObject> _orderDeliveryedObject;
    Framework::AudioClipInfo _upgradeSound;
    Engine::Ref<Engine::UI::ScrollRect> _weaponsScroll;
    Engine::Ref<Engine::GameObject> _isMaxObject;

private:
    Engine::IEnumerator DelayedBuyPanel(float delay);
    void SetMarkers(UIUpgradePartName& tab, WeaponDatas::WeaponData& weapon, LevelData* regionLevel) const;
    void BindBuyPanel(WeaponDatas::UpgradablePart* part, int32_t levelNum);

    Engine::Ref<UIScrollToMiddle> _rectScrollCenter;
    std::string _selectedPartName;
    std::string _bestPartName;
    bool _showMissionRecommended = true;
    float _currentBuyPanelDelay = 0.0f;
    bool _showingBuyPanel = false;
    // A risen level: the buy panel's options must be read again for the same part.
    bool _rereadBuyPanel = false;
    Engine::Ref<WeaponDatas::WeaponData> _selectWeapon;
    bool _isfirstSound = false;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Kestrova::UI::Menus
