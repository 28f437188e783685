#pragma once
// The bundle settings: the authored asset "BundlesConfig" holding one BundlesConfigData record,
// replaced as a whole by the remote configuration's section "BundlesConfig" when present.
//
// The shipped-bundles folder (BunldesDirectory) and the manifest's file name come from outside the app
// (the remote section), so both are checked before use: no ".." segment, no backslash, no scheme, no
// host, no NUL; the manifest name is a single segment. A bad value falls back to its default with a
// warning. Leading and trailing "/" of the folder are normalised ("Bundles" reads as "/Bundles/").
#include <string>

#include <nlohmann/json.hpp>

#include "framework/services/module_data/module_data.hpp"

namespace HVFramework::Core {

class BundlesConfig : public Services::ModuleData {
public:
    static constexpr const char* kKey = "BundlesConfig";
    static constexpr const char* kDefaultDirectory = "/Bundles/";
    static constexpr const char* kDefaultManifestName = "Manifest";
    // The bundle server used when no server is set: the bundles shipped in this folder of the
    // streaming-assets folder, read as file:// addresses (no network).
    static constexpr const char* kShippedServerFolder = "BundleServer";

    struct BundlesConfigData {
        std::string BunldesDirectory = kDefaultDirectory;
        std::string SeverUrl;
        float RetryInterval = 2;  // carried; the retry wait is a fixed 2 s
        int MaxConnection = 2;
        int MaxLoadedBundles = 30;
        float IdleTime = 5;
        float CacheIdleTime = 0.5f;
        float ErrorIdleTime = 0.5f;
        float DownloadTimeout = 300;
        int DebugWWWMaxCount = 8;
        std::string PrefsKeyManifestCacheVersion = "Bundles.ManifestCacheVersion";
        std::string PrefsKeyManifestCacheData = "Bundle.ManifestCacheData";
        std::string ManifestName = kDefaultManifestName;
        bool ClearCacheEnabled = false;
        bool AutoCacheEnabled = false;
    };

    std::string Key() const override { return kKey; }
    Utilities::JsonValue configObject() const override;

    // The settings asset from the resources, or nullptr (logged by the resources).
    static BundlesConfig* LoadAsset();

    const BundlesConfigData& Data() const { return _data; }
    void SetData(BundlesConfigData data) { _data = std::move(data); }
    // Replaces the record with the remote section, the current record being the default; then checks the
    // folder and manifest name.
    void Update();
    // The JSON text of the record, as published under "BundlesConfig".
    std::string ConfigJson() const;
    // Operator tool: uploads `ConfigJson()` under "BundlesConfig" through the remote-configuration
    // uploader (blocking; the uploader logs the outcome).
    void PublishConfig() const;

    // The shipped bundles' folder: streaming-assets path + the normalised directory (written back).
    std::string IncludeBundlesUrl();

    const std::string& BunldesDirectory() const { return _data.BunldesDirectory; }
    void SetBunldesDirectory(std::string directory);
    const std::string& SeverUrl() const { return _data.SeverUrl; }
    float RetryInterval() const { return _data.RetryInterval; }
    int MaxConnection() const { return _data.MaxConnection; }
    int MaxLoadedBundles() const { return _data.MaxLoadedBundles; }
    float IdleTime() const { return _data.IdleTime; }
    float CacheIdleTime() const { return _data.CacheIdleTime; }
    float ErrorIdleTime() const { return _data.ErrorIdleTime; }
    float DownloadTimeout() const { return _data.DownloadTimeout; }
    int DebugWWWMaxCount() const { return _data.DebugWWWMaxCount; }
    const std::string& PrefsKeyManifestCacheVersion() const { return _data.PrefsKeyManifestCacheVersion; }
    const std::string& PrefsKeyManifestCacheData() const { return _data.PrefsKeyManifestCacheData; }
    const std::string& ManifestName() const { return _data.ManifestName; }
    bool ClearCacheEnabled() const { return _data.ClearCacheEnabled; }
    bool AutoCacheEnabled() const { return _data.AutoCacheEnabled; }

    // "/" + directory + "/" with no doubled slashes at the ends; the default for an unsafe value.
    static std::string NormalizeDirectory(const std::string& directory, bool* fellBack = nullptr);
    // The name when it is one safe segment, else the default.
    static std::string CheckManifestName(const std::string& name, bool* fellBack = nullptr);

    static void Reflect(auto& t) { t.Field("_data", &BundlesConfig::_data); }

private:
    void CheckPaths(const char* origin);
    BundlesConfigData _data;
};

// Members by field name; an absent member keeps the record's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BundlesConfig::BundlesConfigData, BunldesDirectory, SeverUrl,
                                                RetryInterval, MaxConnection, MaxLoadedBundles, IdleTime, CacheIdleTime,
                                                ErrorIdleTime, DownloadTimeout, DebugWWWMaxCount,
                                                PrefsKeyManifestCacheVersion, PrefsKeyManifestCacheData, ManifestName,
                                                ClearCacheEnabled, AutoCacheEnabled)

}  // namespace HVFramework::Core
