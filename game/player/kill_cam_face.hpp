#pragma once
// Player::IKillCamera: the narrow face of the kill camera that the head-up display and the mission's
// controller reach: the camera's component on the level's kill-camera object answers it, follows a
// shot from a muzzle to a point on the target's transform (Show) and raises Finished when its run ends.
#include "engine/core/event.hpp"
#include "engine/math/vector3.hpp"

namespace Engine {
class Transform;
}

namespace Player {

class IKillCamera {
public:
    virtual ~IKillCamera() = default;
    virtual Engine::Event<>& FinishedEvent() = 0;
    virtual void Show(Engine::Transform* from, Engine::Transform* target, const Engine::Vector3& localPoint) = 0;
};

}  // namespace Player
