/*
 * Keeps the links between flee points and offers random spots around them at the point's own
 * height. Passing null to SetNext clears this point's forward link and touches no other point.
 */
#include "game/mission/runaway_point.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/level_controller.hpp"

void RunawayPoint::SetNext(RunawayPoint* next) {
    _next = next;
    if (next) next->SetPrevious(this);
}

Engine::Vector3 RunawayPoint::RandomPosition() const {
    Engine::Vector3 v = Engine::Random::insideUnitSphere() * _radius;
    return transform()->position() + Engine::Vector3(v.x, 0.0f, v.y);
}

void RunawayPoint::Start() {
    if (LevelController* controller = LevelController::Instance()) controller->RegisterRunawayPoint(this);
}
