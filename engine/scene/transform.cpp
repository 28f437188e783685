/*
 * Keeps a tree of transforms whose world matrix, rotation and scale are cached and recomputed only
 * when read, and adds the rectangle arithmetic of UI nodes on top. A write to a local value goes
 * through InvalidateWorld, which marks the subtree stale; the next read runs UpdateWorld, or
 * UpdateWorldToLocal for the inverse, and each brings stale ancestors up to date first.
 * World-space setters convert into the parent's space and then write the local value, so they
 * share that one path. Reparenting, reordering and rectangle writes also report to a single layout
 * listener through NotifyLayout. Storage for the nodes comes from pooled slabs guarded by a mutex,
 * while the caches themselves have no lock.
 */
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>

#include <fmt/format.h>

#include "engine/scene/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine {
namespace {
Vector3 Mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A zero divisor gives 0 instead of infinity. SetParent relies on this: world scale 6 under a
// parent of scale 2 becomes local 3, and under a parent flattened to 0 it becomes local 0.
Vector3 Div(Vector3 a, Vector3 b) {
    return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f, b.z != 0 ? a.z / b.z : 0.0f};
}
float Reciprocal(float s) { return s != 0 ? 1.0f / s : 0.0f; }

// a * b for affine matrices (bottom row 0 0 0 1): the 3x4 part only, a quarter of the full product.
Matrix4x4 AffineProduct(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 3; ++row) {
            float sum = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col);
            // Points carry an implied fourth coordinate of 1 and directions 0, so a's translation
            // enters the last column only.
            r(row, col) = col == 3 ? sum + a(row, 3) : sum;
        }
    }
    r(3, 3) = 1.0f;
    return r;
}

// The inverse of TRS(t, q, s): S^-1 * R^-1 * T(-t), with an axis of scale 0 mapped to 0 (row of zeros).
Matrix4x4 InverseTRS(Vector3 t, Quaternion q, Vector3 s) {
    // Quaternion::Inverse rather than a transpose, so that a slightly unnormalised rotation maps points
    // exactly as InverseTransformDirection does.
    Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Inverse(q));
    Vector3 inv{Reciprocal(s.x), Reciprocal(s.y), Reciprocal(s.z)};
    // Scaling the rows, not the columns, multiplies S^-1 from the left, so the rotation is undone
    // before the scale.
    for (int col = 0; col < 3; ++col) {
        r(0, col) *= inv.x;
        r(1, col) *= inv.y;
        r(2, col) *= inv.z;
    }
    // Needs the rows already scaled, since the translation must pass through S^-1 * R^-1 too. With
    // t.x = 10, scale 2 and no rotation, r(0,0) is 0.5 and back.x is -5, so a point at 14 maps to
    // 0.5 * 14 - 5 = 2, and forward again 2 * 2 + 10 = 14.
    Vector3 back = r.MultiplyVector(-t);
    r(0, 3) = back.x;
    r(1, 3) = back.y;
    r(2, 3) = back.z;
    return r;
}
}  // namespace

namespace {

// One free list per object size (a transform, a UI transform), refilled a slab at a time; slabs live as
// long as the process. Address sanitizer builds use the ordinary allocator, which checks every use.
class TransformSlabs {
public:
    void* Take(std::size_t size) {
        std::lock_guard lock(mutex_);
        Node*& free = FreeList(size);
        if (free == nullptr) Refill(free, size);
        Node* node = free;
        free = node->next;
        return node;
    }
    // The block goes to the head of its list and is the next one handed out. `size` must be the
    // size passed to Take, because it alone selects the list.
    void Give(void* p, std::size_t size) {
        std::lock_guard lock(mutex_);
        Node*& free = FreeList(size);
        Node* node = static_cast<Node*>(p);
        node->next = free;
        free = node;
    }
    // Sizes are matched exactly; a derived class of another size goes to the ordinary allocator.
    static bool Pooled(std::size_t size) { return size == sizeof(Transform) || size == sizeof(RectTransform); }

private:
    // The link lives inside the free block itself, so it overwrites the first bytes of a returned
    // object and costs no extra memory.
    struct Node {
        Node* next;
    };
    static constexpr std::size_t kPerSlab = 64;
    static constexpr std::size_t kAlign = alignof(std::max_align_t);

