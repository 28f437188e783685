/*
 * Plays the part of an ad service from a script: each request is recorded, and its answer goes
 * into a queue stamped with the current frame. DispatchEvents later takes out the entries of
 * earlier frames and passes them one by one to Deliver, which updates the ready flag and calls the
 * listener. Two slots decide which service callers get: a built-in one that lives as long as the
 * process and an optional replacement.
 */
#include "platform/ad_mediation.hpp"

#include <algorithm>

#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"

namespace Platform {

namespace {

std::shared_ptr<RecordingAdMediation>& DefaultSlot() {
    static auto service = std::make_shared<RecordingAdMediation>();
    return service;
}

// Empty while the built-in service is in use.
std::shared_ptr<AdMediationService>& CurrentSlot() {
    static std::shared_ptr<AdMediationService> current;
    return current;
}

// Clears the built-in service in place, so references to it stay valid; a replacement stays
// current and keeps its state.
[[maybe_unused]] const bool kDefaultReset =
    Engine::RegisterResetHook("Platform.DefaultAdMediation", [] { DefaultSlot()->Clear(); });

const char* UnitName(AdUnit unit) { return unit == AdUnit::RewardedVideo ? "rewardedVideo" : "interstitial"; }

}  // namespace

// Key "K" with both units records "init K rewardedVideo,interstitial"; the order follows the
// caller's list.
void RecordingAdMediation::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
    std::string units;
    for (AdUnit unit : adUnits) {
        if (!units.empty()) units += ',';
        units += UnitName(unit);
    }
    Record("init " + appKey + " " + units);
    initialized_ = true;
}

void RecordingAdMediation::SetAdaptersDebug(bool enabled) { Record(enabled ? "debug on" : "debug off"); }

void RecordingAdMediation::ShowRewardedVideo() {
    Record("show video");
    VideoOutcome outcome = VideoOutcome::RewardedThenClosed;
    if (!videoOutcomes_.empty()) {
        outcome = videoOutcomes_.front();
        videoOutcomes_.pop_front();
    }
    // Checked after the script is read, so a show without an available video still uses up one
    // scripted outcome.
    if (!videoAvailable_) outcome = VideoOutcome::ShowFailed;
    switch (outcome) {
        case VideoOutcome::RewardedThenClosed:
            // The reward is queued ahead of the close, so a listener knows of it by the time the
            // video closes.
            Queue(Event::VideoRewarded);
            Queue(Event::VideoClosed);
            break;
        case VideoOutcome::ClosedOnly: Queue(Event::VideoClosed); break;
        case VideoOutcome::ShowFailed: Queue(Event::VideoShowFailed); break;
    }
}

void RecordingAdMediation::LoadInterstitial() {
    Record("load interstitial");
    if (loadAnswers_.empty()) return;
    const LoadAnswer answer = loadAnswers_.front();
    loadAnswers_.pop_front();
    Queue(answer == LoadAnswer::Fill ? Event::InterstitialReady : Event::InterstitialLoadFailed);
}

void RecordingAdMediation::ShowInterstitial() {
    Record("show interstitial");
    if (!interstitialReady_) return;
    // Drops at once, while it rises only when the ready event is delivered; a second show before
    // the next fill is recorded but queues nothing.
    interstitialReady_ = false;
    Queue(Event::InterstitialClosed);
}

void RecordingAdMediation::SetVideoAvailable(bool available) {
    if (available == videoAvailable_) return;
    // The flag changes now and the event follows in a later frame, so a query can be ahead of what
    // the listener has heard.
    videoAvailable_ = available;
    Queue(Event::VideoAvailability, available);
}

void RecordingAdMediation::Queue(Event event, bool available) {
    queue_.push_back(Queued{event, available, Engine::Time::frameCount()});
}

void RecordingAdMediation::DispatchEvents() {
    // Only what was queued in earlier frames; what a handler queues waits for a later dispatch.
    const int frame = Engine::Time::frameCount();
    std::deque<Queued> due;
    // Entries stand in frame order, so the first one from the current frame ends the search: with
    // stamps 7, 7, 8 in frame 8, two are due. They move to a local list first, so handlers can add
    // to the queue during delivery.
    while (!queue_.empty() && queue_.front().frame < frame) {
        due.push_back(queue_.front());
        queue_.pop_front();
    }
    for (const Queued& queued : due) Deliver(queued);
}

void RecordingAdMediation::Deliver(const Queued& queued) {
    // The service's own state follows its events, as a listener learns of them.
    if (queued.event == Event::InterstitialReady) interstitialReady_ = true;
    // Read again for each event, so a handler that disconnects also stops the rest of its batch.
    // Without a listener the event is dropped, not kept for a later one.
    AdMediationListener* listener = listener_;
    if (!listener) return;
    switch (queued.event) {
        case Event::VideoAvailability: listener->OnRewardedVideoAvailabilityChanged(queued.available); break;
        case Event::VideoShowFailed: listener->OnRewardedVideoShowFailed("no video to show"); break;
        case Event::VideoClicked: listener->OnRewardedVideoClicked(); break;
        case Event::VideoRewarded: listener->OnRewardedVideoRewarded(); break;
        case Event::VideoClosed: listener->OnRewardedVideoClosed(); break;
        case Event::InterstitialLoadFailed: listener->OnInterstitialLoadFailed("no fill"); break;
        case Event::InterstitialReady: listener->OnInterstitialReady(); break;
        case Event::InterstitialClicked: listener->OnInterstitialClicked(); break;
        case Event::InterstitialClosed: listener->OnInterstitialClosed(); break;
    }
}

int RecordingAdMediation::CountCalls(const std::string& call) const {
    // Counts exact matches of the whole recorded text, arguments included.
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

void RecordingAdMediation::Clear() {
    *this = RecordingAdMediation{};
}

AdMediationService& CurrentAdMediation() {
    if (auto& current = CurrentSlot()) return *current;
    return *DefaultSlot();
}

void SetCurrentAdMediation(std::shared_ptr<AdMediationService> service) { CurrentSlot() = std::move(service); }

RecordingAdMediation& DefaultRecordingAdMediation() { return *DefaultSlot(); }

}  // namespace Platform
