/*
 * Builds one row per score milestone and scrolls to the player's next one. Populate stores that
 * milestone's index in scoreIndex, marks the matching row, and a frame later calls
 * SetScrollPosition, which reads the same index. OnEnable reuses it to restore the position
 * without a new fill.
 */
#include "liveops/tournament/ui/ui_tournament_reward_per_tier_view.hpp"

#include "engine/core/log.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/tournament_manager.hpp"

namespace Kestrova::UI::Menus::Tournament {

namespace {
// Null both when there is no current manager and when the manager has no repository.
TournamentRewardRepository* Repository() {
    TournamentManager* manager = TournamentManager::Current();
    return manager ? manager->RewardRepository() : nullptr;
}
}  // namespace

Engine::Coroutine UITournamentRewardPerTierView::PopulateRewardsList(std::vector<TournamentScoreReward> rewards) {
    return StartCoroutine(Populate(std::move(rewards)));
}

// Takes the list by value, so the coroutine owns it across its wait and can write Index into it
// without touching the caller's copy.
Engine::IEnumerator UITournamentRewardPerTierView::Populate(std::vector<TournamentScoreReward> rewards) {
    TournamentManager* manager = TournamentManager::Current();
    TournamentRewardRepository* repository = Repository();
    const auto last = static_cast<int32_t>(rewards.size()) - 1;
    // Without a manager or repository the last milestone is marked as next; for an empty list that
    // is -1.
    scoreIndex = manager && repository ? repository->GetNextRewardIndex(manager->PlayerScore()) : last;
    _tierListItems.emplace();
    Engine::GameObject* original = _listItemInstance.get();
    if (!original) Engine::Debug::LogError("UITournamentRewardPerTierView: no row template (_listItemInstance)");
    // Runs from the highest index down, and _tierListItems keeps that order. Without a template no
    // row is made, but the scroll step still runs.
    for (int32_t i = last; i >= 0 && original; --i) {
        Engine::GameObject* copy = Engine::Instantiate(original, _grid.get());
        auto* row = copy->GetComponent<UITournamentRewardPerTierListItem>();
        TournamentScoreReward& reward = rewards[static_cast<size_t>(i)];
        reward.Index = i;
        if (row) {
            row->SetRewardData(reward);
            row->SetIsPlayerTier(i == scoreIndex);
            _tierListItems->emplace_back(row);
        }
        Engine::Transform* placed = copy->transform();
        placed->set_localPosition({0, 0, 0});
        placed->set_localRotation(Engine::Quaternion::identity());
        placed->set_localScale({1, 1, 1});
        copy->SetActive(true);
    }
    // The new rows get a frame to be laid out before the scroll position is applied to them.
    co_await Engine::NextFrame{};
    SetScrollPosition();
}

void UITournamentRewardPerTierView::SetScrollPosition() {
    Engine::UI::ScrollRect* scroll = _scroll.get();
    if (!scroll) return;
    TournamentRewardRepository* repository = Repository();
    // The count comes from the repository, not from the rows built. With 10 milestones and
    // scoreIndex 2 the position is 3 / 10 = 0.3.
    const size_t count = repository ? repository->ScoreRewards().size() : 0;
    // No milestones: the top, rather than a division by zero.
    const float position = count == 0 ? 1.0f : static_cast<float>(scoreIndex + 1) / static_cast<float>(count);
    Engine::Vector2 now = scroll->normalizedPosition();
    // Only the vertical part changes; the horizontal position is written back as read.
    scroll->set_normalizedPosition({now.x, position});
}

void UITournamentRewardPerTierView::OnEnable() {
    if (IsFilled()) SetScrollPosition();
}

void UITournamentRewardPerTierView::AnimateIn() {
    if (Engine::Tween* tween = _tween.get()) tween->Restart();
}

std::vector<UITournamentRewardPerTierListItem*> UITournamentRewardPerTierView::Rows() const {
    std::vector<UITournamentRewardPerTierListItem*> rows;
    if (_tierListItems)
        for (const auto& row : *_tierListItems)
            if (row) rows.push_back(row.get());
    return rows;
}

}  // namespace Kestrova::UI::Menus::Tournament
