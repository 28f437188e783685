/*
 * Covers and uncovers the screen by playing one tween forwards or backwards. TransitionIn and
 * TransitionOut raise _isFading and start Play, which waits out the delay, starts the tween and
 * then polls _isTweenFinished each frame. The tween's step event sets that flag through the
 * connection BindTween keeps, so the binding must be in place before the tween plays.
 */
#include "framework/scene_transition/ui_screen_overlay.hpp"

#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"

namespace HVFramework::Framework::SceneTransition {

Engine::Color UIScreenOverlay::Color() const { return _texture ? _texture->color() : Engine::Color::clear(); }

void UIScreenOverlay::SetColor(Engine::Color color) {
    if (_texture) _texture->set_color(color);
}

void UIScreenOverlay::MakeTransparent() { SetColor(Engine::Color(1, 1, 1, 0)); }

void UIScreenOverlay::Awake() {
    MakeTransparent();
    BindTween();
}

void UIScreenOverlay::Start() { MakeTransparent(); }

void UIScreenOverlay::Update() {
    if (_texture) _texture->set_enabled(!Engine::Mathf::Approximately(_texture->color().a, 0.0f));
}

void UIScreenOverlay::set_tween(Engine::Tween* tween) {
    _tween = tween;
    BindTween();
}

void UIScreenOverlay::BindTween() {
    // Repeated calls keep a single subscription: an unchanged tween with a live connection is left
    // alone, otherwise the old connection is dropped first.
    if (boundTween_ == _tween && tweenCompleted_.connected()) return;
    tweenCompleted_.Disconnect();
    boundTween_ = _tween;
    if (Engine::Tween* t = _tween.get()) tweenCompleted_ = t->onStepComplete.Subscribe([this] { OnTweenStepCompleted(); });
}

void UIScreenOverlay::OnTweenStepCompleted() { _isTweenFinished = true; }

void UIScreenOverlay::AfterTransitionOut() {
    Transition::AfterTransitionOut();
    SetColor(Engine::Color(0, 0, 0, 0));
}

Engine::Coroutine UIScreenOverlay::TransitionIn(float delay) {
    // Raised before the delay, so IsTrasitioning is true from the moment of the call.
    _isFading = true;
    return StartCoroutine(Play(this, Fade::In, delay));
}

Engine::Coroutine UIScreenOverlay::TransitionOut(float delay) {
    _isFading = true;
    return StartCoroutine(Play(this, Fade::Out, delay));
}

Engine::IEnumerator UIScreenOverlay::Play(UIScreenOverlay* self, Fade fade, float delay) {
    // The task stops with its owner, so `self` stays valid across its steps.
    self->_isTweenFinished = false;
    if (delay > 0.0f) co_await Engine::WaitForSeconds{delay};
    Engine::Tween* tween = self->_tween.get();
    if (!tween) {
        Engine::Debug::LogError("UIScreenOverlay: no tween to play; the cover stays as it is", self);
        self->_isFading = false;
        co_return;
    }
    // The field may have been filled without set_tween, for example through Reflect, so the
    // binding is checked again before playing.
    self->BindTween();
    if (fade == Fade::In)
        tween->PlayForward();
    else
        tween->PlayBackwards();
    // Already at that end: the tween plays nothing and will report nothing.
    if (!tween->isPlaying()) {
        self->_isFading = false;
        co_return;
    }
    // A tween destroyed on the way reports nothing either.
    while (!self->_isTweenFinished && self->_tween) co_await Engine::NextFrame{};
    self->_isFading = false;
}

}  // namespace HVFramework::Framework::SceneTransition
