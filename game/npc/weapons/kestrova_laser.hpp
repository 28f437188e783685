#pragma once
// Person::KestrovaLaser: a marksman's laser sight. An aim starts the beam at a random point near the
// target and sweeps it onto a point 2 m short of the target in 80 % of the kill delay, where it rests;
// the beam's mask texture ("_Mask") stretches with the beam and scrolls with game time.
//
// Choice: an aim whose kill delay is 0 or less is on its aim point from its first frame.
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/behaviour.hpp"

namespace Person {

class KestrovaLaser : public Engine::Behaviour {
public:
    void SnipeTarget(Engine::Vector3 target, float killDelay);
    void StopSnipe();

    bool Running() const { return _running; }
    Engine::Vector3 AimPoint() const { return _target; }
    Engine::Vector3 CurrentTarget() const { return _currentTarget; }

    void Start() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_lineRenderer", &KestrovaLaser::_lineRenderer)
            .Field("_startPosition", &KestrovaLaser::_startPosition)
            .Field("_sourceFlare", &KestrovaLaser::_sourceFlare)
            .Field("_endFlare", &KestrovaLaser::_endFlare)
            .Field("_ShakeDistance", &KestrovaLaser::_ShakeDistance)
            .Field("_useUVPan", &KestrovaLaser::_useUVPan)
            .Field("_uvTexScale", &KestrovaLaser::_uvTexScale)
            .Field("_uvTexScroll", &KestrovaLaser::_uvTexScroll)
            .Method("StopSnipe", &KestrovaLaser::StopSnipe);
    }

protected:
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::Ref<Engine::Transform> _startPosition;
    Engine::Ref<Engine::LensFlare> _sourceFlare, _endFlare;
    float _ShakeDistance = 0.0f;
    bool _useUVPan = true;
    Engine::Vector2 _uvTexScale;
    Engine::Vector2 _uvTexScroll;
    Engine::Vector3 _target;
    bool _running = false;
    float _dist = 0.0f;
    float _aimTime = 15.0f;
    float _passTime = 0.0f;
    Engine::Vector3 _targetRandom;
    Engine::Vector3 _currentTarget;

private:
    void Show(bool show);
    Engine::Vector3 Origin() const;
};

}  // namespace Person
