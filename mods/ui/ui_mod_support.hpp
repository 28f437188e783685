#pragma once
// What the mod screens share: the hub's mod manager, whether a copy sits in a slot, a node's place in
// its canvas.
#include "engine/math/vector3.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "mods/mod_manager.hpp"

namespace Player::Mod::UI {

// The hub's mod manager; none while the hub does not exist or carries another.
ModManager* ScreenModManager();
// The copy is in one of the manager's slots.
bool IsInSlot(const ModItem* item);
// The centre of `node` in canvas units from the centre of its root canvas (where a bubble placed over
// it stands).
Engine::Vector3 CanvasPoint(const Engine::Transform* node);
// Stops a tween where it stands (nothing without one).
void PauseTween(Engine::Tween* tween);

}  // namespace Player::Mod::UI
