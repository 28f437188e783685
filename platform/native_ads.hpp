#pragma once
// Native advertisements: ads whose parts (advertiser name, texts, icon, media view, the ad-choices mark)
// are drawn inside the game's own views. An ad (or a native banner ad) is created for one placement,
// given the object that owns it and the callbacks it answers through, loaded, given its clickable
// elements once it is bound to a view, and disposed. Every callback arrives on the main thread.
//
// RecordingNativeAdsService is the stand-in used headless and in tests. Per placement it answers each
// load with the next scripted outcome (a fill with its texts, or a failure with an error text), else with
// the placement's standing answer, else never; the answer arrives in the frame after the load's (or at
// DispatchAnswers), never inside Load. A disposed ad is answered nothing. Taps,
// impressions and media downloads are raised by the test (Click, LogImpression, DownloadMedia). Every
// call is recorded ("create P", "create banner P", "register P Object", "load P", "loaded P",
// "failed P <error>", "clickables P a,b[ camera C]", "dispose P"); its ads answer nothing once it is gone.
// The engine's reset makes the default one unavailable again and forgets its script and calls.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.hpp"

namespace Platform {

class NativeAd {
public:
    enum class Kind { Native, Banner };

    // Each may be left empty. `failed` gets the service's error text.
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failed;
        std::function<void()> clickHandled;
        std::function<void()> mediaDownloaded;
        std::function<void()> impressionLogged;
        std::function<void()> clicked;
    };

    virtual ~NativeAd() = default;
    virtual const std::string& PlacementId() const = 0;
    virtual Kind AdKind() const = 0;
    // The object (by name) the ad is shown in.
    virtual void RegisterGameObject(const std::string& objectName) = 0;
    // The elements (by name) a tap on which opens the ad, and the camera (by name; empty for none) that
    // draws them, for the service's hit tests.
    virtual void RegisterClickables(const std::vector<std::string>& objectNames, const std::string& cameraName = {}) = 0;
    // Replaces the callbacks; a load answers through the callbacks set when its answer arrives.
    virtual void SetCallbacks(Callbacks callbacks) = 0;
    // Starts loading; the answer comes through `loaded` or `failed`.
    virtual void Load() = 0;
    // It holds content that has not been disposed.
    virtual bool IsLoaded() const = 0;
    // The object has not been disposed.
    virtual bool IsValid() const = 0;
    // The loaded content's texts; empty before a fill and after disposal.
    virtual std::string AdvertiserName() const = 0;
    virtual std::string SocialContext() const = 0;
    virtual std::string Body() const = 0;
    virtual std::string SponsoredTranslation() const = 0;
    virtual std::string CallToActionText() const = 0;
    // Ends the ad; it loads and answers nothing afterwards.
    virtual void Dispose() = 0;
};

// The service's ad-choices mark: an element of a view that shows the mark of the ad it is given.
class NativeAdChoices final : public Engine::Behaviour {
public:
    void SetNativeAd(const std::shared_ptr<NativeAd>& ad) { ad_ = ad; }
    // The ad it marks, while that ad is still valid.
    std::shared_ptr<NativeAd> Ad() const;

private:
    std::weak_ptr<NativeAd> ad_;
};

class NativeAdsService {
public:
    virtual ~NativeAdsService() = default;
    // Whether the service can serve native ads at all (its network is set up).
    virtual bool Available() const = 0;
    virtual std::shared_ptr<NativeAd> Create(const std::string& placementId) = 0;
    virtual std::shared_ptr<NativeAd> CreateBanner(const std::string& placementId) = 0;
};

class RecordingNativeAdsService;

// An ad of the recording service. The Raise calls deliver one callback as the service would, whatever
// the ad's state: a test uses them for answers that arrive late (after a dispose, after the owner went).
class RecordingNativeAd final : public NativeAd, public std::enable_shared_from_this<RecordingNativeAd> {
public:
    RecordingNativeAd(std::weak_ptr<RecordingNativeAdsService*> service, std::string placementId, Kind kind)
        : service_(std::move(service)), placementId_(std::move(placementId)), kind_(kind) {}

    const std::string& PlacementId() const override { return placementId_; }
    Kind AdKind() const override { return kind_; }
    void RegisterGameObject(const std::string& objectName) override;
    void RegisterClickables(const std::vector<std::string>& objectNames, const std::string& cameraName) override;
    void SetCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void Load() override;
    bool IsLoaded() const override { return loaded_ && !disposed_; }
    bool IsValid() const override { return !disposed_; }
    std::string AdvertiserName() const override { return IsLoaded() ? content_.advertiserName : std::string(); }
    std::string SocialContext() const override { return IsLoaded() ? content_.socialContext : std::string(); }
    std::string Body() const override { return IsLoaded() ? content_.body : std::string(); }
    std::string SponsoredTranslation() const override { return IsLoaded() ? content_.sponsored : std::string(); }
    std::string CallToActionText() const override { return IsLoaded() ? content_.callToAction : std::string(); }
    void Dispose() override;

