#pragma once
// TestServer ("TestServer"): a developer panel that calls the tournament server for the hub's user id and
// logs every field of each reply. It draws six 100 x 100 buttons (Engine::UI::DebugGui) on every frame,
// centred on the screen's width at y 20, 140, 260, 380, 500 and 620:
//   "Register Player"  the tournament manager registers the player
//   "Send Diff"        a score difference of 200 with index 0
//   "Get Top"          the top rows
//   "Get Rank"         the player's rank
//   "Get Reward"       the prize (the first of the two)
//   "Get Reward"       the collection of the reward "0" (the second)
// Every call but the registration goes straight to the tournament manager's client. Without a hub, a
// manager or a client a call logs a warning and sends nothing. Replies arrive on the main thread; the
// component need not outlive them (each line is logged whether it still exists or not).
#include <array>
#include <cstdint>
#include <utility>
#include <string_view>

#include "engine/scene/behaviour.hpp"

class TestServer final : public Engine::Behaviour {
public:
    static constexpr float kButtonSize = 100.0f;  // pixels
    static constexpr std::array<float, 6> kButtonRows = {20.0f, 140.0f, 260.0f, 380.0f, 500.0f, 620.0f};
    static constexpr int32_t kScoreDifference = 200;
    static constexpr int64_t kScoreIndex = 0;
    static constexpr std::string_view kRewardId = "0";

    void RegisterPlayer();
    void SendDiff();
    void GetTop();
    void GetRank();
    void GetReward();
    void CollectReward();

    static void Reflect(auto& t) {
        t.Method("RegisterPlayer", &TestServer::RegisterPlayer)
            .Method("SendDiff", &TestServer::SendDiff)
            .Method("GetTop", &TestServer::GetTop)
            .Method("GetRank", &TestServer::GetRank)
            .Method("GetReward", &TestServer::GetReward)
            .Method("CollectReward", &TestServer::CollectReward);
    }

    // Draws the panel and runs the call of a pressed button.
    void Update() override;
};
