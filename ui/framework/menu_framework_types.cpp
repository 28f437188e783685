#include "ui/framework/menu_framework_types.hpp"

#include "engine/core/type_builder.hpp"
#include "framework/menu/menu_types.hpp"
#include "liveops/liveops_types.hpp"
#include "ui/framework/audio/menu_music.hpp"
#include "ui/framework/audio/play_sound_ext.hpp"
#include "ui/framework/navigation/ui_back_button_window.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"

namespace Kestrova::UI {

void RegisterMenuFrameworkTypes() {
    HVFramework::Menu::RegisterMenuTypes();
    RegisterLiveOpsTypes();
    Engine::RegisterType<Menus::UIScreen>("Kestrova.UI.Menus.UIScreen");
    Engine::RegisterType<Menus::UIControl>("Kestrova.UI.Menus.UIControl");
    Engine::RegisterType<Menus::UIBackButtonWindow>("Kestrova.UI.Menus.UIBackButtonWindow");
    Engine::RegisterType<MenuMusic>("MenuMusic");
    Engine::RegisterType<MenuMusicResoucesData>("MenuMusicResoucesData");
    Engine::RegisterType<UIPlaySoundExt>("UIPlaySoundExt");
    Engine::RegisterType<Menus::UGUIPlaySoundExt>("Kestrova.UI.Menus.UGUIPlaySoundExt");
}

}  // namespace Kestrova::UI
