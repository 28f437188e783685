#pragma once
// The enumerations every mod file shares. Values are stored in saved records and authored data, so
// they never change.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Player::Mod {

// Upgradable copies gain levels from duplicates and never run out; temporary ones stack as an amount
// and expire a fixed time after being equipped.
enum class ModType : int32_t { Upgradable = 0, Temporary = 1 };

// How a level turns into a number (ModData::CalcStat).
enum class ModStatCurve : int32_t { XPlusOne = 0, TriangleBase1 = 1, PowerOf2 = 2, DefaultDurationCurve = 3 };

// Only Available slots can hold a copy; Subscription and Unlockable slots stay locked.
enum class ModSlotType : int32_t { Available = 0, Subscription = 1, Unlockable = 2 };

enum class ModSlotStatus : int32_t { Equpped = 0, Empty = 1, Locked = 2 };

constexpr auto EnumNames(ModType) {
    return std::array{std::pair{ModType::Upgradable, std::string_view("Upgradable")},
                      std::pair{ModType::Temporary, std::string_view("Temporary")}};
}
constexpr auto EnumNames(ModStatCurve) {
    return std::array{std::pair{ModStatCurve::XPlusOne, std::string_view("XPlusOne")},
                      std::pair{ModStatCurve::TriangleBase1, std::string_view("TriangleBase1")},
                      std::pair{ModStatCurve::PowerOf2, std::string_view("PowerOf2")},
                      std::pair{ModStatCurve::DefaultDurationCurve, std::string_view("DefaultDurationCurve")}};
}
constexpr auto EnumNames(ModSlotType) {
    return std::array{std::pair{ModSlotType::Available, std::string_view("Available")},
                      std::pair{ModSlotType::Subscription, std::string_view("Subscription")},
                      std::pair{ModSlotType::Unlockable, std::string_view("Unlockable")}};
}
constexpr auto EnumNames(ModSlotStatus) {
    return std::array{std::pair{ModSlotStatus::Equpped, std::string_view("Equpped")},
                      std::pair{ModSlotStatus::Empty, std::string_view("Empty")},
                      std::pair{ModSlotStatus::Locked, std::string_view("Locked")}};
}

}  // namespace Player::Mod
