/*
 * Runs an authored state table on one object and reports what happens through callbacks and
 * messages. Enabled animators sit in a shared registry; once a frame the hook copies it into
 * handles, ticks each one still alive and enabled, then raises its inverse-kinematics pass. A tick
 * moves the state's time forward, sends the events it passed, then takes at most one transition.
 * Names are turned into parameter and state indices whenever the table is restarted, so the index
 * lists have to match the table. Callbacks can destroy the animator or switch its state, so the
 * code holds a Ref to itself across them and checks it afterwards.
 */
#include "engine/animation/animator.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/call_scope.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/runtime/frame.hpp"
#include "engine/scene/game_object.hpp"

namespace Engine {

namespace {

// A function-local static is built on the first call, so it exists even when a static initialiser
// in another source file is the first to ask for it.
std::vector<Animator*>& Registry() {
    static std::vector<Animator*> animators;
    return animators;
}

const bool kResetRegistered = RegisterResetHook("Animator.Registry", [] { Registry().clear(); });

// Ticks a copy of the registry, because callbacks that enable or disable animators change the
// registry during the loop. An animator enabled during this pass is not in the copy and waits for
// the next one.
void TickAll() {
    // Handles, because any callback may destroy any animator.
    static std::vector<Ref<Animator>> snapshot;
    snapshot.assign(Registry().begin(), Registry().end());
    CallScope scope;
    for (const Ref<Animator>& a : snapshot) {
        // A handle goes empty when a callback of an earlier animator destroyed this one, so it is
        // tested before use.
        if (!a || !a->isActiveAndEnabled()) continue;
        float dt = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        a->Tick(dt);
        // Asked again because the tick's own callbacks may have destroyed or disabled this
        // animator.
        if (a && a->isActiveAndEnabled()) a->RunIKPass();
    }
    // The static vector keeps its capacity for the next frame but holds no handles in between.
    snapshot.clear();
}

void EnsureHook() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    (void)kResetRegistered;
    Frame::Register(Frame::Hook::AfterUpdate, "Animator", TickAll);
}

}  // namespace

