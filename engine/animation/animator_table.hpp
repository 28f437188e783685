#pragma once
// The authored state table an Animator runs: parameters, states with their events, transitions.
//
// Description form (the Animator's "table" field):
//   {"parameters": [{"name": "Fire", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 0}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "length": 1, "speed": 1, "loop": true,
//                "events": [{"time": 0.5, "message": "Step", "argument": "left"}]}],
//    "transitions": [{"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "Fire", "mode": "if"}]},
//                    {"from": "Shoot", "to": "Idle", "exitTime": 1},
//                    {"from": "Any", "to": "Die", "conditions": [{"parameter": "Dead", "mode": "if"}]}]}
// Parameter types: "float", "int", "bool", "trigger". Condition modes: "if", "ifNot" (bools and
// triggers), "greater", "less", "equals", "notEqual" (numbers, against "threshold"). A transition with
// "exitTime" waits until the state's normalised time reaches it. Lengths are seconds at speed 1; event
// times are seconds into the state.
#include <string>
#include <vector>

#include "engine/core/type_builder.hpp"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;  // bools and triggers: non-zero is set
};

struct AnimatorEventDef {
    float time = 0.0f;
    std::string message;
    std::string argument;  // sent as a string when not empty
};

struct AnimatorStateDef {
    std::string name;
    float length = 1.0f;
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimatorEventDef> events;
};

struct AnimatorConditionDef {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransitionDef {
    std::string from;  // "Any": from every state
    std::string to;
    std::vector<AnimatorConditionDef> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised
};

struct AnimatorStateTable {
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
    std::string defaultState;  // the first state when empty

    // The state's index, or -1.
    int FindState(std::string_view name) const;
};

// Reads the description form; on failure `error` names the offending entry and field
// ("states[1].length: expected a number").
bool ReadAnimatorStateTable(const FieldValue& value, AnimatorStateTable& out, std::string& error);

template <>
struct FieldIO<AnimatorStateTable> {
    static bool Read(const FieldValue& value, AnimatorStateTable& out, FieldContext&, std::string& error) {
        return ReadAnimatorStateTable(value, out, error);
    }
    static void Copy(AnimatorStateTable& target, const AnimatorStateTable& source, const RemapFunction&) { target = source; }
};

}  // namespace Engine
