#pragma once
// Engine::Localization: the key-to-text table of the current language. Each language is one JSON file
// content/localization/<Language>.json, an object of keys to texts ({"Play": "PLAY", ...}); the default
// language is "English". A key the table lacks gives the key itself and one warning naming it (once per
// key per run); TryGet answers nothing without warning, for texts that may be absent.
//
// A malformed file is an error line naming the file (and the key, for a text that is not a string); the
// rest of the file loads.
#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/text_format.hpp"

namespace Engine {

class Localization {
public:
    // Loads the language's table (on first use of a language; English is loaded on first lookup).
    // Answers false, with an error line, when the language has no file; the table is then empty.
    static bool SetLanguage(std::string_view language);
    static const std::string& language();

    static std::string Get(std::string_view key);
    static std::optional<std::string> TryGet(std::string_view key);
    static bool Has(std::string_view key) { return TryGet(key).has_value(); }

    // The key's text with its numbered placeholders filled (text_format.hpp).
    static std::string Format(std::string_view key, std::initializer_list<FormatArg> args) {
        return FormatText(Get(key), args);
    }

    // Replaces one text for the run (tests, texts built at run time).
    static void Set(std::string_view key, std::string text);

    static void Install();
};

}  // namespace Engine
