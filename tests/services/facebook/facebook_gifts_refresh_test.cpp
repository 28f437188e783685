// The incoming asks and gifts: what a refresh stores, skips and deletes, the claimed ids, the periodic
// refresh, and the record in the save tree.
#include <gtest/gtest.h>

#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "services/facebook/gift_record.hpp"
#include "tests/services/facebook/gifts_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace ServicesTests {
namespace {

using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using HVFramework::Services::SocialNetworking::Facebook::GiftRecord;
using HVFramework::Services::SocialNetworking::Facebook::RequestFromJson;
using HVFramework::Services::SocialNetworking::Facebook::RequestToJson;

// Adds helpers that put requests straight into the fake graph, so one device is enough to test
// what a refresh does with its incoming list.
class GiftsRefreshTest : public GiftsTest {
protected:
    // A request as another player's game would have sent it to A; its id.
    std::string Incoming(const std::string& from, const std::string& data, const std::string& message = "m") {
        // A is the one recipient, so its request's id is at index 0. The data is passed on as
        // given, so callers write the JSON quotes themselves.
        return graph->AddRequests(from, Platform::SocialAppRequest{message, {"A"}, {}, {}, data, "t"}).at(0);
    }
    // Looks at the service's list, not the manager's: a request may be deleted here while its
    // stored copy still waits to be claimed.
    bool AtService(const std::string& id) const {
        for (const auto& request : graph->Requests())
            if (request.id == id) return true;
        return false;
    }
    // The reply arrives in a later frame, so checks made straight after Refresh() would still see
    // the old lists.
    void RefreshAndWait(FacebookGiftsManager& gifts) {
        gifts.Refresh();
        Driver::StepFrames(3);
    }
};

// Asks and gifts are held apart, with one of each per friend. B's energy therefore stays beside
// B's ask, while the coins that follow find B's gift place taken and are deleted at the service.
TEST_F(GiftsRefreshTest, AnAskAndAGiftOfOneFriendBothStayAndASecondGiftIsDeletedUnread) {
    Device a = LoggedIn("A");
    const std::string ask = Incoming("B", "\"AskForCoins\"");
    const std::string gift = Incoming("B", "\"SentEnergy\"");
    const std::string second = Incoming("B", "\"SentCoins\"");
    RefreshAndWait(*a.gifts);
    ASSERT_EQ(a.gifts->RequestCount(), 1);
    ASSERT_EQ(a.gifts->GiftCount(), 1);
    EXPECT_EQ(a.gifts->TotalRequestCount(), 2);
    EXPECT_EQ(a.gifts->Requests()[0].Id, ask);
    EXPECT_EQ(a.gifts->Gifts()[0].Id, gift) << "the first in list order is kept";
    EXPECT_FALSE(AtService(second));
    EXPECT_TRUE(AtService(ask));
    EXPECT_TRUE(AtService(gift));

    // Both pending requests are still listed, so this refresh meets ids it already holds. It
    // deletes them at the service and keeps the stored copies.
    RefreshAndWait(*a.gifts);
    EXPECT_FALSE(AtService(ask)) << "read a second time, a pending request is deleted at the service";
    EXPECT_FALSE(AtService(gift));
    EXPECT_EQ(a.gifts->TotalRequestCount(), 2) << "the stored copies stay until claimed";
    // The claim pays from the stored copy, so it does not matter that the service no longer has
    // the request.
    EXPECT_EQ(a.gifts->ClaimGift("B"), Gift(GiftType::Energy, 1));
}

// The claimed ids guard against paying twice while the service's list lags behind a delete. An id
// is kept as long as it is listed and dropped by the first refresh whose list lacks it, so the
// record does not grow without end.
TEST_F(GiftsRefreshTest, AClaimedIdIsNeverStoredAgainAndLeavesOnceTheServiceStopsListingIt) {
    Device a = LoggedIn("A");
    const std::string id = Incoming("B", "\"SentDiamonds\"");
    RefreshAndWait(*a.gifts);
    // The service keeps listing the request for a while after the delete.
    const std::string listed = R"({"data":[{"id":")" + id + R"(","data":"\"SentDiamonds\"","from":{"id":"B","name":"FriendB"}}]})";
    // The scripted reply stands in for the graph's real list, so the request goes on being listed
    // whatever is deleted.
    graph->ScriptReply("me/apprequests", listed);
    EXPECT_EQ(a.gifts->ClaimGift("B"), Gift(GiftType::HardCurrency, 2));
    // Counted after the claim, so that the difference below comes from the refresh alone.
    const int deletes = a.Calls("DELETE " + id);

    RefreshAndWait(*a.gifts);
    EXPECT_EQ(a.gifts->GiftCount(), 0);
    EXPECT_EQ(a.gifts->ClaimedRequestIds(), std::vector<std::string>{id});
    EXPECT_EQ(a.Calls("DELETE " + id), deletes + 1) << "a listed claimed id is deleted again";

    // With the script gone the graph answers from its real list, where the request no longer
    // exists.
    graph->ClearScripts();
    RefreshAndWait(*a.gifts);
    EXPECT_TRUE(a.gifts->ClaimedRequestIds().empty());
    EXPECT_EQ(a.gifts->GiftCount(), 0);
}

