#pragma once
// Owning the engine: initialise it with its folders, step frames, reset it between runs (tests).
//
// One call of Step(realSeconds):
//  1. time advances: unscaled by realSeconds; scaled by min(realSeconds, maximumDeltaTime) * timeScale
//  2. fixed steps: as many steps of fixedDeltaTime as the accumulated scaled time holds; each runs
//     FixedUpdate, then resumes the tasks waiting for the fixed update
//  3. Start of every behaviour that has not started, then Update (execution order, then creation order)
//  4. tasks resume (in the order they were started), Invoke / InvokeRepeating fire, scene loads advance
//  5. LateUpdate
//  6. (layout and render notices: none yet)
//  7. tasks waiting for the end of the frame resume
//  8. deferred destroys take effect; a requested quit sends OnApplicationQuit to every behaviour
#include <string>

#include "engine/core/event.hpp"

namespace Engine {

struct Settings {
    std::string contentFolder;     // shipped content (streaming assets); resources under "resources/"
    std::string persistentFolder;  // the player's data
    std::string cacheFolder;       // temporary cache; defaults to persistentFolder + "/cache"
    unsigned seed = 1;             // the global random generator's seed
};

void Initialize(const Settings& settings);
void Step(float realSeconds);
// Destroys every object (OnDisable and OnDestroy run), unloads scenes and resources, stops tasks and
// resets time; then raises OnReset so static state (singleton slots, flags) starts over.
void Reset();
Event<>& OnReset();

// Phone notices, sent to every behaviour of an active object.
void SetApplicationPause(bool paused);
void SetApplicationFocus(bool focused);
// Sends OnApplicationQuit to every behaviour once; later calls do nothing until Reset.
void SendApplicationQuit();
bool IsQuitting();

// How many times the same-frame loop cap was hit (each hit is also logged).
int loopCapHits();

}  // namespace Engine
