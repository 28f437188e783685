/*
 * Replaces the visible windows in two phases: ShowWindows fills a list to dismiss and a list to
 * show, RunAndAwait starts the dismissals, and ShowCheck starts the shows once the dismiss list is
 * empty. A window that animates stays in its list with a hook on its event; the handler removes
 * the entry, and the last dismissal to end leads on to the shows. Window handlers may re-enter or
 * destroy the manager, so the loops run over copied handles and test a Ref to the manager after
 * calling a window. Popups are collected separately, and their events are passed on.
 */
#include "framework/menu/ui_window_manager.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"

namespace HVFramework::Menu {

namespace {
bool Holds(const UIWindowManager::WindowList& list, const UIWindow* window) {
    return std::any_of(list.begin(), list.end(), [window](const auto& w) { return w.get() == window; });
}
}  // namespace

void UIWindowManager::Awake() {
    if (!_windowsCollected) {
        _windowsCollected = true;
        for (UIWindow* window : GetComponentsInChildren<UIWindow>(true)) _windows.emplace_back(window);
    }
    CollectPopups();
}

void UIWindowManager::Await(std::vector<Pending>& list, size_t hint, UIWindow* window, bool dismissal) {
    // The hint is the index the window had when RunAndAwait copied the list. A nested ShowWindows
    // may have rebuilt the list since, so the entry there is compared first and the whole list is
    // searched when it does not match.
    Pending* entry = hint < list.size() && list[hint].window.get() == window ? &list[hint] : nullptr;
    for (size_t i = 0; !entry && i < list.size(); ++i)
        if (list[i].window.get() == window) entry = &list[i];
    // No entry means a nested call took the window out of this list; a connected hook means a
    // nested call already awaits it.
    if (!entry || entry->hook.connected()) return;
    entry->hook = dismissal ? window->Dissmissed.Subscribe([this](UIWindow* w) { OnWindowDismissed(w); })
                            : window->Shown.Subscribe([this](UIWindow* w) { OnWindowShown(w); });
}

void UIWindowManager::CollectPopups() {
    if (_popupsCollected) return;
    _popupsCollected = true;
    for (UIPopupWindow* popup : GetComponentsInChildren<UIPopupWindow>(true)) _popupWindows.emplace_back(popup);
}

void UIWindowManager::OnEnable() {
    // PopupWindows collects on first use, so the relays do not depend on Awake having run.
    for (const auto& popup : PopupWindows())
        if (popup) SubscribePopup(popup.get());
}

void UIWindowManager::OnDisable() {
    // Clearing the lists drops the hooks with their entries, so a late Shown or Dissmissed cannot
    // continue the switch, and Idle becomes true.
    _immediateToShow = false;
    _windowToShow.clear();
    _windowToDismiss.clear();
    _popupRelays.clear();
}

void UIWindowManager::SubscribePopup(UIPopupWindow* popup) {
    if (!popup) return;
    Engine::Ref<UIPopupWindow> ref(popup);
    _popupRelays.push_back(popup->WillShow.Subscribe([this, ref](UIWindow*) {
        if (ref) OnPopupShow.Invoke(ref.get());
    }));
    _popupRelays.push_back(popup->Dissmissed.Subscribe([this, ref](UIWindow*) {
        if (ref) OnPopupDismiss.Invoke(ref.get());
    }));
}

void UIWindowManager::ShowWindows(const WindowList& showWindows) {
    _windowToShow.clear();
    _immediateToShow = false;
    for (const auto& window : showWindows) {
        // A null handle is stored as well; the erase at the end of RunAndAwait takes it out.
        _windowToShow.push_back({window, {}});
        if (window && window->ShowImmediately()) _immediateToShow = true;
    }

    _windowToDismiss.clear();
    // With A and B active and B and C requested, only A is put here. B stays in the show list with
    // C, so Show is called on B too.
    for (const auto& window : ActiveWindows())
        if (!Holds(showWindows, window.get())) _windowToDismiss.push_back({window, {}});

    // On false the manager is gone and no member may be touched. Otherwise ShowCheck runs even
    // while dismissals are pending, because immediate windows do not wait for them.
    if (!RunAndAwait(_windowToDismiss, true)) return;
    ShowCheck();
}

bool UIWindowManager::RunAndAwait(std::vector<Pending>& list, bool dismissal) {
    Engine::Ref<UIWindowManager> self(this);
    // By handle: a window's own handlers may run another ShowWindows, which replaces the lists.
    WindowList windows;
    windows.reserve(list.size());
    for (const auto& pending : list) windows.push_back(pending.window);
    for (size_t i = 0; i < windows.size(); ++i) {
        const auto& window = windows[i];
        if (!window) continue;
        if (dismissal)
            window->Dismiss();
        else
            window->Show();
        // Tested before the list is used again, since the list is a member of the manager.
        if (!self) return false;
        if (window && window->IsTransitioning()) Await(list, i, window.get(), dismissal);
    }
    // The windows that are not animating are already hidden or shown.
    std::erase_if(list, [](const Pending& p) { return !p.window || !p.window->IsTransitioning(); });
    return true;
}

void UIWindowManager::ShowCheck() {
    Engine::Ref<UIWindowManager> self(this);
    // Immediate windows leave the list at the first check, so later checks skip the scan.
    if (_immediateToShow) {
        // Reset before the first Show, because a handler may call ShowWindows, which sets the flag
        // anew for its own list.
        _immediateToShow = false;
        // The handles are copied and their entries erased before anything is shown, so a nested
        // ShowWindows can refill the member list without disturbing the loop.
        WindowList immediate;
        for (const auto& pending : _windowToShow)
            if (pending.window && pending.window->ShowImmediately()) immediate.push_back(pending.window);
        std::erase_if(_windowToShow, [](const Pending& p) { return p.window && p.window->ShowImmediately(); });
        // Shown only: nothing waits for an immediate window's show to end.
        for (const auto& window : immediate) {
            if (window) window->Show();
            if (!self) return;
        }
    }

    // With a dismissal still pending the call ends here. OnWindowDismissed comes back after each
    // entry it removes, and the removal of the last one passes this test.
    if (!_windowToDismiss.empty() || _windowToShow.empty()) return;
    RunAndAwait(_windowToShow, false);
}

bool UIWindowManager::Remove(std::vector<Pending>& list, const UIWindow* window) {
    const size_t before = list.size();
    std::erase_if(list, [window](const Pending& p) { return p.window.get() == window; });
    return list.size() != before;
}

void UIWindowManager::OnWindowDismissed(UIWindow* window) {
    // Removing the entry drops its hook, so a second Dissmissed of the same dismissal finds nothing.
    if (Remove(_windowToDismiss, window)) ShowCheck();
}

// Nothing follows a finished show; removing the last entry is what lets Idle become true.
void UIWindowManager::OnWindowShown(UIWindow* window) { Remove(_windowToShow, window); }

const UIWindowManager::WindowList& UIWindowManager::ActiveWindows() {
    _activeWindow.clear();
    for (const auto& window : _windows)
        if (window && window->gameObject()->activeInHierarchy()) _activeWindow.push_back(window);
    for (const auto& window : _extraWindows)
        if (window && window->gameObject()->activeInHierarchy()) _activeWindow.push_back(window);
    return _activeWindow;
}

const std::vector<Engine::Ref<UIPopupWindow>>& UIWindowManager::PopupWindows() {
    CollectPopups();
    return _popupWindows;
}

std::vector<UIPopupWindow*> UIWindowManager::ActivePopupWindow() {
    std::vector<UIPopupWindow*> active;
    for (const auto& popup : PopupWindows())
        if (popup && popup->gameObject()->activeInHierarchy()) active.push_back(popup.get());
    return active;
}

int UIWindowManager::ActivePopupCount() {
    int count = 0;
    for (const auto& popup : PopupWindows())
        if (popup && popup->gameObject()->activeInHierarchy()) ++count;
    return count;
}

Engine::Coroutine UIWindowManager::WaitTransitions() { return StartCoroutine(WaitTransitionsRoutine()); }

Engine::IEnumerator UIWindowManager::WaitTransitionsRoutine() {
    while (!Idle()) co_await Engine::NextFrame{};
}

UIPopupWindow* UIWindowManager::GetPopup(std::string_view name) {
    for (const auto& popup : _popupWindows)
        if (popup && popup->gameObject()->name() == name) return popup.get();
    return nullptr;
}

UIPopupWindow* UIWindowManager::GetPopup(const std::type_info& type) {
    for (const auto& popup : PopupWindows()) {
        UIPopupWindow* window = popup.get();
        // typeid of the dereferenced pointer gives the object's real class. The null test must
        // come first, as typeid throws std::bad_typeid on a dereferenced null pointer.
        if (window && typeid(*window) == type) return window;
    }
    return nullptr;
}

}  // namespace HVFramework::Menu
