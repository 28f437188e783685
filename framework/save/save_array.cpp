/*
 * Gives a list of save values its JSON debug text and its tagged binary form. The binary form is
 * an element count, then a type byte and a body per element; reading creates each element from its
 * type byte and lets it read its own body, so nested containers recurse through the same writer or
 * reader. The key store is only handed on to the elements.
 */
#include "framework/save/save_array.hpp"

#include <cassert>
#include <nlohmann/json.hpp>

#include "framework/save/save_binary.hpp"

namespace HVFramework::Core {

SaveValuePtr SaveArray::operator[](int index) const {
    assert(index >= 0 && index < Count() && "SaveArray index out of range");
    return At(index);
}

SaveValuePtr SaveArray::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

std::string SaveArray::ToString() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const auto& value : items_) {
        json.push_back(value ? nlohmann::ordered_json(value->ToString()) : nlohmann::ordered_json(nullptr));
    }
    // Invalid UTF-8 is replaced here, because the default error handler of dump would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void SaveArray::WriteBinary(BinaryWriter& writer, KeyStore* keyStore) const {
    // Absent elements are neither written nor counted.
    size_t count = 0;
    // A list of a, absent, b is written with count 2 and reads back as a, b, so positions after an
    // absent element move down.
    for (const auto& value : items_) count += value ? 1 : 0;
    writer.WriteInt32(static_cast<int32_t>(count));
    if (!writer.EnterNesting()) return;
    for (const auto& value : items_) {
        if (!value) continue;
        writer.WriteByte(static_cast<uint8_t>(value->GetSaveValueType()));
        value->WriteBinary(writer, keyStore);
        if (writer.Failed()) break;
    }
    writer.LeaveNesting();
}

bool SaveArray::ReadBinary(BinaryReader& reader, KeyStore* keyStore) {
    int32_t count = 0;
    // Each element takes at least a type byte and one byte of value.
    if (!reader.ReadCount(2, count) || !reader.EnterNesting()) return false;
    // ReadCount has already tied count to the bytes left, which keeps this reservation in
    // proportion to the input.
    items_.reserve(items_.size() + static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        uint8_t type = 0;
        if (!reader.ReadByte(type)) return false;
        SaveValuePtr value = SaveValue::Instantiate(type);
        if (!value) return reader.Fail("an unknown value type " + std::to_string(type));
        if (!value->ReadBinary(reader, keyStore)) return false;
        items_.push_back(std::move(value));
    }
    reader.LeaveNesting();
    return true;
}

}  // namespace HVFramework::Core
