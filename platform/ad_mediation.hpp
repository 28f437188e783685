#pragma once
// The outside ad-mediation service: it loads and plays rewarded videos and interstitials from the ad
// networks behind it. The app initialises it once with its application key and the ad units it uses,
// asks it whether a video or an interstitial is ready, asks it to load and to show them, and hears its
// nine events through one listener.
//
// Events never reach the listener inside the call that caused them: the service queues them and hands
// them over in DispatchEvents, which the app's event receiver calls once per frame on the main thread;
// an event queued in frame N is handed over from frame N + 1 on, so a handler that asks for another load
// gets its answer a frame later, never within its own call.
//
// RecordingAdMediation is the stand-in used headless and in tests. It records every call ("init KEY
// rewardedVideo,interstitial", "debug on", "validate", "show video", "load interstitial", "show
// interstitial") and answers from its script:
//  - video availability (off until set; a change is announced with the availability event);
//  - the outcome of each show of a video, in order (rewarded then closed, closed only, show failed);
//    without a scripted outcome an available video is rewarded then closed, and a show while none is
//    available fails;
//  - the answers to interstitial loads, in order (fill: ready; no fill: load failed); a load without a
//    scripted answer stays unanswered, as with no network. A shown interstitial is closed by the player.
// The engine's reset forgets the default one's script, calls, queue and listener.
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

enum class AdUnit : int { RewardedVideo = 0, Interstitial = 1 };

class AdMediationListener {
public:
    virtual ~AdMediationListener() = default;
    virtual void OnRewardedVideoAvailabilityChanged(bool available) = 0;
    virtual void OnRewardedVideoShowFailed(const std::string& error) = 0;
    virtual void OnRewardedVideoClicked() = 0;
    virtual void OnRewardedVideoRewarded() = 0;
    virtual void OnRewardedVideoClosed() = 0;
    virtual void OnInterstitialLoadFailed(const std::string& error) = 0;
    virtual void OnInterstitialReady() = 0;
    virtual void OnInterstitialClicked() = 0;
    virtual void OnInterstitialClosed() = 0;
};

class AdMediationService {
public:
    virtual ~AdMediationService() = default;
    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) = 0;
    virtual void SetAdaptersDebug(bool enabled) = 0;
    // A diagnostic of the integration; it changes nothing.
    virtual void ValidateIntegration() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    // Events go to `listener` from the next dispatch on; it must stay alive or be disconnected.
    virtual void SetListener(AdMediationListener* listener) = 0;
    // Stops the events to `listener` when it is the current one.
    virtual void Disconnect(const AdMediationListener* listener) = 0;
    // Hands the events queued before this frame to the listener (main thread, once per frame).
    virtual void DispatchEvents() = 0;
};

class RecordingAdMediation final : public AdMediationService {
public:
    enum class VideoOutcome : int { RewardedThenClosed = 0, ClosedOnly = 1, ShowFailed = 2 };
    enum class LoadAnswer : int { Fill = 0, NoFill = 1 };

    void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) override;
    void SetAdaptersDebug(bool enabled) override;
    void ValidateIntegration() override { Record("validate"); }
    bool IsRewardedVideoAvailable() const override { return videoAvailable_; }
    void ShowRewardedVideo() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void SetListener(AdMediationListener* listener) override { listener_ = listener; }
    void Disconnect(const AdMediationListener* listener) override {
        if (listener_ == listener) listener_ = nullptr;
    }
    void DispatchEvents() override;

    // The script.
    void SetVideoAvailable(bool available);
    void QueueVideoOutcome(VideoOutcome outcome) { videoOutcomes_.push_back(outcome); }
    void QueueLoadAnswer(LoadAnswer answer) { loadAnswers_.push_back(answer); }
    // The player taps the ad on screen.
    void ClickVideo() { Queue(Event::VideoClicked); }
    void ClickInterstitial() { Queue(Event::InterstitialClicked); }
    // A rewarded event of the service's own, outside any show (a late or repeated one).
    void SendRewarded() { Queue(Event::VideoRewarded); }

    const std::vector<std::string>& calls() const { return calls_; }
    int CountCalls(const std::string& call) const;
    bool Initialized() const { return initialized_; }
    const AdMediationListener* Listener() const { return listener_; }
    // Forgets the script, the calls, the queued events and the listener.
    void Clear();

private:
    enum class Event : int {
        VideoAvailability, VideoShowFailed, VideoClicked, VideoRewarded, VideoClosed,
        InterstitialLoadFailed, InterstitialReady, InterstitialClicked, InterstitialClosed,
    };
    struct Queued {
        Event event;
        bool available = false;
        int frame = 0;
    };
    void Queue(Event event, bool available = false);
    void Deliver(const Queued& queued);
    void Record(std::string call) { calls_.push_back(std::move(call)); }

    AdMediationListener* listener_ = nullptr;
    bool initialized_ = false;
    bool videoAvailable_ = false;
    bool interstitialReady_ = false;
    std::deque<VideoOutcome> videoOutcomes_;
    std::deque<LoadAnswer> loadAnswers_;
    std::deque<Queued> queue_;
    std::vector<std::string> calls_;
};

// The service in use: the built-in RecordingAdMediation until SetCurrentAdMediation; nullptr restores it.
// Main thread only.
AdMediationService& CurrentAdMediation();
void SetCurrentAdMediation(std::shared_ptr<AdMediationService> service);
RecordingAdMediation& DefaultRecordingAdMediation();

}  // namespace Platform
