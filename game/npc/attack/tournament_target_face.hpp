#pragma once
// The one thing the persons ask of a tournament target: that a scripted kill of it pays no tournament
// points. The tournament subsystem's target component implements it; the persons find it on the target's
// object.
namespace Person {

class ITournamentTarget {
public:
    virtual ~ITournamentTarget() = default;
    virtual void IgnorePoints() = 0;
};

}  // namespace Person
