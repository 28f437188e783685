/*
 * Fills the milestone card once, in Start, from the player's score and the reward repository. Fill
 * finds the milestones on either side of the score, and from them come the reward groups, the bar
 * and the two score texts. Start has to store _repository before it calls Fill, which returns
 * without touching the card when the manager or the repository is absent.
 */
#include "liveops/tournament/ui/ui_tournament_mile_stone_card_view.hpp"

#include <algorithm>
#include <string>

#include "engine/localization/localization.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/tournament_manager.hpp"

namespace Kestrova::UI::Menus::Tournament {
namespace {
// An amount of zero or less hides the group and leaves its text as it was.
void ShowGroup(const Engine::Ref<Engine::GameObject>& group, const Engine::Ref<Engine::UI::Text>& text, int64_t amount,
               const std::string& shown) {
    if (!group) return;
    group->SetActive(amount > 0);
    if (amount > 0 && text) text->set_text(shown);
}
}  // namespace

// The card's first frame (Start runs just before it).
void UITournamentMileStoneCardView::Start() {
    TournamentManager* manager = TournamentManager::Current();
    if (manager) _repository = Engine::Ref<TournamentRewardRepository>(manager->RewardRepository());
    Fill();
}

void UITournamentMileStoneCardView::Fill() {
    TournamentManager* manager = TournamentManager::Current();
    if (!manager || !_repository) return;
    const int32_t s = manager->PlayerScore();
    const TournamentScoreReward prev = _repository->GetPreviousReward(s);
    // A null next means that no further milestone exists; b then falls back to a.
    const TournamentScoreReward* next = _repository->GetNextReward(s);
    const int32_t a = prev.Score();
    const int32_t b = next ? next->Score() : a;
    // A goal that is no step above the previous milestone leaves nothing to earn: a full bar, no reward.
    const bool reachable = next && b != a;
    const RewardsData::Info none;
    const RewardsData::Info& reward = reachable ? next->Currency() : none;
    ShowGroup(_energyGroup, _energyText, reward.Energy(), std::to_string(reward.Energy()));
    ShowGroup(_hardCurrecyGroup, _hardCurrencyText, reward.HardCurrency(), std::to_string(reward.HardCurrency()));
    ShowGroup(_softCurrencyGroup, _softCurrencyText, reward.SoftCurrency(),
              HVFramework::Util::Utils::FormattedString(reward.SoftCurrency()));
    if (_mileStoneSlider) {
        // The bar covers only the stretch between the two milestones: with a = 100, b = 300 and s
        // = 150 it shows 50 / 200 = 0.25. The reachable test also keeps b - a from being a zero
        // divisor.
        const float value = reachable ? static_cast<float>(static_cast<double>(s - a) / static_cast<double>(b - a)) : 1.0f;
        _mileStoneSlider->set_value(std::clamp(value, 0.0f, 1.0f));
    }
    // Past the last milestone the goal shown is that milestone's own score, so 1200 points after a
    // final 1000 are set against 1000.
    if (_mileStoneSilderValue) _mileStoneSilderValue->set_text(Engine::FormatText("{0:N0}/{1:N0}", {s, b}));
    if (_skullcoinText) _skullcoinText->set_text(Engine::Localization::Format(_skullCoinKey, {s}));
}

}  // namespace Kestrova::UI::Menus::Tournament
