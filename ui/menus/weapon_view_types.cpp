/*
 * Registers the component types of the weapon, arsenal, upgrade, rifle view and bullet skin menus
 * with the engine, each under a fixed text name, in one call.
 */
#include "ui/menus/weapon_view_types.hpp"

#include "engine/core/type_builder.hpp"
#include "ui/menus/download/ui_item_download_status.hpp"
#include "ui/menus/arsenal/ui_arsenal.hpp"
#include "ui/menus/arsenal/ui_arsenal_weapon_toggle.hpp"
#include "ui/menus/arsenal/ui_my_weapon_page.hpp"
#include "ui/menus/bullet_skin/ui_bullet_skin_page.hpp"
#include "ui/menus/bullet_skin/ui_bullet_skin_toggle.hpp"
#include "ui/menus/mission/ui_mission_weapon_recommended.hpp"
#include "ui/menus/rifle_view/rifle_view.hpp"
#include "ui/menus/rifle_view/rifle_view_preset.hpp"
#include "ui/menus/rifle_view/turn_tables.hpp"
#include "ui/menus/rifle_view/ui_rifle_view.hpp"
#include "ui/menus/rifle_view/weapon_store.hpp"
#include "ui/menus/upgrades/ui_upgrade_part_name.hpp"
#include "ui/menus/upgrades/ui_upgrades.hpp"
#include "ui/menus/weapon/ui_weapon_comparers.hpp"
#include "ui/menus/widgets/radar_chart.hpp"
#include "ui/menus/widgets/ui_page_curl.hpp"
#include "ui/menus/weapon/ui_weapon_info.hpp"
#include "ui/menus/weapon/ui_weapon_info_param.hpp"
#include "ui/menus/weapon/ui_weapon_info_recommended.hpp"
#include "ui/menus/weapon/ui_character_view.hpp"
#include "ui/menus/weapon/weapon_3d_view.hpp"
#include "ui/menus/weapon/weapon_3d_view_event.hpp"

namespace Kestrova::UI::Menus {

// Each line ties a C++ class to the name it is registered under. The name is a plain string that
// the compiler does not compare with the class, so renaming or moving a class leaves its
// registered name unchanged, and a mistyped one still builds. A new component in these menus needs
// its header included above and a line here.
void RegisterWeaponViewTypes() {
    // The class names are looked up from Kestrova::UI::Menus outwards, so Mission here means the
    // menus' own namespace and not the global ::Mission that Weapon3DView takes an interface from.
    // The string spells out the full path, with dots in place of the double colons.
    Engine::RegisterType<Mission::UIMissionWeaponRecommended>("Kestrova.UI.Menus.Mission.UIMissionWeaponRecommended");
    Engine::RegisterType<RadarChart>("RadarChart");
    Engine::RegisterType<Mission::UIPageCurl>("Kestrova.UI.Menus.Mission.UIPageCurl");
    Engine::RegisterType<UIRifleView>("Kestrova.UI.Menus.UIRifleView");
    Engine::RegisterType<UIWeaponDownloadStatus>("Kestrova.UI.Menus.UIWeaponDownloadStatus");
    Engine::RegisterType<BulletSkin::UIBulletDownloadStatus>("Kestrova.UI.Menus.BulletSkin.UIBulletDownloadStatus");
    Engine::RegisterType<UITurnCam>("Kestrova.UI.Menus.UITurnCam");
    Engine::RegisterType<UIRifleViewWindow>("Kestrova.UI.Menus.UIRifleViewWindow");
    Engine::RegisterType<UITurnTable>("Kestrova.UI.Menus.UITurnTable");
    // This name and several others, such as RadarChart and WeaponStore, carry no namespace prefix,
    // although UITurnTable just above has one. The prefix therefore cannot be derived from the
    // class; copy the exact string when referring to a type by name.
    Engine::RegisterType<TurnTable>("TurnTable");
    Engine::RegisterType<RifleView>("RifleView");
    Engine::RegisterType<WeaponStore>("WeaponStore");
    Engine::RegisterType<BulletSkinStore>("BulletSkinStore");
    Engine::RegisterType<RifleViewPreset>("RifleViewPreset");
    Engine::RegisterType<WeaponAround>("WeaponAround");
    Engine::RegisterType<Weapon::UIWeaponInfo>("Kestrova.UI.Menus.Weapon.UIWeaponInfo");
    Engine::RegisterType<Weapon::UIWeaponInfoParam>("Kestrova.UI.Menus.Weapon.UIWeaponInfoParam");
    Engine::RegisterType<Weapon::UIWeaponInfoRecommended>("Kestrova.UI.Menus.Weapon.UIWeaponInfoRecommended");
    Engine::RegisterType<Weapon::UIWeaponInfoComparer>("Kestrova.UI.Menus.Weapon.UIWeaponInfoComparer");
    Engine::RegisterType<Weapon::UIWeaponInfoParamComparer>("Kestrova.UI.Menus.Weapon.UIWeaponInfoParamComparer");
    Engine::RegisterType<Weapon::UIWeaponTierComparer>("Kestrova.UI.Menus.Weapon.UIWeaponTierComparer");
    Engine::RegisterType<Arsenal::UIArsenal>("Kestrova.UI.Menus.Arsenal.UIArsenal");
    Engine::RegisterType<Arsenal::UIArsenalWeaponToggle>("Kestrova.UI.Menus.Arsenal.UIArsenalWeaponToggle");
    Engine::RegisterType<Arsenal::UIMyWeaponPage>("Kestrova.UI.Menus.Arsenal.UIMyWeaponPage");
    Engine::RegisterType<UIUpgrades>("Kestrova.UI.Menus.UIUpgrades");
    Engine::RegisterType<UIUpgradePartName>("Kestrova.UI.Menus.UIUpgradePartName");
    Engine::RegisterType<BulletSkin::UIBulletSkinPage>("Kestrova.UI.Menus.BulletSkin.UIBulletSkinPage");
    Engine::RegisterType<BulletSkin::UIBulletSkinToggle>("Kestrova.UI.Menus.BulletSkin.UIBulletSkinToggle");
    // The view and its relay are registered directly under Menus, without a Weapon part, because
    // that is the namespace they are declared in even though their files sit in the weapon folder.
    Engine::RegisterType<Weapon3DView>("Kestrova.UI.Menus.Weapon3DView");
    Engine::RegisterType<Weapon3DViewEvent>("Kestrova.UI.Menus.Weapon3DViewEvent");
    Engine::RegisterType<UICharacterView>("Kestrova.UI.Menus.UICharacterView");
}

}  // namespace Kestrova::UI::Menus
