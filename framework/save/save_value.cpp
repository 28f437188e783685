/*
 * Builds save-tree values from plain data, reads them back as plain types, and gives the string,
 * number and bool leaves their debug text and binary form. The As conversions check the kind tag
 * before they cast, so an absent or mismatched value ends in a default, not an error. Numbers are
 * held as doubles whatever their source type. A leaf hands the writer its bare payload without a
 * kind code; Instantiate turns such a code into an empty value for ReadBinary to fill.
 */
#include "framework/save/save_value.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "framework/save/save_array.hpp"
#include "framework/save/save_binary.hpp"
#include "framework/save/save_object.hpp"

namespace HVFramework::Core {
namespace {

// Converting a double outside the range of Int is undefined behaviour in C++, so both ends are
// settled before the cast. For a 32-bit int, 3e9 gives 2147483647 and -2.9 gives -2.
template <class Int>
Int TruncateSaturating(double value) {
    if (std::isnan(value)) return 0;
    // The limits as doubles: max + 1 is a power of two and exact; min is exact.
    constexpr double upper = -static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    // The test is >= because upper is max + 1, which does not fit; for int64_t it is 2^63, while
    // max itself has no exact double.
    if (value >= upper) return std::numeric_limits<Int>::max();
    if (value <= lower) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

// Borrows the pointer: it is valid only while the caller's value keeps the object alive. The
// static_cast relies on no other class answering Number.
const SaveNumber* AsNumber(const SaveValuePtr& value) {
    return value && value->GetSaveValueType() == SaveValueType::Number ? static_cast<const SaveNumber*>(value.get())
                                                                       : nullptr;
}

const SaveString* AsStringValue(const SaveValuePtr& value) {
    return value && value->GetSaveValueType() == SaveValueType::String ? static_cast<const SaveString*>(value.get())
                                                                       : nullptr;
}

bool IsTrimSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

SaveValuePtr SaveValue::Instantiate(int type) {
    switch (static_cast<SaveValueType>(type)) {
        case SaveValueType::Object: return std::make_shared<SaveObject>();
        case SaveValueType::Array: return std::make_shared<SaveArray>();
        case SaveValueType::String: return std::make_shared<SaveString>();
        case SaveValueType::Number: return std::make_shared<SaveNumber>();
        case SaveValueType::Bool: return std::make_shared<SaveBool>();
        default: return nullptr;
    }
}

SaveValuePtr SaveValue::From(bool value) { return std::make_shared<SaveBool>(value); }
SaveValuePtr SaveValue::FromDouble(double value) { return std::make_shared<SaveNumber>(value); }
SaveValuePtr SaveValue::From(std::string value) { return std::make_shared<SaveString>(std::move(value)); }
// Without this overload a text literal would pick From(bool), since pointer to bool is a standard
// conversion and beats building a std::string.
SaveValuePtr SaveValue::From(const char* value) {
    return value ? std::make_shared<SaveString>(std::string(value)) : nullptr;
}
SaveValuePtr SaveValue::From(std::optional<std::string> value) { return SaveString::FromNullable(std::move(value)); }

int SaveValue::AsInt(const SaveValuePtr& value) {
    const SaveNumber* number = AsNumber(value);
    return number ? TruncateSaturating<int>(number->Value()) : 0;
}

int64_t SaveValue::AsLong(const SaveValuePtr& value) {
    const SaveNumber* number = AsNumber(value);
    // The tree holds doubles, so integers beyond 2^53 may already be rounded: 9007199254740993
    // comes back as 9007199254740992.
    return number ? TruncateSaturating<int64_t>(number->Value()) : 0;
}

float SaveValue::AsFloat(const SaveValuePtr& value) {
    const SaveNumber* number = AsNumber(value);
    return number ? static_cast<float>(number->Value()) : 0.0f;
}

double SaveValue::AsDouble(const SaveValuePtr& value) {
    const SaveNumber* number = AsNumber(value);
    return number ? number->Value() : 0.0;
}

std::string SaveValue::AsString(const SaveValuePtr& value) {
    const SaveString* text = AsStringValue(value);
    return text ? text->Value() : std::string();
}

std::optional<std::string> SaveValue::AsNullableString(const SaveValuePtr& value) {
    const SaveString* text = AsStringValue(value);
    // An empty optional is kept for a SaveString marked null; an absent value or another kind
    // gives an empty string, so the two cases stay distinguishable.
    if (!text) return std::string();
    if (text->IsNull()) return std::nullopt;
    return text->Value();
}

bool SaveValue::AsBool(const SaveValuePtr& value) {
    return value && value->GetSaveValueType() == SaveValueType::Bool && static_cast<const SaveBool&>(*value).Value();
}

SaveStringPtr SaveString::FromNullable(std::optional<std::string> value) {
    auto result = std::make_shared<SaveString>();
    if (value) {
        result->SetValue(std::move(*value));
    } else {
        result->SetNull();
    }
    return result;
}

std::string SaveString::ToString() const {
    // The range [begin, end) shrinks from both sides; for a string of white space only, begin
    // reaches end and the result is empty.
    size_t begin = 0;
    size_t end = value_.size();
    while (begin < end && IsTrimSpace(static_cast<unsigned char>(value_[begin]))) ++begin;
    while (end > begin && IsTrimSpace(static_cast<unsigned char>(value_[end - 1]))) --end;
    return value_.substr(begin, end - begin);
}

// The null flag is not written, so a null string reads back as a plain empty one with IsNull
// false.
void SaveString::WriteBinary(BinaryWriter& writer, KeyStore*) const { writer.WriteString(value_); }

bool SaveString::ReadBinary(BinaryReader& reader, KeyStore*) {
    std::string_view text;
    if (!reader.ReadString(text)) return false;
    SetValue(std::string(text));
    return true;
}

std::string SaveNumber::ToString() const {
    if (std::isnan(value_)) return "NaN";
    if (std::isinf(value_)) return value_ > 0 ? "Infinity" : "-Infinity";
    if (value_ == 0) return std::signbit(value_) ? "-0" : "0";
    // Shortest round-trip digits in scientific form: "d.dddde[+-]x".
    char scientific[40];
    // The longest result is 24 characters (sign, 17 digits, point, and an exponent such as e-308),
    // so the buffer is large enough and the error code is not checked.
    auto result = std::to_chars(scientific, scientific + sizeof scientific, value_, std::chars_format::scientific);
    std::string_view text(scientific, static_cast<size_t>(result.ptr - scientific));
    size_t ePos = text.find('e');
    std::string_view mantissa = text.substr(0, ePos);
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so a plus is skipped by hand.
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    bool negative = mantissa.front() == '-';
    if (negative) mantissa.remove_prefix(1);
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') digits += c;
    }

    std::string out = negative ? "-" : "";
    // Fixed notation while the decimal point falls within 15 digits and at most four zeros follow it
    // (0.0001 stays fixed, 0.00001 is 1E-05).
    if (exponent < -4 || exponent >= 15) {
        // 1.5e-07 has digits 15 and exponent -7, and comes out as 1.5E-07; a lone digit gets no
        // point.
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                      exponent < 0 ? -exponent : exponent);
        out += exponentText;
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        // The digits before the point number exponent + 1. 1200 (digits 12, exponent 3) is padded
        // with two zeros; 123.45 (digits 12345, exponent 2) is split after three.
        size_t integerDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            out += digits;
            out.append(integerDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, integerDigits);
            out += '.';
            out.append(digits, integerDigits);
        }
    }
    return out;
}

void SaveNumber::WriteBinary(BinaryWriter& writer, KeyStore*) const { writer.WriteDouble(value_); }

bool SaveNumber::ReadBinary(BinaryReader& reader, KeyStore*) { return reader.ReadDouble(value_); }

void SaveBool::WriteBinary(BinaryWriter& writer, KeyStore*) const { writer.WriteBool(value_); }

bool SaveBool::ReadBinary(BinaryReader& reader, KeyStore*) { return reader.ReadBool(value_); }

}  // namespace HVFramework::Core
