#pragma once
// The faces of an ad provider. A provider is an IProvider and serves rewarded videos (IVideo),
// interstitials (IInterstitial) or both. Both kinds name their operations alike (Show, Cache,
// IsReady); a provider of both derives from VideoSide and InterstitialSide, which give each kind's
// operations their own names so one class can answer them differently.
#include <functional>
#include <string>

namespace HVFramework::Services::AdsModule {

class IProvider {
public:
    virtual ~IProvider() = default;
    // The provider's identity in the registry and in the configuration's priority lists.
    virtual std::string Id() const = 0;
    // Starts the provider's ad service.
    virtual void Initialize() = 0;
};

class IVideo {
public:
    virtual ~IVideo() = default;
    // From then on the provider alone reports the outcome through `completed` (may be empty).
    virtual void Show(const std::string& placement, std::function<void(bool)> completed) = 0;
    // Starts loading an ad.
    virtual void Cache() = 0;
    virtual bool IsReady() = 0;
};

class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    virtual void Show(const std::string& placement) = 0;
    virtual bool IsReady() = 0;
    virtual void Cache() = 0;
};

class VideoSide : public IVideo {
public:
    void Show(const std::string& placement, std::function<void(bool)> completed) final {
        ShowVideo(placement, std::move(completed));
    }
    void Cache() final { CacheVideo(); }
    bool IsReady() final { return IsVideoReady(); }

protected:
    virtual void ShowVideo(const std::string& placement, std::function<void(bool)> completed) = 0;
    virtual void CacheVideo() = 0;
    virtual bool IsVideoReady() = 0;
};

class InterstitialSide : public IInterstitial {
public:
    void Show(const std::string& placement) final { ShowInterstitial(placement); }
    bool IsReady() final { return IsInterstitialReady(); }
    void Cache() final { CacheInterstitial(); }

protected:
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void CacheInterstitial() = 0;
};

}  // namespace HVFramework::Services::AdsModule
