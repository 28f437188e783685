/*
 * Drives a background car along a straight line from its start point to its target, over and over.
 * Start decides whether the car exists at all, caches both end positions and fits a model;
 * FixedUpdate then steers, accelerates and sends the car back on arrival. `_running` turns the
 * driving off when an end point is absent.
 */
#include "game/mission/spawn/np_car.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/quality/quality.hpp"

void NPCar::Start() {
    const int draw = Engine::Random::Range(0, 100);
    const ::Quality* quality = App::Quality();
    // With a show percentage of 60, a draw of 70 removes this car and a draw of 40 keeps it.
    // Without quality settings the car stays.
    if (quality && quality->CarShowPercent() < draw) {
        Engine::Destroy(gameObject());
        return;
    }
    if (!_target.get() || !_start.get()) {
        // An authoring fault: without both points the car has nowhere to drive or return to.
        HVFramework::Util::Utils::LogError(gameObject(), !_start.get() ? "Car has no start point" : "Car has no target point",
                                           this);
        _running = false;
        return;
    }
    _endPos = _target->position();
    _startPos = _start->position();
    if (auto* placeholder = GetComponent<Engine::Renderer>()) placeholder->set_enabled(false);
    LoadModel();
    const Engine::Vector3 at = transform()->position();
    // Only the height comes from the start point, so the first lap begins wherever the car was
    // placed.
    transform()->set_position({at.x, _startPos.y, at.z});
    // FixedUpdate raises `_moveSpeed` as it goes, so the authored value is saved for the next lap.
    _oldSpeed = _moveSpeed;
}

void NPCar::LoadModel() {
    if (!App::BeginFromMenu() || _modelsPath.empty()) return;
    ::Bundles* bundles = App::Bundles();
    if (!bundles) return;
    const int count = static_cast<int>(_modelsPath.size());
    int index = Engine::Random::Range(0, count);
    Engine::GameObject* model = nullptr;
    // Starts at a random model and wraps around until one loads, trying each path at most once:
    // with 3 paths and a first index of 2, the order is 2, 0, 1.
    for (int tried = 0; tried < count && !model; ++tried) {
        model = bundles->LoadAsset<Engine::GameObject>(_modelsPath[static_cast<size_t>(index)]);
        index = (index + 1) % count;
    }
    if (!model) return;
    Engine::GameObject* instance = Engine::Instantiate(model, transform());
    HVFramework::Util::Utils::ResetLocal(instance->transform());
    _modelInstance = instance;
    if (Engine::Transform* lights = instance->transform()->Find("Lights")) lights->gameObject()->SetActive(_needLight);
}

void NPCar::FixedUpdate() {
    if (!_running) return;
    Engine::Transform* t = transform();
    const Engine::Vector3 d = (_endPos - t->position()).normalized();
    // At the exact end position the direction is zero and gives no heading, so the old rotation is
    // kept.
    if (d != Engine::Vector3::zero()) t->set_rotation(Engine::Quaternion::LookRotation(d));
    if (auto* body = GetComponent<Engine::Rigidbody>()) body->set_velocity(d * _moveSpeed);
    _moveSpeed += _addSpeed * Engine::Time::deltaTime();
    // Arrival is a distance below 1 unit, as a moving body would rarely land exactly on the point.
    if (Engine::Vector3::Distance(t->position(), _endPos) < 1.0f) {
        t->set_position(_startPos);
        _moveSpeed = _oldSpeed;
    }
}
