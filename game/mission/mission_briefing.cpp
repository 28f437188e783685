/*
 * Fills in each text on first request and keeps it, so a text authored in the scene wins over a
 * created one.
 */
#include "game/mission/mission_briefing.hpp"

#include "game/mission/level_controller.hpp"
#include "game/state/levels/level_data.hpp"

const std::string& MissionBriefing::MissionCode() {
    // Without a level the code stays empty and the next call tries again.
    if (_missionCode.empty())
        if (LevelData* level = LevelController::Data()) _missionCode = level->MissionCode();
    return _missionCode;
}

std::string MissionBriefing::GetBriefingShort() {
    if (_briefShort.empty()) _briefShort = CreateBriefShort();
    return _briefShort;
}

std::string MissionBriefing::GetBriefingFull() {
    if (_briefing.empty()) _briefing = CreateBriefFull();
    return _briefing;
}
