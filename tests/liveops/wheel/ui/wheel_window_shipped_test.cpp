// The lucky wheel's window as the shipped menus scene holds it, reached from the hub's wheel button, over
// the hub's real wheel manager, store and profile, with a fake UTC clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/menu/ui_window_manager.hpp"
#include "game/state/profile/profile.hpp"
#include "liveops/wheel/kit/finite_state_machine.hpp"
#include "liveops/wheel/kit/time_manager.hpp"
#include "liveops/wheel/ui/spin_badges.hpp"
#include "liveops/wheel/ui/spin_item.hpp"
#include "liveops/wheel/ui/ui_reward_window.hpp"
#include "liveops/wheel/wheel_manager.hpp"
#include "mods/ui/ui_mod_popup.hpp"
#include "store/ui/ui_buy_not_enough_currency.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"

namespace WheelWindowShippedTests {
namespace {

using Kestrova::UI::Menus::Wheel::FiniteStateMachine;
using Kestrova::UI::Menus::Wheel::SpinItem;
using Kestrova::UI::Menus::Wheel::TimeManager;
using Kestrova::UI::Menus::Wheel::UIRewardWindow;
using HVFramework::Services::Wheel::WheelManager;
using States = UIRewardWindow::WheelStates;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;
using TestSupport::Driver;

// Plays the wheel through the buttons a player taps and checks the outcome in the window, its
// state machine, the wheel manager, the profile and the recorded analytics. SetUp gets as far as
// the open menus; OpenWheel then fills window and fsm, so a test that reads them has to call it
// first. Time has two sources: Advance moves the fake UTC clock that the free spin waits for,
// while the Driver plays the frames that move spins and tweens. A change of the clock therefore
// shows in the window after a further frame.
constexpr const char* kWindow = "Menus/Windows/SpinWindow";

// Holds what the tests share: the fake clock, the recording logger and the pointers into the
// scene. The scene pointers start out null and are filled by SetUp and OpenWheel.
class ShippedWheelWindowTest : public MenusSceneTests::MenusSceneTest {
protected:
    // A fixed UTC instant keeps due times, such as that of the next free spin, independent of the
    // day the tests run.
    void BeforeHub() override { clock.clock().SetUtcNowTicks(DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Utc).Ticks()); }
    void SetUp() override {
        MenusSceneTest::SetUp();
        using HVFramework::Services::Analystics::AnalysticManager;
        AnalysticManager::Create();
        // The logger is attached before the menus open, so events sent by later clicks are
        // recorded in it.
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
        manager = WheelManager::Current();
        ASSERT_NE(manager, nullptr);
        // An ASSERT inside a helper returns from the helper alone. This wrapper passes the stop on
        // to the caller, which would otherwise run on with null pointers.
        ASSERT_NO_FATAL_FAILURE(OpenMenus());
    }
    // The hub's wheel button, as a player taps it; plays until the window settled.
    void OpenWheel() {
        ASSERT_TRUE(Click("Menus/Windows/HubWindow/Wheel")) << events.lines().back();
        Settle();
        ASSERT_EQ(CurrentName(), "Spin");
        // Looked up on every opening, so the test that leaves the window and returns works with
        // the one now shown.
        window = Engine::FindObjectOfType<UIRewardWindow>();
        ASSERT_NE(window, nullptr);
        fsm = window->GetComponent<FiniteStateMachine>();
        ASSERT_NE(fsm, nullptr);
    }
    // Moves the clock relative to its present value and plays no frame; the caller steps one to
    // let the window notice.
    void Advance(TimeSpan span) { clock.clock().SetUtcNowTicks((HVFramework::Core::AppDateTime::UtcNow() + span).Ticks()); }
    // Collects slice indices into a set, so the result can be compared with the won positions
    // whatever the order they were drawn in.
    std::set<int> Highlighted() const {
        std::set<int> lit;
        for (size_t i = 0; i < window->SpinItems().size(); ++i)
            if (window->SpinItems()[i]->Highlighted()) lit.insert(static_cast<int>(i));
        return lit;
    }
    // The loop runs to the end on purpose, so the latest event with this id wins. The result is
    // null when there is none, hence the ASSERT_NE before parameters are read.
    const HVFramework::Services::Analystics::RecordingAnalysticLogger::Event* Last(const std::string& id) const {
        const HVFramework::Services::Analystics::RecordingAnalysticLogger::Event* last = nullptr;
        for (const auto& event : analytics->Events())
            if (event.eventId == id) last = &event;
        return last;
    }
    // Find works relative to the Menus object, so the leading "Menus/" is cut off:
    // "Menus/Windows/HubWindow" becomes "Windows/HubWindow". The path must start with that prefix.
    // A path that is not found gives null.
    static Engine::GameObject* Object(const std::string& path) {
        Engine::Transform* found = Menus()->transform()->Find(path.substr(std::string("Menus/").size()));
        return found ? found->gameObject() : nullptr;
    }

