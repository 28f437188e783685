#pragma once
// Registers the player's and the head-up display's shipped component types under their scene names.
void RegisterPlayerTypes();
