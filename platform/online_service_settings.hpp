#pragma once
// The settings of the hosted-database access: the database secret that signs access tokens and the
// service identity a token asserts. Neither has a built-in value and neither is ever logged or shown.
//
// They reach a build from the operator, not from the code: LoadOnlineServiceSettings() reads the
// environment variables KESTROVA_DATABASE_SECRET and KESTROVA_SERVICE_IDENTITY and, when
// KESTROVA_ONLINE_SETTINGS_FILE names a file, its lines "database_secret=..." and "service_identity=..."
// (a variable that is set wins over the file). Tests and boot code install settings directly.
#include <memory>
#include <string>

namespace Platform {

struct OnlineServiceSettings {
    std::string databaseSecret;   // never logged
    std::string serviceIdentity;  // the token's "uid"

    // Both are set: a signed write is possible.
    bool HasCredentials() const { return !databaseSecret.empty() && !serviceIdentity.empty(); }
};

// The environment variables and the operator file, as above. A file that cannot be read is skipped (the
// caller decides whether empty settings are a problem); lines that are empty, start with "#" or name no
// known setting are ignored.
OnlineServiceSettings LoadOnlineServiceSettings();

// Reads "name=value" lines (surrounding blanks trimmed) from the text of an operator file into settings.
void ReadOnlineServiceSettingsText(const std::string& text, OnlineServiceSettings& settings);

// The settings in use: loaded once from the environment and the operator file on first use until set;
// nullptr reloads them on the next use. Set on the main thread; the reference stays valid until the next
// SetCurrentOnlineServiceSettings.
const OnlineServiceSettings& CurrentOnlineServiceSettings();
void SetCurrentOnlineServiceSettings(std::shared_ptr<const OnlineServiceSettings> settings);

}  // namespace Platform
