/*
 * Drives one car along the node graph. SetPath runs Init, which draws a speed and a model and
 * places the car on a free node; Update then steers towards `_currentNode` and picks the next one
 * on arrival. The forward trigger callbacks do not move the car: they change `_targetSpeed` and
 * `_accelerationMultiplier`, which Update reads. A missing `_currentNode` is the signal to run
 * Init again, and without a path the car does nothing.
 */
#include "game/mission/spawn/np_car_path_agent.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/transform.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/mission_neighbours.hpp"
#include "game/mission/spawn/np_car_path.hpp"

namespace {
// Draws before a car gives up on finding a free node: the first and 51 more.
constexpr int kNodeDraws = 52;
}  // namespace

void NPCarPathAgent::SetPath(NPCarPath* path) {
    _path = path;
    Init();
}

void NPCarPathAgent::FaceAlong(Engine::Vector3 direction) {
    // A zero direction, as an end node's Forward gives, has no heading to turn to, so the car
    // keeps its rotation.
    if (direction != Engine::Vector3::zero()) transform()->set_rotation(Engine::Quaternion::LookRotation(direction));
}

void NPCarPathAgent::Init() {
    NPCarPath* path = _path.get();
    if (!path) return;
    // `_selectedSpeed` keeps the drawn value so that it can be restored after braking has lowered
    // `_targetSpeed`.
    _selectedSpeed = _targetSpeed = _moveSpeed.RandomValue();
    std::vector<Engine::GameObject*> models;
    for (const auto& model : _models)
        if (Engine::GameObject* m = model.get()) models.push_back(m);
    if (!models.empty()) {
        if (auto* placeholder = GetComponent<Engine::Renderer>()) placeholder->set_enabled(false);
        // A car initialised again (its node gone) swaps its model rather than stacking a second one.
        if (Engine::GameObject* old = _modelInstance.get()) Engine::Destroy(old);
        Engine::GameObject* pick = models[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(models.size())))];
        Engine::GameObject* instance = Engine::Instantiate(pick, transform());
        Engine::Transform* t = instance->transform();
        HVFramework::Util::Utils::ResetLocal(t);
        t->set_localPosition({0, 0, _modelOffset});
        t->set_localRotation(Engine::Quaternion::AngleAxis(-90.0f, Engine::Vector3::up()));
        _modelInstance = instance;
    }
    NPCarPathNode* node = nullptr;
    for (int draw = 0; draw < kNodeDraws; ++draw) {
        node = path->RandomNode();
        if (node && !node->IsOnCoolDown()) break;
        // Forgets a blocked draw, so after the last try `node` is null rather than a node still on
        // cool-down.
        node = nullptr;
    }
    _currentNode = node;
    if (!node) {
        Engine::Destroy(gameObject());
        return;
    }
    transform()->set_position(node->transform()->position());
    FaceAlong(node->Forward());
    node->SetCoolDown();
}

void NPCarPathAgent::Update() {
    if (!_path.get()) return;
    // Reached when the node was destroyed or RandomNext found no living successor. Init may fail
    // and destroy the car, hence the second test.
    if (!_currentNode.get()) {
        Init();
        if (!_currentNode.get()) return;
    }
    Engine::Transform* t = transform();
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 to = _currentNode->transform()->position() - t->position();
    // The arrival distance grows with speed so that a fast car does not overshoot: at 10 units per
    // second it is 5 units, and below 1 unit per second it stays at 0.5.
    if (to.magnitude() < std::max(0.5f * _velocity.magnitude(), 0.5f)) {
        if (_currentNode->IsEndNode())
            TryTeleport();
        else
            _currentNode = _currentNode->RandomNext();
    }
    // `to` was measured before the node could change, so this frame still steers by the old node
    // and the new one counts from the next frame.
    const Engine::Vector3 wanted = to.normalized() * _targetSpeed;
    // The factor is the share of the speed gap closed this frame: acceleration 2, multiplier 2 and
    // a frame of 0.02 s close 0.08 of it. Only x and z are taken over; y keeps its earlier value.
    const Engine::Vector3 b = Engine::Vector3::Lerp(_velocity, wanted, _acceleration * _accelerationMultiplier * dt);
    _velocity.x = b.x;
    _velocity.z = b.z;
    const float s = _velocity.magnitude();
    const Engine::Vector3 flat{b.x, 0.0f, b.z};
    if (flat != Engine::Vector3::zero()) {
        const Engine::Quaternion look = Engine::Quaternion::LookRotation(flat, Engine::Vector3::up());
        // The turn is scaled by speed, so a car standing still does not rotate on the spot.
        t->set_rotation(Engine::Quaternion::Lerp(t->rotation(), look, _rotationSpeed * s * dt));
    }
    t->set_position(t->position() + _velocity * dt);
    // Any frame above this speed restarts the count, so only an unbroken standstill leads to a new
    // placement.
    if (_velocity.magnitude() < 0.01f)
        _respawnTimer += dt;
    else
        _respawnTimer = 0.0f;
    if (_respawnTimer > _lockedRespawnTime) {
        _respawnTimer = 0.0f;
        TryTeleport();
    }
}

