/*
 * Presses the buttons of a developer panel against a local tournament server and compares both
 * ends of each call: the request the server recorded and the line the component logged. Set-up
 * fixes the player, loads the panel's scene and waits for its first drawn buttons. A press is
 * queued and answered when the panel is next drawn, so frames must run before a reply can be
 * expected. Forced replies have to be in place before the press that needs them. Recorded requests
 * and log lines pile up during a test, so the checks work with counts.
 */
#include "devtools/test_scenes/test_server.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "devtools/test_scenes/screen_test_types.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/debug_gui.hpp"
#include "tests/liveops/tournament/tournament_server_fixture.hpp"

namespace {

using Engine::UI::DebugGui;
using TournamentTests::Op;

// The lines the log holds that start with `prefix`, in order.
std::vector<std::string> LogLines(const std::string& prefix) {
    // Searches the whole captured log on each call and returns copies, so a result does not grow
    // as new lines arrive. Calling rfind with position 0 makes it a plain starts-with test.
    std::vector<std::string> lines;
    for (const Engine::LogEntry& e : TestSupport::LogCapture::Get().entries())
        if (e.message.rfind(prefix, 0) == 0) lines.push_back(e.message);
    return lines;
}

// Adds the panel to the tournament server fixture, along with a helper that turns one press into
// the log line it produced.
class TestServerTest : public TournamentTests::TournamentServerTest {
protected:
    void SetUp() override {
        TournamentServerTest::SetUp();
        DevTools::RegisterScreenTestTypes();
        // The player is set before the panel can send anything; the id dev1 then appears in the
        // request paths and the name Ann in the registration.
        BecomePlayer("dev1", "Ann");
        // The developer scene, beside the hub: its panel draws from its first frame.
        ASSERT_TRUE(Engine::SceneManager::LoadScene("DevTestServer", Engine::LoadSceneMode::Additive));
        ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return !DebugGui::Buttons().empty(); }, 10));
        ASSERT_NE(Engine::FindObjectOfType<TestServer>(), nullptr);
    }

    // Presses the button and waits for its reply's line.
    std::string PressAndAwaitLine(const std::string& label, int occurrence, const std::string& linePrefix) {
        // Counting before the press keeps an older line with the same prefix from passing as this
        // reply.
        const size_t before = LogLines(linePrefix).size();
        // The occurrence tells buttons with the same label apart: Get Reward 0 asks for the prize
        // and Get Reward 1 collects it.
        EXPECT_TRUE(DebugGui::Press(label, occurrence));
        EXPECT_TRUE(Await([&] { return LogLines(linePrefix).size() > before; }));
        const std::vector<std::string> lines = LogLines(linePrefix);
        // The checks above do not stop the helper, so when no new line came it returns a text that
        // fails the caller's comparison and names the missing prefix.
        return lines.size() > before ? lines.back() : "<no line " + linePrefix + ">";
    }
};

TEST_F(TestServerTest, ThePanelDrawsSixButtonsCentredOnTheScreenWidth) {
    const std::vector<std::string> labels = {"Register Player", "Send Diff", "Get Top", "Get Rank", "Get Reward", "Get Reward"};
    // Rows are 120 apart, a button height of 100 plus a gap of 20: 20, 140, 260 and so on.
    const std::vector<float> rows = {20, 140, 260, 380, 500, 620};
    // Two widths show that the position follows the screen: x is 1280 / 2 - 50 = 590 for the first
    // and 1000 / 2 - 50 = 450 for the second.
    for (int width : {1280, 1000}) {
        SCOPED_TRACE(width);
        Engine::Screen::SetResolution(width, 720);
        // The button list describes the last drawn frame, so one must be drawn after the
        // resolution changes.
        TestSupport::Driver::StepFrames(1);
        const auto& buttons = DebugGui::Buttons();
        // Equal sizes are required before the loop, which uses the same index for the labels and
        // rows.
        ASSERT_EQ(buttons.size(), labels.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i].label, labels[i]);
            EXPECT_EQ(buttons[i].rect.x, static_cast<float>(width) / 2 - 50);
            EXPECT_EQ(buttons[i].rect.y, rows[i]);
            EXPECT_EQ(buttons[i].rect.width, 100.0f);
            EXPECT_EQ(buttons[i].rect.height, 100.0f);
        }
    }
}

