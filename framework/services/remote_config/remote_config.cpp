#include "framework/services/remote_config/remote_config.hpp"

#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/reset_hooks.hpp"
#include "framework/app/app_framework.hpp"
#include "framework/network/http_client.hpp"
#include "framework/services/remote_config/remote_config_data.hpp"
#include "framework/util/trim.hpp"

namespace HVFramework::Services {
namespace {

using Utilities::JsonValue;
namespace JsonHelper = Utilities::JsonHelper;

struct Events {
    Engine::Event<> changed;
    Engine::Event<> initialized;
};

Events& TheEvents() {
    static Events events;
    return events;
}

// Listeners belong to the run that subscribed them.
[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("HVFramework.Services.RemoteConfig.Events", [] {
    TheEvents().changed.Clear();
    TheEvents().initialized.Clear();
});

// True when the text holds a JSON value ("null" included).
bool IsJsonText(std::string_view text) { return !JsonHelper::ObjectFromJson(text).is_null() || Util::TrimWhiteSpace(text) == "null"; }

// "Quality (34 bytes), Parental (12 bytes)": keys and sizes only, since sections may carry addresses and
// keys.
std::string KeysAndSizes(const JsonValue& sections) {
    std::string out;
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (!out.empty()) out += ", ";
        std::size_t bytes = it->is_string() ? it->get_ref<const std::string&>().size() : JsonHelper::ToJson(*it).size();
        out += fmt::format("{} ({} bytes)", it.key(), bytes);
    }
    return out.empty() ? "none" : out;
}

}  // namespace

void RemoteConfig::Initialize() { Create(); }

Engine::Event<>& RemoteConfig::Changed() { return TheEvents().changed; }
Engine::Event<>& RemoteConfig::Initialized() { return TheEvents().initialized; }

void RemoteConfig::Awake() {
    AutoCreateManager<RemoteConfig>::Awake();
    const RemoteConfigData& data = RemoteConfigData::Data();
    CONFIGFILENAME = data.ConfigFileName();
    CONFIGSECRET = data.ConfigSecret();
    serverURL = data.ServerURL();
    serverURLTest = data.ServerURLTest();
    _salt = data.CacheSalt();
    if (CONFIGSECRET.empty()) {
        Engine::Debug::LogWarning(
            "RemoteConfig: no cache password is set (RemoteConfigData._configSecret); the configuration cache is "
            "neither read nor written this run");
    } else if (!_salt) {
        Engine::Debug::LogWarning(
            "RemoteConfig: the cache salt setting (RemoteConfigData._configSalt) is not 16 hex digits; the "
            "configuration cache is neither read nor written this run");
    }
    _cacheOn = !CONFIGSECRET.empty() && _salt.has_value();
    LoadCache();
}

void RemoteConfig::Start() { SyncData(); }

const std::string& RemoteConfig::FilePath() {
    if (_filePath.empty()) _filePath = Engine::Application::persistentDataPath();
    return _filePath;
}

const HVFramework::Core::SaveFile* RemoteConfig::SaveFile() {
    if (!_cacheOn) return nullptr;
    if (!_saveFile) _saveFile.emplace(CONFIGFILENAME, FilePath(), *_salt);
    return &*_saveFile;
}

const std::string& RemoteConfig::ServerURL() const {
    return Framework::AppFramework::IsDemo() ? serverURLTest : serverURL;
}

void RemoteConfig::LoadCache() {
    const HVFramework::Core::SaveFile* file = SaveFile();
    if (!file || !file->Exists()) return;
    std::string error;
    std::optional<std::string> text = file->Read(CONFIGSECRET, error);
    if (!text) {
        Engine::Debug::LogWarning(fmt::format(
            "RemoteConfig: the configuration cache \"{}\" cannot be read ({}); the run starts without cached sections",
            CONFIGFILENAME, error));
        return;
    }
    JsonValue sections = JsonHelper::ObjectFromJson(*text);
    if (!sections.is_object()) {
        Engine::Debug::LogWarning(fmt::format(
            "RemoteConfig: the configuration cache \"{}\" does not hold a JSON object (damaged, or written under "
            "another password); the run starts without cached sections",
            CONFIGFILENAME));
        return;
    }
    _cacheRead = true;
    AdoptSections(sections, "the configuration cache");
}

void RemoteConfig::AdoptSections(const JsonValue& sections, const char* origin) {
    JsonValue adopted = JsonValue::object();
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (!it->is_string() || !IsJsonText(it->get_ref<const std::string&>())) {
            Engine::Debug::LogWarning(
                fmt::format("RemoteConfig: section \"{}\" of {} is not a JSON text; it is left out", it.key(), origin));
            continue;
        }
        adopted[it.key()] = *it;
    }
    _configs = std::move(adopted);
}

