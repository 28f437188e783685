#pragma once
// What the persons and the mods ask of a tournament target: that a scripted kill of it pays no
// tournament points, and which kind of enemy it is. The tournament subsystem's target component
// implements it; the persons and mods find it on the target's object.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

// The kinds of tournament enemies (stored in authored data, so the values never change).
enum class TournamentTargetType : int32_t {
    RifleMan = 0, BomberMan = 1, Roboot = 2, Drone = 3, Kestrova = 4, JetpackMan = 5, Zombie = 6
};
constexpr auto EnumNames(TournamentTargetType) {
    using T = TournamentTargetType;
    return std::array{std::pair{T::RifleMan, std::string_view("RifleMan")}, std::pair{T::BomberMan, std::string_view("BomberMan")},
                      std::pair{T::Roboot, std::string_view("Roboot")},     std::pair{T::Drone, std::string_view("Drone")},
                      std::pair{T::Kestrova, std::string_view("Kestrova")}, std::pair{T::JetpackMan, std::string_view("JetpackMan")},
                      std::pair{T::Zombie, std::string_view("Zombie")}};
}

namespace Person {

class ITournamentTarget {
public:
    virtual ~ITournamentTarget() = default;
    virtual void IgnorePoints() = 0;
    virtual TournamentTargetType TargetType() const = 0;
};

}  // namespace Person
