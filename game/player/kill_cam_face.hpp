#pragma once
// Player::IKillCamera: the narrow face of the kill camera that the head-up display waits on: the
// camera's component on the level's kill-camera object answers it and raises Finished when its run
// ends.
#include "engine/core/event.hpp"

namespace Player {

class IKillCamera {
public:
    virtual ~IKillCamera() = default;
    virtual Engine::Event<>& FinishedEvent() = 0;
};

}  // namespace Player
