/*
 * Lays out a page curl from one followed point, f, and the corner c derived from it. Start
 * measures the book, and a drag then assigns the two faces and sets f, which Update eases towards
 * the pointer while pageDragging is set. On release a tween takes over f and runs the same layout
 * methods, ending either in Flip, which raises OnFilp, or in the clean-up of TweenBack. The mode
 * field selects the layout throughout, so it must match the faces held in Left and Right.
 */
#include "ui/menus/widgets/ui_page_curl.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "ui/menus/mission/ui_tween.hpp"

namespace Kestrova::UI::Menus::Mission {

namespace Mathf = Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr float kTurnSeconds = 0.3f;

// Null for an unset image. SetLocalRotationZ accepts that, but code that dereferences the result
// must check the image first.
Engine::Transform* T(const Engine::Ref<Engine::UI::Image>& image) { return image ? image->transform() : nullptr; }
void SetPivot(const Engine::Ref<Engine::UI::Image>& image, Vector2 pivot) {
    if (image && image->gameObject()->rectTransform()) image->gameObject()->rectTransform()->set_pivot(pivot);
}
void SetLocalRotationZ(Engine::Transform* t, float degrees) {
    if (t) t->set_localRotation(Engine::Quaternion::Euler(0, 0, degrees));
}
float AngleDegrees(Vector2 from, Vector2 to) { return Mathf::Atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg; }
}  // namespace

void UIPageCurl::ShowPage(Engine::GameObject* page) {
    if (!page) return;
    if (auto* group = page->GetComponent<Engine::UI::CanvasGroup>()) {
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
    }
}

void UIPageCurl::Start() {
    // The walk starts at this object and does not stop at the first match, so the outermost canvas
    // wins.
    for (Engine::Transform* t = transform(); t; t = t->parent())
        if (auto* found = t->gameObject()->GetComponent<Engine::UI::Canvas>()) canvas = found;
    if (!canvas) Engine::Debug::LogError("Book Must be a child to canvas diectly or indirectly", this);
    if (!BookPanel) return;
    const auto r = BookPanel->rect();
    const float w = r.width, h = r.height;
    // These are the foot of the spine, the two bottom corners and the top of the spine. For an 800
    // by 600 book they are (0, -300), (400, -300), (-400, -300) and (0, 300), with radii of 400
    // (page width) and about 721 (page diagonal). They are measured once, so a later resize of the
    // book is not followed.
    sb = {0, -h / 2};
    ebr = {w / 2, -h / 2};
    ebl = {-w / 2, -h / 2};
    st = {0, h / 2};
    radius1 = Vector2::Distance(sb, ebr);
    radius2 = std::sqrt((w / 2) * (w / 2) + h * h);
    // The mask is far larger than the book, 2200 by 3000 for 800 by 600, so that its fold edge
    // does the cutting and its other edges stay clear of the faces.
    if (ClippingPlane && ClippingPlane->gameObject()->rectTransform())
        ClippingPlane->gameObject()->rectTransform()->set_sizeDelta({2 * w + h, 5 * h});
    // Just inside the corner, because exactly on it the two points that define the fold coincide
    // and give no direction.
    f = ebl * 0.98f;
}

Vector3 UIPageCurl::World(Vector2 p) const { return BookPanel->TransformPoint({p.x, p.y, 0}); }

// Returns a point in BookPanel's local space. On an overlay canvas the screen position already
// serves as the world position; the other two modes need the main camera to convert it.
Vector2 UIPageCurl::transformPointMousePosition(Vector2 mouseScreenPos) const {
    Vector3 world{mouseScreenPos.x, mouseScreenPos.y, 0};
    const Engine::UI::RenderMode renderMode = canvas ? canvas->renderMode : Engine::UI::RenderMode::ScreenSpaceOverlay;
    Engine::Camera* camera = Engine::Camera::main();
    if (renderMode == Engine::UI::RenderMode::ScreenSpaceCamera && camera) {
        // The canvas's plane stands at the camera's default plane distance.
        world = camera->ScreenToWorldPoint({mouseScreenPos.x, mouseScreenPos.y, 100.0f});
    } else if (renderMode == Engine::UI::RenderMode::WorldSpace && camera && BookPanel) {
        const Vector3 a = World(ebr), b = World(ebl), top = World(st);
        const Vector3 normal = Vector3::Cross(b - a, top - a).normalized();
        const Vector2 pointer = Engine::Input::mousePosition();
        const Engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
        const float denominator = Vector3::Dot(normal, ray.direction);
        // The quotient is the distance along the ray to the book's plane. A ray almost parallel to
        // the plane would divide by nearly zero, so it is skipped.
        if (std::fabs(denominator) > 1e-6f) world = ray.origin + ray.direction * (Vector3::Dot(normal, a - ray.origin) / denominator);
    }
    if (!BookPanel) return {world.x, world.y};
    const Vector3 local = BookPanel->InverseTransformPoint(world);
    return {local.x, local.y};
}

