/*
 * Switches the tournament window between its tab views and writes its labels and button states.
 * ShowRankingView and ShowRewardPerTierView take the same two steps: ShowTabView changes the
 * visible object, then SelectTab updates the tab buttons. The authored references are checked
 * before use, so a window with unassigned parts still updates the rest.
 */
#include "liveops/tournament/ui/ui_tournament.hpp"

#include <algorithm>
#include <cmath>

#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/timed/time_utils.hpp"
#include "liveops/tournament/ui/ui_tournament_mission_info_view.hpp"

namespace Kestrova::UI::Menus::Tournament {

void UITournamentBuyEnergyView::SetTitle(const std::string& text) {
    if (_labelTitle) _labelTitle->set_text(text);
}

void UITournamentClanView::AnimateIn() {
    if (_animation) _animation->Restart();
}

UITournamentMissionInfoView* UITournament::MissionView() const {
    return dynamic_cast<UITournamentMissionInfoView*>(_missionView.get());
}

void UITournament::SetIsStartMissionButtonEnabled(bool value) {
    if (_startMissionButton) _startMissionButton->set_interactable(value);
}

bool UITournament::IsStartMissionButtonEnabled() const { return _startMissionButton && _startMissionButton->interactable(); }

void UITournament::DisableTabs() {
    for (const auto& tab : _tabBtns)
        if (tab) tab->SetInteractable(false);
}

void UITournament::SelectTab(UITabButton* tab) {
    // The chosen tab cannot be pressed again while it is open, and the others become pressable,
    // which also undoes DisableTabs. With a null tab they all become pressable and the selection
    // stays as it was.
    for (const auto& other : _tabBtns)
        if (other) other->SetInteractable(other.get() != tab);
    if (tab) tab->SetSelected(true);
}

void UITournament::ShowTabView(Engine::GameObject* view) {
    // Hiding comes first because the view to show may itself be in _tabViews.
    for (const auto& object : _tabViews)
        if (object) object->SetActive(false);
    if (view) view->SetActive(true);
}

void UITournament::ShowRankingView() {
    ShowTabView(_rankView ? _rankView->gameObject() : nullptr);
    SelectTab(_tabRanking.get());
}

void UITournament::ShowRewardPerTierView() {
    ShowTabView(_rewardPerTierView ? _rewardPerTierView->gameObject() : nullptr);
    SelectTab(_tabReward.get());
}

// Changes the tab buttons only; the visible view stays as it is.
void UITournament::SetRankingTabEnabled() { SelectTab(_tabRanking.get()); }

void UITournament::SetTimeLeft(const std::string& text) {
    if (_labelTournamentTimeLeft) _labelTournamentTimeLeft->set_text(text);
}

void UITournament::SetZevadEreReturnLable(System::DateTime date) {
    // A return 5.9 hours away reads as 5 hours. One 0.4 hours away, or already past, is raised to
    // 1, and one 400 hours away is lowered to 360.
    const double hours = std::trunc((date - HVFramework::Core::AppDateTime::UtcNow()).TotalHours());
    const double clamped = std::clamp(hours, 1.0, 360.0);
    if (!_labelZevadEreReturnLabel) return;
    _labelZevadEreReturnLabel->gameObject()->SetActive(true);
    _labelZevadEreReturnLabel->set_text(Engine::Localization::Format(
        _zevadEreReturnKey, {TimeUtils::FormatTimeSpanShorter(System::TimeSpan::FromHours(clamped))}));
}

void UITournament::OnChangedDifficulty(int32_t difficulty, int32_t maxDifficulty) {
    // maxDifficulty is the highest index, not a count. With three difficulties it is 2, so 0
    // blocks the decrease button and 2 blocks the increase button.
    if (_buttonDecreaseDifficutly) _buttonDecreaseDifficutly->set_interactable(difficulty > 0);
    if (_buttonIncreaseDifficulty) _buttonIncreaseDifficulty->set_interactable(difficulty < maxDifficulty);
}

}  // namespace Kestrova::UI::Menus::Tournament
