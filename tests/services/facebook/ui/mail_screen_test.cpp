// The mail screen on the shipped menus: the rows and all-buttons, collecting gifts under the gift quota,
// answering an ask, the mail's age and the reuse of rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "game/state/profile/profile.hpp"
#include "services/facebook/ui/ui_mail_cell.hpp"
#include "services/facebook/ui/ui_mail_item_popup.hpp"
#include "services/facebook/ui/ui_mail_window.hpp"
#include "tests/services/facebook/ui/social_screens_fixture.hpp"

namespace SocialScreensTests {
namespace {

using Kestrova::UI::Menus::UIMailCell;
using Kestrova::UI::Menus::UIMailItemPopup;
using Kestrova::UI::Menus::UIMailWindow;

// Fills the player's mailbox with gifts and asks, opens the mail screen and checks rows, toasts,
// sent requests and balances. Received entries reach the gifts manager through Refresh, so tests
// receive, then refresh, then look at the list. The window's Rows() holds the rows in use, while
// the grid's children also include hidden spare ones; comparing the two shows how rows are reused.
// What was sent in answer is checked after a few frames. The last fixture lowers the gift quota so
// that three senders are enough to pass it.
constexpr const char* kGrid = "Windows/MailWindow/MailInfo/Scroll/List";

class MailScreenTest : public SocialScreensTest {
protected:
    // Sixteen friends are the ids B to Q, enough different senders for the longest list below. The
    // number has to stand before SetUp runs, hence the constructor.
    MailScreenTest() { friendCount = 16; }
    static UIMailWindow* Window() { return Find<UIMailWindow>("Windows/MailWindow"); }
    static Engine::Transform* Grid() { return Menus()->transform()->Find(kGrid); }
    // A failed assertion in this helper leaves the helper alone; the calling test goes on.
    void ShowMail() {
        Menus()->ShowScreen(App::MenusScreen::Mail);
        Settle();
        ASSERT_EQ(CurrentName(), "Mail");
    }
    // The row must have the named child, and the child a Text; neither is checked here.
    static std::string Label(UIMailCell* row, const std::string& child) {
        return row->transform()->Find(child)->gameObject()->GetComponent<Engine::UI::Text>()->text();
    }
};

TEST_F(MailScreenTest, TwentyFiveEntriesShowTwentyRowsGiftsFirstAndTheAllButtonsFollowTheCounts) {
    const std::string senders = "BCDEFGHIJKLMNOPQ";
    // Each sender id is one letter. B to N send the 13 gifts and B to M the 12 asks, so every
    // asking friend has also sent a gift.
    for (int i = 0; i < 13; ++i) Receive(senders.substr(static_cast<size_t>(i), 1), RequestType::SentCoins);
    for (int i = 0; i < 12; ++i) Receive(senders.substr(static_cast<size_t>(i), 1), RequestType::AskForDiamonds);
    Refresh();
    ASSERT_EQ(Gifts()->TotalRequestCount(), 25);
    ShowMail();

    const std::vector<UIMailCell*> rows = Window()->Rows();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(Grid()->childCount(), 20);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(rows[i]->gameObject()->activeInHierarchy());
        // Rows 0 to 12 hold the 13 gifts and rows 13 to 19 the first 7 asks; the other 5 asks have
        // no row.
        EXPECT_EQ(rows[i]->GetRequest()->IsAskfor(), i >= 13) << "the gifts come first";
    }
    EXPECT_TRUE(Visible("Menus/Windows/MailWindow/MailInfo/CollectAll"));
    EXPECT_TRUE(Visible("Menus/Windows/MailWindow/MailInfo/SendAll"));
    EXPECT_FALSE(Visible("Menus/Windows/MailWindow/EmptyInfo"));

