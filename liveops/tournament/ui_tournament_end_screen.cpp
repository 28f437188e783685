/*
 * Fills the end-of-run screen and animates its progress bar. Setup computes the bar's start and
 * end fractions, puts the bar at the start and triggers the animator; StartAnimateProgress then
 * moves it between those two stored values. Setup must therefore come first. Button clicks arrive
 * through subscriptions made in Awake and leave as the Next and Share events.
 */
#include "liveops/tournament/ui_tournament_end_screen.hpp"

#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/math/mathf.hpp"
#include "engine/scene/game_object.hpp"
#include "liveops/tournament/ui/reward_cells.hpp"

namespace Kestrova::UI::Game::GameScreen {

// The handlers capture this, so their connections are kept in _buttonHooks and dropped in
// OnDestroy.
void UITournamentEndScreen::Awake() {
    if (Engine::UI::Button* next = _nextButton.get()) _buttonHooks.push_back(next->onClick.Subscribe([this] { OnNext(); }));
    if (Engine::UI::Button* share = _shareButton.get()) _buttonHooks.push_back(share->onClick.Subscribe([this] { OnShare(); }));
}

void UITournamentEndScreen::OnDestroy() { _buttonHooks.clear(); }

void UITournamentEndScreen::ShowLoading(bool show) {
    if (Engine::GameObject* loading = _loadingObj.get()) loading->SetActive(show);
    if (Engine::GameObject* root = _rootObj.get()) root->SetActive(!show);
}

void UITournamentEndScreen::Setup(int32_t rank, const std::optional<Mission::TournamentScoreReward>& reward,
                                  int32_t pastRewardScore, int32_t currentScore, int32_t nextRewardScore,
                                  int32_t coinsEarned, bool won) {
    (won ? _onPlayWon : _onPlayLost).PerformAction(gameObject());
    if (UIAnimatedNumericalText* label = _currentRankLbl.get()) label->SetValue(rank, _animatedNumberDuration, 0, false);
    if (UIAnimatedNumericalText* label = _skullCoinGotLbl.get()) label->SetValue(coinsEarned, _animatedNumberDuration, 0, false);
    // Widened to 64 bits before subtracting, so distant scores cannot overflow.
    const int64_t span = static_cast<int64_t>(nextRewardScore) - pastRewardScore;
    if (!reward || span == 0) {
        // Past the last milestone (or two milestones of one score) there is nothing to fill toward.
        _currentProgressAmount = 1.0f;
        _nextProgressAmount = 1.0f;
    } else {
        // The current score already includes the run's points, so they are taken off for the
        // start. With milestones at 100 and 200, a score of 180 and 30 points earned, the bar runs
        // from 50 / 100 = 0.5 to 80 / 100 = 0.8.
        const auto before = static_cast<float>(static_cast<int64_t>(currentScore) - pastRewardScore - coinsEarned);
        const auto after = static_cast<float>(static_cast<int64_t>(currentScore) - pastRewardScore);
        _currentProgressAmount = before / static_cast<float>(span);
        _nextProgressAmount = after / static_cast<float>(span);
    }
    if (Engine::UI::Slider* bar = _rewardProgress.get()) bar->set_value(_currentProgressAmount);
    if (Engine::UI::Text* line = _nextRewardScores.get())
        line->set_text(Engine::Localization::Format(_nextRewardScoresFormat, {currentScore, nextRewardScore}));
    FillRewards(span == 0 ? std::nullopt : reward);
    // Comes last, so both fractions are stored before the show animation can start the bar.
    if (Engine::Animator* animator = _animator.get()) animator->SetTrigger("start");
}

void UITournamentEndScreen::FillRewards(const std::optional<Mission::TournamentScoreReward>& reward) {
    Kestrova::UI::Menus::Tournament::FillRewardCells(_nextRewardItems, reward ? &reward->Currency : nullptr);
}

void UITournamentEndScreen::StartAnimateProgress() { StartCoroutine(AnimateProgress()); }

// A duration of 0 skips the loop, so nothing is divided by zero and the bar goes straight to its
// end value.
Engine::IEnumerator UITournamentEndScreen::AnimateProgress() {
    float t = 0.0f;
    while (t < _animatedNumberDuration) {
        if (Engine::UI::Slider* bar = _rewardProgress.get())
            bar->set_value(Engine::Mathf::Lerp(_currentProgressAmount, _nextProgressAmount, t / _animatedNumberDuration));
        t += Engine::Time::unscaledDeltaTime();
        co_await Engine::NextFrame{};
    }
    // The last step seldom lands exactly on the duration, so the end value is set outright.
    if (Engine::UI::Slider* bar = _rewardProgress.get()) bar->set_value(_nextProgressAmount);
}

// Once the event is raised the button is made non-interactable, and the check above it then turns
// away further calls, including direct ones. OnShare works the same way with its own button.
void UITournamentEndScreen::OnNext() {
    Engine::UI::Button* button = _nextButton.get();
    if (button && !button->interactable()) return;
    Next.Invoke();
    if (button) button->set_interactable(false);
}

void UITournamentEndScreen::OnShare() {
    Engine::UI::Button* button = _shareButton.get();
    if (button && !button->interactable()) return;
    Share.Invoke();
    if (button) button->set_interactable(false);
}

}  // namespace Kestrova::UI::Game::GameScreen
