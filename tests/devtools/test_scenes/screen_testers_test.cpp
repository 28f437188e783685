// The developer components that drive the in-level screens, each in its developer scene on the shipped
// content: the tournament end screen and the win screen of the shipped interface, the count-up label and
// the kill-bar coin.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "devtools/test_scenes/skull_coin_test.hpp"
#include "devtools/test_scenes/test_numbric_sound.hpp"
#include "devtools/test_scenes/test_win_screen.hpp"
#include "devtools/test_scenes/ui_game_ui_tester.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/player/hud/skull_coin.hpp"
#include "game/state/app/app.hpp"
#include "liveops/tournament/ui_tournament_end_screen.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

using Kestrova::UI::Game::GameScreen::UIAnimatedNumericalText;
using Kestrova::UI::Game::GameScreen::UIScreenManager;
using Kestrova::UI::Game::GameScreen::UITournamentEndScreen;
using Kestrova::UI::Game::GameScreen::UIWinMission;

// Records its object's hiding and showing.
class ActivityRecorder : public Engine::Behaviour {
public:
    std::vector<std::string> lines;
    void OnEnable() override {
        if (started) lines.push_back("enabled");
        started = true;
    }
    void OnDisable() override { lines.push_back("disabled"); }

private:
    bool started = false;
};

class ScreenTestersTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        ASSERT_NE(App::Instance(), nullptr);
    }

    // Loads the developer scene and steps until its component exists (and, for the screens, until the
    // shipped interface it loads beside itself is there).
    template <class T>
    T* Load(const char* scene, bool withInterface = false) {
        EXPECT_TRUE(Engine::SceneManager::LoadScene(scene));
        EXPECT_TRUE(TestSupport::Driver::StepUntil(
            [&] {
                return Engine::FindObjectOfType<T>() && (!withInterface || Engine::FindObjectOfType<UIScreenManager>());
            },
            60));
        TestSupport::Driver::StepFrames(1);
        return Engine::FindObjectOfType<T>();
    }

    // The object at `path` below the component's (inactive ones too); the test fails without one.
    static Engine::GameObject* Below(const Engine::Component* root, const char* path) {
        Engine::Transform* t = root->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }
    static std::string TextAt(const Engine::GameObject* object) {
        auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : std::string("<no text>");
    }
};

TEST_F(ScreenTestersTest, TheEndScreenTesterFillsTheShippedEndScreenSoTheBarRunsFromZeroToFourTenths) {
    UIGameUITester* tester = Load<UIGameUITester>("DevUIGameUITester", true);
    ASSERT_NE(tester, nullptr);
    auto* manager = Engine::FindObjectOfType<UIScreenManager>();
    auto* screen = manager->GetScreen<UITournamentEndScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->gameObject()->activeSelf());

    // The button action, called by name as an authored button does.
    tester->gameObject()->SendMessage("OnZevadEreEndScreen");
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(manager->GetScreen<UIWinMission>()->gameObject()->activeSelf()) << "only the end screen shows";
    EXPECT_FLOAT_EQ(screen->CurrentProgressAmount(), 0.0f);
    EXPECT_FLOAT_EQ(screen->NextProgressAmount(), 0.4f);
    auto* bar = Below(screen, "Root/Progress")->GetComponent<Engine::UI::Slider>();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_EQ(TextAt(Below(screen, "Root/Scores")), "10 / 25");
    // The next milestone above a score of 10 is the shipped 100 (300 soft currency and nothing else).
    EXPECT_TRUE(Below(screen, "Root/Reward0")->activeSelf());
    EXPECT_EQ(TextAt(Below(screen, "Root/Reward0/Amount")), "300");
    EXPECT_FALSE(Below(screen, "Root/Reward1")->activeSelf());
    EXPECT_FALSE(Below(screen, "Root/Reward2")->activeSelf());

    // The counts reach the rank and the points, and the bar (run as the show animation would) 0.4.
    screen->StartAnimateProgress();
    TestSupport::Driver::StepSeconds(2.5f);
    auto* rank = Below(screen, "Root/Rank")->GetComponent<UIAnimatedNumericalText>();
    auto* points = Below(screen, "Root/Points")->GetComponent<UIAnimatedNumericalText>();
    EXPECT_EQ(rank->CurrentValue(), 2000);
    EXPECT_EQ(points->CurrentValue(), 10);
    EXPECT_FLOAT_EQ(bar->value(), 0.4f);
}