    // Whatever is not the size of a Transform lands in the second list, so callers must have
    // checked Pooled first.
    Node*& FreeList(std::size_t size) { return size == sizeof(Transform) ? transforms_ : rects_; }
    void Refill(Node*& free, std::size_t size) {
        // Rounds up to a multiple of kAlign so that each block in the slab stays aligned: with
        // kAlign 16, a size of 300 gives (300 + 15) / 16 = 19 units, or 304 bytes.
        const std::size_t stride = (size + kAlign - 1) / kAlign * kAlign;
        slabs_.push_back(std::make_unique<std::byte[]>(stride * kPerSlab));
        std::byte* base = slabs_.back().get();
        // Handed out in address order.
        for (std::size_t i = kPerSlab; i-- > 0;) {
            Node* node = reinterpret_cast<Node*>(base + i * stride);
            node->next = free;
            free = node;
        }
    }

    std::mutex mutex_;
    Node* transforms_ = nullptr;
    Node* rects_ = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> slabs_;
};

TransformSlabs& Slabs() {
    static TransformSlabs* slabs = new TransformSlabs();  // never destroyed: transforms may outlive statics
    return *slabs;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUseSlabs = false;
#else
constexpr bool kUseSlabs = true;
#endif

}  // namespace

// RectTransform inherits this operator and arrives with its own size. The test must stay identical
// to the one in operator delete, or a block would go back to an allocator it did not come from.
void* Transform::operator new(std::size_t size) {
    if (!kUseSlabs || !TransformSlabs::Pooled(size)) return ::operator new(size);
    return Slabs().Take(size);
}

void Transform::operator delete(void* p, std::size_t size) noexcept {
    if (p == nullptr) return;
    if (!kUseSlabs || !TransformSlabs::Pooled(size)) return ::operator delete(p);
    Slabs().Give(p, size);
}

void Transform::InvalidateWorld() {
    // A stale node has only stale descendants, and a stale node has hasChanged true (clearing it makes
    // the node fresh first), so there is nothing below to mark.
    if (!worldValid_) return;
    // Counts one per node that goes from fresh to stale: moving a fresh node with two fresh,
    // childless children adds 3, and moving it again before any read adds nothing.
    ++changeCount_;
    worldValid_ = false;
    // Cleared together with the forward flag, so that a valid inverse still implies a valid world
    // matrix.
    worldToLocalValid_ = false;
    hasChanged_ = true;
    for (Transform* child : children_) child->InvalidateWorld();
}

void Transform::UpdateWorld() const {
    // The columns of TRS(local): the scaled local axes turned by the local rotation, and the position.
    // A node not turned from its parent (most bones and holders are not) has the parent's axes scaled:
    // the rotation and its products with zeros would come to the same values.
    const Quaternion& q = localRotation_;
    // An exact test is enough: a rotation that only comes close to identity takes the general
    // branch.
    const bool unturned = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
    const Vector3 s = localScale_;
    Vector3 axes[3];
    Vector3 origin = localPosition_;
    if (parent_) {
        // Recurses up to the nearest fresh ancestor, so after the call the chain above is fresh as
        // well. Marking a node fresh under a stale parent would make InvalidateWorld stop at that
        // parent and miss this node.
        if (!parent_->worldValid_) parent_->UpdateWorld();
        const Matrix4x4& p = parent_->localToWorld_;
        if (unturned) {
            axes[0] = {p(0, 0) * s.x, p(1, 0) * s.x, p(2, 0) * s.x};
            axes[1] = {p(0, 1) * s.y, p(1, 1) * s.y, p(2, 1) * s.y};
            axes[2] = {p(0, 2) * s.z, p(1, 2) * s.z, p(2, 2) * s.z};
            worldRotation_ = parent_->worldRotation_;
        } else {
            axes[0] = p.MultiplyVector(q * Vector3(s.x, 0, 0));
            axes[1] = p.MultiplyVector(q * Vector3(0, s.y, 0));
            axes[2] = p.MultiplyVector(q * Vector3(0, 0, s.z));
            worldRotation_ = parent_->worldRotation_ * q;
        }
        // The local position passes through the parent's full matrix, scale included: under an
        // unrotated parent at x = 10 with scale 2, local x = 1 ends at 12.
        origin = p.MultiplyPoint3x4(origin);
        worldScale_ = Mul(parent_->worldScale_, s);
    } else {
        if (unturned) {
            axes[0] = {s.x, 0, 0};
            axes[1] = {0, s.y, 0};
            axes[2] = {0, 0, s.z};
        } else {
            axes[0] = q * Vector3(s.x, 0, 0);
            axes[1] = q * Vector3(0, s.y, 0);
            axes[2] = q * Vector3(0, 0, s.z);
        }
        worldRotation_ = q;
        worldScale_ = s;
    }
    localToWorld_ = Matrix4x4({axes[0].x, axes[0].y, axes[0].z, 0}, {axes[1].x, axes[1].y, axes[1].z, 0},
                              {axes[2].x, axes[2].y, axes[2].z, 0}, {origin.x, origin.y, origin.z, 1});
    worldValid_ = true;
}

void Transform::UpdateWorldToLocal() const {
    // Computed after the forward cache so that a fresh inverse never sits on a stale node.
    if (!worldValid_) UpdateWorld();
    Matrix4x4 local = InverseTRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        if (!parent_->worldToLocalValid_) parent_->UpdateWorldToLocal();
        // The parent's inverse is the right-hand factor because a world point must first enter the
        // parent's space and only then this node's.
        worldToLocal_ = AffineProduct(local, parent_->worldToLocal_);
    } else {
        worldToLocal_ = local;
    }
    worldToLocalValid_ = true;
}

