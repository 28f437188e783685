/*
 * Fades a full-screen image by playing animation clips on real time. Awake supplies the missing
 * components, Start stretches the rectangle, and Update disables the image while its alpha is
 * about 0. FadeToBlack and FadeFromBlack switch the input blocker, then StartFade launches
 * PlayClip, which steps the clip itself and clears _isFading at its end.
 */
#include "framework/scene_transition/screen_overlay.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"
#include "engine/core/time.hpp"

namespace Framework {

Engine::Color ScreenOverlay::Color() const {
    auto* image = GetComponent<Engine::UI::Image>();
    return image ? image->color() : Engine::Color::clear();
}

void ScreenOverlay::SetColor(Engine::Color color) {
    if (auto* image = GetComponent<Engine::UI::Image>()) image->set_color(color);
}

void ScreenOverlay::Awake() {
    auto* image = GetComponent<Engine::UI::Image>();
    if (!image) image = gameObject()->AddComponent<Engine::UI::Image>();
    if (!GetComponent<Engine::Animation>()) gameObject()->AddComponent<Engine::Animation>();
    if (image->sprite().empty()) image->set_sprite(kDefaultTextureName);
    if (_inputBlocker) _inputBlocker->SetActive(false);
}

void ScreenOverlay::Start() {
    // Covers the whole screen: a rectangle stretched over its parent (the screen-sized canvas).
    Engine::RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    // With the anchors on the parent's opposite corners, a zero sizeDelta means exactly the
    // parent's size, also after the parent is resized.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->anchoredPosition = {0, 0};
    rect->set_sizeDelta({0, 0});
}

void ScreenOverlay::Update() {
    if (auto* image = GetComponent<Engine::UI::Image>())
        image->set_enabled(!Engine::Mathf::Approximately(image->color().a, 0.0f));
}

Engine::Coroutine ScreenOverlay::FadeToBlack(float delay) {
    // The blocker changes at once, before the delay and before the clip is checked.
    if (_inputBlocker) _inputBlocker->SetActive(true);
    return StartFade(_fadeToBlackClip.get(), delay, "fade to black");
}

Engine::Coroutine ScreenOverlay::FadeFromBlack(float delay) {
    if (_inputBlocker) _inputBlocker->SetActive(false);
    return StartFade(_fadeFromBlackClip.get(), delay, "fade from black");
}

Engine::Coroutine ScreenOverlay::StartFade(Engine::AnimationClip* clip, float delay, const char* what) {
    if (!clip) {
        Engine::Debug::LogError(fmt::format("ScreenOverlay: no clip for the {}", what), this);
        return {};
    }
    // Raised before the task starts, so IsFading is already true during the delay.
    _isFading = true;
    return StartCoroutine(PlayClip(this, clip->name(), delay));
}

Engine::IEnumerator ScreenOverlay::PlayClip(ScreenOverlay* self, std::string clipName, float delay) {
    // The task stops with its owner, so `self` stays valid across its steps.
    if (delay > 0.0f) co_await Engine::WaitForSeconds{delay};
    auto* animation = self->GetComponent<Engine::Animation>();
    // A clip the player does not hold is refused there with a warning; the fade then ends at once.
    if (animation && animation->Play(clipName)) {
        // At speed 0 the player does not advance the clip; its time is set below from the real
        // clock.
        animation->GetState(clipName)->set_speed(0.0f);
        const float start = Engine::Time::realtimeSinceStartup();
        for (;;) {
            // Looked up again on each pass, because the component or the state may be gone after
            // the wait.
            animation = self->GetComponent<Engine::Animation>();
            Engine::AnimationState* state = animation ? animation->GetState(clipName) : nullptr;
            if (!state) break;
            // A 0.5 s clip that has reached 0.52 s is pulled back to 0.5 and sampled before Stop,
            // so the fade ends on its last frame.
            if (state->time() >= state->length()) {
                state->set_time(state->length());
                animation->Sample();  // the clip's last frame
                animation->Stop();
                break;
            }
            state->set_time(Engine::Time::realtimeSinceStartup() - start);
            co_await Engine::NextFrame{};
        }
    }
    self->_isFading = false;
}

}  // namespace Framework
