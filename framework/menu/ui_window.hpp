#pragma once
// HVFramework::Menu::UIWindow: the base of every menu window, in the menus and in the in-level
// interface. A window is shown by activating its object and playing its tweens forwards, and dismissed
// by playing the same tweens backwards and deactivating the object once they have all stopped:
//
//   Hidden --Show--> Showing --last tween stops--> Shown --Dismiss--> Dismissing --last stops--> Hidden
//
// Show during a dismissal turns it round (the tweens play forwards from where they stand); a window
// whose tweens do not run (none, all at their start, an instant dismissal) is hidden within the call.
//
// Events, each with the window: WillShow (before the activation), Shown (the show tweens have all
// stopped; a tween-less window never raises it), WillDismiss (before a dismissal), Dissmissed (hidden).
// The deactivation handler raises Dissmissed and then the close callback given to the last Show, on
// every deactivation (an outside one included) until the next Show replaces the callback; at the end of
// an animated dismissal the completion raises Dissmissed once more, so listeners tolerate a second call.
// While the application quits (MenuHub), deactivations raise nothing.
//
// The tween set is collected once: the tweens on the window's object, then on each direct child (not
// grandchildren), then `_extraTweeners`; they are never killed (auto-kill and auto-play off) and every
// Show and Dismiss replays them.
//
// Authored: "_extraTweeners" (tweens elsewhere in the hierarchy), "_playReverseOnDismiss" (default true;
// false hides at once), "_showImmediately" (the window manager shows it without waiting for outgoing
// windows). Methods "Show" and "Dismiss" for authored bindings.
#include <functional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"

namespace HVFramework::Menu {

class UIWindow : public Engine::Behaviour {
public:
    using CloseCallback = std::function<void(UIWindow*)>;

    static void Reflect(auto& t) {
        t.Field("_extraTweeners", &UIWindow::_extraTweeners)
            .Field("_playReverseOnDismiss", &UIWindow::_playReverseOnDismiss)
            .Field("_showImmediately", &UIWindow::_showImmediately);
        t.Method("Show", &UIWindow::ShowWithoutCallback).Method("Dismiss", &UIWindow::DismissAnimated);
    }

    Engine::Event<UIWindow*> WillShow;
    Engine::Event<UIWindow*> Shown;
    Engine::Event<UIWindow*> WillDismiss;
    Engine::Event<UIWindow*> Dissmissed;

    // Show(closeCallback) without a callback (a stored one is cleared).
    virtual void Show();
    // Stores the callback, then, unless the window is visible and not dismissing: raises WillShow,
    // activates the object, clears the dismissal, plays the tweens forwards and calls OnLateEnable.
    virtual void Show(CloseCallback closeCallback);
    // Dismiss(false).
    virtual void Dismiss();
    // Nothing when hidden or already dismissing. Raises WillDismiss; instant (or without reverse play)
    // rewinds the tweens and deactivates at once; else plays them backwards, and deactivates at once
    // when none of them runs.
    virtual void Dismiss(bool instant);
    // Raises WillShow with the window.
    void OnWillShow();
    // The completion target of every tween of the set: raises Shown when a show has ended, or ends a
    // dismissal whose tweens have all stopped.
    void TweenFinished();

    // Active in the hierarchy with at least one tween of the set playing.
    bool IsTransitioning();
    bool ShowImmediately() const { return _showImmediately; }
    // For windows built in code; the layout authors it.
    void SetShowImmediately(bool value) { _showImmediately = value; }
    bool Dismissing() const { return _dismissing; }
    const CloseCallback& DissmissCallBack() const { return _dissmissCallBack; }

    // The creation handler: collects the set, rewinds every enabled tween, turns auto-play and
    // auto-kill off and hooks TweenFinished to every tween.
    void Awake() override;
    // The deactivation handler: unless quitting, raises Dissmissed, then the stored close callback.
    void OnDisable() override;

protected:
    // Run at the end of every Show; empty.
    virtual void OnLateEnable() {}
    // Raises WillDismiss.
    virtual void OnWillDismiss();
    // Ends a dismissal whose tweens have all stopped: deactivates the object and raises Dissmissed.
    virtual void CheckDismissed();
    // Tweens of the set whose tween exists and plays.
    int ActiveTweeners();
    const std::vector<Engine::Ref<Engine::Tween>>& Tweeners();

private:
    void ShowWithoutCallback() { Show(); }
    void DismissAnimated() { Dismiss(); }

    std::vector<Engine::Ref<Engine::Tween>> _extraTweeners;
    bool _playReverseOnDismiss = true;
    bool _showImmediately = false;
    bool _dismissing = false;
    std::vector<Engine::Ref<Engine::Tween>> _tweeners;
    bool _gettedTweeners = false;
    CloseCallback _dissmissCallBack;
    std::vector<Engine::Connection> _tweenHooks;
};

}  // namespace HVFramework::Menu