    // What a fill carries.
    struct Content {
        std::string advertiserName;
        std::string callToAction;
        std::string socialContext;
        std::string body;
        std::string sponsored;
    };
    void RaiseLoaded(const Content& content);
    void RaiseFailed(const std::string& error);
    void RaiseClickHandled();
    void RaiseMediaDownloaded();
    void RaiseImpressionLogged();
    void RaiseClicked();
    const std::string& Owner() const { return owner_; }
    const std::vector<std::string>& Clickables() const { return clickables_; }

private:
    void Record(std::string call) const;

    std::weak_ptr<RecordingNativeAdsService*> service_;
    std::string placementId_;
    Kind kind_;
    Callbacks callbacks_;
    Content content_;
    std::string owner_;
    std::vector<std::string> clickables_;
    bool loaded_ = false;
    bool disposed_ = false;
};

class RecordingNativeAdsService final : public NativeAdsService {
public:
    using Answer = RecordingNativeAd::Content;
    // One scripted answer to a load: a fill, or a failure with `error`.
    struct Outcome {
        bool fill = true;
        Answer content;
        std::string error;
        static Outcome Fill(Answer content) { return {true, std::move(content), {}}; }
        static Outcome Fail(std::string error) { return {false, {}, std::move(error)}; }
    };

    RecordingNativeAdsService();
    ~RecordingNativeAdsService() override;
    RecordingNativeAdsService(const RecordingNativeAdsService&) = delete;
    RecordingNativeAdsService& operator=(const RecordingNativeAdsService&) = delete;

    bool Available() const override { return available_; }
    std::shared_ptr<NativeAd> Create(const std::string& placementId) override;
    std::shared_ptr<NativeAd> CreateBanner(const std::string& placementId) override;

    // Unavailable, and no placement answers, until set.
    void SetAvailable(bool value) { available_ = value; }
    // The answer of every load of the placement that finds no queued outcome.
    void SetAnswer(const std::string& placementId, Answer answer) { answers_[placementId] = std::move(answer); }
    void ClearAnswer(const std::string& placementId) { answers_.erase(placementId); }
    // The next loads of the placement take these outcomes, in order, before the standing answer.
    void QueueOutcome(const std::string& placementId, Outcome outcome) { queued_[placementId].push_back(std::move(outcome)); }
    // Delivers the answers of the loads asked so far; a load asked by one of these answers waits for the
    // next delivery. The frame step delivers, once a frame, the answers of loads asked in earlier frames.
    void DispatchAnswers() { Deliver(false); }
    void DispatchEarlierFrames() { Deliver(true); }
    int PendingAnswers() const { return static_cast<int>(pending_.size()); }

    // The user taps the latest valid ad of the placement: "clicked", then "click handled".
    void Click(const std::string& placementId);
    void LogImpression(const std::string& placementId);
    void DownloadMedia(const std::string& placementId);
    // Every ad created for the placement, oldest first (disposed ones too).
    std::vector<std::shared_ptr<RecordingNativeAd>> AdsFor(const std::string& placementId) const;
    std::shared_ptr<RecordingNativeAd> LatestAd(const std::string& placementId) const;

    const std::vector<std::string>& calls() const { return calls_; }
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    // Forgets the calls, the script, the pending answers and the ads, and becomes unavailable.
    void Clear();

private:
    friend class RecordingNativeAd;
    void QueueLoad(const std::shared_ptr<RecordingNativeAd>& ad);
    void Deliver(bool earlierFramesOnly);
    std::shared_ptr<NativeAd> Make(const std::string& placementId, NativeAd::Kind kind);

    // The ads' link back: gone with the service, so an ad outliving it records and answers nothing.
    std::shared_ptr<RecordingNativeAdsService*> self_;
    bool available_ = false;
    std::map<std::string, Answer> answers_;
    std::map<std::string, std::deque<Outcome>> queued_;
    struct Pending {
        std::weak_ptr<RecordingNativeAd> ad;
        int frame = 0;  // the frame the load was asked in
    };
    std::vector<Pending> pending_;
    std::vector<std::shared_ptr<RecordingNativeAd>> ads_;
    std::vector<std::string> calls_;
};

// The service in use: a process-wide RecordingNativeAdsService until SetCurrentNativeAds; nullptr
// restores that one. Main thread only. When the service in use is a recording one, every frame step
// delivers the answers of loads asked in earlier frames (after Update, before LateUpdate).
NativeAdsService& CurrentNativeAds();
void SetCurrentNativeAds(std::shared_ptr<NativeAdsService> service);
RecordingNativeAdsService& DefaultRecordingNativeAds();

}  // namespace Platform
