#pragma once
// TournamentTargetReward: the mark of a tournament target: the kind of enemy it is (authored
// "_targetType") and whether a scripted kill of it is to pay no tournament points (`IgnorePoints`);
// the scoring that reads the mark comes with the tournaments.
#include "engine/scene/behaviour.hpp"
#include "game/npc/attack/tournament_target_face.hpp"

class TournamentTargetReward : public Engine::Behaviour, public Person::ITournamentTarget {
public:
    void IgnorePoints() override { _ignorePoints = true; }
    bool PointsIgnored() const { return _ignorePoints; }
    TournamentTargetType TargetType() const override { return _targetType; }
    static void Reflect(auto& t) {
        t.Field("_targetType", &TournamentTargetReward::_targetType).Method("IgnorePoints", &TournamentTargetReward::IgnorePoints);
    }

private:
    TournamentTargetType _targetType = TournamentTargetType::RifleMan;
    bool _ignorePoints = false;
};
