#pragma once
// Reading a plain authored record (a JSON object inside a data asset's field) member by member through
// the kernel's field readers. A bad member fails the whole record with the member's name in the error,
// so the kernel reports one line naming the file, the field and the value, and keeps the default.
#include <string>
#include <string_view>

#include "engine/core/type_builder.hpp"

namespace AuthoredRecord {

inline bool ExpectObject(const Engine::FieldValue& j, std::string& error) {
    if (j.isObject()) return true;
    error = "expected an object";
    return false;
}

// An absent member keeps `out` as it is.
template <class U>
bool Member(const Engine::FieldValue& j, std::string_view key, U& out, Engine::FieldContext& ctx, std::string& error) {
    auto member = j.member(key);
    if (!member) return true;
    if (Engine::FieldIO<U>::Read(*member, out, ctx, error)) return true;
    error = std::string(key) + ": " + error;
    return false;
}

}  // namespace AuthoredRecord
