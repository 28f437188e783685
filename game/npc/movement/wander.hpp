#pragma once
// Person::Wander: walks the person in a random direction, or keeps it standing, inside an authored box
// volume; outside the volume it heads back toward the volume's centre. One direction draw per start,
// after a random wait; a hit reaction makes it stand until the next draw or until it leaves the volume.
#include "game/mission/volume.hpp"
#include "game/npc/movement/movement.hpp"

namespace Person {

class Wander : public Movement {
public:
    void Enable() override;
    void Disable() override;

    Engine::Vector2 MoveDirection() const { return _moveDirection; }
    bool Walking() const { return _enabled; }

    void FixedUpdate() override;

    static void Reflect(auto& t) {
        Movement::Reflect(t);
        t.Field("_moveSpeed", &Wander::_moveSpeed)
            .Field("_acceleration", &Wander::_acceleration)
            .Field("_changeMinTime", &Wander::_changeMinTime)
            .Field("_changeMaxTime", &Wander::_changeMaxTime)
            .Field("_stopChance", &Wander::_stopChance)
            .Field("_rotationSpeed", &Wander::_rotationSpeed)
            .Field("_moveSpace", &Wander::_moveSpace);
    }

private:
    Engine::IEnumerator ChangeDirection();

    float _moveSpeed = 1.5f;       // metres per second
    float _acceleration = 4.0f;    // per second
    float _changeMinTime = 1.0f;   // seconds
    float _changeMaxTime = 5.0f;   // seconds
    float _stopChance = 0.5f;
    float _rotationSpeed = 5.0f;   // per second
    Engine::Ref<Volume> _moveSpace;
    Engine::Vector2 _moveDirection;  // (x, z); zero while standing
    bool _enabled = false;
};

}  // namespace Person
