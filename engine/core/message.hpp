#pragma once
// Arguments of messages by name and of authored method calls: none, bool, int, float, string, or any
// object (a pointer to an engine object, or a value of a game type carried in std::any).
#include <any>
#include <string>
#include <type_traits>

namespace Engine {

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// The kind of parameter a registered method takes; authored action lists read it.
enum class ParamKind { None, Bool, Int, Float, String, Object };

using MessageArg = std::any;

namespace detail {

// Reads a message argument as P: the exact type, else a numeric conversion among bool/int/float/double.
// Answers false when the argument cannot be read as P.
template <class P>
bool ReadArg(const MessageArg& arg, std::decay_t<P>& out) {
    using D = std::decay_t<P>;
    if (auto* p = std::any_cast<D>(&arg)) {
        out = *p;
        return true;
    }
    if constexpr (std::is_arithmetic_v<D>) {
        if (auto* i = std::any_cast<int>(&arg)) { out = static_cast<D>(*i); return true; }
        if (auto* f = std::any_cast<float>(&arg)) { out = static_cast<D>(*f); return true; }
        if (auto* d = std::any_cast<double>(&arg)) { out = static_cast<D>(*d); return true; }
        if (auto* b = std::any_cast<bool>(&arg)) { out = static_cast<D>(*b); return true; }
        if (auto* l = std::any_cast<long long>(&arg)) { out = static_cast<D>(*l); return true; }
    }
    if constexpr (std::is_same_v<D, std::string>) {
        if (auto* c = std::any_cast<const char*>(&arg)) { out = *c; return true; }
    }
    if constexpr (std::is_pointer_v<D>) {
        if (!arg.has_value()) { out = nullptr; return true; }
        if (auto* n = std::any_cast<std::nullptr_t>(&arg)) { (void)n; out = nullptr; return true; }
    }
    return false;
}

template <class P>
constexpr ParamKind KindOf() {
    using D = std::decay_t<P>;
    if constexpr (std::is_same_v<D, bool>) return ParamKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ParamKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ParamKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ParamKind::String;
    else return ParamKind::Object;
}

}  // namespace detail
}  // namespace Engine
