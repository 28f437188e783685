/*
 * Start takes the renderer's material and launches a coroutine that raises the material's "_p"
 * frame by frame, then ends.
 */
#include "game/player/render/alpha_control.hpp"

#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"

void AlphaControl::Start() {
    Engine::MeshRenderer* renderer = GetComponent<Engine::MeshRenderer>();
    mat = renderer ? renderer->material() : nullptr;
    StartCoroutine(AlphaAnim());
}

Engine::IEnumerator AlphaControl::AlphaAnim() {
    float a = 0.0f;
    while (a <= 1.0f) {
        if (mat) mat->SetFloat("_p", a);
        // Half a unit per second: at 60 frames a second each step is about 0.0083.
        a += Engine::Time::deltaTime() * 0.5f;
        co_await Engine::WaitForEndOfFrame{};
    }
}
