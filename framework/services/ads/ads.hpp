#pragma once
// The framework's ad manager: the registry of ad providers and the pacing rules that decide whether a
// rewarded video, an interstitial or a native ad may show now, from the record AdsData::Current()
// (remote section "QOVAds", else the asset "AdsData"), read afresh on every use.
//
// One instance, created on first use of its static operations (a new object named
// "HVFramework.Services.Ads", kept across scene loads); the start-up page creates it before the hub and
// calls Initialize once. The game reaches it only through the ad facade (AdsModule::Control), which feeds
// it the paying flag, the first-session question and the current level number; without the questions it
// answers "not the first session" and "level 1".
//
// Time between interstitials is real time since the app started (Engine::Time::realtimeSinceStartup,
// seconds), which runs on through pauses and ignores the time scale; the weekend interval applies on
// Saturday and Sunday of the application clock's local date. Nothing of it is saved.
//
// Logs: "Fail to initial ads provider:<name> with message:<what>" (error) for a provider type that cannot
// be made, "InitializeInstanceProviders" and "Can't show intersitital" (so spelled).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.hpp"
#include "framework/services/ads/ads_config.hpp"
#include "framework/services/ads/i_provider.hpp"

namespace HVFramework::Services {

class Ads final : public Core::AutoCreateManager<Ads> {
public:
    enum class Ad : int32_t { Banner = 0, Interstital = 1, Video = 2 };
    using FirstSessionDelegate = std::function<bool()>;
    using CurrentLevelNumberDelegate = std::function<int()>;
    using ProviderPtr = std::shared_ptr<AdsModule::IProvider>;

    // ---- static operations: they create the instance when there is none ----
    static bool PayingUser();
    static void SetPayingUser(bool value);
    static AdsConfig Config();
    // Interstitials may show now and the count reaches the setting's threshold minus 9994 (so any count
    // of 0 or more passes while the setting stays below 9994).
    static bool CanShowNoAds(int interstitialShowed);
    // Ignored when absent, when ads are off, or when a provider of the same id is registered.
    static void RegisterProvider(ProviderPtr provider);
    // A rewarded video could be shown now; providers met before the first ready one are told to load.
    static bool HasAvailableVideos();
    // Interstitial: whether one showed. Video: always false; the outcome comes through `completed`
    // (false at once when none is ready). Banner: false. With ads off: false, and `completed` is never called.
    static bool Show(Ad adType, const std::string& placement, std::function<void(bool)> completed = {});

    // ---- instance operations ----
    // Registers the providers named by "regProviders" and takes them on for the ad kinds the
    // configuration gives them, initialising each the first time it is taken on; a second call takes on
    // nothing twice. Does nothing when "autoInitProviders" is off.
    void Initialize();
    void SetFirstSessionDelegate(FirstSessionDelegate firstSessionDelegate) { _firstSessionDelegate = std::move(firstSessionDelegate); }
    void SetCurrentLevelNumberDelegate(CurrentLevelNumberDelegate currentLevelNumberDelegate) {
        _currentLevelNumber = std::move(currentLevelNumberDelegate);
    }
    bool HasRegisteredProvider(const AdsModule::IProvider& provider) const;
    bool CanShowNativeAd() const;

    const std::vector<ProviderPtr>& RegisteredProviders() const { return m_registeredProviders; }
    const std::vector<ProviderPtr>& Videos() const { return m_videos; }
    const std::vector<ProviderPtr>& Interstitials() const { return m_interstitials; }
    int NumberOfInterstitialsShownInSession() const { return _numerInterstitialsShownInSession; }

private:
    static Ads& Get();

    int CurrentLevelNumber() const;
    bool IsFirstSession() const;
    bool CanShowVideo(const AdsConfig& config) const;
    bool CanShowInterstitial(const AdsConfig& config) const;
    bool IsEnable(const AdsModule::IProvider& provider, Ad adType, const AdsConfig& config) const;
    static int GetPriority(const AdsModule::IProvider& provider, Ad adType, const AdsConfig& config);
    void SortByPriority(std::vector<ProviderPtr>& providers, Ad adType, const AdsConfig& config) const;
    bool HasAvailable(const AdsConfig& config);
    void TryToShowVideo(const std::string& placement, const std::function<void(bool)>& completed, const AdsConfig& config);
    bool ShowVideo(std::vector<ProviderPtr>& providers, const std::string& placement,
                   const std::function<void(bool)>& completed, const AdsConfig& config);
    bool TryShowInterstitial(const std::string& placement, const AdsConfig& config);
    bool ShowInterstitial(std::vector<ProviderPtr>& providers, const std::string& placement, const AdsConfig& config);
    void CacheInterstitial(const AdsConfig& config);
    void Register(ProviderPtr provider, const AdsConfig& config);
    void InitializeInstanceProviders(const AdsConfig& config);
    void InitializeProvider(const AdsConfig& config);

    std::vector<ProviderPtr> m_registeredProviders;
    std::vector<ProviderPtr> m_videos;
    std::vector<ProviderPtr> m_interstitials;
    int _numerInterstitialsShownInSession = 0;
    float _lastInterstitialShowTime = -1.0f;  // real seconds since start
    FirstSessionDelegate _firstSessionDelegate;
    CurrentLevelNumberDelegate _currentLevelNumber;
    bool payingUser = false;
};

}  // namespace HVFramework::Services