// The period is 180 seconds and starts again once a refresh has been answered. The test walks
// through the answered, failed, resumed and malformed cases, counting the GET calls after each.
TEST_F(GiftsRefreshTest, TheRefreshRepeatsOnlyAfterACompletedOne) {
    const std::string get = "GET me/apprequests";
    Device a = LoggedIn("A");
    EXPECT_EQ(a.Calls(get), 1) << "the login's refresh";
    EXPECT_NEAR(a.gifts->RefreshInterval(), 180.0f, 0.1f);
    // Stops at 179 seconds, one short of the period; the two seconds that follow cross it and
    // bring the second call.
    Driver::StepSeconds(179.0f, 0.25f);
    EXPECT_EQ(a.Calls(get), 1);
    Driver::StepSeconds(2.0f, 0.25f);
    EXPECT_EQ(a.Calls(get), 2);

    graph->ScriptError("me/apprequests", "offline");
    Driver::StepSeconds(181.0f, 0.25f);
    EXPECT_EQ(a.Calls(get), 3);
    // 400 seconds would hold two more periods, so an unchanged count shows that the timer has
    // stopped and is not just late.
    Driver::StepSeconds(400.0f, 0.25f);
    EXPECT_EQ(a.Calls(get), 3) << "a refresh without an answer stops the period";

    graph->ClearScripts();
    // Going into the pause asks for nothing; coming back does, and its answered refresh starts the
    // period again after the failure.
    a.gifts->OnApplicationPause(true);
    EXPECT_EQ(a.Calls(get), 3);
    a.gifts->OnApplicationPause(false);
    Driver::StepFrames(3);
    EXPECT_EQ(a.Calls(get), 4) << "a resume refreshes";
    EXPECT_NEAR(a.gifts->RefreshInterval(), 180.0f, 0.1f);

    // The reply is valid JSON, but its data is a number where a list belongs. The call is made,
    // yet no update is raised.
    graph->ScriptReply("me/apprequests", R"({"data": 5})");
    int updates = 0;
    Engine::Connection updated = a.gifts->RequestsUpdated.Subscribe([&] { ++updates; });
    Driver::StepSeconds(181.0f, 0.25f);
    EXPECT_EQ(a.Calls(get), 5);
    EXPECT_EQ(updates, 0) << "a reply without a list changes nothing";
}

// One bad item must not cost the others. Item 3 has no data, 4 an unknown kind, 5 is no object and
// 7 has an empty kind, so these are skipped; 1, 6 and 8 become gifts and 2 an ask. TakeRequests is
// fed directly, without a login.
TEST_F(GiftsRefreshTest, EachItemIsReadOrSkippedOnItsOwn) {
    auto* gifts = Engine::GameObject::Create("gifts")->AddComponent<FacebookGiftsManager>();
    const System::DateTime readAt = Now();
    TestSupport::ExpectWarning("has the created time \"soon\", which is not a date; taken as now");
    gifts->TakeRequests(nlohmann::json::parse(R"([
        {"id": "1", "data": "\"SentCoins\"", "from": {"id": "B", "name": "Bee"}, "message": "hi",
         "created_time": "2020-01-01T00:00:00+0000"},
        {"id": "2", "data": "AskForEnergy", "from": {"id": "C"}},
        {"id": "3", "message": "an invitation"},
        {"id": "4", "data": "\"Gold\"", "from": {"id": "D"}},
        5,
        {"id": "6", "data": "\"SentEnergy\"", "from": {"id": "D"}, "created_time": "soon"},
        {"id": "7", "data": "\"\"", "from": {"id": "E"}},
        {"id": 8, "data": "\"SentDiamonds\"", "from": "E"}
    ])"));
    struct Expected {
        const char* id;
        const char* fromId;
        const char* fromName;
        RequestType kind;
    };
    // Item 6 is kept as D's gift because the skipped item 4 did not take D's place. Item 8 shows
    // that a numeric id is read as text and that a sender which is not an object leaves id and
    // name blank.
    const std::vector<Expected> gifts_ = {{"1", "B", "Bee", RequestType::SentCoins},
                                          {"6", "D", "", RequestType::SentEnergy},
                                          {"8", "", "", RequestType::SentDiamonds}};
    ASSERT_EQ(gifts->GiftCount(), 3);
    for (std::size_t i = 0; i < gifts_.size(); ++i) {
        const Request got = gifts->Gifts()[i];
        EXPECT_EQ(got.Id, gifts_[i].id);
        EXPECT_EQ(got.fromId, gifts_[i].fromId);
        EXPECT_EQ(got.fromName, gifts_[i].fromName);
        EXPECT_EQ(got.requesType, gifts_[i].kind);
    }
    ASSERT_EQ(gifts->RequestCount(), 1);
    EXPECT_EQ(gifts->Requests()[0].requesType, RequestType::AskForEnergy) << "a bare name reads too";
    EXPECT_EQ(gifts->Gifts()[0].message, "hi");
    EXPECT_EQ(gifts->Gifts()[0].createdTime(), System::DateTime::Parse("2020-01-01T00:00:00+00:00"));
    EXPECT_EQ(gifts->Gifts()[1].createdTime().ToUniversalTime(), readAt) << "an unreadable time counts as the moment it was read";
    // Item 2 had no time at all, which is stored as empty, unlike the unreadable "soon" of item 6.
    EXPECT_TRUE(gifts->Requests()[0]._createdTime.empty());
    // Moving the clock tells a stored moment from one worked out anew at each call, which would
    // now be five hours later.
    AdvanceHours(5);
    EXPECT_EQ(gifts->Gifts()[1].createdTime().ToUniversalTime(), readAt) << "and stays that moment";
    // The log names each item that has an id, skipped ones included; the bare 5 has none and is
    // missing from it.
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "Ids: 1, 2, 3, 4, 6, 7, 8"));
    // The text ends in a comma and a space because the third sender's id is blank.
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "Gifts: B, D, "));
}

