#pragma once
// A camera, data only: nothing is drawn. `main()` is the first enabled camera on an active object tagged
// "MainCamera" (scene order, then hierarchy order), as game code expects of the main camera.
//
// Projections use real matrices: `worldToCameraMatrix` is the inverse of the camera's position and
// rotation with Z flipped (camera space looks down -Z), `projectionMatrix` the perspective (or
// orthographic) projection of the GL convention. Screen points are pixels from the bottom left of the
// screen (or of the target texture), inside the camera's `rect` (a viewport fraction); their z is the
// distance in metres in front of the camera along its forward axis.
//
// Authored fields: "fieldOfView" (vertical degrees), "nearClipPlane", "farClipPlane", "depth",
// "cullingMask", "rect" ([x, y, width, height] as fractions), "orthographic", "orthographicSize".
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/matrix4x4.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/game_object.hpp"

namespace Engine {

template <>
struct FieldIO<Rect> {
    static bool Read(const FieldValue& j, Rect& r, FieldContext&, std::string& e) {
        float v[4];
        if (!detail::ReadFloats(j, v, 4, e)) return false;
        r = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static void Copy(Rect& t, const Rect& s, const RemapFunction&) { t = s; }
};

// A behaviour told before its object's renderer is drawn by a camera (OnWillRenderObject, with
// Camera::current() the camera) and, on a camera's own object, before that camera renders
// (OnPreRender). A notice never re-enters itself: a renderer drawn again from inside its own notice
// (a mirror rendering its reflection) is not told a second time.
class RenderNotice : public Behaviour {
public:
    RenderNotice();
    virtual void OnWillRenderObject() {}
    virtual void OnPreRender() {}

private:
    friend class Camera;
    bool notifying_ = false;
};

// Back-face culling, flipped while a mirrored view renders.
namespace GL {
bool invertCulling();
void set_invertCulling(bool invert);
}  // namespace GL

class Camera : public Behaviour {
public:
    // One rendering: the camera's object name, its target texture's name ("" for the screen), the
    // culling it rendered with and the frame.
    struct RenderRecord {
        std::string camera;
        std::string target;
        bool invertCulling = false;
        int frame = 0;
    };
    static constexpr std::size_t kRenderHistory = 256;

    static Camera* main();
    // The camera rendering now (inside its notices), else none.
    static Camera* current();
    // The latest renderings (bounded) and the count since the engine's last reset ("Render.Cameras").
    static const std::deque<RenderRecord>& renders();
    static std::int64_t renderTotal();
    // Every enabled camera on an active object, by depth (lower first), then world order.
    static std::vector<Camera*> allCameras();

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;  // metres
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int cullingMask = -1;
    Rect rect{0, 0, 1, 1};
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height, metres
    // Renders into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    // The camera's viewport in pixels of its target (the screen or the texture).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // The transform's view unless set; set stays until ResetWorldToCameraMatrix.
    Matrix4x4 worldToCameraMatrix() const;
    void set_worldToCameraMatrix(const Matrix4x4& m) { worldToCamera_ = m; }
    void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }

    // Takes every setting of `other` (view, clipping, depth, mask, viewport, projection, target) and
    // its object's position and rotation, as a camera copying another one does.
    void CopyFrom(const Camera& other);
    // Renders now, also when disabled: the renderers' notices, the camera's own, its image effects
    // and a record. The frame's render phase calls it for every enabled camera.
    void Render();
    int renderCount() const { return renderCount_; }
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point (z ignored).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    static void Reflect(auto& t) {
        t.Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("depth", &Camera::depth)
            .Field("cullingMask", &Camera::cullingMask)
            .Field("rect", &Camera::rect)
            .Field("orthographic", &Camera::orthographic)
            .Field("orthographicSize", &Camera::orthographicSize);
    }

private:
    std::optional<Matrix4x4> worldToCamera_;
    int renderCount_ = 0;
};

namespace Graphics {
// Makes the frame's render phase run (cameras' notices and image effects); idempotent.
void EnsureRenderPhase();
}  // namespace Graphics

}  // namespace Engine
