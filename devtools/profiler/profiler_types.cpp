#include "devtools/profiler/profiler_types.hpp"

#include "devtools/profiler/auto_gc.hpp"
#include "devtools/profiler/real_time_profiler.hpp"
#include "engine/core/type_builder.hpp"

namespace zovak::RTO {

void RegisterProfilerTypes() {
    Engine::RegisterType<RealTimeProfiler>("zovak.RTO.RealTimeProfiler");
    Engine::RegisterType<AutoGC>("AutoGC");
}

}  // namespace zovak::RTO
