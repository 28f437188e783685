/*
 * Pins down the life of a single window: which events come, in what order, and whether they come
 * within the call or at the end of a tween. Windows with tweens are stepped to just before and
 * just after the 0.3 s mark; windows without any must finish inside the call. The close callback,
 * the choice of tweens, application quitting and the popups' use of the back key are covered as
 * well. Several tests subscribe only after the first Show, so the recorder holds just the part
 * under test.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "framework/menu/menu_hub.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "tests/framework/menu/menu_window_fixture.hpp"

namespace MenuWindowTests {
namespace {

using HVFramework::Menu::UIPopupWindow;
using TestSupport::Driver;

TEST_F(MenuWindowTest, AnAnimatedShowActivatesAtOnceAndReportsShownWhenItsTweenEnds) {
    UIWindow* window = MakeWindow("W");
    Watch(window);
    window->Show();
    EXPECT_EQ(recorder.lines(), (Lines{"WillShow W"}));
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_TRUE(window->IsTransitioning());
    Driver::StepSeconds(0.25f);
    EXPECT_EQ(recorder.lines(), (Lines{"WillShow W"})) << "not before the tween's 0.3 s";
    Driver::StepSeconds(0.1f);
    EXPECT_EQ(recorder.lines(), (Lines{"WillShow W", "Shown W"}));
    EXPECT_FALSE(window->IsTransitioning());
}

// Listeners must expect Dissmissed twice for an animated dismissal, once before the close callback
// and once after it. The object stays active until the tween has run back.
TEST_F(MenuWindowTest, AnAnimatedDismissalReportsDismissedThenTheCallbackThenDismissedAgain) {
    UIWindow* window = MakeWindow("W");
    window->Show(Callback("close"));
    Driver::StepSeconds(0.4f);
    Watch(window);
    Engine::Time::set_timeScale(0.0f);  // menu tweens run on real time
    window->Dismiss();
    EXPECT_EQ(recorder.lines(), (Lines{"WillDismiss W"}));
    EXPECT_TRUE(window->gameObject()->activeSelf()) << "visible while its tween plays backwards";
    Driver::StepSeconds(0.25f);
    EXPECT_EQ(recorder.lines().size(), 1u);
    Driver::StepSeconds(0.1f);
    EXPECT_EQ(recorder.lines(), (Lines{"WillDismiss W", "Dissmissed W", "callback close", "Dissmissed W"}));
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

// Without a tween there is no end to report, so Shown does not come, and Dissmissed comes once
// instead of twice.
TEST_F(MenuWindowTest, ATweenlessWindowShowsAndHidesWithinTheCallAndNeverReportsShown) {
    UIWindow* window = MakeWindow("W", 0);
    Watch(window);
    window->Show(Callback("close"));
    EXPECT_TRUE(window->gameObject()->activeSelf());
    window->Dismiss();
    EXPECT_FALSE(window->gameObject()->activeSelf());
    // Thirty frames give a late Shown or a second Dissmissed the chance to turn up before the list
    // is compared.
    Driver::StepFrames(30);
    EXPECT_EQ(recorder.lines(), (Lines{"WillShow W", "WillDismiss W", "Dissmissed W", "callback close"}));
}

// Passing true skips the animation. The tween must be put back to its start, or the next Show
// would have nothing left to play and would not take its 0.3 s.
TEST_F(MenuWindowTest, AnInstantDismissalRewindsAndHidesAtOnceAndTheNextShowWorks) {
    UIWindow* window = MakeWindow("W");
    Engine::Tween* tween = window->GetComponent<Engine::Tween>();
    window->Show();
    Driver::StepSeconds(0.4f);
    Watch(window);
    window->Dismiss(true);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_TRUE(tween->atStart());
    EXPECT_EQ(recorder.lines(), (Lines{"WillDismiss W", "Dissmissed W"}));

    recorder.Clear();
    window->Show();
    EXPECT_TRUE(window->gameObject()->activeSelf());
    Driver::StepSeconds(0.35f);
    EXPECT_EQ(recorder.lines(), (Lines{"WillShow W", "Shown W"}));
}

// The second Show comes 0.1 s into a 0.3 s dismissal. The tween turns forward again, so neither
// Dissmissed nor a deactivation follows, and the window ends fully shown.
TEST_F(MenuWindowTest, ShowDuringADismissalTurnsItRound) {
    UIWindow* window = MakeWindow("W");
    window->Show();
    Driver::StepSeconds(0.4f);
    Watch(window);
    window->Dismiss();
    Driver::StepSeconds(0.1f);
    window->Show();
    EXPECT_FALSE(window->Dismissing());
    Driver::StepSeconds(0.4f);
    EXPECT_EQ(recorder.lines(), (Lines{"WillDismiss W", "WillShow W", "Shown W"}));
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_TRUE(window->GetComponent<Engine::Tween>()->atEnd());
}

// Neither events nor a transition result from the second Show, but its callback takes over: the
// dismissal runs "second" and not "first".
TEST_F(MenuWindowTest, ShowOnAVisibleWindowOnlyReplacesTheCloseCallback) {
    UIWindow* window = MakeWindow("W");
    window->Show(Callback("first"));
    Driver::StepSeconds(0.4f);
    Watch(window);
    window->Show(Callback("second"));
    EXPECT_TRUE(recorder.lines().empty());
    EXPECT_FALSE(window->IsTransitioning());
    window->Dismiss(true);
    EXPECT_EQ(recorder.lines(), (Lines{"WillDismiss W", "Dissmissed W", "callback second"}));
}

// The callback is tied to the object going inactive, not to Dismiss, and is not used up by firing.
// Two deactivations give a count of 2, and the dismissal after the bare Show leaves it there.
TEST_F(MenuWindowTest, TheCloseCallbackFiresAtEveryDeactivationUntilAShowReplacesIt) {
    UIWindow* window = MakeWindow("W", 0);
    window->Show(Callback("close"));
    window->gameObject()->SetActive(false);
    window->gameObject()->SetActive(true);
    window->gameObject()->SetActive(false);
    EXPECT_EQ(recorder.Count("callback close"), 2) << "outside deactivations too";
    window->Show();
    window->Dismiss();
    EXPECT_EQ(recorder.Count("callback close"), 2) << "a Show without a callback clears it";
}

// Shown has to wait for the longest tween of the set. The window's own ends at 0.3 s and the
// child's at 0.6 s, so at 0.4 s nothing is reported and at 0.7 s it is.
TEST_F(MenuWindowTest, TheTweenSetHoldsTheObjectsAndDirectChildrensTweensAndTheExtraOnes) {
    Engine::GameObject* go = Engine::GameObject::Create("W");
    Engine::GameObject* child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(go->transform(), false);
    Engine::GameObject* grandchild = Engine::GameObject::Create("Grandchild");
    grandchild->transform()->SetParent(child->transform(), false);
    Engine::Tween* own = AddTween(go, 0.3f);
    Engine::Tween* ofChild = AddTween(child, 0.6f);
    Engine::Tween* ofGrandchild = AddTween(grandchild, 0.3f);
    own->set_autoPlay(true);
    // Added after the tweens so that it finds them. It switches autoPlay off, which would
    // otherwise start a tween independently of Show.
    UIWindow* window = go->AddComponent<UIWindow>();
    EXPECT_FALSE(own->autoPlay()) << "the window plays its tweens itself";
    go->SetActive(false);
    Watch(window);
    window->Show();
    EXPECT_TRUE(own->isPlaying());
    EXPECT_TRUE(ofChild->isPlaying());
    EXPECT_FALSE(ofGrandchild->isPlaying()) << "grandchildren are not searched";
    Driver::StepSeconds(0.4f);
    EXPECT_FALSE(recorder.Contains("Shown W")) << "the child's longer tween still plays";
    Driver::StepSeconds(0.3f);
    EXPECT_TRUE(recorder.Contains("Shown W"));
}

// Stands in for the application with a quitting flag the test can flip; the other two calls do
// nothing.
class QuittingHub final : public HVFramework::Menu::IMenuHub {
public:
    bool Quitting() const override { return quitting; }
    void Quit(bool) override {}
    void PlayBackButtonClip() override {}
    bool quitting = false;
};

TEST_F(MenuWindowTest, WhileTheApplicationQuitsADeactivationRaisesNothing) {
    QuittingHub hub;
    // The hub is a local of this test, so it has to be uninstalled before the test returns. The
    // expectation in between is non-fatal and cannot skip that.
    HVFramework::Menu::MenuHub::Install(&hub);
    UIWindow* window = MakeWindow("W", 0);
    window->Show(Callback("close"));
    Watch(window);
    // Set after the window is visible, so that the deactivation is the one step that happens while
    // quitting.
    hub.quitting = true;
    window->gameObject()->SetActive(false);
    EXPECT_TRUE(recorder.lines().empty());
    HVFramework::Menu::MenuHub::Install(nullptr);
}

// The same key press is sent twice and only the flag changes in between, so the flag alone
// decides.
TEST_F(MenuWindowTest, APopupDismissesOnTheBackKeyOnlyWhileItCanBeDismissed) {
    auto* popup = MakeWindow<UIPopupWindow>("P", 0);
    popup->Show();
    popup->SetCanDismiss(false);
    PressBack();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    popup->SetCanDismiss(true);
    PressBack();
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "hidden the frame the key was released";
}

// A popup that refuses to close must not swallow the key either, or whatever reads it later in the
// frame would not react.
TEST_F(MenuWindowTest, APopupThatCannotBeDismissedLeavesTheBackKeyToTheNextReader) {
    auto* popup = MakeWindow<UIPopupWindow>("P", 0);
    popup->Show();
    popup->SetCanDismiss(false);
    Driver::StepFrames(1);
    bool keySeenAfter = false;
    // A reader created after the popup updates after it in the frame.
    struct Reader final : Engine::Behaviour {
        // Points to a local of the test, so the result can be read without keeping hold of the
        // component.
        bool* seen = nullptr;
        void Update() override {
            if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) *seen = true;
        }
    };
    Engine::GameObject::Create("Reader")->AddComponent<Reader>()->seen = &keySeenAfter;
    // Lets the reader take part in a frame before the key is pressed.
    Driver::StepFrames(1);
    PressBack();
    EXPECT_TRUE(keySeenAfter);
}

}  // namespace
}  // namespace MenuWindowTests
