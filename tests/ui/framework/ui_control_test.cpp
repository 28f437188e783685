// The navigator on the shipped menus scene, opened by the real hub: start-up, the screen stack, the back
// key and the disabled-mode messages.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "framework/menu/dialogs/ui_button_dialog_popup.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/menu/dialogs/ui_message_popup.hpp"
#include "framework/menu/dialogs/ui_small_popups.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"
#include "liveops/objectives/ui/ui_daily_objective_banner_pop_up.hpp"
#include "platform/native_activity.hpp"
#include "tests/liveops/objectives/recording_objective.hpp"
#include "tests/support/remote_sections.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"

namespace MenusSceneTests {
namespace {

using Kestrova::UI::Menus::UIButtonDialogPopup;
using Kestrova::UI::Menus::UIDialogPopup;
using Kestrova::UI::Menus::UIMessagePopup;
using Kestrova::UI::Menus::UIQuitGamePopup;
using TestSupport::Driver;

// Full paths from the scene's root object, as the visibility, click and text helpers take them.
// Screen names such as Hub are separate from these window paths.
constexpr const char* kHub = "Menus/Windows/HubWindow";
constexpr const char* kMap = "Menus/Windows/MapWindow";
constexpr const char* kArsenal = "Menus/Windows/ArsenalWindow";
constexpr const char* kBack = "Menus/Windows/BackButton";
constexpr const char* kQuit = "Menus/Popups/QuitGamePopup";
constexpr const char* kDialog = "Menus/Popups/DialogPopup";

TEST_F(MenusSceneTest, TheStartupShowsTheInitialScreenThenTheAskedScreenOneFrameLater) {
    // A scale other than 1 is set first, so the later check proves that the start-up puts it back
    // to 1.
    Engine::Time::set_timeScale(0.25f);
    OpenMenus(App::MenusScreen::Options);
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(ChangedTo(), (std::vector<std::string>{"Hub", "Hub", "Options"}))
        << "the initial screen, the start-up notice, then the options";
    // Each record begins with its frame number, and stoi reads just that leading number. Entry 1
    // is the start-up notice and entry 2 the options screen.
    const int first = std::stoi(screens[1]);
    const int options = std::stoi(screens[2]);
    EXPECT_EQ(options, first + 1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(CurrentName(), "Options");
    // The stack holds the screens beneath the current one, so Options itself is not in it.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Hub"}));
    EXPECT_TRUE(Visible("Menus/Windows/OptionsWindow"));
    EXPECT_TRUE(Visible(kBack));
    EXPECT_FALSE(Visible(kHub));
    EXPECT_FALSE(Visible("Menus/TopBar/User")) << "the back-button window hides the player's badge";
}

TEST_F(MenusSceneTest, ShowingAStackedScreenPopsBackToItAndOpensTheOtherScreensByValue) {
    OpenMenus();
    UIControl* menus = Menus();
    menus->ShowScreen(App::MenusScreen::Task);
    menus->ShowScreen(App::MenusScreen::Arsenal);
    // Task opens the screen named Map, which is stacked when Arsenal opens on top of it.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Hub", "Map"}));
    menus->ShowScreen(App::MenusScreen::Hub);
    EXPECT_TRUE(StackNames().empty()) << "Hub is popped back to, Map dropped";
    EXPECT_EQ(CurrentName(), "Hub");

    // Emptying the record makes sure that anything found in it afterwards comes from the next
    // call.
    screens.clear();
    menus->ShowScreen(App::MenusScreen::Hub);
    EXPECT_TRUE(screens.empty()) << "the current screen again changes nothing";

    struct Case {
        App::MenusScreen value;
        const char* screen;
    };
    // The cases run one after another on the same navigator. The last one starts from
    // DailyObjective, so ending on Hub is a real change of screen.
    for (const Case& c : {Case{App::MenusScreen::PackagesHardCurrency, "PackagesHardCurrency"},
                          Case{App::MenusScreen::PackgaesSoftCurrency, "PackagesSoftCurrency"},
                          Case{App::MenusScreen::DailyObjective, "DailyObjective"},
                          Case{static_cast<App::MenusScreen>(25), "Hub"}}) {
        menus->ShowScreen(c.value);
        EXPECT_EQ(CurrentName(), c.screen) << static_cast<int>(c.value);
    }
}

TEST_F(MenusSceneTest, GoingBackFromAnEmptyStackShowsTheInitialScreensWindowsWithNoCurrentScreen) {
    OpenMenus();
    UIControl* menus = Menus();
    menus->ShowScreen(App::MenusScreen::Task);
    Settle();
    EXPECT_TRUE(Visible(kMap));
    menus->GoBack();
    EXPECT_EQ(CurrentName(), "Hub");
    // Hub is current and nothing lies beneath it. This second step back still works: it leaves no
    // current screen but shows the hub's windows.
    menus->GoBack();
    Settle();
    EXPECT_EQ(CurrentName(), "none");
    EXPECT_EQ(ChangedTo().back(), "Hub") << "the notice names the initial screen";
    EXPECT_TRUE(Visible(kHub));
    EXPECT_FALSE(Visible(kMap));
}

TEST_F(MenusSceneTest, ABackGuardWhoseLastPredicateRefusesBlocksGoingBack) {
    OpenMenus();
    UIControl* menus = Menus();
    menus->ShowScreen(App::MenusScreen::Arsenal);
    int asked = 0;
    // The first member agrees and the second refuses, so the refusal has to win over an earlier
    // yes. The counter shows that both were asked.
    menus->CanGoBack().Add([&] { ++asked; return true; });
    auto refusing = menus->CanGoBack().Add([&] { ++asked; return false; });
    screens.clear();
    menus->GoBack();
    EXPECT_EQ(asked, 2) << "every member answers";
    EXPECT_EQ(CurrentName(), "Arsenal");
    EXPECT_TRUE(screens.empty());

    // Only the refusing member is removed. The agreeing one stays, and going back works again.
    menus->CanGoBack().Remove(refusing);
    menus->GoBack();
    EXPECT_EQ(CurrentName(), "Hub");
}

TEST_F(MenusSceneTest, TheBackKeyOnMapReturnsToHubAndOnHubOpensTheQuitPopup) {
    OpenMenus();
    Menus()->ShowScreen(App::MenusScreen::Task);
    Settle();
    ASSERT_TRUE(Visible(kBack));
    PressBack();
    EXPECT_EQ(CurrentName(), "Hub");
    Settle();
    EXPECT_TRUE(Visible(kHub));
    EXPECT_FALSE(Visible(kBack));
    EXPECT_TRUE(Visible("Menus/TopBar/User")) << "the badge returns with the back button gone";

    // On the hub there is nothing to return to, so the key opens the quit popup and leaves the
    // current screen alone.
    PressBack();
    ASSERT_TRUE(WaitForVisible(kQuit, 1.0f));
    EXPECT_EQ(CurrentName(), "Hub");
    EXPECT_EQ(Menus()->PopupStack().size(), 1u);

    // Clears earlier recordings so the quit count starts at zero. The click must not quit at once,
    // hence the check right after it and the wait of up to three seconds.
    Platform::DefaultRecordingActivity().Clear();
    ASSERT_TRUE(Click(std::string(kQuit) + "/Panel/Quit"));
    EXPECT_EQ(Platform::DefaultRecordingActivity().QuitCount(), 0) << "the screen is covered first";
    ASSERT_TRUE(WaitFor([] { return Platform::DefaultRecordingActivity().QuitCount() > 0; }, 3.0f));
}

TEST_F(MenusSceneTest, WithAPopupOpenTheBackKeyClosesOnlyThePopup) {
    OpenMenus();
    UIControl* menus = Menus();
    menus->ShowScreen(App::MenusScreen::Arsenal);
    Settle();
    bool dismissedNotice = false;
    auto dismissed = menus->PopupDismissed.Subscribe([&] { dismissedNotice = true; });
    menus->ShowPopup<UIQuitGamePopup>();
    Settle();
    ASSERT_TRUE(Visible(kQuit));

    PressBack();
    // The popup closes over several frames, so the test waits until its object can no longer be
    // found before it checks the screen and the stack.
    EXPECT_TRUE(WaitFor([] { return !Engine::GameObject::Find("QuitGamePopup"); }, 1.0f)) << "its dismissal ran";
    EXPECT_FALSE(Visible(kQuit));
    EXPECT_EQ(CurrentName(), "Arsenal") << "the release that closed the popup did not go back";
    EXPECT_TRUE(Visible(kArsenal));
    EXPECT_TRUE(menus->PopupStack().empty());
    EXPECT_TRUE(dismissedNotice);

    // On the hub, the release that closes the quit popup does not open it again.
    menus->ShowScreen(App::MenusScreen::Hub);
    menus->ShowPopup<UIQuitGamePopup>();
    Settle();
    PressBack();
    EXPECT_TRUE(WaitFor([] { return !Engine::GameObject::Find("QuitGamePopup"); }, 1.0f));
    // Two more frames give a leftover key release the chance to open the popup again, which it
    // must not do.
    Driver::StepFrames(2);
    EXPECT_FALSE(Visible(kQuit));
    EXPECT_TRUE(menus->PopupStack().empty());
}

TEST_F(MenusSceneTest, TheTournamentWhileDisabledShowsTheBetaDialogAndChangesNothingElse) {
    OpenMenus();
    UIControl* menus = Menus();
    menus->ShowScreen(App::MenusScreen::Task);
    Settle();
    // Forgets the move to the map, so an empty record at the end shows that the refused tournament
    // announced no screen.
    screens.clear();
    menus->ShowScreen(App::MenusScreen::TournamentMenu);
    Settle();
    EXPECT_TRUE(Visible(kDialog));
    EXPECT_EQ(Text(std::string(kDialog) + "/Panel/Title"), Engine::Localization::Get("BetaModeTitle"));
    EXPECT_EQ(Text(std::string(kDialog) + "/Panel/Content"), Engine::Localization::Get("BetaModeContent"));
    // A key without a text comes back as itself, and the title comparison above would pass on that
    // too. This check rules it out.
    EXPECT_NE(Engine::Localization::Get("BetaModeTitle"), "BetaModeTitle") << "the key has an English text";
    EXPECT_EQ(CurrentName(), "Map");
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Hub"}));
    EXPECT_TRUE(Visible(kMap));
    EXPECT_TRUE(screens.empty());
}

TEST_F(MenusSceneTest, ReturningFromTheEquipLandsOnTheHubBelowTheMap) {
    OpenMenus();
    UIControl* menus = Menus();
    menus->ShowScreen(App::MenusScreen::Task);
    menus->ShowScreen(App::MenusScreen::Arsenal);
    // With true the call leaves the screen as it is. With false it goes to Hub, passing over Map
    // although Map lies directly below Arsenal, and leaves the stack empty.
    menus->GoBackToLastScreenFromEquip(true);
    EXPECT_EQ(CurrentName(), "Arsenal") << "nothing from the tutorial";
    menus->GoBackToLastScreenFromEquip(false);
    EXPECT_EQ(CurrentName(), "Hub");
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(MenusSceneTest, PopupsHiddenOutOfOrderStayInTheStackUntilShownAgain) {
    OpenMenus();
    UIControl* menus = Menus();
    int dismissedNotices = 0;
    auto dismissed = menus->PopupDismissed.Subscribe([&] { ++dismissedNotices; });
    auto* quit = menus->GetPopup<UIQuitGamePopup>();
    auto* loading = menus->GetPopup<Kestrova::UI::Menus::UILoadingPopup>("LoadingPopup");
    ASSERT_NE(quit, nullptr);
    ASSERT_NE(loading, nullptr);
    quit->Show();
    loading->Show();
    // Quit was shown first and so lies under the loading popup. Dismissing it there does not take
    // it out, and the stack still counts two.
    quit->Dismiss(true);
    ASSERT_EQ(menus->PopupStack().size(), 2u);
    EXPECT_EQ(menus->PopupStack().front().get(), quit) << "A stays below B";
    // Only the top popup leaves. Quit remains in the stack, so no dismissal notice is sent yet.
    loading->Dismiss(true);
    EXPECT_EQ(menus->PopupStack().size(), 1u);
    EXPECT_EQ(dismissedNotices, 0);
    // Showing quit again must not add a second entry. Dismissed from the top, it empties the
    // stack, and that brings the single notice.
    quit->Show();
    EXPECT_EQ(menus->PopupStack().size(), 1u) << "shown again, it moves to the top";
    quit->Dismiss(true);
    EXPECT_TRUE(menus->PopupStack().empty());
    EXPECT_EQ(dismissedNotices, 1);
}

TEST_F(MenusSceneTest, TheMenusAnnounceCompletedDailyObjectivesWhenTheyLoad) {
    using DailyObjectiveTests::FixedTestObjective;
    auto* objectives = DailyObjective::DailyObjectiveManager::Current();
    ASSERT_NE(objectives, nullptr);
    // The first region's last normal level (4) starts the feature.
    TestSupport::UseRemoteSection(DailyObjective::DailyObjectiveConfig::RemoteKey, HVFramework::Utilities::JsonValue{{"LevelStart", 4}});
    for (int i = 3; i < 5; ++i) App::User()->Regions().At(0)->NormalLevels()->At(i)->SetIsCompleted(true);
    ASSERT_TRUE(objectives->Enabled());
    objectives->_fixedObjectives = {DailyObjectiveTests::MakeObjective<FixedTestObjective>("KillTwo"),
                                    DailyObjectiveTests::MakeObjective<FixedTestObjective>("Headshot"),
                                    DailyObjectiveTests::MakeObjective<FixedTestObjective>("Win")};
    objectives->_randomObjectives.clear();  // today's three are the fixed ones only
    // Picks today's objectives from the two lists, so both must be in their final state before
    // this call.
    objectives->ScheduleOps();
    ASSERT_EQ(objectives->TotalObjectiveCount(), 3);
    std::vector<std::string> completed;
    for (const auto& item : objectives->SelectedObjectiveItems()) {
        // Win is left unfinished, so the banner has to pick out the completed objectives rather
        // than list all three. The ids are collected in the order of the day's list, which is the
        // order expected of the banner.
        if (item->ObjectiveData()->UniqueId() == "Win") continue;
        item->SetCompletedAmount(1);
        completed.push_back(item->ObjectiveData()->UniqueId());
    }
    OpenMenus();
    auto* banner = Engine::FindObjectOfType<DailyObjective::UI::UIDailyObjectiveBannerPopUp>();
    ASSERT_NE(banner, nullptr);
    std::vector<std::string> shown;
    for (const auto& item : banner->List()) shown.push_back(item->ObjectiveData()->UniqueId());
    EXPECT_EQ(shown, completed) << "the completed ones, in today's order";

    // Once every objective is marked as notified, opening the menus again must not announce the
    // same completions a second time.
    for (const auto& item : objectives->SelectedObjectiveItems()) item->SetClaimedNotified(true);
    OpenMenus();
    EXPECT_EQ(Engine::FindObjectOfType<DailyObjective::UI::UIDailyObjectiveBannerPopUp>(), nullptr)
        << "nothing completed to announce: the banner stays hidden";
}

TEST_F(MenusSceneTest, TheShippedButtonDialogAndToastShowTheirTexts) {
    OpenMenus();
    // The bars divide one text into the dialog's parts: T becomes the title, OK the button label
    // and the last part the content, whose placeholder takes the 7 passed to SetInfo.
    Engine::Localization::Set("K", "T|OK|X|Body {0}");
    auto* dialog = Menus()->GetPopup<UIButtonDialogPopup>();
    ASSERT_NE(dialog, nullptr);
    dialog->SetInfo("K", true, {"7"});
    dialog->Show();
    int confirms = 0;
    // Subscribed before the click, so the count shows that one press confirms exactly once.
    auto confirmed = dialog->Confirm.Subscribe([&] { ++confirms; });
    Settle();
    const std::string path = "Menus/Popups/ButtonDialogPopup/Panel/";
    EXPECT_EQ(Text(path + "Title"), "T");
    EXPECT_EQ(Text(path + "Ok/Label"), "OK");
    EXPECT_EQ(Text(path + "Content"), "Body 7");
    EXPECT_TRUE(Visible(path + "Cancel"));
    Driver::StepSeconds(0.6f);  // past its authored minimum view time
    ASSERT_TRUE(Click(path + "Ok"));
    EXPECT_EQ(dialog->Result(), UIButtonDialogPopup::ResultType::Confirm);
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(Menus()->PopupStack().empty());

    UIMessagePopup::Show("Saved");
    EXPECT_EQ(Text("Menus/Toast/Strip/Text"), "Saved");
    EXPECT_TRUE(Visible("Menus/Toast/Strip"));
    // Nothing dismisses the toast here: it has to disappear by itself within 3.1 seconds.
    Driver::StepSeconds(3.1f);
    EXPECT_FALSE(Visible("Menus/Toast/Strip"));
}

}  // namespace
}  // namespace MenusSceneTests
