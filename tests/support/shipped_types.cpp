/*
 * Calls one registration function per module, in a fixed sequence, and keeps no state of its own.
 * The functions come from the headers included here, and together they cover the app, menu, store,
 * mod and service types as well as the profiler and the screen and widget test scenes of the
 * development tools. A module with new types needs both its header and its call here, since
 * nothing is discovered at run time.
 */
#include "tests/support/shipped_types.hpp"

#include "devtools/profiler/profiler_types.hpp"
#include "devtools/test_scenes/screen_test_types.hpp"
#include "devtools/test_scenes/widget_test_types.hpp"
#include "game/state/app/app_types.hpp"
#include "mods/kinds/mod_kind_types.hpp"
#include "mods/ui/ui_mod_popup.hpp"
#include "services/ads/native/native_ads_types.hpp"
#include "services/analytics/fps_analyzer.hpp"
#include "services/notifications/local_notifications.hpp"
#include "services/rating/app_rater.hpp"
#include "services/social/ui_social_window.hpp"
#include "store/store.hpp"
#include "ui/menus/mission_menus_types.hpp"
#include "ui/framework/menu_framework_types.hpp"
#include "ui/menus/weapon_view_types.hpp"

namespace TestSupport {

void RegisterShippedTypes() {
    RegisterAppTypes();
    Kestrova::UI::RegisterMenuFrameworkTypes();
    Kestrova::UI::Menus::RegisterWeaponViewTypes();
    Store::RegisterStoreTypes();
    Kestrova::UI::Menus::RegisterSocialTypes();
    Player::Mod::UI::RegisterModsTypes();
    Player::Mod::RegisterModKindTypes();
    Kestrova::UI::Menus::RegisterMissionMenusTypes();
    RegisterFPSAnalyzerTypes();
    zovak::RTO::RegisterProfilerTypes();
    DevTools::RegisterScreenTestTypes();
    DevTools::RegisterWidgetTestTypes();
    HVFramework::Services::AdsModule::RegisterNativeAdsTypes();
    HVFramework::Services::LocalNotification::RegisterLocalNotificationsTypes();
    HVFramework::Misc::RegisterRatingTypes();
}

}  // namespace TestSupport
