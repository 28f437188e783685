/*
 * Keeps one process-wide table of texts for the current language and fills it from JSON on demand.
 * Lookups pass through Loaded, which reads the file on first use, while SetLanguage reads it at
 * once; both end in Load, which replaces the whole table. The state has no lock, so calls from
 * several threads must not overlap.
 */
#include "engine/localization/localization.hpp"

#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/content_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"

namespace Engine {
namespace {

struct State {
    std::string language = "English";
    // Set before the file is read, so a failed load is not tried again, and logged again, on each
    // lookup.
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> texts;
    // Load leaves this set alone: a key reported in one language stays quiet in the next.
    std::set<std::string, std::less<>> warned;
};

State& S() {
    static State s;
    return s;
}

bool Load(State& s) {
    s.loaded = true;
    s.texts.clear();
    const std::string path = "localization/" + s.language + ".json";
    auto file = Content::Read(path);
    if (!file) {
        Debug::LogError(fmt::format("Localization: no texts for the language \"{}\" ({})", s.language, path));
        return false;
    }
    // With exceptions switched off, malformed JSON comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(*file, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError(fmt::format("Localization: {} is not a JSON object of keys to texts", path));
        return false;
    }
    for (auto& [key, value] : j.items()) {
        if (!value.is_string()) {
            Debug::LogError(fmt::format("Localization: {}: the text of \"{}\" is not a string", path, key));
            continue;
        }
        s.texts[key] = value.get<std::string>();
    }
    return true;
}

State& Loaded() {
    State& s = S();
    if (!s.loaded) Load(s);
    return s;
}

}  // namespace

void Localization::Install() {
    static const bool once = [] {
        // The reset returns to English, unloaded, with the warned keys forgotten.
        RegisterResetHook("Localization.Tables", [] { S() = State{}; });
        return true;
    }();
    (void)once;
}

bool Localization::SetLanguage(std::string_view language) {
    State& s = S();
    if (s.loaded && s.language == language) return true;
    s.language = std::string(language);
    return Load(s);
}

const std::string& Localization::language() { return S().language; }

std::optional<std::string> Localization::TryGet(std::string_view key) {
    State& s = Loaded();
    auto it = s.texts.find(key);
    if (it == s.texts.end()) return std::nullopt;
    return it->second;
}

std::string Localization::Get(std::string_view key) {
    if (auto text = TryGet(key)) return *text;
    State& s = S();
    if (s.warned.insert(std::string(key)).second)
        Debug::LogWarning(fmt::format("Localization: no text for the key \"{}\" in {}", key, s.language));
    return std::string(key);
}

// Loads the table first, since a later lazy load would clear the new text. A language change still
// drops it.
void Localization::Set(std::string_view key, std::string text) { Loaded().texts[std::string(key)] = std::move(text); }

}  // namespace Engine
