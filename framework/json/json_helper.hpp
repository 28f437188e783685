#pragma once
// Free-form JSON as trees of plain values: maps kept in the order read, lists, texts, 64-bit integers
// apart from doubles, booleans and absent (null). The typed front door for remote configuration,
// cloud-save and hosted-database bodies and server replies.
//
// Reading (our own reader, producing nlohmann values):
// - the first value of the text is read and whatever follows it is ignored; a leading UTF-8
//   byte-order mark is skipped;
// - a number without "." is a 64-bit signed integer; with "." it is a double; a text that does not
//   parse as such gives 0. A number with an exponent but no "." ("1e5") and an integer too large for
//   64 bits are read as doubles, never as 0;
// - "\uXXXX" escapes are UTF-16 code units (a surrogate pair gives one character, a lone surrogate
//   gives U+FFFD); bytes that are not valid UTF-8 become U+FFFD; an unknown escape keeps the
//   escaped character;
// - a repeated key keeps the last value, at the place of the first;
// - commas between members and elements are separators and may be left out or doubled;
// - a structural error (a missing colon, a key that is not a string, a value that is neither an
//   object, list, text, number, true, false nor null, a bad "\u" escape, the text ending early, or
//   nesting deeper than kMaxDepth) makes the whole value read absent; it never throws.
//
// Writing: compact, keys in map order, every character outside 32 to 126 and the quote and
// backslash escaped ("\u00e9", lower-case hex, UTF-16 pairs above U+FFFF), doubles in their
// shortest round-trip form ("5.0", "0.1", "1e+100"), NaN and infinities as null.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace HVFramework::Utilities {

using JsonValue = nlohmann::ordered_json;

namespace JsonHelper {

inline constexpr int kMaxDepth = 512;

// The JSON text of any value (map, list or plain value).
std::string ToJson(const JsonValue& value);

// The value read from the text; absent (null) for empty or unreadable text.
JsonValue ObjectFromJson(std::string_view text);

// The map read from the text; a new empty map when the text does not hold an object.
JsonValue DictionaryFromJson(std::string_view text);

// The list read from the text; a new empty list when the text does not hold an array.
JsonValue ListFromJson(std::string_view text);

// A single-precision value as a double that writes as the float's own shortest form (0.1f -> "0.1"
// rather than "0.10000000149011612").
JsonValue FloatValue(float value);

// Reads the member `key` of an object into `field` when it is there, leaving the field's value
// otherwise; a member of the wrong type throws as nlohmann's get_to does, for the caller's section
// reader to turn into its "keeps the built-in record" answer.
template <class Json, class T>
void ReadIfPresent(const Json& j, const char* key, T& field) {
    if (auto found = j.find(key); found != j.end()) found->get_to(field);
}

}  // namespace JsonHelper
}  // namespace HVFramework::Utilities
