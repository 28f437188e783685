// The piggy bank's end screen and popup of the shipped "UIGameUI", shown as the mission does after a
// win's count-up, and its card on a small described view, over the hub's real bank.
#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/content/content_source.hpp"
#include "engine/core/random.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "store/piggy_bank/ui/ui_piggy_bank_card.hpp"
#include "store/piggy_bank/ui/ui_piggy_bank_end_screen.hpp"
#include "store/piggy_bank/ui/ui_piggy_bank_popup.hpp"
#include "tests/store/piggy_bank_fixture.hpp"

namespace {

using PiggyBankTests::FakeLevelController;
using Store::PiggyBank::UIPiggyBankCard;
using Store::PiggyBank::UIPiggyBankEndScreen;
using Store::PiggyBank::UIPiggyBankPopup;
using System::TimeSpan;

// The animated count advances 0.02 s per frame: frames of that length keep it in step with the clock.
constexpr float kStep = 0.02f;

// Loads the in-level scene over the hub and keeps the end screen and popup found in it. The bank
// has to be filled before CheckAndShow, because the screen takes its amounts from there; time then
// moves only as far as Play or StepFrames carries it, so checks made between two steps see one
// fixed moment.
class PiggyViewsTest : public PiggyBankTests::PiggyBankTest {
protected:
    void SetUp() override {
        PiggyBankTest::SetUp();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("UIGameUI", Engine::LoadSceneMode::Additive));
        TestSupport::Driver::StepFrames(1);
        auto* manager = Engine::FindObjectOfType<Kestrova::UI::Game::GameScreen::UIScreenManager>();
        ASSERT_NE(manager, nullptr);
        // The manager is asked by interface, then the result is cast to the concrete class so the
        // tests can read its labels. Another implementation would turn the cast into null, which
        // the assert below reports.
        screen = dynamic_cast<UIPiggyBankEndScreen*>(manager->GetScreen<Mission::IPiggyBankEndScreen>());
        ASSERT_NE(screen, nullptr) << "the mission finds the end screen among the in-level screens";
        popup = manager->GetPopup<UIPiggyBankPopup>();
        ASSERT_NE(popup, nullptr);
        // The popup the screen opens must be the very object the manager hands out. With two
        // different ones, the later checks would watch a popup that the screen never touches.
        ASSERT_EQ(screen->_piggyBankPopup.get(), popup);
        PastTheFirstMissions();
    }
    // The mission goes at once and ahead of the base teardown, so it does not outlive the fixture
    // it was subscribed in. The pointer is null when setup stopped before a mission was made.
    void TearDown() override {
        if (mission) Engine::DestroyImmediate(mission->gameObject());
        PiggyBankTest::TearDown();
    }
    // Brings the bank to `before`, then wins one more normal mission that stays alive, as the end screen
    // sees it after the win's count-up.
    void WinMissionFrom(int before) {
        while (bank->CurrentAmount() < before) WinNormalMissions(1);
        // A win adds 25, so `before` must be a multiple of 25: 75 takes three wins, while 80 would
        // run on to 100 and fail here. A failed assert leaves only this helper; the calling test
        // goes on with `mission` still null.
        ASSERT_EQ(bank->CurrentAmount(), before);
        mission = Engine::GameObject::Create("Mission")->AddComponent<FakeLevelController>();
        // The level is in place before the bank subscribes and the events fire, so a handler can
        // read it at any point. Won is raised ahead of ended, and after both a bank that stood at
        // 75 holds 100.
        mission->level = Normal().At(0);
        bank->SubscribeLevelStateChanged(*mission);
        mission->won.Invoke();
        mission->ended.Invoke();
    }
    // Looks at the object's own switch only. A view under an inactive parent would still count as
    // shown here.
    static bool Shown(const Engine::Component* view) { return view->gameObject()->activeSelf(); }
    // The label field is not itself the text component, so the text is fetched from the same game
    // object. Without one there the call would go through a null pointer.
    std::string Amount() const { return screen->_amountLabel->gameObject()->GetComponent<Engine::UI::Text>()->text(); }
    // Uses kStep rather than the driver's default step. For example, 0.36 s is 18 frames and a
    // further 0.06 s is 3 more, which puts the clock at 0.42 s.
    static void Play(float seconds) { TestSupport::Driver::StepSeconds(seconds, kStep); }
    // Buys the stage through the popup's own real-money button.
    void BreakFromThePopup() {
        // The returned store is not used; the call is made for its effect, and two frames pass
        // before the purchase is started.
        IAP::Get();
        TestSupport::Driver::StepFrames(2);
        // Goes straight to the buy panel without simulating a click. The outcome is not checked
        // here, because the cancelled purchase test uses this helper too.
        popup->BuyPanel()->CompleteBuyIap();
        TestSupport::Driver::StepFrames(2);
    }
    // The "Start" trigger took the pig into its eating state.
    static bool Ate(const Engine::Animator* pig) {
        // Searches for one exact line in the animator's recording. Recording has to be switched on
        // before the animation runs, or the answer is false whatever the pig did.
        const auto& lines = pig->recorded();
        return std::find(lines.begin(), lines.end(), "enter EatGold") != lines.end();
    }
    static std::string LastChance() {
        std::string text = Engine::Localization::Get("PiggyBankLastChance");
        // The labels show this text in capitals. The cast to unsigned char is needed because
        // toupper has undefined behaviour for a negative char, which bytes of non-ASCII letters
        // can be.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

    // These three are plain pointers that own nothing: the scene holds the screen and popup, and
    // TearDown destroys the mission.
    UIPiggyBankEndScreen* screen = nullptr;
    UIPiggyBankPopup* popup = nullptr;
    FakeLevelController* mission = nullptr;
};

TEST_F(PiggyViewsTest, AWonMissionCountsUpFromBeforeItsDepositAndThePigEatsAfterFourTenths) {
    WinMissionFrom(75);
    ASSERT_EQ(bank->CurrentAmount(), 100);
    Engine::Animator* pig = screen->_pigEatGoldAnimation.get();
    ASSERT_NE(pig, nullptr);
    // Switched on before CheckAndShow so that the checks on both sides of 0.4 s read a complete
    // recording.
    pig->set_recording(true);
    screen->CheckAndShow();
    EXPECT_TRUE(Shown(screen));
    EXPECT_FALSE(Shown(popup)) << "no end-level popup without UseEndLevelPopup";
    // Read before a single frame has run, so this is the starting value of the count: the 75 held
    // before the last deposit, not the 100 in the bank.
    EXPECT_EQ(Amount(), "75");

    Play(0.36f);
    EXPECT_FALSE(Ate(pig)) << "not before 0.4 s";
    Play(0.06f);
    EXPECT_TRUE(Ate(pig));

    // Brings the total to 2.0 s. The count starts at 0.6 s and lasts 1.5 s, so it ends at 2.1 s:
    // here it must be unfinished, and the next 0.12 s carry it past the end.
    Play(2.0f - 0.42f);
    EXPECT_NE(Amount(), "100") << "still counting at 2 s";
    Play(0.12f);
    EXPECT_EQ(Amount(), "100") << "0.6 + 1.5 s";
    EXPECT_EQ(screen->_pigDialog->alpha, 0.0f) << "no full animations";
}

TEST_F(PiggyViewsTest, AMissionThatFillsTheBankShowsTheFullAmountAtOnceWithTheFullAnimations) {
    // Eleven wins give 275, and the mission kept alive is the twelfth, which brings the bank to
    // its limit of 300.
    WinMissionFrom(275);
    ASSERT_TRUE(bank->IsFull());
    Engine::Animator* pig = screen->_pigEatGoldAnimation.get();
    pig->set_recording(true);
    screen->CheckAndShow();
    // No frame has run yet, so the full 300 is written directly, with no count up from 275.
    EXPECT_EQ(Amount(), "300");
    Play(0.5f);
    EXPECT_FLOAT_EQ(screen->_pigImage->localScale().x, 1.0f) << "the pig waits the offset";
    // The total is now 1.1 s. A half turn of 0.5 s that starts after the 0.5 s check has had time
    // to come close to its end, and the limits of -0.9 and 1.05 leave room for the last frames.
    Play(0.6f);
    EXPECT_EQ(Amount(), "300");
    EXPECT_FALSE(Ate(pig)) << "a full bank does not eat";
    EXPECT_FLOAT_EQ(screen->_pigDialog->alpha, 1.0f) << "the dialog faded in";
    EXPECT_LT(screen->_pigImage->localScale().x, -0.9f) << "turned towards -1.1 over 0.5 s";
    EXPECT_GT(screen->_pigImage->localScale().y, 1.05f);
    Play(0.5f);
    EXPECT_GT(screen->_pigImage->localScale().x, 0.4f) << "and swings back: it loops";
}

TEST_F(PiggyViewsTest, ATournamentWinShowsNothing) {
    // Four wins put 100 in the bank first. An empty bank would hide the views as well, and the
    // test could then not tell that the level type was the cause.
    WinNormalMissions(4);
    auto* other = Engine::Resources::Load<LevelData>("Tests/Other");
    ASSERT_NE(other, nullptr);
    other->SetLevelType(LevelData::Type::Repetition);  // a tournament level
    mission = Engine::GameObject::Create("Mission")->AddComponent<FakeLevelController>();
    mission->level = other;
    bank->SubscribeLevelStateChanged(*mission);
    mission->won.Invoke();
    mission->ended.Invoke();
    screen->CheckAndShow();
    // Two frames pass before the checks so that a showing put off to a later frame would be caught
    // as well.
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(Shown(screen));
    EXPECT_FALSE(Shown(popup));
}

TEST_F(PiggyViewsTest, WithTheEndLevelPopupTheSixthLoadBringsThePopupOverTheScreen) {
    UseConfig({{"UseEndLevelPopup", true}});
    WinMissionFrom(75);
    // Load numbers are reported by hand through the app's event. Numbers one to five leave the
    // popup not due, and number six below makes it due.
    for (int load = 1; load <= 5; ++load) App::LevelLoaded().Invoke("level", load);
    ASSERT_FALSE(bank->MustShowPiggyPopup());
    screen->CheckAndShow();
    EXPECT_FALSE(Shown(popup)) << "the fifth load";
    // The screen is closed between the two rounds, so finding it shown later proves that the
    // second CheckAndShow opened it.
    screen->Dismiss(true);

    App::LevelLoaded().Invoke("level", 6);
    ASSERT_TRUE(bank->MustShowPiggyPopup());
    screen->CheckAndShow();
    Play(0.4f);
    EXPECT_TRUE(Shown(screen));
    EXPECT_TRUE(Shown(popup));
    EXPECT_EQ(popup->_amountLabel->text(), "+100");
    EXPECT_EQ(popup->_piggyTitleLabel->text(), Engine::Localization::Get("PiggyBankTitle"));
    // OpenPercentNum returns a double that holds a whole number; the cast builds the expected text
    // from an integer argument.
    EXPECT_EQ(popup->_openPercentText->text(),
              Engine::Localization::Format("PiggyBankOpenPercent", {static_cast<int64_t>(popup->OpenPercentNum())}));
}

TEST_F(PiggyViewsTest, BreakingFromThePopupOfTheButtonDismissesBoth) {
    WinMissionFrom(75);
    screen->CheckAndShow();
    Play(0.4f);
    // With the default config CheckAndShow leaves the popup closed, so this click is what opens
    // it. The purchase must then close the popup and the screen beneath it.
    ASSERT_TRUE(Click("GameUICanvas/GameUI/PiggyBankEndScreen/Open"));
    Play(0.4f);
    ASSERT_TRUE(Shown(popup));
    BreakFromThePopup();
    Play(0.4f);
    EXPECT_EQ(bank->TimesBroken(), 1);
    EXPECT_FALSE(Shown(popup));
    EXPECT_FALSE(Shown(screen));
}

TEST_F(PiggyViewsTest, BreakingFromTheAutomaticPopupClosesTheScreenOnItsRefreshOfTheEmptiedBank) {
    UseConfig({{"UseEndLevelPopup", true}});
    WinMissionFrom(75);
    // This test reports no level load of its own, and the popup is already due. Here CheckAndShow
    // opens it, not the Open button, yet the purchase has to end with both views closed.
    ASSERT_TRUE(bank->MustShowPiggyPopup());
    screen->CheckAndShow();
    Play(0.4f);
    ASSERT_TRUE(Shown(popup));
    BreakFromThePopup();
    Play(0.4f);
    EXPECT_EQ(bank->CurrentAmount(), 0);
    EXPECT_FALSE(Shown(popup)) << "the purchase closed it";
    EXPECT_FALSE(Shown(screen)) << "the emptied bank's refresh";
}

TEST_F(PiggyViewsTest, AFailedPurchaseLeavesThePopupOpenAndTheBankAsItWas) {
    WinMissionFrom(75);
    screen->CheckAndShow();
    screen->ShowPiggyPopup();
    Play(0.4f);
    // The script applies to the next purchase, so it has to be set before the buy starts.
    service->ScriptNextPurchase(Platform::RecordingPurchaseService::PurchaseScript::Cancel);
    BreakFromThePopup();
    Play(0.4f);
    EXPECT_TRUE(Shown(popup));
    EXPECT_TRUE(Shown(screen));
    EXPECT_EQ(bank->CurrentAmount(), 100);
}

TEST_F(PiggyViewsTest, TheOpenPercentageStaysForEveryShowingOfOnePopup) {
    WinMissionFrom(75);
    popup->Show();  // drawn when the popup is first made
    Play(0.4f);
    popup->Dismiss(true);
    const double drawn = popup->OpenPercentNum();
    EXPECT_GE(drawn, 0.0);
    EXPECT_LE(drawn, 100.0);
    // The cast to int drops a fraction, so 42.5 would come back as 42 and differ; only a whole
    // number survives the round trip.
    EXPECT_EQ(drawn, static_cast<double>(static_cast<int>(drawn))) << "a whole number";
    for (int i = 0; i < 3; ++i) {
        // The value is thrown away on purpose. It moves the engine's random sequence on, so a
        // popup that drew again at each showing would be likely to give another number.
        Engine::Random::value();
        popup->Show();
        Play(0.4f);
        EXPECT_EQ(popup->OpenPercentNum(), drawn);
        popup->Dismiss(true);
    }
}

TEST_F(PiggyViewsTest, TheDeadlineReadsTheShortSpanAheadAndTheLastChanceInRedOncePassed) {
    WinMissionFrom(75);
    bank->SetAmountExpireDate(Now() + TimeSpan::FromMinutes(90));
    screen->CheckAndShow();
    screen->ShowPiggyPopup();
    Play(0.4f);
    for (Engine::UI::Text* label : {screen->_expireTimeLabel.get(), popup->_expireTimeLabel.get()}) {
        // Checks the parents too, unlike Shown: a label inside a hidden container would fail here.
        EXPECT_TRUE(label->gameObject()->activeInHierarchy());
        EXPECT_EQ(label->text(), "1h 30m");
        EXPECT_EQ(label->color(), Engine::Color::white()) << "the authored running colour";
    }

    // Passed: the popup's every-second update and the end screen's next refresh show the last chance.
    Advance(TimeSpan::FromHours(2));
    // Two hours against a deadline 90 minutes ahead leave it 30 minutes past. The popup updates
    // once a second, so 1.1 s is enough to include an update.
    Play(1.1f);
    EXPECT_EQ(popup->_expireTimeLabel->text(), LastChance());
    EXPECT_EQ(popup->_expireTimeLabel->color(), Engine::Color::red());
    // The amounts are the bank's current ones, so the deadline is the only news in this refresh.
    screen->Refresh(bank->CurrentAmount(), bank->OldAmount());
    EXPECT_EQ(screen->_expireTimeLabel->text(), LastChance());
    EXPECT_EQ(screen->_expireTimeLabel->color(), Engine::Color::red());
}

TEST_F(PiggyViewsTest, ARefreshErrorIsReportedAsANonFatalAndTheScreenStays) {
    WinMissionFrom(75);
    screen->CheckAndShow();
    Play(0.4f);
    // A listener of the screen's dismissal fails while the refresh of a bank emptied by its deadline
    // closes it.
    UseConfig({{"IsTimeoutReal", true}});
    // With IsTimeoutReal on, a deadline one minute past lets CheckAmountExpired empty the bank.
    // That refreshes the screen, whose dismissal calls the throwing listener.
    bank->SetAmountExpireDate(Now() - TimeSpan::FromMinutes(1));
    auto failing = screen->WillDismiss.Subscribe([](HVFramework::Menu::UIWindow*) { throw std::runtime_error("listener failed"); });
    // Earlier events are dropped, so the one found below can only come from the expiry.
    analytics->Clear();
    // The listener's exception must not come out of this call, since that would end the test as a
    // failure. The bank is emptied all the same.
    bank->CheckAmountExpired();
    ASSERT_EQ(bank->CurrentAmount(), 0);
    const auto& events = analytics->Events();
    const auto found = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.eventId == "PiggyBank_Non_Fatal"; });
    ASSERT_NE(found, events.end());
    EXPECT_EQ(found->parameters.at("Message"), "listener failed");
    EXPECT_EQ(found->parameters.count("StackTrace"), 1u);
    EXPECT_EQ(found->parameters.count("Source"), 1u);
    EXPECT_FALSE(found->oneTime);
    EXPECT_TRUE(Shown(screen));
}