    // As a member it exists before SetUp runs and lasts until the fixture is destroyed, so the
    // scene never runs on the real clock in between.
    TestSupport::ScopedFakeClock clock;
    // Shared with the analytics manager, which receives the same pointer in SetUp.
    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics =
        std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
    WheelManager* manager = nullptr;
    UIRewardWindow* window = nullptr;
    FiniteStateMachine* fsm = nullptr;
};

TEST_F(ShippedWheelWindowTest, TheHubsWheelButtonOpensTheAuthoredWindowIdle) {
    ASSERT_NE(TimeManager::Instance(), nullptr) << "the menus scene holds the wheel's clocks";
    ASSERT_NO_FATAL_FAILURE(OpenWheel());
    ASSERT_EQ(window->SpinItems().size(), 15u);
    for (const auto& slice : window->SpinItems()) ASSERT_TRUE(slice) << "every slice is bound";
    EXPECT_EQ(fsm->State(), static_cast<int>(States::RotateDots));
    std::vector<std::vector<std::string>> table;
    // Every state becomes a row of strings, so one comparison covers ids, order and handler names,
    // and a failure prints the whole table.
    for (const auto& state : fsm->states)
        table.push_back({std::to_string(state.id), state.onEnterMessage, state.onExecMessage, state.onExitMessage});
    EXPECT_EQ(table, (std::vector<std::vector<std::string>>{{"0", "OnRotateDotsEnter", "OnRotateDotsExec", "OnRotateDotsExit"},
                                                            {"1", "OnSpinEnter", "OnSpinExec", "OnSpinExit"},
                                                            {"2", "OnEndSpinEnter", "OnEndSpinExec", "OnEndSpinExit"},
                                                            {"3", "OnCollectRewardEnter", "OnCollectRewardExec", "OnCollectRewardExit"}}));
    EXPECT_EQ(fsm->startState, 0);
    EXPECT_GT(window->_spinTime.Min, 0.0f);
    EXPECT_LE(window->_spinTime.Min, window->_spinTime.Max);
    // The light step slows down as the spin runs out.
    EXPECT_GT(window->_onSpinCuve.Evaluate(0.0f), window->_onSpinCuve.Evaluate(window->_spinTime.Min));
    EXPECT_GT(window->_onSpinCuve.Evaluate(window->_spinTime.Min), 0.0f);
    // The layout's slices show their items; the ones past it keep their authored look.
    const std::vector<Hub::IWheelManager::Slice> layout = manager->WheelSlices();
    ASSERT_FALSE(layout.empty());
    // The first slice stands for the layout here: its label must be the quantity that the manager
    // would pay.
    EXPECT_EQ(window->SpinItems()[0]->Mount()->text(), std::to_string(layout[0].Quantity));

    // The panels sell the spin packs, also after the window was left and opened again.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_NE(window->_buyOnce, nullptr);
        ASSERT_NE(window->_buyFifth, nullptr);
        EXPECT_EQ(window->_buyOnce->Item(), window->_buyOnceItem.get()) << opening;
        EXPECT_EQ(window->_buyFifth->Item(), window->_buyFifthItem.get()) << opening;
        if (opening == 1) break;
        PressBack();
        Settle();
        ASSERT_EQ(CurrentName(), "Hub");
        ASSERT_NO_FATAL_FAILURE(OpenWheel());
    }
}

