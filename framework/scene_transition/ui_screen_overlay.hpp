#pragma once
// The game's cover: a full-screen UI image animated by an authored tween, played forwards to cover the
// screen and backwards to uncover it. The image is transparent at rest (white with alpha 0 from its
// creation and again at its first frame) and is enabled exactly while its alpha is not about 0.
//
// A play that finds the tween already at the end it asks for (covering a covered screen, uncovering a
// transparent one) ends at once: the screen already is where the caller wants it, and the tween would
// never report an end to wait for. A play started while another runs turns the tween around; both end
// at the next end the tween reports.
//
// Authored fields: "_texture" (the cover image), "_tween" (its tween); the tween's step-completed event
// is bound to OnTweenStepCompleted when the overlay wakes and whenever it plays.
#include "engine/core/event.hpp"
#include "engine/math/color.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/scene_transition/transition.hpp"

namespace HVFramework::Framework::SceneTransition {

class UIScreenOverlay : public Transition {
public:
    enum class Fade { In = 0, Out = 1 };

    // The cover image's colour (clear when there is no image).
    Engine::Color Color() const;
    void SetColor(Engine::Color color);

    bool IsTrasitioning() const override { return _isFading; }
    Engine::Coroutine TransitionIn(float delay) override;
    Engine::Coroutine TransitionOut(float delay) override;
    // Black with alpha 0.
    void AfterTransitionOut() override;
    // The tween reports the end of a play.
    void OnTweenStepCompleted();

    Engine::UI::Image* texture() const { return _texture.get(); }
    void set_texture(Engine::UI::Image* image) { _texture = image; }
    Engine::Tween* tween() const { return _tween.get(); }
    void set_tween(Engine::Tween* tween);

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_texture", &UIScreenOverlay::_texture).Field("_tween", &UIScreenOverlay::_tween);
        t.Method("OnTweenStepCompleted", &UIScreenOverlay::OnTweenStepCompleted);
    }

private:
    // Static with the overlay passed in: a member coroutine does not build with the engine's task type
    // (its promise would be initialised from the object).
    static Engine::IEnumerator Play(UIScreenOverlay* self, Fade fade, float delay);
    void BindTween();
    void MakeTransparent();

    bool _isFading = false;
    bool _isTweenFinished = false;
    Engine::Ref<Engine::UI::Image> _texture;
    Engine::Ref<Engine::Tween> _tween;
    Engine::Ref<Engine::Tween> boundTween_;
    Engine::Connection tweenCompleted_;
};

}  // namespace HVFramework::Framework::SceneTransition
