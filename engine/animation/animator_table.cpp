/*
 * Turns a field description into an AnimatorStateTable, or stops at the first mistake with a
 * message naming its place. ReadAnimatorStateTable walks the description with the small Reader
 * helpers, which check presence, type and range and leave the default in place when an optional
 * field is absent. Parameters and states are read before the default state and the transitions,
 * since those refer to them by name and are checked against what has been read so far. The result
 * is built in a local table and handed over at the end.
 */
#include "engine/animation/animator_table.hpp"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace Engine {

// Compares names exactly, case included, and returns the first match. The reader below relies on
// the -1 both to find duplicates and to reject unknown names.
int AnimatorStateTable::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// Reads one table entry; every reader sets `error` to "<path>: <what>" and answers false.
struct Reader {
    // Refers to the caller's string, so a message written here is what the caller of
    // ReadAnimatorStateTable sees.
    std::string& error;

    // Returns false so that a check can report and leave in one statement.
    bool Fail(const std::string& path, const std::string& what) {
        error = path + ": " + what;
        return false;
    }
    // When an optional key is absent, `out` keeps what the caller put there, which is how defaults
    // work. A key that is present with the wrong type is an error even if optional.
    bool Text(const FieldValue& obj, const char* key, const std::string& path, std::string& out, bool required) {
        auto m = obj.member(key);
        if (!m) return required ? Fail(path + "." + key, "missing") : true;
        auto s = m->asString();
        if (!s) return Fail(path + "." + key, "expected a string");
        out = std::string(*s);
        // An empty string is refused for required keys alone; an optional one, such as an event's
        // argument, may be empty.
        if (required && out.empty()) return Fail(path + "." + key, "empty");
        return true;
    }
    // An absent number is never an error; `out` keeps its default. nonNegative still admits 0.
    bool Number(const FieldValue& obj, const char* key, const std::string& path, float& out, bool nonNegative) {
        auto m = obj.member(key);
        if (!m) return true;
        auto d = m->asNumber();
        // NaN and infinity are refused, since times and thresholds are later compared, and a NaN
        // would make those comparisons fail.
        if (!d || !std::isfinite(*d)) return Fail(path + "." + key, "expected a number");
        if (nonNegative && *d < 0) return Fail(path + "." + key, fmt::format("{} is negative", *d));
        out = static_cast<float>(*d);
        return true;
    }
    bool Flag(const FieldValue& obj, const char* key, const std::string& path, bool& out) {
        auto m = obj.member(key);
        if (!m) return true;
        auto b = m->asBool();
        if (!b) return Fail(path + "." + key, "expected true or false");
        out = *b;
        return true;
    }
    // Answers the array at `key` (absent: an empty view), or nullopt after an error.
    std::optional<std::vector<FieldValue>> List(const FieldValue& obj, const char* key, const std::string& path) {
        // Nullopt means an error has been written, while an absent key gives an empty list;
        // callers test the optional, not the size.
        std::vector<FieldValue> items;
        auto m = obj.member(key);
        if (!m) return items;
        if (!m->isArray()) {
            // Top-level lists pass an empty path, and leaving out the dot gives "states: expected
            // a list" rather than ".states: expected a list".
            Fail(path.empty() ? key : path + "." + key, "expected a list");
            return std::nullopt;
        }
        for (size_t i = 0; i < m->size(); ++i) {
            FieldValue item = *m->item(i);
            if (!item.isObject()) {
                // Names the exact entry, for example "states[1].events[0]: expected an object".
                Fail(fmt::format("{}{}[{}]", path.empty() ? "" : path + ".", key, i), "expected an object");
                return std::nullopt;
            }
            items.push_back(item);
        }
        return items;
    }
};

