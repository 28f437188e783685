/*
 * Keeps the registered ad providers and decides when a video or an interstitial may be shown and
 * by which of them. Register fills m_registeredProviders; InitializeInstanceProviders then sorts
 * the enabled ones into m_videos and m_interstitials and initializes them. Show fetches the config
 * once and passes it down, so a request is judged by one set of settings. The rules are asked
 * again at every show, since payingUser, the level and the config can change after a provider was
 * listed.
 */
#include "framework/services/ads/ads.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "framework/services/ads/ads_analytics.hpp"
#include "framework/services/ads/ads_data.hpp"
#include "framework/services/ads/provider_factories.hpp"

namespace HVFramework::Services {

using AdsModule::AdsAnalytics;
using AdsModule::IInterstitial;
using AdsModule::IProvider;
using AdsModule::IVideo;

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool Contains(const std::vector<Ads::ProviderPtr>& list, const Ads::ProviderPtr& provider) {
    return std::find(list.begin(), list.end(), provider) != list.end();
}

// Gives null for a provider that lacks this kind. Providers enter m_videos and m_interstitials
// below only after passing this test, which is why later code dereferences the result unchecked.
IVideo* AsVideo(const Ads::ProviderPtr& provider) { return dynamic_cast<IVideo*>(provider.get()); }
IInterstitial* AsInterstitial(const Ads::ProviderPtr& provider) { return dynamic_cast<IInterstitial*>(provider.get()); }

}  // namespace

// ---- static operations ----

bool Ads::PayingUser() {
    Ads* self = Instance();
    return self && self->payingUser;
}

void Ads::SetPayingUser(bool value) {
    if (Ads* self = Instance()) self->payingUser = value;
}

AdsConfig Ads::Config() { return AdsData::Current(); }

bool Ads::CanShowNoAds(int interstitialShowed) {
    Ads* self = Instance();
    if (!self) return false;
    const AdsConfig config = Config();
    return self->CanShowInterstitial(config) && interstitialShowed >= config.showNoAdsAfterAdTimes - 9994;
}

void Ads::RegisterProvider(ProviderPtr provider) {
    if (Ads* self = Instance()) self->Register(std::move(provider), Config());
}

bool Ads::HasAvailableVideos() {
    Ads* self = Instance();
    return self && self->HasAvailable(Config());
}

bool Ads::Show(Ad adType, const std::string& placement, std::function<void(bool)> completed) {
    Ads* self = Instance();
    if (!self) return false;
    const AdsConfig config = Config();
    if (!config.enable) return false;
    switch (adType) {
        case Ad::Interstital: return self->TryShowInterstitial(placement, config);
        // Returns false even when a video starts; its outcome reaches the caller through completed
        // alone.
        case Ad::Video: self->TryToShowVideo(placement, completed, config); return false;
        case Ad::Banner: return false;
    }
    return false;
}

// ---- questions ----

int Ads::CurrentLevelNumber() const { return _currentLevelNumber ? _currentLevelNumber() : 1; }

// Without a delegate no session counts as the first, so the first-session bans do not apply.
bool Ads::IsFirstSession() const { return _firstSessionDelegate && _firstSessionDelegate(); }

bool Ads::CanShowNativeAd() const {
    const AdsConfig config = Config();
    return config.nativeEnable && CurrentLevelNumber() >= config.nativeStartLevel;
}

// Compares ids, not pointers, so a second object with the same Id counts as registered.
bool Ads::HasRegisteredProvider(const IProvider& provider) const {
    const std::string id = provider.Id();
    return std::any_of(m_registeredProviders.begin(), m_registeredProviders.end(),
                       [&](const ProviderPtr& registered) { return registered->Id() == id; });
}

// ---- registry ----

void Ads::Register(ProviderPtr provider, const AdsConfig& config) {
    // The null test has to come before the last one, which dereferences the provider. A refused
    // provider is dropped without a message.
    if (!provider || !config.enable || HasRegisteredProvider(*provider)) return;
    m_registeredProviders.push_back(std::move(provider));
}

void Ads::Initialize() {
    const AdsConfig config = Config();
    if (config.autoInitProviders) InitializeInstanceProviders(config);
}

void Ads::InitializeProvider(const AdsConfig& config) {
    for (const std::string& name : config.regProviders) {
        // Caught per name, so one provider that throws a standard exception does not keep the rest
        // from registering.
        try {
            Register(AdsModule::CreateProvider(name), config);
        } catch (const std::exception& e) {
            Engine::Debug::LogError("Fail to initial ads provider:" + name + " with message:" + e.what(), this);
        }
    }
}

