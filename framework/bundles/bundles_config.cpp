/*
 * Refreshes the bundle settings from the remote configuration, turns them into JSON for
 * publishing, and builds the path of the shipped bundles. CheckPaths is the common gate for the
 * folder and manifest name: it writes cleaned values back into the record, so later readers see
 * them. It runs after a remote update, after the folder is set, and again before the path is
 * built.
 */
#include "framework/bundles/bundles_config.hpp"

#include <fmt/format.h>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "framework/services/remote_config/remote_config_uploader.hpp"

namespace HVFramework::Core {
namespace {

// No scheme ("file:", "http:"), no host ("//host"), no "..", no backslash, no NUL or control byte.
bool IsSafeFolderText(const std::string& text) {
    if (text.find('\\') != std::string::npos || text.find(':') != std::string::npos) return false;
    if (text.find("//") != std::string::npos) return false;
    // The unsigned type matters: bytes of 0x80 and above, as in UTF-8 names, would otherwise
    // compare as negative where char is signed and be refused.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    std::size_t start = 0;
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. After the last segment
    // start becomes size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        if (text.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::string BundlesConfig::NormalizeDirectory(const std::string& directory, bool* fellBack) {
    if (fellBack) *fellBack = false;
    if (directory.empty() || !IsSafeFolderText(directory)) {
        if (fellBack) *fellBack = true;
        return kDefaultDirectory;
    }
    std::string out = directory;
    // A lone "/" passes both tests unchanged, since the same character is front and back.
    if (out.front() != '/') out.insert(out.begin(), '/');
    if (out.back() != '/') out.push_back('/');
    return out;
}

std::string BundlesConfig::CheckManifestName(const std::string& name, bool* fellBack) {
    // "." is named here because the folder check lets it through; ".." is already refused there.
    bool bad = name.empty() || name.find('/') != std::string::npos || name == "." || !IsSafeFolderText(name);
    if (fellBack) *fellBack = bad;
    return bad ? std::string(kDefaultManifestName) : name;
}

void BundlesConfig::CheckPaths(const char* origin) {
    bool fellBack = false;
    std::string dir = NormalizeDirectory(_data.BunldesDirectory, &fellBack);
    if (fellBack)
        Engine::Debug::LogWarning(fmt::format("BundlesConfig ({}): BunldesDirectory: \"{}\" is not a plain folder; using \"{}\"",
                                              origin, _data.BunldesDirectory, kDefaultDirectory));
    // Written back only after the warning, which quotes the rejected text.
    _data.BunldesDirectory = dir;
    std::string name = CheckManifestName(_data.ManifestName, &fellBack);
    if (fellBack)
        Engine::Debug::LogWarning(fmt::format("BundlesConfig ({}): ManifestName: \"{}\" is not a plain file name; using \"{}\"",
                                              origin, _data.ManifestName, kDefaultManifestName));
    _data.ManifestName = name;
}

Utilities::JsonValue BundlesConfig::configObject() const {
    nlohmann::json j = _data;
    return Utilities::JsonValue::parse(j.dump());
}

BundlesConfig* BundlesConfig::LoadAsset() { return ModuleData::Load<BundlesConfig>(); }

void BundlesConfig::Update() {
    _data = Services::RemoteConfig::Get<BundlesConfigData>(kKey, _data);
    CheckPaths("remote section");
}

std::string BundlesConfig::ConfigJson() const {
    nlohmann::json j = _data;
    return j.dump();
}

void BundlesConfig::PublishConfig() const { Services::RemoteConfigUploader::Upload(kKey, ConfigJson()); }

void BundlesConfig::SetBunldesDirectory(std::string directory) {
    _data.BunldesDirectory = std::move(directory);
    CheckPaths("set");
}

std::string BundlesConfig::IncludeBundlesUrl() {
    // SetData stores a record unchecked, so the values are checked again before they form a path.
    CheckPaths("settings");
    std::string root = Engine::Application::streamingAssetsPath();
    while (!root.empty() && root.back() == '/') root.pop_back();
    // The directory brings its own leading slash, hence the trimming above: "/app/assets/" and
    // "/Bundles/" give "/app/assets/Bundles/".
    return root + _data.BunldesDirectory;
}

}  // namespace HVFramework::Core