// Each button's exchange as the server sees it, and the reply's every field in the log.
TEST_F(TestServerTest, EachButtonSendsItsExchangeForTheHubsUserAndLogsEveryFieldOfTheReply) {
    // The four forced replies give the log known fields to print. Register Player and Send Diff
    // are not forced, so the server handles them itself and the player's record can be checked at
    // the end.
    server->ForceStatus(Op::Top, 200, R"({"top":[{"rank":1,"name":"Bo","socre":90,"reward":0}],"player":{"rank":4,"prize":2,"nextPrizeScore":30}})");
    server->ForceStatus(Op::Rank, 200, R"({"top":[{"rank":4,"name":"Ann","socre":200,"reward":1}],"player":{"rank":4,"reward":1,"nextPrizeScore":30}})");
    server->ForceStatus(Op::Prize, 200, R"({"rank":4,"prize":{"id":"0","index":1,"rank":4}})");
    server->ForceStatus(Op::Collect, 200, "{}");
    // One press with the request it must cause and the complete line it must log; an empty body
    // means the request carries none.
    struct Case {
        const char* label;
        int occurrence;
        const char* method;
        const char* target;
        const char* body;
        const char* line;
    };
    // The order matters: the player is registered before a score is sent, and the request count
    // grows by one per row. The key socre must be spelled the same in the forced replies and the
    // expected lines.
    const std::vector<Case> cases = {
        {"Register Player", 0, "POST", "/players/", R"({"player":{"id":"dev1","name":"Ann"}})",
         "TestServer Register Player: registered false, server error false"},
        {"Send Diff", 0, "POST", "/players/dev1/score", R"({"score":{"delta":200,"index":0}})",
         "TestServer Send Diff: success true, server error false, player known true, score 200, last score index 0"},
        {"Get Top", 0, "GET", "/players/dev1/top", "",
         R"(TestServer Get Top: success true, top [{"rank":1,"name":"Bo","socre":90,"reward":0}], rank 4, prize 2, next prize score 30)"},
        {"Get Rank", 0, "GET", "/players/dev1/rank", "",
         R"(TestServer Get Rank: success true, top [{"rank":4,"name":"Ann","socre":200,"reward":1}], rank 4, reward 1, next prize score 30, player known true)"},
        {"Get Reward", 0, "GET", "/players/dev1/prize", "",
         R"(TestServer Get Reward: success true, server error false, reward in progress false, reply {"rank":4,"prize":{"id":"0","index":1,"rank":4}})"},
        {"Get Reward", 1, "DELETE", "/players/dev1/prize/0", "", "TestServer Collect Reward: success true"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.label) + " #" + std::to_string(c.occurrence));
        const std::string line = c.line;
        // The prefix is the expected line up to and including its first colon, for example
        // "TestServer Get Top:". The last row therefore waits for Collect Reward although its
        // button says Get Reward.
        EXPECT_EQ(PressAndAwaitLine(c.label, c.occurrence, line.substr(0, line.find(':') + 1)), line);
        const auto requests = server->Requests();
        // After the third press exactly three requests must exist, which rules out extra calls and
        // makes the last one the request of this press.
        ASSERT_EQ(requests.size(), i + 1) << "one request per press";
        EXPECT_EQ(requests.back().method, c.method);
        EXPECT_EQ(requests.back().target, c.target);
        EXPECT_EQ(requests.back().body, c.body);
    }
    // The registration and the score reached the server's own record.
    auto player = server->FindPlayer("dev1");
    ASSERT_TRUE(player.has_value());
    EXPECT_EQ(player->name, "Ann");
    // The score matches the single delta of 200 sent for this newly registered player.
    EXPECT_EQ(player->score, 200);
}

// Both presses are queued before any frame runs, so one draw has to serve two buttons without
// losing either press.
TEST_F(TestServerTest, ButtonsPressedInOneFrameEachSendTheirCall) {
    server->ForceStatus(Op::Top, 200, R"({"top":[],"player":{"rank":1,"prize":0,"nextPrizeScore":0}})");
    server->ForceStatus(Op::Rank, 200, R"({"top":[],"player":{"rank":1,"reward":0,"nextPrizeScore":0}})");
    ASSERT_TRUE(DebugGui::Press("Get Rank"));
    ASSERT_TRUE(DebugGui::Press("Get Top"));
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(DebugGui::PendingPresses(), 0) << "both answered by the same frame's draw";
    ASSERT_TRUE(Await([&] { return LogLines("TestServer Get Rank:").size() == 1 && LogLines("TestServer Get Top:").size() == 1; }));
    // The two requests travel side by side, so the server may see them in either order.
    std::set<std::string> targets;
    // The set ignores order but also hides duplicates, so the count of two below is what catches a
    // request sent twice.
    for (const auto& request : server->Requests()) targets.insert(request.target);
    EXPECT_EQ(targets, (std::set<std::string>{"/players/dev1/top", "/players/dev1/rank"}));
    EXPECT_EQ(server->Requests().size(), 2u);
}

// Covers a failing score call and a failing collect call, whose lines differ: the score line has
// several flags and the collect line just one.
TEST_F(TestServerTest, AFailedCallLogsItsFailureFlags) {
    server->ForceStatus(Op::Score, 503, "");
    server->ForceStatus(Op::Collect, 500, "");
    TestSupport::ExpectError("TournamentClient Error:");
    // With an empty 503 reply there is no score to read, so score and index are logged as -1. A
    // server error does not mean the player is unknown, so that flag stays true.
    EXPECT_EQ(PressAndAwaitLine("Send Diff", 0, "TestServer Send Diff:"),
              "TestServer Send Diff: success false, server error true, player known true, score -1, last score index -1");
    EXPECT_EQ(PressAndAwaitLine("Get Reward", 1, "TestServer Collect Reward:"), "TestServer Collect Reward: success false");
}

}  // namespace
