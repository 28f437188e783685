#pragma once
// The enabled surfaces of the run, in enabling order. For engine/navigation only.
#include <vector>

namespace Engine {
class NavMeshSurface;
}

namespace Engine::detail {

std::vector<NavMeshSurface*>& NavSurfaces();

}  // namespace Engine::detail
