#pragma once
// Kestrova::UI::Menus::UILevelItem: the selected level's detail panel on the map: title, briefing,
// number line, energy cost, rewards, completed mark, the previous and next buttons (among the selected
// list's unlocked and completed levels; never for repetition levels), and the locked picture of a
// locked region ("ComingSoon" on the last region, "MissionLocked" elsewhere).
//
// Authored: "_missionTitleLabel", "_missionDescriptionLabel", "_missionTypeLabelNumbers",
// "_missionTypeNumberText", "_missionRepetitionLabelNumberText", "_missionCompletedObject",
// "_missionEnergyCostLabel", "_softCurrencyRewardLabel", "_xpRewardText", "_xpRewardLabel",
// "_softCurrencyRewardContainer", "_xpRewardContainer", "_lockedPng", "_normalPanel",
// "_leftMissionBtn", "_rightMissionBtn".
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/state/levels/level_data.hpp"

namespace Kestrova::UI::Menus {

class UILevelItem : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_missionTitleLabel", &UILevelItem::_missionTitleLabel)
            .Field("_missionDescriptionLabel", &UILevelItem::_missionDescriptionLabel)
            .Field("_missionTypeLabelNumbers", &UILevelItem::_missionTypeLabelNumbers)
            .Field("_missionTypeNumberText", &UILevelItem::_missionTypeNumberText)
            .Field("_missionRepetitionLabelNumberText", &UILevelItem::_missionRepetitionLabelNumberText)
            .Field("_missionCompletedObject", &UILevelItem::_missionCompletedObject)
            .Field("_missionEnergyCostLabel", &UILevelItem::_missionEnergyCostLabel)
            .Field("_softCurrencyRewardLabel", &UILevelItem::_softCurrencyRewardLabel)
            .Field("_xpRewardText", &UILevelItem::_xpRewardText)
            .Field("_xpRewardLabel", &UILevelItem::_xpRewardLabel)
            .Field("_softCurrencyRewardContainer", &UILevelItem::_softCurrencyRewardContainer)
            .Field("_xpRewardContainer", &UILevelItem::_xpRewardContainer)
            .Field("_lockedPng", &UILevelItem::_lockedPng)
            .Field("_normalPanel", &UILevelItem::_normalPanel)
            .Field("_leftMissionBtn", &UILevelItem::_leftMissionBtn)
            .Field("_rightMissionBtn", &UILevelItem::_rightMissionBtn);
    }

    void UpdateUI(LevelData* selectedLevel);
    bool IsLockedPng() const { return _lockedPng && _lockedPng->activeSelf(); }
    void SetIsLockedPng(bool value);
    // The level exists and is not a repetition level.
    static bool CanShowDropBtn(const LevelData* level) { return level && !level->IsRepetition(); }
    // The number line of a level: repetition, daily, time-event and tournament levels name their map and
    // run, the others their place in the list.
    static std::string NumberLine(const LevelData& level, const std::string& campaignKey, const std::string& repetitionKey,
                                  int listCount);
    // The level's place among the list's unlocked and completed levels (-1 when absent), and that count.
    static std::pair<int, int> PlaceInSelectedList(const LevelData& level);

    bool MissionNext() const { return _missionNext; }
    bool MissionPreview() const { return _missionPreview; }

private:
    Engine::Ref<Engine::UI::Text> _missionTitleLabel;
    Engine::Ref<Engine::UI::Text> _missionDescriptionLabel;
    Engine::Ref<Engine::UI::Text> _missionTypeLabelNumbers;
    std::string _missionTypeNumberText;
    std::string _missionRepetitionLabelNumberText;
    Engine::Ref<Engine::GameObject> _missionCompletedObject;
    Engine::Ref<Engine::UI::Text> _missionEnergyCostLabel;
    Engine::Ref<Engine::UI::Text> _softCurrencyRewardLabel;
    std::string _xpRewardText;
    Engine::Ref<Engine::UI::Text> _xpRewardLabel;
    Engine::Ref<Engine::GameObject> _softCurrencyRewardContainer;
    Engine::Ref<Engine::GameObject> _xpRewardContainer;
    Engine::Ref<Engine::GameObject> _lockedPng;
    Engine::Ref<Engine::GameObject> _normalPanel;
    Engine::Ref<Engine::UI::Button> _leftMissionBtn;
    Engine::Ref<Engine::UI::Button> _rightMissionBtn;
    LevelData::Type _NowType = LevelData::Type::Normal;
    bool _missionNext = true;
    bool _missionPreview = true;
};

}  // namespace Kestrova::UI::Menus
