#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "framework/services/http/http_manager.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using HVFramework::Services::Http::HttpManager;
using HVFramework::Utilities::JsonValue;
using TestSupport::HostedDatabaseServer;

struct Answer {
    int calls = 0;
    bool success = false;
};

class HttpManagerTest : public TestSupport::HostedDatabaseTest {
protected:
    void SetUp() override {
        HostedDatabaseTest::SetUp();
        manager = Engine::GameObject::Create("HttpManager")->AddComponent<HttpManager>();
        manager->set_databaseServerURL(database.RootUrl());
        manager->set_functionsServerURL(database.RootUrl());
    }
    HttpManager::Callback Record(const std::shared_ptr<Answer>& answer) {
        return [answer](bool success) {
            ++answer->calls;
            answer->success = success;
        };
    }
    bool Done(const std::shared_ptr<Answer>& answer) {
        return PlayUntil([&] { return answer->calls > 0; });
    }
    HttpManager* manager = nullptr;
};

TEST_F(HttpManagerTest, TheUserRecordIsWrittenWholeUnderItsIdWithTheToken) {
    struct Case {
        const char* name;
        JsonValue user;
        const char* path;
    };
    const std::vector<Case> cases = {
        {"text id", JsonValue{{"Id", "u1"}, {"Name", "Ann \"A\" \xC3\xA9"}, {"Level", 3}, {"Score", 1.5}, {"Pro", true}},
         "/users/u1.json"},
        {"number id", JsonValue{{"Id", 42}, {"Name", "Bo"}}, "/users/42.json"},
        {"id with blanks around it", JsonValue{{"Id", " u3 "}}, "/users/u3.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = database.Requests().size();
        auto answer = std::make_shared<Answer>();
        manager->SetUser(c.user, Record(answer));
        ASSERT_TRUE(Done(answer));
        EXPECT_TRUE(answer->success);
        auto requests = database.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        const auto& request = requests.back();
        EXPECT_EQ(request.method, "PUT");
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.body, HVFramework::Utilities::JsonHelper::ToJson(c.user));
        EXPECT_EQ(*request.Header("Content-Type"), "application/json; charset=utf-8");
        ASSERT_NE(request.Param("auth"), nullptr);
        EXPECT_TRUE(HostedDatabaseServer::VerifyToken(*request.Param("auth"), kSecret));
    }
    // Byte-exact for the first: the framework's writer escapes every character outside 32 to 126.
    EXPECT_EQ(database.Record("users/u1.json"),
              "{\"Id\":\"u1\",\"Name\":\"Ann \\\"A\\\" \\u00e9\",\"Level\":3,\"Score\":1.5,\"Pro\":true}");
    EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(HttpManagerTest, ARefusedUserRecordAnswersFalseAtOnceAndSendsNothing) {
    struct Case {
        const char* name;
        JsonValue user;
        bool credentials;
        const char* error;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"no Id", JsonValue{{"Name", "Ann"}}, true, "SetUser必须包含UserId", nullptr},
        {"not an object", JsonValue::array({1, 2}), true, "SetUser必须包含UserId", nullptr},
        {"a path in the Id", JsonValue{{"Id", "../configs/Store"}}, true, "the user id is not a record id", nullptr},
        {"an empty Id", JsonValue{{"Id", ""}}, true, "the user id is not a record id", nullptr},
        {"no credentials", JsonValue{{"Id", "u1"}}, false, nullptr, "no database secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseCredentials(c.credentials ? kSecret : "", kIdentity);
        if (c.error) TestSupport::ExpectError(c.error);
        if (c.warning) TestSupport::ExpectWarning(c.warning);
        auto answer = std::make_shared<Answer>();
        manager->SetUser(c.user, Record(answer));
        EXPECT_EQ(answer->calls, 1);
        EXPECT_FALSE(answer->success);
        Engine::Step(TestSupport::Driver::kFrame);
        EXPECT_EQ(answer->calls, 1);
    }
    EXPECT_TRUE(database.Requests().empty());
    EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(HttpManagerTest, TheGiftNoticeIsPostedWithItsThreeMembersInOrderAndNoToken) {
    auto answer = std::make_shared<Answer>();
    manager->SendGiftNotification("u2", "Ann \"A\" \xC3\xA9", "Energy", Record(answer));
    ASSERT_TRUE(Done(answer));
    EXPECT_TRUE(answer->success);
    auto requests = database.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/SendGiftNotification");
    EXPECT_EQ(requests[0].body, "{\"userId\":\"u2\",\"from\":\"Ann \\\"A\\\" \\u00e9\",\"giftType\":\"Energy\"}");
    EXPECT_EQ(*requests[0].Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(HttpManagerTest, AFailedCallIsOneHttpErrorEventWithTheAnswersMembers) {
    struct Case {
        const char* name;
        bool gift;
        int status;
        std::string body;
        JsonValue parameters;
    };
    const std::vector<Case> cases = {
        {"gift refused with an error object", true, 500, "{\"error\":\"boom\",\"code\":7}",
         JsonValue{{"error", "boom"}, {"code", 7}, {"method", "SendGiftNotification"}}},
        {"gift refused without a body", true, 500, "", JsonValue{{"method", "SendGiftNotification"}}},
        {"gift refused with a body that is not JSON", true, 502, "<html>", JsonValue{{"method", "SendGiftNotification"}}},
        {"gift refused with a list", true, 400, "[\"x\"]", JsonValue{{"method", "SendGiftNotification"}}},
        {"user record refused", false, 401, "{\"error\":\"Permission denied\"}",
         JsonValue{{"error", "Permission denied"}, {"method", "SetUser"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        auto answer = std::make_shared<Answer>();
        if (c.gift) {
            database.SetGiftAnswer(c.status, c.body);
            manager->SendGiftNotification("u2", "Ann", "Energy", Record(answer));
        } else {
            database.SetDatabaseStatus(c.status, c.body);
            manager->SetUser(JsonValue{{"Id", "u1"}}, Record(answer));
        }
        ASSERT_TRUE(Done(answer));
        EXPECT_FALSE(answer->success);
        ASSERT_EQ(analytics->Events().size(), 1u);
        const auto& event = analytics->Events()[0];
        EXPECT_EQ(event.eventId, "Http_Error");
        EXPECT_FALSE(event.oneTime);
        EXPECT_EQ(JsonValue(event.parameters), c.parameters);
    }
}

TEST_F(HttpManagerTest, ACallWithoutAnAnswerStillReachesItsCallbackAsFalse) {
    manager->set_functionsServerURL("http://127.0.0.1:" + std::to_string(TestSupport::LoopbackHttpServer::ClosedPort()) + "/");
    auto answer = std::make_shared<Answer>();
    manager->SendGiftNotification("u2", "Ann", "Energy", Record(answer));
    ASSERT_TRUE(Done(answer));
    EXPECT_FALSE(answer->success);
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(JsonValue(analytics->Events()[0].parameters), (JsonValue{{"method", "SendGiftNotification"}}));
}

}  // namespace