    // Collecting every gift leaves the asks, less those the gifts sent back answered (one per sender
    // within the gift quota): the collect button goes with the gifts.
    const int answered = Gifts()->AvailablesGiftCount();
    ASSERT_GT(answered, 0);
    ASSERT_LT(answered, 12);
    ASSERT_TRUE(Click("Menus/Windows/MailWindow/MailInfo/CollectAll/Button"));
    Driver::StepFrames(2);
    EXPECT_EQ(Gifts()->GiftCount(), 0);
    EXPECT_EQ(Gifts()->RequestCount(), 12 - answered);
    EXPECT_EQ(Window()->Rows().size(), static_cast<size_t>(12 - answered));
    // Rows no longer needed stay in the grid as hidden children, so the child count does not
    // shrink with the list.
    for (int i = 12 - answered; i < Grid()->childCount(); ++i) EXPECT_FALSE(Grid()->GetChild(i)->gameObject()->activeSelf()) << i;
    EXPECT_FALSE(Visible("Menus/Windows/MailWindow/MailInfo/CollectAll"));
    EXPECT_TRUE(Visible("Menus/Windows/MailWindow/MailInfo/SendAll"));
}

TEST_F(MailScreenTest, AnAskAnsweredWhileTheFriendIsInItsGiftWindowIsRefusedAndStays) {
    Gifts()->SendCoins("B");  // B's gift window runs from now (a gift sent later would answer the ask)
    Driver::StepFrames(3);
    Receive("B", RequestType::AskForEnergy, "Please give me energy");
    Refresh();
    ShowMail();
    ASSERT_EQ(Window()->Rows().size(), 1u);
    UIMailCell* row = Window()->Rows()[0];
    Engine::UI::PointerEventData tap;
    // The tap goes straight to the row's handler with default event data. It selects the row and
    // opens the popup with that row's request.
    row->OnPointerClick(tap);
    auto* popup = Find<UIMailItemPopup>("Popups/MailItemPopup");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->Title(), "FriendB need your help");
    EXPECT_EQ(Text("Menus/Popups/MailItemPopup/Panel/Content"), "Please give me energy");
    EXPECT_EQ(Text("Menus/Popups/MailItemPopup/Panel/Attachment/Count"), "1");
    EXPECT_EQ(Text("Menus/Popups/MailItemPopup/Panel/Button/Label"), Engine::Localization::Get("MailItemPopupSendButton"));
    EXPECT_FALSE(Visible("Menus/Windows/MailWindow/MailInfo/NoReadPanel"));
    EXPECT_TRUE(row->transform()->Find("Selected")->gameObject()->activeSelf());

    popup->OnButtonClick();
    EXPECT_EQ(Toast(), Engine::Localization::Get("FriendMenuGiftsOut"));
    Driver::StepFrames(3);
    EXPECT_EQ(Gifts()->RequestCount(), 1) << "the ask stays pending";
    // The one entry is the coin gift from the start of the test; the refused answer added none.
    EXPECT_EQ(SentByA(), std::vector<std::string>{"B \"SentCoins\""}) << "nothing more was sent";
    ASSERT_EQ(Window()->Rows().size(), 1u);
}

TEST_F(MailScreenTest, SendAllAnswersEveryAskWithTheAskedKindAndEmptiesTheList) {
    Receive("B", RequestType::AskForCoins);
    Receive("C", RequestType::AskForEnergy);
    Receive("D", RequestType::AskForDiamonds);
    Refresh();
    ShowMail();
    EXPECT_FALSE(Visible("Menus/Windows/MailWindow/MailInfo/CollectAll")) << "no gift waits";
    ASSERT_TRUE(Click("Menus/Windows/MailWindow/MailInfo/SendAll/Button"));
    Driver::StepFrames(3);
    // The gifts go out in the order the asks were received, each turned from the asked kind into
    // the sent kind.
    EXPECT_EQ(SentByA(), (std::vector<std::string>{"B \"SentCoins\"", "C \"SentEnergy\"", "D \"SentDiamonds\""}));
    EXPECT_EQ(Gifts()->RequestCount(), 0) << "each gift answered its sender's ask";
    EXPECT_TRUE(Visible("Menus/Windows/MailWindow/EmptyInfo"));
    EXPECT_FALSE(Visible("Menus/Windows/MailWindow/MailInfo"));
}