void RemoteConfig::SetConfigs(const JsonValue& configs) {
    if (!configs.is_object()) {
        Engine::Debug::LogError("RemoteConfig: the raw sections must be a JSON object; they stay as they were");
        return;
    }
    AdoptSections(configs, "the sections given");
}

void RemoteConfig::SyncData() {
    const std::string& url = ServerURL();
    if (url.empty()) {
        Engine::Debug::Log(
            "RemoteConfig: no configuration server is set; the run uses the cached configuration or the defaults");
        Initialized().Invoke();
        return;
    }
    Network::HttpClient::HttpClient client;
    client.SetTimeout(kFetchTimeoutMs);
    // The request outlives the client; the answer finds the service through a handle, so an answer for
    // a service that is gone does nothing.
    Engine::Ref<RemoteConfig> self(this);
    client.GetString(url, [self](const Network::HttpClient::HttpResponseMessage<std::string>& response) {
        if (RemoteConfig* service = self.get()) service->OnFetched(response);
    });
}

void RemoteConfig::OnFetched(const Network::HttpClient::HttpResponseMessage<std::string>& response) {
    if (response.Exception() || !response.IsSuccessStatusCode() || !response.Data()) {
        std::string reason = fmt::format("status {} {}", response.StatusCode(), response.ReasonPhrase());
        if (response.Exception()) reason += std::string(": ") + response.Exception()->what();
        Engine::Debug::Log("RemoteConfig: the configuration fetch failed (" + reason +
                           "); the configuration stays as it was");
    } else {
        JsonValue document = JsonHelper::ObjectFromJson(Util::TrimWhiteSpace(*response.Data()));
        if (!document.is_object()) {
            Engine::Debug::LogWarning(
                "RemoteConfig: the configuration server's answer is not a JSON object; the configuration stays as it "
                "was");
        } else {
            JsonValue fetched = JsonValue::object();
            for (auto it = document.begin(); it != document.end(); ++it) {
                std::string text = JsonHelper::ToJson(*it);
                fetched[it.key()] = text;
                _configs[it.key()] = std::move(text);
            }
            Engine::Debug::Log(fmt::format("RemoteConfig: fetched sections {}; sections held {}", KeysAndSizes(fetched),
                                           KeysAndSizes(_configs)));
            SaveConfig();
            Changed().Invoke();
        }
    }
    Initialized().Invoke();
}

void RemoteConfig::SaveConfig() {
    const HVFramework::Core::SaveFile* file = SaveFile();
    if (!file) return;
    std::string error;
    if (!file->Write(CONFIGSECRET, JsonHelper::ToJson(_configs), error))
        Engine::Debug::LogWarning(
            fmt::format("RemoteConfig: the configuration cache \"{}\" cannot be written ({})", CONFIGFILENAME, error));
}

std::optional<nlohmann::json> RemoteConfig::SectionJson(const std::string& rootElement) const {
    auto found = _configs.find(rootElement);
    if (found == _configs.end()) return std::nullopt;
    const std::string& text = found->get_ref<const std::string&>();
    JsonValue value = JsonHelper::ObjectFromJson(text);
    if (value.is_null() && Util::TrimWhiteSpace(text) != "null") return std::nullopt;  // never stored: AdoptSections refuses it
    return nlohmann::json(value);
}

void RemoteConfig::LogUnreadableSection(const std::string& rootElement, const std::type_info& type, const char* reason) {
    Engine::Debug::LogError(fmt::format("RemoteConfig: section \"{}\" cannot be read as {} ({}); the default is used",
                                        rootElement, Engine::DottedTypeName(type), reason));
}

}  // namespace HVFramework::Services
