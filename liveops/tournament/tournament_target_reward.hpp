#pragma once
// TournamentTargetReward: a tournament enemy's points. It carries the kind of enemy it is (authored
// "_targetType") and pays the run on each of its person's Killed, OnFreeze and OnHeadshot while enabled,
// and on the "OnKill" message whether enabled or not: Points units of the difficulty's score per kill,
// half a second apart on the kill bar. How many of these one kill produces is the person's rule; each
// pays in full. After `IgnorePoints` (a scripted kill) it pays nothing.
#include <cstdint>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/npc/attack/tournament_target_face.hpp"

namespace Person {
class Person;
}

class TournamentTargetReward : public Engine::Behaviour, public Person::ITournamentTarget {
public:
    void IgnorePoints() override { _ignorePoints = true; }
    bool PointsIgnored() const { return _ignorePoints; }
    TournamentTargetType TargetType() const override { return _targetType; }
    // What one notification pays, in units of the difficulty's score per kill.
    int32_t Points() const;
    void OnKill();

    static void Reflect(auto& t) {
        t.Field("_targetType", &TournamentTargetReward::_targetType)
            .Method("IgnorePoints", &TournamentTargetReward::IgnorePoints)
            .Method("OnKill", &TournamentTargetReward::OnKill);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Award();

    TournamentTargetType _targetType = TournamentTargetType::RifleMan;
    bool _ignorePoints = false;
    Engine::Ref<Person::Person> _person;
    std::vector<Engine::Connection> _connections;
};
