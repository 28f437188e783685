// The hub's social side panel on the shipped menus: its attention mark and its slide.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "framework/save/custom_prefs.hpp"
#include "services/facebook/ui/social_screens.hpp"
#include "services/social/ui_social_window.hpp"
#include "tests/services/facebook/ui/social_screens_fixture.hpp"

namespace SocialScreensTests {
namespace {

using Kestrova::UI::Menus::UISocialWindow;

// Relative to the menus root, as Find and Object expect. Visible and Click start one level higher,
// so the tests put "Menus/" in front for those two.
constexpr const char* kPanel = "Windows/SocialWindow/Panel";

class SocialPanelTest : public SocialScreensTest {
protected:
    static UISocialWindow* Window() { return Find<UISocialWindow>("Windows/SocialWindow"); }
    // Local x of the panel: 0 when shut, -260 when fully open, so opening moves it towards
    // negative x.
    static float PanelX() { return Kestrova::UI::Menus::SocialScreens::LocalPosition(*Object(kPanel)->transform()).x; }
    bool MarkShown() { return Visible("Menus/" + std::string(kPanel) + "/Handle/Mark"); }
};

TEST_F(SocialPanelTest, TheMarkShowsForANewPlayerUntilTheOptionsOpenedAndWhileAsksOrGiftsWait) {
    ASSERT_EQ(CurrentName(), "Hub");
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(MarkShown()) << "the options were never opened";

    // The preference is written behind the panel's back, so UpdateUI has to be called by hand to
    // make it look again. The gift steps below need no such call.
    HVFramework::Core::CustomPrefs::Instance().SetInt("OptionAct", 1);
    Window()->UpdateUI();
    EXPECT_FALSE(MarkShown());

    Receive("B", RequestType::SentCoins);
    Refresh();  // RequestsUpdated reaches the shown panel
    EXPECT_TRUE(MarkShown()) << "a gift waits";
    // B's gift is the only one waiting, so claiming it must clear the mark at once: no frame is
    // stepped between the claim and the check.
    ASSERT_TRUE(Gifts()->ClaimGift("B").has_value());
    EXPECT_FALSE(MarkShown());
}

TEST_F(SocialPanelTest, ThePanelsMailButtonMarksWaitingMailAndOpensTheMailScreen) {
    const std::string mail = "Menus/" + std::string(kPanel) + "/Content/MailButton";
    ASSERT_TRUE(Click("Menus/" + std::string(kPanel) + "/Handle/Open"));
    // Longer than the 0.4 s slide, so the panel is at rest before its content is checked and
    // clicked.
    Driver::StepSeconds(0.5f);
    EXPECT_FALSE(Visible(mail + "/Mark"));
    Receive("C", RequestType::AskForCoins);
    Refresh();
    EXPECT_TRUE(Visible(mail + "/Mark"));
    ASSERT_TRUE(Click(mail));
    Settle();
    EXPECT_EQ(CurrentName(), "Mail");
}

TEST_F(SocialPanelTest, TheShineSweepsFromOneToMinusOneAtItsSpeedThenRestsTwoSeconds) {
    ASSERT_TRUE(Window()->ShineRunning());
    // Read instead of assumed to be 1, because the sweep has already been running during the
    // set-up frames. Only the difference over the next half second is compared.
    const float start = Window()->ShineMaterial().GetFloat(UISocialWindow::kShineProperty);
    Driver::StepSeconds(0.5f);
    const float swept = start - Window()->ShineMaterial().GetFloat(UISocialWindow::kShineProperty);
    EXPECT_NEAR(swept, 0.5f, 0.05f) << "one unit per second of game time";
    EXPECT_EQ(Window()->ShineMaterial().name, "UI/Shine");
    auto shine = [] { return Window()->ShineMaterial().GetFloat(UISocialWindow::kShineProperty); };
    ASSERT_TRUE(Driver::StepUntil([&] { return shine() <= -1.0f; }, 300));
    const float resting = shine();
    // The two steps straddle the end of the rest: 1.9 s is still inside it, and 1.9 + 0.2 = 2.1 s
    // is about 0.1 s into the next sweep. At one unit per second the value has then dropped from 1
    // to about 0.9, hence the 0.8 bound.
    Driver::StepSeconds(1.9f);
    EXPECT_EQ(shine(), resting) << "the two seconds' rest writes nothing";
    Driver::StepSeconds(0.2f);
    EXPECT_GT(shine(), 0.8f) << "the next sweep began at 1";
}

TEST_F(SocialPanelTest, ThePanelSlidesOpenInPointFourSecondsOfRealTimeAndBackWhenHidden) {
    // Stops game time, so a slide driven by scaled time would not move at all and the position
    // checks below would fail.
    Engine::Time::set_timeScale(0.0f);
    ASSERT_EQ(PanelX(), 0.0f);
    ASSERT_TRUE(Click("Menus/" + std::string(kPanel) + "/Handle/Open"));
    EXPECT_TRUE(Window()->Sliding());
    EXPECT_TRUE(Visible("Menus/" + std::string(kPanel) + "/Handle/Close"));
    EXPECT_FALSE(Visible("Menus/" + std::string(kPanel) + "/Handle/Open"));
    Driver::StepSeconds(0.2f);
    EXPECT_LT(PanelX(), 0.0f);
    // A sine-in curve has covered 1 - cos(45°), about 0.29 of the way, at half time: roughly -76
    // of -260. A linear slide would stand at -130 and fail here.
    EXPECT_GT(PanelX(), -130.0f) << "sine-in: less than half the way at half the time";
    Driver::StepSeconds(0.21f);
    EXPECT_FALSE(Window()->Sliding());
    EXPECT_EQ(PanelX(), -260.0f);

    // Leaving the hub slides it shut again; hidden, it stands shut with the open handle.
    Engine::Time::set_timeScale(1.0f);
    Menus()->ShowScreen(App::MenusScreen::Mail);
    Settle();
    EXPECT_FALSE(Window()->gameObject()->activeSelf());
    EXPECT_EQ(PanelX(), 0.0f);
    // activeSelf reads the handle's own flag, which still tells open from shut while the window
    // above it is inactive.
    EXPECT_TRUE(Object(std::string(kPanel) + "/Handle/Open")->activeSelf());
    EXPECT_FALSE(Object(std::string(kPanel) + "/Handle/Close")->activeSelf());
}

}  // namespace
}  // namespace SocialScreensTests