TEST_F(ScreenTestersTest, TheWinScreenTesterReplaysTheShippedWinScreenWithAnEmptyMessageAndNoRewards) {
    TestWinScreen* tester = Load<TestWinScreen>("DevTestWinScreen", true);
    ASSERT_NE(tester, nullptr);
    auto* win = Engine::FindObjectOfType<UIScreenManager>()->GetScreen<UIWinMission>();
    ASSERT_NE(win, nullptr);
    RewardsData::Info earned(1500, 5, 0, 40);
    win->SetInfo("Target down", earned);
    win->gameObject()->SetActive(true);
    TestSupport::Driver::StepFrames(1);
    ASSERT_EQ(win->Message(), "Target down");

    // Hidden in between: its disabling and enabling both run.
    auto* watch = win->gameObject()->AddComponent<ActivityRecorder>();
    tester->gameObject()->SendMessage("Test");
    EXPECT_EQ(watch->lines, (std::vector<std::string>{"disabled", "enabled"}));
    EXPECT_EQ(tester->WinScreen(), win);
    EXPECT_TRUE(win->gameObject()->activeSelf());
    EXPECT_EQ(win->Message(), "");
    EXPECT_EQ(win->Reward().SoftCurrency(), 0);
    EXPECT_EQ(win->Reward().HardCurrency(), 0);
    EXPECT_EQ(win->Reward().XP(), 0);
    EXPECT_TRUE(win->SequenceRunning()) << "shown again, the screen plays its sequence anew";
}

TEST_F(ScreenTestersTest, TheNumberTesterCountsFromZeroToAThousandOverTwoSeconds) {
    TestNumbricSound* tester = Load<TestNumbricSound>("DevTestNumbricSound");
    ASSERT_NE(tester, nullptr);
    UIAnimatedNumericalText* number = tester->_numberText.get();
    ASSERT_NE(number, nullptr) << "the scene authors the label";
    number->SetNonAnimatedValue(777);

    tester->gameObject()->SendMessage("StartNumber");
    EXPECT_EQ(number->CurrentValue(), 0);
    EXPECT_EQ(TextAt(number->gameObject()), "0");
    // The label counts on the engine's fixed step of 0.02 s a frame.
    const float frame = 0.02f;
    TestSupport::Driver::StepFrames(50, frame);
    EXPECT_TRUE(number->Animating());
    EXPECT_GT(number->CurrentValue(), 0);
    EXPECT_LT(number->CurrentValue(), 1000);
    TestSupport::Driver::StepFrames(49, frame);
    EXPECT_LT(number->CurrentValue(), 1000) << "not before 2 s";
    TestSupport::Driver::StepFrames(2, frame);
    EXPECT_FALSE(number->Animating());
    EXPECT_EQ(number->CurrentValue(), 1000);
    EXPECT_EQ(TextAt(number->gameObject()), number->FormattedString(1000));
}

TEST_F(ScreenTestersTest, TheCoinTesterMakesACoinEveryTwoSecondsTheFirstAfterTwo) {
    SkullCOinTest* tester = Load<SkullCOinTest>("DevSkullCOinTest");
    ASSERT_NE(tester, nullptr);
    Engine::Transform* target = Engine::GameObject::Find("DevCanvas/CoinTarget")->transform();
    const float start = Engine::Time::time();
    std::set<int> seen;  // instance ids: a new coin may take a destroyed one's memory
    std::vector<float> madeAt;
    for (int i = 0; i < 7 * 60; ++i) {
        for (SkullCoin* coin : tester->gameObject()->GetComponentsInChildren<SkullCoin>(true)) {
            if (!seen.insert(coin->GetInstanceID()).second) continue;
            madeAt.push_back(Engine::Time::time() - start);
            EXPECT_EQ(coin->transform()->parent(), tester->transform());
            EXPECT_EQ(coin->transform()->localScale(), Engine::Vector3::one());
            EXPECT_EQ(coin->Target(), target);
        }
        Engine::Step(TestSupport::Driver::kFrame);
    }
    ASSERT_EQ(madeAt.size(), 3u);
    for (size_t i = 0; i < madeAt.size(); ++i) {
        SCOPED_TRACE(i);
        const float due = 2.0f * static_cast<float>(i + 1);
        EXPECT_GE(madeAt[i], due - 0.001f);
        EXPECT_LE(madeAt[i], due + 2 * TestSupport::Driver::kFrame);
    }
}

}  // namespace
