// The tournament client on the wire of a server stand-in: requests byte for byte, and the status rules
// that turn replies into the callbacks' flags.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/liveops/tournament/net/tournament_client_fixture.hpp"

namespace TournamentTests {
namespace {

using TestSupport::LogCapture;

// The last part comes from the name and version that PointClientAt passes to ConfigureRestClients;
// the parts before it are what a bare RestClient sends. Changing either place means changing this
// text.
constexpr const char* kUserAgent = "kestrova3d/1,RestClient/1.0,TournamentClient/1";
constexpr const char* kJsonType = "application/json;charset=UTF-8";

TEST_F(TournamentClientTest, EachOperationSendsItsMethodTargetAndBodyWithOnlyTheClientsHeaders) {
    LogCapture::Get().AllowErrors();
    // The profile has to arrive with the same keys, spelling, order and empty strings, wrapped in
    // "player"; the expected body in the table repeats it character for character.
    const JsonValue profile = JsonValue::parse(
        R"({"id":"u1","name":"Ann","facebook_id":"","social_id":"","country_code":"fr","avatar_type":0,"avatar_url":"","lanuage":"English"})");
    struct Case {
        const char* name;
        std::function<void(int&)> call;  // counts its callback
        const char* method;
        const char* target;
        std::string body;
    };
    // Rename and profile share method and target and differ only in the body. Registration, rename
    // and profile wrap their data in "player" and the score in "score", whereas the token map goes
    // out unwrapped.
    const std::vector<Case> cases = {
        {"register", [&](int& n) { client->RegisterPlayer("u1", "Ann", [&n](bool, bool, JsonValue) { ++n; }); }, "POST",
         "/players/", R"({"player":{"id":"u1","name":"Ann"}})"},
        {"score difference", [&](int& n) { client->SendDiff("u1", 200, 0, [&n](bool, bool, bool, int32_t, int32_t) { ++n; }); },
         "POST", "/players/u1/score", R"({"score":{"delta":200,"index":0}})"},
        {"rank", [&](int& n) { client->GetRank("u1", [&n](bool, JsonValue, int32_t, int32_t, int32_t, bool) { ++n; }); }, "GET",
         "/players/u1/rank", ""},
        {"top", [&](int& n) { client->GetTop("u1", [&n](bool, JsonValue, int32_t, int32_t, int32_t) { ++n; }); }, "GET",
         "/players/u1/top", ""},
        {"prize", [&](int& n) { client->GetRewards("u1", [&n](bool, bool, bool, JsonValue) { ++n; }); }, "GET",
         "/players/u1/prize", ""},
        {"collection", [&](int& n) { client->collectReward("u1", "0", [&n](bool) { ++n; }); }, "DELETE",
         "/players/u1/prize/0", ""},
        {"rename", [&](int& n) { client->SetPlayerName("u1", "Bob", [&n](bool, System::DateTime) { ++n; }); }, "POST",
         "/players/u1", R"({"player":{"name":"Bob"}})"},
        {"profile", [&](int& n) { client->SetPlayer("u1", profile, [&n](bool, bool) { ++n; }); }, "POST", "/players/u1",
         R"({"player":{"id":"u1","name":"Ann","facebook_id":"","social_id":"","country_code":"fr","avatar_type":0,"avatar_url":"","lanuage":"English"}})"},
        {"token", [&](int& n) { client->SendFCMToken("u1", JsonValue::parse(R"({"token":"t0","id":"u1"})"), [&n](bool) { ++n; }); },
         "POST", "/players/u1/token", R"({"token":"t0","id":"u1"})"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        int answered = 0;
        c.call(answered);
        // Waits for exactly one callback; a count that had already passed 1 would never satisfy
        // the condition and would end in a failed wait.
        ASSERT_TRUE(Await([&] { return answered == 1; }));
        const auto requests = server->Requests();
        // Requests add up over the table, so this also catches an operation that sends twice or
        // not at all.
        ASSERT_EQ(requests.size(), i + 1);
        const auto& r = requests.back();
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(r.target, c.target);
        EXPECT_EQ(r.body, c.body);
        ASSERT_NE(r.Header("User-Agent"), nullptr);
        EXPECT_EQ(*r.Header("User-Agent"), kUserAgent);
        // ClientHeaders gives lower-case names without the transport's own headers. Comparing
        // whole sets means that a content type on a request without a body, such as the
        // collection's DELETE, is a failure too.
        std::set<std::string> expected = {"user-agent"};
        if (!c.body.empty()) {
            expected.insert("content-type");
            EXPECT_EQ(*r.Header("Content-Type"), kJsonType);
        }
        EXPECT_EQ(ClientHeaders(r), expected);
    }
}

// Ids are data, so no character in them may change the shape of the path. Collection is used
// because its target carries both a player id and a prize id.
TEST_F(TournamentClientTest, IdsAndPrizeIdsGoIntoThePathAsEncodedSegments) {
    LogCapture::Get().AllowErrors();
    struct Case {
        std::string id, prizeId, target;
    };
    // Letters, digits and - _ . ~ pass as they are; other bytes become % and two upper-case hex
    // digits, so the two UTF-8 bytes C3 A9 give %C3%A9. In "../x" encoding the slash is enough,
    // but a bare ".." would be a parent step, hence %2E%2E. "%41" becomes %2541, so that one
    // decoding gives back "%41" and not "A".
    const std::vector<Case> cases = {
        {"u1", "p1", "/players/u1/prize/p1"},
        {"Ab-9_x.y~", "w3-Ab", "/players/Ab-9_x.y~/prize/w3-Ab"},
        {"u1", "../x", "/players/u1/prize/..%2Fx"},
        {"u1", "a?b", "/players/u1/prize/a%3Fb"},
        {"u1", "..", "/players/u1/prize/%2E%2E"},
        {"a b/c", "p#1", "/players/a%20b%2Fc/prize/p%231"},
        {"\xC3\xA9", "%41", "/players/%C3%A9/prize/%2541"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].target);
        bool done = false;
        client->collectReward(cases[i].id, cases[i].prizeId, [&](bool) { done = true; });
        ASSERT_TRUE(Await([&] { return done; }));
        const auto requests = server->Requests();
        ASSERT_EQ(requests.size(), i + 1);
        EXPECT_EQ(requests.back().target, cases[i].target);
        EXPECT_EQ(requests.back().method, "DELETE");
    }
}

// Refused arguments are answered synchronously: the callback has run by the time the method
// returns, with every flag false and no data.
TEST_F(TournamentClientTest, ArgumentsItRefusesAnswerBeforeReturningAndSendNothing) {
    struct Case {
        const char* name;
        // Each callback folds all it received into one bool, so a single raised flag or a
        // non-empty map counts as reported success.
        std::function<void(bool&)> call;  // sets whether the callback reported success
    };
    const std::vector<Case> cases = {
        {"register without id", [&](bool& ok) { client->RegisterPlayer("", "Ann", [&](bool s, bool e, JsonValue m) { ok = s || e || !m.empty(); }); }},
        {"register without name", [&](bool& ok) { client->RegisterPlayer("u1", "", [&](bool s, bool e, JsonValue m) { ok = s || e || !m.empty(); }); }},
        {"prize without id", [&](bool& ok) { client->GetRewards("", [&](bool s, bool e, bool p, JsonValue m) { ok = s || e || p || !m.empty(); }); }},
        {"collection without id", [&](bool& ok) { client->collectReward("", "p1", [&](bool s) { ok = s; }); }},
        {"collection without prize", [&](bool& ok) { client->collectReward("u1", "", [&](bool s) { ok = s; }); }},
        {"rename without id", [&](bool& ok) {
             // A refused rename gives DateTime.MinValue as the next time, unlike a rename the
             // server turns down, which gives the current time.
             client->SetPlayerName("", "Bob", [&](bool s, System::DateTime next) { ok = s || next != System::DateTime::MinValue(); });
         }},
        {"profile without id", [&](bool& ok) { client->SetPlayer("", JsonValue::object(), [&](bool s, bool e) { ok = s || e; }); }},
        {"profile without map", [&](bool& ok) { client->SetPlayer("u1", JsonValue(), [&](bool s, bool e) { ok = s || e; }); }},
        {"token without id", [&](bool& ok) { client->SendFCMToken("", JsonValue::object(), [&](bool s) { ok = s; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts true so that a callback that never runs fails the check as well. No frame is
        // stepped before that check, which is what proves the answer came before the return.
        bool reported = true;
        c.call(reported);
        EXPECT_FALSE(reported);
    }
    // A request might be sent only on a later frame, so some frames pass before the server's list
    // is checked.
    TestSupport::Driver::StepFrames(3);
    EXPECT_TRUE(server->Requests().empty());
}

// The callback's five arguments as one value, in their order, so that a whole reply can be
// compared at once. In the tables below -1 stands for a score or index the reply did not give.
struct DiffResult {
    bool success, serverError, known;
    int32_t score, index;
    bool operator==(const DiffResult&) const = default;
};

TEST_F(TournamentClientTest, ScoreDifferenceRepliesBecomeTheCallbacksFlags) {
    LogCapture::Get().AllowErrors();
    struct Case {
        int status;
        std::string body;
        DiffResult expected;
    };
    // 409 counts as success and its score is taken, as with 200. Numbers may come as text, even
    // padded: " 7 " gives 7. A fraction such as 1.5, or 99999999999, which is above the int32
    // limit of 2147483647, gives -1 without undoing the success. 423 clears the known flag and its
    // body is ignored. 503 raises the server error flag, while 400 raises neither success nor
    // server error.
    const std::vector<Case> cases = {
        {200, R"({"score":1500,"lastScoreIndex":7})", {true, false, true, 1500, 7}},
        {409, R"({"score":1200,"lastScoreIndex":7})", {true, false, true, 1200, 7}},
        {200, R"({"score":"1500","lastScoreIndex":" 7 "})", {true, false, true, 1500, 7}},
        {200, R"({"score":1.5,"lastScoreIndex":99999999999})", {true, false, true, -1, -1}},
        {200, R"([1,2])", {true, false, true, -1, -1}},
        {423, R"({"score":1200,"lastScoreIndex":7})", {false, false, false, -1, -1}},
        {503, "", {false, true, true, -1, -1}},
        {400, "not json", {false, false, true, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        server->ForceStatus(Op::Score, c.status, c.body);
        std::optional<DiffResult> got;
        client->SendDiff("u1", 10, 1, [&](bool s, bool e, bool k, int32_t score, int32_t index) { got = DiffResult{s, e, k, score, index}; });
        ASSERT_TRUE(Await([&] { return got.has_value(); }));
        EXPECT_EQ(*got, c.expected);
    }
}

TEST_F(TournamentClientTest, AReplyHeldPastTheTimeOutCountsAsNoReply) {
    // The held operation gets no reply, so both calls below can end only by the client's own
    // time-out.
    server->Hold(Op::Score);
    std::optional<DiffResult> got;
    client->SendDiff("u1", 10, 1, [&](bool s, bool e, bool k, int32_t score, int32_t index) { got = DiffResult{s, e, k, score, index}; });
    std::optional<std::string> restError;
    int restStatus = 0;
    bool restDone = false;
    // The same request sent directly through the REST client shows the status and error text that
    // SendDiff reduces to flags.
    client->RestClient()->Post("players/u1/score", JsonValue::parse(R"({"score":{"delta":1,"index":2}})"),
                               [&](std::optional<std::string> error, JsonValue result, int status) {
                                   restError = error;
                                   restStatus = status;
                                   EXPECT_TRUE(result.is_null());
                                   restDone = true;
                               });
    // The wait must outlast the client's time-out, so the default limit of five seconds is raised
    // to twenty.
    ASSERT_TRUE(Await([&] { return got.has_value() && restDone; }, std::chrono::seconds(20)));
    // No reply is not counted as a server error and does not make the player unknown; the flags
    // are the same as for a 400.
    EXPECT_EQ(*got, (DiffResult{false, false, true, -1, -1}));
    EXPECT_EQ(restStatus, -1);
    ASSERT_TRUE(restError.has_value());
    EXPECT_FALSE(restError->empty());
    EXPECT_NE(*restError, "null response") << "the failure's own message";
}

TEST_F(TournamentClientTest, RankRepliesBecomeRowsPositionAndWhetherThePlayerIsKnown) {
    LogCapture::Get().AllowErrors();
    struct Case {
        int status;
        std::string body;
        bool success;
        std::optional<size_t> rows;  // absent: no list
        int32_t rank, reward, next;
        bool known;
    };
    // 404 and 423 both mean an unknown player, while a 500 leaves the player known. With a 200 the
    // call succeeds whatever the body's shape: "top" counts as a list only if it is an array, and
    // a "player" that is not an object leaves all three numbers at -1. Numeric text is read, so
    // "40" gives 40, but "x" gives -1.
    const std::vector<Case> cases = {
        {404, "", false, std::nullopt, -1, -1, -1, false},
        {423, "{}", false, std::nullopt, -1, -1, -1, false},
        {500, "{}", false, std::nullopt, -1, -1, -1, true},
        {200, "[1]", true, std::nullopt, -1, -1, -1, true},
        {200, R"({"top":[{"rank":1}]})", true, 1u, -1, -1, -1, true},
        {200, R"({"top":{"rank":1},"player":7})", true, std::nullopt, -1, -1, -1, true},
        {200, R"({"top":[{},{}],"player":{"rank":"40","reward":2,"nextPrizeScore":150}})", true, 2u, 40, 2, 150, true},
        {200, R"({"top":[],"player":{"rank":"x"}})", true, 0u, -1, -1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        server->ForceStatus(Op::Rank, c.status, c.body);
        bool done = false, success = false, known = false;
        JsonValue rows;
        // Zero rather than -1, so that an expected -1 has to come from the callback and not from
        // the starting value.
        int32_t rank = 0, reward = 0, next = 0;
        client->GetRank("u1", [&](bool s, JsonValue r, int32_t a, int32_t b, int32_t n, bool k) {
            // One assignment sets done together with the values, so the wait cannot end on a
            // half-filled result.
            std::tie(done, success, rows, rank, reward, next, known) = std::tuple(true, s, r, a, b, n, k);
        });
        ASSERT_TRUE(Await([&] { return done; }));
        EXPECT_EQ(success, c.success);
        // Tells a missing list from an empty one: a null value also has size 0, so the size alone
        // would not separate them.
        EXPECT_EQ(rows.is_array(), c.rows.has_value());
        if (c.rows) {
            EXPECT_EQ(rows.size(), *c.rows);
        }
        EXPECT_EQ(std::tuple(rank, reward, next, known), std::tuple(c.rank, c.reward, c.next, c.known));
    }
    // These lines are looked up after the loop because the capture holds the output of all rows.
    // The failing status is logged as an error, the missing player as a plain log line, and the
    // reply of unexpected shape with its body text, here [1].
    EXPECT_TRUE(LogCapture::Get().Contains(Engine::LogType::Error, "TournamentClient Error:404"));
    EXPECT_TRUE(LogCapture::Get().Contains(Engine::LogType::Log, "(GET RANK)TournamentClient Response Error: Miss Player"));
    EXPECT_TRUE(LogCapture::Get().Contains(Engine::LogType::Log, "TournamentClient Response Error:[1]"));
}

// GetTop resembles GetRank but its rules differ, so the two tables must not be merged.
TEST_F(TournamentClientTest, TopRepliesBecomeRowsAndThePlayersStanding) {
    LogCapture::Get().AllowErrors();
    struct Case {
        int status;
        std::string body;
        bool success;
        std::optional<size_t> rows;
        int32_t rank, prize, next;
    };
    // Here 404 is a success with an empty list, where GetRank reports failure. The prize is read
    // from "prize" instead of "reward". An unreadable rank "x" gives 0, but with no usable
    // "player" object the rank is -1; absent prize and next score give -1 in both cases.
    const std::vector<Case> cases = {
        {404, "", true, 0u, -1, -1, -1},
        {500, "", false, std::nullopt, -1, -1, -1},
        {200, "", true, std::nullopt, -1, -1, -1},
        {200, R"({"top":[{}],"player":{"rank":3,"prize":"1","nextPrizeScore":20}})", true, 1u, 3, 1, 20},
        {200, R"({"top":[],"player":{"rank":"x"}})", true, 0u, 0, -1, -1},
        {200, R"({"top":[],"player":"x"})", true, 0u, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        server->ForceStatus(Op::Top, c.status, c.body);
        bool done = false, success = false;
        JsonValue rows;
        int32_t rank = 0, prize = 0, next = 0;
        client->GetTop("u1", [&](bool s, JsonValue r, int32_t a, int32_t b, int32_t n) {
            std::tie(done, success, rows, rank, prize, next) = std::tuple(true, s, r, a, b, n);
        });
        ASSERT_TRUE(Await([&] { return done; }));
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(rows.is_array(), c.rows.has_value());
        if (c.rows) {
            EXPECT_EQ(rows.size(), *c.rows);
        }
        EXPECT_EQ(std::tuple(rank, prize, next), std::tuple(c.rank, c.prize, c.next));
    }
}

TEST_F(TournamentClientTest, PrizeAndCollectionTreatNotFoundAsDone) {
    LogCapture::Get().AllowErrors();
    struct PrizeCase {
        int status;
        std::string body;
        bool success, serverError;
        std::string reply;
    };
    // 404 means there is no prize, which is a success with an empty map. A 200 whose body is an
    // array also gives {}, so the callback gets a map in either case. The 503 row passes the
    // reply's map on along with the server error flag, and 401 is a failure without that flag.
    const std::vector<PrizeCase> prizes = {
        {404, "", true, false, "{}"},
        {200, R"({"rank":40,"prize":{"id":"p1","index":2,"rank":40}})", true, false,
         R"({"rank":40,"prize":{"id":"p1","index":2,"rank":40}})"},
        {200, "[]", true, false, "{}"},
        {503, R"({"x":1})", false, true, R"({"x":1})"},
        {401, "", false, false, "{}"},
    };
    for (const PrizeCase& c : prizes) {
        SCOPED_TRACE("prize " + std::to_string(c.status) + " " + c.body);
        server->ForceStatus(Op::Prize, c.status, c.body);
        std::optional<std::tuple<bool, bool, bool, std::string>> got;
        client->GetRewards("u1", [&](bool s, bool e, bool p, JsonValue m) {
            got = std::tuple(s, e, p, HVFramework::Utilities::JsonHelper::ToJson(m));
        });
        ASSERT_TRUE(Await([&] { return got.has_value(); }));
        // The constant false is the callback's third flag, which stays down in all of these rows.
        EXPECT_EQ(*got, std::tuple(c.success, c.serverError, false, c.reply));
    }
    // A prize that is not found counts as collected, so 404 succeeds like 200 and 204. A 409 is a
    // failure here, although it is a success for a score difference.
    for (auto [status, success] : std::vector<std::pair<int, bool>>{{200, true}, {204, true}, {404, true}, {409, false}, {500, false}}) {
        SCOPED_TRACE("collect " + std::to_string(status));
        server->ForceStatus(Op::Collect, status, "");
        std::optional<bool> got;
        client->collectReward("u1", "p1", [&](bool s) { got = s; });
        ASSERT_TRUE(Await([&] { return got.has_value(); }));
        EXPECT_EQ(*got, success);
    }
}

TEST_F(TournamentClientTest, ARenameAcceptedWith200WaitsSevenDaysFromTheClock) {
    const System::DateTime now = Utc(2025, 3, 4, 5, 6, 7);
    // The clock is set before the first call because the expected times are worked out from the
    // same moment.
    SetNow(now);
    struct Case {
        int status;
        bool success;
        System::DateTime next;
    };
    LogCapture::Get().AllowErrors();
    // Only status 200 adds the wait: 4 March 2025 05:06:07 becomes 11 March 05:06:07. A 204 is
    // also a success but gives the current time, the same as the refusals 429 and 500.
    for (const Case& c : std::vector<Case>{{200, true, now.AddDays(7)}, {204, true, now}, {429, false, now}, {500, false, now}}) {
        SCOPED_TRACE(c.status);
        server->ForceStatus(Op::Name, c.status, "");
        std::optional<std::pair<bool, System::DateTime>> got;
        client->SetPlayerName("u1", "Bob", [&](bool s, System::DateTime next) { got = std::pair(s, next); });
        ASSERT_TRUE(Await([&] { return got.has_value(); }));
        EXPECT_EQ(got->first, c.success);
        EXPECT_EQ(got->second, c.next);
    }
}

TEST_F(TournamentClientTest, RegistrationProfileAndTokenReplies) {
    LogCapture::Get().AllowErrors();
    struct Case {
        int status;
        std::string body;
        bool success, serverError;
        std::string player;
    };
    // "player" may be an object or a string that holds one as JSON, so "{\"score\":5}" is parsed a
    // second time. An object passes through untouched, with "3" still text. Any other value gives
    // {} without turning the 200 into a failure. A 503 drops the player it carries, unlike the
    // prize call, which passes its map on.
    const std::vector<Case> cases = {
        {200, R"({"player":"{\"score\":5}"})", true, false, R"({"score":5})"},
        {200, R"({"player":{"score":"3","lastScoreIndex":4}})", true, false, R"({"score":"3","lastScoreIndex":4})"},
        {200, R"({"player":"not an object"})", true, false, "{}"},
        {200, R"({"player":12})", true, false, "{}"},
        {200, "", true, false, "{}"},
        {503, R"({"player":{"score":1}})", false, true, "{}"},
        {409, "", false, false, "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        server->ForceStatus(Op::Register, c.status, c.body);
        std::optional<std::tuple<bool, bool, std::string>> got;
        client->RegisterPlayer("u1", "Ann", [&](bool s, bool e, JsonValue m) {
            got = std::tuple(s, e, HVFramework::Utilities::JsonHelper::ToJson(m));
        });
        ASSERT_TRUE(Await([&] { return got.has_value(); }));
        EXPECT_EQ(*got, std::tuple(c.success, c.serverError, c.player));
    }
    // Of the two failures only 502 raises the server error flag; a 404 for the profile is a plain
    // failure, not the success it is for prizes.
    for (auto [status, success, serverError] : std::vector<std::tuple<int, bool, bool>>{{200, true, false}, {404, false, false}, {502, false, true}}) {
        SCOPED_TRACE("profile " + std::to_string(status));
        server->ForceStatus(Op::Profile, status, "");
        std::optional<std::pair<bool, bool>> got;
        client->SetPlayer("u1", JsonValue::parse(R"({"id":"u1"})"), [&](bool s, bool e) { got = std::pair(s, e); });
        ASSERT_TRUE(Await([&] { return got.has_value(); }));
        EXPECT_EQ(*got, std::pair(success, serverError));
    }
    // 304 is a success here, in line with the REST client, which reports no error for it.
    for (auto [status, success] : std::vector<std::pair<int, bool>>{{200, true}, {304, true}, {423, false}}) {
        SCOPED_TRACE("token " + std::to_string(status));
        server->ForceStatus(Op::Token, status, "");
        std::optional<bool> got;
        client->SendFCMToken("u1", JsonValue::parse(R"({"token":"t","id":"u1"})"), [&](bool s) { got = s; });
        ASSERT_TRUE(Await([&] { return got.has_value(); }));
        EXPECT_EQ(*got, success);
    }
}

TEST_F(TournamentClientTest, TheStagingSettingMovesLaterCallsToTheStagingServer) {
    TestSupport::TournamentServerStandIn staging;
    staging.Start();
    PointAt(staging.BaseUrl(), server->BaseUrl());
    // Sends one request and waits for its callback, so the counts below are final when they are
    // read.
    auto rank = [&] {
        bool done = false;
        client->GetRank("u1", [&](bool, JsonValue, int32_t, int32_t, int32_t, bool) { done = true; });
        return Await([&] { return done; });
    };
    LogCapture::Get().AllowErrors();
    ASSERT_TRUE(rank());
    EXPECT_EQ(server->Requests().size(), 1u);
    EXPECT_EQ(staging.Requests().size(), 0u);
    // Only the remote section changes; the REST clients are not rebuilt. The choice between the
    // two servers is therefore made after start-up, when a call is sent.
    UseSection("MultiplayerClients", R"({"IsStaging":true})");
    ASSERT_TRUE(rank());
    ASSERT_TRUE(rank());
    // Production keeps the single request from before the switch, and both later calls went to
    // staging.
    EXPECT_EQ(server->Requests().size(), 1u);
    EXPECT_EQ(staging.Requests().size(), 2u);
    // The base tear-down stops only the fixture's own server, so this one is stopped here.
    staging.Stop();
}

TEST_F(TournamentClientTest, TheDeveloperSwitchReplacesTheStagingAddressWithTheLocalOne) {
    // Both fields are set before PointAt because that call builds the REST clients from the
    // addresses in force at that moment. It also writes the staging address, which the local one
    // must override; production stays as given. Nothing is sent, so none of these hosts needs to
    // exist.
    client->_useLocal = true;
    client->_localAdress = "http://127.0.0.1:1/local/";
    PointAt("http://staging.invalid/", "http://production.invalid/");
    EXPECT_EQ(client->URLStaging(), "http://127.0.0.1:1/local/");
    EXPECT_EQ(client->StagingClient()->BaseUrl(), "http://127.0.0.1:1/local/");
    EXPECT_EQ(client->ProductionClient()->BaseUrl(), "http://production.invalid/");
}

TEST_F(TournamentClientTest, TheShippedTemplateLeavesTheAddressesEmptyAndCallsFailQuietly) {
    EXPECT_EQ(shipped, (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(shippedUseLocal);
    EXPECT_EQ(hubUserAgents, (std::vector<std::string>{kUserAgent, kUserAgent})) << "the hub builds both clients at start-up";
    // Puts the empty addresses back and rebuilds the clients, as SetUp had replaced them.
    PointAt("", "");
    LogCapture::Get().AllowErrors();
    std::optional<DiffResult> got;
    client->SendDiff("u1", 5, 0, [&](bool s, bool e, bool k, int32_t score, int32_t index) { got = DiffResult{s, e, k, score, index}; });
    ASSERT_TRUE(Await([&] { return got.has_value(); }));
    // A call without an address still answers its callback, with the same flags as a call that got
    // no reply.
    EXPECT_EQ(*got, (DiffResult{false, false, true, -1, -1}));
}

}  // namespace
}  // namespace TournamentTests
