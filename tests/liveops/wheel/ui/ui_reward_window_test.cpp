/*
 * Opens the wheel's reward window on a hand-built scene, presses its buttons and steps frames to
 * see what follows. A press goes to the recording wheel manager at once, which logs the spin, the
 * draw and the payments. The state machine then plays the result over many frames: spinning, end
 * of spin, collecting, idle again. Tests that need a slice layout set it before opening the
 * window, and clear the manager's call list when they want to look at one press alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "liveops/wheel/kit/finite_state_machine.hpp"
#include "liveops/wheel/kit/time_manager.hpp"
#include "liveops/wheel/ui/spin_badges.hpp"
#include "liveops/wheel/ui/spin_item.hpp"
#include "liveops/wheel/ui/ui_reward_window.hpp"
#include "store/reward_popup.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

using namespace Kestrova::UI::Menus::Wheel;
using Slice = Hub::IWheelManager::Slice;
using States = UIRewardWindow::WheelStates;

// Lists what the window hands to its reward confirmation popup.
class RecordingRewardPopup final : public Engine::Behaviour, public Store::IRewardPopup {
public:
    void ShowReward(const RewardsData::Info&) override {}
    // Notes one entry per call, holding the number of items, so {2} means one popup with two
    // items. The callback is dropped without being called.
    void ShowItems(const std::vector<ItemDataPack>& items, std::function<void()>) override { shown.push_back(items.size()); }
    std::vector<size_t> shown;
};

class WheelWindowTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        // A fixed UTC time, so that the countdown text does not depend on when the test runs.
        clock.clock().SetUtcNowTicks(System::DateTime(2026, 3, 2, 10, 0, 0, System::DateTimeKind::Utc).Ticks());
        using HVFramework::Services::Analystics::AnalysticManager;
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
        // The swaps below use the hub without checking it, so a missing one has to end the setup
        // here.
        ASSERT_NE(App::Instance(), nullptr);
        wheel = Swap<Hub::StandInWheelManager>(App::WheelManager());
        music = Swap<Hub::StandInMenuMusic>(App::MenuMusic());
        ads = Swap<Hub::StandInAdsControl>(App::Ads());
        ASSERT_NE(wheel, nullptr);
        Engine::GameObject::Create("Time")->AddComponent<TimeManager>();
        TestSupport::Driver::StepFrames(1);
    }

    // Puts a recording component in the place of one of the hub's services and returns the one
    // already there if there is any. The shipped service is destroyed only if it is a component;
    // the cast gives null for anything else, and for a null pointer. Immediate destruction keeps
    // the two from living side by side on the hub.
    template <class StandIn, class Face>
    static StandIn* Swap(Face* shipped) {
        App* hub = App::Instance();
        if (auto* recording = hub->GetComponent<StandIn>()) return recording;
        if (auto* component = dynamic_cast<Engine::Component*>(shipped)) Engine::DestroyImmediate(component);
        return hub->gameObject()->AddComponent<StandIn>();
    }

    static std::vector<Slice> Layout(int count, const std::string& itemId = {}) {
        std::vector<Slice> layout;
        // Slice i carries 10 * (i + 1) and a level that repeats every four slices, so slice 4
        // holds 50 at level 0. The third value is 4 when there is an item id and 0 when there is
        // none.
        for (int i = 0; i < count; ++i) layout.push_back({10 * (i + 1), i % 4, itemId.empty() ? 0 : 4, itemId});
        return layout;
    }

    // The window as the menus scene holds it: 15 slices, its buttons, the two spin groups, the countdown
    // text and its four-state table, starting idle.
    UIRewardWindow* Open() {
        Engine::GameObject* go = Engine::GameObject::Create("WheelWindow");
        // The object stays inactive while it is put together, so that the components wake with
        // their references and the state table already filled in.
        go->SetActive(false);
        window = go->AddComponent<UIRewardWindow>();
        Engine::GameObject* buttons = Engine::GameObject::Create("Buttons");
        buttons->transform()->SetParent(go->transform());
        spinButton = buttons->AddComponent<Engine::UI::Selectable>();
        window->_buttonList = buttons;
        for (int i = 0; i < 15; ++i) {
            Engine::GameObject* slice = Engine::GameObject::Create("slice" + std::to_string(i));
            slice->transform()->SetParent(go->transform());
            auto* item = slice->AddComponent<SpinItem>();
            auto* amount = slice->AddComponent<Engine::UI::Text>();
            // A marker text: a slice that still shows it was not touched by the layout.
            amount->set_text("authored");
            item->_mount = amount;
            window->_spinItemList.push_back(item);
        }
        freeGroup = Engine::GameObject::Create("Free");
        paidGroup = Engine::GameObject::Create("Paid");
        Engine::GameObject* text = Engine::GameObject::Create("FreeText");
        for (Engine::GameObject* child : {freeGroup, paidGroup, text}) child->transform()->SetParent(go->transform());
        window->_freeSpinObj = freeGroup;
        window->_buyOnceHardCurrencyObj = paidGroup;
        freeText = text->AddComponent<Engine::UI::Text>();
        window->_freeSpinText = freeText;
        popup = go->AddComponent<RecordingRewardPopup>();
        window->_uiFeedBackPopup = popup;
        window->_spinTime = {1.0f, 1.0f};
        fsm = go->AddComponent<FiniteStateMachine>();
        // The keys have to match the values of WheelStates, because the tests compare the
        // machine's state with the enum cast to int.
        fsm->states = {{0, "OnRotateDotsEnter", "OnRotateDotsExec", "OnRotateDotsExit"},
                       {1, "OnSpinEnter", "OnSpinExec", "OnSpinExit"},
                       {2, "OnEndSpinEnter", "OnEndSpinExec", "OnEndSpinExit"},
                       {3, "OnCollectRewardEnter", "OnCollectRewardExec", "OnCollectRewardExit"}};
        fsm->startState = 0;
        go->SetActive(true);
        // One frame lets the window and the machine start, so a test gets the window already idle.
        TestSupport::Driver::StepFrames(1);
        return window;
    }

    // Frames until the machine is idle again, noting each state it passes through.
    std::vector<int> RunUntilIdle() {
        // The list starts with the present state and gains an entry when a frame ends in a
        // different one. A state entered and left within one frame would not show up.
        std::vector<int> seen{fsm->State()};
        // Idle ends the loop only once another state has been seen, so a call made while idle does
        // not return at once. The cap of 600 frames keeps a stuck machine from hanging the test.
        for (int i = 0; i < 600 && !(seen.size() > 1 && seen.back() == 0); ++i) {
            TestSupport::Driver::StepFrames(1);
            if (fsm->State() != seen.back()) seen.push_back(fsm->State());
        }
        return seen;
    }

    std::set<int> Lit() const {
        std::set<int> lit;
        for (size_t i = 0; i < window->SpinItems().size(); ++i)
            if (window->SpinItems()[i]->LightOn()) lit.insert(static_cast<int>(i));
        return lit;
    }

    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics =
        std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
    Hub::StandInWheelManager* wheel = nullptr;
    Hub::StandInMenuMusic* music = nullptr;
    Hub::StandInAdsControl* ads = nullptr;
    // This and the pointers below are filled by Open() and belong to the scene. After a test
    // destroys the window they are of no use until the next Open().
    UIRewardWindow* window = nullptr;
    FiniteStateMachine* fsm = nullptr;
    Engine::UI::Selectable* spinButton = nullptr;
    RecordingRewardPopup* popup = nullptr;
    Engine::GameObject* freeGroup = nullptr;
    Engine::GameObject* paidGroup = nullptr;
    Engine::UI::Text* freeText = nullptr;
};

TEST_F(WheelWindowTest, AFreeSpinComingDueWhileOpenIsGrantedAndShownInThatFrame) {
    const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
    // 90 seconds ahead, which the countdown must show as 00:01:30.
    wheel->nextSpinBonusDate = now + System::TimeSpan::FromSeconds(90);
    Open();
    EXPECT_TRUE(freeText->gameObject()->activeSelf());
    EXPECT_EQ(freeText->text().substr(0, 8), "00:01:30");
    EXPECT_TRUE(paidGroup->activeSelf());
    EXPECT_FALSE(freeGroup->activeSelf());
    // One second past the due time. The single frame that follows has to grant the spin and swap
    // the two button groups.
    clock.clock().SetUtcNowTicks((now + System::TimeSpan::FromSeconds(91)).Ticks());
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(wheel->bonusSpinAvailable);
    EXPECT_FALSE(freeText->gameObject()->activeSelf());
    EXPECT_TRUE(freeGroup->activeSelf());
    EXPECT_FALSE(paidGroup->activeSelf());
}

TEST_F(WheelWindowTest, ASpinPaysBeforeAnyLightMovesAndRunsTheFourStates) {
    wheel->spins = 2;
    wheel->layout = Layout(15);
    // Each inner list holds the winning slices of one spin, here slice 4 alone.
    wheel->draws = {{4}};
    Open();
    window->OnSpinBtn();
    // No frame has been stepped since the press, so the payment cannot depend on the animation
    // reaching its end.
    EXPECT_EQ(wheel->calls, (std::vector<std::string>{"spin owned", "draw 1", "pay 4"})) << "all in the press's frame";
    EXPECT_EQ(fsm->State(), static_cast<int>(States::Spinning));
    EXPECT_TRUE(window->IsSpinRotate());
    EXPECT_FALSE(spinButton->interactable());
    EXPECT_EQ(music->buySounds, 1);
    EXPECT_EQ(analytics->Count("BuySpin"), 1);
    EXPECT_EQ(analytics->Count("BuySpin_Succeed"), 1);
    // The window is still spinning, so none of the three presses reaches the wheel and the call
    // list stays at three entries.
    window->OnSpinBtn();
    window->OnSpinFree();
    window->OnSpinFiveHardCurrency();
    EXPECT_EQ(wheel->calls.size(), 3u) << "no second spin while one runs";
    EXPECT_EQ(analytics->Count("BuySpin"), 2) << "a paid button still logs its press during a spin";
    EXPECT_EQ(RunUntilIdle(), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_TRUE(spinButton->interactable());
    EXPECT_EQ(analytics->Count("BuySpin_Result"), 1);
    // The count above makes sure that this loop finds an event to check. The expected values are
    // those of slice 4, with its 50 as the quality.
    for (const auto& event : analytics->Events()) {
        if (event.eventId != "BuySpin_Result") continue;
        EXPECT_EQ(event.parameters.at("WheelCategory"), "Cheap") << "the slice's level by the wheel's own name";
        EXPECT_EQ(event.parameters.at("WheelType"), "SoftCurrency");
        EXPECT_EQ(event.parameters.at("Quality"), 50);
    }
}

TEST_F(WheelWindowTest, AFiveSliceSpinHighlightsTheFiveWonSlicesInEndSpin) {
    wheel->spins = 5;
    wheel->layout = Layout(15);
    wheel->draws = {{3, 9, 0, 14, 7}};
    Open();
    window->StartSpin(int32_t{5});
    // Payments come in the order of the draw, not of the slice index, and the five slices count as
    // a single purchase in the analytics.
    EXPECT_EQ(wheel->calls, (std::vector<std::string>{"spin 5", "draw 5", "pay 3", "pay 9", "pay 0", "pay 14", "pay 7"}));
    EXPECT_EQ(analytics->Count("BuySpin_Succeed"), 1);
    // Stops at the end-of-spin state, where the highlights are read. Running on to idle would step
    // past it.
    for (int i = 0; i < 600 && fsm->State() != static_cast<int>(States::EndSpin); ++i) TestSupport::Driver::StepFrames(1);
    ASSERT_EQ(fsm->State(), static_cast<int>(States::EndSpin));
    std::set<int> highlighted;
    for (size_t i = 0; i < window->SpinItems().size(); ++i)
        if (window->SpinItems()[i]->Highlighted()) highlighted.insert(static_cast<int>(i));
    EXPECT_EQ(highlighted, (std::set<int>{0, 3, 7, 9, 14}));
    // The lit slices must be exactly the won ones, so no light from the spinning may be left on.
    EXPECT_EQ(Lit(), highlighted);
}

TEST_F(WheelWindowTest, OnlyItemsWithAnIdShowTheConfirmationPopup) {
    struct Case { std::string itemId; std::vector<size_t> shown; };
    // Both cases win two slices. Without an item id no popup opens; with one, a single popup holds
    // both items.
    for (const Case& c : std::vector<Case>{{"", {}}, {"WeaponDummy", {2}}}) {
        wheel->spins = 2;
        wheel->layout = Layout(15, c.itemId);
        wheel->draws = {{1, 2}};
        Open();
        window->StartSpin(int32_t{2});
        RunUntilIdle();
        EXPECT_EQ(popup->shown, c.shown) << "item id '" << c.itemId << "'";
        // The popup sits on the window's object, so its record has to be read before this line.
        // The next pass opens a fresh window.
        Engine::DestroyImmediate(window->gameObject());
    }
}

TEST_F(WheelWindowTest, SlicesBeyondTheLayoutKeepTheirLookAndMayLight) {
    wheel->spins = 1;
    // Eight entries for fifteen slices: 0 to 7 take their text from the layout, 8 to 14 have no
    // item.
    wheel->layout = Layout(8);
    wheel->draws = {{5}};
    Open();
    for (int i = 8; i < 15; ++i) {
        EXPECT_EQ(window->SpinItems()[static_cast<size_t>(i)]->Item(), nullptr) << i;
        EXPECT_EQ(window->SpinItems()[static_cast<size_t>(i)]->Mount()->text(), "authored") << i;
    }
    EXPECT_EQ(window->SpinItems()[0]->Mount()->text(), "10");
    window->OnSpinBtn();
    std::set<int> everLit;
    while (fsm->State() == static_cast<int>(States::Spinning)) {
        TestSupport::Driver::StepFrames(1);
        for (int s : Lit()) everLit.insert(s);
    }
    // The set is sorted, so its last element is the highest slice that was lit. Above 7 means that
    // the light reached a slice without an item.
    EXPECT_GT(*everLit.rbegin(), 7) << "the light step runs over all fifteen slices";
}

TEST_F(WheelWindowTest, TheIdleChaseVisitsEverySliceBeforeThePatternResumes) {
    Open();
    window->_randomBlinkValue = 0.0f;
    std::vector<std::set<int>> frames;
    // The pattern is broken by a chase only now and then, so many frames are recorded and searched
    // afterwards.
    for (int i = 0; i < 1500; ++i) {
        TestSupport::Driver::StepFrames(1);
        frames.push_back(Lit());
    }
    size_t start = 0;
    while (start < frames.size() && !frames[start].empty()) ++start;
    // The first frame without any light marks the start. The checks read up to 15 frames beyond
    // it, so those must have been recorded too. From there the sets go {0}, {1} and on to {13},
    // and then the pattern returns.
    ASSERT_LT(start + 15, frames.size()) << "a chase starts (one blink in fifteen)";
    // The chase darkens each slice in turn and lights the one behind it; once it has passed the last
    // slice it wraps to the alternating pattern.
    for (int k = 1; k < 15; ++k) EXPECT_EQ(frames[start + static_cast<size_t>(k)], (std::set<int>{k - 1})) << "chase step " << k;
    EXPECT_GT(frames[start + 15].size(), 1u) << "the alternating pattern resumes";
}

TEST_F(WheelWindowTest, TooLittleHardCurrencyClicksAndSpinsNothing) {
    wheel->spins = 0;
    // One less than the 3 that is enough further down, so the purchase is tried and refused and
    // the machine stays idle.
    wheel->hardCurrency = 2;
    Open();
    window->OnSpinBtn();
    EXPECT_EQ(wheel->calls, (std::vector<std::string>{"buy spins"}));
    EXPECT_EQ(music->buttonClicks, 1);
    EXPECT_EQ(fsm->State(), static_cast<int>(States::RotateDots));
    wheel->hardCurrency = 3;
    wheel->calls.clear();
    window->OnSpinBtn();
    // The purchase is followed by the spin within the same press. No draw is prepared here, so no
    // payment follows.
    EXPECT_EQ(wheel->calls, (std::vector<std::string>{"buy spins", "spin owned", "draw 1"})) << "bought, then spun";
    // The window ignores presses during a spin, so this one has to finish before the next press
    // can mean anything.
    RunUntilIdle();
    // A purchase that reports anything but a shortage without giving spins must not buy again and again.
    wheel->spins = 0;
    wheel->buyResult = Store::BuyResult::FailedCantBuyApply;
    wheel->calls.clear();
    window->OnSpinBtn();
    // The purchase did not fail for lack of currency, yet the spin count is still 0. Trying again
    // while there are no spins would never end, so exactly one attempt is expected.
    EXPECT_EQ(wheel->calls, (std::vector<std::string>{"buy spins"}));
}

TEST_F(WheelWindowTest, TheVideoSpinRunsOnlyAfterAWatchedVideoOrAtOnceWithoutOne) {
    Open();
    ads->rewardedVideoReady = false;
    window->BuyOnceVedio();
    EXPECT_EQ(wheel->calls.front(), "spin free") << "no video available: the free spin runs at once";
    RunUntilIdle();
    wheel->calls.clear();
    ads->rewardedVideoReady = true;
    window->BuyOnceVedio();
    // Nothing reports the video as watched. The two frames leave room for a delayed spin to show
    // itself.
    TestSupport::Driver::StepFrames(2);
    EXPECT_TRUE(wheel->calls.empty()) << "a video that was not watched spins nothing";
}

TEST_F(WheelWindowTest, BadgesFollowTheSpinCount) {
    wheel->spins = 0;
    Engine::GameObject* button = Engine::GameObject::Create("WheelButton");
    Engine::GameObject* mark = Engine::GameObject::Create("mark");
    // Inactive until the mark is set, so that the button finds it when it is enabled and can hide
    // it at once for a count of 0.
    button->SetActive(false);
    button->AddComponent<Kestrova::UI::Menus::UIWheelButton>()->mark = mark;
    Engine::GameObject* item = Engine::GameObject::Create("SpinButtonItem");
    Engine::GameObject* badge = Engine::GameObject::Create("badge");
    badge->SetActive(false);
    auto* spinItem = item->AddComponent<SpinButtonItem>();
    auto* label = badge->AddComponent<Engine::UI::Text>();
    spinItem->_bottonOptions = badge;
    spinItem->_optionLabel = label;
    button->SetActive(true);
    EXPECT_FALSE(mark->activeSelf());
    // The event is static, so one call reaches both the wheel button and the spin item.
    Hub::IWheelManager::SpinChanged.Invoke(3);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(label->text(), "3");
    Hub::IWheelManager::SpinChanged.Invoke(0);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_TRUE(badge->activeSelf()) << "the spin item never hides its badge on its own";
    // The count is already 0 here, and it takes the player's click to hide the badge.
    spinItem->OnSpinClick();
    EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
