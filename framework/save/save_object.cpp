/*
 * Keeps values under text keys and turns the whole tree into bytes and back, each nested value
 * writing and reading its own part through WriteBinary and ReadBinary. An object is a count
 * followed by entries of key, type byte and value. One KeyStore travels down the tree in each
 * direction, so repeated keys can be written as references, and the reader resolves them from the
 * keys it has already met. The Base64 pair wraps this encoding, starting each call with a fresh
 * table.
 */
#include "framework/save/save_object.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "framework/save/save_binary.hpp"
#include "framework/system/convert.hpp"

namespace HVFramework::Core {

SaveValuePtr SaveObject::Get(std::string_view key) const {
    const SaveValuePtr* value = items_.Find(key);
    // Null means either that the key is missing or that it holds an absent value; Has tells the
    // two apart.
    return value ? *value : nullptr;
}

SaveValuePtr SaveObject::Get(std::string_view key, SaveValuePtr defaultValue) const {
    const SaveValuePtr* value = items_.Find(key);
    return value ? *value : defaultValue;
}

void SaveObject::Set(std::string_view key, SaveValuePtr value) {
    // Only this path checks the key: ReadBinary and SetRead store into items_ directly.
    if (KeyStore::IsReference(key)) {
        Engine::Debug::LogError("Save key \"" + std::string(key) +
                                "\" refused: a \"$\" followed by a number reads back as a reference to another key");
        return;
    }
    items_.Set(key, std::move(value));
}

std::string SaveObject::ToString() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : items_) {
        // A nested object's text goes in as a string, so its quotes come out escaped and it does
        // not form nested JSON.
        json[key] = value ? nlohmann::ordered_json(value->ToString()) : nlohmann::ordered_json(nullptr);
    }
    // Stored strings are bytes as the player's data gave them; invalid UTF-8 is replaced, not fatal.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void SaveObject::WriteBinary(BinaryWriter& writer, KeyStore* keyStore) const {
    // Absent values are neither written nor counted.
    size_t count = 0;
    // The count precedes the entries, so it needs its own pass, and it must skip the same entries
    // as the loop below or the reader would lose its place. Three entries with one absent give 2.
    for (const auto& entry : items_) count += entry.second ? 1 : 0;
    writer.WriteInt32(static_cast<int32_t>(count));
    if (!writer.EnterNesting()) return;
    for (const auto& [key, value] : items_) {
        if (!value) continue;
        int reference = keyStore ? keyStore->Add(key) : -1;
        // Negative when there is no table or the table gives no reference; the key's text is then
        // written in full.
        if (reference < 0) {
            writer.WriteString(key);
        } else {
            writer.WriteKeyReference(reference);
        }
        writer.WriteByte(static_cast<uint8_t>(value->GetSaveValueType()));
        value->WriteBinary(writer, keyStore);
        // Leaves by break, not return, so that LeaveNesting still pairs with EnterNesting.
        if (writer.Failed()) break;
    }
    writer.LeaveNesting();
}

bool SaveObject::ReadBinary(BinaryReader& reader, KeyStore* keyStore) {
    int32_t count = 0;
    // Each entry takes at least a key length, a type byte and one byte of value.
    if (!reader.ReadCount(3, count) || !reader.EnterNesting()) return false;
    // Nothing is cleared first: entries read here join those the object already holds.
    items_.Reserve(items_.size() + static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        std::string_view rawKey;
        uint8_t type = 0;
        if (!reader.ReadString(rawKey)) return false;
        // The raw key may be plain text or a reference, and the table maps either to the real key;
        // without a table the bytes are the key.
        std::optional<std::string> key = keyStore ? keyStore->Get(rawKey) : std::string(rawKey);
        if (!key) return reader.Fail("a key refers outside the key table");
        if (!reader.ReadByte(type)) return false;
        SaveValuePtr value = SaveValue::Instantiate(type);
        if (!value) return reader.Fail("an unknown value type " + std::to_string(type));
        if (!value->ReadBinary(reader, keyStore)) return false;
        // A key that occurs twice keeps its first position and takes the later value.
        items_.Set(*key, std::move(value));
    }
    reader.LeaveNesting();
    return true;
}

std::string SaveObject::ToBase64String(std::string* error) const {
    std::vector<uint8_t> bytes;
    BinaryWriter writer(bytes);
    KeyStore keys;
    WriteBinary(writer, &keys);
    writer.Finish();
    if (writer.Failed()) {
        if (error) *error = writer.Error();
        return {};
    }
    return System::Convert::ToBase64String(bytes);
}

SaveObjectPtr SaveObject::FromBase64String(std::string_view text, std::string* error) {
    // *error is not touched here, so a caller that cleared it beforehand can tell empty text from
    // malformed text.
    if (text.empty()) return nullptr;
    auto bytes = System::Convert::FromBase64String(text);
    if (!bytes) {
        if (error) *error = "the text is not Base64";
        return nullptr;
    }
    BinaryReader reader(bytes->data(), bytes->size());
    KeyStore keys;
    auto object = std::make_shared<SaveObject>();
    // A failed read can leave the object partly filled, so it is dropped.
    if (!object->ReadBinary(reader, &keys)) {
        if (error) *error = reader.Error();
        return nullptr;
    }
    return object;
}

}  // namespace HVFramework::Core