// The card on a small view of its own: the bank's amount, the deadline in white with the clock, the
// full tint, and hidden for a bank that cannot show.
class PiggyCardTest : public PiggyBankTests::PiggyBankTest {
protected:
    void SetUp() override {
        PiggyBankTest::SetUp();
        // The scene text is stored under the path LoadScene then reads. The label is authored
        // black so that white can only come from the card, and the full colour is pure red, so the
        // green channel alone tells how far the tint has gone.
        source->Set("scenes/PiggyCard.json", R"({"objects": [
            {"id": "card", "name": "Card", "rect": true, "active": false, "components": [{"type": "Store.PiggyBank.UIPiggyBankCard", "fields": {"_expireTimeLabel": "#label:Engine.UI.Text", "_expireTimeContainer": "#deadline", "_piggyIsFullAnimator": "#pig:Engine.UI.Image", "_clock": "#clock", "_fullColor": [1, 0, 0, 1], "_titleKey": "PiggyBankCardTitle", "_piggyNum": "#amount:Engine.UI.Text"}}], "children": [
              {"id": "amount", "name": "Amount", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
              {"id": "pig", "name": "Pig", "rect": true, "components": [{"type": "Engine.UI.Image"}]},
              {"id": "deadline", "name": "Deadline", "rect": true, "children": [
                {"id": "label", "name": "Label", "rect": true, "components": [{"type": "Engine.UI.Text", "fields": {"color": [0, 0, 0, 1]}}]},
                {"id": "clock", "name": "Clock", "rect": true}]}]}]})");
        ASSERT_TRUE(Engine::SceneManager::LoadScene("PiggyCard", Engine::LoadSceneMode::Additive));
        // The card is authored inactive, so the search has to include inactive objects.
        card = Engine::FindObjectOfType<UIPiggyBankCard>(true);
        ASSERT_NE(card, nullptr);
        PastTheFirstMissions();
    }
    // Switching the card on does not mean it stays on: the card may hide itself again by the end
    // of this frame, as it does for an empty bank.
    void ShowCard() {
        card->gameObject()->SetActive(true);
        TestSupport::Driver::StepFrames(1);
    }
    UIPiggyBankCard* card = nullptr;
};