TEST_F(MailScreenTest, AMailShowsItsAgeTodayUnderADayElseInDays) {
    Receive("B", RequestType::SentCoins);
    AdvanceHours(27);
    Receive("C", RequestType::SentEnergy);
    // B's mail is now 27 + 3 = 30 hours old, and 30 / 24 gives 1.25 days. C's is 3 hours old,
    // under a day, and reads as today.
    AdvanceHours(3);
    Refresh();
    ShowMail();
    const struct {
        const char* sender;
        std::string age;
    } cases[] = {{"B", Engine::Localization::Format("MailCellTimeFormat", {1.25})},
                 {"C", Engine::Localization::Get("MailCellToday")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        UIMailCell* found = nullptr;
        for (UIMailCell* row : Window()->Rows())
            if (row->GetRequest()->fromId == c.sender) found = row;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(Label(found, "Time"), c.age);
        EXPECT_EQ(Label(found, "Name"), std::string("Friend") + c.sender);
    }
    // The cases above take their expected text from the same format call, so this line pins the
    // actual wording and shows that the fraction is kept.
    EXPECT_EQ(Engine::Localization::Format("MailCellTimeFormat", {1.25}), "1.25 days ago");
}

TEST_F(MailScreenTest, AListGrowingFromThreeRowsToFiveEntriesMakesExactlyTwoRows) {
    for (const char* id : {"B", "C", "D"}) Receive(id, RequestType::SentDiamonds);
    Refresh();
    ShowMail();
    ASSERT_EQ(Grid()->childCount(), 3);
    std::vector<Engine::GameObject*> first;
    // The objects are remembered to compare identity later: a rebuild that replaced the three rows
    // would also end with five children.
    for (int i = 0; i < 3; ++i) first.push_back(Grid()->GetChild(i)->gameObject());

    for (const char* id : {"E", "F"}) Receive(id, RequestType::SentDiamonds);
    Refresh();  // the refresh's RequestsUpdated rebuilds the open list
    EXPECT_EQ(Grid()->childCount(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Grid()->GetChild(i)->gameObject(), first[static_cast<size_t>(i)]) << "rows are reused";
    EXPECT_EQ(Window()->Rows().size(), 5u);
}

// A gift quota of 2.
class MailQuotaTest : public MailScreenTest {
protected:
    void BeforeHub() override {
        // The base class prepares first, so nothing it sets can replace the quota below.
        MailScreenTest::BeforeHub();
        UseSection("FacebookGifts", {{"DailyGifts", 2}});
    }
};

TEST_F(MailQuotaTest, CollectingThreeGiftsPaysAllOfThemAndSendsBackOnlyWhatTheQuotaAllows) {
    Receive("B", RequestType::SentCoins);
    Receive("C", RequestType::SentDiamonds);
    Receive("D", RequestType::SentEnergy);
    Refresh();
    User::Profile* profile = App::User();
    // Starting from 0 lets the test expect an exact total of 1 after one energy gift.
    profile->SetEnergy(0);
    const int64_t soft = profile->SoftCurrency();
    const int32_t hard = profile->HardCurrency();
    ShowMail();

    Window()->OnCollectAll();
    // Read before any frame is played, since the toast for the sent gifts takes its place later.
    EXPECT_EQ(Toast(), Engine::Localization::Get("FriendMenuGiftsOut")) << "for the third sender";
    // Coins are paid as 100 times the reward multiplier, diamonds as a plain 2. All three gifts
    // are paid and leave the mail, D's too, although nothing goes back to D.
    EXPECT_EQ(profile->SoftCurrency(), soft + 100 * App::SoftCurrencyRewardsMultipler);
    EXPECT_EQ(profile->HardCurrency(), hard + 2);
    EXPECT_EQ(profile->Energy(), 1);
    EXPECT_EQ(Gifts()->GiftCount(), 0);

    Driver::StepFrames(3);
    EXPECT_TRUE(Visible("Menus/Popups/GiftConfirmationPopup"));
    // B and C use up the quota of 2, so D is missing here. With no gift left, the toast ends in
    // the limit text and not in a count.
    EXPECT_EQ(SentByA(), (std::vector<std::string>{"B \"SentCoins\"", "C \"SentDiamonds\""}));
    EXPECT_EQ(Toast(), Engine::Localization::Get("FriendMenuRequestSuccess") + " " +
                           Engine::Localization::Get("FriendsSentGiftLimitReachedAlert"));
    EXPECT_TRUE(Visible("Menus/Windows/MailWindow/EmptyInfo"));
}

}  // namespace
}  // namespace SocialScreensTests
