// The REST client against a loopback server: how parameters go out per method and serializer, how
// replies and statuses come back, and what the decorators may do.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "liveops/tournament/net/rest_client.hpp"
#include "tests/liveops/tournament/net/tournament_client_fixture.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace TournamentTests {
namespace {

using Network::Restful::RestClient;

// One call's callback arguments, kept together. Status 0 with no error is what Call returns when
// no callback came within the wait; a request that got no reply reports -1, so the two cases stay
// apart.
struct Outcome {
    std::optional<std::string> error;
    JsonValue result;
    int status = 0;
};

class RestClientTest : public TournamentClientTest {
protected:
    // The base set-up runs first and its tear-down last, so the loopback server lives inside the
    // base fixture's lifetime.
    void SetUp() override {
        TournamentClientTest::SetUp();
        loopback.Start();
    }
    void TearDown() override {
        loopback.Stop();
        TournamentClientTest::TearDown();
    }

    // Builds a client with JSON serializers both ways. Tests that want form bodies or raw text
    // replies construct RestClient from the address alone. A null decorator list means the request
    // goes out undecorated.
    std::shared_ptr<RestClient> JsonClient(std::shared_ptr<const RestClient::Decorators> decorators = nullptr) {
        return std::make_shared<RestClient>(loopback.Url("/api/"), nullptr,
                                            std::make_shared<Network::Serializer::JsonRequestSerializer>(),
                                            std::make_shared<Network::Serializer::JsonResponseSerializer>(), decorators);
    }

    // Turns the callback style into a return value: the callback fills a local optional while
    // Await steps frames until it is set.
    Outcome Call(RestClient& rest, const std::string& method, const std::string& path, const JsonValue& parameters) {
        std::optional<Outcome> got;
        auto done = [&](std::optional<std::string> error, JsonValue result, int status) {
            got = Outcome{std::move(error), std::move(result), status};
        };
        // Any method name other than these first three ends up as a DELETE, so a mistyped name in
        // a table would not be reported here.
        if (method == "GET") rest.Get(path, parameters, done);
        else if (method == "POST") rest.Post(path, parameters, done);
        else if (method == "PUT") rest.Put(path, parameters, done);
        else rest.Delete(path, parameters, done);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void. That is why a timed-out wait still needs the default Outcome below.
        EXPECT_TRUE(Await([&] { return got.has_value(); }));
        return got.value_or(Outcome{});
    }