void Ads::InitializeInstanceProviders(const AdsConfig& config) {
    InitializeProvider(config);
    Engine::Debug::Log("InitializeInstanceProviders", this);
    if (!config.enable) return;
    // A provider's Initialize may register another: that one waits for the next call.
    const std::vector<ProviderPtr> registered = m_registeredProviders;
    for (const ProviderPtr& provider : registered) {
        // Membership is read before the push: a provider already in a list was initialized by an
        // earlier call, while one added now still needs it.
        bool initialized = false;
        bool used = false;
        if (AsVideo(provider)) {
            if (Contains(m_videos, provider)) initialized = true;
            if (IsEnable(*provider, Ad::Video, config)) {
                if (!Contains(m_videos, provider)) m_videos.push_back(provider);
                used = true;
            }
        }
        if (AsInterstitial(provider)) {
            if (Contains(m_interstitials, provider)) initialized = true;
            if (IsEnable(*provider, Ad::Interstital, config)) {
                if (!Contains(m_interstitials, provider)) m_interstitials.push_back(provider);
                used = true;
            }
        }
        // A provider of both kinds gets a single call. One that IsEnable refuses for its kinds is
        // not initialized and is looked at again on the next call.
        if (used && !initialized) provider->Initialize();
    }
}

// ---- rules ----

bool Ads::IsEnable(const IProvider& provider, Ad adType, const AdsConfig& config) const {
    // Asked at each use, so a player who starts paying can lose a kind of ad at once, without the
    // provider lists being rebuilt.
    switch (adType) {
        case Ad::Video:
            if (payingUser && !config.videosShowAlsoNonCrosspromoForPayingUser) return false;
            return Contains(config.providers.videos, provider.Id());
        case Ad::Interstital:
            if (payingUser && !config.intersitialsShowForPayingUser) return false;
            return Contains(config.providers.interstitials, provider.Id());
        case Ad::Banner: return false;
    }
    return false;
}

