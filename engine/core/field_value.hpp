#pragma once
// A read-only view of one authored value (a field of a description or data asset), so that field readers
// and the headers that declare them need no JSON library. The view does not own the value: it is good for
// the call that hands it over.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class FieldValue {
public:
    enum class Kind { Null, Bool, Integer, Number, String, Array, Object };

    // Implicit, so a parsed JSON value can be handed to a field reader as it is.
    FieldValue(const nlohmann::json& value) : value_(&value) {}  // NOLINT(google-explicit-constructor)

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    // Integers are numbers too.
    bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Number; }
    bool isInteger() const { return kind() == Kind::Integer; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // Each answers nullopt when the value is not of that kind (an integer beyond long long too).
    std::optional<bool> asBool() const;
    std::optional<double> asNumber() const;
    std::optional<long long> asInteger() const;
    std::optional<std::string_view> asString() const;

    // Items of an array, members of an object; 0 for any other kind.
    std::size_t size() const;
    // The item at `index` of an array; nullopt when out of range or not an array.
    std::optional<FieldValue> item(std::size_t index) const;
    // The member `key` of an object; nullopt when absent or not an object.
    std::optional<FieldValue> member(std::string_view key) const;
    // The members of an object in their stored order; empty for any other kind.
    std::vector<std::pair<std::string_view, FieldValue>> members() const;

    // The value as JSON text, cut to about `maxLength` characters (for error lines).
    std::string ShortText(std::size_t maxLength = 40) const;
    static const char* KindName(Kind kind);

    // The underlying JSON, for readers of types that bring their own JSON conversion (from_json); the
    // caller includes <nlohmann/json.hpp>.
    const nlohmann::json& json() const { return *value_; }

private:
    const nlohmann::json* value_;
};

}  // namespace Engine
