/*
 * Checks how the window manager exchanges one set of windows for another and how it relays the
 * popups below it. A new set makes visible windows outside it dismiss first; the incoming ones
 * wait for that unless they are marked to show immediately. The tests drive this with 0.3 s tweens
 * and look at the state just before and just after they end. A second fixture covers popups: their
 * events are passed on through the manager, and they can be looked up by class or name.
 */
#include <gtest/gtest.h>

#include "engine/scene/transform.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "framework/menu/ui_window_manager.hpp"
#include "tests/framework/menu/menu_window_fixture.hpp"

namespace MenuWindowTests {
namespace {

using HVFramework::Menu::UIPopupWindow;
using HVFramework::Menu::UIWindowManager;
using TestSupport::Driver;

// Adds nothing to its base but a type of its own, which the lookup by exact class needs.
class SpecialPopup final : public UIPopupWindow {};

// A manager object with windows below it: "Out" and "In" animated (0.3 s), "Quick" without tweens.
class WindowManagerTest : public MenuWindowTest {
protected:
    void SetUp() override {
        MenuWindowTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Manager");
        out = Below(root, MakeWindow("Out"));
        in = Below(root, MakeWindow("In"));
        // Zero tweens make its transitions finish within the call, the counterpart to the two
        // animated windows.
        quick = Below(root, MakeWindow("Quick", 0));
        // Added after the windows, so they already hang below the object when the manager is
        // created.
        manager = root->AddComponent<UIWindowManager>();
        Watch(out);
        Watch(in);
        Watch(quick);
    }
    // A template so that the caller gets the window back with its own type.
    template <class W>
    static W* Below(Engine::GameObject* root, W* window) {
        window->transform()->SetParent(root->transform(), false);
        return window;
    }
    static UIWindowManager::WindowList List(std::initializer_list<UIWindow*> windows) {
        UIWindowManager::WindowList list;
        for (UIWindow* w : windows) list.emplace_back(w);
        return list;
    }
    // Brings a test to its starting point: 0.4 s outlasts the 0.3 s tween, and clearing the
    // recorder leaves only what the test itself causes.
    void ShowOnly(UIWindow* window) {
        manager->ShowWindows(List({window}));
        Driver::StepSeconds(0.4f);
        recorder.Clear();
    }
    UIWindow* out = nullptr;
    UIWindow* in = nullptr;
    UIWindow* quick = nullptr;
    UIWindowManager* manager = nullptr;
};

TEST_F(WindowManagerTest, TheIncomingWindowWaitsForTheOutgoingWindowsDismissal) {
    ShowOnly(out);
    manager->ShowWindows(List({in}));
    EXPECT_FALSE(in->gameObject()->activeSelf());
    EXPECT_FALSE(manager->Idle());
    Driver::StepSeconds(0.25f);
    EXPECT_FALSE(in->gameObject()->activeSelf()) << "the outgoing tween still runs";
    // 0.25 s and 0.1 s make 0.35 s, just past the outgoing tween. The incoming window appears
    // between the two reports of Out, so it is shown from within the first one and the manager
    // must cope with the second.
    Driver::StepSeconds(0.1f);
    EXPECT_TRUE(in->gameObject()->activeSelf());
    EXPECT_EQ(recorder.lines(), (Lines{"WillDismiss Out", "Dissmissed Out", "WillShow In", "Dissmissed Out"}))
        << "shown after the first report; the second is tolerated";
    Driver::StepSeconds(0.35f);
    EXPECT_TRUE(manager->Idle());
}

TEST_F(WindowManagerTest, AWindowMarkedToShowImmediatelyActivatesWithinTheCall) {
    ShowOnly(out);
    // Not placed below the manager, yet shown by it, because the window is handed over in the
    // list. Its neighbour in the same set still waits for Out.
    UIWindow* now = MakeWindow("Now");
    now->SetShowImmediately(true);
    manager->ShowWindows(List({now, in}));
    EXPECT_TRUE(now->gameObject()->activeSelf());
    EXPECT_FALSE(in->gameObject()->activeSelf());
}

TEST_F(WindowManagerTest, TweenlessOutgoingWindowsHideAndTheNewOnesShowWithinTheCall) {
    ShowOnly(quick);
    // No time is stepped between this call and the checks: with nothing to animate, hiding and
    // showing both happen inside it.
    manager->ShowWindows(List({in}));
    EXPECT_FALSE(quick->gameObject()->activeSelf());
    EXPECT_TRUE(in->gameObject()->activeSelf());
}

TEST_F(WindowManagerTest, VisibleWindowsOfTheNewSetStayAndAnEmptySetHidesEverything) {
    ShowOnly(out);
    // Gives the visible window a close callback without starting a transition, so that there is
    // something for the manager to clear.
    out->Show(Callback("close"));
    manager->ShowWindows(List({out}));
    EXPECT_TRUE(recorder.lines().empty());
    EXPECT_TRUE(out->gameObject()->activeSelf());
    EXPECT_FALSE(out->DissmissCallBack()) << "the manager's Show clears the close callback";

    // An empty set makes every visible window an outgoing one. Out still plays its tween, hence
    // the 0.35 s before the checks.
    manager->ShowWindows({});
    Driver::StepSeconds(0.35f);
    EXPECT_FALSE(out->gameObject()->activeSelf());
    EXPECT_TRUE(manager->ActiveWindows().empty());
}

TEST_F(WindowManagerTest, WaitingForTransitionsStartedWhileIdleEndsOnItsFirstStep) {
    Engine::Coroutine waiting = manager->WaitTransitions();
    EXPECT_TRUE(waiting.done());
    ShowOnly(out);
    manager->ShowWindows(List({in}));
    waiting = manager->WaitTransitions();
    EXPECT_FALSE(waiting.done());
    Driver::StepSeconds(0.8f);
    EXPECT_TRUE(waiting.done());
}

// Two tweenless popups, one of the base class and one derived, with the manager's relayed events
// recorded under the popup's name.
class PopupManagerTest : public MenuWindowTest {
protected:
    void SetUp() override {
        MenuWindowTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Popups");
        plain = MakeWindow<UIPopupWindow>("Plain", 0);
        special = MakeWindow<SpecialPopup>("Special", 0);
        plain->transform()->SetParent(root->transform(), false);
        special->transform()->SetParent(root->transform(), false);
        manager = root->AddComponent<UIWindowManager>();
        shows = manager->OnPopupShow.Subscribe([this](UIPopupWindow* p) { recorder.Add("show " + p->gameObject()->name()); });
        dismisses = manager->OnPopupDismiss.Subscribe([this](UIPopupWindow* p) { recorder.Add("dismiss " + p->gameObject()->name()); });
    }
    UIPopupWindow* plain = nullptr;
    SpecialPopup* special = nullptr;
    UIWindowManager* manager = nullptr;
    Engine::Connection shows, dismisses;
};

TEST_F(PopupManagerTest, ThePopupsShowsAndDismissalsAreRelayedHoweverTheyHappen) {
    plain->Show();
    special->Show();
    EXPECT_EQ(manager->ActivePopupCount(), 2);
    plain->Dismiss();
    // Switching the object off bypasses Dismiss, yet it must be relayed and counted like any other
    // dismissal.
    special->gameObject()->SetActive(false);
    EXPECT_EQ(recorder.lines(), (Lines{"show Plain", "show Special", "dismiss Plain", "dismiss Special"}));
    EXPECT_EQ(manager->ActivePopupCount(), 0);

    // If enabling added a second subscription without the first being dropped, the next Show would
    // be recorded twice.
    manager->gameObject()->SetActive(false);
    manager->gameObject()->SetActive(true);
    recorder.Clear();
    plain->Show();
    EXPECT_EQ(recorder.lines(), (Lines{"show Plain"})) << "re-enabling subscribes the relays once again";
}

// Matching is exact both ways: a base class does not find a derived popup, and "Specia" does not
// find "Special".
TEST_F(PopupManagerTest, PopupsAreFoundByExactClassOrByExactName) {
    EXPECT_EQ(manager->GetPopup(typeid(SpecialPopup)), special);
    EXPECT_EQ(manager->GetPopup(typeid(UIPopupWindow)), plain) << "the derived popup does not match its base";
    EXPECT_EQ(manager->GetPopup<SpecialPopup>(), special);
    EXPECT_EQ(manager->GetPopup("Special"), special);
    EXPECT_EQ(manager->GetPopup("Specia"), nullptr);
    EXPECT_EQ(manager->GetPopup(typeid(UIWindow)), nullptr);
}

}  // namespace
}  // namespace MenuWindowTests
