#pragma once
// The save tree: every persisted record is a tree of objects (text key -> value, in insertion
// order), arrays, and the leaves string, number (binary64) and bool. Values are shared reference
// objects: putting a value into an object or array stores the reference, nothing is copied. An
// absent value is an empty pointer.
//
// Reading a record never parses text: the As* conversions answer 0, "" or false for an absent value
// or a value of another kind, so a load with `AsInt(record->Get(Tag::Level, 0))` always gets a
// number.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace HVFramework::Core {

// Codes are stored in files, one byte each.
enum class SaveValueType : int32_t { Invalid = 0, Object = 1, Array = 2, String = 3, Number = 4, Bool = 5 };

class SaveValue;
class SaveObject;
class SaveArray;
class SaveString;
class SaveNumber;
class SaveBool;
class BinaryWriter;
class BinaryReader;
class KeyStore;

using SaveValuePtr = std::shared_ptr<SaveValue>;
using SaveObjectPtr = std::shared_ptr<SaveObject>;
using SaveArrayPtr = std::shared_ptr<SaveArray>;
using SaveStringPtr = std::shared_ptr<SaveString>;
using SaveNumberPtr = std::shared_ptr<SaveNumber>;
using SaveBoolPtr = std::shared_ptr<SaveBool>;

// The binary encoding every concrete value implements (see save_binary.hpp). keyStore is the
// document's key table, or nullptr to write and read keys as they are.
class IBinarizable {
public:
    virtual ~IBinarizable() = default;
    virtual void WriteBinary(BinaryWriter& writer, KeyStore* keyStore) const = 0;
    // False when the bytes do not hold a value of this kind; the reader then carries the reason.
    virtual bool ReadBinary(BinaryReader& reader, KeyStore* keyStore) = 0;
};

template <class T>
concept SaveArithmetic = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

class SaveValue : public IBinarizable {
public:
    // The debug text of the value (see each kind); nothing parses it.
    virtual std::string ToString() const = 0;
    virtual SaveValueType GetSaveValueType() const = 0;

    // A new empty value of the kind with that code (1..5), or absent for any other code.
    static SaveValuePtr Instantiate(int type);

    // What a plain value becomes when put into the tree: numbers of every width become a SaveNumber
    // holding a double, texts a SaveString, bools a SaveBool; tree values pass through as they are.
    static SaveValuePtr From(SaveValuePtr value) { return value; }
    static SaveValuePtr From(std::nullptr_t) { return nullptr; }
    static SaveValuePtr From(bool value);
    template <SaveArithmetic T>
    static SaveValuePtr From(T value) {
        return FromDouble(static_cast<double>(value));
    }
    static SaveValuePtr From(std::string value);
    static SaveValuePtr From(std::string_view value) { return From(std::string(value)); }
    // A null pointer stays absent.
    static SaveValuePtr From(const char* value);
    // An empty optional gives a SaveString holding no string (written as "").
    static SaveValuePtr From(std::optional<std::string> value);

    // Truncated toward zero and saturated at the type's limits (NaN gives 0) for a SaveNumber; else 0.
    static int AsInt(const SaveValuePtr& value);
    static int64_t AsLong(const SaveValuePtr& value);
    // Rounded to single precision for a SaveNumber; else 0.
    static float AsFloat(const SaveValuePtr& value);
    static double AsDouble(const SaveValuePtr& value);
    // The held string for a SaveString ("" when it holds none); else "".
    static std::string AsString(const SaveValuePtr& value);
    // The held string for a SaveString (nothing when it holds none); else "".
    static std::optional<std::string> AsNullableString(const SaveValuePtr& value);
    // The held flag for a SaveBool; else false.
    static bool AsBool(const SaveValuePtr& value);

private:
    static SaveValuePtr FromDouble(double value);
};

// Whether SaveValue::From accepts a T.
template <class T>
concept SaveInput = requires(T&& value) {
    { SaveValue::From(std::forward<T>(value)) } -> std::same_as<SaveValuePtr>;
};

class SaveString final : public SaveValue {
public:
    SaveString() = default;
    explicit SaveString(std::string value) : value_(std::move(value)) {}
    // Empty optional: a string value holding no string.
    static SaveStringPtr FromNullable(std::optional<std::string> value);

    // The held string; "" when it holds none.
    const std::string& Value() const { return value_; }
    bool IsNull() const { return null_; }
    void SetValue(std::string value) {
        value_ = std::move(value);
        null_ = false;
    }
    void SetNull() {
        value_.clear();
        null_ = true;
    }

    // The string with leading and trailing white space removed ("" when it holds none).
    std::string ToString() const override;
    SaveValueType GetSaveValueType() const override { return SaveValueType::String; }
    void WriteBinary(BinaryWriter& writer, KeyStore* keyStore) const override;
    bool ReadBinary(BinaryReader& reader, KeyStore* keyStore) override;

private:
    std::string value_;
    bool null_ = false;
};

class SaveNumber final : public SaveValue {
public:
    SaveNumber() = default;
    template <SaveArithmetic T>
    explicit SaveNumber(T value) : value_(static_cast<double>(value)) {}

    double Value() const { return value_; }
    void SetValue(double value) { value_ = value; }

    // The shortest text that reads back as the same double, in the general numeric form
    // ("1", "0.25", "1E+15", "1.5E-07", "NaN", "Infinity").
    std::string ToString() const override;
    SaveValueType GetSaveValueType() const override { return SaveValueType::Number; }
    void WriteBinary(BinaryWriter& writer, KeyStore* keyStore) const override;
    bool ReadBinary(BinaryReader& reader, KeyStore* keyStore) override;

private:
    double value_ = 0.0;
};

class SaveBool final : public SaveValue {
public:
    SaveBool() = default;
    explicit SaveBool(bool value) : value_(value) {}

    bool Value() const { return value_; }
    void SetValue(bool value) { value_ = value; }

    // "1" or "0".
    std::string ToString() const override { return value_ ? "1" : "0"; }
    SaveValueType GetSaveValueType() const override { return SaveValueType::Bool; }
    void WriteBinary(BinaryWriter& writer, KeyStore* keyStore) const override;
    bool ReadBinary(BinaryReader& reader, KeyStore* keyStore) override;

private:
    bool value_ = false;
};

}  // namespace HVFramework::Core
