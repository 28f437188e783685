/*
 * Registers the component types of these menus in one call, each under a fixed string name. The
 * names are plain literals that the compiler does not check against the classes, so renaming or
 * moving a class leaves its registered name as it was. A new component needs its own line here
 * besides its include.
 */
#include "ui/menus/mission_menus_types.hpp"

#include "engine/core/type_builder.hpp"
#include "ui/menus/download/ui_bundle_downloader_state_view.hpp"
#include "ui/menus/mission/special_animator_event.hpp"
#include "ui/menus/mission/ui_level_item.hpp"
#include "ui/menus/mission/ui_main_mission_type_pin.hpp"
#include "ui/menus/mission/ui_main_mission_type_window.hpp"
#include "ui/menus/mission/ui_main_top_pin.hpp"
#include "ui/menus/mission/ui_map_mission_pin.hpp"
#include "ui/menus/mission/ui_map_region_item.hpp"
#include "ui/menus/mission/ui_mission_type_window.hpp"
#include "ui/menus/mission/ui_missions.hpp"
#include "ui/menus/mission/ui_region_move.hpp"
#include "ui/menus/mission/ui_special_page.hpp"
#include "ui/menus/mission/ui_special_pins.hpp"
#include "ui/menus/mission/ui_task_region_type.hpp"
#include "ui/menus/mission/ui_tween.hpp"
#include "ui/menus/mission/words_size_control.hpp"
#include "ui/menus/tutorial/ui_tutorial_popup.hpp"
#include "ui/menus/ui_time_gate_display.hpp"
#include "ui/menus/weapon/ui_weapon_info_recommended_popup.hpp"

namespace Kestrova::UI::Menus {

void RegisterMissionMenusTypes() {
    // This type is registered through its own function, so its name does not appear in the list
    // below.
    RegisterTimeGateDisplayType();
    // Namespaces do not follow the folders: this pin sits directly in Kestrova::UI::Menus while
    // the window on the next line is in Mission, and each string repeats the full namespace of its
    // class.
    Engine::RegisterType<UIMainMissionTypePin>("Kestrova.UI.Menus.UIMainMissionTypePin");
    Engine::RegisterType<Mission::UIMainMissionTypeWindow>("Kestrova.UI.Menus.Mission.UIMainMissionTypeWindow");
    Engine::RegisterType<Mission::UIMainTopPin>("Kestrova.UI.Menus.Mission.UIMainTopPin");
    Engine::RegisterType<Mission::UIMissionTypeWindow>("Kestrova.UI.Menus.Mission.UIMissionTypeWindow");
    Engine::RegisterType<Mission::UIMissions>("Kestrova.UI.Menus.Mission.UIMissions");
    Engine::RegisterType<UIMissionWindow>("Kestrova.UI.Menus.UIMissionWindow");
    Engine::RegisterType<Mission::UITaskRegionType>("Kestrova.UI.Menus.Mission.UITaskRegionType");
    Engine::RegisterType<Mission::UIMapRegionItem>("Kestrova.UI.Menus.Mission.UIMapRegionItem");
    Engine::RegisterType<Mission::UIMapRegionItemPopulator>("Kestrova.UI.Menus.Mission.UIMapRegionItemPopulator");
    Engine::RegisterType<UIMapMissionPin>("Kestrova.UI.Menus.UIMapMissionPin");
    Engine::RegisterType<UILevelItem>("Kestrova.UI.Menus.UILevelItem");
    Engine::RegisterType<Mission::UIRegionMove>("Kestrova.UI.Menus.Mission.UIRegionMove");
    // Its Reflect is empty, so this entry brings no authorable fields; ValueTo fills the tween at
    // run time.
    Engine::RegisterType<Mission::UITween>("Kestrova.UI.Menus.Mission.UITween");
    Engine::RegisterType<Mission::WordsSizeControl>("Kestrova.UI.Menus.Mission.WordsSizeControl");
    Engine::RegisterType<UISpecialPage>("Kestrova.UI.Menus.UISpecialPage");
    Engine::RegisterType<UISpecialPin>("Kestrova.UI.Menus.UISpecialPin");
    Engine::RegisterType<UISpecialNamePin>("Kestrova.UI.Menus.UISpecialNamePin");
    Engine::RegisterType<SpecialAnimatorEvent>("Kestrova.UI.Menus.SpecialAnimatorEvent");
    Engine::RegisterType<Weapon::UIWeaponInfoRecommendedPopup>("Kestrova.UI.Menus.Weapon.UIWeaponInfoRecommendedPopup");
    // Spelled out from Kestrova because a bare Menus:: would resolve here to Kestrova::UI::Menus,
    // which is a different namespace.
    Engine::RegisterType<Kestrova::Menus::UIBundleDownloaderStateView>("Kestrova.Menus.UIBundleDownloaderStateView");
    Engine::RegisterType<UITutorialPopup>("Kestrova.UI.Menus.UITutorialPopup");
}

}  // namespace Kestrova::UI::Menus
