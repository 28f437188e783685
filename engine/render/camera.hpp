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
#include <memory>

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

class Camera : public Behaviour {
public:
    static Camera* main();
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

    Matrix4x4 worldToCameraMatrix() const;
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
};

}  // namespace Engine
