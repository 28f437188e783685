#pragma once
// The briefings of random missions: each writes the mission's texts from what the build chose (the
// target type, the prop, the place, the counts), with the mission code as the prefix of its keys. A list
// key's text holds its entries separated by "|". Draws named "mission" come from the mission generator
// (the engine's random outside a random mission), the others from the engine's random.
//
// The controller asks for the short brief before the full one, so the target type chosen for the short
// brief is the one the full brief and the later messages use.
#include <string>

#include "engine/core/ref.hpp"
#include "framework/util/range.hpp"
#include "game/mission/mission_briefing.hpp"
#include "game/mission/timed_event_thrower.hpp"
#include "game/mission/random/target_counter.hpp"
#include "game/mission/spawn/timed_spawner.hpp"

namespace RandomMission {

// Shoot a barrel or prop before the first timed event of `_timer` runs out.
class BarrelShootBriefing : public MissionBriefing {
public:
    // The authored type, else a global draw among the mission's "TargetTypes", kept.
    const std::string& SelectedTargetType();
    // The authored prop, else a mission draw among the mission's "Props", kept.
    const std::string& SelectedProp();

    std::string GetWinMessage() override;
    std::string GetLostTipMessage(int index) override;
    std::string GetLostMessage() override;

    static void Reflect(auto& t) {
        MissionBriefing::Reflect(t);
        t.Field("_timer", &BarrelShootBriefing::_timer)
            .Field("_selectedProp", &BarrelShootBriefing::_selectedProp)
            .Field("_selectedTargetType", &BarrelShootBriefing::_selectedTargetType);
    }

protected:
    std::string CreateBriefShort() override;
    std::string CreateBriefFull() override;
    // The first timed event's time in whole seconds (truncated); 0 without a timer or events.
    int TimerSeconds() const;

    Engine::Ref<TimedEventThrower> _timer;
    std::string _selectedProp;
    std::string _selectedTargetType;
};

// Kill every target a timed spawner sends.
class MultiKillBriefing : public MissionBriefing {
public:
    // The authored place, else a global draw among the shared "LocationTypes", kept.
    const std::string& SelectedLocation();
    // The authored type, else a global draw among the mission's "TargetTypes", kept.
    const std::string& SelectedTargetType();

    std::string GetWinMessage() override;
    std::string GetLostTipMessage(int index) override;
    std::string GetLostMessage() override;

    static void Reflect(auto& t) {
        MissionBriefing::Reflect(t);
        t.Field("_timedSpawner", &MultiKillBriefing::_timedSpawner)
            .Field("_selectedLocation", &MultiKillBriefing::_selectedLocation)
            .Field("_selectedTargetType", &MultiKillBriefing::_selectedTargetType);
    }

protected:
    std::string CreateBriefShort() override;
    std::string CreateBriefFull() override;
    // The number of targets the spawner sends; 0 without one.
    int TargetTotal() const;

    Engine::Ref<TimedSpawner> _timedSpawner;
    std::string _selectedLocation;
    std::string _selectedTargetType;
};

// Identify the wanted person among the crowd; the full brief is a wanted poster of made-up facts.
class WantedBriefing : public MissionBriefing {
public:
    std::string GetWinMessage() override;
    std::string GetLostTipMessage(int index) override;
    std::string GetLostMessage() override;

    static void Reflect(auto& t) {
        MissionBriefing::Reflect(t);
        t.Field("_crimesCommited", &WantedBriefing::_crimesCommited)
            .Field("_ageRange", &WantedBriefing::_ageRange)
            .Field("_selectedTargetType", &WantedBriefing::_selectedTargetType);
    }

protected:
    std::string CreateBriefShort() override;
    std::string CreateBriefFull() override;

    HVFramework::Util::Utils::Range _crimesCommited;
    HVFramework::Util::Utils::Range _ageRange;
    std::string _selectedTargetType;
};

// Clear a shooting range: the counter's target total and time.
class ShootingRangeBriefing : public MissionBriefing {
public:
    std::string GetWinMessage() override;
    std::string GetLostTipMessage(int index) override;
    std::string GetLostMessage() override;

    static void Reflect(auto& t) {
        MissionBriefing::Reflect(t);
        t.Field("_targetCounter", &ShootingRangeBriefing::_targetCounter);
    }

protected:
    std::string CreateBriefShort() override;
    std::string CreateBriefFull() override;

    Engine::Ref<TargetCounter> _targetCounter;
};

// A tournament mission: fixed texts of the mission code, passed through the formatter without values.
class TournamentBriefing : public MissionBriefing {
public:
    std::string GetWinMessage() override;
    std::string GetLostTipMessage(int index) override;
    std::string GetLostMessage() override;

    static void Reflect(auto& t) { MissionBriefing::Reflect(t); }

protected:
    std::string CreateBriefShort() override;
    std::string CreateBriefFull() override;
};

}  // namespace RandomMission
