/*
 * Switches the tabs of the ranking window and fills their lists on demand. Each press handler goes
 * through SelectTab and then plays its view's intro. The milestone list is filled directly from
 * the repository, while the ranking goes through the LoadRanking coroutine, which waits for the
 * leaderboard fetch and then for the list to fill. _isLoadingRanking spans that whole coroutine,
 * and EndLoad clears it on both the failing and the completed path.
 */
#include "liveops/tournament/ui/ui_tournament_rank_controller.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "liveops/tournament/identity/network_user.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "liveops/tournament/ui/tournament_rank_fetch_throttle.hpp"

namespace Kestrova::UI::Menus::Tournament {

TournamentManager* UITournamentRankController::Manager() { return TournamentManager::Current(); }

int32_t UITournamentRankController::PointsForNextReward() const {
    const TournamentRankController* model = _rankController.get();
    // Without a leaderboard model the result is -1, which callers must tell apart from a real
    // number of points.
    return model ? model->PointsForNextReward() : -1;
}

void UITournamentRankController::OnLateEnable() {
    switch (DefaultScreen()) {
        case UITournamentScreen::Ranking: OnPressTournamentRanking(); break;
        case UITournamentScreen::MileStone: OnPressTournamentMileStone(); break;
        case UITournamentScreen::Clan: break;
    }
    DefaultScreen() = UITournamentScreen::Ranking;
}

void UITournamentRankController::SelectTab(UITabButton* tab, Engine::GameObject* view) {
    // Everything is hidden before the chosen view is shown, because that view may itself be in
    // _tabViews. A null tab still switches the views.
    for (const auto& object : _tabViews)
        if (object) object->SetActive(false);
    if (view) view->SetActive(true);
    if (!tab) return;
    // The group is enabled first; the other way round, the chosen tab would become pressable
    // again.
    UITabButton::EnableGroup(tab->Group());
    tab->SetInteractable(false);
    tab->SetSelected(true);
}

void UITournamentRankController::OnPressTournamentRanking() {
    UITournamentRankView* view = _rankView.get();
    if (UITabButton* tab = _tabRanking.get()) UITabButton::DisableGroup(tab->Group());
    SelectTab(_tabRanking.get(), view ? view->gameObject() : nullptr);
    if (view) view->AnimateIn();
    TournamentManager* manager = Manager();
    if (!manager || !view) return;
    if (!TournamentRankFetchThrottle::ShouldFetch(manager->RankUpdateTime(), !view->IsFilled(), gameObject()->activeInHierarchy()))
        return;
    // Marked when the load starts, not when it ends, so the throttle interval also covers the time
    // the fetch takes.
    TournamentRankFetchThrottle::MarkFetched();
    StartCoroutine(LoadRanking());
}

void UITournamentRankController::OnPressTournamentMileStone() {
    UITournamentRewardPerTierView* view = _milestonesView.get();
    SelectTab(_tabMilestones.get(), view ? view->gameObject() : nullptr);
    if (!view) return;
    view->AnimateIn();
    TournamentManager* manager = Manager();
    TournamentRewardRepository* repository = manager ? manager->RewardRepository() : nullptr;
    // A list that is already filled is kept, so reopening the tab only replays the intro.
    if (repository && !view->IsFilled()) view->PopulateRewardsList(repository->ScoreRewards());
}

void UITournamentRankController::OnPressTournamentClan() {
    UITournamentClanView* view = _clanView.get();
    SelectTab(_tabClanning.get(), view ? view->gameObject() : nullptr);
    if (view) view->AnimateIn();
}

void UITournamentRankController::EndLoad() {
    _isLoadingRanking = false;
    if (UITournamentRankView* view = _rankView.get()) view->RemoveLoadingItem();
}

Engine::IEnumerator UITournamentRankController::LoadRanking() {
    // A second load ends here while one is running. The flag is set before the first co_await, so
    // no other call can slip in between the test and the set.
    if (_isLoadingRanking) co_return;
    if (UITournamentRankView* view = _rankView.get()) view->ShowLoadingItem();
    _isLoadingRanking = true;
    co_await Engine::NextFrame{};

    TournamentManager* manager = Manager();
    TournamentRewardRepository* repository = manager ? manager->RewardRepository() : nullptr;
    if (!_rankController || !repository) {
        Engine::Debug::LogError("UITournamentRankController: no leaderboard model or reward repository to fill the ranking from", this);
        EndLoad();
        co_return;
    }
    // The rewards are taken into a local vector before the fetch, so the repository pointer isn't
    // needed once the coroutine has been suspended.
    std::vector<Engine::Ref<TournamentReward>> rewards = repository->Rewards();
    if (Engine::Coroutine fetch = _rankController->FetchPlayerRank()) co_await fetch;

    // The fetch can span many frames, so the manager, view and model are looked up again instead
    // of trusting what was there before. If one is gone, the list is left unfilled and the load
    // still ends properly.
    manager = Manager();
    UITournamentRankView* view = _rankView.get();
    TournamentRankController* model = _rankController.get();
    if (manager && view && model) {
        NetworkUser* identity = NetworkUser::Current();
        // The player's own row is built after the fetch, so it uses the manager's position and
        // score as they stand then. Without a network identity it gets a default flag.
        TournamentRankData player(manager->PlayerName(), manager->PlayerPosition(), manager->PlayerScore(),
                                  identity ? identity->FlagData() : FlagData());
        UITournamentRankView::Rows rows;
        for (const auto& [key, entry] : model->RankData()) rows.push_back(entry);
        const int32_t tier = model->CurrentRewardTier();
        // The last two arguments are the current reward tier and the one numbered just below it:
        // tier 3 passes 3 and 2.
        if (Engine::Coroutine fill = view->PopulateRewardList(std::move(rewards), std::move(rows), std::move(player), tier, tier - 1))
            co_await fill;
    }
    // Reached only after the fill has finished, so the loading row stays up until then.
    EndLoad();
}

}  // namespace Kestrova::UI::Menus::Tournament
