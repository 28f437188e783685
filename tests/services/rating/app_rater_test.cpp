// The rating prompt: when it may ask, what the star popup shows and which link it opens, and what the
// preferences keep.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/menu_hub.hpp"
#include "framework/menu/ui_window_manager.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "services/rating/app_rater.hpp"
#include "services/rating/show_rater.hpp"
#include "services/rating/ui_rating_buttons.hpp"
#include "services/rating/ui_rating_popup.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/shipped_types.hpp"
#include "tests/support/remote_sections.hpp"

namespace ServicesTests {
namespace {

using HVFramework::Misc::AppRater;
using Kestrova::UI::Menus::UIRatingPopup;

// Checks the rating prompt from the question whether it may ask, through the star popup, to the
// link it opens and the preferences it leaves. Most tests build a menu from JSON text with the
// popup inactive, ask for a rating, press buttons by their path and step frames. Two preference
// keys hold the state: one is set when the ask is spent, the other when an action button of the
// popup is pressed. Both stay in the data folder across an engine restart, so tests that loop over
// cases clear them first. The fixture counts the dismissal signal.
constexpr const char* kAsked = "AppRaterAskedForRating";
constexpr const char* kRated = "AppRaterHasRated";
constexpr const char* kStoreLink = "market://details?id=com.halvane.kestrova";
constexpr const char* kMailLink = "mailto:feedback%40halvane.example?subject=Kestrova%20feedback&body=";

// Stands in for the menu hub and counts the back sounds, which tell closing the popup, one sound,
// from choosing an action, none.
class RecordingMenuHub final : public HVFramework::Menu::IMenuHub {
public:
    bool Quitting() const override { return false; }
    void Quit(bool) override {}
    void PlayBackButtonClip() override { ++backSounds; }
    int backSounds = 0;
};

class AppRaterTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        // Without a network the prompt refuses, so tests start online. A test that restarts the
        // engine sets the network again.
        Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
        HVFramework::Menu::MenuHub::Install(&menuHub);
        // The connection is kept in a member so that the subscription lasts for the whole test.
        dismissed = AppRater::OnPupupDismissed().Subscribe([this] { ++dismissals; });
    }
    void TearDown() override {
        // The installed pointer refers to a fixture member, so it is taken out before the engine
        // goes down and the member is destroyed.
        HVFramework::Menu::MenuHub::Install(nullptr);
        EngineTest::TearDown();
    }

