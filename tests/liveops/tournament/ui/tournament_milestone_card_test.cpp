// The tournament menu's milestone card over the shipped milestones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/ui/ui_tournament_mile_stone_card_view.hpp"
#include "tests/liveops/tournament/tournament_fixture.hpp"

namespace TournamentTests {
namespace {

using Kestrova::UI::Menus::Tournament::UITournamentMileStoneCardView;

// Milestone tests share one order of steps: set the player's accepted score, build a card with
// Card(), then step one frame so that it fills. The expected values come from the shipped rewards
// read in SetUp, not from fixed numbers, so the tests hold when the shipped scores change.
class TournamentMilestoneCardTest : public TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        TournamentRewardRepository* repository = manager->RewardRepository();
        ASSERT_NE(repository, nullptr);
        milestones = repository->ScoreRewards();
        // The tests take the lowest milestone from back(), the second from size() - 2 and the
        // highest from front(). With a single entry size() - 2 would wrap round to a huge index.
        ASSERT_GE(milestones.size(), 2u) << "the shipped week has milestones, highest first";
    }

    Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Create(name, true);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    Engine::UI::Text* Label(Engine::GameObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<Engine::UI::Text>();
    }
    // The card with every part, created now; it fills on its first frame.
    UITournamentMileStoneCardView* Card() {
        Engine::GameObject* go = Engine::GameObject::Create("Card", true);
        // The object stays off while the component is added and its parts are wired, and goes on
        // as the last step, so the card does not come alive with parts missing.
        go->SetActive(false);
        auto* card = go->AddComponent<UITournamentMileStoneCardView>();
        card->_mileStoneSlider = Child(go, "Bar")->AddComponent<Engine::UI::Slider>();
        card->_mileStoneSilderValue = Label(go, "BarText");
        card->_energyGroup = Child(go, "Energy");
        // The amount's label hangs under its group, so hiding the group hides the amount with it.
        card->_energyText = Label(card->_energyGroup.get(), "EnergyText");
        card->_hardCurrecyGroup = Child(go, "Hard");
        card->_hardCurrencyText = Label(card->_hardCurrecyGroup.get(), "HardText");
        card->_softCurrencyGroup = Child(go, "Soft");
        card->_softCurrencyText = Label(card->_softCurrencyGroup.get(), "SoftText");
        card->_skullcoinText = Label(go, "Points");
        card->_skullCoinKey = "TournamentSkullCoins";
        go->SetActive(true);
        return card;
    }
    // Reads the group's own switch, so the answer does not depend on whether the card above it is
    // active.
    static bool Shown(const Engine::Ref<Engine::GameObject>& group) { return group->activeSelf(); }

    std::vector<TournamentScoreReward> milestones;
};

TEST_F(TournamentMilestoneCardTest, TheBarRunsFromThePreviousMilestoneToTheNextAndShowsTheNextsReward) {
    const TournamentScoreReward& lowest = milestones.back();
    const TournamentScoreReward& second = milestones[milestones.size() - 2];
    struct Case {
        const char* name;
        int32_t points;
        const TournamentScoreReward* next;
        int32_t from;
    };
    // With a lowest score of 100 and a second of 500, the quarter case has 100 + 400 / 4 = 200
    // points. Standing exactly on 100 counts as having reached it, so the bar starts again at 0
    // towards 500.
    const Case cases[] = {
        {"no milestone reached yet", 0, &lowest, 0},
        {"a quarter of the way to the second", lowest.Score() + (second.Score() - lowest.Score()) / 4, &second, lowest.Score()},
        {"exactly on the lowest", lowest.Score(), &second, lowest.Score()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The score has to be in place before the card's first frame, because the card does not
        // fill a second time.
        manager->Player().SetAcceptedScore(c.points);
        UITournamentMileStoneCardView* card = Card();
        TestSupport::Driver::StepFrames(1);
        // Both sides are cast before dividing, as integer division would give 0 below the goal.
        // For 200 points between 100 and 500 this is 100 / 400 = 0.25.
        const float expected = static_cast<float>(c.points - c.from) / static_cast<float>(c.next->Score() - c.from);
        EXPECT_FLOAT_EQ(card->_mileStoneSlider->value(), expected);
        EXPECT_EQ(card->_mileStoneSilderValue->text(), Engine::FormatText("{0:N0}/{1:N0}", {c.points, c.next->Score()}));
        EXPECT_EQ(card->_skullcoinText->text(), Engine::Localization::Format("TournamentSkullCoins", {c.points}));
        const RewardsData::Info& reward = c.next->Currency();
        EXPECT_EQ(Shown(card->_energyGroup), reward.Energy() > 0);
        EXPECT_EQ(Shown(card->_hardCurrecyGroup), reward.HardCurrency() > 0);
        EXPECT_EQ(Shown(card->_softCurrencyGroup), reward.SoftCurrency() > 0);
        // An amount is compared only when its group shows. Soft currency goes through the shared
        // number formatter, while hard currency is written as plain digits.
        if (reward.SoftCurrency() > 0) {
            EXPECT_EQ(card->_softCurrencyText->text(), HVFramework::Util::Utils::FormattedString(reward.SoftCurrency()));
        }
        if (reward.HardCurrency() > 0) {
            EXPECT_EQ(card->_hardCurrencyText->text(), std::to_string(reward.HardCurrency()));
        }
        // Removed at once, so the next case starts without this card in the scene.
        Engine::DestroyImmediate(card->gameObject());
    }
}

TEST_F(TournamentMilestoneCardTest, AboveTheHighestMilestoneTheBarIsFullAndNoRewardShows) {
    // Past the last goal, 500 points over it: the label's first number is larger than its second,
    // while the bar stops at 1.
    const int32_t points = milestones.front().Score() + 500;
    manager->Player().SetAcceptedScore(points);
    UITournamentMileStoneCardView* card = Card();
    TestSupport::Driver::StepFrames(1);
    EXPECT_FLOAT_EQ(card->_mileStoneSlider->value(), 1.0f);
    EXPECT_FALSE(Shown(card->_energyGroup));
    EXPECT_FALSE(Shown(card->_hardCurrecyGroup));
    EXPECT_FALSE(Shown(card->_softCurrencyGroup));
    EXPECT_EQ(card->_mileStoneSilderValue->text(), Engine::FormatText("{0:N0}/{1:N0}", {points, milestones.front().Score()}))
        << "the goal is the last milestone reached";
}

TEST_F(TournamentMilestoneCardTest, TheCardFillsOnceOnItsFirstFrame) {
    manager->Player().SetAcceptedScore(0);
    UITournamentMileStoneCardView* card = Card();
    TestSupport::Driver::StepFrames(1);
    const std::string first = card->_mileStoneSilderValue->text();
    const float bar = card->_mileStoneSlider->value();
    // One point over the lowest milestone would change the bar, the goal and the points text if
    // the card filled again.
    manager->Player().SetAcceptedScore(milestones.back().Score() + 1);
    TestSupport::Driver::StepFrames(5);
    // Switching the card off and on is the second chance for a refill, after the five plain
    // frames.
    card->gameObject()->SetActive(false);
    card->gameObject()->SetActive(true);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(card->_mileStoneSilderValue->text(), first);
    EXPECT_FLOAT_EQ(card->_mileStoneSlider->value(), bar);
    EXPECT_EQ(card->_skullcoinText->text(), Engine::Localization::Format("TournamentSkullCoins", {0}));
}

}  // namespace
}  // namespace TournamentTests