TEST_F(ShippedWheelWindowTest, AFreeSpinComingDueWhileOpenIsGrantedAndShownInThatFrame) {
    // The test needs a wait that has not run out yet; with a free spin already due there would be
    // no countdown to follow.
    ASSERT_FALSE(manager->BonusSpinAvailable());
    ASSERT_NO_FATAL_FAILURE(OpenWheel());
    Engine::GameObject* text = Object(std::string(kWindow) + "/FreeText");
    Engine::GameObject* free = Object(std::string(kWindow) + "/Buttons/Free");
    Engine::GameObject* paid = Object(std::string(kWindow) + "/Buttons/BuyOnce");
    ASSERT_TRUE(text && free && paid);
    EXPECT_TRUE(text->activeSelf());
    EXPECT_FALSE(free->activeSelf());
    const TimeSpan left = manager->NextSpinBonusDate() - HVFramework::Core::AppDateTime::UtcNow();
    // Stops one second before the due time, so the countdown must read 00:00:01. The next step of
    // two seconds lands one second past it, and a single frame has to grant the spin and swap the
    // text and paid button for the free one.
    Advance(left - TimeSpan::FromSeconds(1));
    Driver::StepFrames(1);
    // Compares the hh:mm:ss part alone; whatever text follows the eight characters is ignored.
    EXPECT_EQ(Text(std::string(kWindow) + "/FreeText").substr(0, 8), "00:00:01");
    Advance(TimeSpan::FromSeconds(2));
    Driver::StepFrames(1);
    EXPECT_TRUE(manager->BonusSpinAvailable());
    EXPECT_FALSE(text->activeSelf());
    EXPECT_TRUE(free->activeSelf());
    EXPECT_FALSE(paid->activeSelf());
    ASSERT_TRUE(Click(std::string(kWindow) + "/Buttons/Free/FreeSpin"));
    EXPECT_FALSE(manager->BonusSpinAvailable()) << "the free spin is taken";
    EXPECT_EQ(fsm->State(), static_cast<int>(States::Spinning));
}

TEST_F(ShippedWheelWindowTest, APaidFiveSliceSpinThroughTheBuyPanelPaysBeforeAnyLightAndHighlightsFive) {
    ASSERT_NO_FATAL_FAILURE(OpenWheel());
    ::User::Profile* profile = App::User();
    // With no spins owned and exactly the pack's price of 12 in hand, the spins used must come
    // from the purchase and the price must leave nothing over.
    manager->SetSpin(0);
    profile->SetHardCurrency(12);
    const std::vector<Hub::IWheelManager::Slice> layout = manager->WheelSlices();
    const int64_t softBefore = profile->SoftCurrency();
    std::vector<int32_t> computed;
    // Records the size of each draw. The single entry 5 expected below means one draw of five
    // slices, not five draws of one.
    Engine::Connection draws = WheelManager::ComputedSpinRewards.Subscribe([&](int32_t n) { computed.push_back(n); });

    ASSERT_TRUE(Click(std::string(kWindow) + "/Buttons/BuyFifth/BuyPanel/Hard")) << events.lines().back();
    // Bought, drawn and paid in the press: the pack's five spins came and went, nothing lit yet.
    EXPECT_EQ(computed, (std::vector<int32_t>{5}));
    ASSERT_EQ(window->SpinRewards().size(), 5u);
    // The count goes from 0 to 5 with the purchase and back to 0 with the spin, all within the
    // click.
    EXPECT_EQ(manager->Spin(), 0) << "the pack's spins are what the paid spin takes";
    int64_t soft = 0;
    int32_t hard = 0;
    // Adds up the prizes from the layout, with each position as an index into it. Type 0 counts as
    // soft currency and type 1 as hard; other types add to neither sum.
    for (int32_t position : window->SpinRewards()) {
        const auto& slice = layout.at(static_cast<size_t>(position));
        if (slice.ItemType == 0) soft += slice.Quantity;
        if (slice.ItemType == 1) hard += slice.Quantity;
    }
    EXPECT_EQ(profile->SoftCurrency(), softBefore + soft);
    // The balance is 12 - 12 + hard, so a win of 2 hard currency, for example, would leave 2.
    EXPECT_EQ(profile->HardCurrency(), hard) << "12 spent on the pack, the won hard currency paid";
    EXPECT_EQ(fsm->State(), static_cast<int>(States::Spinning));
    // The prizes are already paid while no slice is highlighted, so leaving during the animation
    // cannot change what was won.
    EXPECT_TRUE(Highlighted().empty());
    ASSERT_NE(Last("BuySpin"), nullptr);
    EXPECT_EQ(Last("BuySpin")->parameters.at("Currency"), "Hard");
    EXPECT_EQ(Last("BuySpin")->parameters.at("Count"), "5");
    ASSERT_NE(Last("BuySpin_Succeed"), nullptr);
    EXPECT_EQ(Last("BuySpin_Succeed")->parameters.at("Count"), "5");

    ASSERT_TRUE(Driver::StepUntil([&] { return fsm->State() == static_cast<int>(States::EndSpin); }, 1200));
    // A set drops duplicates, so a size of 5 proves that no slice was drawn twice.
    const std::set<int> won(window->SpinRewards().begin(), window->SpinRewards().end());
    EXPECT_EQ(won.size(), 5u) << "five distinct slices";
    EXPECT_EQ(Highlighted(), won);
    // One result event is expected per won slice, not one per purchase.
    EXPECT_EQ(analytics->Count("BuySpin_Result"), 5);

    // Then the won items are listed, when any of them is an item, and the wheel idles again.
    bool anyItem = false;
    for (int32_t position : window->SpinRewards()) anyItem = anyItem || !layout.at(static_cast<size_t>(position)).ItemId.empty();
    // Starts with EndSpin and grows just when the state differs from the last one, so it holds the
    // order of states however many frames each lasts. The expected order 2, 3, 0 passes through
    // the collect state even when no item was won.
    std::vector<int> seen{fsm->State()};
    ASSERT_TRUE(Driver::StepUntil([&] {
        if (fsm->State() != seen.back()) seen.push_back(fsm->State());
        return seen.back() == static_cast<int>(States::RotateDots);
    }, 600));
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 0}));
    Settle();
    // The field is converted to a component to reach its game object. The popup must be showing if
    // an item was won and hidden after a spin that paid currency alone.
    auto* gift = dynamic_cast<Engine::Component*>(window->_uiFeedBackPopup.get());
    ASSERT_NE(gift, nullptr) << "the shipped window lists its wins in the gift confirmation popup";
    EXPECT_EQ(gift->gameObject()->activeInHierarchy(), anyItem);
}

