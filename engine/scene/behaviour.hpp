#pragma once
// A behaviour is a component with an `enabled` switch, the engine's callbacks and resumable tasks.
// Callbacks run in this order: Awake (inside AddComponent or Instantiate, or when the object is first
// activated), OnEnable, Start (before the first Update), then Update / LateUpdate each frame, FixedUpdate
// each fixed step, OnDisable when disabled or deactivated, OnDestroy when destroyed. Only the per-frame
// callbacks a type overrides are scheduled.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/tasks/task.hpp"

namespace Engine {

class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Starts a task: its first step runs inside this call. Refused (logged, invalid handle) when the
    // object is inactive. A failure escaping a step is logged and ends the task.
    Coroutine StartCoroutine(IEnumerator routine);
    // The same, under a routine name that StopCoroutine(name) can stop.
    Coroutine StartCoroutine(std::string routineName, IEnumerator routine);
    void StopCoroutine(const Coroutine& task);
    void StopCoroutine(std::string_view routineName);
    void StopAllCoroutines();
    int runningTaskCount() const { return taskCount_; }

    // Calls the registered method `methodName` (no argument) after `delaySeconds` of scaled time.
    void Invoke(std::string methodName, float delaySeconds);
    // Calls it after `delaySeconds`, then every `rateSeconds`.
    void InvokeRepeating(std::string methodName, float delaySeconds, float rateSeconds);
    // The same with a function; `name` serves CancelInvoke and IsInvoking.
    void Invoke(std::function<void()> action, float delaySeconds, std::string name = {});
    void InvokeRepeating(std::function<void()> action, float delaySeconds, float rateSeconds, std::string name = {});
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

private:
    friend class World;
    friend class UpdateList;
    friend class GameObject;
    friend class Scheduler;
    bool enabled_ = true;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    int taskCount_ = 0;
    bool inUpdateList_[3] = {false, false, false};  // in the Update, LateUpdate and FixedUpdate lists
};

}  // namespace Engine