TEST_F(PiggyCardTest, AnEmptyBankHidesTheCardAndADepositWhileShownRefreshesIt) {
    ShowCard();
    EXPECT_FALSE(card->gameObject()->activeSelf()) << "empty";
    WinNormalMissions(4);
    ShowCard();
    ASSERT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->_piggyNum->text(), "100");
    WinNormalMissions(1);
    // No frame is stepped after the win, so the text must change during the deposit itself. The
    // hiding after the break is checked in the same way.
    EXPECT_EQ(card->_piggyNum->text(), "125");
    EXPECT_EQ(card->TitleKey(), "PiggyBankCardTitle");
    bank->BreakPiggyBank();
    EXPECT_FALSE(card->gameObject()->activeSelf()) << "the break hides it";
}

TEST_F(PiggyCardTest, TheCardsDeadlineIsWhiteWithTheClockAheadAndWithoutItOncePassed) {
    WinNormalMissions(4);
    bank->SetAmountExpireDate(Now() + TimeSpan::FromMinutes(90));
    ShowCard();
    EXPECT_EQ(card->_expireTimeLabel->text(), "1h 30m");
    EXPECT_EQ(card->_expireTimeLabel->color(), Engine::Color::white());
    EXPECT_TRUE(card->_clock->activeSelf());
    // The date moves from 90 minutes ahead to one minute past while the card is shown. No frame
    // follows, so the card has to react to the change itself.
    bank->SetAmountExpireDate(Now() - TimeSpan::FromMinutes(1));
    std::string lastChance = Engine::Localization::Get("PiggyBankLastChance");
    for (char& c : lastChance) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(card->_expireTimeLabel->text(), lastChance);
    EXPECT_EQ(card->_expireTimeLabel->color(), Engine::Color::white()) << "white on the card, not red";
    EXPECT_FALSE(card->_clock->activeSelf());
}

TEST_F(PiggyCardTest, AFullBankTintsThePigBackAndForthAndAnEmptiedOneRewindsIt) {
    WinNormalMissions(12);
    ASSERT_TRUE(bank->IsFull());
    ShowCard();
    Engine::UI::Image* pig = card->_piggyIsFullAnimator.get();
    // White to red takes the green channel from 1 to 0 in half a second, and the next half second
    // brings it back. The tolerance of 0.05 allows for frame rounding.
    TestSupport::Driver::StepSeconds(0.5f);
    EXPECT_NEAR(pig->color().g, 0.0f, 0.05f) << "towards the full colour";
    TestSupport::Driver::StepSeconds(0.5f);
    EXPECT_NEAR(pig->color().g, 1.0f, 0.05f) << "and back";
    bank->BreakPiggyBank();
    // One win puts 25 in the emptied bank: something to show, but far from full. The exact
    // comparison with white below would fail for a tint merely stopped part of the way.
    WinNormalMissions(1);
    ShowCard();
    ASSERT_FALSE(bank->IsFull());
    EXPECT_EQ(pig->color(), Engine::Color::white()) << "rewound";
}

}  // namespace
