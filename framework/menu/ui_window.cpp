/*
 * Drives a window's showing and dismissal by counting how many of its tweens still play. Show and
 * Dismiss start the tweens one way or the other, and each completion comes back through
 * TweenFinished, which acts once the count is 0; _dismissing decides whether that means shown or
 * hidden. Hiding goes through SetActive(false), so OnDisable is the common point that tells
 * listeners and the caller.
 */
#include "framework/menu/ui_window.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/menu/menu_hub.hpp"

namespace HVFramework::Menu {

const std::vector<Engine::Ref<Engine::Tween>>& UIWindow::Tweeners() {
    // A flag, not a test for an empty list: a window without tweens is searched only once too, and
    // tweens added after the first call are not seen.
    if (_gettedTweeners) return _tweeners;
    _gettedTweeners = true;
    for (Engine::Tween* tween : GetComponents<Engine::Tween>()) _tweeners.emplace_back(tween);
    for (Engine::Tween* tween : gameObject()->GetComponentsInDirectChildren<Engine::Tween>(true))
        _tweeners.emplace_back(tween);
    for (const auto& extra : _extraTweeners) _tweeners.push_back(extra);
    return _tweeners;
}

void UIWindow::Awake() {
    for (const auto& entry : Tweeners()) {
        Engine::Tween* tween = entry.get();
        if (!tween) continue;
        if (tween->enabled()) tween->Rewind();
        tween->set_autoPlay(false);
        tween->set_autoKill(false);
        _tweenHooks.push_back(tween->onStepComplete.Subscribe([this] { TweenFinished(); }));
    }
}

void UIWindow::Show() { Show(nullptr); }

void UIWindow::Show(CloseCallback closeCallback) {
    _dissmissCallBack = std::move(closeCallback);
    if (gameObject()->activeInHierarchy() && !_dismissing) return;
    OnWillShow();
    Engine::Ref<UIWindow> self(this);
    gameObject()->SetActive(true);
    if (!self) return;
    _dismissing = false;
    // The set never changes once collected; playing raises nothing within the call.
    for (const auto& tween : Tweeners())
        if (tween) tween->PlayForward();
    OnLateEnable();
}

void UIWindow::Dismiss() { Dismiss(false); }

void UIWindow::Dismiss(bool instant) {
    if (!gameObject()->activeInHierarchy() || _dismissing) return;
    Engine::Ref<UIWindow> self(this);
    OnWillDismiss();
    if (!self) return;
    if (!_playReverseOnDismiss || instant) {
        for (const auto& tween : Tweeners())
            if (tween) tween->Rewind();
        gameObject()->SetActive(false);
        if (!self) return;
    }
    // Set before the tweens start, so their completions end a dismissal instead of raising Shown.
    // If nothing plays, no completion will come, and the object is hidden below.
    _dismissing = true;
    for (const auto& tween : Tweeners())
        if (tween) tween->PlayBackwards();
    if (ActiveTweeners() == 0 && gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void UIWindow::OnWillShow() { WillShow.Invoke(this); }

void UIWindow::OnWillDismiss() { WillDismiss.Invoke(this); }

void UIWindow::TweenFinished() {
    Engine::Ref<UIWindow> self(this);
    // With two of three tweens still playing the count is 2 and the call does nothing. A Shown
    // listener may dismiss or destroy the window, so the handle and _dismissing are read afresh
    // afterwards.
    if (!_dismissing && ActiveTweeners() == 0) Shown.Invoke(this);
    if (self) CheckDismissed();
}

void UIWindow::CheckDismissed() {
    if (!_dismissing || ActiveTweeners() != 0) return;
    // Cleared first, so handlers run by the deactivation see the dismissal as over.
    _dismissing = false;
    Engine::Ref<UIWindow> self(this);
    gameObject()->SetActive(false);
    if (self) Dissmissed.Invoke(this);
}

void UIWindow::OnDisable() {
    if (MenuHub::Quitting()) return;
    Engine::Ref<UIWindow> self(this);
    Dissmissed.Invoke(this);
    // A copy: the callback may show the window again, replacing the stored one.
    if (self && _dissmissCallBack) {
        CloseCallback callback = _dissmissCallBack;
        callback(this);
    }
}

bool UIWindow::IsTransitioning() { return gameObject()->activeInHierarchy() && ActiveTweeners() > 0; }

int UIWindow::ActiveTweeners() {
    int playing = 0;
    for (const auto& tween : Tweeners())
        if (tween && tween->isPlaying()) ++playing;
    return playing;
}

}  // namespace HVFramework::Menu
