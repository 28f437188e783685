/*
 * Gives the page's tabs fixed integer values, their names as text, and the FieldIO specialisation
 * the engine uses for fields of this type.
 */
#pragma once
// DailyObjective::UI::DailyType: the daily objective page's two tabs.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/ui/graphic.hpp"

namespace DailyObjective::UI {

enum class DailyType : int32_t { Reward = 0, Task = 1 };
constexpr auto EnumNames(DailyType) {
    return std::array{std::pair{DailyType::Reward, std::string_view("Reward")},
                      std::pair{DailyType::Task, std::string_view("Task")}};
}

}  // namespace DailyObjective::UI

namespace Engine {
// Stands in namespace Engine because a template must be specialised in a namespace that encloses
// it.
template <>
struct FieldIO<DailyObjective::UI::DailyType> : detail::RangedEnumIO<DailyObjective::UI::DailyType, 1> {};
}  // namespace Engine