void UIPageCurl::OnBeginDrag(Engine::UI::PointerEventData& e) {
    if (_onDrag) return;
    // Set before the checks, so a refused drag also blocks further begins until OnEndDrag. Its
    // release does nothing, because no curl has set pageDragging.
    _onDrag = true;
    if (!interactable) return;
    const Vector2 point = transformPointMousePosition(e.position);
    if (point.x > 0) {
        if (!CanDragRight || CanDragRight()) OnMouseDragRightPage();
    } else if (!CanDragLeft || CanDragLeft()) {
        OnMouseDragLeftPage();
    }
}

void UIPageCurl::OnEndDrag(Engine::UI::PointerEventData&) {
    if (!_onDrag) return;
    if (interactable) ReleasePage();
    _onDrag = false;
}

void UIPageCurl::OnMouseRelease() {
    if (interactable) ReleasePage();
}

// In both directions front is the face that lies flat and back is the one that turns; only their
// Left and Right roles swap.
void UIPageCurl::OnMouseDragRightPage() {
    Left = front;
    Right = back;
    Engine::SetActiveIfPresent(Left, true);
    Engine::SetActiveIfPresent(Right, true);
    DragRightPageToPoint(transformPointMousePosition(Engine::Input::mousePosition()));
}

void UIPageCurl::OnMouseDragLeftPage() {
    Left = back;
    Right = front;
    Engine::SetActiveIfPresent(Left, true);
    Engine::SetActiveIfPresent(Right, true);
    DragLeftPageToPoint(transformPointMousePosition(Engine::Input::mousePosition()));
}

void UIPageCurl::DragRightPageToPoint(Vector2 point) {
    if (!BookPanel || !ClippingPlane || !Left || !Right) return;
    mode = FlipMode::RightToLeft;
    pageDragging = true;
    f = point;
    SetPivot(ClippingPlane, {1, 0.35f});
    ShowPage(Left->gameObject());
    SetPivot(Left, {0, 0});
    SetLocalRotationZ(T(Left), 0);
    ShowPage(Right->gameObject());
    SetPivot(Right, {0, 0});
    SetLocalRotationZ(T(Right), 0);
    if (enableShadowEffect) Engine::SetActiveIfPresent(Shadow, true);
    Engine::SetActiveIfPresent(ClippingPlane, true);
    UpdateBookRTLToPoint(f);
}

void UIPageCurl::DragLeftPageToPoint(Vector2) {
    if (!BookPanel || !ClippingPlane || !Left || !Right) return;
    // The curl starts where f stands and catches up with the finger through the per-frame smoothing.
    pageDragging = true;
    mode = FlipMode::LeftToRight;
    SetPivot(ClippingPlane, {0, 0.35f});
    Engine::SetActiveIfPresent(ClippingPlane, true);
    ShowPage(Right->gameObject());
    SetLocalRotationZ(T(Right), 0);
    T(Right)->SetAsFirstSibling();
    ShowPage(Left->gameObject());
    Engine::SetActiveIfPresent(Left, true);
    SetPivot(Left, {1, 0});
    SetLocalRotationZ(T(Left), 0);
    if (enableShadowEffect) Engine::SetActiveIfPresent(ShadowLTR, true);
    UpdateBookLTRToPoint(f);
}

void UIPageCurl::Update() {
    if (!pageDragging || !BookPanel) return;
    const Vector2 target = transformPointMousePosition(Engine::Input::mousePosition());
    // Covers a share of the remaining gap each frame, about a sixth at 60 frames per second. The
    // cap makes frames of 0.1 s or longer land on the target instead of overshooting it.
    f = f + (target - f) * std::min(1.0f, 10.0f * Engine::Time::deltaTime());
    if (mode == FlipMode::RightToLeft) UpdateBookRTLToPoint(f);
    else UpdateBookLTRToPoint(f);
}

