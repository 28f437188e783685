#include "devtools/profiler/auto_gc.hpp"

#include "engine/app/memory_stats.hpp"
#include "engine/core/time.hpp"

void AutoGC::Update() {
    if (Engine::Time::frameCount() % kFramesPerCollection == 0) Engine::MemoryStats::Collect();
}
