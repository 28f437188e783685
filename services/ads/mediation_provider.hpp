#pragma once
// The system's one ad provider: rewarded videos and interstitials from the outside ad-mediation service
// (Platform::CurrentAdMediation()). Registered by type name "MediationProvider" for the configuration's
// "regProviders", under the id "admediation" (the id the priority lists name).
//
// Initialize starts the service with the application key and the two ad units, switches the adapters'
// debug logging on, creates the hidden event receiver (an object kept across scene loads that hands the
// service's events over on the main thread, once per frame), listens to the service, asks for the first
// interstitial and runs the integration check. From then on one interstitial is kept loaded or loading.
//
// The application key is a build setting: the asset "MediationSettings" (field "APP_KEY", 8 lower-case
// hexadecimal digits). A key of another shape is logged and the service is not started.
//
// Events, each an ad event with the provider code "any" and no placement: video availability ("cache"
// when it becomes available), show failed ("fail": the pending callback gets false), clicked ("click"),
// rewarded ("cview": the pending callback gets true), closed ("close": nothing for the caller);
// interstitial load failed ("nofill": load again at once; the service answers in a later frame),
// ready (no event), clicked ("click"), closed ("close": load the next).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/services/ads/i_provider.hpp"
#include "platform/ad_mediation.hpp"

namespace HVFramework::Services::AdsModule {

// The provider's build settings, authored in content/resources/MediationSettings.json.
class MediationSettings : public Engine::ScriptableObject {
public:
    std::string APP_KEY;

    // The asset (kept for the run), or an empty key without it.
    static const MediationSettings& Data();
    // Exactly 8 lower-case hexadecimal digits.
    static bool IsValidAppKey(const std::string& key);

    static void Reflect(auto& t) { t.Field("APP_KEY", &MediationSettings::APP_KEY); }
};

// Hands the service's queued events to its listener, once per frame.
class MediationEventReceiver final : public Engine::Behaviour {
public:
    void Update() override { Platform::CurrentAdMediation().DispatchEvents(); }
};

class MediationProvider final : public IProvider,
                                public VideoSide,
                                public InterstitialSide,
                                private Platform::AdMediationListener {
public:
    static constexpr const char* kId = "admediation";
    static constexpr const char* kTypeName = "MediationProvider";

    ~MediationProvider() override;

    std::string Id() const override { return kId; }
    void Initialize() override;

    // Makes a provider and hands it to the ad manager's registry.
    static void Register();

    bool HasPendingVideoCallback() const { return static_cast<bool>(_videoCallback); }
    bool InterstitialLoading() const { return _intersitialLoading; }

protected:
    void ShowVideo(const std::string& placement, std::function<void(bool)> completed) override;
    void CacheVideo() override {}  // the service loads rewarded videos by itself
    bool IsVideoReady() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsInterstitialReady() override;
    void CacheInterstitial() override;

private:
    void OnRewardedVideoAvailabilityChanged(bool available) override;
    void OnRewardedVideoShowFailed(const std::string& error) override;
    void OnRewardedVideoClicked() override;
    void OnRewardedVideoRewarded() override;
    void OnRewardedVideoClosed() override;
    void OnInterstitialLoadFailed(const std::string& error) override;
    void OnInterstitialReady() override;
    void OnInterstitialClicked() override;
    void OnInterstitialClosed() override;

    std::string APP_KEY;
    Engine::Ref<MediationEventReceiver> _isEventHandler;
    std::function<void(bool)> _videoCallback;
    bool _intersitialLoading = false;
    bool _listening = false;
};

// Registers the settings asset type and the provider's maker under "MediationProvider".
void RegisterMediationProvider();

}  // namespace HVFramework::Services::AdsModule
