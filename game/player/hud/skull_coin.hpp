#pragma once
// SkullCoin: one coin of the kill bar. It flips at its start place for `_flipSpeed` seconds of real
// time (the animator state "SkullCoin"), then flies along `_coinCurve` to its target in `_coinMoveTime`
// seconds of game time (the state "SkullCoin2"), raises OnDestroyCoin and destroys itself.
#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/profile/authored_curve.hpp"


class SkullCoin : public Engine::Behaviour {
public:
    // A coin at the end of its flight, with its position.
    static Engine::Event<Engine::Vector3>& OnDestroyCoin();

    Engine::Transform* Target() const { return _target.get(); }
    void SetTarget(Engine::Transform* target) { _target = target; }
    void SetOffset(Engine::Vector3 offset) { _offset = offset; }

    static void Reflect(auto& t) {
        t.Field("_flipSpeed", &SkullCoin::_flipSpeed)
            .Field("_coinMoveTime", &SkullCoin::_coinMoveTime)
            .Field("_coinCurve", &SkullCoin::_coinCurve)
            .Field("_avater", &SkullCoin::_avater)
            .Field("_animator", &SkullCoin::_animator)
            .Field("_target", &SkullCoin::_target);
    }

    void Awake() override;
    void Start() override;

private:
    Engine::IEnumerator Flight();
    Engine::IEnumerator WaitForState(const char* state);

    float _flipSpeed = 0.5f;
    float _coinMoveTime = 0.5f;
    Engine::AnimationCurve _coinCurve;
    Engine::Ref<Engine::Transform> _avater;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 _offset;
    Engine::Vector3 initialPos;
    float initialTime = 0.0f;
    [[maybe_unused]] float animDuration = 1.0f;  // authored; the flight reads _coinMoveTime
    float time = 0.0f;
};
