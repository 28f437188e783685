#include "game/mission/random/photo_shooter.hpp"

namespace RandomMission {

Engine::IEnumerator PhotoShooter::TakePhoto() { co_return; }

}  // namespace RandomMission
