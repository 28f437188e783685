// The social network's session: initialisation and the deferred login, login outcomes, the local user
// and the friends, invites and app requests, over the shared fake graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "platform/social_service.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "services/facebook/facebook_replies.hpp"
#include "framework/json/json_helper.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/remote_sections.hpp"

namespace ServicesTests {
namespace {

using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;
using HVFramework::Services::SocialNetworking::Facebook::FacebookManager;
namespace Replies = HVFramework::Services::SocialNetworking::Facebook::Replies;
using Platform::FakeSocialClient;
using Platform::SocialAppRequestResult;
using Platform::SocialLoginOutcome;
using TestSupport::Driver;

// Each test plays one or more game instances against one fake graph. Device() builds an instance,
// LoggedIn() also takes it through a login, and the recorder and the analytics logger keep what it
// raised, in order.
class FacebookManagerTest : public TestSupport::EngineTest {
protected:
    // The engine is set up first, and the analytics manager is created before its instance is
    // fetched to receive the recording logger. A and B start as friends, so a login as A finds one
    // friend.
    void SetUp() override {
        EngineTest::SetUp();
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
        graph->AddUser("A", "Ann", "Archer", "ann@example.com", "pic-A");
        graph->AddUser("B", "Ben", "Baker", "", "pic-B");
        graph->AddFriendship("A", "B");
    }

    // One game instance (a device) logged in as `account` on the shared graph.
    FacebookManager* Device(const std::string& account, std::shared_ptr<FakeSocialClient>* clientOut = nullptr) {
        // Each device has its own client but shares the graph, so what one sends the other can
        // read.
        auto client = std::make_shared<FakeSocialClient>(graph, account);
        clients.push_back(client);
        // Hands the client back so that a test can queue its outcomes and read its calls.
        if (clientOut) *clientOut = client;
        auto* manager = Engine::GameObject::Create("Facebook " + account)->AddComponent<FacebookManager>();
        manager->SetService(client);
        // The account goes in front of each line so that two devices can be told apart. It is
        // captured by value because the handler outlives this call.
        connections.push_back(manager->SessionStateChanged.Subscribe([this, account] { recorder.Add(account + " session"); }));
        connections.push_back(manager->FriendListChanged.Subscribe([this, account] { recorder.Add(account + " friends"); }));
        return manager;
    }
    // Steps frames for the activation, then logs in and steps again for the answer, so tests start
    // from a settled session. Its own events are recorded too; a test that counts events has to
    // clear the recorder and analytics first.
    FacebookManager* LoggedIn(const std::string& account, std::shared_ptr<FakeSocialClient>* clientOut = nullptr) {
        FacebookManager* manager = Device(account, clientOut);
        Driver::StepFrames(2);
        std::optional<bool> answer;
        // The callback writes to a local, so the answer has to come within the frames stepped
        // below, before this function returns.
        manager->Login([&](bool ok) { answer = ok; });
        Driver::StepFrames(4);
        // The comparison with an optional fails both on a false answer and on none at all.
        EXPECT_EQ(answer, true);
        return manager;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->Events()) names.push_back(event.eventId);
        return names;
    }
    // Walks the whole list and keeps the latest match, or null if the event was not logged. The
    // pointer refers to an entry in the logger's list, so read it before analytics is cleared or
    // more is logged.
    const RecordingAnalysticLogger::Event* Last(const std::string& name) const {
        const RecordingAnalysticLogger::Event* found = nullptr;
        for (const auto& event : analytics->Events())
            if (event.eventId == name) found = &event;
        return found;
    }

