#pragma once
// Registers the overlay and AutoGC with the engine's type registry, so a scene can author them.
namespace zovak::RTO {

void RegisterProfilerTypes();

}  // namespace zovak::RTO
