#pragma once
// Small named settings (integers, floats, texts) kept inside the save document rather than in the
// platform preference store, so they travel with the saved game (backup, cloud copy). Setting a
// value changes memory only; it reaches the file with the next save of the whole document.
//
// The game uses the one process-wide Instance(); separate instances exist for tests.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/save/insertion_ordered_map.hpp"
#include "framework/save/save_object.hpp"

namespace HVFramework::Core {

class CustomPrefs {
public:
    enum class SaveTag : int32_t { Int = 0, String = 1, Float = 2 };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::Int, std::string_view("Int")},
                          std::pair{SaveTag::String, std::string_view("String")},
                          std::pair{SaveTag::Float, std::string_view("Float")}};
    }

    // Reads an integer of the platform preference store; nothing when it has none under the key.
    using PreferenceReader = std::function<std::optional<int>(const std::string& key)>;

    // The key the migration copies from the platform preference store.
    static constexpr std::string_view ShowedControlsPopupKey = "ShowedControlsPopup";

    // Created on first use; lives for the whole run.
    static CustomPrefs& Instance();

    CustomPrefs() = default;
    CustomPrefs(const CustomPrefs&) = delete;
    CustomPrefs& operator=(const CustomPrefs&) = delete;

    // Replaces the platform preference store (Engine::PlayerPrefs) as the migration reads it; an
    // empty reader counts as a store without the key.
    void SetPreferenceReader(PreferenceReader reader) { preferenceReader_ = std::move(reader); }

    const InsertionOrderedMap<int>& Ints() const { return ints_; }
    const InsertionOrderedMap<std::string>& Strings() const { return strings_; }
    const InsertionOrderedMap<float>& Floats() const { return floats_; }

    // Whether the key is in any of the three maps (which are separate: one key may hold a value in each).
    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, int value) { ints_.Set(key, value); }
    int GetInt(std::string_view key, int def) const;
    void SetFloat(std::string_view key, float val) { floats_.Set(key, val); }
    float GetFloat(std::string_view key, float def) const;
    void SetString(std::string_view key, std::string val) { strings_.Set(key, std::move(val)); }
    std::string GetString(std::string_view key, std::string def) const;

    // A new record: "Int", "Float" and "String" sub-objects in that order, each in its map's order.
    SaveObjectPtr Save() const;
    // Merges a record into the maps (keys the record lacks keep their values), then migrates
    // "ShowedControlsPopup" from the platform preference store when no map holds it. A record that
    // is absent or not an object changes nothing and migrates nothing.
    void Load(const SaveValuePtr& saveValue);

private:
    InsertionOrderedMap<int> ints_;
    InsertionOrderedMap<std::string> strings_;
    InsertionOrderedMap<float> floats_;
    PreferenceReader preferenceReader_ = ReadPlayerPrefs;

    static std::optional<int> ReadPlayerPrefs(const std::string& key);
};

}  // namespace HVFramework::Core