// Unknown words give nullopt and no message; the caller has the path and writes the error.
std::optional<AnimatorParameterType> ParameterType(std::string_view s) {
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(std::string_view s) {
    if (s == "if") return AnimatorConditionMode::If;
    if (s == "ifNot") return AnimatorConditionMode::IfNot;
    if (s == "greater") return AnimatorConditionMode::Greater;
    if (s == "less") return AnimatorConditionMode::Less;
    if (s == "equals") return AnimatorConditionMode::Equals;
    if (s == "notEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

}  // namespace

// On failure `out` is left as it was, because nothing is moved into it before the last check has
// passed. On success `error` is not touched.
bool ReadAnimatorStateTable(const FieldValue& value, AnimatorStateTable& out, std::string& error) {
    if (!value.isObject()) {
        error = "expected an object";
        return false;
    }
    Reader r{error};
    AnimatorStateTable table;
    auto params = r.List(value, "parameters", "");
    if (!params) return false;
    for (size_t i = 0; i < params->size(); ++i) {
        std::string path = fmt::format("parameters[{}]", i);
        AnimatorParameterDef p;
        // Set before the read, so a parameter without a "type" becomes a float.
        std::string type = "float";
        if (!r.Text((*params)[i], "name", path, p.name, true) || !r.Text((*params)[i], "type", path, type, false)) return false;
        auto t = ParameterType(type);
        if (!t) return r.Fail(path + ".type", fmt::format("unknown type \"{}\"", type));
        p.type = *t;
        // A default may be written as true or false, stored as 1 or 0, or as a number. With no
        // default the value stays 0. The written type is not compared with the parameter's type.
        if (auto d = (*params)[i].member("default"); d && d->isBool()) {
            p.defaultValue = *d->asBool() ? 1.0f : 0.0f;
        } else if (!r.Number((*params)[i], "default", path, p.defaultValue, false)) {
            return false;
        }
        // A repeated parameter name is accepted here; Animator::Restart merges the entries and
        // keeps the later one.
        table.parameters.push_back(std::move(p));
    }
    auto states = r.List(value, "states", "");
    if (!states) return false;
    for (size_t i = 0; i < states->size(); ++i) {
        std::string path = fmt::format("states[{}]", i);
        const FieldValue& s = (*states)[i];
        AnimatorStateDef def;
        // A length of 0 is allowed, and the animator then treats the state as already run through.
        // Speed may be negative.
        if (!r.Text(s, "name", path, def.name, true) || !r.Number(s, "length", path, def.length, true) ||
            !r.Number(s, "speed", path, def.speed, false) || !r.Flag(s, "loop", path, def.loop))
            return false;
        // Looked up before the state is added, so it cannot match itself. A second "Idle" at index
        // 3 gives: states[3].name: state "Idle" twice.
        if (table.FindState(def.name) >= 0) return r.Fail(path + ".name", fmt::format("state \"{}\" twice", def.name));
        auto events = r.List(s, "events", path);
        if (!events) return false;
        for (size_t k = 0; k < events->size(); ++k) {
            std::string epath = fmt::format("{}.events[{}]", path, k);
            AnimatorEventDef e;
            if (!r.Number((*events)[k], "time", epath, e.time, true) || !r.Text((*events)[k], "message", epath, e.message, true) ||
                !r.Text((*events)[k], "argument", epath, e.argument, false))
                return false;
            // Events keep their written order and are not sorted by time; within one lap the
            // animator sends them in this order.
            def.events.push_back(std::move(e));
        }
        table.states.push_back(std::move(def));
    }
    if (!r.Text(value, "defaultState", "table", table.defaultState, false)) return false;
    // An empty name passes, and the animator then starts in the first state.
    if (!table.defaultState.empty() && table.FindState(table.defaultState) < 0)
        return r.Fail("defaultState", fmt::format("no state \"{}\"", table.defaultState));
    auto transitions = r.List(value, "transitions", "");
    if (!transitions) return false;
    for (size_t i = 0; i < transitions->size(); ++i) {
        std::string path = fmt::format("transitions[{}]", i);
        const FieldValue& t = (*transitions)[i];
        AnimatorTransitionDef def;
        if (!r.Text(t, "from", path, def.from, true) || !r.Text(t, "to", path, def.to, true)) return false;
        // "Any" stands for all states as a source, so it needs no state of that name. The target
        // below gets no such exception.
        if (def.from != "Any" && table.FindState(def.from) < 0) return r.Fail(path + ".from", fmt::format("no state \"{}\"", def.from));
        if (table.FindState(def.to) < 0) return r.Fail(path + ".to", fmt::format("no state \"{}\"", def.to));
        // The key's presence switches the exit time on, so an explicit 0 still counts as having
        // one.
        if (t.member("exitTime")) {
            def.hasExitTime = true;
            if (!r.Number(t, "exitTime", path, def.exitTime, true)) return false;
        }
        auto conditions = r.List(t, "conditions", path);
        if (!conditions) return false;
        for (size_t k = 0; k < conditions->size(); ++k) {
            std::string cpath = fmt::format("{}.conditions[{}]", path, k);
            AnimatorConditionDef c;
            // Without a "mode" the condition is "if": the parameter must be non-zero.
            std::string mode = "if";
            if (!r.Text((*conditions)[k], "parameter", cpath, c.parameter, true) ||
                !r.Text((*conditions)[k], "mode", cpath, mode, false) ||
                !r.Number((*conditions)[k], "threshold", cpath, c.threshold, false))
                return false;
            auto m = ConditionMode(mode);
            if (!m) return r.Fail(cpath + ".mode", fmt::format("unknown mode \"{}\"", mode));
            c.mode = *m;
            bool known = false;
            // Checked here so that a misspelt name is an error on load, rather than a condition
            // that can never hold.
            for (const auto& p : table.parameters) known = known || p.name == c.parameter;
            if (!known) return r.Fail(cpath + ".parameter", fmt::format("no parameter \"{}\"", c.parameter));
            def.conditions.push_back(std::move(c));
        }
        // With nothing to wait for, Animator::Holds would answer true at once and the source state
        // would be left on its first tick.
        if (!def.hasExitTime && def.conditions.empty()) return r.Fail(path, "neither conditions nor an exit time");
        table.transitions.push_back(std::move(def));
    }
    out = std::move(table);
    return true;
}

}  // namespace Engine