// Limits the point first to a page width from the foot of the spine, then to a page diagonal from
// its top. In an 800 by 600 book (0, -900) becomes (0, -700), then about (0, -421).
Vector2 UIPageCurl::Calc_C_Position(Vector2 followLocation) const {
    Vector2 corner = followLocation;
    const float a = Mathf::Atan2(followLocation.y - sb.y, followLocation.x - sb.x);
    if (!(Vector2::Distance(followLocation, sb) < radius1)) corner = sb + Vector2{std::cos(a), std::sin(a)} * radius1;
    const float b = Mathf::Atan2(corner.y - st.y, corner.x - st.x);
    if (Vector2::Distance(corner, st) > radius2) corner = st + Vector2{std::cos(b), std::sin(b)} * radius2;
    return corner;
}

// The fold is the perpendicular bisector between the corner's resting place and its dragged place:
// t0 is their midpoint and t1 the point where the fold meets the bottom edge. With bookCorner
// (400, -300) and corner (0, -100), t0 is (200, -200), t1 is (150, -300) and the angle is about
// -116.6 degrees.
float UIPageCurl::Calc_T0_T1_Angle(Vector2 corner, Vector2 bookCorner, Vector2& t1) const {
    const Vector2 t0 = (corner + bookCorner) / 2.0f;
    const float theta = Mathf::Atan2(bookCorner.y - t0.y, bookCorner.x - t0.x);
    float t1x = t0.x - (bookCorner.y - t0.y) * std::tan(theta);
    // The fold stays on the corner's side of the spine.
    if ((bookCorner.x < sb.x && t1x > sb.x) || (bookCorner.x > sb.x && t1x < sb.x)) t1x = sb.x;
    t1 = {t1x, sb.y};
    return AngleDegrees(t0, t1);
}

void UIPageCurl::UpdateBookRTLToPoint(Vector2 followLocation) {
    if (!BookPanel || !ClippingPlane || !Left || !Right) return;
    mode = FlipMode::RightToLeft;
    f = followLocation;
    Engine::Transform* clip = ClippingPlane->transform();
    if (enableShadowEffect && Shadow) {
        T(Shadow)->SetParent(clip, true);
        T(Shadow)->set_localPosition(Vector3::zero());
        SetLocalRotationZ(T(Shadow), 0);
    }
    T(Right)->SetParent(clip, true);
    // The flat face leaves the mask before the mask moves and rejoins it afterwards; otherwise it
    // would be carried along with the fold.
    T(Left)->SetParent(BookPanel.get(), true);
    c = Calc_C_Position(followLocation);
    Vector2 t1;
    const float alpha = Calc_T0_T1_Angle(c, ebr, t1);
    SetPivot(ClippingPlane, {1, 0.35f});
    // The direction from t0 to t1 reverses when t0 lies below the bottom edge, so both cases are
    // brought to one tilt: -116.6 and 63.4 both give -26.6 degrees.
    const float beta = (alpha >= -90 ? alpha - 180 : alpha) + 90;
    clip->set_rotation(BookPanel->rotation() * Engine::Quaternion::Euler(0, 0, beta));
    clip->set_position(World(t1));
    T(Right)->set_position(World(c));
    // The face's bottom-left pivot sits on c and its bottom edge points at t1. Subtracting beta
    // cancels the rotation inherited from the mask.
    SetLocalRotationZ(T(Right), AngleDegrees(c, t1) - beta);
    T(Left)->SetParent(clip, true);
    T(Left)->SetAsFirstSibling();
    if (enableShadowEffect && Shadow) T(Shadow)->SetParent(T(Right), true);
}

