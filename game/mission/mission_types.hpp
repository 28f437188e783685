#pragma once
// Registers every component type of the mission runtime and of the player's side of a mission under the
// names the scenes author ("LevelController", "Kestrova.UI.Game.GameScreen.UIHUD", ...).
void RegisterMissionTypes();
