// Every text key a shipped scene or template authors has an English text, so no widget of the shipped
// game shows a bare key (and the lookup's warning) to a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/localization/localization.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

namespace fs = std::filesystem;

// The authored fields whose value is a localization key: a text widget's own key, and the page's popup
// texts chosen by the failure's cause.
struct KeyField {
    const char* type;
    const char* field;
};
constexpr KeyField kKeyFields[] = {
    {"Engine.UI.Text", "localizationKey"},
    {"MainPage", "_noconnectionText"},
    {"MainPage", "_downloadErrorText"},
};

struct AuthoredKey {
    std::string file;
    std::string key;
};

void CollectKeys(const nlohmann::json& value, const std::string& file, std::vector<AuthoredKey>& out) {
    if (value.is_array()) {
        for (const auto& item : value) CollectKeys(item, file, out);
        return;
    }
    if (!value.is_object()) return;
    const auto type = value.find("type");
    const auto fields = value.find("fields");
    if (type != value.end() && type->is_string() && fields != value.end() && fields->is_object()) {
        for (const KeyField& k : kKeyFields) {
            if (*type != k.type) continue;
            const auto key = fields->find(k.field);
            if (key != fields->end() && key->is_string() && !key->get_ref<const std::string&>().empty())
                out.push_back({file, key->get<std::string>()});
        }
    }
    for (const auto& [name, member] : value.items()) CollectKeys(member, file, out);
}

// The scene descriptions ({"objects": [...]}) and templates ({"object": {...}}) under `folder`, shipped
// loose or as the sources of the shipped bundles.
std::vector<AuthoredKey> KeysAuthoredUnder(const fs::path& folder) {
    std::vector<AuthoredKey> keys;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        EXPECT_FALSE(document.is_discarded()) << entry.path();
        if (!document.is_object() || !(document.contains("objects") || document.contains("object"))) continue;
        CollectKeys(document, fs::relative(entry.path(), folder).string(), keys);
    }
    return keys;
}

class ShippedTextsTest : public TestSupport::EngineTest {};

TEST_F(ShippedTextsTest, EveryKeyAShippedSceneOrTemplateAuthorsHasAnEnglishText) {
    const std::vector<AuthoredKey> keys = KeysAuthoredUnder(KESTROVA_CONTENT_DIR);
    ASSERT_TRUE(Engine::Localization::SetLanguage("English"));
    std::set<std::string> seen;
    for (const AuthoredKey& k : keys) {
        seen.insert(k.key);
        EXPECT_TRUE(Engine::Localization::Has(k.key))
            << k.file << " uses the key \"" << k.key << "\", which English lacks";
    }
    // The walk reads the authored fields: the start scene's popup keys are among what it found.
    for (const char* key : {"Retry", "StartNoConnection", "StartDownloadError"}) EXPECT_TRUE(seen.contains(key)) << key;
}

}  // namespace
