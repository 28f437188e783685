/*
 * Runs a scrolling ranking list: it builds rows from templates, keeps a pinned copy of the
 * player's row in step with scrolling, and turns a long pull into a refresh event. AddRankItem
 * fills both the player's row and the pinned copy, and scroll changes then compare that row with
 * the viewport to place or hide the copy. Dragging sets a flag that Update polls for the hint, and
 * OnEndDrag decides whether to refresh. The interactable flag gates the drag path and is switched
 * off while the list is loading.
 */
#include "liveops/tournament/ui/ui_multiplayer_ranking_behaviour.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

namespace Kestrova::UI::Menus {

namespace {
// Clears the local placement a copy may bring from its template, so authored offsets, rotation or
// scale do not show in the list.
void ResetPlacement(Engine::Transform* t) {
    t->set_localPosition({0, 0, 0});
    t->set_localRotation(Engine::Quaternion::identity());
    t->set_localScale({1, 1, 1});
}
}  // namespace

void UIMultiplayerRankingBehaviour::Awake() {
    ShowUpdateButton(false);
    if (Engine::UI::ScrollRect* scroll = _scrollView.get())
        _scrollChanged = scroll->onValueChanged.Subscribe([this](Engine::Vector2) { OnScrollChanged(); });
}

void UIMultiplayerRankingBehaviour::OnDestroy() { _scrollChanged.Disconnect(); }

void UIMultiplayerRankingBehaviour::SetInteractable(bool value) {
    if (value == _interactable) return;
    _interactable = value;
    if (Engine::UI::ScrollRect* scroll = _scrollView.get()) {
        scroll->vertical = value;
        // Without this, leftover scroll momentum could keep moving the content after scrolling is
        // switched off.
        if (!value) scroll->set_velocity({});
    }
    // With the flag cleared, Update stops driving the hint for the drag in progress.
    if (!value) _isDragging = false;
}

void UIMultiplayerRankingBehaviour::ShowUpdateButton(bool show) {
    if (Engine::GameObject* retry = _retryButton.get()) retry->SetActive(show);
}

void UIMultiplayerRankingBehaviour::ClearList() {
    if (Tournament::UITournamentRankListItem* pinned = _playerListItemAnchored.get()) pinned->gameObject()->SetActive(false);
    ShowUpdateButton(false);
    if (Engine::Transform* grid = _grid.get()) {
        // The children are held in a separate vector, so destroying rows cannot disturb the loop.
        const std::vector<Engine::Transform*> rows = grid->children();
        for (Engine::Transform* row : rows) Engine::Destroy(row->gameObject());
    }
    // Until another player row is added, a scroll change finds no row and treats it as lying below
    // the view.
    _playerListItem = {};
}

Engine::GameObject* UIMultiplayerRankingBehaviour::AddToGrid(const Engine::GameObject* original, const char* field) {
    if (!original) {
        Engine::Debug::LogError(std::string("UIMultiplayerRankingBehaviour: no row template (") + field + ")", this);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(original, _grid.get());
    ResetPlacement(copy->transform());
    return copy;
}

Tournament::UITournamentRankListItem* UIMultiplayerRankingBehaviour::AddRankItem(const IRankingInfo& data, bool isPlayer,
                                                                               bool showScore) {
    Engine::GameObject* copy = AddToGrid(_playerRankListItemInstance.get(), "_playerRankListItemInstance");
    if (!copy) return nullptr;
    auto* row = copy->GetComponent<Tournament::UITournamentRankListItem>();
    const std::string rankFormat = Engine::Localization::Get(_rankFormatKey);
    const std::string scoreFormat = Engine::Localization::Get(_scoreFormatKey);
    if (row) {
        row->SetRankData(data, rankFormat, scoreFormat, 0, showScore);
        row->SetPlayerItemEnabled(isPlayer);
    }
    copy->SetActive(true);
    if (isPlayer && row) {
        _playerListItem = Engine::Ref<Tournament::UITournamentRankListItem>(row);
        // The pinned copy gets the same data and formats as the row. It is filled only if
        // AddAnchoredItem has already run; a copy made later stays unfilled until the next player
        // row.
        if (Tournament::UITournamentRankListItem* pinned = _playerListItemAnchored.get()) {
            pinned->SetRankData(data, rankFormat, scoreFormat, 0, showScore);
            pinned->SetPlayerItemEnabled(true);
        }
    }
    return row;
}

void UIMultiplayerRankingBehaviour::AddIntervalItem() {
    if (Engine::GameObject* gap = AddToGrid(_listItemInterval.get(), "_listItemInterval")) gap->SetActive(true);
}

void UIMultiplayerRankingBehaviour::AddAnchoredItem() {
    const Engine::GameObject* original = _playerRankListItemInstance.get();
    Engine::UI::ScrollRect* scroll = _scrollView.get();
    if (!original || !scroll) return;
    // The parent is the scroll view and not the grid, so the copy is not among the rows ClearList
    // destroys. It starts inactive and far away until UpdatePlayerAnchoredItem places it.
    Engine::GameObject* copy = Engine::Instantiate(original, scroll->transform());
    copy->SetActive(false);
    copy->transform()->set_localScale({1, 1, 1});
    copy->transform()->set_position({9999, 9999, 9999});
    _playerListItemAnchored = Engine::Ref<Tournament::UITournamentRankListItem>(
        copy->GetComponent<Tournament::UITournamentRankListItem>());
}

void UIMultiplayerRankingBehaviour::OnScrollChanged() {
    Engine::UI::ScrollRect* scroll = _scrollView.get();
    if (!scroll) return;
    Engine::Vector3 corners[4];
    Engine::UI::GetWorldCorners(dynamic_cast<Engine::RectTransform*>(scroll->transform()), corners);
    const float bottom = corners[0].y;
    const float top = corners[1].y;
    Tournament::UITournamentRankListItem* row = _playerListItem.get();
    // A UI node's place is its pivot's place on the screen (the engine keeps no world position for it).
    const auto* rowRect = row ? dynamic_cast<const Engine::RectTransform*>(row->transform()) : nullptr;
    const float rowY = rowRect ? Engine::UI::FrameOf(rowRect).origin.y : 0.0f;
    // With edges at 100 and 700, a row at 60 pins the copy to the bottom, 750 pins it to the top,
    // and 400 hides it while keeping the last side. A missing row counts as below.
    if (!rowRect || rowY < bottom)
        UpdatePlayerAnchoredItem(true, ActiveItemPosition::Bottom);
    else if (rowY > top)
        UpdatePlayerAnchoredItem(true, ActiveItemPosition::Top);
    else
        UpdatePlayerAnchoredItem(false, _currentPosition);
}

void UIMultiplayerRankingBehaviour::UpdatePlayerAnchoredItem(bool enabled, ActiveItemPosition position) {
    Tournament::UITournamentRankListItem* pinned = _playerListItemAnchored.get();
    if (!pinned) return;
    _currentPosition = position;
    Engine::GameObject* copy = pinned->gameObject();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(copy->transform())) {
        const bool top = position == ActiveItemPosition::Top;
        // The pivot set below is on the copy's lower edge, so a y scale of -1 makes a 120-unit row
        // reach 120 units down from the top edge instead of up past it.
        const Engine::Vector3 scale = top ? Engine::Vector3{1, -1, 1} : Engine::Vector3{1, 1, 1};
        rect->set_pivot({0.5f, 0.0f});
        rect->set_anchorMin({0.0f, top ? 1.0f : 0.0f});
        rect->set_anchorMax({1.0f, top ? 1.0f : 0.0f});
        rect->set_localScale(scale);
        rect->anchoredPosition = {0, 0};
        if (Engine::Transform* container = rect->Find("Container")) container->set_localScale(scale);
    }
    if (copy->activeSelf() != enabled) copy->SetActive(enabled);
}

void UIMultiplayerRankingBehaviour::ShowLoadingItem() {
    Engine::GameObject* loading = AddToGrid(_listItemLoading.get(), "_listItemLoading");
    if (loading) {
        // RemoveLoadingItem looks only at the first child, so the loading row has to stand there.
        loading->transform()->SetAsFirstSibling();
        loading->SetActive(true);
    }
    SetInteractable(false);
}

void UIMultiplayerRankingBehaviour::RemoveLoadingItem() {
    Engine::Transform* grid = _grid.get();
    if (grid && grid->childCount() > 0) {
        Engine::GameObject* first = grid->GetChild(0)->gameObject();
        // The name test spares a real row when no loading row is present; a substring match still
        // works if the copy's name has extra text around it.
        if (first->name().find(kLoadingItemName) != std::string::npos) Engine::Destroy(first);
    }
    // Scrolling comes back even when no loading row was found, matching ShowLoadingItem, which
    // stops it even without a template.
    SetInteractable(true);
}

bool UIMultiplayerRankingBehaviour::PulledPastThreshold() const {
    Engine::UI::ScrollRect* scroll = _scrollView.get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    // With a start of 0 and a threshold of -80, a y of -100 passes and exactly -80 does not.
    // Without content the answer is false.
    return content && content->anchoredPosition.y - _startYPos < _dragUpdateTreshold;
}

void UIMultiplayerRankingBehaviour::SetHintVisible(bool visible) {
    Engine::GameObject* hint = _reloadMaskRoot.get();
    // Update calls this every frame of a drag; leaving when nothing changes keeps the tween from
    // restarting each time.
    if (!hint || hint->activeSelf() == visible) return;
    hint->SetActive(visible);
    if (visible)
        if (auto* tween = hint->GetComponent<Engine::Tween>()) {
            tween->Rewind();
            tween->PlayForward();
        }
}

void UIMultiplayerRankingBehaviour::OnBeginDrag(Engine::UI::PointerEventData&) {
    if (_interactable) _isDragging = true;
}

void UIMultiplayerRankingBehaviour::OnDrag(Engine::UI::PointerEventData&) {}

void UIMultiplayerRankingBehaviour::Update() {
    if (_isDragging) SetHintVisible(PulledPastThreshold());
}

void UIMultiplayerRankingBehaviour::OnEndDrag(Engine::UI::PointerEventData&) {
    _isDragging = false;
    // If the list was locked during the drag, letting go raises no refresh.
    if (!_interactable) return;
    SetHintVisible(false);
    // The pull has to be tested before the content is moved back to zero, since the test reads
    // that same position.
    if (!PulledPastThreshold()) return;
    if (Engine::RectTransform* content = _scrollView ? _scrollView->content() : nullptr) content->anchoredPosition = {0, 0};
    // Raised last, so handlers find the drag over and the content already back in place.
    OnDragUpdateList.Invoke();
}

}  // namespace Kestrova::UI::Menus
