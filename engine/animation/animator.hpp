#pragma once
// Animator: runs an authored state table (animator_table.hpp) on one object. Nothing is posed or
// skinned; what the game sees are the current state, its normalised time, the enter/exit callbacks and
// the animation events, which send their message to the object when the state's time passes them.
//
// Each frame in the AfterUpdate hook ("Animator"), every enabled animator on an active object advances
// by the frame's scaled delta (unscaled when `updateMode` is UnscaledTime) x `speed` x the state's
// speed: events between the old and the new time fire (every lap of a looping state), then the first
// transition whose conditions hold is taken (from-any transitions first, then the state's own, in
// table order; a trigger a transition uses is consumed). A transition is instant: exit callback of the
// old state, then enter of the new one, which starts at time 0.
//
// After the tick, the inverse-kinematics pass: `animatorIK` is raised with the layer (0), and handlers
// set the goals for it (SetIKPosition / SetIKPositionWeight per AvatarIKGoal). Nothing is posed: the
// animator records each goal's position and weight as last set, for whoever reads the rig (tests).
//
// Parameters by name or by StringToHash(name); a name the table does not have is ignored with one
// warning per name. Authored fields: "table", "speed", "updateMode" (0 normal, 2 unscaled).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/animator_table.hpp"
#include "engine/core/event.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"

namespace Engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

// The limbs an inverse-kinematics pass can pin.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    // Seconds one pass of the state lasts at the animator's and the state's speed 1.
    float length = 0.0f;
    // Passes made: 0.5 halfway through the first, past 1 once a state has run through.
    float normalizedTime = 0.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public Behaviour {
public:
    static int StringToHash(std::string_view name);

    const AnimatorStateTable& table() const { return table_; }
    // Replaces the table and starts its default state (parameters back to their defaults).
    void SetTable(AnimatorStateTable table);

    float speed() const { return speed_; }
    void set_speed(float value) { speed_ = value; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void set_updateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // Keep animating while off screen. The headless engine always animates; the switch is kept so the
    // game can say what it needs and the rendering proxies can read it.
    bool alwaysAnimate() const { return alwaysAnimate_; }
    void set_alwaysAnimate(bool value) { alwaysAnimate_ = value; }
    // Whether setting an unknown parameter logs a warning (once per name). Models that share one
    // controller but not every parameter switch it off.
    bool logWarnings() const { return logWarnings_; }
    void set_logWarnings(bool value) { logWarnings_ = value; }

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    void SetFloat(int hash, float value);
    void SetInteger(int hash, int value);
    void SetBool(int hash, bool value);
    void SetTrigger(int hash);
    bool HasParameter(std::string_view name) const;

    // Switches to the state now, at `normalizedTime`; an unknown state is a warning and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    // Called with the state's name; handlers may destroy anything.
    Event<const std::string&> stateEntered;
    Event<const std::string&> stateExited;

    // Advances by `seconds` of animator time (before `speed`); the frame hook calls it.
    void Tick(float seconds);

    // Inverse-kinematics goals, recorded as set (world position; weight 0 leaves the limb to the
    // animation, 1 pins it; clamped to [0, 1]).
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { ik_[Slot(goal)].position = position; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return ik_[Slot(goal)].position; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return ik_[Slot(goal)].weight; }
    // The inverse-kinematics pass, with the layer; raised once per tick after the state has advanced.
    Event<int> animatorIK;
    void RunIKPass();

    // Records "enter S", "exit S", "event M" lines while on, for tests.
    void set_recording(bool on) { recording_ = on; }
    const std::vector<std::string>& recorded() const { return recorded_; }
    void ClearRecorded() { recorded_.clear(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(auto& t) {
        t.Field("table", &Animator::table_).Field("speed", &Animator::speed_).Field("updateMode", &Animator::updateMode_);
    }

private:
    struct Param {
        AnimatorParameterType type;
        float value = 0.0f;
    };
    void Restart();
    Param* Find(std::string_view name, const char* what);
    Param* Find(int hash, const char* what);
    const Param* FindConst(std::string_view name) const;
    int IndexOf(int hash) const {
        // A table holds a handful of parameters: a look along their hashes beats a hash map's buckets.
        for (size_t i = 0; i < paramHashes_.size(); ++i)
            if (paramHashes_[i] == hash) return static_cast<int>(i);
        return -1;
    }
    // A transition's target state and its conditions' parameter hashes, resolved once per table, so a
    // tick compares numbers rather than names.
    struct ResolvedTransition {
        int to = -1;
        std::vector<int> conditionParams;  // indices into params_, -1 for a name the table lacks
    };
    void Resolve();
    bool Holds(const AnimatorTransitionDef& t, const ResolvedTransition& r) const;
    // Answers false when the animator or its object went away during the callbacks.
    bool Enter(int state, float normalizedTime);
    bool FireEvents(float from, float to);
    void Note(std::string line) {
        if (recording_) recorded_.push_back(std::move(line));
    }

    struct IKGoal {
        Vector3 position;
        float weight = 0.0f;
    };
    static size_t Slot(AvatarIKGoal goal) { return static_cast<size_t>(goal) & 3u; }

    AnimatorStateTable table_;
    std::array<IKGoal, 4> ik_{};
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool alwaysAnimate_ = false;
    bool logWarnings_ = true;
    std::vector<Param> params_;
    std::vector<int> paramHashes_;  // beside params_: StringToHash of each one's name
    std::vector<ResolvedTransition> resolved_;       // beside table_.transitions
    std::vector<int> anyTransitions_;                // the "Any" transitions, in table order
    std::vector<std::vector<int>> stateTransitions_;  // per state: the transitions from its name, in order
    std::unordered_set<std::string> warned_;
    int state_ = -1;
    float time_ = 0.0f;  // seconds into the current state, at the state's speed
    bool recording_ = false;
    std::vector<std::string> recorded_;
    int registryIndex_ = -1;
};

}  // namespace Engine
