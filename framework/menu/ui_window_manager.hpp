#pragma once
// HVFramework::Menu::UIWindowManager: owns the windows below its object and replaces the visible set
// of them as a whole. ShowWindows(next) dismisses every visible window that is not in `next`, waits
// until those dismissals have finished (their first Dissmissed), then shows the new ones; windows
// marked `_showImmediately` show within the call without waiting. It keeps no history (the navigator
// keeps the screen stack). A second ShowWindows while one runs replaces both pending lists; windows
// still dismissing are found again among the active ones and awaited again.
//
// The popup relays: while enabled, every popup below the manager reports its WillShow as OnPopupShow
// and its Dissmissed as OnPopupDismiss (however it was shown or hidden). Disabling the manager drops
// the pending lists and the relays.
//
// Authored: "_extraWindows" (windows elsewhere, managed as if they were below the manager).
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "framework/menu/ui_window.hpp"

namespace HVFramework::Menu {

class UIWindowManager : public Engine::Behaviour {
public:
    using WindowList = std::vector<Engine::Ref<UIWindow>>;

    static void Reflect(auto& t) { t.Field("_extraWindows", &UIWindowManager::_extraWindows); }

    Engine::Event<UIPopupWindow*> OnPopupShow;
    Engine::Event<UIPopupWindow*> OnPopupDismiss;

    // Makes exactly these windows the visible ones (in the given order).
    void ShowWindows(const WindowList& showWindows);
    // The windows below the manager, then the extra ones, that are active in the hierarchy; the same
    // list object every time, refilled by each call.
    const WindowList& ActiveWindows();
    const std::vector<Engine::Ref<UIPopupWindow>>& PopupWindows();
    std::vector<UIPopupWindow*> ActivePopupWindow();
    int ActivePopupCount();
    // A task of the manager that ends on the first frame (this one included) with nothing pending.
    Engine::Coroutine WaitTransitions();
    // Nothing is waiting to be dismissed or shown.
    bool Idle() const { return _windowToShow.empty() && _windowToDismiss.empty(); }
    // The first popup whose object has exactly this name; absent when none has.
    UIPopupWindow* GetPopup(std::string_view name);
    // The first popup whose class is exactly `type` (a derived class does not match); absent when none.
    UIPopupWindow* GetPopup(const std::type_info& type);
    template <class T>
    T* GetPopup() {
        return dynamic_cast<T*>(GetPopup(typeid(T)));
    }
    // Relays the popup's show and dismissal as OnPopupShow and OnPopupDismiss.
    void SubscribePopup(UIPopupWindow* popup);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pending {
        Engine::Ref<UIWindow> window;
        Engine::Connection hook;  // the manager's shown or dismissed handler on the window, while awaited
    };
    // Subscribes `handler` on the entry of the window (found at `hint` first, as the lists are built).
    void Await(std::vector<Pending>& list, size_t hint, UIWindow* window, bool dismissal);

    void ShowCheck();
    // Dismisses (or shows) every window of the list, awaits those that animate and drops the others;
    // answers false when the manager was destroyed meanwhile.
    bool RunAndAwait(std::vector<Pending>& list, bool dismissal);
    void OnWindowDismissed(UIWindow* window);
    void OnWindowShown(UIWindow* window);
    // Drops the window's entry (and its hook); answers whether there was one.
    static bool Remove(std::vector<Pending>& list, const UIWindow* window);
    void CollectPopups();
    Engine::IEnumerator WaitTransitionsRoutine();

    WindowList _extraWindows;
    std::vector<Pending> _windowToDismiss;
    std::vector<Pending> _windowToShow;
    WindowList _windows;
    std::vector<Engine::Ref<UIPopupWindow>> _popupWindows;
    bool _popupsCollected = false;
    bool _windowsCollected = false;
    bool _immediateToShow = false;  // _windowToShow may hold windows marked to show immediately
    WindowList _activeWindow;
    std::vector<Engine::Connection> _popupRelays;
};

}  // namespace HVFramework::Menu
