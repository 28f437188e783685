/*
 * Settings are gathered from an operator file and the environment, then kept in one process-wide
 * slot. Loading starts from empty strings, applies the file through the line parser, and lets the
 * two direct variables overwrite what the file gave. The first read of the current settings fills
 * the slot, so a non-null pointer installed before that read keeps the loader from running.
 */
#include "platform/online_service_settings.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace Platform {
namespace {

constexpr const char* kSecretVariable = "KESTROVA_DATABASE_SECRET";
constexpr const char* kIdentityVariable = "KESTROVA_SERVICE_IDENTITY";
constexpr const char* kFileVariable = "KESTROVA_ONLINE_SETTINGS_FILE";

// The result is a view into the caller's text, which must outlive it. For " a b " first is 1 and
// the last non-blank is 3, so 3 characters remain and the inner blank stays.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so it cannot blank out a value from the file.
    return value && *value ? value : nullptr;
}

std::shared_ptr<const OnlineServiceSettings>& CurrentSlot() {
    static std::shared_ptr<const OnlineServiceSettings> current;
    return current;
}

}  // namespace

void ReadOnlineServiceSettingsText(const std::string& text, OnlineServiceSettings& settings) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        // Only the first '=' splits the line: "a=b=c" gives the name "a" and the value "b=c".
        std::size_t equals = trimmed.find('=');
        if (equals == std::string_view::npos) continue;
        std::string_view name = Trim(trimmed.substr(0, equals));
        std::string_view value = Trim(trimmed.substr(equals + 1));
        if (name == "database_secret") settings.databaseSecret = std::string(value);
        else if (name == "service_identity") settings.serviceIdentity = std::string(value);
    }
}

OnlineServiceSettings LoadOnlineServiceSettings() {
    OnlineServiceSettings settings;
    if (const char* path = Variable(kFileVariable)) {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            ReadOnlineServiceSettingsText(text.str(), settings);
        }
    }
    if (const char* secret = Variable(kSecretVariable)) settings.databaseSecret = secret;
    if (const char* identity = Variable(kIdentityVariable)) settings.serviceIdentity = identity;
    return settings;
}

const OnlineServiceSettings& CurrentOnlineServiceSettings() {
    auto& slot = CurrentSlot();
    if (!slot) slot = std::make_shared<const OnlineServiceSettings>(LoadOnlineServiceSettings());
    return *slot;
}

void SetCurrentOnlineServiceSettings(std::shared_ptr<const OnlineServiceSettings> settings) {
    CurrentSlot() = std::move(settings);
}

}  // namespace Platform
