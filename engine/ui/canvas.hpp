#pragma once
// Engine::UI::Canvas: the root of a tree of widgets. A screen-space canvas (overlay or camera) covers
// the whole screen: the layout pass sizes its RectTransform to the screen divided by the scale factor of
// its CanvasScaler. Canvases with a higher sort order lie on top (the UI raycast asks them first); a
// world-space canvas is not hit by the UI raycast. CanvasScaler: a constant scale factor, or one that
// scales a reference resolution to the screen, matching width (0) to height (1).
//
// Geometry: a widget's screen rectangle follows its RectTransform chain up to its canvas (anchors, pivot,
// size delta, anchored position and local scale; rotation is ignored). Transform positions of UI nodes
// do not take part.
//
// Authored fields: Canvas "renderMode" (0 ScreenSpaceOverlay, 1 ScreenSpaceCamera, 2 WorldSpace),
// "sortOrder", "overrideSorting", "sortingLayerName"; CanvasScaler "uiScaleMode" (0 ConstantPixelSize, 1 ScaleWithScreenSize), "scaleFactor",
// "referenceResolution", "matchWidthOrHeight".
#include <string>

#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"

namespace Engine::UI {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortOrder = 0;
    // A nested canvas that overrides the sorting draws by its own layer and order instead of its
    // parent's; both are kept as data for the widgets that lift a part of a screen over the rest.
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    // The camera a screen-space-camera canvas is drawn by; set by code (the crosshair's canvas).
    Ref<Camera> worldCamera;

    // The scale factor of the CanvasScaler on the same object (1 without one).
    float scaleFactor() const;
    bool isRootCanvas() const;
    // A screen-space root canvas takes the screen's size in canvas units (screen / scale factor); the
    // layout pass calls it every frame, and so does Awake.
    void FitToScreen();
    // Joins the canvases the layout pass fits to the screen.
    void Awake() override;

    static void Reflect(auto& t) {
        t.Field("renderMode", &Canvas::renderMode)
            .Field("sortOrder", &Canvas::sortOrder)
            .Field("overrideSorting", &Canvas::overrideSorting)
            .Field("sortingLayerName", &Canvas::sortingLayerName);
    }
};

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.0f;

    // The factor from canvas units to screen pixels for the current screen.
    float EffectiveScale() const;

    static void Reflect(auto& t) {
        t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .Field("scaleFactor", &CanvasScaler::scaleFactor)
            .Field("referenceResolution", &CanvasScaler::referenceResolution)
            .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }
};

// A rectangle on the screen in pixels, origin bottom left.
struct ScreenRect {
    Vector2 min;
    Vector2 max;
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
};

// Where a node stands on the screen: its pivot's place, screen pixels per local unit, and its rectangle
// in its own space. Computed from the parent's, so a walk down a tree costs one step per node.
struct RectFrame {
    Vector2 origin;
    Vector2 scale{1, 1};
    RectTransform::RectValue rect;
    ScreenRect screen() const;
};
RectFrame FrameOf(const RectTransform* rect);
RectFrame ChildFrame(const RectFrame& parent, const RectTransform* child);

// The node's rectangle on the screen (through its RectTransform chain; a node without a canvas above it
// is placed as if its root filled the screen).
ScreenRect GetScreenRect(const RectTransform* rect);
// The four corners in screen pixels (z 0): bottom left, top left, top right, bottom right.
void GetWorldCorners(const RectTransform* rect, Vector3 corners[4]);
// The nearest Canvas on the node or above it, enabled or not; nullptr when there is none.
Canvas* CanvasOf(const GameObject* go);

}  // namespace Engine::UI

namespace Engine {
template <>
struct FieldIO<UI::RenderMode> : detail::RangedEnumIO<UI::RenderMode, 2> {};
template <>
struct FieldIO<UI::ScaleMode> : detail::RangedEnumIO<UI::ScaleMode, 1> {};
}  // namespace Engine
