#pragma once
// RunawayPoint: a node of a flee path, a doubly linked chain that a fleeing person follows. Setting Next
// also makes this point the new one's Previous. A point registers with the controller when it starts.
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"

class RunawayPoint final : public Engine::Behaviour {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    RunawayPoint* Next() const { return _next.get(); }
    void SetNext(RunawayPoint* next);
    RunawayPoint* Previous() const { return _previous.get(); }
    void SetPrevious(RunawayPoint* previous) { _previous = previous; }
    bool AlwaysShowGizmo = true;

    // The point's position plus a horizontal offset inside the radius (a point of the sphere of that
    // radius, its x and y taken as x and z).
    Engine::Vector3 RandomPosition() const;

    static void Reflect(auto& t) {
        t.Field("_radius", &RunawayPoint::_radius)
            .Field("_next", &RunawayPoint::_next)
            .Field("_previous", &RunawayPoint::_previous)
            .Field("AlwaysShowGizmo", &RunawayPoint::AlwaysShowGizmo);
    }

    void Start() override;

private:
    float _radius = 1.0f;
    Engine::Ref<RunawayPoint> _next;
    Engine::Ref<RunawayPoint> _previous;
};