void NPCarPathAgent::TryTeleport() {
    NPCarPath* path = _path.get();
    if (!path) return;
    // Set before the cool-down test because both Teleport and the waiting routine read the chosen
    // node from here.
    _currentNode = path->RandomEntryNode();
    NPCarPathNode* node = _currentNode.get();
    if (!node) return;
    if (node->IsOnCoolDown())
        path->StartCoroutine(SpawnWait(this));
    else
        Teleport();
}

// The car may be destroyed between two frames, so it is held by reference and tested again on each
// pass. The test for a free node and the teleport happen without a yield between them, so of two
// cars waiting for one node the first blocks it again for the other. If the node itself vanishes,
// the car is switched on without one and Update initialises it again.
Engine::IEnumerator NPCarPathAgent::SpawnWait(Engine::Ref<NPCarPathAgent> car) {
    if (NPCarPathAgent* c = car.get()) c->gameObject()->SetActive(false);
    for (;;) {
        NPCarPathAgent* c = car.get();
        if (!c) co_return;
        NPCarPathNode* node = c->_currentNode.get();
        if (!node || !node->IsOnCoolDown()) {
            c->gameObject()->SetActive(true);
            if (node) c->Teleport();
            co_return;
        }
        co_yield nullptr;
    }
}

void NPCarPathAgent::Teleport() {
    NPCarPathNode* node = _currentNode.get();
    if (!node) return;
    transform()->set_position(node->transform()->position());
    // Forward has length 1, so the car sets off at 1 unit per second and accelerates from there.
    _velocity = node->Forward();
    _respawnTimer = 0.0f;
    FaceAlong(_velocity);
    node->SetCoolDown();
}

void NPCarPathAgent::OnForwardTriggerEnter(Engine::Collider* /*other*/) {}

void NPCarPathAgent::OnForwardTriggerStay(Engine::Collider* other) {
    if (!other) return;
    _targetSpeed = 0.0f;
    // Only the part of the speed along the heading counts: a body moving ahead at 10 gives 8, one
    // crossing at a right angle gives 0. A collider without a body also leaves 0, so the car
    // stops.
    if (Engine::Rigidbody* body = other->attachedRigidbody())
        _targetSpeed = 0.8f * Engine::Vector3::Project(body->velocity(), transform()->forward()).magnitude();
    Engine::Transform* parent = other->transform()->parent();
    // The person component is looked for on the collider's parent, not on the collider's own
    // object.
    _accelerationMultiplier = parent && parent->GetComponent<Mission::IPerson>() ? 2.0f : 1.0f;
    if (debug) Engine::Debug::Log("trigger: " + other->gameObject()->name());
}

void NPCarPathAgent::OnForwardTriggerExit(Engine::Collider* /*other*/) {
    // Applies even if another collider is still inside; the next stay call for that one lowers the
    // speed again.
    _targetSpeed = _selectedSpeed;
    _accelerationMultiplier = 1.0f;
}
