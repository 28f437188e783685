#pragma once
// The frame as an ordered table of named phases. The kernel's own phases run in this order; engine
// services (physics, animator, UI layout, audio, ...) register callbacks into the hook phases instead of
// editing the kernel:
//
//   Time         time advances (unscaled by the delta; scaled by min(delta, maximumDeltaTime) x timeScale)
//   FixedSteps   as many steps of fixedDeltaTime as the accumulated scaled time holds; each step runs
//                  FixedUpdate, then the hook phase FixedStep (physics: integration, then its notices),
//                  then the tasks waiting on WaitForFixedUpdate
//   Start        Start of every behaviour that has not started
//   Update       Update on every enabled behaviour
//   Tasks        tasks resume (next frame, seconds, predicates, operations, other tasks)
//   Invokes      Invoke / InvokeRepeating fire
//   SceneLoads   the first asynchronous scene operation advances; "next frame" operations complete
//   AfterUpdate  hook (the animator)
//   LateUpdate   LateUpdate on every behaviour
//   Layout       hook (the UI layout pass)
//   Render       hook (camera and render notices)
//   Audio        hook (the audio clock and sources)
//   EndOfFrame   tasks waiting on WaitForEndOfFrame resume
//   Destroys     deferred destroys take effect; synchronous scene loads asked for during the frame run;
//                a requested quit sends OnApplicationQuit
//
// Hooks are configuration: they survive Engine::Reset (a service registers once and stays).
#include <functional>
#include <string>
#include <vector>

namespace Engine::Frame {

enum class Hook { FixedStep, AfterUpdate, Layout, Render, Audio };

using HookId = int;

// Runs `fn` in `hook` every frame (every fixed step for FixedStep); hooks of one phase run by `order`
// (lower first), then registration order. A failure is logged and the frame goes on.
HookId Register(Hook hook, std::string name, std::function<void()> fn, int order = 0);
void Unregister(HookId id);

// The whole table in run order, hook phases with their registered names as "Hook:name", for
// diagnostics and tests.
std::vector<std::string> PhaseNames();

}  // namespace Engine::Frame
