#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentRewardPerTierView: the week's score milestones as a list,
// the lowest milestone at the top and the highest at the bottom, the player's next milestone marked.
// After a fill, and whenever the view is enabled while filled, the list scrolls to the player's next
// milestone: vertical position (next index + 1) / (milestones in the repository).
//
// Choice: with no milestones in the repository that position would divide by zero; the list then
// scrolls to the top.
//
// Authored: "_listItemInstance" (row template, a UITournamentRewardPerTierListItem), "_grid" (the
// vertical layout holding the rows), "_scroll" (scroll view), "_tween" (intro animation).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "liveops/tournament/rewards/tournament_score_reward.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_per_tier_list_item.hpp"

namespace Kestrova::UI::Menus::Tournament {

class UITournamentRewardPerTierView : public Engine::Behaviour {
public:
    bool IsFilled() const { return _tierListItems && !_tierListItems->empty(); }
    // Makes one row per milestone, from the last one up to the first; ends a frame later with the
    // scroll position set. Runs on this view (it stops with it).
    Engine::Coroutine PopulateRewardsList(std::vector<TournamentScoreReward> rewards);
    void AnimateIn();
    int32_t ScoreIndex() const { return scoreIndex; }
    // The rows in list order (top first); empty before the first fill.
    std::vector<UITournamentRewardPerTierListItem*> Rows() const;

    void OnEnable() override;

    static void Reflect(auto& t) {
        t.Field("_listItemInstance", &UITournamentRewardPerTierView::_listItemInstance)
            .Field("_grid", &UITournamentRewardPerTierView::_grid)
            .Field("_scroll", &UITournamentRewardPerTierView::_scroll)
            .Field("_tween", &UITournamentRewardPerTierView::_tween);
        t.Method("AnimateIn", &UITournamentRewardPerTierView::AnimateIn);
    }

private:
    Engine::IEnumerator Populate(std::vector<TournamentScoreReward> rewards);
    void SetScrollPosition();

    Engine::Ref<Engine::GameObject> _listItemInstance;
    Engine::Ref<Engine::Transform> _grid;
    Engine::Ref<Engine::UI::ScrollRect> _scroll;
    Engine::Ref<Engine::Tween> _tween;
    std::optional<std::vector<Engine::Ref<UITournamentRewardPerTierListItem>>> _tierListItems;
    int32_t scoreIndex = 0;
};

}  // namespace Kestrova::UI::Menus::Tournament