// Each byte is taken as unsigned, so characters above 127 hash alike whether or not char is
// signed. The result may be negative, which is why a missing parameter is reported by index and
// not by a special hash.
int Animator::StringToHash(std::string_view name) {
    // FNV-1a, 32 bits: stable across runs and platforms.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Awake() { Restart(); }

void Animator::OnEnable() {
    EnsureHook();
    if (registryIndex_ >= 0) return;
    registryIndex_ = static_cast<int>(Registry().size());
    Registry().push_back(this);
}

void Animator::OnDisable() {
    auto& reg = Registry();
    // The index is believed only if the slot still holds this animator. After the reset hook has
    // cleared the registry the index is out of range, and forgetting it is all that is left to do.
    if (registryIndex_ < 0 || registryIndex_ >= static_cast<int>(reg.size()) || reg[registryIndex_] != this) {
        registryIndex_ = -1;
        return;
    }
    // Kept in enabling order, so animators tick in a fixed order.
    reg.erase(reg.begin() + registryIndex_);
    // Entries behind the gap moved down one place, so their stored indices must follow: removing
    // index 1 of three turns index 2 into 1.
    for (size_t i = registryIndex_; i < reg.size(); ++i) reg[i]->registryIndex_ = static_cast<int>(i);
    registryIndex_ = -1;
}

void Animator::SetTable(AnimatorStateTable table) {
    table_ = std::move(table);
    Restart();
}

// Rebuilds the index lists from the table's names. Parameters are looked up in paramHashes_, so
// Restart fills that before calling this.
void Animator::Resolve() {
    const size_t count = table_.transitions.size();
    resolved_.assign(count, {});
    anyTransitions_.clear();
    stateTransitions_.assign(table_.states.size(), {});
    for (size_t i = 0; i < count; ++i) {
        const AnimatorTransitionDef& t = table_.transitions[i];
        resolved_[i].to = table_.FindState(t.to);
        for (const auto& c : t.conditions) resolved_[i].conditionParams.push_back(IndexOf(StringToHash(c.parameter)));
        if (t.from == "Any") anyTransitions_.push_back(static_cast<int>(i));
        // By name, as a state is matched: every state of that name (a name may repeat).
        for (size_t s = 0; s < table_.states.size(); ++s)
            if (table_.states[s].name == t.from) stateTransitions_[s].push_back(static_cast<int>(i));
    }
}

// Resets parameters and time and picks the starting state. Neither stateExited nor stateEntered is
// raised for this start; it shows up in the recording alone.
void Animator::Restart() {
    params_.clear();
    paramHashes_.clear();
    // A name given twice keeps one entry, the later definition's.
    for (const auto& p : table_.parameters) {
        const int hash = StringToHash(p.name);
        if (const int i = IndexOf(hash); i >= 0) {
            params_[static_cast<size_t>(i)] = Param{p.type, p.defaultValue};
            continue;
        }
        paramHashes_.push_back(hash);
        params_.push_back(Param{p.type, p.defaultValue});
    }
    Resolve();
    state_ = -1;
    time_ = 0.0f;
    if (table_.states.empty()) return;
    // An empty default means the first state, and a name that is not found falls back to it as
    // well.
    int first = table_.defaultState.empty() ? 0 : table_.FindState(table_.defaultState);
    state_ = first < 0 ? 0 : first;
    Note("enter " + table_.states[state_].name);
}

// Looks a parameter up for the setters. The pointer goes into params_, so it is good until the
// next Restart rebuilds that vector.
Animator::Param* Animator::Find(int hash, const char* what) {
    if (const int i = IndexOf(hash); i >= 0) return &params_[static_cast<size_t>(i)];
    // The "#" form lets hashes share one warned set with names. With warnings off nothing is
    // inserted, so the first miss after switching them on is still reported.
    std::string key = fmt::format("#{}", hash);
    if (logWarnings_ && warned_.insert(key).second)
        Debug::LogWarning(fmt::format("Animator on \"{}\": {} of an unknown parameter (hash {})", gameObject()->name(), what, hash), this);
    return nullptr;
}

Animator::Param* Animator::Find(std::string_view name, const char* what) {
    if (const int i = IndexOf(StringToHash(name)); i >= 0) return &params_[static_cast<size_t>(i)];
    if (logWarnings_ && warned_.insert(std::string(name)).second)
        Debug::LogWarning(fmt::format("Animator on \"{}\": {} of unknown parameter \"{}\" ignored", gameObject()->name(), what, name), this);
    return nullptr;
}

// Lookup for the getters, which answer zero or false for an unknown name without a warning.
const Animator::Param* Animator::FindConst(std::string_view name) const {
    const int i = IndexOf(StringToHash(name));
    return i < 0 ? nullptr : &params_[static_cast<size_t>(i)];
}

bool Animator::HasParameter(std::string_view name) const { return FindConst(name) != nullptr; }

// All parameter types share one float and the setters do not check the type: a bool is 1 or 0, an
// integer its float value.
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = Find(name, "SetFloat")) p->value = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = Find(name, "SetInteger")) p->value = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = Find(name, "SetBool")) p->value = value ? 1.0f : 0.0f;
}
// The trigger stays set until a transition with a condition on it is taken, ResetTrigger clears it
// or the animator restarts.
void Animator::SetTrigger(std::string_view name) {
    if (Param* p = Find(name, "SetTrigger")) p->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = Find(name, "ResetTrigger")) p->value = 0.0f;
}
void Animator::SetFloat(int hash, float value) {
    if (Param* p = Find(hash, "SetFloat")) p->value = value;
}
void Animator::SetInteger(int hash, int value) {
    if (Param* p = Find(hash, "SetInteger")) p->value = static_cast<float>(value);
}
void Animator::SetBool(int hash, bool value) {
    if (Param* p = Find(hash, "SetBool")) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(int hash) {
    if (Param* p = Find(hash, "SetTrigger")) p->value = 1.0f;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindConst(name);
    return p ? p->value : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindConst(name);
    // Rounds to nearest, halves away from zero: a stored 2.5 reads as 3, where a plain cast would
    // give 2.
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindConst(name);
    return p && p->value != 0.0f;
}

// Playing the state that is already current leaves and re-enters it, with both callbacks.
void Animator::Play(std::string_view state, float normalizedTime) {
    int index = table_.FindState(state);
    if (index < 0) {
        Debug::LogWarning(fmt::format("Animator on \"{}\": Play of unknown state \"{}\"", gameObject()->name(), state), this);
        return;
    }
    CallScope scope;
    Enter(index, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    // Before any state runs, the default info is returned; its empty name makes IsName false for
    // every name.
    if (state_ < 0) return info;
    const AnimatorStateDef& s = table_.states[state_];
    info.name = s.name;
    info.shortNameHash = StringToHash(s.name);
    info.length = s.length;
    info.loop = s.loop;
    // Not wrapped for loops: 5 seconds into a 2 second state gives 2.5. A state of zero length
    // counts as finished.
    info.normalizedTime = s.length > 0.0f ? time_ / s.length : 1.0f;
    return info;
}

// Tests the exit time and then all conditions, which must hold together. It reads
// table_.states[state_], so a state must be current.
bool Animator::Holds(const AnimatorTransitionDef& t, const ResolvedTransition& r) const {
    if (t.hasExitTime) {
        const AnimatorStateDef& s = table_.states[state_];
        float normalized = s.length > 0.0f ? time_ / s.length : 1.0f;
        if (normalized < t.exitTime) return false;
    }
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        const AnimatorConditionDef& c = t.conditions[i];
        // A condition on a parameter the table lacks blocks the whole transition.
        if (r.conditionParams[i] < 0) return false;
        const Param* p = &params_[static_cast<size_t>(r.conditionParams[i])];
        switch (c.mode) {
            case AnimatorConditionMode::If: if (p->value == 0.0f) return false; break;
            case AnimatorConditionMode::IfNot: if (p->value != 0.0f) return false; break;
            case AnimatorConditionMode::Greater: if (!(p->value > c.threshold)) return false; break;
            case AnimatorConditionMode::Less: if (!(p->value < c.threshold)) return false; break;
            case AnimatorConditionMode::Equals: if (p->value != c.threshold) return false; break;
            case AnimatorConditionMode::NotEqual: if (p->value == c.threshold) return false; break;
        }
    }
    return true;
}

// Switches state, raising exit before enter. state_ still names the old state during the exit
// callback and the new one during the enter callback.
bool Animator::Enter(int state, float normalizedTime) {
    Ref<Animator> self(this);
    if (state_ >= 0) {
        // Copied, because a handler may replace the table or destroy the animator while the name
        // is still in use.
        std::string old = table_.states[state_].name;
        Note("exit " + old);
        stateExited.Invoke(old);
        if (!self) return false;
    }
    state_ = state;
    // Starting at 0.5 in a 2 second state sets the time to 1 second; events before that point are
    // not sent.
    time_ = normalizedTime * table_.states[state].length;
    const std::string name = table_.states[state].name;
    Note("enter " + name);
    stateEntered.Invoke(name);
    return static_cast<bool>(self);
}

// Sends the events between two times. With a looping 1 second state and an event at 0.5, going
// from 0.9 to 1.6 covers laps 0 and 1: 0.5 is already past, 1.5 fires.
bool Animator::FireEvents(float from, float to) {
    const AnimatorStateDef& s = table_.states[state_];
    if (s.events.empty() || !(to > from)) return true;
    Ref<Animator> self(this);
    Ref<GameObject> go(gameObject());
    const int stateBefore = state_;
    // Laps of a looping state repeat its events; a state that does not loop has one pass.
    int firstLap = s.loop && s.length > 0.0f ? static_cast<int>(std::floor(from / s.length)) : 0;
    int lastLap = s.loop && s.length > 0.0f ? static_cast<int>(std::floor(to / s.length)) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimatorEventDef& e : s.events) {
            float at = lap * s.length + e.time;
            // The start is excluded so that an event exactly on a tick boundary is not sent by
            // both ticks. Time 0 has no earlier tick, so there the start is included and an event
            // at 0 fires.
            bool inWindow = from == 0.0f && lap == 0 ? (at >= from && at <= to) : (at > from && at <= to);
            if (!inWindow) continue;
            Note("event " + e.message);
            if (e.argument.empty()) go->SendMessage(e.message, {}, SendMessageOptions::DontRequireReceiver);
            else go->SendMessage(e.message, e.argument, SendMessageOptions::DontRequireReceiver);
            // A receiver may destroy the animator or switch its state (Play): stop firing this pass.
            if (!self || !go || state_ != stateBefore) return static_cast<bool>(self);
        }
    }
    return true;
}

