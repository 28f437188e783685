/*
 * Passes the whole object, not just this component, to Destroy.
 */
#include "game/mission/destory_on_hit.hpp"

#include "engine/scene/game_object.hpp"

void DestoryOnHit::OnCollisionEnter(Engine::Collision /*collision*/) { Engine::Destroy(gameObject()); }