void Transform::set_hasChanged(bool value) {
    // A node that reads false must be fresh, so that the next change above it reaches it.
    if (!value && !worldValid_) UpdateWorld();
    hasChanged_ = value;
}

// Moves the node between child lists or scene roots, then restores the world pose if asked, and
// leaves activity callbacks for last, when the hierarchy is consistent again. Setting the current
// parent again does nothing, and a parent inside this subtree is refused with a log, since it
// would close a cycle that the upward walks could never leave.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError(fmt::format("SetParent: \"{}\" cannot become a child of its own descendant \"{}\"", name(),
                                    parent->name()),
                        this);
        return;
    }
    GameObject* go = gameObject();
    // Read before parent_ changes, as these values come from the old chain. The reads also make
    // the node fresh, so the InvalidateWorld below really marks it and counts the change.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    World& w = World::Get();
    if (parent_) {
        std::erase(parent_->children_, this);
        // The listener runs mid-move here: the node has left the old parent's list, but its
        // parent_ still points there.
        NotifyLayout(*parent_, LayoutChange::Children);
    } else {
        w.RemoveRoot(go);
    }
    parent_ = parent;
    InvalidateWorld();
    // A node that becomes a root stays in its current scene; otherwise the whole subtree takes the
    // new parent's scene handle.
    int sceneHandle = parent ? parent->gameObject()->sceneHandle_ : go->sceneHandle_;
    std::function<void(Transform*)> setScene = [&](Transform* t) {
        t->gameObject()->sceneHandle_ = sceneHandle;
        for (Transform* c : t->children_) setScene(c);
    };
    setScene(this);
    if (parent)
        parent->children_.push_back(this);
    else
        w.AddRoot(go);
    if (worldPositionStays) {
        // Each setter converts through the new parent, so parent_ must already be switched. The
        // scale is divided by component, which restores lossyScale unless a parent scale component
        // is 0.
        set_position(worldPos);
        set_rotation(worldRot);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        set_localScale(Div(worldScale, parentScale));
    }
    // A root has no parent to switch it off, so it counts as having an active one.
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : true;
    // Callbacks of the activity change may destroy either node.
    Ref<Transform> self(this), newParent(parent);
    w.RefreshActive(go, parentActive);
    if (newParent) NotifyLayout(*newParent, LayoutChange::Children);
    if (self) NotifyLayout(*self, LayoutChange::Rect);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError(fmt::format("Transform child out of bounds: {} of {} on \"{}\"", index, childCount(), name()));
        return nullptr;
    }
    return children_[index];
}

// Roots are ordered by their scene's root list. A root whose scene or list entry is not found
// answers 0, the same as a first root.
int Transform::GetSiblingIndex() const {
    if (!parent_) {
        SceneData* s = World::Get().FindScene(gameObject()->sceneHandle_);
        if (!s) return 0;
        auto it = std::find(s->roots().begin(), s->roots().end(), gameObject());
        return it == s->roots().end() ? 0 : static_cast<int>(it - s->roots().begin());
    }
    auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the removal, so the largest valid index is the last place and `index`
        // means the final position: in A, B, C, moving A to 1 leaves B, C and gives B, A, C.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, item);
    };
    if (parent_) {
        move(parent_->children_, this);
        NotifyLayout(*parent_, LayoutChange::Children);
    } else if (SceneData* s = World::Get().FindScene(gameObject()->sceneHandle_)) {
        move(s->roots(), gameObject());
        s->Reindex();
    }
}

