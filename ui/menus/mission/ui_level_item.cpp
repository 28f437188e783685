/*
 * Fills the detail panel from a level and the profile's region selection. UpdateUI places the
 * level in the selected list to decide the previous and next buttons, then writes the texts,
 * rewards and completed mark. SetIsLockedPng works apart from it and swaps the normal panel for
 * the locked picture.
 */
#include "ui/menus/mission/ui_level_item.hpp"

#include <algorithm>

#include "engine/localization/localization.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"

namespace Kestrova::UI::Menus {

void UILevelItem::SetIsLockedPng(bool value) {
    if (_lockedPng) {
        _lockedPng->SetActive(value);
        if (Engine::UI::Text* text = _lockedPng->GetComponentInChildren<Engine::UI::Text>(true)) {
            const User::Profile* profile = App::User();
            // Without a profile or a selected region this is false, so the text falls back to
            // "MissionLocked".
            const bool last = profile && profile->Regions().Selected() &&
                              profile->Regions().Selected() == profile->Regions().LastRegion();
            text->set_text(Engine::Localization::Get(last ? "ComingSoon" : "MissionLocked"));
        }
    }
    if (_normalPanel) _normalPanel->SetActive(!value);
}

std::pair<int, int> UILevelItem::PlaceInSelectedList(const LevelData& level) {
    const User::Profile* profile = App::User();
    const RegionData::LevelList* list = profile ? profile->Regions().SelectedLevelList() : nullptr;
    if (!list) return {-1, 0};
    const auto levels = list->UnlockedAndCompleted();
    // Matches by address: the level must be the very object the list holds, as a copy with equal
    // data is not found.
    const auto it = std::find(levels.begin(), levels.end(), &level);
    // The third of five levels gives {2, 5}; a level outside those five gives {-1, 5}.
    return {it == levels.end() ? -1 : static_cast<int>(it - levels.begin()), static_cast<int>(levels.size())};
}

std::string UILevelItem::NumberLine(const LevelData& level, const std::string& campaignKey, const std::string& repetitionKey,
                                    int listCount) {
    // These kinds show the coming run: after 3 wins the line says 4. A level without a map title
    // passes an empty one.
    if (level.IsRepetition() || level.IsDaily() || level.IsTimeEvent() || level.IsTournament())
        return Engine::Localization::Format(repetitionKey, {level.MapTitle().value_or(std::string()), level.NumberOfWins() + 1});
    // Number() counts from zero, so number 4 in a list of 20 is shown as 5 and 20.
    return Engine::Localization::Format(campaignKey, {level.Number() + 1, listCount});
}

void UILevelItem::UpdateUI(LevelData* level) {
    const User::Profile* profile = App::User();
    // Leaves the panel as it was, texts and visibility included, unless the selected region is
    // unlocked.
    if (!level || !profile || !profile->Regions().Selected() || !profile->Regions().Selected()->IsUnlocked()) return;
    _NowType = level->LevelType();
    const auto [place, count] = PlaceInSelectedList(*level);
    // With five levels, place 4 has no next (4 < 4 fails) and place 0 no previous. CanShowDropBtn
    // then turns both off for a repetition level.
    _missionNext = place < count - 1 ? CanShowDropBtn(level) : false;
    _missionPreview = place > 0 ? CanShowDropBtn(level) : false;
    if (_leftMissionBtn) _leftMissionBtn->set_interactable(_missionPreview);
    if (_rightMissionBtn) _rightMissionBtn->set_interactable(_missionNext);

    // The number line uses this list's own Count(), not the count of unlocked and completed levels
    // that limits the buttons.
    const RegionData::LevelList* list = profile->Regions().SelectedLevelList();
    if (_missionTypeLabelNumbers)
        _missionTypeLabelNumbers->set_text(
            NumberLine(*level, _missionTypeNumberText, _missionRepetitionLabelNumberText, list ? list->Count() : 0));
    if (_missionTitleLabel) _missionTitleLabel->set_text(level->Title());
    if (_missionDescriptionLabel) _missionDescriptionLabel->set_text(level->BriefMenus());
    if (_missionEnergyCostLabel) _missionEnergyCostLabel->set_text(std::to_string(level->EnergyCost()));

    const RewardsData::Info reward = level->MissionReward();
    if (_softCurrencyRewardLabel) _softCurrencyRewardLabel->set_text(HVFramework::Util::Utils::FormattedString(reward.SoftCurrency()));
    // A reward of zero hides its whole container, though the label is still written.
    if (_softCurrencyRewardContainer) _softCurrencyRewardContainer->SetActive(reward.SoftCurrency() > 0);
    if (_xpRewardLabel) _xpRewardLabel->set_text(Engine::Localization::Format(_xpRewardText, {reward.XP()}));
    if (_xpRewardContainer) _xpRewardContainer->SetActive(reward.XP() > 0);
    if (_missionCompletedObject) _missionCompletedObject->SetActive(level->IsCompleted());
    gameObject()->SetActive(true);
}

}  // namespace Kestrova::UI::Menus
