/*
 * Ties each mod class, and the in-level runner, to the dotted name under which the engine's type
 * registry knows it. The names are plain strings, independent of the C++ identifiers: renaming a
 * class leaves its registered name as it was, and changing a string changes what a lookup must ask
 * for. Nothing here discovers classes, so a new kind needs its own line and its header included
 * above.
 */
#include "mods/kinds/mod_kind_types.hpp"

#include "engine/core/type_builder.hpp"
#include "mods/kinds/hit_mods.hpp"
#include "mods/kinds/point_mods.hpp"
#include "mods/kinds/stat_mods.hpp"
#include "mods/kinds/time_mods.hpp"
#include "mods/mod_control.hpp"

namespace Player::Mod {

void RegisterModKindTypes() {
    Engine::RegisterType<ModControl>("Player.Mod.ModControl");
    Engine::RegisterType<RapidFireMod>("Player.Mod.RapidFireMod");
    Engine::RegisterType<ARStabilizerMod>("Player.Mod.ARStabilizerMod");
    Engine::RegisterType<EvenMoreBulletsMod>("Player.Mod.EvenMoreBulletsMod");
    Engine::RegisterType<SplitShotMod>("Player.Mod.SplitShotMod");
    Engine::RegisterType<IncreaseZoom>("Player.Mod.IncreaseZoom");
    Engine::RegisterType<MoreSkullCoinsMod>("Player.Mod.MoreSkullCoinsMod");
    Engine::RegisterType<SkullHeadshotMod>("Player.Mod.SkullHeadshotMod");
    Engine::RegisterType<GoldHeadshotMod>("Player.Mod.GoldHeadshotMod");
    Engine::RegisterType<FrenzyMod>("Player.Mod.FrenzyMod");
    Engine::RegisterType<BodyBlowMod>("Player.Mod.BodyBlowMod");
    Engine::RegisterType<FreezeShotMod>("Player.Mod.FreezeShotMod");
    Engine::RegisterType<InstantReloadMod>("Player.Mod.InstantReloadMod");
    Engine::RegisterType<SlowMotionMod>("Player.Mod.SlowMotionMod");
}

}  // namespace Player::Mod
