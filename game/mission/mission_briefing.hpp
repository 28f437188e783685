#pragma once
// MissionBriefing: the base of the components that write a mission's texts at run time (random
// missions). The two briefs are created once and cached; an empty result counts as not cached, so its
// creator is asked again next time. The mission code is the authored one, else the running level's.
#include <string>

#include "engine/scene/behaviour.hpp"

class MissionBriefing : public Engine::Behaviour {
public:
    virtual std::string GetWinMessage() = 0;
    // `index`: the level's number of failed attempts.
    virtual std::string GetLostTipMessage(int index) = 0;
    virtual std::string GetLostMessage() = 0;

    std::string GetBriefingShort();
    std::string GetBriefingFull();

    static void Reflect(auto& t) {
        t.Field("_briefing", &MissionBriefing::_briefing)
            .Field("_briefShort", &MissionBriefing::_briefShort)
            .Field("_missionCode", &MissionBriefing::_missionCode);
    }

protected:
    virtual std::string CreateBriefShort() = 0;
    virtual std::string CreateBriefFull() = 0;
    const std::string& MissionCode();

    std::string _briefing;
    std::string _briefShort;
    std::string _missionCode;
};