    // A menu layout with the rating popup under a window manager: five stars named "1" to "5" (each
    // lighting its "Lit" image) and a sixth star button named "x".
    static UIRatingPopup* MenuWithPopup() {
        // The counter gives each layout a resource name of its own, since a looping test builds
        // several in one process.
        static int layouts = 0;
        const std::string name = "RatingMenu" + std::to_string(++layouts);
        std::string stars, lit, buttons;
        for (const std::string star : {"1", "2", "3", "4", "5", "x"}) {
            // The image inside each star starts inactive, and the trailing comma is needed because
            // the Actions and Close objects follow in the same list.
            stars += R"({"id": "s)" + star + R"(", "name": ")" + star + R"(", "rect": true, "components": [{"type": "Engine.UI.Button"}], "children": [)" +
                     R"({"id": "l)" + star + R"(", "name": "Lit", "rect": true, "active": false, "components": [{"type": "Engine.UI.Image"}]}]},)";
            // "x" has a button but no image, which leaves five images for six buttons. For star 4
            // the ids are s4 for the button and l4 for the image.
            if (star != "x") lit += std::string(lit.empty() ? "" : ", ") + "\"#l" + star + ":Engine.UI.Image\"";
            buttons += std::string(buttons.empty() ? "" : ", ") + "\"#s" + star + ":Engine.UI.Button\"";
        }
        auto source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        // The popup is authored inactive, so its active state shows whether an ask has opened it;
        // both action buttons and their parent start hidden as well.
        source->Set("resources/" + name + ".json", R"({"object": {"name": "Menus", "rect": true, "components": [{"type": "HVFramework.Menu.UIWindowManager"}], "children": [
            {"id": "popup", "name": "RatingPopup", "rect": true, "active": false, "components": [{"type": "Kestrova.UI.Menus.UIRatingPopup", "fields": {
                "_stars": [)" + lit + R"(], "_starButtons": [)" + buttons + R"(], "_buttonParent": "#Actions",
                "_btnRate": "#rate:Engine.UI.Button", "_btnWrite": "#write:Engine.UI.Button", "_btnClose": "#close:Engine.UI.Button"}}],
             "children": [)" + stars + R"(
                {"id": "Actions", "name": "Actions", "rect": true, "active": false, "children": [
                    {"id": "rate", "name": "Rate", "rect": true, "active": false, "components": [{"type": "Engine.UI.Button"}]},
                    {"id": "write", "name": "Write", "rect": true, "active": false, "components": [{"type": "Engine.UI.Button"}]}]},
                {"id": "close", "name": "Close", "rect": true, "components": [{"type": "Engine.UI.Button"}]}]}]}})");
        Engine::GameObject* menu = Engine::Instantiate(Engine::Resources::LoadTemplate(name));
        // The source is needed just for loading the template, so it is removed once the menu has
        // been instantiated.
        Engine::Content::RemoveSource(source);
        // The popup is inactive at this point, and without true the search would pass over it.
        return menu ? menu->GetComponentInChildren<UIRatingPopup>(true) : nullptr;
    }
    static Engine::GameObject* Child(UIRatingPopup* popup, const std::string& path) {
        Engine::Transform* found = popup->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    static bool Shown(UIRatingPopup* popup, const std::string& path) {
        Engine::GameObject* object = Child(popup, path);
        // The parents count too: a Rate button that is active itself is not shown while Actions is
        // hidden.
        return object && object->activeInHierarchy();
    }
    static void Press(UIRatingPopup* popup, const std::string& path) {
        Engine::GameObject* object = Child(popup, path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Engine::UI::Button>()->Press();
    }
    static int LitStars(UIRatingPopup* popup) {
        int lit = 0;
        for (const char* star : {"1", "2", "3", "4", "5"}) lit += Shown(popup, std::string(star) + "/Lit") ? 1 : 0;
        return lit;
    }
    static void UseRemote(const std::string& record) {
        TestSupport::UseRemoteSectionText(AppRater::kConfigKey, record);
    }
    static const std::vector<std::string>& Opened() { return Engine::Application::openedURLs(); }
    // A missing key reads as 0 here, so tests use HasKey where "not stored" matters.
    static int Pref(const char* key) { return Engine::PlayerPrefs::GetInt(key, 0); }

    RecordingMenuHub menuHub;
    Engine::Connection dismissed;
    int dismissals = 0;
};

TEST_F(AppRaterTest, AsksOnlyWhenNothingWasAskedOrRatedTheDeviceIsOnlineAndTheLevelIsHighEnough) {
    struct Case {
        const char* name;
        int32_t level;
        Engine::NetworkReachability network;
        const char* presetKey;  // a preference already at 1, or none
        const char* remote;     // the "AppRate" section, or none
        bool asks;
    };
    // Levels 4 and 5 sit on either side of the default minimum. The rows with a preset use level 9
    // so that the level cannot be the reason for the refusal, and the last row lowers the minimum
    // to 2.
    const Case cases[] = {
        {"level 4 with the defaults", 4, Engine::NetworkReachability::ReachableViaLocalAreaNetwork, nullptr, nullptr, false},
        {"level 5 with the defaults", 5, Engine::NetworkReachability::ReachableViaLocalAreaNetwork, nullptr, nullptr, true},
        {"no network", 5, Engine::NetworkReachability::NotReachable, nullptr, nullptr, false},
        {"asked before", 9, Engine::NetworkReachability::ReachableViaCarrierDataNetwork, kAsked, nullptr, false},
        {"rated before", 9, Engine::NetworkReachability::ReachableViaCarrierDataNetwork, kRated, nullptr, false},
        {"switched off", 9, Engine::NetworkReachability::ReachableViaCarrierDataNetwork, nullptr, R"({"Enabled": false})", false},
        {"a lower remote minimum", 2, Engine::NetworkReachability::ReachableViaCarrierDataNetwork, nullptr, R"({"MinimumLevelNumber": 2})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngineOn(dataDir());
        Engine::PlayerPrefs::DeleteAll();
        Engine::Application::set_internetReachability(c.network);
        if (c.presetKey) Engine::PlayerPrefs::SetInt(c.presetKey, 1);
        if (c.remote) UseRemote(c.remote);
        UIRatingPopup* popup = MenuWithPopup();
        ASSERT_NE(popup, nullptr);

        EXPECT_EQ(AppRater::AskForRating(c.level), c.asks);
        EXPECT_EQ(popup->gameObject()->activeSelf(), c.asks);
        // The ?: applies to the whole || expression. Keys are compared as pointers, which works
        // because the table holds the same kAsked and kRated constants.
        EXPECT_EQ(Pref(kAsked), c.asks || (c.presetKey == kAsked) ? 1 : 0);
        EXPECT_EQ(Engine::PlayerPrefs::HasKey(kRated), c.presetKey == kRated);
        if (!c.asks && !c.presetKey) {
            EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kAsked)) << "a refused ask stores nothing";
        }
    }
}

