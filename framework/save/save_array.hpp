#pragma once
// A save value listing values in order.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/save_value.hpp"

namespace HVFramework::Core {

class SaveArray final : public SaveValue {
public:
    using const_iterator = std::vector<SaveValuePtr>::const_iterator;

    SaveArray() = default;
    SaveArray(const SaveArray&) = delete;
    SaveArray& operator=(const SaveArray&) = delete;

    void Add(SaveValuePtr value) { items_.push_back(std::move(value)); }
    template <SaveInput V>
    void Add(V&& value) {
        items_.push_back(SaveValue::From(std::forward<V>(value)));
    }
    // The comment documents the element at the call site; it is neither stored nor written.
    template <SaveInput V>
    void Add(V&& value, std::string_view /*comment*/) {
        items_.push_back(SaveValue::From(std::forward<V>(value)));
    }

    int Count() const { return static_cast<int>(items_.size()); }
    // The element at a 0-based position; a position outside 0..Count()-1 is a programmer error that
    // asserts, and answers absent when asserts are off.
    SaveValuePtr operator[](int index) const;
    // The element at the position, or absent outside 0..Count()-1.
    SaveValuePtr At(int index) const;

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    // A JSON array of each element's debug text as a JSON string (null when absent).
    std::string ToString() const override;
    std::string ToJsonString() const { return ToString(); }
    SaveValueType GetSaveValueType() const override { return SaveValueType::Array; }

    void WriteBinary(BinaryWriter& writer, KeyStore* keyStore) const override;
    bool ReadBinary(BinaryReader& reader, KeyStore* keyStore) override;

private:
    std::vector<SaveValuePtr> items_;
};

}  // namespace HVFramework::Core