    TestSupport::LoopbackHttpServer loopback;
};

TEST_F(RestClientTest, ParametersGoIntoTheQueryForGetsAndIntoTheBodyOtherwise) {
    loopback.AnswerStatus("GET", "/api/.*", 200, "{}");
    loopback.AnswerStatus("POST", "/api/.*", 200, "{}");
    loopback.AnswerStatus("PUT", "/api/.*", 200, "{}");
    loopback.AnswerStatus("DELETE", "/api/.*", 200, "{}");
    auto json = JsonClient();
    // Built without serializers, this client sends its parameters as a form. Both clients must
    // outlive the table, which keeps raw pointers to them.
    RestClient form(loopback.Url("/api/"));
    // The keys are out of alphabetical order on purpose of the check: b must stay ahead of a on
    // the wire. The other values show the query and form spelling, where a space becomes +, null
    // becomes an empty value and true becomes True, while a JSON body keeps null and true.
    const JsonValue params = JsonValue::parse(R"({"b":"x y","a":1,"n":null,"t":true})");
    struct Case {
        const char* name;
        RestClient* client;
        const char* method;
        JsonValue parameters;
        std::string target, body, contentType;  // contentType "" : none sent
    };
    // An empty map and an absent one look the same on the wire: no question mark, no body and no
    // content type, even for a JSON POST.
    const std::vector<Case> cases = {
        {"get with parameters", json.get(), "GET", params, "/api/p?b=x+y&a=1&n=&t=True", "", ""},
        {"get with an empty map", json.get(), "GET", JsonValue::object(), "/api/p", "", ""},
        {"get without a map", json.get(), "GET", JsonValue(), "/api/p", "", ""},
        {"json post", json.get(), "POST", params, "/api/p", R"({"b":"x y","a":1,"n":null,"t":true})",
         "application/json;charset=UTF-8"},
        {"json put", json.get(), "PUT", JsonValue::parse(R"({"k":[1,2]})"), "/api/p", R"({"k":[1,2]})",
         "application/json;charset=UTF-8"},
        {"json post with an empty map", json.get(), "POST", JsonValue::object(), "/api/p", "", ""},
        {"json post without a map", json.get(), "POST", JsonValue(), "/api/p", "", ""},
        {"json delete without a map", json.get(), "DELETE", JsonValue(), "/api/p", "", ""},
        {"form post", &form, "POST", params, "/api/p", "b=x+y&a=1&n=&t=True", "application/x-www-form-urlencoded"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Outcome out = Call(*c.client, c.method, "p", c.parameters);
        EXPECT_FALSE(out.error.has_value());
        const auto requests = loopback.Requests();
        // The server's list grows over the whole table, so i + 1 proves that each call sent
        // exactly one request. It is fatal because back() needs a non-empty list.
        ASSERT_EQ(requests.size(), i + 1);
        const auto& r = requests.back();
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(r.target, c.target);
        EXPECT_EQ(r.body, c.body);
        const std::string* type = r.Header("Content-Type");
        EXPECT_EQ(type ? *type : std::string(), c.contentType);
        ASSERT_NE(r.Header("User-Agent"), nullptr);
        EXPECT_EQ(*r.Header("User-Agent"), "kestrova3d/1,RestClient/1.0");
    }
}

TEST_F(RestClientTest, StatusesAndBodiesComeBackAsErrorTextResultAndStatus) {
    struct Case {
        int status;
        std::string body;
        std::optional<std::string> error;
        std::string result;  // JSON text of the decoded reply
    };
    // 200 to 299 and 304 carry no error; other statuses give their number as the error text.
    // Decoding is independent of that: 409 still delivers its object, while "not json" becomes
    // null and leaves the error at "500". The 302 row shows a redirect status being handed back as
    // it is.
    const std::vector<Case> cases = {
        {200, R"({"a":[1,"x"]})", std::nullopt, R"({"a":[1,"x"]})"},
        {204, "", std::nullopt, "null"},
        {299, "7", std::nullopt, "7"},
        {304, "", std::nullopt, "null"},
        {404, "{}", "404", "{}"},
        {409, R"({"score":1})", "409", R"({"score":1})"},
        {500, "not json", "500", "null"},
        {302, "", "302", "null"},
    };
    auto rest = JsonClient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The path is the same in each round, so every new answer has to take the place of the
        // previous one.
        loopback.AnswerStatus("GET", "/api/s", c.status, c.body, "application/json");
        Outcome out = Call(*rest, "GET", "s", JsonValue());
        EXPECT_EQ(out.status, c.status);
        EXPECT_EQ(out.error, c.error);
        EXPECT_EQ(HVFramework::Utilities::JsonHelper::ToJson(out.result), c.result);
    }
}

TEST_F(RestClientTest, AClientWithoutSerializersHandsBackTheBodyAsText) {
    loopback.AnswerStatus("POST", "/api/t", 200, R"({"a":1})", "application/json");
    RestClient plain(loopback.Url("/api/"));
    Outcome out = Call(plain, "POST", "t", JsonValue::parse(R"({"k":"v"})"));
    // This JsonValue is a string holding the text, not a parsed object; the JSON content type of
    // the reply does not make the client decode it.
    EXPECT_EQ(out.result, JsonValue(R"({"a":1})"));
    EXPECT_EQ(loopback.Requests().back().body, "k=v");
}

TEST_F(RestClientTest, ABodyAboveFourMebibytesIsNotParsed) {
    // The two quotes count towards the limit: N - 2 letters plus 2 quotes are exactly N bytes and
    // still parse, while N - 1 letters make N + 1 bytes, one too many.
    const std::string within = "\"" + std::string(Network::kMaxParsedReplyBytes - 2, 'a') + "\"";
    const std::string above = "\"" + std::string(Network::kMaxParsedReplyBytes - 1, 'a') + "\"";
    loopback.AnswerStatus("GET", "/api/within", 200, within, "application/json");
    loopback.AnswerStatus("GET", "/api/above", 200, above, "application/json");
    auto rest = JsonClient();
    Outcome in = Call(*rest, "GET", "within", JsonValue());
    ASSERT_TRUE(in.result.is_string());
    EXPECT_EQ(in.result.get<std::string>().size(), Network::kMaxParsedReplyBytes - 2);
    Outcome out = Call(*rest, "GET", "above", JsonValue());
    // An oversized reply keeps its real status; just the decoded result is missing.
    EXPECT_EQ(out.status, 200);
    EXPECT_TRUE(out.result.is_null());
}

TEST_F(RestClientTest, NoReplyGivesStatusMinusOneAndTheFailuresMessage) {
    RestClient refused("http://127.0.0.1:" + std::to_string(TestSupport::LoopbackHttpServer::ClosedPort()) + "/");
    Outcome out = Call(refused, "GET", "x", JsonValue());
    EXPECT_EQ(out.status, -1);
    ASSERT_TRUE(out.error.has_value());
    EXPECT_FALSE(out.error->empty());
    EXPECT_TRUE(out.result.is_null());
}

// Records what it was handed and sets two headers: a new one that must reach the server, and a
// User-Agent that the client must replace with its own.
class HeaderDecorator : public Network::IRequestDecorator {
public:
    void Decorate(Network::RestRequest& request, JsonValue& dictionary) override {
        seenObject = dictionary.is_object();
        request.SetHeader("X-Trace", "t1");
        request.SetHeader("User-Agent", "overridden");
    }
    // Starts false, so a true value proves both that Decorate ran and that it was given an object.
    bool seenObject = false;
};

class ThrowingDecorator : public Network::IRequestDecorator {
public:
    void Decorate(Network::RestRequest&, JsonValue&) override { throw std::runtime_error("decorator failed"); }
};

TEST_F(RestClientTest, DecoratorsAddHeadersButTheUserAgentIsTheClientsAndAThrowEndsTheCall) {
    loopback.AnswerStatus("GET", "/api/d", 200, "{}");
    auto decorator = std::make_shared<HeaderDecorator>();
    // The test keeps its own pointer to the decorator so that it can read seenObject after the
    // call.
    auto rest = JsonClient(std::make_shared<const RestClient::Decorators>(RestClient::Decorators{decorator}));
    Call(*rest, "GET", "d", JsonValue());
    EXPECT_TRUE(decorator->seenObject) << "an absent map reaches the decorators as an empty one";
    const auto requests = loopback.Requests();
    const auto& r = requests.back();
    ASSERT_NE(r.Header("X-Trace"), nullptr);
    EXPECT_EQ(*r.Header("X-Trace"), "t1");
    EXPECT_EQ(*r.Header("User-Agent"), "kestrova3d/1,RestClient/1.0");

    auto throwing = JsonClient(std::make_shared<const RestClient::Decorators>(
        RestClient::Decorators{std::make_shared<ThrowingDecorator>()}));
    bool called = false;
    // The exception leaves Get itself, on the caller's stack, and is not turned into an error for
    // the callback.
    EXPECT_THROW(throwing->Get("d", JsonValue(), [&](std::optional<std::string>, JsonValue, int) { called = true; }),
                 std::runtime_error);
    // A few frames give a queued callback or request the chance to show up before the checks
    // below.
    TestSupport::Driver::StepFrames(3);
    EXPECT_FALSE(called);
    // The single request is the one from the first client, so the throwing call sent nothing.
    EXPECT_EQ(loopback.Requests().size(), 1u);
}

}  // namespace
}  // namespace TournamentTests
