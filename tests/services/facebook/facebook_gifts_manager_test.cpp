// Asks and gifts sent between two game instances on one fake graph: the app requests, the waiting windows
// and rolling quotas, the gift notice, and a gift that answers an ask.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/services/facebook/gifts_fixture.hpp"

namespace ServicesTests {
namespace {

using HVFramework::Utilities::JsonValue;

// Six operations run in turn on one device against three friends. Each friend gets one ask and one
// gift with no time passing between them by the test's own hand, so the rows also show that an
// open ask window does not block a gift to the same friend. Three of each kind stay below the
// quota of five.
TEST_F(GiftsTest, EachAskAndGiftSendsItsAppRequestStartsItsWindowAndNotifiesTheFriend) {
    using Op = void (FacebookGiftsManager::*)(const std::string&, FacebookGiftsManager::Succeeded);
    // A row holds the method to call and what it must leave at the service, in analytics and in
    // the notice; ask picks which window and which event name are checked.
    struct Case {
        Op op;
        const char* to;
        const char* title;
        const char* message;
        const char* data;
        bool ask;
        const char* notice;
    };
    // The data column is the kind's name as JSON text, so the inner quotes are part of the value
    // that is sent.
    const Case cases[] = {
        {&FacebookGiftsManager::RequestDiamonds, "B", "Help me!", "Please give me diamonds", "\"AskForDiamonds\"", true, "Request"},
        {&FacebookGiftsManager::RequestEnergy, "C", "Help me!", "Please give me energy", "\"AskForEnergy\"", true, "Request"},
        {&FacebookGiftsManager::RequestCoins, "D", "Help me!", "Please give me coins", "\"AskForCoins\"", true, "Request"},
        {&FacebookGiftsManager::SendDiamonds, "B", "A gift", "Here are 2 diamonds", "\"SentDiamonds\"", false, "Gift"},
        {&FacebookGiftsManager::SendEnergy, "C", "A gift", "Here is an energy", "\"SentEnergy\"", false, "Gift"},
        {&FacebookGiftsManager::SendCoins, "D", "A gift", "Here are 100 coins", "\"SentCoins\"", false, "Gift"},
    };
    Device a = LoggedIn("A");
    std::set<std::string> expectedNotices;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Read before the call, so that the window's end can be compared exactly with this moment
        // plus 24 hours.
        const System::DateTime sentAt = Now();
        int succeeded = 0;
        (a.gifts->*c.op)(c.to, [&] { ++succeeded; });
        // Asked for before any frame is stepped, while the callback has yet to run; a window that
        // started with the result would not be there yet.
        const System::DateTime end = c.ask ? a.gifts->NextAvailableRequest(c.to) : a.gifts->NextAvailableGift(c.to);
        EXPECT_EQ(end, sentAt + System::TimeSpan::FromHours(24)) << "the window starts before the result";
        Driver::StepFrames(3);
        EXPECT_EQ(succeeded, 1);
        // Guards the back() below, which is undefined on an empty list.
        ASSERT_FALSE(graph->Requests().empty());
        const Platform::SocialGraphRequest& sent = graph->Requests().back();
        EXPECT_EQ(sent.fromId, "A");
        EXPECT_EQ(sent.toId, c.to);
        EXPECT_EQ(sent.title, c.title);
        EXPECT_EQ(sent.message, c.message);
        EXPECT_EQ(sent.data, c.data);
        ASSERT_FALSE(analytics->Events().empty());
        const auto& event = analytics->Events().back();
        EXPECT_EQ(event.eventId, c.ask ? "SocialRequestedGift" : "SocialSentGift");
        EXPECT_EQ(event.parameters.at("friendId"), c.to);
        // Analytics carries the bare name and the request the quoted one, so SentCoins is wrapped
        // in quotes before the two are compared.
        EXPECT_EQ("\"" + event.parameters.at("giftType").get<std::string>() + "\"", c.data) << "the kind's name";
        // The notice tells asks from gifts but not which resource was meant: AskForCoins and
        // AskForEnergy both give "Request". The friend's id keeps the six expected texts distinct.
        expectedNotices.insert(std::string("{\"userId\":\"") + c.to + "\",\"from\":\"Ann Archer\",\"giftType\":\"" + c.notice + "\"}");
    }
    EXPECT_EQ(a.gifts->RequestSentCount(), 3);
    EXPECT_EQ(a.gifts->GiftSendCount(), 3);
    // The notices are compared as a set, so their order of arrival does not matter. A set would
    // hide a repeated notice, which is why the size is checked too.
    const std::vector<std::string> notices = Notices(6);
    EXPECT_EQ(std::set<std::string>(notices.begin(), notices.end()), expectedNotices);
    EXPECT_EQ(notices.size(), 6u) << "one notice per send";
}

// One gift's whole path over two devices: sent by A, listed by the service, stored by B's refresh,
// paid by the claim and then deleted from the graph.
TEST_F(GiftsTest, AGiftOfCoinsIsStoredByTheFriendsRefreshAndClaimedOnce) {
    Device a = LoggedIn("A");
    Device b = LoggedIn("B");
    a.gifts->SendCoins("B");
    Driver::StepFrames(3);
    ASSERT_EQ(graph->Requests().size(), 1u);
    // Copied now because the claim later removes the request from the graph, and the id is still
    // needed to check the stored gift and the claimed ids.
    const std::string requestId = graph->Requests()[0].id;

    int updates = 0;
    Engine::Connection updated = b.gifts->RequestsUpdated.Subscribe([&] { ++updates; });
    b.gifts->Refresh();
    Driver::StepFrames(3);
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(b.gifts->GiftCount(), 1);
    EXPECT_EQ(b.gifts->RequestCount(), 0);
    // Taken as a copy, since the claim further down removes the gift from the manager's list.
    const Request stored = b.gifts->Gifts()[0];
    EXPECT_EQ(stored.Id, requestId);
    EXPECT_EQ(stored.fromId, "A");
    EXPECT_EQ(stored.fromName, "Ann Archer");
    EXPECT_EQ(stored.message, "Here are 100 coins");
    EXPECT_EQ(stored.requesType, RequestType::SentCoins);
    EXPECT_EQ(stored.createdTime(), System::DateTime::Parse("2020-01-01T00:00:00+00:00")) << "the service's time";

    // A claim goes by the sender's id, not the request's. SentCoins pays soft currency, in the
    // same amount of 100 that the message named.
    EXPECT_EQ(b.gifts->ClaimGift("A"), Gift(GiftType::SoftCurrency, 100));
    // The first update came from the refresh that stored the gift, the second from the claim,
    // which raises its own before any frame is stepped.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(b.gifts->GiftCount(), 0);
    EXPECT_EQ(b.gifts->ClaimedRequestIds(), std::vector<std::string>{requestId});
    EXPECT_EQ(b.gifts->ClaimGift("A"), std::nullopt) << "nothing is left to claim";
    Driver::StepFrames(3);
    EXPECT_TRUE(graph->Requests().empty()) << "the claimed request is deleted at the service";
    // Last: waiting for the network plays frames, and with them the periodic refreshes.
    EXPECT_EQ(Notices(1), std::vector<std::string>{R"({"userId":"B","from":"Ann Archer","giftType":"Gift"})"});
}

// A setting counts when it is above zero, so 0 and -1 both fall back to 5 while 7 is taken. With
// no sends yet, the full quota is available. Two referrals at 7 each give 14.
TEST_F(GiftsTest, TheQuotasComeFromTheSettingsAboveZeroElseFromTheAuthoredValues) {
    UseGiftSettings(JsonValue{{"DailyGifts", 0}, {"DailyRequest", -1}, {"ReferralGift", 7}});
    auto* gifts = Engine::GameObject::Create("gifts")->AddComponent<FacebookGiftsManager>();
    EXPECT_EQ(gifts->DailyGifts(), 5) << "0 selects the authored quota";
    EXPECT_EQ(gifts->DailyRequest(), 5) << "-1 selects the authored quota";
    EXPECT_EQ(gifts->ReferralGift(), 7);
    EXPECT_EQ(gifts->AvailablesGiftCount(), 5);
    EXPECT_EQ(gifts->AvailableRequestsCount(), 5);
    EXPECT_EQ(gifts->GiftForReferall({"x", "y"}), 14);
}

// The quota rolls: each gift holds its place for 24 hours from its own sending, and nothing resets
// at a fixed time of day. B is gifted at hour 0, C at hour 1 and D at hour 2, so the three places
// are taken until hour 24.
TEST_F(GiftsTest, AFourthFriendIsRefusedUntilTheFirstWindowEnds) {
    UseGiftSettings(JsonValue{{"DailyGifts", 3}});
    Device a = LoggedIn("A");
    for (const char* id : {"B", "C", "D"}) {
        a.gifts->SendEnergy(id);
        AdvanceHours(1);
    }
    Driver::StepFrames(3);
    ASSERT_EQ(graph->Requests().size(), 3u);
    EXPECT_EQ(a.gifts->AvailablesGiftCount(), 0);
    EXPECT_FALSE(a.gifts->IsAvailableGift("E"));
    bool called = false;
    a.gifts->SendEnergy("E", [&] { called = true; });
    Driver::StepFrames(3);
    EXPECT_EQ(graph->Requests().size(), 3u) << "a refused gift sends nothing";
    EXPECT_FALSE(called);
    // A friend without a window reports MinValue, which shows that the refused gift started none.
    EXPECT_EQ(a.gifts->NextAvailableGift("E"), System::DateTime::MinValue());

    // B was gifted first, 3 hours ago: step to the exact end of B's window.
    AdvanceHours(24 - 3);
    // It is now hour 24. B's window has ended, while C's runs to hour 25 and D's to hour 26, which
    // leaves two counted.
    EXPECT_EQ(a.gifts->GiftSendCount(), 2) << "a window ending exactly now has ended";
    // E is allowed because a place in the quota came free. B needs that place and the end of its
    // own window; C still lacks the latter.
    EXPECT_TRUE(a.gifts->IsAvailableGift("E"));
    EXPECT_TRUE(a.gifts->IsAvailableGift("B"));
    EXPECT_FALSE(a.gifts->IsAvailableGift("C"));
}

// Here the friend's own window is the limit, not the quota: one of five gifts is used and four
// remain, yet B is refused whatever the kind.
TEST_F(GiftsTest, TheSameFriendIsRefusedWithinItsWindowWhileQuotaRemains) {
    Device a = LoggedIn("A");
    a.gifts->SendCoins("B");
    Driver::StepFrames(3);
    EXPECT_EQ(a.gifts->AvailablesGiftCount(), 4);
    EXPECT_FALSE(a.gifts->IsAvailableGift("B"));
    a.gifts->SendDiamonds("B");
    Driver::StepFrames(3);
    EXPECT_EQ(graph->Requests().size(), 1u) << "a second gift of any kind is refused";
    EXPECT_TRUE(a.gifts->IsAvailableRequest("B")) << "asking has its own windows";

    // The two steps add up to 24 hours, testing just before the window's end and then the end
    // itself.
    AdvanceHours(23.99);
    EXPECT_FALSE(a.gifts->IsAvailableGift("B"));
    AdvanceHours(0.01);
    EXPECT_TRUE(a.gifts->IsAvailableGift("B"));
}

// B and C ask A, and A answers each with a gift of its own. The ask is consumed when the gift is
// sent, not when the send succeeds, so neither a different kind nor an error brings it back.
TEST_F(GiftsTest, AGiftToAFriendWhoAskedConsumesTheAskAtOnceEvenWhenTheSendFails) {
    Device a = LoggedIn("A");
    Device b = LoggedIn("B");
    Device c = LoggedIn("C");
    b.gifts->RequestEnergy("A");
    c.gifts->RequestCoins("A");
    Driver::StepFrames(3);
    a.gifts->Refresh();
    Driver::StepFrames(3);
    ASSERT_EQ(a.gifts->RequestCount(), 2);
    // Both ids are read while the asks are still stored; after the gifts they can be found only
    // among the claimed ids.
    const std::string askOfB = a.gifts->Requests()[0].Id;
    const std::string askOfC = a.gifts->Requests()[1].Id;

    int saves = 0;
    Engine::Connection saved = a.gifts->DataSaveRequest.Subscribe([&] { ++saves; });
    // B asked for energy and gets diamonds: the friend's id decides which ask is answered. No
    // frame is stepped before the checks below.
    a.gifts->SendDiamonds("B");
    EXPECT_FALSE(a.gifts->IsRequestAvailable("B")) << "gone before the result, whatever the kinds";
    EXPECT_EQ(saves, 1);

    a.client->QueueDialogResult({"network down", false, ""});
    a.gifts->SendEnergy("C");
    Driver::StepFrames(3);
    EXPECT_EQ(a.gifts->RequestCount(), 0) << "a failed send does not bring the ask back";
    EXPECT_EQ(a.gifts->ClaimedRequestIds(), (std::vector<std::string>{askOfB, askOfC}));
    // Besides leaving A's own list, both asks must be gone from the service, or a later refresh
    // would be handed them again.
    for (const auto& request : graph->Requests()) {
        EXPECT_NE(request.id, askOfB);
        EXPECT_NE(request.id, askOfC);
    }
}

// The window opens before the result is known, so a cancelled dialog has to take it back;
// otherwise the friend would stay blocked for 24 hours for something that was not sent.
TEST_F(GiftsTest, AFailedSendRemovesTheWindowRaisesAnUpdateAndSendsNoNotice) {
    struct Case {
        const char* name;
        std::function<void(FacebookGiftsManager&)> send;
        std::function<bool(FacebookGiftsManager&)> available;
    };
    const Case cases[] = {
        {"ask", [](FacebookGiftsManager& g) { g.RequestCoins("B"); }, [](FacebookGiftsManager& g) { return g.IsAvailableRequest("B"); }},
        {"gift", [](FacebookGiftsManager& g) { g.SendCoins("B"); }, [](FacebookGiftsManager& g) { return g.IsAvailableGift("B"); }},
    };
    Device a = LoggedIn("A");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The middle field marks the dialog as cancelled, with neither an error text nor a reply.
        a.client->QueueDialogResult({"", true, ""});
        int updates = 0;
        Engine::Connection updated = a.gifts->RequestsUpdated.Subscribe([&] { ++updates; });
        c.send(*a.gifts);
        EXPECT_FALSE(c.available(*a.gifts)) << "blocked while the send is under way";
        Driver::StepFrames(3);
        EXPECT_TRUE(c.available(*a.gifts));
        EXPECT_EQ(updates, 1);
    }
    // A send that succeeds gives Notices something to wait for; a notice from either cancelled
    // send would show up beside it.
    a.gifts->SendEnergy("C");
    Driver::StepFrames(3);
    EXPECT_EQ(Notices(1), std::vector<std::string>{R"({"userId":"C","from":"Ann Archer","giftType":"Gift"})"})
        << "only the successful send was announced";
}