// The place in the config's list, lowest first: with ids A and B listed, provider B gets 1 and an
// unlisted one gets -1. That sorts unlisted providers to the front, where the show loops skip them
// through IsEnable.
int Ads::GetPriority(const IProvider& provider, Ad adType, const AdsConfig& config) {
    const std::vector<std::string>& ids = adType == Ad::Video         ? config.providers.videos
                                          : adType == Ad::Interstital ? config.providers.interstitials
                                                                      : config.providers.banners;
    auto found = std::find(ids.begin(), ids.end(), provider.Id());
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

void Ads::SortByPriority(std::vector<ProviderPtr>& providers, Ad adType, const AdsConfig& config) const {
    std::stable_sort(providers.begin(), providers.end(), [&](const ProviderPtr& a, const ProviderPtr& b) {
        return GetPriority(*a, adType, config) < GetPriority(*b, adType, config);
    });
}

bool Ads::CanShowVideo(const AdsConfig& config) const {
    if (!config.enable || !config.videosEnable) return false;
    if (IsFirstSession() && !config.videosAllowFirstSession) return false;
    return std::any_of(m_videos.begin(), m_videos.end(),
                       [&](const ProviderPtr& provider) { return IsEnable(*provider, Ad::Video, config); });
}

bool Ads::HasAvailable(const AdsConfig& config) {
    if (!CanShowVideo(config)) return false;
    bool found = false;
    // Walks a copy, so provider code that changes m_videos during Cache cannot invalidate the
    // loop.
    const std::vector<ProviderPtr> videos = m_videos;
    for (const ProviderPtr& provider : videos) {
        IVideo* video = AsVideo(provider);
        if (video->IsReady()) {
            found = true;
            break;
        }
        // Asking also prompts loading: each unready provider passed on the way is told to cache.
        video->Cache();
    }
    if (payingUser) return found && config.videosShowAlsoNonCrosspromoForPayingUser;
    return found;
}

void Ads::TryToShowVideo(const std::string& placement, const std::function<void(bool)>& completed, const AdsConfig& config) {
    const bool anyReady = std::any_of(m_videos.begin(), m_videos.end(),
                                      [](const ProviderPtr& provider) { return AsVideo(provider)->IsReady(); });
    // Readiness is tested over the whole list, so the ready provider may be one that IsEnable
    // refuses; ShowVideo then returns false and completed gets its answer here.
    if (CanShowVideo(config) && anyReady) {
        if (!ShowVideo(m_videos, placement, completed, config) && completed) completed(false);
        return;
    }
    if (completed) completed(false);
}

bool Ads::ShowVideo(std::vector<ProviderPtr>& providers, const std::string& placement,
                    const std::function<void(bool)>& completed, const AdsConfig& config) {
    SortByPriority(providers, Ad::Video, config);
    const std::vector<ProviderPtr> walk = providers;
    for (const ProviderPtr& provider : walk) {
        if (!IsEnable(*provider, Ad::Video, config)) continue;
        IVideo* video = AsVideo(provider);
        if (video->IsReady()) {
            video->Show(placement, completed);
            return true;
        }
        // Only enabled providers ranked before the one shown are told to cache; those after it are
        // not reached.
        video->Cache();
    }
    return false;
}

bool Ads::CanShowInterstitial(const AdsConfig& config) const {
    if (!config.enable || !config.intersitialsEnable) return false;
    if (CurrentLevelNumber() < config.intersitialStartLevel) return false;
    if (IsFirstSession() && !config.intersitialsAllowFirstSession) return false;
    // A maximum below 1 means no limit.
    if (config.interstitialsMaxImpressionsPerSession >= 1 &&
        _numerInterstitialsShownInSession >= config.interstitialsMaxImpressionsPerSession)
        return false;
    const float sinceLast = Engine::Time::realtimeSinceStartup() - _lastInterstitialShowTime;
    if (!payingUser) {
        // The time is not above 0 until the first show, so that one needs no wait. Later, with an
        // interval of 60 s and a show at 100 s, the next is allowed from 160 s.
        if (!(_lastInterstitialShowTime > 0.0f)) return true;
        return sinceLast >= static_cast<float>(config.InterstitialsMinIntervalSec());
    }
    // A paying player's first interstitial of a run also waits the scaled interval, counted from the
    // starting value -1: so written, and kept.
    if (!config.intersitialsShowForPayingUser) return false;
    // With an interval of 60 s and a coefficient of 2, a show at 100 s allows the next from 220 s,
    // and the first of a run is allowed from 119 s.
    return sinceLast >= static_cast<float>(config.InterstitialsMinIntervalSec()) * config.interstitalsIntervalForPayingCoeff;
}

bool Ads::TryShowInterstitial(const std::string& placement, const AdsConfig& config) {
    // Logged before the rules are checked, so refused attempts are counted as well.
    AdsAnalytics::LogAdEvent(AdsAnalytics::InterstitialEvent::TryShow, "interstitial", placement);
    if (!CanShowInterstitial(config)) {
        Engine::Debug::Log("Can't show intersitital", this);
        return false;
    }
    const bool anyReady = std::any_of(m_interstitials.begin(), m_interstitials.end(),
                                      [](const ProviderPtr& provider) { return AsInterstitial(provider)->IsReady(); });
    if (anyReady) return ShowInterstitial(m_interstitials, placement, config);
    CacheInterstitial(config);
    return false;
}

bool Ads::ShowInterstitial(std::vector<ProviderPtr>& providers, const std::string& placement, const AdsConfig& config) {
    SortByPriority(providers, Ad::Interstital, config);
    const std::vector<ProviderPtr> walk = providers;
    bool shown = false;
    for (const ProviderPtr& provider : walk) {
        if (!IsEnable(*provider, Ad::Interstital, config)) continue;
        IInterstitial* interstitial = AsInterstitial(provider);
        if (interstitial->IsReady()) {
            // One ad per call. The loop still goes on, so that unready providers further down are
            // told to cache, unlike in ShowVideo.
            if (shown) continue;
            interstitial->Show(placement);
            AdsAnalytics::LogAdEvent(AdsAnalytics::InterstitialEvent::Show, provider->Id(), placement);
            // These two feed CanShowInterstitial: the next interval is measured from this time,
            // and the session limit from this count.
            _lastInterstitialShowTime = Engine::Time::realtimeSinceStartup();
            ++_numerInterstitialsShownInSession;
            shown = true;
        } else {
            interstitial->Cache();
        }
    }
    // Reached when the ready provider is one that IsEnable refuses; the empty id marks a request
    // that showed nothing.
    if (!shown) AdsAnalytics::LogAdEvent(AdsAnalytics::InterstitialEvent::Show, "", placement);
    return shown;
}

void Ads::CacheInterstitial(const AdsConfig& config) {
    const std::vector<ProviderPtr> interstitials = m_interstitials;
    for (const ProviderPtr& provider : interstitials) {
        IInterstitial* interstitial = AsInterstitial(provider);
        if (IsEnable(*provider, Ad::Interstital, config) && !interstitial->IsReady()) interstitial->Cache();
    }
}

}  // namespace HVFramework::Services
