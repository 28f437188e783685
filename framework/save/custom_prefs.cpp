/*
 * Holds settings in three separate maps, one per value type, and converts them to and from a
 * single save record. Save builds fresh sub-objects from the maps, while Load merges a record
 * through the same setters the game uses and then fills in one migrated key. The platform store is
 * read through a replaceable function, which Engine::Reset() puts back to the default along with
 * emptying the maps.
 */
#include "framework/save/custom_prefs.hpp"

#include "engine/app/player_prefs.hpp"
#include "engine/core/reset_hooks.hpp"

namespace HVFramework::Core {
namespace {

// The record's sub-object under the tag, when it is an object.
const SaveObject* SubObject(const SaveObject& record, CustomPrefs::SaveTag tag) {
    SaveValuePtr value = record.Get(tag);
    // The pointer owns nothing; Load uses it while saveValue keeps the record alive.
    return value && value->GetSaveValueType() == SaveValueType::Object ? static_cast<const SaveObject*>(value.get())
                                                                       : nullptr;
}

}  // namespace

// The result always holds a value: a key the store lacks reads as 0, the fallback passed to
// GetInt.
std::optional<int> CustomPrefs::ReadPlayerPrefs(const std::string& key) { return Engine::PlayerPrefs::GetInt(key, 0); }

CustomPrefs& CustomPrefs::Instance() {
    static CustomPrefs instance;
    // Registered here, on first use, because the hook needs the private maps. After Engine::Reset()
    // the instance is as a fresh process finds it: empty, migrating from the platform store.
    [[maybe_unused]] static const bool registered = Engine::RegisterResetHook("Save.CustomPrefs", [] {
        instance.ints_.Clear();
        instance.strings_.Clear();
        instance.floats_.Clear();
        // Also drops any reader set through SetPreferenceReader.
        instance.preferenceReader_ = ReadPlayerPrefs;
    });
    return instance;
}

bool CustomPrefs::HasKey(std::string_view key) const {
    return ints_.Contains(key) || floats_.Contains(key) || strings_.Contains(key);
}

int CustomPrefs::GetInt(std::string_view key, int def) const {
    // Only the integer map is consulted, so a float or text under the same key still yields def;
    // the other getters work alike.
    const int* value = ints_.Find(key);
    return value ? *value : def;
}

float CustomPrefs::GetFloat(std::string_view key, float def) const {
    const float* value = floats_.Find(key);
    return value ? *value : def;
}

std::string CustomPrefs::GetString(std::string_view key, std::string def) const {
    const std::string* value = strings_.Find(key);
    return value ? *value : def;
}

SaveObjectPtr CustomPrefs::Save() const {
    auto ints = std::make_shared<SaveObject>();
    for (const auto& [key, value] : ints_) ints->Set(key, value);
    auto floats = std::make_shared<SaveObject>();
    for (const auto& [key, value] : floats_) floats->Set(key, value);
    auto strings = std::make_shared<SaveObject>();
    for (const auto& [key, value] : strings_) strings->Set(key, value);

    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::Int, ints);
    record->Set(SaveTag::Float, floats);
    record->Set(SaveTag::String, strings);
    return record;
}

void CustomPrefs::Load(const SaveValuePtr& saveValue) {
    if (!saveValue || saveValue->GetSaveValueType() != SaveValueType::Object) return;
    const auto& record = static_cast<const SaveObject&>(*saveValue);
    if (const SaveObject* ints = SubObject(record, SaveTag::Int)) {
        for (const auto& [key, value] : *ints) SetInt(key, SaveValue::AsInt(value));
    }
    if (const SaveObject* floats = SubObject(record, SaveTag::Float)) {
        for (const auto& [key, value] : *floats) SetFloat(key, SaveValue::AsFloat(value));
    }
    if (const SaveObject* strings = SubObject(record, SaveTag::String)) {
        for (const auto& [key, value] : *strings) SetString(key, SaveValue::AsString(value));
    }

    // Runs after the merge, so a value from the record or already in memory wins over the platform
    // store.
    const std::string migrated(ShowedControlsPopupKey);
    if (!HasKey(migrated)) {
        std::optional<int> stored = preferenceReader_ ? preferenceReader_(migrated) : std::nullopt;
        // Even a 0 is stored, which makes HasKey true: later loads skip the reader, and the next
        // Save writes the key into the record.
        SetInt(migrated, stored.value_or(0));
    }
}

}  // namespace HVFramework::Core
