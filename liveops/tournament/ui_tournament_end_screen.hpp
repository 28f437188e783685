#pragma once
// Kestrova::UI::Game::GameScreen::UITournamentEndScreen: the in-level screen that closes a tournament run:
// the estimated position, the run's points, the bar from the last milestone reached toward the next one
// with that milestone's rewards, and the next and share buttons. It waits in its loading state while the
// run's points are sent. The level's end flow shows it, fills it (Setup) and listens to Next.
//
// The bar starts where the week score stood before the run and moves to the score with it over
// `_animatedNumberDuration` seconds of unscaled time, so it runs while the game's time is stopped. Each
// button raises its event once.
//
// Choice: without a next milestone (every milestone of the week reached) or with a span of 0 between the
// two milestones, the bar is full and no reward cell shows.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/mission/action.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/mission/ui/ui_animated_numerical_text.hpp"
#include "game/state/rewards/reward_cell.hpp"

namespace Kestrova::UI::Game::GameScreen {

class UITournamentEndScreen final : public Engine::Behaviour, public Mission::ITournamentEndScreen {
public:
    Engine::Event<> Next;
    Engine::Event<> Share;

    // The loading object active exactly when `show`, the content exactly when not.
    void ShowLoading(bool show);
    void Setup(int32_t rank, const std::optional<Mission::TournamentScoreReward>& reward, int32_t pastRewardScore,
               int32_t currentScore, int32_t nextRewardScore, int32_t coinsEarned, bool won) override;
    Engine::Event<>& NextEvent() override { return Next; }
    // Runs the bar from the score before the run to the score with it; the show animation calls it.
    void StartAnimateProgress();
    void OnNext();
    void OnShare();

    float CurrentProgressAmount() const { return _currentProgressAmount; }
    float NextProgressAmount() const { return _nextProgressAmount; }

    static void Reflect(auto& t) {
        t.Field("_loadingObj", &UITournamentEndScreen::_loadingObj)
            .Field("_rootObj", &UITournamentEndScreen::_rootObj)
            .Field("_currentRankLbl", &UITournamentEndScreen::_currentRankLbl)
            .Field("_skullCoinGotLbl", &UITournamentEndScreen::_skullCoinGotLbl)
            .Field("_nextRewardScores", &UITournamentEndScreen::_nextRewardScores)
            .Field("_nextRewardScoresFormat", &UITournamentEndScreen::_nextRewardScoresFormat)
            .Field("_rewardProgress", &UITournamentEndScreen::_rewardProgress)
            .Field("_nextRewardItems", &UITournamentEndScreen::_nextRewardItems)
            .Field("_nextButton", &UITournamentEndScreen::_nextButton)
            .Field("_shareButton", &UITournamentEndScreen::_shareButton)
            .Field("_animator", &UITournamentEndScreen::_animator)
            .Field("_onPlayWon", &UITournamentEndScreen::_onPlayWon)
            .Field("_onPlayLost", &UITournamentEndScreen::_onPlayLost)
            .Field("_animatedNumberDuration", &UITournamentEndScreen::_animatedNumberDuration);
        t.Method("StartAnimateProgress", &UITournamentEndScreen::StartAnimateProgress)
            .Method("OnNext", &UITournamentEndScreen::OnNext)
            .Method("OnShare", &UITournamentEndScreen::OnShare);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::IEnumerator AnimateProgress();
    void FillRewards(const std::optional<Mission::TournamentScoreReward>& reward);

    Engine::Ref<Engine::GameObject> _loadingObj;
    Engine::Ref<Engine::GameObject> _rootObj;
    Engine::Ref<UIAnimatedNumericalText> _currentRankLbl;
    Engine::Ref<UIAnimatedNumericalText> _skullCoinGotLbl;
    Engine::Ref<Engine::UI::Text> _nextRewardScores;
    std::string _nextRewardScoresFormat;
    Engine::Ref<Engine::UI::Slider> _rewardProgress;
    std::vector<Engine::Ref<Engine::Component>> _nextRewardItems;
    Engine::Ref<Engine::UI::Button> _nextButton;
    Engine::Ref<Engine::UI::Button> _shareButton;
    Engine::Ref<Engine::Animator> _animator;
    Mission::Action _onPlayWon;
    Mission::Action _onPlayLost;
    float _animatedNumberDuration = 2.0f;  // seconds
    float _currentProgressAmount = 0.0f;
    float _nextProgressAmount = 0.0f;
    std::vector<Engine::Connection> _buttonHooks;
};

}  // namespace Kestrova::UI::Game::GameScreen