TEST_F(ShippedWheelWindowTest, TooLittleHardCurrencyOpensTheNotEnoughPopupForTheFullCostAndSpinsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenWheel());
    struct Case {
        std::string button;
        int32_t cost;
    };
    // The plain spin takes its cost from the manager, while the two packs have their prices of 3
    // and 12 written out, so a change to those prices in the scene fails here.
    const std::vector<Case> cases{{"Spin", manager->ExtraSpinCost()}, {"BuyOnce/BuyPanel/Hard", 3}, {"BuyFifth/BuyPanel/Hard", 12}};
    auto* popup = Engine::FindObjectOfType<Kestrova::UI::Menus::UIBuyNotEnoughCurrency>(true);
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        manager->SetSpin(0);
        // One less than the cost is the highest balance that still falls short. For the pack of
        // five that is 11, and the popup must ask for the full 12 rather than the missing 1.
        App::User()->SetHardCurrency(c.cost - 1);
        ASSERT_TRUE(Click(std::string(kWindow) + "/Buttons/" + c.button)) << events.lines().back();
        Settle();
        EXPECT_TRUE(popup->gameObject()->activeInHierarchy()) << c.button;
        EXPECT_EQ(popup->CurrencyNeeded(), Store::Currency::Hard) << c.button;
        EXPECT_EQ(popup->AmountNeeded(), c.cost) << c.button;
        EXPECT_EQ(App::User()->HardCurrency(), c.cost - 1) << c.button;
        EXPECT_EQ(manager->Spin(), 0) << c.button;
        EXPECT_EQ(fsm->State(), static_cast<int>(States::RotateDots)) << c.button;
        // Closed again before the next case, so that a popup left over from this one cannot
        // satisfy the next check.
        popup->Dismiss();
        Settle();
    }
}