TEST_F(AppRaterTest, AStartedPromptIsFlushedAtOnceIsNeverAskedAgainAndReportsTheDismissalOnce) {
    UIRatingPopup* popup = MenuWithPopup();
    ASSERT_TRUE(AppRater::AskForRating(5));
    EXPECT_TRUE(popup->isActiveAndEnabled());

    // Written to the file already: a new run on the same folder reads it back.
    const std::filesystem::path folder = dataDir();
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(dismissals, 0) << "the popup is still open";
    // The popup is still open, and a much higher level does not help either: the ask is spent.
    EXPECT_FALSE(AppRater::AskForRating(5));
    EXPECT_FALSE(AppRater::AskForRating(40));

    Press(popup, "Close");
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Frames run before the signal is counted; the two further ones below show that it is not
    // raised again.
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(menuHub.backSounds, 1);
    EXPECT_EQ(Pref(kRated), 0) << "closing records no rating";
    EXPECT_TRUE(Opened().empty());
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(dismissals, 1);

    HVFramework::Menu::MenuHub::Install(nullptr);
    RestartEngineOn(folder);
    HVFramework::Menu::MenuHub::Install(&menuHub);
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Pref(kAsked), 1);
    EXPECT_FALSE(AppRater::AskForRating(5));
}

TEST_F(AppRaterTest, TheChosenStarsPickOneActionButtonAndItsLinkAndEitherRecordsTheRating) {
    struct Case {
        const char* star;
        bool rateShown;
        const char* link;
    };
    // Three stars lead to the mail and four to the store, so these two cases hold the border and 1
    // and 5 the ends.
    const Case cases[] = {{"1", false, kMailLink}, {"3", false, kMailLink}, {"4", true, kStoreLink}, {"5", true, kStoreLink}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        RestartEngineOn(dataDir());
        Engine::PlayerPrefs::DeleteAll();
        Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        UIRatingPopup* popup = MenuWithPopup();
        ASSERT_TRUE(AppRater::AskForRating(5));
        EXPECT_FALSE(Shown(popup, "Actions")) << "no action before a star is chosen";

        Press(popup, c.star);
        EXPECT_EQ(popup->SelectedStarNum(), std::stoi(c.star));
        // Choosing a star lights as many images as its number: three for star 3.
        EXPECT_EQ(LitStars(popup), std::stoi(c.star));
        EXPECT_TRUE(Shown(popup, "Actions"));
        EXPECT_EQ(Shown(popup, "Actions/Rate"), c.rateShown);
        EXPECT_EQ(Shown(popup, "Actions/Write"), !c.rateShown);

        Press(popup, c.rateShown ? "Actions/Rate" : "Actions/Write");
        EXPECT_EQ(Opened(), std::vector<std::string>{c.link});
        // Writing a mail counts as having rated, the same as going to the store.
        EXPECT_EQ(Pref(kRated), 1);
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << "rating dismisses the popup";
        EXPECT_EQ(menuHub.backSounds, 0);
    }
}

TEST_F(AppRaterTest, TheSameStarAgainOrAStarWithoutANumberChangesNothing) {
    UIRatingPopup* popup = MenuWithPopup();
    ASSERT_TRUE(AppRater::AskForRating(5));
    // The name holds no number, so the selection stays at 0 and the action group stays hidden.
    Press(popup, "x");
    EXPECT_EQ(popup->SelectedStarNum(), 0);
    EXPECT_FALSE(Shown(popup, "Actions"));
    EXPECT_EQ(LitStars(popup), 0);

    Press(popup, "4");
    // Someone hides the group meanwhile: choosing the same star again does not bring it back.
    Child(popup, "Actions")->SetActive(false);
    Press(popup, "4");
    EXPECT_FALSE(Shown(popup, "Actions"));
    // Bringing the group back by hand shows that the buttons inside kept the state chosen for star
    // 4.
    Child(popup, "Actions")->SetActive(true);
    EXPECT_TRUE(Shown(popup, "Actions/Rate"));
    EXPECT_FALSE(Shown(popup, "Actions/Write"));

    Press(popup, "2");
    // Pressed after a valid choice, the star without a number does not clear it either.
    Press(popup, "x");
    EXPECT_EQ(popup->SelectedStarNum(), 2);
    EXPECT_EQ(LitStars(popup), 2);
    EXPECT_FALSE(Shown(popup, "Actions/Rate"));
    EXPECT_TRUE(Shown(popup, "Actions/Write"));
    EXPECT_EQ(Pref(kRated), 0);
}

TEST_F(AppRaterTest, TheFeedbackMailEncodesItsPartsWithSpacesAsPercentTwenty) {
    // Left as they are, the + could be read as a space and the &, = and ? as parts of the query.
    // They become %2B, %26, %3D and %3F.
    UseRemote(R"({"Subject": "Hello World", "Body": "a+b & c=d?"})");
    AppRater::SendMail();
    EXPECT_EQ(Opened(), std::vector<std::string>{"mailto:feedback%40halvane.example?subject=Hello%20World&body=a%2Bb%20%26%20c%3Dd%3F"})
        << "a section without an address keeps the authored one";
}

