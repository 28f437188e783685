/*
 * Plays the part of a native ad service: ads are created per placement, and a load is queued with
 * its frame number and answered later from a script. Load hands the ad to its service, a frame
 * hook calls Deliver, and Deliver raises the loaded or failed callback on the ad. Ads reach the
 * service through a weak link, and the service holds its ads strongly until Clear, so neither side
 * keeps the other alive in a cycle.
 */
#include "platform/native_ads.hpp"

#include <utility>

#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/runtime/frame.hpp"

namespace Platform {

namespace {

// Each run starts with no ads available and nothing recorded.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("Platform.DefaultNativeAds", [] { DefaultRecordingNativeAds().Clear(); });

// Null means the default recording service, which is a plain static object and so is not held by
// this pointer.
std::shared_ptr<NativeAdsService>& Installed() {
    static std::shared_ptr<NativeAdsService> installed;
    return installed;
}

// Answers arrive in a later frame, as a network's do: once registered, every frame delivers the pending
// answers of the recording service in use.
void EnsureDeliveryHook() {
    // The static's initialiser runs once, so the hook is registered at the first queued load and
    // later loads add no second one.
    static const bool registered = [] {
        Engine::Frame::Register(Engine::Frame::Hook::AfterUpdate, "Platform.NativeAds", [] {
            // The service is looked up anew each frame. Loads queued on a recording service that
            // is not in use stay pending until it is in use again or DispatchAnswers is called on
            // it.
            if (auto* recording = dynamic_cast<RecordingNativeAdsService*>(&CurrentNativeAds()))
                recording->DispatchEarlierFrames();
        });
        return true;
    }();
    (void)registered;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

}  // namespace

std::shared_ptr<NativeAd> NativeAdChoices::Ad() const {
    std::shared_ptr<NativeAd> ad = ad_.lock();
    return ad && ad->IsValid() ? ad : nullptr;
}

// The lock keeps alive only the small object holding the service's address, not the service
// itself. Once the service is gone the call is dropped.
void RecordingNativeAd::Record(std::string call) const {
    if (const std::shared_ptr<RecordingNativeAdsService*> service = service_.lock()) (*service)->Record(std::move(call));
}

void RecordingNativeAd::RegisterGameObject(const std::string& objectName) {
    if (disposed_) return;
    owner_ = objectName;
    Record("register " + placementId_ + " " + objectName);
}

void RecordingNativeAd::RegisterClickables(const std::vector<std::string>& objectNames, const std::string& cameraName) {
    if (disposed_) return;
    clickables_ = objectNames;
    Record("clickables " + placementId_ + " " + Joined(objectNames) + (cameraName.empty() ? "" : " camera " + cameraName));
}

void RecordingNativeAd::Load() {
    if (disposed_) return;
    Record("load " + placementId_);
    const std::shared_ptr<RecordingNativeAdsService*> service = service_.lock();
    // shared_from_this needs the ad to be owned by a shared_ptr, as the ads built by Make are.
    if (service) (*service)->QueueLoad(shared_from_this());
}

void RecordingNativeAd::Dispose() {
    if (disposed_) return;
    // The content and callbacks stay in place; the text getters hide the content because IsLoaded
    // now turns false.
    disposed_ = true;
    Record("dispose " + placementId_);
}

// State and log are updated before the handler runs, so the handler can already read the ad's
// texts.
void RecordingNativeAd::RaiseLoaded(const Content& content) {
    content_ = content;
    loaded_ = true;
    Record("loaded " + placementId_);
    // A copy: the handler may replace the callbacks or drop the last reference to this ad's owner.
    if (std::function<void()> loaded = callbacks_.loaded) loaded();
}

void RecordingNativeAd::RaiseFailed(const std::string& error) {
    // A failed reload also takes back an earlier fill: the texts read as empty until the next one.
    loaded_ = false;
    Record("failed " + placementId_ + " " + error);
    if (std::function<void(const std::string&)> failed = callbacks_.failed) failed(error);
}

void RecordingNativeAd::RaiseClickHandled() {
    if (std::function<void()> handled = callbacks_.clickHandled) handled();
}

void RecordingNativeAd::RaiseMediaDownloaded() {
    if (std::function<void()> downloaded = callbacks_.mediaDownloaded) downloaded();
}

void RecordingNativeAd::RaiseImpressionLogged() {
    if (std::function<void()> logged = callbacks_.impressionLogged) logged();
}

void RecordingNativeAd::RaiseClicked() {
    if (std::function<void()> clicked = callbacks_.clicked) clicked();
}

RecordingNativeAdsService::RecordingNativeAdsService()
    : self_(std::make_shared<RecordingNativeAdsService*>(this)) {}

RecordingNativeAdsService::~RecordingNativeAdsService() = default;

std::shared_ptr<NativeAd> RecordingNativeAdsService::Make(const std::string& placementId, NativeAd::Kind kind) {
    auto ad = std::make_shared<RecordingNativeAd>(self_, placementId, kind);
    // This reference keeps the ad alive after its creator drops it, so a pending load can still
    // find it.
    ads_.push_back(ad);
    return ad;
}

std::shared_ptr<NativeAd> RecordingNativeAdsService::Create(const std::string& placementId) {
    Record("create " + placementId);
    return Make(placementId, NativeAd::Kind::Native);
}

std::shared_ptr<NativeAd> RecordingNativeAdsService::CreateBanner(const std::string& placementId) {
    Record("create banner " + placementId);
    return Make(placementId, NativeAd::Kind::Banner);
}

void RecordingNativeAdsService::QueueLoad(const std::shared_ptr<RecordingNativeAd>& ad) {
    EnsureDeliveryHook();
    // Each load gets its own entry, so loading an ad twice before delivery takes two scripted
    // outcomes.
    pending_.push_back({ad, Engine::Time::frameCount()});
}

// Splits the pending loads into due and waiting, then answers the due ones in the order they were
// asked. With earlierFramesOnly, a load asked in frame 7 waits while the frame count is 7 and is
// due at 8. The due list holds strong references, so a handler that calls Clear does not destroy
// an ad still being answered.
void RecordingNativeAdsService::Deliver(bool earlierFramesOnly) {
    std::vector<std::shared_ptr<RecordingNativeAd>> due;
    const int frame = Engine::Time::frameCount();
    std::vector<Pending> waiting;
    for (Pending& pending : pending_) {
        if (earlierFramesOnly && pending.frame >= frame)
            waiting.push_back(std::move(pending));
        else if (std::shared_ptr<RecordingNativeAd> ad = pending.ad.lock())
            due.push_back(std::move(ad));
    }
    // Must come before any callback: a handler may call Load, which appends to pending_, and a
    // later assignment would lose that entry.
    pending_ = std::move(waiting);
    for (const std::shared_ptr<RecordingNativeAd>& ad : due) {
        // A handler earlier in this batch may have disposed this ad. Skipping it here leaves the
        // placement's next scripted outcome for another load.
        if (!ad->IsValid()) continue;
        const std::string& id = ad->PlacementId();
        if (auto queued = queued_.find(id); queued != queued_.end() && !queued->second.empty()) {
            // Moved out and removed before the callback, so a handler may queue more outcomes or
            // clear the script without touching the one being delivered.
            Outcome outcome = std::move(queued->second.front());
            queued->second.pop_front();
            if (outcome.fill)
                ad->RaiseLoaded(outcome.content);
            else
                ad->RaiseFailed(outcome.error);
        } else if (auto answer = answers_.find(id); answer != answers_.end()) {
            // RaiseLoaded copies the content before calling the handler, which may therefore
            // replace or clear this answer. With neither an outcome nor an answer the load is
            // simply dropped, and an answer set later does not revive it.
            ad->RaiseLoaded(answer->second);
        }
    }
}

std::vector<std::shared_ptr<RecordingNativeAd>> RecordingNativeAdsService::AdsFor(const std::string& placementId) const {
    std::vector<std::shared_ptr<RecordingNativeAd>> found;
    for (const std::shared_ptr<RecordingNativeAd>& ad : ads_)
        if (ad->PlacementId() == placementId) found.push_back(ad);
    return found;
}

std::shared_ptr<RecordingNativeAd> RecordingNativeAdsService::LatestAd(const std::string& placementId) const {
    // Searches from the newest ad back, passing over disposed ones: if the second of two ads for a
    // placement is disposed, the first is returned.
    for (auto it = ads_.rbegin(); it != ads_.rend(); ++it)
        if ((*it)->PlacementId() == placementId && (*it)->IsValid()) return *it;
    return nullptr;
}

void RecordingNativeAdsService::Click(const std::string& placementId) {
    // The local reference keeps the ad alive through both callbacks, even if the first handler
    // clears the service. Without a valid ad nothing is recorded or raised.
    if (const std::shared_ptr<RecordingNativeAd> ad = LatestAd(placementId)) {
        Record("click " + placementId);
        ad->RaiseClicked();
        ad->RaiseClickHandled();
    }
}

void RecordingNativeAdsService::LogImpression(const std::string& placementId) {
    if (const std::shared_ptr<RecordingNativeAd> ad = LatestAd(placementId)) ad->RaiseImpressionLogged();
}

void RecordingNativeAdsService::DownloadMedia(const std::string& placementId) {
    if (const std::shared_ptr<RecordingNativeAd> ad = LatestAd(placementId)) ad->RaiseMediaDownloaded();
}

// Ads still held elsewhere are not disposed: they keep their link and can load again. The frame
// hook stays registered too.
void RecordingNativeAdsService::Clear() {
    available_ = false;
    answers_.clear();
    queued_.clear();
    pending_.clear();
    ads_.clear();
    calls_.clear();
}

RecordingNativeAdsService& DefaultRecordingNativeAds() {
    static RecordingNativeAdsService service;
    return service;
}

NativeAdsService& CurrentNativeAds() {
    return Installed() ? *Installed() : static_cast<NativeAdsService&>(DefaultRecordingNativeAds());
}

void SetCurrentNativeAds(std::shared_ptr<NativeAdsService> service) { Installed() = std::move(service); }

}  // namespace Platform
