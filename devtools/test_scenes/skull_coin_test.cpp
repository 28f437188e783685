/*
 * Start checks the template once and launches a coroutine that keeps copying it and aiming each
 * copy at the target.
 */
#include "devtools/test_scenes/skull_coin_test.hpp"

#include "engine/core/log.hpp"
#include "game/player/hud/skull_coin.hpp"

void SkullCOinTest::Start() {
    if (!_coinTemplate) {
        Engine::Debug::LogWarning("SkullCOinTest: no coin template", this);
        return;
    }
    StartCoroutine(MakeCoins());
}

Engine::IEnumerator SkullCOinTest::MakeCoins() {
    while (true) {
        // The wait stands at the head of the loop so that both continue paths below still pause;
        // otherwise a missing template would spin without yielding.
        co_await Engine::WaitForSeconds{kInterval};
        // The template may have been unloaded meanwhile: the task goes on and makes nothing.
        if (!_coinTemplate) continue;
        Engine::GameObject* coin = Engine::Instantiate(_coinTemplate.get(), transform());
        if (!coin) continue;
        coin->transform()->set_localScale(Engine::Vector3::one());
        // A copy without a SkullCoin stays in the scene but gets no target.
        if (auto* skull = coin->GetComponent<SkullCoin>()) skull->SetTarget(_target.get());
    }
}