TEST_F(AppRaterTest, ASceneWithoutARatingPopupSpendsTheAskAndRaisesNoDismissal) {
    Engine::GameObject::Create("Windows")->AddComponent<HVFramework::Menu::UIWindowManager>();
    // The call returns true and stores the flag although no popup opens, so true means that the
    // ask was made, not that something is on screen.
    EXPECT_TRUE(AppRater::AskForRating(5));
    EXPECT_EQ(Pref(kAsked), 1);
    TestSupport::Driver::StepFrames(5);
    EXPECT_EQ(dismissals, 0);
    EXPECT_FALSE(AppRater::AskForRating(5));
}

TEST_F(AppRaterTest, ShowRaterAsksAtItsStartAsLevelSix) {
    struct Case {
        const char* minimum;
        bool asks;
    };
    // The prompt appears with a minimum of 6 and not with 7, which fixes the level that is passed
    // as exactly 6.
    for (const Case& c : {Case{"6", true}, Case{"7", false}}) {
        SCOPED_TRACE(c.minimum);
        RestartEngineOn(dataDir());
        Engine::PlayerPrefs::DeleteAll();
        Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        UseRemote(std::string(R"({"MinimumLevelNumber": )") + c.minimum + "}");
        UIRatingPopup* popup = MenuWithPopup();
        Engine::GameObject::Create("Asker")->AddComponent<ShowRater>();
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << "it asks at its start, not at its creation";
        TestSupport::Driver::StepFrames(1);
        EXPECT_EQ(popup->gameObject()->activeSelf(), c.asks);
        EXPECT_EQ(Pref(kAsked), c.asks ? 1 : 0);
    }
}

TEST_F(AppRaterTest, SwitchedOffItNeverAsksWhileTheMenuButtonsStillOpenTheirLinks) {
    UseRemote(R"({"Enabled": false})");
    UIRatingPopup* popup = MenuWithPopup();
    Engine::GameObject* buttons = Engine::GameObject::Create("Buttons");
    // The rating components work through the Button on the same object, so it is added first.
    buttons->AddComponent<Engine::UI::Button>();
    buttons->AddComponent<Kestrova::UI::Menus::UIRatingButton>();
    Engine::GameObject* mail = Engine::GameObject::Create("Mail");
    mail->AddComponent<Engine::UI::Button>();
    mail->AddComponent<Kestrova::UI::Menus::UISendMailButton>();

    EXPECT_FALSE(AppRater::AskForRating(50));
    // The new components get frames to start before their buttons are pressed.
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    buttons->GetComponent<Engine::UI::Button>()->Press();
    mail->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(Opened(), (std::vector<std::string>{kStoreLink, kMailLink}));
    // Opening a link from the menu leaves both keys unset, unlike the popup's action buttons,
    // which record a rating.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kAsked));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kRated));
}

TEST_F(AppRaterTest, ARemoteSectionOfTheWrongShapeKeepsTheDefaults) {
    for (const char* section : {R"([1, 2])", R"({"MinimumLevelNumber": "nine"})"}) {
        SCOPED_TRACE(section);
        RestartEngineOn(dataDir());
        Engine::PlayerPrefs::DeleteAll();
        Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Registered before the section is set, so the error is expected whenever the section is
        // first read.
        TestSupport::ExpectError("section \"AppRate\" cannot be read");
        UseRemote(section);
        EXPECT_EQ(AppRater::NumberOfStarToAcceptReview(), 4);
        // Refused at 4 and accepted at 5, which shows the default minimum still in force.
        EXPECT_FALSE(AppRater::AskForRating(4));
        EXPECT_TRUE(AppRater::AskForRating(5));
    }
}

TEST_F(AppRaterTest, TheMissionFlowReachesThePromptThroughItsFace) {
    // The installation puts the prompt behind Mission::AppRater(), which the lines below go
    // through.
    AppRater::Install();
    UIRatingPopup* popup = MenuWithPopup();
    EXPECT_FALSE(Mission::AppRater().AskForRating(4));
    EXPECT_TRUE(Mission::AppRater().AskForRating(5));
    EXPECT_NE(dynamic_cast<Mission::IRatingPopup*>(popup), nullptr) << "the flow waits on the same popup";
    int flowDismissals = 0;
    auto hook = Mission::AppRater().OnPupupDismissed().Subscribe([&] { ++flowDismissals; });
    popup->OnClose();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(flowDismissals, 1);
}

}  // namespace
}  // namespace ServicesTests