    // Declared first, so the fake clock is running before the other members are built and is
    // removed after them.
    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<Platform::SocialGraph> graph = std::make_shared<Platform::SocialGraph>();
    std::vector<std::shared_ptr<FakeSocialClient>> clients;
    // Kept as a member so that the subscriptions last for the whole test. It is declared after the
    // clients and is therefore destroyed before them.
    std::vector<Engine::Connection> connections;
    std::shared_ptr<RecordingAnalysticLogger> analytics = std::make_shared<RecordingAnalysticLogger>();
};

// Activation happens in the stepped frames, not in SetService, so both logins here come too early.
// One waiting login is held, and the second call replaces the first.
TEST_F(FacebookManagerTest, ALoginBeforeActivationIsAnsweredAfterItAndOfTwoOnlyTheSecond) {
    std::shared_ptr<FakeSocialClient> client;
    FacebookManager* manager = Device("A", &client);
    std::vector<std::string> answers;
    manager->Login([&](bool ok) { answers.push_back(std::string("first ") + (ok ? "true" : "false")); });
    manager->Login([&](bool ok) { answers.push_back(std::string("second ") + (ok ? "true" : "false")); });
    EXPECT_TRUE(answers.empty()) << "nothing is answered before the service is up";
    EXPECT_FALSE(manager->IsInitialized());

    // Six frames cover the activation, the deferred login and the replies that follow it.
    Driver::StepFrames(6);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(answers, std::vector<std::string>{"second true"}) << "the replaced login is never answered";
    EXPECT_EQ(std::count(client->Calls().begin(), client->Calls().end(), "login user_friends,email"), 1)
        << "one real login, with the two read permissions in order";
    EXPECT_EQ(client->Activations(), 1);
    EXPECT_TRUE(manager->IsLoggedIn());
    EXPECT_EQ(manager->UserId(), "A");
    // The session is announced before the friends, whose list has to be fetched first, and each is
    // raised once.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"A session", "A friends"}));
}

// A second login has nothing to wait for, so the callback runs before Login returns. Callers must
// be ready for their callback inside the call.
TEST_F(FacebookManagerTest, ALoginWhileLoggedInAnswersTrueAtOnceWithoutASessionEvent) {
    FacebookManager* manager = LoggedIn("A");
    // LoggedIn() has already recorded a session and a friends line, which would hide the absence
    // of new ones.
    recorder.Clear();
    std::optional<bool> answer;
    manager->Login([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true) << "answered inside the call";
    Driver::StepFrames(3);
    EXPECT_TRUE(recorder.lines().empty());
}

// Cancelling and an error both answer false but log different reasons. Each case then logs in
// again, to show that the failure left the manager ready for another try.
TEST_F(FacebookManagerTest, AFailedLoginAnswersFalseAndLogsItsReason) {
    struct Case {
        SocialLoginOutcome outcome;
        const char* reason;
    };
    for (const Case& c : {Case{SocialLoginOutcome::Cancel, "Cancelled"}, Case{SocialLoginOutcome::Error, "Error"}}) {
        SCOPED_TRACE(c.reason);
        analytics->Clear();
        std::shared_ptr<FakeSocialClient> client;
        FacebookManager* manager = Device(std::string("A"), &client);
        // The queued outcome serves one login; the retry below finds none queued and succeeds.
        client->QueueLoginOutcome(c.outcome);
        Driver::StepFrames(2);
        std::optional<bool> answer;
        manager->Login([&](bool ok) { answer = ok; });
        Driver::StepFrames(3);
        EXPECT_EQ(answer, false);
        EXPECT_FALSE(manager->IsLoggedIn());
        // The whole list is compared, so a success event or a second failure would be noticed.
        EXPECT_EQ(EventNames(), (std::vector<std::string>{"SocialLoginStart", "SocialLoginFailed"}));
        const auto* failed = Last("SocialLoginFailed");
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ(failed->parameters.at("Reason"), c.reason);
        EXPECT_EQ(failed->parameters.at("Networing"), "FB");
        EXPECT_FALSE(failed->oneTime);

        // Cleared so that a retry which is not answered cannot pass for the earlier answer.
        answer.reset();
        manager->Login([&](bool ok) { answer = ok; });
        Driver::StepFrames(3);
        EXPECT_EQ(answer, true) << "not left busy: the next attempt goes through";
        // The next case builds another device for the same account, so this one is removed at once
        // and does not keep running beside it.
        Engine::DestroyImmediate(manager->gameObject());
    }
}

// By the time LoggedIn() returns, the replies for the local user have arrived, so the names, the
// e-mail and the picture can be read without stepping more frames.
TEST_F(FacebookManagerTest, ASucceededLoginLogsTheIdAndTheLocalUsersNamesAndPicture) {
    FacebookManager* manager = LoggedIn("A");
    const auto* succeeded = Last("SocialLoginSucceeded");
    ASSERT_NE(succeeded, nullptr);
    EXPECT_EQ(succeeded->parameters.at("SocialId"), "A");
    EXPECT_EQ(succeeded->parameters.at("Networing"), "FB");
    // Checked before the pointer is used; an ASSERT ends the test where an EXPECT would go on to a
    // null pointer.
    ASSERT_NE(manager->LocalUserRecord(), nullptr);
    EXPECT_EQ(manager->LocalUserRecord()->Name(), "Ann Archer");
    EXPECT_EQ(manager->LocalUserRecord()->Email(), "ann@example.com");
    EXPECT_EQ(manager->LocalUserRecord()->Picture(), "pic-A");
    EXPECT_EQ(manager->LocalUserName(), "Ann Archer");
}

// A has 151 friends at the service, B and F0 to F149, and the manager stores 100. All records are
// announced before any picture arrives, so listeners can show the full list with the placeholder
// picture.
TEST_F(FacebookManagerTest, ThoseOfAHundredAndFiftyNewFriendsStoredAreTheFirstHundredEachAnnouncedBeforeAnyPicture) {
    for (int i = 0; i < 150; ++i) {
        std::string id = std::to_string(i);
        id.insert(0, 1, 'F');
        graph->AddUser(id, "Friend", std::to_string(i), "", "pic-" + id);
        graph->AddFriendship("A", id);
    }
    graph->AddFriendship("A", "B");  // already the first friend
    FacebookManager* manager = Device("A");
    std::vector<std::pair<std::string, std::string>> friendEvents;  // id, picture at the time
    // Subscribed before the login so that no event is missed. Users who are not in the friend list
    // are left out, and the picture is noted at the time of the event because it changes later.
    connections.push_back(manager->UserChanged.Subscribe([&](const Hub::SocialUser& user) {
        if (const auto* record = manager->GetFriend(user.id)) friendEvents.emplace_back(user.id, record->Picture());
    }));
    Driver::StepFrames(2);
    manager->Login([](bool) {});
    Driver::StepFrames(6);

    // B takes the first place, which leaves 99 for F0 to F98; F99 is the first one skipped.
    ASSERT_EQ(manager->Friends().size(), 100u);
    EXPECT_EQ(manager->Friends()[0]->Id(), "B");
    EXPECT_EQ(manager->Friends()[1]->Id(), "F0");
    EXPECT_EQ(manager->Friends()[99]->Id(), "F98") << "reply order; the rest are skipped";
    EXPECT_EQ(manager->GetFriend("F99"), nullptr);
    // 100 records and 100 pictures make 200 events. Indexes 0 to 99 are the records and 100
    // onwards the pictures, which is why index 100 is B again.
    ASSERT_EQ(friendEvents.size(), 200u) << "one event for each new record, one for each picture";
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(friendEvents[i].first, manager->Friends()[i]->Id());
        EXPECT_EQ(friendEvents[i].second, "EmptyProfilePicture") << "every record is announced before any picture";
    }
    EXPECT_EQ(friendEvents[100].second, "pic-B");
    EXPECT_EQ(manager->Friends()[99]->Picture(), "pic-F98");
    EXPECT_EQ(recorder.Count("A friends"), 1);
    const auto* acquired = Last("SocialFriendsAcquired");
    ASSERT_NE(acquired, nullptr);
    // The event counts the friends that were stored, not the 151 the service knows, and carries
    // the number as text.
    EXPECT_EQ(acquired->parameters.at("Count"), "100");
}

// B is renamed at the service between two logins. Records outlive the logout, so the second reply
// holds no new friend: no list change is raised, no event is logged and the old name stays.
TEST_F(FacebookManagerTest, AFriendsReplyOfKnownFriendsRaisesNothingAndKeepsTheirNames) {
    std::shared_ptr<FakeSocialClient> client;
    FacebookManager* manager = LoggedIn("A", &client);
    ASSERT_EQ(manager->Friends().size(), 1u);
    // Both logs are emptied after the first login, which had raised and logged the very things
    // that must be absent below.
    recorder.Clear();
    analytics->Clear();
    graph->FindUser("B")->firstName = "Benjamin";

    manager->Logout();
    EXPECT_FALSE(manager->IsLoggedIn());
    EXPECT_TRUE(recorder.lines().empty()) << "a logout raises nothing";
    ASSERT_TRUE(manager->LocalUser().has_value()) << "the record stays after a logout";
    manager->Login([](bool) {});
    Driver::StepFrames(6);
    EXPECT_EQ(recorder.lines(), std::vector<std::string>{"A session"}) << "no friend-list change";
    EXPECT_EQ(Last("SocialFriendsAcquired"), nullptr);
    EXPECT_EQ(manager->GetFriend("B")->Name(), "Ben Baker");
}

// The first name brings its own space, so "Ann" without a last name gives "Ann " with the space
// kept, while a lone last name has none in front.
TEST_F(FacebookManagerTest, TheLocalUsersNameIsBuiltFromWhatTheReplyHolds) {
    struct Case {
        const char* first;
        const char* last;
        const char* expected;
    };
    for (const Case& c : {Case{"Ann", "Archer", "Ann Archer"}, Case{"", "Archer", "Archer"}, Case{"Ann", "", "Ann "},
                          Case{"", "", ""}}) {
        SCOPED_TRACE(c.expected);
        nlohmann::json reply = nlohmann::json::object();
        // An empty column leaves the key out of the reply altogether, so a missing key is what is
        // tested, not an empty value.
        if (*c.first) reply["first_name"] = c.first;
        if (*c.last) reply["last_name"] = c.last;
        EXPECT_EQ(Replies::LocalUserNames(reply).DisplayName(), c.expected);
    }
    // The same rule seen through a real login, with the first name emptied at the service.
    graph->FindUser("A")->firstName.clear();
    FacebookManager* manager = LoggedIn("A");
    EXPECT_EQ(manager->LocalUserName(), "Archer");
}

// Nobody calls Login here: the client already holds a session, and the manager takes it up when it
// is activated. Picture and friend replies are scripted to be faulty at the same time.
TEST_F(FacebookManagerTest, KeptSessionsBeginAtActivationAndErrorRepliesLeaveTheRecordsAsTheyWere) {
    std::shared_ptr<FakeSocialClient> client;
    graph->ScriptError("/", "no pictures today");
    // Of the four items, the bare 7 and the one without an id are skipped. The numeric id 12 is
    // accepted and read as text, so two friends remain.
    graph->ScriptReply("me/friends", R"({"data":[7, {"name":"no id"}, {"id":"B","name":"Ben"}, {"id":12,"name":"N"}]})");
    // Built by hand because Device() passes the client on at once, while here the client is told
    // to keep its session before the manager gets it.
    auto* manager = Engine::GameObject::Create("Facebook A")->AddComponent<FacebookManager>();
    client = std::make_shared<FakeSocialClient>(graph, "A");
    client->KeepSession();
    manager->SetService(client);
    int sessions = 0;
    connections.push_back(manager->SessionStateChanged.Subscribe([&] { ++sessions; }));
    Driver::StepFrames(6);
    EXPECT_EQ(sessions, 1) << "a session kept from the last run begins at activation";
    EXPECT_TRUE(manager->IsLoggedIn());
    ASSERT_EQ(manager->Friends().size(), 2u) << "malformed items are skipped";
    EXPECT_EQ(manager->Friends()[1]->Id(), "12");
    // Failed picture reads leave the placeholder in place, for the friend and for the local user
    // alike.
    EXPECT_EQ(manager->Friends()[0]->Picture(), "EmptyProfilePicture");
    EXPECT_EQ(manager->LocalUserRecord()->Picture(), "EmptyProfilePicture");
}

// With Enabled set to false the manager does not touch the client at all, and a login is answered
// false inside the call instead of waiting for an activation that will not come.
TEST_F(FacebookManagerTest, ADisabledSessionAnswersLoginsFalseAndNeverInitialises) {
    // Set before the device is built, so the manager finds the setting from its first frame on.
    TestSupport::UseRemoteSection("Facebook", HVFramework::Utilities::JsonValue{{"Enabled", false}});
    std::shared_ptr<FakeSocialClient> client;
    FacebookManager* manager = Device("A", &client);
    Driver::StepFrames(3);
    std::optional<bool> answer;
    manager->Login([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(client->Calls().empty());
}

// The login itself goes through, but one permission was not granted. The second argument makes the
// missing permission a failure: the answer waits for the permission check, and the session is then
// closed.
TEST_F(FacebookManagerTest, AForcedLoginWithAPermissionMissingFailsAndLogsOut) {
    std::shared_ptr<FakeSocialClient> client;
    FacebookManager* manager = Device("A", &client);
    client->QueueLoginOutcome(SocialLoginOutcome::MissingPermission);
    Driver::StepFrames(2);
    std::vector<bool> answers;
    manager->Login(FacebookManager::Permissions(), true, [&](bool ok) { answers.push_back(ok); });
    Driver::StepFrames(6);
    // Exactly one answer: a true at the login followed by a false after the check would mislead
    // the caller.
    EXPECT_EQ(answers, std::vector<bool>{false}) << "answered once, after the check";
    EXPECT_FALSE(manager->IsLoggedIn());
    EXPECT_EQ(Last("SocialLoginFailed")->parameters.at("Reason"), "PermissionDenied");
    EXPECT_EQ(std::count(client->Calls().begin(), client->Calls().end(), "logout"), 1);
    // Of the two permissions asked for, email is granted and user_friends is missing.
    // public_profile is not among them and is ignored.
    EXPECT_EQ(FacebookManager::GetMissingPermissions({"email", "public_profile"}), std::vector<std::string>{"user_friends"});
}

// The callback runs in each case, with an empty list when nobody was invited, so a caller need not
// handle silence. A cancel and an error each log their own event; an unreadable reply logs none.
TEST_F(FacebookManagerTest, InviteRepliesGiveTheInvitedIds) {
    struct Case {
        const char* name;
        SocialAppRequestResult result;
        std::vector<std::string> expected;
        const char* event;  // the last analytics event, or empty for none
    };
    const std::vector<Case> cases = {
        {"two ids", {"", false, R"({"request":"1","to":"id1,id2"})"}, {"id1", "id2"}, "SocialInvitedFriends"},
        {"no to", {"", false, R"({"request":"1"})"}, {}, ""},
        {"not json", {"", false, "garbage"}, {}, ""},
        {"cancelled", {"", true, ""}, {}, "SocialInviteFriendsCancelled"},
        {"error", {"boom", false, ""}, {}, "SocialInviteFriendsError"},
    };
    std::shared_ptr<FakeSocialClient> client;
    FacebookManager* manager = LoggedIn("A", &client);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        client->QueueDialogResult(c.result);
        std::optional<std::vector<std::string>> invited;
        manager->InviteFriends({"X"}, [&](const std::vector<std::string>& ids) { invited = ids; });
        Driver::StepFrames(2);
        // Tells a callback that brought an empty list from one that did not run.
        ASSERT_TRUE(invited.has_value());
        EXPECT_EQ(*invited, c.expected);
        // Looks at the first character, so an empty name means that no event is expected.
        if (*c.event) {
            ASSERT_EQ(analytics->Events().size(), 1u);
            EXPECT_EQ(analytics->Events()[0].eventId, c.event);
        } else {
            EXPECT_TRUE(analytics->Events().empty());
        }
    }
    // The excluded ids reach the dialog as a filter, which is read from the last call made.
    EXPECT_NE(client->Calls().back().find("filters=app_non_users exclude=X"), std::string::npos) << client->Calls().back();
}

// The reply is split at "&", empty parts are dropped and three are taken off, but the count does
// not go below 0. "a=1&b=2&c=3&d=4&e=5" has five parts and gives 2; "a&&b&c" has three, not four,
// and gives 0.
TEST_F(FacebookManagerTest, TargetedInvitesCountTheReplysPartsBeyondThree) {
    const std::pair<const char*, int> counts[] = {{"a=1&b=2&c=3&d=4&e=5", 2}, {"a&&b&c", 0}, {"&a&b&c&d&", 1}, {"", 0}};
    for (auto [raw, expected] : counts) EXPECT_EQ(Replies::TargetedInviteCount(raw), expected) << raw;

    std::shared_ptr<FakeSocialClient> client;
    FacebookManager* manager = LoggedIn("A", &client);
    analytics->Clear();
    // Five parts less three give 2. The names of the parts play no role in the count.
    client->QueueDialogResult({"", false, "request=9&to[0]=B&to[1]=C&x=1&y=2"});
    std::vector<int> results;
    manager->InviteFriends({"B", "C"}, "Join me", "Invite", [&](int n) { results.push_back(n); });
    // Called with no frame in between, so the first dialog is still open. The refused call has to
    // answer for itself and must leave the first one's callback in place.
    manager->InviteFriends({"B"}, "Again", "Invite", [&](int n) { results.push_back(n); });
    EXPECT_EQ(results, std::vector<int>{0}) << "a second one while the first is open answers 0 at once";
    Driver::StepFrames(2);
    EXPECT_EQ(results, (std::vector<int>{0, 2}));
    // The refused invite logs no start of its own.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"SocialInviteFriendsStart", "SocialInvitedFriends"}));
    // Count is the number of friends passed in, Number the one worked out from the reply; both
    // happen to be 2 here.
    EXPECT_EQ(analytics->Events()[0].parameters.at("Count"), "2");
    EXPECT_EQ(analytics->Events()[1].parameters.at("Number"), "2");
}

// A size of 0 and an absent type mean "not given". With nothing given the path has no query at
// all; otherwise the query opens with "g" and each given value follows in the order width, height,
// type.
TEST_F(FacebookManagerTest, PictureQueriesCarryOnlyTheGivenParameters) {
    EXPECT_EQ(FacebookManager::GetPictureURL("42", 0, 0, std::nullopt), "/42/picture");
    EXPECT_EQ(FacebookManager::GetPictureURL("42", 50, 0, std::nullopt), "/42/picture?g&width=50");
    EXPECT_EQ(FacebookManager::GetPictureURL("42", 0, 60, "large"), "/42/picture?g&height=60&type=large");
    EXPECT_EQ(FacebookManager::GetSquarePictureURL("me"), "/me/picture?g&type=square");
}

// The request goes from A to B through the shared graph alone: sent, listed for the receiver and
// deleted by id.
TEST_F(FacebookManagerTest, AnAppRequestSentOnOneDeviceIsListedAndDeletedOnAnother) {
    FacebookManager* sender = LoggedIn("A");
    FacebookManager* receiver = LoggedIn("B");
    std::optional<bool> sent;
    // The data is a JSON value and is written out as JSON text, so the string SentCoins reaches
    // the graph with its quotes.
    sender->SendResource("B", "A gift", "Here are 100 coins", nlohmann::json("SentCoins"), [&](bool ok) { sent = ok; });
    Driver::StepFrames(2);
    EXPECT_EQ(sent, true);
    ASSERT_EQ(graph->Requests().size(), 1u);
    EXPECT_EQ(graph->Requests()[0].data, "\"SentCoins\"");
    EXPECT_EQ(graph->Requests()[0].title, "A gift");

    std::optional<nlohmann::json> listed;
    // The callback receives the list itself, already taken out of the reply's data field.
    receiver->GetRequest([&](const nlohmann::json& data) { listed = data; });
    Driver::StepFrames(2);
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ((*listed)[0]["from"]["id"], "A");
    EXPECT_EQ((*listed)[0]["data"], "\"SentCoins\"");
    EXPECT_EQ((*listed)[0]["created_time"], "2020-01-01T00:00:00+0000");

    // An empty id among those to delete must not keep the real one from being deleted.
    receiver->Delete(std::vector<std::string>{"", (*listed)[0]["id"].get<std::string>()});
    Driver::StepFrames(2);
    EXPECT_TRUE(graph->Requests().empty());

    // With a number in place of the list the callback is not called, not even with an empty list,
    // so a caller must not count on an answer.
    graph->ScriptReply("me/apprequests", R"({"data": 5})");
    bool called = false;
    receiver->GetRequest([&](const nlohmann::json&) { called = true; });
    Driver::StepFrames(2);
    EXPECT_FALSE(called) << "a reply without a list calls nothing";
}

// A send counts as confirmed only if the reply names a request.
TEST_F(FacebookManagerTest, ASendIsRefusedWhenTheReplyDoesNotConfirmTheRequest) {
    std::shared_ptr<FakeSocialClient> client;
    FacebookManager* manager = LoggedIn("A", &client);
    // An error, a reply with a recipient but no request id, and a cancelled dialog each have to
    // end in false.
    const SocialAppRequestResult replies[] = {{"network down", false, ""}, {"", false, R"({"to":"B"})"}, {"", true, ""}};
    for (const SocialAppRequestResult& reply : replies) {
        client->QueueDialogResult(reply);
        std::optional<bool> sent;
        // Reset for each reply, so a callback that does not come cannot pass as the false of the
        // reply before.
        manager->SendResource("B", "t", "m", nlohmann::json("SentCoins"), [&](bool ok) { sent = ok; });
        Driver::StepFrames(2);
        EXPECT_EQ(sent, false) << reply.rawResult << reply.error;
    }
}

// A declined permission is left out of the result. An empty list, items that are no objects, a
// bare array and an empty text give nullopt instead of an empty list, so a caller can tell a
// failed read from permissions that were refused.
TEST_F(FacebookManagerTest, PermissionRepliesGiveTheGrantedOnesOrFail) {
    struct Case {
        const char* raw;
        std::optional<std::vector<std::string>> expected;
    };
    const std::vector<Case> cases = {
        {R"({"data":[{"permission":"email","status":"granted"},{"permission":"user_friends","status":"declined"}]})",
         std::vector<std::string>{"email"}},
        {R"({"data":[]})", std::nullopt},
        {R"({"data":[1,2]})", std::nullopt},
        {"[1]", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Replies::GrantedPermissions(c.raw), c.expected) << c.raw;
    // Text that parses but is no object gives an empty result, and a data field that is an object
    // where a list belongs gives nullopt.
    EXPECT_TRUE(FacebookManager::Deserialize("[1,2]").empty());
    EXPECT_FALSE(FacebookManager::DeserializeDataList("{\"data\":{}}").has_value());
}

}  // namespace
}  // namespace ServicesTests
