// The fake social graph shared by several devices: answers in a later frame, requests with ids and
// created times, the invite dialog's default pick.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/social_service.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"

namespace PlatformTests {
namespace {

using namespace Platform;

// Checks a fake social client against one graph of users that several clients share, with time
// taken from a fake clock. A test makes clients for different accounts over the same graph, calls
// one, steps the engine a frame and reads what the callback stored. What one client does, such as
// logging in or sending requests, is kept in the graph and so shows up for the others. An answer
// is due only in a later frame, so each check on a result needs a frame step before it.
class SocialGraphTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        graph->AddUser("A", "Ann", "Archer");
        graph->AddUser("B", "Ben", "");
        graph->AddUser("C", "", "Cole");
        graph->AddFriendship("A", "B");
        graph->AddFriendship("A", "C");
    }
    std::shared_ptr<FakeSocialClient> LoggedIn(const std::string& account) {
        auto client = std::make_shared<FakeSocialClient>(graph, account);
        // No callback is passed because callers need only the logged-in state; the frame step
        // below lets the login finish before the client is handed out.
        client->LogInWithReadPermissions({"user_friends"}, nullptr);
        TestSupport::Driver::StepFrames(1);
        return client;
    }
    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<SocialGraph> graph = std::make_shared<SocialGraph>();
};

TEST_F(SocialGraphTest, AnswersComeInALaterFrameNeverInsideTheCall) {
    auto client = std::make_shared<FakeSocialClient>(graph, "A");
    bool initialised = false;
    client->Init([&] { initialised = true; });
    EXPECT_FALSE(initialised);
    // Dispatching by hand in the same frame must deliver nothing, so it is the frame that holds
    // the answer back and not just a missing dispatch.
    client->DispatchReplies();
    EXPECT_FALSE(initialised) << "not in the frame it was asked";
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(client->IsInitialized());
    EXPECT_FALSE(client->IsLoggedIn());
}

TEST_F(SocialGraphTest, RequestsOfOneDeviceReachTheOtherWithIdsAndCreatedTimes) {
    auto a = LoggedIn("A");
    auto b = LoggedIn("B");
    // Moving the clock after both logins gives the requests a time of their own: midnight plus
    // three hours is the 03:00:00 expected in created_time.
    clock.clock().SetUtcNowTicks(clock.clock().UtcNowTicks() + 3 * TicksPerHour);
    std::optional<SocialAppRequestResult> sent;
    a->AppRequest({"hello", {"B", "C"}, {}, {}, "\"SentCoins\"", "A gift"}, [&](const SocialAppRequestResult& r) { sent = r; });
    TestSupport::Driver::StepFrames(1);
    ASSERT_TRUE(sent.has_value());
    const nlohmann::json reply = nlohmann::json::parse(sent->rawResult);
    EXPECT_EQ(reply["to"], "B,C");
    // One call to two recipients stores one request for each, with its own id; B's list further
    // down then holds just one of the two.
    ASSERT_EQ(graph->Requests().size(), 2u);
    EXPECT_NE(graph->Requests()[0].id, graph->Requests()[1].id);

    std::optional<SocialGraphResult> listed;
    b->API("me/apprequests?limit=1000", SocialHttpMethod::Get, [&](const SocialGraphResult& r) { listed = r; });
    TestSupport::Driver::StepFrames(1);
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->resultDictionary["data"].size(), 1u);
    const nlohmann::json& item = listed->resultDictionary["data"][0];
    EXPECT_EQ(item["from"]["name"], "Ann Archer");
    EXPECT_EQ(item["created_time"], "2020-01-01T03:00:00+0000");
    EXPECT_EQ(item["id"], graph->Requests()[0].id);
}

TEST_F(SocialGraphTest, TheInviteDialogPicksFriendsWhoDoNotPlayLessTheExcluded) {
    auto a = LoggedIn("A");
    // The returned client is dropped at once, yet B still counts as a player, since that fact is
    // kept in the graph.
    LoggedIn("B");  // B plays now
    graph->AddUser("D", "Dan", "");
    graph->AddFriendship("A", "D");
    std::optional<SocialAppRequestResult> result;
    // With no recipients named, the dialog picks from A's friends B, C and D: the filter drops B,
    // who plays, the exclusion drops D, and C is left.
    a->AppRequest({"Come", {}, {"app_non_users"}, {"D"}, "", ""}, [&](const SocialAppRequestResult& r) { result = r; });
    TestSupport::Driver::StepFrames(1);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(nlohmann::json::parse(result->rawResult)["to"], "C");
}

TEST_F(SocialGraphTest, LoginOutcomesFollowTheScript) {
    auto client = std::make_shared<FakeSocialClient>(graph, "A");
    client->QueueLoginOutcome(SocialLoginOutcome::Cancel);
    client->QueueLoginOutcome(SocialLoginOutcome::Error);
    std::vector<std::string> results;
    auto record = [&](const SocialLoginResult& r) { results.push_back(r.cancelled ? "cancelled" : r.error.empty() ? "ok" : "error"); };
    // All three logins are asked in one frame. The first two take the queued outcomes in order,
    // and the third finds the queue empty and succeeds, which leaves A's token set.
    for (int i = 0; i < 3; ++i) client->LogInWithReadPermissions({"email"}, record);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(results, (std::vector<std::string>{"cancelled", "error", "ok"}));
    EXPECT_EQ(client->AccessTokenUserId(), "A");
    client->LogOut();
    EXPECT_EQ(client->AccessTokenUserId(), "");
}

}  // namespace
}  // namespace PlatformTests
