#pragma once
// Registers every type the hub's template and the game's content name: the hub, its manager stand-ins,
// the gore setting, the bundle catalogue, the screen overlay, and the game state's authored kinds
// (items, rewards, profile data, campaign, timed items, store packs). Safe to call more than once.
void RegisterAppTypes();
