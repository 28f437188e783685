// The friends window on the shipped menus: what the cells offer by mode, the waiting time of a blocked
// friend, reused cells, and the login button's first-login reward.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/state/profile/profile.hpp"
#include "services/facebook/ui/social_screens.hpp"
#include "services/facebook/ui/ui_facebook_button.hpp"
#include "services/facebook/ui/ui_friend_cell.hpp"
#include "services/facebook/ui/ui_friends_menu.hpp"
#include "store/ui/ui_not_enough_energy.hpp"
#include "tests/services/facebook/ui/social_screens_fixture.hpp"

namespace SocialScreensTests {
namespace {

using Kestrova::UI::Menus::UIFreiendRequestObjectType;
using Kestrova::UI::Menus::UIFriendCell;
using Kestrova::UI::Menus::UIFriendRequestType;
using Kestrova::UI::Menus::UIFriendsMenu;

// Drives the friends window as a player would, from the energy popup, the side panel or the login
// button, and reads back what the cells show. The helpers look up the live objects anew at each
// call and turn a cell's button group into a short string, so one comparison covers the whole
// group. Tests set the window's mode before showing it, let the screens settle, and play a few
// frames after a request before checking what was sent. The login tests reuse the same helpers
// with the starting login switched off.
constexpr const char* kWindow = "Windows/FriendsWindow";
constexpr const char* kGrid = "Windows/FriendsWindow/FriendGroup/Scroll/List";

class FriendsScreenTest : public SocialScreensTest {
protected:
    static UIFriendsMenu* Window() { return Find<UIFriendsMenu>(kWindow); }
    // The path starts below the menus object, as it does for Find and Object. Visible, Click and
    // Text take the same path with "Menus/" in front.
    static Engine::Transform* Grid() { return Menus()->transform()->Find(kGrid); }
    // The cells shown, in order.
    static std::vector<UIFriendCell*> Cells() {
        std::vector<UIFriendCell*> cells;
        Engine::Transform* grid = Grid();
        // A missing grid gives an empty list. A shown child without a UIFriendCell goes in as
        // null, so it still counts in the size, and callers that search the list must check for
        // null.
        for (int i = 0; grid && i < grid->childCount(); ++i)
            if (grid->GetChild(i)->gameObject()->activeInHierarchy())
                cells.push_back(grid->GetChild(i)->gameObject()->GetComponent<UIFriendCell>());
        return cells;
    }
    // Searches the shown cells, so null can also mean that the friend's cell exists but is hidden.
    static UIFriendCell* CellOf(const std::string& id) {
        for (UIFriendCell* cell : Cells())
            if (cell && cell->UserId() == id) return cell;
        return nullptr;
    }
    // A path the cell does not have counts as not shown, so a misspelt path would satisfy an
    // expectation of false. Because the whole hierarchy counts, a button inside a hidden group is
    // not shown either.
    static bool Shown(UIFriendCell* cell, const std::string& path) {
        Engine::Transform* found = cell->transform()->Find(path);
        return found && found->gameObject()->activeInHierarchy();
    }
    // "<soft><hard><energy>" of a group, 1 for a button shown; "-" for a hidden group.
    static std::string Buttons(UIFriendCell* cell, const std::string& group) {
        // The group is tested first to keep "-" (group hidden) apart from "000" (group shown with
        // no button). The energy button alone reads "001".
        if (!Shown(cell, group)) return "-";
        std::string shown;
        for (const char* button : {"/SoftCurrency", "/HardCurrency", "/Energy"}) shown += Shown(cell, group + button) ? "1" : "0";
        return shown;
    }
    // The mode is set before the screen is shown, so the cells are built for it.
    void ShowFriends(UIFriendRequestType type, UIFreiendRequestObjectType objectType) {
        Window()->AskForFriend(type, objectType);
        Menus()->ShowScreen(App::MenusScreen::Friends);
        Settle();
    }
};

TEST_F(FriendsScreenTest, FromTheNotEnoughEnergyPopupFreeFriendsOfferOnlyTheEnergyAskAndFromTheHubTheGiftGroup) {
    Gifts()->RequestCoins("C");  // C is blocked for asks, still free for gifts
    Driver::StepFrames(3);
    auto* popup = Find<Kestrova::UI::Menus::UINotEnoughEnergy>("Popups/NotEnoughEnergyPopup");
    ASSERT_NE(popup, nullptr);
    popup->AskForEnergy();
    Settle();
    ASSERT_EQ(CurrentName(), "Friends");
    ASSERT_EQ(Cells().size(), 5u);
    for (UIFriendCell* cell : Cells()) {
        SCOPED_TRACE(cell->UserId());
        EXPECT_EQ(Buttons(cell, "SendGroup"), "-");
        // C was asked for coins, yet the energy ask is closed too: the wait holds for the friend,
        // whatever kind was asked. C therefore shows the time left in place of the buttons.
        EXPECT_EQ(Buttons(cell, "AskGroup"), cell->UserId() == "C" ? "-" : "001");
        EXPECT_EQ(Shown(cell, "TimeLeft"), cell->UserId() == "C");
    }

    // The ask mode lasted one showing: from the hub's side panel the gift group shows as authored.
    Menus()->GoBack();
    Settle();
    ASSERT_EQ(CurrentName(), "Hub");
    ASSERT_TRUE(Click("Menus/Windows/SocialWindow/Panel/Handle/Open"));
    Driver::StepSeconds(0.5f);
    ASSERT_TRUE(Click("Menus/Windows/SocialWindow/Panel/Content/FriendsButton")) << ::testing::PrintToString(events.lines());
    Settle();
    ASSERT_EQ(CurrentName(), "Friends");
    // The popup had set an ask for energy; a return to Sent and All shows that nothing of it
    // stayed behind on the window.
    EXPECT_EQ(Window()->requestType, UIFriendRequestType::Sent);
    EXPECT_EQ(Window()->requestObjectType, UIFreiendRequestObjectType::All);
    ASSERT_EQ(Cells().size(), 5u);
    for (UIFriendCell* cell : Cells()) {
        SCOPED_TRACE(cell->UserId());
        // This includes C, whose running wait for asks does not touch the gift buttons.
        EXPECT_EQ(Buttons(cell, "SendGroup"), "111");
        EXPECT_EQ(Buttons(cell, "AskGroup"), "-");
        EXPECT_FALSE(Shown(cell, "TimeLeft"));
    }
}

TEST_F(FriendsScreenTest, AnAskedFriendShowsTheTimeLeftAndItsButtonsComeBackWhenItEnds) {
    ShowFriends(UIFriendRequestType::AskFor, UIFreiendRequestObjectType::Energy);
    UIFriendCell* cell = CellOf("B");
    ASSERT_NE(cell, nullptr);
    cell->OnRequestEnergy();
    Driver::StepFrames(3);
    // Read after the ask went out, so it is the count the toast reports. The toast has two
    // endings: the number left, or the limit text when that number is 0.
    const int left = Gifts()->AvailableRequestsCount();
    EXPECT_EQ(Toast(), Engine::Localization::Get("FriendMenuRequestSuccess") + " " +
                           (left > 0 ? Engine::Localization::Format("FriendsAvailableGiftsCount", {left})
                                     : Engine::Localization::Get("FriendsSentRequestLimitReachedAlert")));
    EXPECT_EQ(SentByA(), std::vector<std::string>{"B \"AskForEnergy\""});

    // The wait is 24 hours here, so 2 hours later the label must read 22. The frame after the
    // clock's jump lets the open cell redraw itself.
    AdvanceHours(2);
    Driver::StepFrames(1);
    EXPECT_EQ(Buttons(cell, "AskGroup"), "-");
    ASSERT_TRUE(Shown(cell, "TimeLeft"));
    EXPECT_EQ(Text("Menus/" + std::string(kGrid) + "/" + cell->gameObject()->name() + "/TimeLeft/Time"),
              HVFramework::Util::Utils::FormatTimeSpan(System::TimeSpan::FromHours(22)));

    // A tap while blocked is refused and sends nothing.
    cell->OnRequestEnergy();
    EXPECT_EQ(Toast(), Engine::Localization::Get("FriendMunuRequestOut"));
    Driver::StepFrames(3);
    EXPECT_EQ(SentByA().size(), 1u);

    // 2 + 22 hours complete the 24. The cell pointer is still the one from the first showing, so
    // the change must come from the open window itself.
    AdvanceHours(22);
    Driver::StepFrames(2);
    EXPECT_FALSE(Shown(cell, "TimeLeft"));
    EXPECT_EQ(Buttons(cell, "AskGroup"), "001") << "back without reopening the window";
}

TEST_F(FriendsScreenTest, CellsBeyondTheFriendsAreHiddenAndReused) {
    Engine::GameObject* cellTemplate = Object(std::string(kWindow) + "/FriendCell");
    ASSERT_NE(cellTemplate, nullptr);
    std::vector<Engine::GameObject*> made;
    // Eight cells stand in the grid before the window is first shown, three more than the five
    // friends, so the window has to both fill and hide cells.
    for (int i = 0; i < 8; ++i) made.push_back(Engine::Instantiate(cellTemplate, Grid()));
    ShowFriends(UIFriendRequestType::Sent, UIFreiendRequestObjectType::All);

    ASSERT_EQ(Grid()->childCount(), 8) << "no cell is made while enough stand";
    const std::vector<std::string> ids = {"B", "C", "D", "E", "F"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Grid()->GetChild(i)->gameObject(), made[static_cast<size_t>(i)]);
        // Cells 0 to 4 take B to F in order; cells 5 to 7 stay in the grid, switched off.
        EXPECT_EQ(made[static_cast<size_t>(i)]->activeInHierarchy(), i < 5);
        if (i < 5) {
            EXPECT_EQ(made[static_cast<size_t>(i)]->GetComponent<UIFriendCell>()->UserId(), ids[static_cast<size_t>(i)]);
        }
    }
}

// A player who has not logged in yet.
class FacebookLoginTest : public FriendsScreenTest {
protected:
    // Set in the constructor because the test framework runs SetUp before the test body, where a
    // change would come too late.
    FacebookLoginTest() { logInAtStart = false; }
    int HardCurrencyChanges() const {
        int count = 0;
        for (const auto& event : analytics->Events())
            if (event.eventId == "HardCurrencyVar" && event.parameters.count("Kind") &&
                event.parameters.at("Kind") == "FacebookLogin")
                ++count;
        return count;
    }
};

TEST_F(FacebookLoginTest, TheFirstLoginPaysTenHardCurrencyOnceAndAPaidProfileHidesTheBadge) {
    constexpr const char* kButton = "Menus/Windows/FriendsWindow/LoginGroup/FacebookButton";
    User::Profile* profile = App::User();
    ASSERT_FALSE(profile->HasReceivedFacebookGems);
    // The balance is taken before the login, so the check below measures the reward alone,
    // whatever the profile starts with.
    const int32_t hard = profile->HardCurrency();
    ShowFriends(UIFriendRequestType::Sent, UIFreiendRequestObjectType::All);
    EXPECT_TRUE(Visible("Menus/Windows/FriendsWindow/LoginGroup"));
    EXPECT_FALSE(Visible("Menus/Windows/FriendsWindow/FriendGroup"));
    EXPECT_TRUE(Visible(std::string(kButton) + "/Reward"));

    ASSERT_TRUE(Click(kButton));
    // The login does not end within the click, so frames are played until the session reports it.
    // The three frames after it give the reward, its popup and the toast time to appear.
    ASSERT_TRUE(Driver::StepUntil([] { return Session()->IsLoggedIn(); }, 60));
    Driver::StepFrames(3);
    EXPECT_EQ(profile->HardCurrency(), hard + 10);
    EXPECT_TRUE(profile->HasReceivedFacebookGems);
    EXPECT_EQ(HardCurrencyChanges(), 1);
    EXPECT_TRUE(Visible("Menus/Popups/GiftConfirmationPopup")) << "the reward popup";
    EXPECT_EQ(Toast(), "Login Succeeded!");
    EXPECT_TRUE(Visible("Menus/Windows/FriendsWindow/FriendGroup")) << "the session's beginning rebuilt the window";
    EXPECT_FALSE(Visible(kButton)) << "no login button while logged in";

    // Any later refresh while logged in finds the flag set.
    Find<Kestrova::UI::Menus::UIFacebookButton>("Windows/FriendsWindow/LoginGroup/FacebookButton")->Refresh();
    EXPECT_EQ(profile->HardCurrency(), hard + 10);
    EXPECT_EQ(HardCurrencyChanges(), 1);
}

TEST_F(FacebookLoginTest, AProfileAlreadyPaidShowsNoBadgeAndGetsNothingAtLogin) {
    constexpr const char* kButton = "Menus/Windows/FriendsWindow/LoginGroup/FacebookButton";
    User::Profile* profile = App::User();
    // The flag is set before the window is shown, so the button is first drawn without the badge.
    profile->HasReceivedFacebookGems = true;
    const int32_t hard = profile->HardCurrency();
    ShowFriends(UIFriendRequestType::Sent, UIFreiendRequestObjectType::All);
    ASSERT_TRUE(Visible(kButton));
    EXPECT_FALSE(Visible(std::string(kButton) + "/Reward"));
    EXPECT_EQ(Text("Menus/Windows/FriendsWindow/LoginGroup/FacebookButton/Connect"), Engine::Localization::Get("FacebookConnect"));
    EXPECT_EQ(Kestrova::UI::Menus::SocialScreens::LocalPosition(*Object("Windows/FriendsWindow/LoginGroup/FacebookButton/Connect")->transform()).y, 0.0f)
        << "the label moves to the middle without the badge";

    ASSERT_TRUE(Click(kButton));
    ASSERT_TRUE(Driver::StepUntil([] { return Session()->IsLoggedIn(); }, 60));
    Driver::StepFrames(3);
    // The login itself succeeds as in the test above; the flag alone holds back the currency, the
    // analytics event and the reward popup.
    EXPECT_EQ(profile->HardCurrency(), hard);
    EXPECT_EQ(HardCurrencyChanges(), 0);
    EXPECT_FALSE(Visible("Menus/Popups/GiftConfirmationPopup"));
    EXPECT_EQ(Toast(), "Login Succeeded!");
}

}  // namespace
}  // namespace SocialScreensTests
