#pragma once
// A save value mapping text keys to values, enumerated in first-insertion order. Keys may also be
// given as a save-tag enumeration value, which stands for its member name.
#include <string>
#include <string_view>

#include "framework/save/insertion_ordered_map.hpp"
#include "framework/save/save_value.hpp"
#include "framework/system/enum_names.hpp"

namespace HVFramework::Core {

class SaveObject final : public SaveValue {
public:
    using Map = InsertionOrderedMap<SaveValuePtr>;
    using const_iterator = Map::const_iterator;

    SaveObject() = default;
    SaveObject(const SaveObject&) = delete;
    SaveObject& operator=(const SaveObject&) = delete;

    // The stored value, or absent when the key is not there.
    SaveValuePtr Get(std::string_view key) const;
    // The stored value when the key is present (even when it holds an absent value), else the fallback.
    SaveValuePtr Get(std::string_view key, SaveValuePtr defaultValue) const;
    template <SaveInput V>
    SaveValuePtr Get(std::string_view key, V&& defaultValue) const {
        return Get(key, SaveValue::From(std::forward<V>(defaultValue)));
    }

    // Inserts the key at the end or replaces its value in place. A key of the form "$" + integer is
    // refused with an error in the log: the file's key table would read it back as a reference to
    // another key.
    void Set(std::string_view key, SaveValuePtr value);
    template <SaveInput V>
    void Set(std::string_view key, V&& value) {
        Set(key, SaveValue::From(std::forward<V>(value)));
    }
    // The comment documents the entry at the call site; it is neither stored nor written.
    template <SaveInput V>
    void Set(std::string_view key, std::string_view /*comment*/, V&& value) {
        Set(key, SaveValue::From(std::forward<V>(value)));
    }

    bool Has(std::string_view key) const { return items_.Contains(key); }

    template <System::NamedEnum E>
    SaveValuePtr Get(E key) const {
        return Get(System::EnumToString(key));
    }
    template <System::NamedEnum E, SaveInput V>
    SaveValuePtr Get(E key, V&& defaultValue) const {
        return Get(System::EnumToString(key), std::forward<V>(defaultValue));
    }
    template <System::NamedEnum E, SaveInput V>
    void Set(E key, V&& value) {
        Set(System::EnumToString(key), std::forward<V>(value));
    }
    template <System::NamedEnum E, SaveInput V>
    void Set(E key, std::string_view comment, V&& value) {
        Set(System::EnumToString(key), comment, std::forward<V>(value));
    }
    template <System::NamedEnum E>
    bool Has(E key) const {
        return Has(System::EnumToString(key));
    }

    // (key, value) pairs in insertion order.
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    size_t Count() const { return items_.size(); }

    // Stores a value read from a file: no key check (a key read back is never a reference).
    void SetRead(std::string key, SaveValuePtr value) { items_.Set(key, std::move(value)); }

    // A JSON object whose members hold each value's debug text as a JSON string (null when absent).
    std::string ToString() const override;
    std::string ToJsonString() const { return ToString(); }
    SaveValueType GetSaveValueType() const override { return SaveValueType::Object; }

    void WriteBinary(BinaryWriter& writer, KeyStore* keyStore) const override;
    bool ReadBinary(BinaryReader& reader, KeyStore* keyStore) override;

    // This object alone in the binary object encoding (a fresh key table) as standard Base64 text;
    // "" when the tree cannot be encoded (the reason goes to *error when given).
    std::string ToBase64String(std::string* error = nullptr) const;
    // Empty text gives absent; otherwise the object read from the start of the decoded bytes (later
    // bytes ignored), or absent with the reason in *error when the text or the bytes are malformed.
    static SaveObjectPtr FromBase64String(std::string_view text, std::string* error = nullptr);

private:
    Map items_;
};

}  // namespace HVFramework::Core
