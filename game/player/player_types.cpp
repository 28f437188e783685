/*
 * Ties component classes of the player, the head-up display, the power-ups and the rendering
 * helpers to the string names that scenes use for them, in one function that makes one
 * registration call per class.
 */
#include "game/player/player_types.hpp"

#include "engine/core/type_builder.hpp"
#include "game/mission/ui/ui_zoom_tutorial_message_toggler.hpp"
#include "game/player/camera_viewport.hpp"
#include "game/player/hud/hud_warnings.hpp"
#include "game/player/hud/skull_coin.hpp"
#include "game/player/hud/ui_aim_helper.hpp"
#include "game/player/hud/ui_cross_hair.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_hud_message.hpp"
#include "game/player/hud/ui_kill_bar.hpp"
#include "game/player/hud/ui_motion_widgets.hpp"
#include "game/player/hud/ui_sight_grad_element.hpp"
#include "game/player/powerups/ui_powerup_button.hpp"
#include "game/player/render/blur_and_color_effect.hpp"
#include "game/player/render/light_mapping.hpp"
#include "game/player/render/reflection.hpp"
#include "game/player/render/scope_render.hpp"
#include "game/player/powerups/powerup_tutorial.hpp"
#include "game/player/powerups/ui_buy_powerup_pupup.hpp"

// The names are written out as literals, so renaming or moving a class does not change them. A
// string here has to keep matching the name stored in the scenes, whatever happens to the C++
// side.
void RegisterPlayerTypes() {
    using namespace Kestrova::UI::Game;
    // Two forms of name occur: a bare class name, as here, and a dotted one that spells out the
    // namespaces, as in the entries starting with "Kestrova.UI.Game".
    Engine::RegisterType<CameraViewport>("CameraViewport");
    Engine::RegisterType<ClearWeaponCamBuffer>("ClearWeaponCamBuffer");
    Engine::RegisterType<GameScreen::UIModHudUIList>("Kestrova.UI.Game.GameScreen.UIModHudUIList");
    Engine::RegisterType<GameScreen::UIHUDFireButton>("Kestrova.UI.Game.GameScreen.UIHUDFireButton");
    Engine::RegisterType<GameScreen::UIHUDMessage>("Kestrova.UI.Game.GameScreen.UIHUDMessage");
    // HUDWarnings and GameScreen::UIHUDWarnings, on the next line, are two separate classes with
    // similar names, and each needs its own entry.
    Engine::RegisterType<HUDWarnings>("HUDWarnings");
    Engine::RegisterType<GameScreen::UIHUDWarnings>("Kestrova.UI.Game.GameScreen.UIHUDWarnings");
    Engine::RegisterType<GameScreen::UIKillBar>("Kestrova.UI.Game.GameScreen.UIKillBar");
    Engine::RegisterType<SkullCoin>("SkullCoin");
    Engine::RegisterType<CrossHair::UISightGradElement>("Kestrova.UI.Game.CrossHair.UISightGradElement");
    Engine::RegisterType<CrossHair::UIAimHelper>("Kestrova.UI.Game.CrossHair.UIAimHelper");
    // This bare name differs from the dotted CrossHair entries above: CrossHair there is a
    // namespace, while UICrossHair is a class.
    Engine::RegisterType<UICrossHair>("UICrossHair");
    Engine::RegisterType<UICrossHairCanvas>("UICrossHairCanvas");
    Engine::RegisterType<UIKestrovaScopeMask>("UIKestrovaScopeMask");
    Engine::RegisterType<UIClockRunning>("UIClockRunning");
    Engine::RegisterType<GravityAnimation>("GravityAnimation");
    // The spelling "Tutorils" is the same in the namespace and in the string; it is part of the
    // registered name.
    Engine::RegisterType<Tutorils::UIZoomTutorialMessageToggler>("Kestrova.UI.Game.Tutorils.UIZoomTutorialMessageToggler");
    Engine::RegisterType<Player::Powerup::UIPowerupButton>("Player.Powerup.UIPowerupButton");
    Engine::RegisterType<Player::Powerup::UIPowerupFeedback>("Player.Powerup.UIPowerupFeedback");
    Engine::RegisterType<Player::Powerup::PowerupBullet>("Player.Powerup.PowerupBullet");
    Engine::RegisterType<Player::Powerup::PowerupSlowMotion>("Player.Powerup.PowerupSlowMotion");
    Engine::RegisterType<Player::Powerup::PowerupTargetHelper>("Player.Powerup.PowerupTargetHelper");
    Engine::RegisterType<ScopeRender>("ScopeRender");
    Engine::RegisterType<Scope>("Scope");
    Engine::RegisterType<Reflection>("Reflection");
    // Dots in the string stand where the C++ name has "::".
    Engine::RegisterType<VOZaveduru::Rendering::LightMappingConfig>("VOZaveduru.Rendering.LightMappingConfig");
    Engine::RegisterType<VOZaveduru::Rendering::LightMappingSwitcher>("VOZaveduru.Rendering.LightMappingSwitcher");
    Engine::RegisterType<BlurAndColorEffect>("BlurAndColorEffect");
    // The buy popup and the power-up tutorial (the popup's pack views are the store's cards).
    Engine::RegisterType<Player::Powerup::UIBuyPowerupPupup>("Player.Powerup.UIBuyPowerupPupup");
    Engine::RegisterType<Player::Powerup::PowerupTutorial>("Player.Powerup.PowerupTutorial");
}
