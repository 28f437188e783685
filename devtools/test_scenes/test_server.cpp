/*
 * Draws a column of debug buttons each frame and turns a press into a tournament call whose reply
 * goes to the log. Update gathers the pressed buttons as member pointers and runs them once
 * drawing is over. Registration goes to the tournament manager; the other calls get the client and
 * the user id from ClientFor and hand the client a callback. The callbacks capture nothing, so a
 * reply shares no state with the panel that asked for it.
 */
#include "devtools/test_scenes/test_server.hpp"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/debug_gui.hpp"
#include "game/state/app/app.hpp"
#include "liveops/tournament/net/tournament_client.hpp"
#include "liveops/tournament/tournament_manager.hpp"

namespace {

using Network::Restful::AbstractTournamentClient;
using HVFramework::Utilities::JsonValue;

// The manager's client and the hub's user id, or a warning naming the call and nothing.
AbstractTournamentClient* ClientFor(std::string_view call, std::string& userId) {
    // Hub and manager are looked up afresh on each call, so a button starts working as soon as
    // both exist. The caller's userId is filled only when a client is returned, and stays
    // untouched on nullptr; callers therefore use it only inside their if.
    App* hub = App::Instance();
    TournamentManager* manager = TournamentManager::Current();
    AbstractTournamentClient* client = manager ? manager->Client() : nullptr;
    if (!hub || !client) {
        Engine::Debug::LogWarning(fmt::format("TestServer {}: no tournament client to call", call));
        return nullptr;
    }
    userId = hub->UserId();
    return client;
}

std::string Text(const JsonValue& value) { return value.is_null() ? "null" : value.dump(); }

}  // namespace

void TestServer::Update() {
    using Action = void (TestServer::*)();
    // The size comes from kButtonRows, so entry i is drawn at row i. A seventh entry without a
    // seventh row does not compile; a row without an entry would leave a null action for its
    // button. Labels need not be unique, since a press is matched by position.
    static constexpr std::array<std::pair<std::string_view, Action>, kButtonRows.size()> kButtons = {{
        {"Register Player", &TestServer::RegisterPlayer},
        {"Send Diff", &TestServer::SendDiff},
        {"Get Top", &TestServer::GetTop},
        {"Get Rank", &TestServer::GetRank},
        {"Get Reward", &TestServer::GetReward},
        {"Get Reward", &TestServer::CollectReward},
    }};
    // This is the left edge, not the centre: a screen 1920 pixels wide gives 960 - 50 = 910.
    const float x = static_cast<float>(Engine::Screen::width()) / 2.0f - kButtonSize / 2.0f;
    // Every button is drawn before any call runs, so a call cannot leave the list half built; the calls
    // of buttons pressed in the same frame run in drawing order.
    std::vector<Action> pressed;
    for (size_t i = 0; i < kButtons.size(); ++i)
        if (Engine::UI::DebugGui::Button(Engine::Rect(x, kButtonRows[i], kButtonSize, kButtonSize), kButtons[i].first))
            pressed.push_back(kButtons[i].second);
    // A call may destroy this component, so the loop works on locals and asks the handle again
    // before each action; once it is empty the remaining actions are dropped.
    Engine::Ref<TestServer> self(this);
    for (Action action : pressed)
        if (TestServer* panel = self.get()) (panel->*action)();
}

void TestServer::RegisterPlayer() {
    TournamentManager* manager = TournamentManager::Current();
    // Only the manager is needed here: no user id is passed, so ClientFor is not used.
    if (!manager) {
        Engine::Debug::LogWarning("TestServer Register Player: no tournament manager");
        return;
    }
    manager->RegisterPlayer([](bool registered, bool serverError) {
        Engine::Debug::Log(fmt::format("TestServer Register Player: registered {}, server error {}", registered, serverError));
    });
}

void TestServer::SendDiff() {
    std::string id;
    if (AbstractTournamentClient* client = ClientFor("Send Diff", id))
        client->SendDiff(id, kScoreDifference, kScoreIndex,
                         [](bool success, bool serverError, bool known, int32_t score, int32_t lastScoreIndex) {
                             Engine::Debug::Log(fmt::format(
                                 "TestServer Send Diff: success {}, server error {}, player known {}, score {}, last score index {}",
                                 success, serverError, known, score, lastScoreIndex));
                         });
}

void TestServer::GetTop() {
    std::string id;
    if (AbstractTournamentClient* client = ClientFor("Get Top", id))
        client->GetTop(id, [](bool success, JsonValue rows, int32_t rank, int32_t prize, int32_t nextPrizeScore) {
            Engine::Debug::Log(fmt::format("TestServer Get Top: success {}, top {}, rank {}, prize {}, next prize score {}",
                                           success, Text(rows), rank, prize, nextPrizeScore));
        });
}

void TestServer::GetRank() {
    std::string id;
    if (AbstractTournamentClient* client = ClientFor("Get Rank", id))
        client->GetRank(id, [](bool success, JsonValue rows, int32_t rank, int32_t reward, int32_t nextPrizeScore, bool known) {
            Engine::Debug::Log(fmt::format(
                "TestServer Get Rank: success {}, top {}, rank {}, reward {}, next prize score {}, player known {}", success,
                Text(rows), rank, reward, nextPrizeScore, known));
        });
}

void TestServer::GetReward() {
    std::string id;
    if (AbstractTournamentClient* client = ClientFor("Get Reward", id))
        client->GetRewards(id, [](bool success, bool serverError, bool inProgress, JsonValue reply) {
            Engine::Debug::Log(fmt::format("TestServer Get Reward: success {}, server error {}, reward in progress {}, reply {}",
                                           success, serverError, inProgress, Text(reply)));
        });
}

void TestServer::CollectReward() {
    std::string id;
    // The warning and the reply say Collect Reward although the button reads Get Reward, which
    // tells the two buttons apart in the log.
    if (AbstractTournamentClient* client = ClientFor("Collect Reward", id))
        client->collectReward(id, std::string(kRewardId), [](bool success) {
            Engine::Debug::Log(fmt::format("TestServer Collect Reward: success {}", success));
        });
}
