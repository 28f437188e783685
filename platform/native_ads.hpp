#pragma once
// Native advertisements: an ad for one placement is created, given the object it is shown in,
// loaded (its loaded callback runs once it has content), given its clickable parts, and disposed.
// RecordingNativeAdsService is the stand-in used headless and in tests: per placement it answers a
// load with a scripted ad (or never), and records every call ("create P", "register P Object",
// "load P", "loaded P", "clickables P a,b", "dispose P"); its ads live no longer than it does. The
// engine's reset makes the default one unavailable again and forgets its answers and calls.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class NativeAd {
public:
    virtual ~NativeAd() = default;
    virtual const std::string& PlacementId() const = 0;
    // The object (by name) the ad is shown in.
    virtual void RegisterGameObject(const std::string& objectName) = 0;
    // Starts loading; `loaded` runs once when the ad has content (never for a placement without one).
    virtual void Load(std::function<void()> loaded) = 0;
    virtual bool IsLoaded() const = 0;
    // The parts (by name) a tap on which opens the ad.
    virtual void RegisterClickables(const std::vector<std::string>& objectNames) = 0;
    virtual std::string AdvertiserName() const = 0;
    virtual std::string CallToActionText() const = 0;
    // Ends the ad; it loads and answers nothing afterwards.
    virtual void Dispose() = 0;
};

class NativeAdsService {
public:
    virtual ~NativeAdsService() = default;
    // Whether the service can serve native ads at all (its network is set up).
    virtual bool Available() const = 0;
    virtual std::shared_ptr<NativeAd> Create(const std::string& placementId) = 0;
};

class RecordingNativeAdsService final : public NativeAdsService {
public:
    // The content a placement's ads load with.
    struct Answer {
        std::string advertiserName;
        std::string callToAction;
    };

    bool Available() const override { return available_; }
    std::shared_ptr<NativeAd> Create(const std::string& placementId) override;

    // Unavailable, and no placement answers, until set.
    void SetAvailable(bool value) { available_ = value; }
    void SetAnswer(const std::string& placementId, Answer answer) { answers_[placementId] = std::move(answer); }
    const std::vector<std::string>& calls() const { return calls_; }
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    const Answer* AnswerFor(const std::string& placementId) const;
    // Forgets the calls and the answers, and becomes unavailable.
    void Clear();

private:
    bool available_ = false;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> calls_;
};

// The service in use: a process-wide RecordingNativeAdsService until SetCurrentNativeAds; nullptr
// restores that one. Main thread only.
NativeAdsService& CurrentNativeAds();
void SetCurrentNativeAds(std::shared_ptr<NativeAdsService> service);
RecordingNativeAdsService& DefaultRecordingNativeAds();

}  // namespace Platform