// Two results must be told apart: nullopt when the friend has no entry, which changes nothing, and
// a gift of kind None when there is an entry that pays nothing, which is still used up.
TEST_F(GiftsRefreshTest, ClaimingWhatIsNotAGiftPaysNothing) {
    auto* gifts = Engine::GameObject::Create("gifts")->AddComponent<FacebookGiftsManager>();
    int updates = 0;
    Engine::Connection updated = gifts->RequestsUpdated.Subscribe([&] { ++updates; });
    EXPECT_EQ(gifts->ClaimGift("nobody"), std::nullopt);
    EXPECT_EQ(updates, 0);

    // An ask kind under the gifts cannot come from a refresh, only from a record.
    Request odd{"9", "B", "Bee", "", RequestType::AskForCoins, "m"};
    // The record is built by hand in the saved shape: an object of gifts keyed by friend id, each
    // value the request as RequestToJson writes it.
    auto record = std::make_shared<SaveObject>();
    auto giftsObject = std::make_shared<SaveObject>();
    giftsObject->Set("B", RequestToJson(odd));
    record->Set(GiftRecord::SaveTag::Gifts, giftsObject);
    SaveDocument document;
    gifts->Load(record, document);
    EXPECT_EQ(gifts->ClaimGift("B"), Gift(GiftType::None, 0));
    // The entry counts as claimed although it paid nothing: an update is raised and its id is
    // remembered.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(gifts->ClaimedRequestIds(), std::vector<std::string>{"9"});
    for (RequestType kind : {RequestType::AskForDiamonds, RequestType::SentDiamonds}) EXPECT_EQ(FacebookGiftsManager::GetCountOfType(kind), 2);
    for (RequestType kind : {RequestType::AskForEnergy, RequestType::SentEnergy}) EXPECT_EQ(FacebookGiftsManager::GetCountOfType(kind), 1);
    for (RequestType kind : {RequestType::AskForCoins, RequestType::SentCoins}) EXPECT_EQ(FacebookGiftsManager::GetCountOfType(kind), 100);
    // The value 9 matches none of the kinds, and such a kind counts 0.
    EXPECT_EQ(FacebookGiftsManager::GetCountOfType(static_cast<RequestType>(9)), 0);
}

