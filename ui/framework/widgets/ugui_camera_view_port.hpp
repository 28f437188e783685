#pragma once
// UGUICameraViewPort: fits the viewport of the camera on its object to the screen rectangle between two
// marker nodes of the menus, after every frame's updates: while the top-left marker is active the
// markers are projected with the source camera, the viewport becomes their rectangle over the screen
// and the orthographic size `fullSize` times its height, and the camera is on; otherwise it is off.
//
// Authored fields: "sourceCamera" (the main camera when not set), "topLeft", "bottomRight", "fullSize" (1).
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"

class UGUICameraViewPort : public Engine::Behaviour {
public:
    void Setup(Engine::Camera* source, Engine::Transform* topLeftMarker, Engine::Transform* bottomRightMarker, float size) {
        sourceCamera = source;
        topLeft = topLeftMarker;
        bottomRight = bottomRightMarker;
        fullSize = size;
    }

    void Awake() override;
    void LateUpdate() override;

    static void Reflect(auto& t) {
        t.Field("sourceCamera", &UGUICameraViewPort::sourceCamera)
            .Field("topLeft", &UGUICameraViewPort::topLeft)
            .Field("bottomRight", &UGUICameraViewPort::bottomRight)
            .Field("fullSize", &UGUICameraViewPort::fullSize);
    }

private:
    Engine::Ref<Engine::Camera> sourceCamera;
    Engine::Ref<Engine::Transform> topLeft;
    Engine::Ref<Engine::Transform> bottomRight;
    float fullSize = 1.0f;
    Engine::Ref<Engine::Camera> mCam;
};
