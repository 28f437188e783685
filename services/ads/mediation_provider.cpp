/*
 * Connects the framework's ad manager to the platform's ad-mediation service. Initialize checks
 * the key, starts the service and makes this provider its listener; from then on show requests go
 * out through the service and results come back through the On... methods, which also log
 * analytics events. Two pieces of state link the requests to those events: the callback of the
 * pending video, and a flag that keeps a second interstitial load from starting while one is
 * running. Interstitials are loaded ahead of time, first in Initialize and again after one closes.
 */
#include "services/ads/mediation_provider.hpp"

#include <optional>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/services/ads/ads.hpp"
#include "framework/services/ads/ads_analytics.hpp"
#include "framework/services/ads/provider_factories.hpp"

namespace HVFramework::Services::AdsModule {

namespace {

constexpr const char* kSettingsAsset = "MediationSettings";
constexpr const char* kReceiverName = "AdMediationEvents";

using VideoEvent = AdsAnalytics::VideoEvent;
using InterstitialEvent = AdsAnalytics::InterstitialEvent;

Platform::AdMediationService& Service() { return Platform::CurrentAdMediation(); }

}  // namespace

const MediationSettings& MediationSettings::Data() {
    static std::optional<MediationSettings> cache;
    // The static initialiser registers the hook once, on the first call. Running the hook empties
    // the cache, so the next call reads the asset again; a reference handed out earlier is no
    // longer valid after that, so callers should copy what they need, as Initialize does.
    [[maybe_unused]] static const bool reset = Engine::RegisterResetHook("AdsModule.MediationSettings", [] { cache.reset(); });
    if (!cache) {
        cache.emplace();
        // A missing asset, or one of another type, leaves the key at its default, and that result
        // is cached as well.
        if (Engine::Resources::Exists(kSettingsAsset))
            if (const auto* asset = dynamic_cast<const MediationSettings*>(Engine::Resources::LoadAsset(kSettingsAsset)))
                cache->APP_KEY = asset->APP_KEY;
    }
    return *cache;
}

bool MediationSettings::IsValidAppKey(const std::string& key) {
    // Upper-case digits are refused: "12ab34cd" passes, while "12AB34CD" and the seven-character
    // "12ab34c" fail.
    if (key.size() != 8) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

MediationProvider::~MediationProvider() {
    // _listening is still false when Initialize stopped at a bad key, so a provider that never
    // became the listener does not disconnect.
    if (_listening) Service().Disconnect(this);
    if (MediationEventReceiver* receiver = _isEventHandler.get()) Engine::Destroy(receiver->gameObject());
}

void MediationProvider::Register() {
    Engine::Debug::Log("MediationProvider: register");
    HVFramework::Services::Ads::RegisterProvider(std::make_shared<MediationProvider>());
}

void MediationProvider::Initialize() {
    APP_KEY = MediationSettings::Data().APP_KEY;
    Engine::Debug::Log("MediationProvider: initialize");
    // The check comes before the first service call, so a bad key leaves the service without an
    // Init, a listener or an interstitial load from here.
    if (!MediationSettings::IsValidAppKey(APP_KEY)) {
        Engine::Debug::LogError(std::string("MediationProvider: \"") + kSettingsAsset + "\" field \"APP_KEY\" is \"" + APP_KEY +
                                "\", not 8 lower-case hexadecimal digits; the ad-mediation service is not started");
        return;
    }
    Service().Init(APP_KEY, {Platform::AdUnit::RewardedVideo, Platform::AdUnit::Interstitial});
    Service().SetAdaptersDebug(true);
    // Calling Initialize again reuses the existing receiver object instead of creating a second
    // one.
    if (!_isEventHandler) {
        Engine::GameObject* receiver = Engine::GameObject::Create(kReceiverName);
        Engine::DontDestroyOnLoad(receiver);
        _isEventHandler.Reset(receiver->AddComponent<MediationEventReceiver>());
    }
    // The listener is set before the first load is requested, so this provider is already in place
    // when the load reports ready or failed.
    Service().SetListener(this);
    _listening = true;
    CacheInterstitial();
    Service().ValidateIntegration();
}

void MediationProvider::ShowVideo(const std::string&, std::function<void(bool)> completed) {
    // Stored before the show call, so a failure reported from inside that call would still find
    // it.
    _videoCallback = std::move(completed);  // an earlier pending callback is dropped
    Service().ShowRewardedVideo();
    AdsAnalytics::LogAdEvent(VideoEvent::TryShow, Id());
}

bool MediationProvider::IsVideoReady() { return Service().IsRewardedVideoAvailable(); }

void MediationProvider::ShowInterstitial(const std::string&) {
    Service().ShowInterstitial();
    AdsAnalytics::LogAdEvent(InterstitialEvent::TryShow, Id());
}

bool MediationProvider::IsInterstitialReady() { return Service().IsInterstitialReady(); }

void MediationProvider::CacheInterstitial() {
    if (Service().IsInterstitialReady() || _intersitialLoading) return;
    // The flag is raised before the load call. In the other order, a result delivered during the
    // call would clear the flag first, and setting it afterwards would block later loads.
    _intersitialLoading = true;
    Service().LoadInterstitial();
}

void MediationProvider::OnRewardedVideoAvailabilityChanged(bool available) {
    Engine::Debug::Log(std::string("MediationProvider: rewarded video available ") + (available ? "true" : "false"));
    if (available) AdsAnalytics::LogAdEvent(VideoEvent::Cache, Id());
}

void MediationProvider::OnRewardedVideoShowFailed(const std::string&) {
    // exchange empties the member before the callback runs. One request is therefore answered at
    // most once, and a callback that starts another video can store a new callback without it
    // being wiped here.
    if (auto callback = std::exchange(_videoCallback, {})) callback(false);
    AdsAnalytics::LogAdEvent(VideoEvent::Fail, Id());
}

void MediationProvider::OnRewardedVideoClicked() { AdsAnalytics::LogAdEvent(VideoEvent::Click, Id()); }

void MediationProvider::OnRewardedVideoRewarded() {
    Engine::Debug::Log("MediationProvider: rewarded video rewarded");
    // The caller is answered at the reward event, not at the close, with the same empty-then-call
    // step as in the failure case.
    if (auto callback = std::exchange(_videoCallback, {})) callback(true);
    AdsAnalytics::LogAdEvent(VideoEvent::View, Id());
}

void MediationProvider::OnRewardedVideoClosed() {
    Engine::Debug::Log("MediationProvider: rewarded video closed");
    AdsAnalytics::LogAdEvent(VideoEvent::Close, Id());
}

void MediationProvider::OnInterstitialLoadFailed(const std::string&) {
    // Cleared first, because CacheInterstitial returns at once while the flag is set.
    _intersitialLoading = false;
    CacheInterstitial();
    AdsAnalytics::LogAdEvent(InterstitialEvent::NoFill, Id());
}

void MediationProvider::OnInterstitialReady() {
    // The load is over, but CacheInterstitial still does nothing while the service reports this ad
    // as ready.
    _intersitialLoading = false;
    Engine::Debug::Log("MediationProvider: interstitial ready");
}

void MediationProvider::OnInterstitialClicked() { AdsAnalytics::LogAdEvent(InterstitialEvent::Click, Id()); }

void MediationProvider::OnInterstitialClosed() {
    // The flag was already cleared when the ad became ready, so the next load can start here
    // unless another ad is ready.
    CacheInterstitial();
    AdsAnalytics::LogAdEvent(InterstitialEvent::Close, Id());
}

void RegisterMediationProvider() {
    // Data() finds the key only if the loaded asset really is a MediationSettings object, so the
    // type is registered under its full name. The provider factory below makes a new provider on
    // each call.
    Engine::RegisterType<MediationSettings>("HVFramework.Services.AdsModule.MediationSettings");
    RegisterProviderType(MediationProvider::kTypeName, [] { return std::make_shared<MediationProvider>(); });
}

}  // namespace HVFramework::Services::AdsModule