TEST_F(ShippedWheelWindowTest, ASliceFadesItsLightAndLoopsItsHighlightUntilTheNextChange) {
    ASSERT_NO_FATAL_FAILURE(OpenWheel());
    // No idle blink touches the slice under test from here.
    window->_randomBlinkValue = 1e9f;
    // Slice 4 is driven directly through ShowLight, with no spin. The first argument switches the
    // light and the second the highlight.
    SpinItem* slice = window->SpinItems()[4].get();
    Engine::UI::Image* light = slice->_clickEffect.get();
    ASSERT_NE(light, nullptr);
    // Brings the light to a known dark state first; the extra 0.1 s lets the fade end before alpha
    // is read.
    slice->ShowLight(false, false);
    Driver::StepSeconds(slice->_tweenTime + 0.1f);
    ASSERT_FLOAT_EQ(light->color().a, 0.0f);

    slice->ShowLight(true, false);
    Driver::StepSeconds(slice->_tweenTime / 2);
    // The wide bounds show that the fade is under way at half time without fixing the shape of its
    // curve.
    EXPECT_GT(light->color().a, 0.1f);
    EXPECT_LT(light->color().a, 0.9f) << "the light fades in over the tween time";
    Driver::StepSeconds(slice->_tweenTime / 2 + 0.1f);
    EXPECT_FLOAT_EQ(light->color().a, 1.0f);

    // The scale at rest is kept because the checks below use ratios to it, so the authored scale
    // need not be 1.
    const Engine::Vector3 rest = light->transform()->localScale();
    slice->ShowLight(true, true);
    EXPECT_TRUE(slice->Highlighted());
    float largest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Driver::StepFrames(1);
        // Keeps the peak over 90 frames, since a pulsing scale read at one moment could be near
        // rest. The small tolerance on the upper bound allows for float rounding.
        largest = std::max(largest, light->transform()->localScale().x / rest.x);
    }
    EXPECT_GT(largest, 1.15f);
    EXPECT_LE(largest, SpinItem::kHighlightScale + 1e-4f);
    EXPECT_TRUE(slice->Highlighted()) << "the highlight loops for as long as nothing changes the light";
    // A fresh maximum, so the first pulses cannot satisfy this check. The 90 + 60 = 150 frames
    // make up the 2.5 s at 60 frames per second.
    float later = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Driver::StepFrames(1);
        later = std::max(later, light->transform()->localScale().x / rest.x);
    }
    EXPECT_GT(later, 1.15f) << "still pulsing after 2.5 s";

    slice->ShowLight(false, false);
    EXPECT_FALSE(slice->Highlighted());
    // Read with no frame played since the call: the scale returns at once, while the alpha below
    // still takes the tween time to fade.
    EXPECT_FLOAT_EQ(light->transform()->localScale().x, rest.x) << "the highlight is rewound";
    Driver::StepSeconds(slice->_tweenTime + 0.1f);
    EXPECT_FLOAT_EQ(light->color().a, 0.0f);
}

TEST_F(ShippedWheelWindowTest, TappingASliceShowsItsItemInTheBubbleLiftedOverTheParticles) {
    ASSERT_NO_FATAL_FAILURE(OpenWheel());
    SpinItem* slice = window->SpinItems()[0].get();
    ASSERT_NE(slice->Item(), nullptr) << "the first layout slice shows an item";
    auto* canvas = slice->GetComponent<Engine::UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // Saved before the tap, as both the lifted order and the restored one are measured against it.
    const int order = canvas->sortOrder;
    ASSERT_TRUE(Click(std::string(kWindow) + "/Slices/slice0")) << events.lines().back();
    Settle();
    auto* bubble = Engine::FindObjectOfType<Player::Mod::UI::UIModNotownedPopup>(true);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->gameObject()->activeInHierarchy());
    EXPECT_EQ(Text("Menus/Windows/ShopItemInfoPopup/Panel/Title"), Engine::Localization::Get(slice->Item()->Title()));
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingLayerName, "UI After Particle");
    // The bubble's slice is lifted by 10 within the changed sorting layer, and cancelling must
    // undo both the override and the added 10.
    EXPECT_EQ(canvas->sortOrder, order + 10);
    bubble->OnCancel();
    Settle();
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortOrder, order);
}

// Stays on the hub and never opens the wheel. No frame is stepped after SetSpin, so the badge has
// to follow within the call itself; going from 0 to 3 and back covers both showing and hiding.
TEST_F(ShippedWheelWindowTest, TheHubButtonsBadgeFollowsTheOwnedSpins) {
    Engine::GameObject* badge = Object("Menus/Windows/HubWindow/Wheel/Badge");
    ASSERT_NE(badge, nullptr);
    manager->SetSpin(0);
    EXPECT_FALSE(badge->activeSelf());
    manager->SetSpin(3);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(Text("Menus/Windows/HubWindow/Wheel/Badge/Count"), "3");
    manager->SetSpin(0);
    EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
}  // namespace WheelWindowShippedTests
