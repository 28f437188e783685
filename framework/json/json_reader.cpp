/*
 * Reads the first JSON value of a text into a tree by recursive descent. One cursor moves forward
 * through the text; values call the object and array readers, which call back for their members. A
 * false result means a structural error and travels up through all callers to the entry point,
 * which drops the partly built tree and answers null. A malformed number is not such an error and
 * becomes zero. The map and list entry points run the same read and then check the kind of the
 * result.
 */
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "framework/json/json_helper.hpp"
#include "framework/system/utf8.hpp"

namespace HVFramework::Utilities::JsonHelper {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Ends a bare word. Quotes and brackets count too, so elements need no comma between them: [1"a"]
// reads as 1 and "a".
bool IsDelimiter(char c) {
    return IsSpace(c) || c == ',' || c == ':' || c == ']' || c == '}' || c == '[' || c == '{' || c == '"';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

using System::Utf8::Append;
constexpr char32_t kReplacement = System::Utf8::Replacement;

// Holds a view, not a copy, so the text must outlive the reader. An instance serves one read,
// since the cursor is never set back to the start.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    JsonValue ReadFirstValue() {
        // The first three bytes are compared as a whole; substr simply returns less for a shorter
        // text, so no length check is needed.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        SkipSpace();
        if (AtEnd()) return nullptr;
        JsonValue value;
        if (!ParseValue(value, 0)) return nullptr;
        return value;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(Peek())) ++pos_;
    }

    // Expects the cursor on the first character of the value, with spaces already skipped. `depth`
    // is the number of containers around it; only entering another one adds to it, so 512 nested
    // lists are read and the 513th fails.
    bool ParseValue(JsonValue& out, int depth) {
        if (AtEnd()) return false;
        char c = Peek();
        if (c == '{') return ParseObject(out, depth + 1);
        if (c == '[') return ParseArray(out, depth + 1);
        if (c == '"') {
            std::string text;
            if (!ParseString(text)) return false;
            out = std::move(text);
            return true;
        }
        std::string_view word = ReadWord();
        // The word is empty when the cursor stands on a delimiter, as in {"a":} or at the wrong
        // closing bracket in [1}.
        if (word.empty()) return false;
        // Only a minus or a digit opens a number, so +5 and .5 match none of the words below and
        // fail the read.
        if (c == '-' || IsDigit(c)) {
            out = ParseNumber(word);
            return true;
        }
        if (word == "true") {
            out = true;
        } else if (word == "false") {
            out = false;
        } else if (word == "null") {
            out = nullptr;
        } else {
            return false;
        }
        return true;
    }

    std::string_view ReadWord() {
        std::size_t start = pos_;
        while (!AtEnd() && !IsDelimiter(Peek())) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    bool ParseObject(JsonValue& out, int depth) {
        // Bounds the recursion, so deeply nested text ends in a failed read and not in an
        // exhausted stack.
        if (depth > kMaxDepth) return false;
        ++pos_;  // '{'
        out = JsonValue::object();
        while (true) {
            SkipSpace();
            if (AtEnd()) return false;
            char c = Peek();
            if (c == '}') {
                ++pos_;
                return true;
            }
            // Commas are skipped wherever they stand between members, which is what allows
            // missing, doubled and trailing ones.
            if (c == ',') {
                ++pos_;
                continue;
            }
            if (c != '"') return false;  // a key must be a string
            std::string key;
            if (!ParseString(key)) return false;
            SkipSpace();
            if (AtEnd() || Peek() != ':') return false;
            ++pos_;
            SkipSpace();
            JsonValue value;
            if (!ParseValue(value, depth)) return false;
            // operator[] returns the existing entry for a repeated key and appends otherwise:
            // {"a":1,"b":2,"a":3} becomes a = 3, b = 2.
            out[key] = std::move(value);
        }
    }

    bool ParseArray(JsonValue& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++pos_;  // '['
        out = JsonValue::array();
        while (true) {
            SkipSpace();
            if (AtEnd()) return false;
            char c = Peek();
            if (c == ']') {
                ++pos_;
                return true;
            }
            if (c == ',') {
                ++pos_;
                continue;
            }
            JsonValue value;
            if (!ParseValue(value, depth)) return false;
            out.push_back(std::move(value));
        }
    }

    // Reads four hex digits, each shifting the earlier ones up by four bits: "00e9" gives 0xE9.
    // The cursor moves only on success.
    bool ReadHex4(char32_t& unit) {
        // The cursor never passes the end of the text, so this unsigned subtraction cannot wrap.
        if (text_.size() - pos_ < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text_[pos_ + static_cast<std::size_t>(i)];
            unit <<= 4;
            if (c >= '0' && c <= '9') {
                unit |= static_cast<char32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                unit |= static_cast<char32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                unit |= static_cast<char32_t>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        pos_ += 4;
        return true;
    }

    // At "\u" with its four digits already read into `unit`: combines a surrogate pair.
    bool DecodeUnit(char32_t unit, std::string& out) {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (text_.substr(pos_, 2) == "\\u") {
                std::size_t save = pos_;
                pos_ += 2;
                char32_t low = 0;
                if (!ReadHex4(low)) return false;
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // U+1F600.
                    Append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                    return true;
                }
                pos_ = save;  // the next escape stands on its own
            }
            Append(out, kReplacement);
            return true;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            Append(out, kReplacement);
            return true;
        }
        Append(out, unit);
        return true;
    }

    // Expects the cursor on the opening quote and leaves it after the closing one. Text is
    // appended to `out`, so callers pass an empty string.
    bool ParseString(std::string& out) {
        ++pos_;  // opening quote
        while (true) {
            if (AtEnd()) return false;
            char c = Peek();
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                ++pos_;
                if (AtEnd()) return false;
                char escaped = Peek();
                ++pos_;
                switch (escaped) {
                    case 'b': out += '\b'; break;
                    case 'f': out += '\f'; break;
                    case 'n': out += '\n'; break;
                    case 'r': out += '\r'; break;
                    case 't': out += '\t'; break;
                    case 'u': {
                        char32_t unit = 0;
                        if (!ReadHex4(unit)) return false;
                        if (!DecodeUnit(unit, out)) return false;
                        break;
                    }
                    default:
                        // '"', '\\', '/' and any other escaped character stand for themselves.
                        --pos_;
                        CopyCharacter(out);
                        break;
                }
                continue;
            }
            CopyCharacter(out);
        }
    }

    // Copies one UTF-8 character. An invalid byte is replaced and the cursor moves by that single
    // byte, so the loop goes on and a good character right after it is kept.
    void CopyCharacter(std::string& out) {
        std::size_t length = System::Utf8::SequenceLength(text_, pos_);
        if (length == 0) {
            Append(out, kReplacement);
            ++pos_;
            return;
        }
        out.append(text_.substr(pos_, length));
        pos_ += length;
    }

    // The spelling chooses the type, even for a fallback: "12.x" gives the double 0.0, "12abc" the
    // integer 0. "1e5" is the double 100000, "1e999" is out of range and gives 0.0.
    static JsonValue ParseNumber(std::string_view word) {
        bool hasPoint = word.find('.') != std::string_view::npos;
        bool hasExponent = word.find_first_of("eE") != std::string_view::npos;
        if (hasPoint) return ParseDouble(word).value_or(0.0);
        if (!hasExponent) {
            if (auto integer = ParseInteger(word)) return *integer;
            // Separates overflow from malformed text: 9223372036854775808 is all digits and
            // becomes a double. Digits beyond even the range of a double fall through to the
            // integer 0.
            if (IsIntegerText(word)) {
                // Too large for 64 bits: the nearest double rather than a silent 0.
                if (auto real = ParseDouble(word)) return *real;
            }
            return std::int64_t{0};
        }
        // An exponent without a point: a double, 0.0 when it is out of range.
        if (IsDecimalText(word)) return ParseDouble(word).value_or(0.0);
        return std::int64_t{0};
    }

    static std::string_view StripPlus(std::string_view word) {
        if (!word.empty() && word.front() == '+') word.remove_prefix(1);
        return word;
    }

    static bool IsIntegerText(std::string_view word) {
        if (!word.empty() && (word.front() == '-' || word.front() == '+')) word.remove_prefix(1);
        if (word.empty()) return false;
        for (char c : word)
            if (!IsDigit(c)) return false;
        return true;
    }

    static std::optional<std::int64_t> ParseInteger(std::string_view word) {
        if (!IsIntegerText(word)) return std::nullopt;
        word = StripPlus(word);
        std::int64_t value = 0;
        auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops quietly at the first character it cannot use, so the end pointer is
        // compared as well as the error code.
        if (result.ec != std::errc{} || result.ptr != word.data() + word.size()) return std::nullopt;
        return value;
    }

    // Sign, digits with an optional point (at least one digit), optional exponent with digits.
    static bool IsDecimalText(std::string_view word) {
        std::size_t i = 0;
        if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
        std::size_t digits = 0;
        while (i < word.size() && IsDigit(word[i])) ++i, ++digits;
        if (i < word.size() && word[i] == '.') {
            ++i;
            while (i < word.size() && IsDigit(word[i])) ++i, ++digits;
        }
        // Digits on either side of the point count together, so "1." and "-.5" pass while "-."
        // does not.
        if (digits == 0) return false;
        if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
            ++i;
            if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
            std::size_t exponentDigits = 0;
            while (i < word.size() && IsDigit(word[i])) ++i, ++exponentDigits;
            if (exponentDigits == 0) return false;
        }
        return i == word.size();
    }

    static std::optional<double> ParseDouble(std::string_view word) {
        // The shape is checked first because from_chars also accepts words such as "inf" and
        // "nan", which must not become numbers here.
        if (!IsDecimalText(word)) return std::nullopt;
        word = StripPlus(word);
        double value = 0.0;
        auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        if (result.ec != std::errc{} || result.ptr != word.data() + word.size()) return std::nullopt;
        return value;
    }

    std::string_view text_;
    // Index of the next unread byte, at most the size of the text. Peek needs it below the size,
    // hence the AtEnd tests before it.
    std::size_t pos_ = 0;
};

}  // namespace

JsonValue ObjectFromJson(std::string_view text) { return Reader(text).ReadFirstValue(); }

// Unreadable text arrives as null, so a broken text, a list and a real empty object all give the
// same empty map.
JsonValue DictionaryFromJson(std::string_view text) {
    JsonValue value = ObjectFromJson(text);
    if (value.is_object()) return value;
    return JsonValue::object();
}

JsonValue ListFromJson(std::string_view text) {
    JsonValue value = ObjectFromJson(text);
    if (value.is_array()) return value;
    return JsonValue::array();
}

}  // namespace HVFramework::Utilities::JsonHelper
