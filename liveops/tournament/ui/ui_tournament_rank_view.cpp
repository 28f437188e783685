/*
 * Builds the ranking list in a coroutine and keeps the countdown label current. PopulateRewardList
 * starts Populate, which empties the list, waits a frame, then adds for each tier its reward row
 * followed by the entries whose RewardIndex equals that tier's Index. The tier rows are remembered
 * in _listItems, which IsFilled and TierRows read and ClearList drops. A weapon picked in a tier
 * row travels through OpenArsenal to the host window.
 */
#include "liveops/tournament/ui/ui_tournament_rank_view.hpp"

#include <set>

#include "engine/localization/localization.hpp"
#include "game/state/timed/time_utils.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "liveops/tournament/ui/i_tournament_rank_host.hpp"

namespace Kestrova::UI::Menus::Tournament {

namespace {
// Ranks up to this one see the points of every row.
constexpr int32_t kLastRankShowingAllScores = 12;
// Without the top ranks' view, the first sections hide their rows' points.
constexpr int32_t kSectionsWithoutScores = 3;
}  // namespace

// Null when no controller is set or when the component does not implement the host interface, so
// callers check the result.
ITournamentRankHost* UITournamentRankView::Host() const {
    return dynamic_cast<ITournamentRankHost*>(_tournamentController.get());
}

// The zero delay fills the label at once instead of leaving the authored text up for the first
// second.
void UITournamentRankView::Start() {
    InvokeRepeating([this] { UpdateTimer(); }, 0.0f, 1.0f, "UpdateTimer");
}

void UITournamentRankView::UpdateTimer() {
    Engine::UI::Text* label = _labelTimeLeft.get();
    TournamentManager* manager = TournamentManager::Current();
    if (!label || !manager) return;
    label->set_text(Engine::Localization::Format(_tournamentTimeLeftKey,
                                                 {TimeUtils::FormatTimeSpanShorter(manager->TournamentTimeLeft())}));
}

void UITournamentRankView::AnimateIn() {
    if (Engine::Tween* tween = _tween.get()) tween->Restart();
}

void UITournamentRankView::OpenArsenal(WeaponDatas::WeaponData* weapon) {
    if (!weapon) return;
    if (ITournamentRankHost* host = Host()) host->ViewWeaponDetailOnArsenal(weapon);
}

// Resetting to no value makes IsFilled false and TierRows empty until Populate creates the vector
// again.
void UITournamentRankView::ClearList() {
    UIMultiplayerRankingBehaviour::ClearList();
    _listItems.reset();
}

std::vector<UITournamentRewardPerRankListItem*> UITournamentRankView::TierRows() const {
    std::vector<UITournamentRewardPerRankListItem*> rows;
    if (_listItems)
        for (const auto& row : *_listItems)
            if (row) rows.push_back(row.get());
    return rows;
}

// The lists are moved into the coroutine's own parameters because it goes on running after this
// call has returned.
Engine::Coroutine UITournamentRankView::PopulateRewardList(std::vector<Engine::Ref<TournamentReward>> rewards, Rows rankData,
                                                           TournamentRankData playerData, int32_t currentRewardTier,
                                                           int32_t nextRewardTier) {
    return StartCoroutine(Populate(std::move(rewards), std::move(rankData), std::move(playerData), currentRewardTier,
                                   nextRewardTier));
}

Engine::IEnumerator UITournamentRankView::Populate(std::vector<Engine::Ref<TournamentReward>> rewards, Rows rankData,
                                                   TournamentRankData playerData, int32_t currentRewardTier,
                                                   int32_t nextRewardTier) {
    // Rank 12 shows all points, 13 does not; the lower bound keeps an unranked 0 from counting as
    // a top rank.
    const bool showTopRankScores = playerData.Rank() >= 1 && playerData.Rank() <= kLastRankShowingAllScores;
    ClearList();
    co_await Engine::NextFrame{};

    // Indices of entries not yet listed. Each is erased once placed, so two tiers with the same
    // Index cannot list an entry twice.
    std::set<size_t> pending;
    for (size_t j = 0; j < rankData.size(); ++j) pending.insert(j);
    _listItems.emplace();

    const ITournamentRankHost* host = Host();
    int32_t points = host ? host->PointsForNextReward() : -1;
    if (points == -1 && nextRewardTier == -2) {
        // No tier yet: the last tier is the next one, a single point away.
        points = 1;
        // With 5 tiers this marks index 4. With no tiers it gives -1, and the loop below has
        // nothing to mark.
        nextRewardTier = static_cast<int32_t>(rewards.size()) - 1;
    }
    if (!_playerListItemAnchored) AddAnchoredItem();

    // A gap marker seen and not yet shown: its row goes just before the next row listed after it.
    std::set<size_t> shownGaps;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const TournamentReward* reward = rewards[i].get();
        const auto tier = static_cast<int32_t>(i);
        if (Engine::GameObject* copy = AddToGrid(_listItemInstance.get(), "_listItemInstance")) {
            if (auto* row = copy->GetComponent<UITournamentRewardPerRankListItem>()) {
                row->Setup();
                row->SetRewardData(reward, tier == currentRewardTier, tier == nextRewardTier, points);
                _listItems->emplace_back(row);
            }
            copy->SetActive(true);
        }
        // A null reward still gets its row, but has no Index to match entries against.
        if (!reward) continue;
        // Starts empty for each tier, so a marker with no row after it in one section is found
        // again in the next. With ranks 1, 2, 3, an empty entry and 57, where 57 belongs to the
        // third tier, the first two tiers pass the marker unused and the third puts the gap row
        // just before 57.
        std::optional<size_t> openGap;
        for (size_t j = 0; j < rankData.size(); ++j) {
            const IRankingInfo* entry = rankData[j].get();
            if (!entry) {
                if (!shownGaps.count(j)) openGap = j;
                continue;
            }
            if (entry->Rank() < 0) continue;
            if (!pending.count(j) || entry->RewardIndex() != reward->Index) continue;
            if (openGap) {
                AddIntervalItem();
                shownGaps.insert(*openGap);
                openGap.reset();
            }
            const bool isPlayer = entry->Rank() == playerData.Position();
            // Tiers count from 0, so the fourth section is the first to show points to a player
            // outside the top ranks.
            AddRankItem(*entry, isPlayer, showTopRankScores || tier >= kSectionsWithoutScores);
            pending.erase(j);
        }
    }
    if (playerData.Position() <= 0) AddRankItem(playerData, true, true);
    co_await Engine::NextFrame{};
}

}  // namespace Kestrova::UI::Menus::Tournament
