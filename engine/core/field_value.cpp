/*
 * Answers typed questions about a JSON value through a borrowed pointer, checking the stored type
 * before each read so that a mismatch gives an empty result instead of a JSON exception. Nested
 * values come back as further views into the same document, so navigating copies no JSON. Those
 * views, and the texts handed out, hold only while that document lives unchanged.
 */
#include "engine/core/field_value.hpp"

#include <limits>

#include <nlohmann/json.hpp>

namespace Engine {

FieldValue::Kind FieldValue::kind() const {
    switch (value_->type()) {
        case nlohmann::json::value_t::boolean: return Kind::Bool;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return Kind::Integer;
        case nlohmann::json::value_t::number_float: return Kind::Number;
        case nlohmann::json::value_t::string: return Kind::String;
        case nlohmann::json::value_t::array: return Kind::Array;
        case nlohmann::json::value_t::object: return Kind::Object;
        default: return Kind::Null;  // null, discarded, binary: nothing authored
    }
}

std::optional<bool> FieldValue::asBool() const {
    if (!value_->is_boolean()) return std::nullopt;
    return value_->get<bool>();
}

std::optional<double> FieldValue::asNumber() const {
    if (!value_->is_number()) return std::nullopt;
    return value_->get<double>();
}

// The unsigned case has to come first, because the library's is_number_integer is also true for
// unsigned values. 9223372036854775807 passes; one more no longer fits and gives nullopt rather
// than wrapping negative. A float such as 2.0 is refused, not rounded.
std::optional<long long> FieldValue::asInteger() const {
    if (value_->is_number_unsigned()) {
        auto u = value_->get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(u);
    }
    if (value_->is_number_integer()) return value_->get<long long>();
    return std::nullopt;
}

std::optional<std::string_view> FieldValue::asString() const {
    if (!value_->is_string()) return std::nullopt;
    // get_ref avoids a copy, so the view points into the JSON's own string and not at a temporary.
    return std::string_view(value_->get_ref<const std::string&>());
}

// The library's size() answers 1 for a scalar, hence the check for a container first.
std::size_t FieldValue::size() const { return value_->is_array() || value_->is_object() ? value_->size() : 0; }

std::optional<FieldValue> FieldValue::item(std::size_t index) const {
    // The bounds check must precede the indexing below, since operator[] on a const array does not
    // check.
    if (!value_->is_array() || index >= value_->size()) return std::nullopt;
    return FieldValue((*value_)[index]);
}

std::optional<FieldValue> FieldValue::member(std::string_view key) const {
    if (!value_->is_object()) return std::nullopt;
    auto it = value_->find(key);
    if (it == value_->end()) return std::nullopt;
    return FieldValue(*it);
}

std::vector<std::pair<std::string_view, FieldValue>> FieldValue::members() const {
    std::vector<std::pair<std::string_view, FieldValue>> out;
    if (!value_->is_object()) return out;
    for (auto it = value_->begin(); it != value_->end(); ++it) out.emplace_back(it.key(), FieldValue(it.value()));
    return out;
}

std::string FieldValue::ShortText(std::size_t maxLength) const {
    // Replacement keeps bytes that are not UTF-8 from throwing out of dump.
    std::string text = value_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The limit counts bytes and leaves out the dots: with 40, a 50-byte text becomes 43 bytes.
    if (text.size() > maxLength) {
        text.resize(maxLength);
        text += "...";
    }
    return text;
}

const char* FieldValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "true or false";
        case Kind::Integer: return "an integer";
        case Kind::Number: return "a number";
        case Kind::String: return "a text";
        case Kind::Array: return "a list";
        case Kind::Object: return "an object";
    }
    return "?";
}

}  // namespace Engine
