#pragma once
// Person::Animation: drives the body from a recorded clip of the object's legacy clip player. While the
// clip plays the rigid body is kinematic and, with `_overrideRotation`, the body turns toward the way the
// clip moves it. `_wrapMode` takes the player's modes (default, once, loop).
#include <string>

#include "engine/animation/animation.hpp"
#include "game/npc/movement/movement.hpp"

namespace Person {

class Animation : public Movement {
public:
    void Enable() override;
    // Does not cancel a pending delayed start.
    void Disable() override;

    void LateUpdate() override;

    static void Reflect(auto& t) {
        Movement::Reflect(t);
        t.Field("_animationName", &Animation::_animationName)
            .Field("_playbackSpeed", &Animation::_playbackSpeed)
            .Field("_wrapMode", &Animation::_wrapMode)
            .Field("_overrideRotation", &Animation::_overrideRotation)
            .Field("_rotationSpeed", &Animation::_rotationSpeed);
    }

private:
    Engine::Animation* Player() const { return gameObject()->GetComponent<Engine::Animation>(); }

    std::string _animationName;
    float _playbackSpeed = 1.0f;
    Engine::WrapMode _wrapMode = Engine::WrapMode::Default;
    bool _overrideRotation = false;
    float _rotationSpeed = 5.0f;  // per second
    Engine::Vector3 _lastPosition;
};

}  // namespace Person
