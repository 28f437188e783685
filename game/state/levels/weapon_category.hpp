#pragma once
// The weapon categories a mission may ask for. Levels are a lower layer than the weapon definition,
// which reads its own category through the same enumeration.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace WeaponDatas {

enum class Category : int32_t { None = 0, KestrovaRifle = 1, AssaultRifle = 2, Shotgun = 3, Pistol = 4 };

constexpr auto EnumNames(Category) {
    return std::array{std::pair{Category::None, std::string_view("None")},
                      std::pair{Category::KestrovaRifle, std::string_view("KestrovaRifle")},
                      std::pair{Category::AssaultRifle, std::string_view("AssaultRifle")},
                      std::pair{Category::Shotgun, std::string_view("Shotgun")},
                      std::pair{Category::Pistol, std::string_view("Pistol")}};
}

}  // namespace WeaponDatas
