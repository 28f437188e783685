#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy. Children are ordered
// (sibling index). World values follow the parent chain: world = parent * local, with scale applied
// component-wise along the parent's axes (no shear).
//
// World values are cached. Every change of a local position, rotation, scale or of the parent marks the
// transform and its descendants stale (the marking stops at a node already stale, whose descendants are
// stale too, so repeated writes cost O(1) amortised); a read recomputes a stale node from its parent's
// cached values. A stale node's descendants are always stale, and a node whose `hasChanged` is false is
// never stale, which is what lets the marking stop early without missing a `hasChanged`.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace Engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;

    // Transforms come from slabs of their own, so the nodes of a hierarchy made at one time (a copy of a
    // prefab) lie side by side: the world-pose updates and the physics sync over a crowd walk far fewer
    // cache lines than with transforms strewn among the other components.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    Transform* parent() const { return parent_; }
    void set_parent(Transform* parent) { SetParent(parent, true); }
    // Keeps the world position, rotation and scale when `worldPositionStays`, else the local ones.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names separated by '/' ("Screens/Hub"), inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(Vector3 v) {
        localPosition_ = v;
        InvalidateWorld();
    }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(Quaternion q) {
        localRotation_ = q;
        InvalidateWorld();
    }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 v) {
        localScale_ = v;
        InvalidateWorld();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(Vector3 e) { set_localRotation(Quaternion::Euler(e)); }

    Vector3 position() const {
        if (!worldValid_) UpdateWorld();
        return localToWorld_.GetPosition();
    }
    void set_position(Vector3 v);
    Quaternion rotation() const {
        if (!worldValid_) UpdateWorld();
        return worldRotation_;
    }
    void set_rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    // The product of the local scales up the chain: exact while no ancestor combines a rotation with a
    // non-uniform scale, an approximation (the matrix's skew is dropped) otherwise.
    Vector3 lossyScale() const {
        if (!worldValid_) UpdateWorld();
        return worldScale_;
    }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    // Local space to world space, as a column-vector affine matrix (see matrix4x4.hpp): the product of
    // TRS(localPosition, localRotation, localScale) from the root down to this transform.
    Matrix4x4 localToWorldMatrix() const {
        if (!worldValid_) UpdateWorld();
        return localToWorld_;
    }
    // World space to local space. An axis whose scale is 0 somewhere up the chain maps to 0, as
    // InverseTransformPoint does, rather than making the whole matrix singular.
    Matrix4x4 worldToLocalMatrix() const {
        if (!worldToLocalValid_) UpdateWorldToLocal();
        return worldToLocal_;
    }

    // True when this transform or an ancestor changed (local position, rotation, scale or parent) since
    // game code last set it to false; a new transform starts with it true. Reads never set it.
    bool hasChanged() const { return hasChanged_; }
    void set_hasChanged(bool value);
    // Counts, over the whole process, the transforms that went from fresh to changed. Equal counts mean no
    // transform anywhere moved in between, so a service that mirrors transforms can skip its pass.
    static std::uint64_t changeCount() { return changeCount_; }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void set_forward(Vector3 v) { set_rotation(Quaternion::LookRotation(v)); }

    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    virtual bool isRectTransform() const { return false; }

private:
    friend class GameObject;
    friend class World;

    // Marks this transform and its descendants stale and changed. Code that writes localPosition_,
    // localRotation_, localScale_ or parent_ directly must call it afterwards.
    void InvalidateWorld();
    // Recomputes the cached world values from the parent's (recomputing stale ancestors first).
    void UpdateWorld() const;
    void UpdateWorldToLocal() const;

    inline static std::uint64_t changeCount_ = 0;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();

    // The cache. worldToLocalValid_ implies worldValid_; a stale node has only stale descendants.
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_;
    mutable bool worldValid_ = false;
    mutable bool worldToLocalValid_ = false;
    bool hasChanged_ = true;
};

// The transform of a UI node: anchors, pivot, anchored position and size, data only. `rect` is
// computed from the parent's rect (or from sizeDelta alone at the root). The rect fields do not enter
// the world position, rotation or scale (those come from the Transform's local values alone), so
// writing them invalidates no cached world value and leaves `hasChanged` as it is.
class RectTransform : public Transform {
public:
    struct RectValue {
        float x = 0, y = 0, width = 0, height = 0;
    };
    bool isRectTransform() const override { return true; }

    // Anchors, pivot and size are layout inputs: a write that changes one tells the layout listener.
    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 v) { Write(anchorMin_, v); }
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 v) { Write(anchorMax_, v); }
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v) { Write(pivot_, v); }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 v) { Write(sizeDelta_, v); }
    // Where the node stands; no layout reads it.
    Vector2 anchoredPosition{0, 0};

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void set_offsetMin(Vector2 v);
    void set_offsetMax(Vector2 v);
    // The rectangle in this node's own space (relative to its pivot).
    RectValue rect() const;
    void SetSizeWithCurrentAnchors(int axis, float size);

private:
    void Write(Vector2& field, Vector2 value);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

// What changed about a UI node for its layout: its rectangle (anchors, pivot, size), its list of children
// (one added, removed or moved), or its own activity.
enum class LayoutChange { Rect, Children, Activity };
// The layout service listens here (one listener; null for none). Called inside the change, with the
// node; the listener keeps no pointer past the call.
using LayoutListener = void (*)(Transform& node, LayoutChange change);
void SetLayoutListener(LayoutListener listener);
// Tells the listener of a change to a UI node (a Transform that is no RectTransform is ignored).
void NotifyLayout(Transform& node, LayoutChange change);

}  // namespace Engine
