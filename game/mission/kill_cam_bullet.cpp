/*
 * Switches the bullet's optional effect off once the kill camera finishes.
 */
#include "game/mission/kill_cam_bullet.hpp"

void KillCamBullet::OnKillCamFinish() {
    if (Engine::GameObject* effect = _effect.get()) effect->SetActive(false);
}