// Fills each part of the record before saving it: an ask, a gift, a claimed id, a gift window, an
// ask window and two invites. A part left empty would pass the comparison even if it were never
// written.
TEST_F(GiftsRefreshTest, ARecordRoundTripsWithItsNumberKinds) {
    Device a = LoggedIn("A");
    const std::string ask = Incoming("B", "\"AskForCoins\"", "Please give me coins");
    Incoming("C", "\"SentCoins\"");
    const std::string claimed = Incoming("D", "\"SentEnergy\"");
    RefreshAndWait(*a.gifts);
    ASSERT_TRUE(a.gifts->ClaimGift("D"));
    a.gifts->SendDiamonds("E");
    a.gifts->RequestEnergy("F");
    a.client->QueueDialogResult({"", false, R"({"request":"1","to":"E,F"})"});
    // A null callback is allowed here; the invited ids are kept all the same.
    a.gifts->InviteFriends(nullptr);
    Driver::StepFrames(3);

    SaveDocument document;
    const auto saved = a.gifts->Save(document);
    auto* restored = Engine::GameObject::Create("next run")->AddComponent<FacebookGiftsManager>();
    restored->Load(saved, document);
    // Saving the restored manager again must print the same text, so a number that came back in
    // another form would show up as a difference.
    EXPECT_EQ(restored->Save(document)->ToString(), saved->ToString());
    EXPECT_EQ(restored->Requests(), a.gifts->Requests());
    EXPECT_EQ(restored->Gifts(), a.gifts->Gifts());
    EXPECT_EQ(restored->NextAvailableGift("E"), a.gifts->NextAvailableGift("E"));
    EXPECT_EQ(restored->NextAvailableRequest("F"), a.gifts->NextAvailableRequest("F"));
    EXPECT_EQ(restored->SentInviteIds(), (std::vector<std::string>{"E", "F"}));
    EXPECT_EQ(restored->ClaimedRequestIds(), std::vector<std::string>{claimed});

    auto record = std::dynamic_pointer_cast<SaveObject>(saved);
    ASSERT_TRUE(record);
    auto asks = std::dynamic_pointer_cast<SaveObject>(record->Get(GiftRecord::SaveTag::Requests));
    ASSERT_TRUE(asks);
    // Each ask is saved as JSON text under the friend's id, not as a nested object, and is
    // therefore compared as one string.
    const std::string text = SaveValue::AsString(asks->Get("B"));
    // The kind is written as a bare number, 2 for AskForCoins, and the fields in a fixed order.
    // Renumbering the kinds would change the meaning of records already saved.
    EXPECT_EQ(text, R"({"Id":")" + ask + R"(","fromId":"B","fromName":"FriendB","_createdTime":")" +
                        a.gifts->Requests()[0]._createdTime + R"(","requesType":2,"message":"Please give me coins"})");
}

// A damaged save must not stop the load. What can be read is kept, entry by entry, and what cannot
// is left out.
TEST_F(GiftsRefreshTest, AnOddRecordLoadsWhatItCanAndNothingElse) {
    auto* gifts = Engine::GameObject::Create("gifts")->AddComponent<FacebookGiftsManager>();
    SaveDocument document;
    gifts->Load(SaveValue::From("not a record"), document);
    EXPECT_EQ(gifts->TotalRequestCount(), 0);

    struct Case {
        std::string text;
        bool kept;
    };
    // A kind has to be a number from the known range: 4 and 5 pass, while the text "4" and the
    // number 6 do not. A bad date does not reject the request, and neither do missing names.
    const std::vector<Case> cases = {
        {R"({"Id":"1","fromId":"B","requesType":4})", true},
        {R"({"Id":"2","requesType":"4"})", false},
        {R"({"Id":"3","requesType":6})", false},
        {R"([1])", false},
        {"{", false},
        {R"({"Id":"5","_createdTime":"later","requesType":5})", true},
    };
    for (const Case& c : cases) EXPECT_EQ(RequestFromJson(c.text).has_value(), c.kept) << c.text;

    auto record = std::make_shared<SaveObject>();
    auto giftsObject = std::make_shared<SaveObject>();
    // The rows become friend0 to friend5, so the two readable ones are friend0 and friend5.
    for (std::size_t i = 0; i < cases.size(); ++i) giftsObject->Set("friend" + std::to_string(i), cases[i].text);
    record->Set(GiftRecord::SaveTag::Gifts, giftsObject);
    // A number stands where the object of gift windows belongs.
    record->Set(GiftRecord::SaveTag::OutgoingGifts, SaveValue::From(3));
    TestSupport::ExpectWarning("the saved request of \"friend1\" is unreadable");
    TestSupport::ExpectWarning("has the created time \"later\", which is not a date; taken as now");
    const System::DateTime readAt = Now();
    gifts->Load(record, document);
    // Two of six entries survive: friend0 as SentEnergy, then friend5, whose unreadable date is
    // taken as the moment of loading.
    ASSERT_EQ(gifts->GiftCount(), 2);
    EXPECT_EQ(gifts->Gifts()[0].requesType, RequestType::SentEnergy);
    EXPECT_EQ(gifts->Gifts()[1].createdTime().ToUniversalTime(), readAt);
    EXPECT_EQ(gifts->GiftSendCount(), 0) << "windows of the wrong shape are left empty";
}

}  // namespace
}  // namespace ServicesTests
