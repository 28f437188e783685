// The tournament's kill bar in the shipped interface scene: coins a quarter second apart, an explicit
// delay, the jump on pause, a bar that never moves back, the win that clears the coins, and the reports
// that change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/localization/localization.hpp"
#include "game/mission/event_manager.hpp"
#include "game/player/hud/skull_coin.hpp"
#include "game/player/hud/ui_kill_bar.hpp"
#include "tests/game/player/player_fixture.hpp"

using namespace PlayerTests;
using Kestrova::UI::Game::GameScreen::UIKillBar;

namespace {

class UIKillBarTest : public PlayerTest {
protected:
    // A tournament-like level: the bar shown and set up for `target` points.
    UIKillBar* LoadBar(int target) {
        if (!LoadPlayerMission(nlohmann::json::object(), nlohmann::json::object())) return nullptr;
        Play();
        UIKillBar* bar = Hud()->KillBar();
        bar->gameObject()->SetActive(true);
        bar->Setup(target);
        TestSupport::Driver::StepFrames(1);
        return bar;
    }
    static float Fill(UIKillBar* bar) { return bar->GetComponentInChildren<Engine::UI::Slider>()->value(); }
    static std::string Caption(UIKillBar* bar) { return bar->transform()->Find("Caption")->gameObject()->GetComponent<Engine::UI::Text>()->text(); }
    static int Coins(UIKillBar* bar) {
        int alive = 0;
        for (const auto& coin : bar->InstantiatedCoins()) alive += coin ? 1 : 0;
        return alive;
    }
};

}  // namespace

TEST_F(UIKillBarTest, ThreeScoresInAFrameMakeTheirCoinsAQuarterSecondApart) {
    UIKillBar* bar = LoadBar(10);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Caption(bar), Engine::Localization::Format("KillBarCaption", {0, 10}));
    bar->UpdateProgress(1, 10, 0.0f);
    bar->UpdateProgress(2, 10, 0.0f);
    bar->UpdateProgress(3, 10, 0.0f);
    EXPECT_EQ(bar->CoinCount(), 3);
    int made = 0;
    float firstAt[3] = {0, 0, 0};
    float elapsed = 0.0f;
    while (made < 3 && elapsed < 2.0f) {
        TestSupport::Driver::StepFrames(1);
        elapsed += TestSupport::Driver::kFrame;
        // Coins live about a second, so every new one shows as one more alive.
        while (made < 3 && Coins(bar) > made) firstAt[made++] = elapsed;
    }
    ASSERT_EQ(made, 3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(firstAt[i], 0.25f * static_cast<float>(i + 1), 0.04f) << "coin " << i;
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return bar->CoinCount() == 0; }, 300));
    TestSupport::Driver::StepFrames(2);  // the last routine goes on the frame after its coin ends
    EXPECT_FLOAT_EQ(Fill(bar), 0.3f);
    EXPECT_EQ(Caption(bar), Engine::Localization::Format("KillBarCaption", {3, 10}));
}

TEST_F(UIKillBarTest, AnExplicitDelayWaitsItsOwnTimeWhateverIsInFlight) {
    UIKillBar* bar = LoadBar(10);
    ASSERT_NE(bar, nullptr);
    bar->UpdateProgress(1, 10, 0.0f);
    bar->UpdateProgress(2, 10, 0.0f);
    bar->UpdateProgress(3, 10, 1.5f);
    std::vector<int> seen;  // instance ids: a new coin may reuse a destroyed one's memory
    float elapsed = 0.0f, thirdAt = 0.0f;
    while (seen.size() < 3 && elapsed < 3.0f) {
        TestSupport::Driver::StepFrames(1);
        elapsed += TestSupport::Driver::kFrame;
        for (const auto& coin : bar->InstantiatedCoins())
            if (coin && std::find(seen.begin(), seen.end(), coin->GetInstanceID()) == seen.end()) seen.push_back(coin->GetInstanceID());
        if (seen.size() == 3 && thirdAt == 0.0f) thirdAt = elapsed;
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(thirdAt, 1.5f, 0.04f) << "not after the 0.75 s its count would give";
}

TEST_F(UIKillBarTest, APauseJumpsToTheReportedTotalAndTheBarNeverMovesBack) {
    UIKillBar* bar = LoadBar(10);
    ASSERT_NE(bar, nullptr);
    bar->UpdateProgress(4, 10, 0.0f);
    TestSupport::Driver::StepSeconds(0.4f);
    // The application losing focus: the same jump as the pause button, with the display still up.
    bar->OnApplicationFocus(false);
    EXPECT_FLOAT_EQ(Fill(bar), 0.4f) << "at once, with the coin still flying";
    EXPECT_EQ(Caption(bar), Engine::Localization::Format("KillBarCaption", {4, 10}));
    bar->UpdateProgress(2, 10, 0.0f);  // a late report of an older score
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return bar->CoinCount() == 0; }, 600));
    TestSupport::Driver::StepFrames(2);
    EXPECT_FLOAT_EQ(Fill(bar), 0.4f);
    EXPECT_EQ(Caption(bar), Engine::Localization::Format("KillBarCaption", {4, 10}));
}

TEST_F(UIKillBarTest, AfterTheWinNoCoinRemainsOrAppears) {
    UIKillBar* bar = LoadBar(10);
    ASSERT_NE(bar, nullptr);
    bar->UpdateProgress(1, 10, 0.0f);
    bar->UpdateProgress(2, 10, 0.0f);
    TestSupport::Driver::StepSeconds(0.3f);
    ASSERT_EQ(Coins(bar), 1);
    EventManager::ThrowEvent(EventManager::EventType::WinMission);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Coins(bar), 0);
    EXPECT_TRUE(Engine::FindObjectsOfType<SkullCoin>().empty());
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_TRUE(Engine::FindObjectsOfType<SkullCoin>().empty()) << "the waiting coin never comes";
}

TEST_F(UIKillBarTest, AReportWithoutATargetOrOnAHiddenBarChangesNothing) {
    UIKillBar* bar = LoadBar(10);
    ASSERT_NE(bar, nullptr);
    bar->UpdateProgress(1, 0, 0.0f);
    EXPECT_EQ(bar->CoinCount(), 0);
    bar->gameObject()->SetActive(false);
    bar->UpdateProgress(1, 10, 0.0f);
    EXPECT_EQ(bar->CoinCount(), 0);
    EXPECT_EQ(bar->PlayScore(), 0);
    TestSupport::Driver::StepSeconds(0.5f);
    EXPECT_TRUE(Engine::FindObjectsOfType<SkullCoin>().empty());
}
