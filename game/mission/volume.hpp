#pragma once
// Volume: a box in the volume object's local coordinates, used as a space to stay in or to place things
// in. Center is the box's centre in world space (the wanderers read it so); RandomPoint lies on the box's
// own diagonal with no transform applied, while Contains tests a world point against the transformed box.
#include "engine/math/bounds.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/behaviour.hpp"

class Volume final : public Engine::Behaviour {
public:
    Engine::Vector3 Center() const;
    const Engine::Bounds& RawBounds() const { return _bounds; }
    Engine::Bounds TransformedBound() const { return Engine::Bounds(Center(), _bounds.size()); }
    float GroundArea() const { return _bounds.size().x * _bounds.size().z; }
    Engine::Vector3 RandomPoint() const;
    bool Contains(Engine::Vector3 point) const;
    void SetBounds(const Engine::Bounds& bounds) { _bounds = bounds; }

    static void Reflect(auto& t) {
        t.Field("_center", &Volume::_authoredCenter).Field("_size", &Volume::_authoredSize);
    }

    void Awake() override { _bounds = Engine::Bounds(_authoredCenter, _authoredSize); }

private:
    Engine::Vector3 _authoredCenter;
    Engine::Vector3 _authoredSize;
    Engine::Bounds _bounds;
    // Authoring display only.
    Engine::Color _color = Engine::Color::white();
};
