#pragma once
// The full-screen cover of scene changes and of the quit fade. TransitionIn covers the screen and
// TransitionOut uncovers it, each after a delay in seconds of game time; each answers the task that ends
// when its animation has finished. The hooks around them are empty here; the scene loader calls them at
// its fixed points.
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"

namespace HVFramework::Framework::SceneTransition {

class Transition : public Engine::Behaviour {
public:
    // An animation is running. (The name's spelling is the one every caller uses.)
    virtual bool IsTrasitioning() const = 0;
    virtual void BeforeTransitionin() {}
    virtual Engine::Coroutine TransitionIn(float delay) = 0;
    virtual void AfterTransitionIn() {}
    virtual void BeforeTransitionOut() {}
    virtual Engine::Coroutine TransitionOut(float delay) = 0;
    virtual void AfterTransitionOut() {}
};

}  // namespace HVFramework::Framework::SceneTransition
