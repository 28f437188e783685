#pragma once
// Engine::UI::ScrollRect: a viewport (its own rectangle) over a larger `content` (a child
// RectTransform). Dragging moves the content with the pointer; on release the content glides on with
// the drag's velocity, which decays by `decelerationRate` per second (velocity x rate^dt), and stops at
// the content's edges (clamped movement). The glide runs on unscaled time in LateUpdate, so it goes on
// while the game is paused with timeScale 0.
//
// normalizedPosition: (0, 0) shows the content's bottom left corner, (1, 1) its top right; an axis the
// content does not overflow stays 0.
//
// Authored fields: "content", "horizontal", "vertical", "inertia", "decelerationRate" (0.135).
#include "engine/core/event.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Engine::UI {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void set_content(RectTransform* c) { content_ = c; }
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 v) { velocity_ = v; }
    Vector2 normalizedPosition() const;
    void set_normalizedPosition(Vector2 p);
    bool dragging() const { return dragging_; }

    // Raised with the normalised position whenever the content moves.
    Event<Vector2> onValueChanged;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

    static void Reflect(auto& t) {
        t.Field("content", &ScrollRect::content_)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate);
    }

private:
    // How far the content may move from its place where its top left meets the viewport's.
    Vector2 Overflow() const;
    // Moves the content by `d` canvas units, clamped to its edges; answers the movement done.
    Vector2 MoveContent(Vector2 d);
    float ScreenScale() const;

    Ref<RectTransform> content_;
    Vector2 velocity_;
    Vector2 lastDragPosition_;
    Vector2 dragVelocity_;
    float lastDragTime_ = 0.0f;
    bool dragging_ = false;
};

}  // namespace Engine::UI
