/*
 * Hands the body over to a clip: Enable makes it kinematic so physics does not compete with the
 * clip, and Disable gives it back. In between, LateUpdate compares positions to find the way the
 * clip moves.
 */
#include "game/npc/movement/animation.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace Person {

void Animation::Enable() {
    Movement::Enable();
    if (Engine::Rigidbody* body = Body()) body->set_isKinematic(true);
    Engine::Animation* player = Player();
    if (player) player->Play();
    _lastPosition = transform()->position();
    if (!player || _animationName.empty()) return;
    Engine::AnimationState* state = player->GetState(_animationName);
    if (!state) return;
    state->set_wrapMode(_wrapMode);
    if (_playbackSpeed != 1.0f) {
        state->set_speed(_playbackSpeed);
        // A clip played backward has to start from its end, or it would have nothing left to play.
        state->set_time(_playbackSpeed > 0.0f ? 0.0f : state->length());
    }
}

void Animation::Disable() {
    if (Engine::Animation* player = Player()) player->Stop();
    if (Engine::Rigidbody* body = Body()) body->set_isKinematic(false);
}

void Animation::LateUpdate() {
    Engine::Animation* player = Player();
    if (!player || !player->isPlaying() || !_overrideRotation) return;
    const Engine::Vector3 position = transform()->position();
    Engine::Vector3 moved = Horizontal(position - _lastPosition);
    // Without horizontal movement there is no direction to face, so the heading is kept.
    if (!IsZero(moved)) TurnToward(moved, _rotationSpeed * Engine::Time::deltaTime());
    _lastPosition = position;
}

}  // namespace Person
