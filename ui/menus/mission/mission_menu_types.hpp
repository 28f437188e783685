#pragma once
// The enumerations of the mission menus.
#include <cstdint>

namespace Kestrova::UI::Menus {

// The modes of the mission modes window.
enum class TaskType : int32_t { Story = 0, WorldMission = 1, Pvp = 2, Pve = 3 };

}  // namespace Kestrova::UI::Menus

namespace Kestrova::UI::Menus::Mission {

// The badges of the mission modes window.
enum class MainTopItemType : int32_t { MyWeapon = 0, MyUpgrades = 1, MyTask = 2, MyVip = 3 };

// A carousel turn: RightToLeft moves the content left (the next region), LeftToRight the previous one.
enum class MoveMode : int32_t { RightToLeft = 0, LeftToRight = 1 };

}  // namespace Kestrova::UI::Menus::Mission
