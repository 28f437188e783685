/*
 * Keeps a camera's viewport over the rectangle that two marker nodes cover on screen. Awake finds
 * the cameras, and LateUpdate projects the markers and writes the result each frame while the
 * first marker is active.
 */
#include "ui/framework/widgets/ugui_camera_view_port.hpp"

#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"

void UGUICameraViewPort::Awake() {
    mCam = gameObject()->GetComponent<Engine::Camera>();
    if (!sourceCamera) sourceCamera = Engine::Camera::main();
}

void UGUICameraViewPort::LateUpdate() {
    if (!topLeft || !bottomRight || !mCam) return;
    if (!topLeft->gameObject()->activeInHierarchy()) {
        mCam->set_enabled(false);
        return;
    }
    if (!sourceCamera) sourceCamera = Engine::Camera::main();
    if (!sourceCamera) return;
    const Engine::Vector3 tl = sourceCamera->WorldToScreenPoint(topLeft->position());
    const Engine::Vector3 br = sourceCamera->WorldToScreenPoint(bottomRight->position());
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    if (w <= 0 || h <= 0) return;
    // Screen y grows upward, so the bottom marker gives the lower edge. On a 1920x1080 screen,
    // corners (480, 810) and (1440, 270) give x 0.25, y 0.25, width 0.5, height 0.5.
    const Engine::Rect viewport{tl.x / w, br.y / h, (br.x - tl.x) / w, (tl.y - br.y) / h};
    if (!(mCam->rect == viewport)) mCam->rect = viewport;
    const float size = fullSize * viewport.height;
    if (mCam->orthographicSize != size) mCam->orthographicSize = size;
    mCam->set_enabled(true);
}
