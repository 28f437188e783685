#pragma once
// How many times any game object's layer has changed since start-up: code that keeps something per
// layer (the physics world's collision filters) looks at every object again only when this count moved.
#include <cstdint>

namespace Engine::detail {

std::uint64_t LayerWrites();

}  // namespace Engine::detail
