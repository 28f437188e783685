#include "engine/scene/transform.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine {
namespace {
Vector3 Mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Div(Vector3 a, Vector3 b) {
    return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f, b.z != 0 ? a.z / b.z : 0.0f};
}
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError(fmt::format("SetParent: \"{}\" cannot become a child of its own descendant \"{}\"", name(),
                                    parent->name()),
                        this);
        return;
    }
    GameObject* go = gameObject();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    World& w = World::Get();
    if (parent_)
        std::erase(parent_->children_, this);
    else
        w.RemoveRoot(go);
    parent_ = parent;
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
        set_position(worldPos);
        set_rotation(worldRot);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        localScale_ = Div(worldScale, parentScale);
    }
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : true;
    w.RefreshActive(go, parentActive);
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
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, item);
    };
    if (parent_) {
        move(parent_->children_, this);
    } else if (SceneData* s = World::Get().FindScene(gameObject()->sceneHandle_)) {
        move(s->roots(), gameObject());
        s->Reindex();
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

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

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    auto children = children_;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::set_position(Vector3 v) { localPosition_ = parent_ ? parent_->InverseTransformPoint(v) : v; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::set_rotation(Quaternion q) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const { return parent_ ? Mul(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    set_position(position);
    set_rotation(rotation);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 inParent = localPosition_ + localRotation_ * Mul(localScale_, p);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return Div(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 inParent = localRotation_ * Mul(localScale_, v);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return Div(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::World)
        set_position(position() + translation);
    else
        set_position(position() + TransformDirection(translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        localRotation_ = localRotation_ * q;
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
    set_position(point + q * (position() - point));
    set_rotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(dir, worldUp));
}

// ---- RectTransform ------------------------------------------------------------------------------------

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 current = offsetMin();
    Vector2 d{v.x - current.x, v.y - current.y};
    sizeDelta = {sizeDelta.x - d.x, sizeDelta.y - d.y};
    anchoredPosition = {anchoredPosition.x + d.x * (1 - pivot.x), anchoredPosition.y + d.y * (1 - pivot.y)};
}

void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 current = offsetMax();
    Vector2 d{v.x - current.x, v.y - current.y};
    sizeDelta = {sizeDelta.x + d.x, sizeDelta.y + d.y};
    anchoredPosition = {anchoredPosition.x + d.x * pivot.x, anchoredPosition.y + d.y * pivot.y};
}

RectTransform::RectValue RectTransform::rect() const {
    float pw = 0, ph = 0;
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) {
        RectValue pr = p->rect();
        pw = pr.width;
        ph = pr.height;
    }
    float w = pw * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = ph * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = 0;
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) {
        RectValue pr = p->rect();
        parentSize = axis == 0 ? pr.width : pr.height;
    }
    if (axis == 0)
        sizeDelta.x = size - parentSize * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize * (anchorMax.y - anchorMin.y);
}

}  // namespace Engine