// Three dialogs run in turn: the first invites B and C, the second C and D, the third is
// cancelled. The kept list merges them in order of first appearance, so C is held once.
TEST_F(GiftsTest, InvitedIdsAreKeptOnceAndExcludedFromTheNextInvite) {
    Device a = LoggedIn("A");
    int saves = 0;
    Engine::Connection saved = a.gifts->DataSaveRequest.Subscribe([&] { ++saves; });
    a.client->QueueDialogResult({"", false, R"({"request":"1","to":"B,C"})"});
    a.client->QueueDialogResult({"", false, R"({"request":"2","to":"C,D"})"});
    a.client->QueueDialogResult({"", true, ""});
    std::vector<bool> answers;
    for (int i = 0; i < 3; ++i) {
        a.gifts->InviteFriends([&](bool invited) { answers.push_back(invited); });
        Driver::StepFrames(3);
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(a.gifts->SentInviteIds(), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(saves, 2) << "a dialog that invited nobody saves nothing";
    EXPECT_NE(a.client->Calls().back().find("filters=app_non_users exclude=B,C,D "), std::string::npos)
        << "the last dialog leaves out everyone invited: " << a.client->Calls().back();

    EXPECT_EQ(a.gifts->ReferralsJoined(), (std::vector<std::string>{"B", "C", "D"})) << "all three are friends of A";
    // Two collected referrals at 5 each pay 10. Their ids leave the list with the payment, so the
    // same friend cannot be collected twice, and C stays for later.
    EXPECT_EQ(a.gifts->CollectGiftForReferrals({"B", "D"}), Gift(GiftType::HardCurrency, 10));
    EXPECT_EQ(a.gifts->SentInviteIds(), std::vector<std::string>{"C"});
}

}  // namespace
}  // namespace ServicesTests