void UIPageCurl::UpdateBookLTRToPoint(Vector2 followLocation) {
    if (!BookPanel || !ClippingPlane || !Left || !Right) return;
    mode = FlipMode::LeftToRight;
    f = followLocation;
    Engine::Transform* clip = ClippingPlane->transform();
    if (enableShadowEffect && ShadowLTR) {
        T(ShadowLTR)->SetParent(clip, true);
        T(ShadowLTR)->set_localPosition(Vector3::zero());
        SetLocalRotationZ(T(ShadowLTR), 0);
    }
    T(Left)->SetParent(clip, true);
    T(Right)->SetParent(BookPanel.get(), true);
    c = Calc_C_Position(followLocation);
    Vector2 t1;
    const float alpha = Calc_T0_T1_Angle(c, ebl, t1);
    const float beta = (alpha < 0 ? alpha + 180 : alpha) - 90;
    clip->set_rotation(BookPanel->rotation() * Engine::Quaternion::Euler(0, 0, beta));
    clip->set_position(World(t1));
    T(Left)->set_position(World(c));
    // Here the pivot is the bottom-right corner, so the bottom edge runs the opposite way from it,
    // hence the extra 180 degrees.
    SetLocalRotationZ(T(Left), AngleDegrees(c, t1) - 180 - beta);
    T(Right)->SetParent(clip, true);
    T(Right)->SetAsFirstSibling();
    if (enableShadowEffect && ShadowLTR) T(ShadowLTR)->SetParent(T(Left), true);
}

void UIPageCurl::ReleasePage() {
    if (!pageDragging) return;
    pageDragging = false;
    const float dL = Vector2::Distance(c, ebl);
    const float dR = Vector2::Distance(c, ebr);
    if (front && _oringinPosition) {
        front->transform()->set_position(_oringinPosition->position());
        front->transform()->set_rotation(_oringinPosition->rotation());
    }
    // Along the bottom edge the limit is a sixth of the book's width. Turning left to right at
    // width 800, a corner 100 from the left falls back (100 < 140), while one at 150 completes the
    // turn (150 > 130).
    if ((dL < 0.2f * dR && mode == FlipMode::LeftToRight) || (dL > 5.0f * dR && mode == FlipMode::RightToLeft)) TweenBack();
    else TweenForward();
}

void UIPageCurl::TweenTo(Vector2 to, std::function<void()> finish) {
    UITween::ValueTo(*gameObject(), {f.x, f.y, 0}, {to.x, to.y, 0}, kTurnSeconds,
                     [this](Vector3 value) {
                         if (!Left || !Right) return;
                         // The layout methods store each value in f, so f follows the tween.
                         if (mode == FlipMode::RightToLeft) UpdateBookRTLToPoint({value.x, value.y});
                         else UpdateBookLTRToPoint({value.x, value.y});
                     },
                     std::move(finish));
}

void UIPageCurl::TweenForward() {
    TweenTo((mode == FlipMode::LeftToRight ? ebr : ebl) * 0.98f, [this] { Flip(); });
}

void UIPageCurl::Flip() {
    pageDragging = false;
    Engine::SetActiveIfPresent(Left, false);
    Engine::SetActiveIfPresent(Right, false);
    if (Left) T(Left)->SetParent(BookPanel.get(), true);
    // A left-page drag moved this pivot to the bottom-right corner.
    SetPivot(Left, {0, 0});
    if (Right) T(Right)->SetParent(BookPanel.get(), true);
    Engine::SetActiveIfPresent(Shadow, false);
    Engine::SetActiveIfPresent(ShadowLTR, false);
    Engine::SetActiveIfPresent(ClippingPlane, false);
    // Raised after the faces, shadows and mask are hidden, so listeners see the book at rest.
    OnFilp.Invoke(mode);
    // A left-page drag starts from wherever f stands, and this turn has just left it at the right
    // corner.
    if (mode == FlipMode::LeftToRight) f = ebl * 0.98f;
}

void UIPageCurl::TweenBack() {
    const bool rightToLeft = mode == FlipMode::RightToLeft;
    // The direction is captured at release, so the turning face is the one hidden while the flat
    // one stays visible. OnFilp is not raised.
    TweenTo((rightToLeft ? ebr : ebl) * 0.98f, [this, rightToLeft] {
        if (Right) T(Right)->SetParent(BookPanel.get(), true);
        if (Left) T(Left)->SetParent(BookPanel.get(), true);
        Engine::SetActiveIfPresent(rightToLeft ? Right : Left, false);
        SetPivot(Left, {0, 0});
        Engine::SetActiveIfPresent(Shadow, false);
        Engine::SetActiveIfPresent(ShadowLTR, false);
    });
}

}  // namespace Kestrova::UI::Menus::Mission
