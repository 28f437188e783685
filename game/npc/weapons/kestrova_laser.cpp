/*
 * Sweeps a visible beam onto an aim point. SnipeTarget fixes both ends of the sweep and its
 * duration, and each Update then interpolates between them and places the line, end flare and mask
 * texture from the result. Update does nothing until an aim has begun, and StopSnipe both halts
 * and hides the beam.
 */
#include "game/npc/weapons/kestrova_laser.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/util/utils_scene.hpp"

namespace Person {

namespace {

// Spherical interpolation of two vectors from the origin: the direction turns by angle, the length
// changes linearly.
Engine::Vector3 SlerpVectors(Engine::Vector3 a, Engine::Vector3 b, float t) {
    const float la = a.magnitude(), lb = b.magnitude();
    const float length = la + (lb - la) * t;
    // A zero vector has no direction to turn, so the blend is linear.
    if (la == 0.0f || lb == 0.0f) return a + (b - a) * t;
    const Engine::Vector3 da = a / la, db = b / lb;
    const float cosine = std::clamp(Engine::Vector3::Dot(da, db), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // For nearly parallel directions the sine below approaches 0 and the division would break
    // down, so the directions are blended linearly and renormalized.
    if (angle < 1e-5f) return (da + (db - da) * t).normalized() * length;
    const float s = std::sin(angle);
    // The weights follow the angle: at 90 degrees and t 0.5 both are about 0.707.
    const Engine::Vector3 direction = da * (std::sin((1.0f - t) * angle) / s) + db * (std::sin(t * angle) / s);
    return direction.normalized() * length;
}

}  // namespace

Engine::Vector3 KestrovaLaser::Origin() const { return _startPosition ? _startPosition->position() : transform()->position(); }

void KestrovaLaser::Show(bool show) {
    if (_lineRenderer) _lineRenderer->set_enabled(show);
    if (_sourceFlare) _sourceFlare->set_enabled(show);
    if (_endFlare) _endFlare->set_enabled(show);
}

void KestrovaLaser::Start() {
    Show(false);
    if (Engine::Camera* camera = Engine::Camera::main()) _target = camera->transform()->position();
}

void KestrovaLaser::SnipeTarget(Engine::Vector3 target, float killDelay) {
    const Engine::Vector3 along = target - Origin();
    // Pulls the aim point back along the beam: a target 10 m away is aimed at 8 m. A target
    // exactly at the origin gives no direction and is used as it is.
    _target = along.sqrMagnitude() > 0.0f ? target - along.normalized() * 2.0f : target;
    _aimTime = killDelay * 0.8f;
    _passTime = 0.0f;
    // The sweep starts within `_ShakeDistance` of the aim point, and every new aim draws a fresh
    // start.
    _targetRandom = _target + Engine::Random::insideUnitSphere() * _ShakeDistance;
    _currentTarget = _targetRandom;
    _running = true;
}

void KestrovaLaser::StopSnipe() {
    _running = false;
    Show(false);
}

void KestrovaLaser::Update() {
    if (!_running) return;
    Show(true);
    _passTime += Engine::Time::deltaTime();
    const Engine::Vector3 origin = Origin();
    _dist = Engine::Vector3::Distance(origin, _target);
    const float t = _aimTime > 0.0f ? std::clamp(_passTime / _aimTime, 0.0f, 1.0f) : 1.0f;
    _currentTarget = t >= 1.0f ? _target : SlerpVectors(_targetRandom, _target, t);
    if (_lineRenderer) {
        if (_lineRenderer->positionCount() < 2) _lineRenderer->set_positionCount(2);
        _lineRenderer->SetPosition(0, origin);
        _lineRenderer->SetPosition(1, _currentTarget);
    }
    if (_endFlare) _endFlare->transform()->set_position(_currentTarget);
    if (_useUVPan && _lineRenderer) {
        Engine::Material* material = _lineRenderer->material();
        const float now = Engine::Time::time();
        // `_dist` runs to the final aim point, not the moving beam end, so the sweep itself does
        // not change the tiling. A distance of 12 with a scale of 3 repeats the mask 4 times; a
        // scale of 0 skips the division.
        const float tiling = _uvTexScale.x != 0.0f ? _dist / _uvTexScale.x : 0.0f;
        material->SetTextureScale("_Mask", {tiling, _uvTexScale.y});
        material->SetTextureOffset("_Mask", {_uvTexScroll.x * now, _uvTexScroll.y * now});
    }
}

}  // namespace Person
