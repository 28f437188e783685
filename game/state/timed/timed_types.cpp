/*
 * Adds TemporaryItemData to the engine's type registry, under its class name.
 */
#include "engine/core/type_builder.hpp"
#include "game/state/timed/temporary_item_data.hpp"
#include "game/state/timed/timed_types.hpp"

void RegisterTimedItemTypes() { Engine::RegisterType<TemporaryItemData>("TemporaryItemData"); }
