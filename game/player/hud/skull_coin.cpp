/*
 * Runs a coin's life as one coroutine: Start launches Flight, which plays the flip, waits it out,
 * then moves the coin to its target and ends by destroying it. WaitForState holds Flight back
 * until the animator has entered a requested state, because the clip length read next belongs to
 * whichever state is current. Listeners learn of the landing through one event shared by all
 * coins.
 */
#include "game/player/hud/skull_coin.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/transform.hpp"

// The event is a local static, built on the first call, so a listener can subscribe before any
// coin exists.
Engine::Event<Engine::Vector3>& SkullCoin::OnDestroyCoin() {
    static Engine::Event<Engine::Vector3> event;
    return event;
}

void SkullCoin::Awake() {
    if (!_animator) _animator = GetComponent<Engine::Animator>();
}

void SkullCoin::Start() { StartCoroutine(Flight()); }

Engine::IEnumerator SkullCoin::WaitForState(const char* state) {
    // The reference is read again every frame, so losing the animator ends the wait instead of
    // stalling the flight.
    while (Engine::Animator* animator = _animator.get()) {
        if (animator->GetCurrentAnimatorStateInfo(0).IsName(state)) co_return;
        co_await Engine::NextFrame{};
    }
}

Engine::IEnumerator SkullCoin::Flight() {
    transform()->set_localPosition(Engine::Vector3::zero());
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play("SkullCoin");
        animator->set_speed(1.0f);
    }
    co_await WaitForState("SkullCoin");
    // The speed makes one pass of the clip last `_flipSpeed` seconds: a 1 s clip with the default
    // 0.5 plays at speed 2. The check for zero keeps the division valid.
    if (Engine::Animator* animator = _animator.get(); animator && _flipSpeed > 0.0f)
        animator->set_speed(animator->GetCurrentAnimatorStateInfo(0).length / _flipSpeed);
    // The clock starts only here, so frames spent waiting for the state do not shorten the flip.
    initialTime = Engine::Time::realtimeSinceStartup();
    while (Engine::Time::realtimeSinceStartup() - initialTime < _flipSpeed) co_await Engine::NextFrame{};

    initialPos = _avater ? _avater->position() : transform()->position();
    transform()->set_position(initialPos);
    if (Engine::Animator* animator = _animator.get()) {
        animator->set_speed(1.0f);
        animator->Play("SkullCoin2");
    }
    co_await WaitForState("SkullCoin2");
    if (Engine::Animator* animator = _animator.get(); animator && _coinMoveTime > 0.0f)
        animator->set_speed(animator->GetCurrentAnimatorStateInfo(0).length / _coinMoveTime);
    time = 0.0f;
    while (time < _coinMoveTime) {
        // The target is read every frame, so a moving one is followed. Without a target both ends
        // of the Lerp are equal and the coin stays put.
        const Engine::Vector3 target = _target ? _target->position() - _offset : initialPos;
        transform()->set_position(Engine::Vector3::Lerp(initialPos, target, _coinCurve.Evaluate(time / _coinMoveTime)));
        time += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    // Raised before Destroy, while the coin's transform can still give the landing position.
    OnDestroyCoin().Invoke(transform()->position());
    Engine::Destroy(gameObject());
}