void Animator::Tick(float seconds) {
    if (state_ < 0 || table_.states.empty()) return;
    CallScope scope;
    Ref<Animator> self(this);
    const AnimatorStateDef& s = table_.states[state_];
    float before = time_;
    // Time keeps growing past the length; lap counting and exit times above 1 depend on that.
    time_ += seconds * speed_ * s.speed;
    // If an event handler called Play, the tick goes on and the transitions below are tested for
    // the new state.
    if (!FireEvents(before, time_) || !self) return;
    // The table field can also be written through Reflect, without SetTable; the lists below are
    // indexed by the table's positions and must have its sizes.
    if (resolved_.size() != table_.transitions.size() || stateTransitions_.size() != table_.states.size()) Resolve();
    // Any-state transitions first; one to the state already playing is not taken.
    int chosen = -1;
    for (int i : anyTransitions_)
        if (resolved_[i].to != state_ && Holds(table_.transitions[i], resolved_[i])) {
            chosen = i;
            break;
        }
    if (chosen < 0)
        for (int i : stateTransitions_[state_])
            if (Holds(table_.transitions[i], resolved_[i])) {
                chosen = i;
                break;
            }
    if (chosen < 0) return;
    // Cleared before Enter, so a trigger that a callback sets again survives for the next tick.
    // Triggers of transitions not taken stay set.
    for (int i : resolved_[chosen].conditionParams)
        if (i >= 0 && params_[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger) params_[static_cast<size_t>(i)].value = 0.0f;
    Enter(resolved_[chosen].to, 0.0f);
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ik_[Slot(goal)].weight = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
}

// Separate from Tick: calling Tick directly does not raise the pass, the frame hook calls both in
// turn.
void Animator::RunIKPass() {
    CallScope scope;
    animatorIK.Invoke(0);
}

}  // namespace Engine
