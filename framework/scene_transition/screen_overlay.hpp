#pragma once
// The older full-screen cover: it plays named clips of the legacy animation player on a full-screen
// texture element (a UI image here), fading to black and back. A clip runs on real time, so a fade ends
// after the clip's length in real seconds even while the game's time scale is 0. Nothing in the game
// starts these fades today; the component is kept for scenes that carry it.
//
// Its object needs the image and the animation player; the overlay adds whichever is missing when it
// wakes. At rest the image is enabled exactly while its colour's alpha is not about 0. A fade whose clip
// is not set (an error) or not held by the player (a warning) ends at once and leaves the cover as it is.
//
// Authored fields: "_fadeToBlackClip", "_fadeFromBlackClip" (clips, "@Name"), "_inputBlocker" (an object
// shown from the start of a fade to black and hidden at the start of a fade from black).
#include "engine/animation/animation.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/math/color.hpp"
#include "engine/core/ref.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/image.hpp"

namespace Framework {

class ScreenOverlay : public Engine::Behaviour {
public:
    // Stands for the 1-by-1 texture (grey 0.5 with alpha 0.5) given to an image that has none; nothing is
    // drawn headless, so the texture is its name.
    static constexpr const char* kDefaultTextureName = "ScreenOverlay.Grey1x1";

    Engine::Color Color() const;
    void SetColor(Engine::Color color);
    bool IsFading() const { return _isFading; }

    // Each waits `delay` seconds of game time, then plays its clip; the task ends when the clip has
    // reached its length.
    Engine::Coroutine FadeToBlack(float delay);
    Engine::Coroutine FadeFromBlack(float delay);

    Engine::AnimationClip* fadeToBlackClip() const { return _fadeToBlackClip.get(); }
    void set_fadeToBlackClip(Engine::AnimationClip* clip) { _fadeToBlackClip = clip; }
    Engine::AnimationClip* fadeFromBlackClip() const { return _fadeFromBlackClip.get(); }
    void set_fadeFromBlackClip(Engine::AnimationClip* clip) { _fadeFromBlackClip = clip; }
    Engine::GameObject* inputBlocker() const { return _inputBlocker.get(); }
    void set_inputBlocker(Engine::GameObject* blocker) { _inputBlocker = blocker; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_fadeToBlackClip", &ScreenOverlay::_fadeToBlackClip)
            .Field("_fadeFromBlackClip", &ScreenOverlay::_fadeFromBlackClip)
            .Field("_inputBlocker", &ScreenOverlay::_inputBlocker);
    }

private:
    Engine::Coroutine StartFade(Engine::AnimationClip* clip, float delay, const char* what);
    // Static with the overlay passed in: a member coroutine does not build with the engine's task type.
    static Engine::IEnumerator PlayClip(ScreenOverlay* self, std::string clipName, float delay);

    Engine::Ref<Engine::AnimationClip> _fadeToBlackClip;
    Engine::Ref<Engine::AnimationClip> _fadeFromBlackClip;
    Engine::Ref<Engine::GameObject> _inputBlocker;
    bool _isFading = false;
};

}  // namespace Framework
