#pragma once
// A camera, data only: nothing is drawn. `main()` is the first enabled camera on an active object tagged
// "MainCamera" (scene order, then hierarchy order), as game code expects of the main camera.
#include "engine/scene/game_object.hpp"

namespace Engine {

class Camera : public Behaviour {
public:
    static Camera* main();

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;  // metres
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int cullingMask = -1;

    static void Reflect(auto& t) {
        t.Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("depth", &Camera::depth)
            .Field("cullingMask", &Camera::cullingMask);
    }
};

}  // namespace Engine
