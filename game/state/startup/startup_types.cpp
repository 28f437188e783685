/*
 * Hands the start-up components to the engine's type registry; the strings are independent of the
 * C++ names, so renaming a class leaves its registered name unchanged.
 */
#include "game/state/startup/startup_types.hpp"

#include "engine/core/type_builder.hpp"
#include "game/state/startup/app_initializer.hpp"
#include "game/state/startup/main_page.hpp"
#include "game/state/startup/splash.hpp"
#include "game/state/startup/ui_main_popup.hpp"

void RegisterStartupTypes() {
    Engine::RegisterType<Splash>("Splash");
    Engine::RegisterType<AppInitializer>("AppInitializer");
    Engine::RegisterType<MainPage>("MainPage");
    Engine::RegisterType<UIMainPopup>("UIMainPopup");
}
