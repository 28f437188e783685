/*
 * Renders the enabled cameras and converts points between world, viewport and screen. The render
 * phase calls RenderAllCameras, which walks the cameras by depth; Render then tells the visible
 * objects, tells the camera's own object, stores a record and hands over to Graphics::RenderImage.
 * The current camera, the culling flag and the records sit in one RenderState, which the
 * "Render.Cameras" reset replaces whole. The conversions build on each other: pixelRect gives the
 * aspect, the aspect shapes the projection, and projection and view together map world to screen
 * and back.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/ref.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/frame.hpp"

namespace Engine {
namespace {

struct RenderState {
    std::deque<Camera::RenderRecord> renders;
    std::int64_t total = 0;
    bool invertCulling = false;
    Camera* current = nullptr;
};
// A function-local static is built on first use, so code that runs during static initialisation
// can reach it in any order.
RenderState& R() {
    static RenderState r;
    return r;
}
[[maybe_unused]] const bool kRenderReset = RegisterResetHook("Render.Cameras", [] { R() = RenderState{}; });

// The list is fixed before the first camera renders. A camera destroyed by an earlier one's notice
// is skipped; one disabled meanwhile still renders, as enabled is tested only when the list is
// built.
void RenderAllCameras() {
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : Camera::allCameras()) cameras.emplace_back(camera);
    for (Ref<Camera>& camera : cameras)
        if (Camera* c = camera.get()) c->Render();
}

}  // namespace

namespace Graphics {
void EnsureRenderPhase() {
    // Hooks outlive scenes and resets: one registration serves the whole run.
    static const Frame::HookId hook = Frame::Register(Frame::Hook::Render, "Camera.Render", RenderAllCameras, 10);
    (void)hook;
}
}  // namespace Graphics

RenderNotice::RenderNotice() { Graphics::EnsureRenderPhase(); }

namespace GL {
bool invertCulling() { return R().invertCulling; }
// One flag for all cameras. Render records it but never changes it, so whoever flips it has to set
// it back.
void set_invertCulling(bool invert) { R().invertCulling = invert; }
}  // namespace GL

Camera* Camera::current() { return R().current; }
const std::deque<Camera::RenderRecord>& Camera::renders() { return R().renders; }
std::int64_t Camera::renderTotal() { return R().total; }

// An unset view override is copied too, which clears this camera's own. The target texture is
// shared, not duplicated; the enabled state and the render count stay as they were.
void Camera::CopyFrom(const Camera& other) {
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    depth = other.depth;
    cullingMask = other.cullingMask;
    rect = other.rect;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    targetTexture = other.targetTexture;
    worldToCamera_ = other.worldToCamera_;
    transform()->set_position(other.transform()->position());
    transform()->set_rotation(other.transform()->rotation());
}

// May run nested, when a notice renders another camera: the previous current camera is kept here
// and put back at the end. After each round of notices the camera is looked up again through self,
// since members must not be touched once it is destroyed.
void Camera::Render() {
    Ref<Camera> self(this);
    Camera* previous = R().current;
    R().current = this;
    ++renderCount_;
    // Handles, not pointers: a notice may destroy other behaviours (or this camera) while it runs.
    std::vector<Ref<RenderNotice>> drawn;
    // Collects first and calls later, so notices run on a settled list. Layer 3 tests bit 8 of the
    // mask; the default mask of -1 has every bit set and passes all layers.
    for (RenderNotice* notice : FindObjectsOfType<RenderNotice>()) {
        if (notice->notifying_ || !notice->isActiveAndEnabled()) continue;
        const Renderer* renderer = notice->GetComponent<Renderer>();
        const int layer = notice->gameObject()->layer();
        if (renderer && renderer->isVisible() && (cullingMask & (1 << layer)) != 0) drawn.emplace_back(notice);
    }
    for (Ref<RenderNotice>& ref : drawn) {
        RenderNotice* notice = ref.get();
        if (!notice || notice->notifying_) continue;
        notice->notifying_ = true;
        notice->OnWillRenderObject();
        // Looked up again because the notice may have destroyed itself. The flag is cleared before
        // the break below; the other way round, a notice that destroyed the camera would stay
        // marked and be skipped by later renders.
        if (RenderNotice* still = ref.get()) still->notifying_ = false;
        if (!self.get()) break;
    }
    if (self.get()) {
        std::vector<Ref<RenderNotice>> own;
        for (RenderNotice* notice : gameObject()->GetComponents<RenderNotice>())
            if (notice->isActiveAndEnabled()) own.emplace_back(notice);
        for (Ref<RenderNotice>& ref : own)
            if (RenderNotice* notice = ref.get()) notice->OnPreRender();
    }
    // OnPreRender may have destroyed the camera as well, hence another lookup. The record is
    // stored before the image effects run and takes the culling flag as the notices left it.
    if (Camera* camera = self.get()) {
        RenderState& r = R();
        r.renders.push_back({gameObject()->name(), targetTexture ? targetTexture->name : std::string{}, r.invertCulling,
                             Time::frameCount()});
        while (r.renders.size() > kRenderHistory) r.renders.pop_front();
        ++r.total;
        Graphics::RenderImage(*camera);
    }
    // Reached on every path, also when the camera is gone, so it touches only the shared state.
    R().current = previous;
}

Camera* Camera::main() {
    // Looks only at the cameras (the world keeps a list per type), never at the rest of the world.
    return FindObjectOfType<Camera>(false, [](const Camera& c) { return c.enabled() && c.CompareTag("MainCamera"); });
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    // Stable, so equal depths keep the order they were found in: depths 0, -1, 0 render as second,
    // first, third.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::pixelRect() const {
    const float w = targetTexture ? static_cast<float>(targetTexture->width) : static_cast<float>(Screen::width());
    const float h = targetTexture ? static_cast<float>(targetTexture->height) : static_cast<float>(Screen::height());
    // The viewport is clipped to the target, as a viewport beyond its edges shows nothing there.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // Clamps the far edges rather than the size. On an 800 by 600 target, x 0.5 with width 1 ends
    // at 1, not 1.5, and gives 400 pixels starting at 400. A negative width comes out as 0 below.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // A viewport without height answers 1 instead of dividing by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (worldToCamera_) return *worldToCamera_;
    const Transform* t = transform();
    // Unit scale keeps the object's own scale out of the view.
    Matrix4x4 cameraToWorld = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
    // For an unrotated camera at the origin, a point at z 5 lands at z -5 in camera space.
    return Matrix4x4::Scale({1, 1, -1}) * cameraToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // Size 5 with aspect 2 spans -10 to 10 across and -5 to 5 up.
        const float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Matrix4x4 view = worldToCameraMatrix();
    const Vector3 eye = view.MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(eye.x, eye.y, eye.z, 1.0f);
    // A point in the camera's plane has no projection; it stands at the viewport's centre.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Maps -1..1 to 0..1, so 0.5 becomes 0.75. Negating z makes the distance positive in front; a
    // point behind still gets x and y, and only the sign of z tells.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -eye.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

namespace {

// The world point under a screen point `screen.z` metres in front of a camera with this pixel rectangle,
// projection and inverse view-projection.
Vector3 Unproject(const Rect& r, const Matrix4x4& proj, const Matrix4x4& inverse, Vector3 screen) {
    // Undoes the viewport mapping: in a rectangle 400 wide starting at 400, pixel 600 gives 0, the
    // centre. An empty rectangle also answers the centre.
    const float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
    const float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
    // The clip-space depth of a point `screen.z` metres in front of the camera, through the projection.
    const Vector4 depthClip = proj * Vector4(0, 0, -screen.z, 1.0f);
    // Perspective depth is not linear in distance: with planes at 1 and 3, a point at 2 gets 0.5,
    // not 0.
    const float nz = std::fabs(depthClip.w) > 1e-12f ? depthClip.z / depthClip.w : depthClip.z;
    const Vector4 p = inverse * Vector4(nx, ny, nz, 1.0f);
    const float w = std::fabs(p.w) > 1e-12f ? p.w : 1e-12f;
    return {p.x / w, p.y / w, p.z / w};
}

}  // namespace

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Matrix4x4 proj = projectionMatrix();
    return Unproject(pixelRect(), proj, (proj * worldToCameraMatrix()).inverse(), screen);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // Both ends through one inverse (a ray is asked for every frame of an aim).
    const Rect r = pixelRect();
    const Matrix4x4 proj = projectionMatrix();
    const Matrix4x4 inverse = (proj * worldToCameraMatrix()).inverse();
    const Vector3 nearPoint = Unproject(r, proj, inverse, {screen.x, screen.y, nearClipPlane});
    const Vector3 farPoint = Unproject(r, proj, inverse, {screen.x, screen.y, farClipPlane});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const { return ScreenPointToRay(ViewportToScreenPoint(viewport)); }

}  // namespace Engine