void Transform::SetAsLastSibling() {
    // Any index beyond the end works, because SetSiblingIndex clamps it.
    SetSiblingIndex(1 << 30);
}

// Takes the first child matching each part and never backtracks, so with two children of the same
// name only the first one's subtree is searched. An empty path gives nullptr, and a trailing '/'
// is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// A node counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // Iterates over a copy, because SetParent erases each child from children_ during the loop.
    auto children = children_;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

// Where the parent's scale is 0 on an axis, the inverse maps that axis to 0, so the local
// coordinate becomes 0 whatever `v` holds.
void Transform::set_position(Vector3 v) { set_localPosition(parent_ ? parent_->InverseTransformPoint(v) : v); }

void Transform::set_rotation(Quaternion q) {
    // World rotation is parent * local, so the local one is the parent's inverse times q, in that
    // order.
    set_localRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    set_position(position);
    set_rotation(rotation);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::World)
        set_position(position() + translation);
    else
        set_position(position() + TransformDirection(translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the node's own axes; the left-hand product in the other
    // branch turns about the world's.
    if (relativeTo == Space::Self)
        set_localRotation(localRotation_ * q);
    else
        set_rotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        set_rotation(rotation() * Quaternion::AngleAxis(angle, axis));
    else
        set_rotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the pivot point: at x = 3, half a turn about the y axis through x = 1
    // takes the offset 2 to -2 and the position to -1.
    set_position(point + q * (position() - point));
    set_rotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    // Within about 1e-6 units of the target there is no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(dir, worldUp));
}

// ---- RectTransform ------------------------------------------------------------------------------------

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta_.x * pivot_.x, anchoredPosition.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower corner while the upper one stays. With position 0, size 100 and pivot 0.5 the
// edges are -50 and 50; setting -70 gives d = -20, position -10 and size 120, hence edges -70 and
// 50. The position is written first, so the listener called by set_sizeDelta sees both new values.
void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 current = offsetMin();
    Vector2 d{v.x - current.x, v.y - current.y};
    anchoredPosition = {anchoredPosition.x + d.x * (1 - pivot_.x), anchoredPosition.y + d.y * (1 - pivot_.y)};
    set_sizeDelta({sizeDelta_.x - d.x, sizeDelta_.y - d.y});
}

void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 current = offsetMax();
    Vector2 d{v.x - current.x, v.y - current.y};
    // Weighted by the pivot rather than 1 - pivot, which is what keeps the lower corner in place.
    anchoredPosition = {anchoredPosition.x + d.x * pivot_.x, anchoredPosition.y + d.y * pivot_.y};
    set_sizeDelta({sizeDelta_.x + d.x, sizeDelta_.y + d.y});
}

// Walks up the parents on every call, with nothing cached. Under a parent that is no RectTransform
// the anchors add nothing and the size is sizeDelta.
RectTransform::RectValue RectTransform::rect() const {
    float pw = 0, ph = 0;
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) {
        RectValue pr = p->rect();
        pw = pr.width;
        ph = pr.height;
    }
    // The anchors claim a share of the parent and sizeDelta is added to it: parent 400, anchors 0
    // to 1 and sizeDelta -20 give 380, and with pivot 0.5 x starts at -190.
    float w = pw * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = ph * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = 0;
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) {
        RectValue pr = p->rect();
        parentSize = axis == 0 ? pr.width : pr.height;
    }
    Vector2 next = sizeDelta_;
    // Solves the width formula in rect() for sizeDelta: for size 300 in a parent of 400 with
    // anchors 0.25 to 0.75, 300 - 200 = 100. An axis other than 0 means height.
    if (axis == 0)
        next.x = size - parentSize * (anchorMax_.x - anchorMin_.x);
    else
        next.y = size - parentSize * (anchorMax_.y - anchorMin_.y);
    set_sizeDelta(next);
}

void RectTransform::Write(Vector2& field, Vector2 value) {
    // An equal value returns without notifying, so a listener that writes back the same result
    // does not trigger itself again.
    if (field == value) return;
    field = value;
    NotifyLayout(*this, LayoutChange::Rect);
}

namespace {
LayoutListener layoutListener = nullptr;
}  // namespace

void SetLayoutListener(LayoutListener listener) { layoutListener = listener; }

void NotifyLayout(Transform& node, LayoutChange change) {
    // The listener runs synchronously, so callers notify only after storing the value or list it
    // will read.
    if (layoutListener && node.isRectTransform()) layoutListener(node, change);
}

}  // namespace Engine
