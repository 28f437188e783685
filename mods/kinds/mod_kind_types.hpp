#pragma once

namespace Player::Mod {

// Registers the in-level runner and the thirteen mod kinds with the engine's type registry.
void RegisterModKindTypes();

}  // namespace Player::Mod
