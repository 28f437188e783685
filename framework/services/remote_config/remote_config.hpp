#pragma once
// The remote configuration: one JSON object whose top-level members ("sections") are the settings
// records of the game's modules, keyed by module. Fetched once per run when the service starts, merged
// section by section into the sections cached from earlier runs, and kept in the enciphered cache file
// "config.bin" in the persistent folder, so a run without network uses the last good configuration and a
// first run without network runs on each module's built-in defaults.
//
// Modules read their record with RemoteConfig::Get<T>(key, default). T is a record with a nlohmann
// from_json that maps members by field name and keeps the default of every absent one (declare it with
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT); members the record does not know are ignored.
// A section, once read as a T, keeps that record for the rest of the run, even after a fetch replaces
// the section.
//
// Events (static, main thread): Changed after a fetch brought a JSON object, Initialized after every
// fetch, successful or not (also when no server is set). Both lose their listeners at Engine::Reset().
#include <any>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "framework/core/singleton.hpp"
#include "framework/crypto/save_file.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/network/http_client.hpp"

namespace HVFramework::Services {

class RemoteConfig : public Core::AutoCreateManager<RemoteConfig> {
public:
    // How long the fetch waits to connect and for the answer to begin.
    static constexpr int kFetchTimeoutMs = 5000;

    // The typed cache's key: a section key and a record type, so one key read as two record types gives
    // each its own record.
    using TypedKey = std::pair<std::string, std::type_index>;

    // Creates the service when it does not exist yet; it reads the cache at once and fetches when it
    // starts (before its first frame's updates).
    static void Initialize();

    // The section `rootElement` as a T, or `defaultValue` when no section of that key is held or the
    // section cannot be read as a T (logged with the key). Creates the service when needed.
    template <class T>
    static T Get(const std::string& rootElement, T defaultValue) {
        RemoteConfig* instance = Instance();
        if (!instance) return defaultValue;  // only while the application quits
        return instance->InstanceGet<T>(rootElement, std::move(defaultValue));
    }

    template <class T>
    T InstanceGet(const std::string& rootElement, T defaultValue) {
        const TypedKey key{rootElement, std::type_index(typeid(T))};
        if (auto found = _configsInstance.find(key); found != _configsInstance.end())
            return std::any_cast<const T&>(found->second);
        std::optional<nlohmann::json> section = SectionJson(rootElement);
        if (!section) return defaultValue;
        try {
            T record = section->template get<T>();
            _configsInstance.emplace(key, record);
            return record;
        } catch (const std::exception& e) {
            LogUnreadableSection(rootElement, typeid(T), e.what());
            return defaultValue;
        }
    }

    static Engine::Event<>& Changed();
    static Engine::Event<>& Initialized();

    // The raw sections: an object from section key to the section's JSON text, in the order they came.
    const Utilities::JsonValue& Configs() const { return _configs; }
    // Replaces the raw sections; members whose value is not a JSON text are dropped (logged by key).
    void SetConfigs(const Utilities::JsonValue& configs);
    const std::map<TypedKey, std::any>& ConfigsInstance() const { return _configsInstance; }
    // The cache file's folder: the persistent data folder.
    const std::string& FilePath();
    // The cache file; nullptr when the cache is off (no password, or a salt setting that does not read).
    const HVFramework::Core::SaveFile* SaveFile();
    // Whether this run started from the cache file: it was there, was deciphered under the password and
    // held a JSON object. False when the cache is off, absent, damaged or written under another password.
    bool CacheRead() const { return _cacheRead; }
    // The document's address: the test address in demo mode.
    const std::string& ServerURL() const;

    // Fetches the document (once per run, when the service starts).
    void SyncData();
    // Writes the raw sections to the cache file.
    void SaveConfig();

    void Awake() override;
    void Start() override;

private:
    void LoadCache();
    void AdoptSections(const Utilities::JsonValue& sections, const char* origin);
    void OnFetched(const Network::HttpClient::HttpResponseMessage<std::string>& response);
    std::optional<nlohmann::json> SectionJson(const std::string& rootElement) const;
    static void LogUnreadableSection(const std::string& rootElement, const std::type_info& type, const char* reason);

    std::string CONFIGFILENAME;
    std::string CONFIGSECRET;  // the cache password: never logged
    std::string serverURL;
    std::string serverURLTest;
    std::optional<HVFramework::Core::SaveFile::Salt> _salt;
    bool _cacheOn = false;
    bool _cacheRead = false;
    std::string _filePath;
    std::optional<HVFramework::Core::SaveFile> _saveFile;
    Utilities::JsonValue _configs = Utilities::JsonValue::object();
    std::map<TypedKey, std::any> _configsInstance;
};

}  // namespace HVFramework::Services
