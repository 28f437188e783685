#pragma once
// What a tournament ranking list asks of the window it stands in (the ranking window, or the home
// window whose ranking tab it is): the points the player still needs for the next reward tier, and a
// reward weapon to show in the arsenal.
#include <cstdint>

namespace WeaponDatas {
class WeaponData;
}

namespace Kestrova::UI::Menus::Tournament {

class ITournamentRankHost {
public:
    virtual ~ITournamentRankHost() = default;
    // -1 when unknown.
    virtual int32_t PointsForNextReward() const = 0;
    virtual void ViewWeaponDetailOnArsenal(WeaponDatas::WeaponData* weapon) = 0;
};

}  // namespace Kestrova::UI::Menus::Tournament
