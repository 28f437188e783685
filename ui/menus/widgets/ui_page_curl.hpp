#pragma once
// UIPageCurl: turns one sheet of an interface book with the player's finger. A drag that starts on the
// book's right half curls the sheet from its bottom-right corner towards the left, one on the left half
// from its bottom-left corner towards the right. While the finger moves, the turning face is clipped by
// a rotated mask whose edge is the fold line and rotated about the curled corner; the corner never
// leaves the circles that keep the sheet attached at the spine. On release the sheet completes the turn
// or falls back (only when its corner is still very near the corner it came from) in a 0.3-second
// quadratic ease-out (UITween), and a completed turn raises OnFilp with the direction.
//
// All geometry is in the local 2D space of BookPanel (x right, y up, origin at its centre). Each face
// carries a canvas group. No shipped scene uses the component: a scene that wants a page turn places
// it on the book's object and wires the faces and masks.
//
// Authored fields: "BookPanel", "_oringinPosition", "mode" (0 RightToLeft, 1 LeftToRight),
// "ClippingPlane", "Shadow", "ShadowLTR", "back", "front" (Engine.UI.Image), "enableShadowEffect",
// "interactable".
#include <functional>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/math/vector2.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Kestrova::UI::Menus::Mission {

enum class FlipMode : int32_t { RightToLeft = 0, LeftToRight = 1 };

class UIPageCurl : public Engine::Behaviour,
                   public Engine::UI::IBeginDragHandler,
                   public Engine::UI::IDragHandler,
                   public Engine::UI::IEndDragHandler {
public:
    // Whether a curl may start; absent means allowed.
    using CanCurlDelegate = std::function<bool()>;

    void SetFront(Engine::UI::Image* image) { front = image; }
    void OnMouseDragRightPage();
    void OnMouseDragLeftPage();
    void DragRightPageToPoint(Engine::Vector2 point);
    void DragLeftPageToPoint(Engine::Vector2 point);
    void OnMouseRelease();
    void UpdateBookRTLToPoint(Engine::Vector2 followLocation);
    void UpdateBookLTRToPoint(Engine::Vector2 followLocation);
    Engine::Vector2 transformPointMousePosition(Engine::Vector2 mouseScreenPos) const;
    static void ShowPage(Engine::GameObject* page);

    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData&) override {}
    void OnEndDrag(Engine::UI::PointerEventData& e) override;
    void Start() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("BookPanel", &UIPageCurl::BookPanel)
            .Field("_oringinPosition", &UIPageCurl::_oringinPosition)
            .Field("mode", &UIPageCurl::mode)
            .Field("ClippingPlane", &UIPageCurl::ClippingPlane)
            .Field("Shadow", &UIPageCurl::Shadow)
            .Field("ShadowLTR", &UIPageCurl::ShadowLTR)
            .Field("enableShadowEffect", &UIPageCurl::enableShadowEffect)
            .Field("interactable", &UIPageCurl::interactable)
            .Field("back", &UIPageCurl::back)
            .Field("front", &UIPageCurl::front);
        t.Method("OnMouseDragRightPage", &UIPageCurl::OnMouseDragRightPage)
            .Method("OnMouseDragLeftPage", &UIPageCurl::OnMouseDragLeftPage)
            .Method("OnMouseRelease", &UIPageCurl::OnMouseRelease);
    }

    Engine::Ref<Engine::RectTransform> BookPanel;
    Engine::Ref<Engine::Transform> _oringinPosition;
    FlipMode mode = FlipMode::RightToLeft;
    Engine::Ref<Engine::UI::Image> ClippingPlane, Shadow, ShadowLTR;
    bool enableShadowEffect = true;
    bool interactable = true;
    CanCurlDelegate CanDragLeft, CanDragRight;
    Engine::Event<FlipMode> OnFilp;
    Engine::Ref<Engine::UI::Image> back, front;
    Engine::Ref<Engine::UI::Image> Left, Right;
    bool pageDragging = false;
    Engine::Ref<Engine::UI::Canvas> canvas;
    float radius1 = 0, radius2 = 0;
    Engine::Vector2 sb, st, ebr, ebl, c, f;

private:
    Engine::Vector2 Calc_C_Position(Engine::Vector2 followLocation) const;
    float Calc_T0_T1_Angle(Engine::Vector2 corner, Engine::Vector2 bookCorner, Engine::Vector2& t1) const;
    Engine::Vector3 World(Engine::Vector2 p) const;
    void ReleasePage();
    void TweenForward();
    void TweenBack();
    void Flip();
    // Eases f to `to` over 0.3 s (the object's UITween), laying out the curl at every value, then calls
    // `finish`.
    void TweenTo(Engine::Vector2 to, std::function<void()> finish);

    bool _onDrag = false;
};

}  // namespace Kestrova::UI::Menus::Mission

namespace Engine {
template <>
struct FieldIO<Kestrova::UI::Menus::Mission::FlipMode> : detail::RangedEnumIO<Kestrova::UI::Menus::Mission::FlipMode, 1> {};
}  // namespace Engine
