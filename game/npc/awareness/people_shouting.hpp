#pragma once
// PeopleShouting: the scene's crowd shout, played when a bystander without a target starts to flee.
#include "engine/scene/behaviour.hpp"

class PeopleShouting : public Engine::Behaviour {
public:
    void Shout();
    int ShoutCount() const { return _shoutCount; }

private:
    int _shoutCount = 0;
};
