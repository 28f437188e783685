#pragma once
// TournamentTargetReward: the mark of a tournament target. So far it only remembers that a scripted kill
// of it is to pay no tournament points (`IgnorePoints`); the scoring that reads the mark comes with the
// tournaments.
#include "engine/scene/behaviour.hpp"
#include "game/npc/attack/tournament_target_face.hpp"

class TournamentTargetReward : public Engine::Behaviour, public Person::ITournamentTarget {
public:
    void IgnorePoints() override { _ignorePoints = true; }
    bool PointsIgnored() const { return _ignorePoints; }
    static void Reflect(auto& t) { t.Method("IgnorePoints", &TournamentTargetReward::IgnorePoints); }

private:
    bool _ignorePoints = false;
};
