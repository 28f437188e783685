#pragma once
// How the developer scenes write a vector in their log lines: "(x, y)" with two decimals.
#include <string>

#include <fmt/format.h>

#include "engine/math/vector2.hpp"

namespace DevTools {

inline std::string VectorText(Engine::Vector2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }

}  // namespace DevTools
