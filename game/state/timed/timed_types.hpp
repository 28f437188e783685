#pragma once
// Registers the timed item kinds with the engine's type registry (beside RegisterItemTypes).
void RegisterTimedItemTypes();
