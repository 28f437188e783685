#pragma once
// Kestrova::UI::Menus::UIMultiplayerRankingBehaviour: the base of the ranking lists: a scroll view
// over a vertical layout of rows, a loading row, a retry button, pull-to-refresh, and a pinned copy of
// the player's own row that shows at the bottom or the top edge while the player's row is scrolled out
// of sight (at the top it hangs below the edge with its content upright: the copy and its child
// "Container" are both mirrored vertically).
//
// Pull to refresh: a drag starts only while Interactable. While dragging, the hint ("_reloadMaskRoot")
// shows while the content's anchored y less "_startYPos" is below "_dragUpdateTreshold" (-80 units);
// its tween replays each time it appears. A drag ending past the threshold puts the content back at
// zero and raises OnDragUpdateList (the home window refreshes the leaderboard on it).
//
// Authored: "_scrollView", "_grid" (the layout holding the rows), the row templates
// "_listItemInstance" (reward tier), "_playerRankListItemInstance" (leaderboard row, a
// UITournamentRankListItem), "_listItemInterval" (gap row), "_listItemLoading" (loading row; its name
// holds "Loading Item"), "_retryButton", "_reloadMaskRoot", "_labelTimeLeft", the keys
// "_scoreFormatKey" ({0} points), "_rankFormatKey" ({0} rank), "_tournamentTimeLeftKey" ({0} time
// left), "_startYPos", "_dragUpdateTreshold".
#include <cstdint>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "liveops/tournament/ranking/i_ranking_info.hpp"
#include "liveops/tournament/ui/ui_tournament_rank_list_item.hpp"

namespace Kestrova::UI::Menus {

class UIMultiplayerRankingBehaviour : public Engine::Behaviour,
                                      public Engine::UI::IBeginDragHandler,
                                      public Engine::UI::IDragHandler,
                                      public Engine::UI::IEndDragHandler {
public:
    enum class ActiveItemPosition : int32_t { Top = 0, Bottom = 1 };
    static constexpr const char* kLoadingItemName = "Loading Item";

    Engine::Event<> OnDragUpdateList;

    bool Interactable() const { return _interactable; }
    // A new value: true lets the list scroll vertically, false stops it and any drag.
    void SetInteractable(bool value);
    // Hides the pinned copy and the retry button, destroys every row and forgets the player's row.
    virtual void ClearList();
    void ShowUpdateButton(bool show);
    // Pins the copy at a side (when it exists) and shows or hides it.
    virtual void UpdatePlayerAnchoredItem(bool enabled, ActiveItemPosition position);
    // The loading row first in the list (the list stops scrolling), and its removal.
    void ShowLoadingItem();
    void RemoveLoadingItem();

    Tournament::UITournamentRankListItem* PlayerListItem() const { return _playerListItem.get(); }
    Tournament::UITournamentRankListItem* PlayerListItemAnchored() const { return _playerListItemAnchored.get(); }
    ActiveItemPosition CurrentPosition() const { return _currentPosition; }
    Engine::Transform* Grid() const { return _grid.get(); }
    bool IsDragging() const { return _isDragging; }

    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnEndDrag(Engine::UI::PointerEventData& e) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(auto& t) {
        t.Field("_scrollView", &UIMultiplayerRankingBehaviour::_scrollView)
            .Field("_grid", &UIMultiplayerRankingBehaviour::_grid)
            .Field("_listItemInstance", &UIMultiplayerRankingBehaviour::_listItemInstance)
            .Field("_playerRankListItemInstance", &UIMultiplayerRankingBehaviour::_playerRankListItemInstance)
            .Field("_listItemInterval", &UIMultiplayerRankingBehaviour::_listItemInterval)
            .Field("_listItemLoading", &UIMultiplayerRankingBehaviour::_listItemLoading)
            .Field("_retryButton", &UIMultiplayerRankingBehaviour::_retryButton)
            .Field("_reloadMaskRoot", &UIMultiplayerRankingBehaviour::_reloadMaskRoot)
            .Field("_labelTimeLeft", &UIMultiplayerRankingBehaviour::_labelTimeLeft)
            .Field("_scoreFormatKey", &UIMultiplayerRankingBehaviour::_scoreFormatKey)
            .Field("_rankFormatKey", &UIMultiplayerRankingBehaviour::_rankFormatKey)
            .Field("_tournamentTimeLeftKey", &UIMultiplayerRankingBehaviour::_tournamentTimeLeftKey)
            .Field("_startYPos", &UIMultiplayerRankingBehaviour::_startYPos)
            .Field("_dragUpdateTreshold", &UIMultiplayerRankingBehaviour::_dragUpdateTreshold);
    }

protected:
    // Makes the hidden pinned copy under the scroll view.
    void AddAnchoredItem();
    // A leaderboard row at the end of the list; the player's row is remembered and copied to the pin.
    Tournament::UITournamentRankListItem* AddRankItem(const IRankingInfo& data, bool isPlayer, bool showScore);
    // A gap row at the end of the list.
    void AddIntervalItem();
    // A copy of `original` at the end of the grid, placed at the origin with unit scale; none without
    // a template (one error line names the field).
    Engine::GameObject* AddToGrid(const Engine::GameObject* original, const char* field);

    Engine::Ref<Engine::UI::ScrollRect> _scrollView;
    Engine::Ref<Engine::Transform> _grid;
    Engine::Ref<Engine::GameObject> _listItemInstance;
    Engine::Ref<Engine::GameObject> _playerRankListItemInstance;
    Engine::Ref<Engine::GameObject> _listItemInterval;
    Engine::Ref<Engine::GameObject> _listItemLoading;
    Engine::Ref<Engine::GameObject> _retryButton;
    Engine::Ref<Engine::GameObject> _reloadMaskRoot;
    Engine::Ref<Engine::UI::Text> _labelTimeLeft;
    std::string _scoreFormatKey;
    std::string _rankFormatKey;
    std::string _tournamentTimeLeftKey;
    Engine::Ref<Tournament::UITournamentRankListItem> _playerListItemAnchored;
    Engine::Ref<Tournament::UITournamentRankListItem> _playerListItem;
    ActiveItemPosition _currentPosition = ActiveItemPosition::Bottom;
    float _startYPos = 0.0f;
    bool _isDragging = false;
    float _dragUpdateTreshold = -80.0f;  // canvas units
    bool _interactable = true;

private:
    // Pins or hides the copy by where the player's row stands against the viewport's edges.
    void OnScrollChanged();
    // The content's pull below its resting place is past the threshold.
    bool PulledPastThreshold() const;
    void SetHintVisible(bool visible);

    Engine::Connection _scrollChanged;
};

}  // namespace Kestrova::UI::Menus

