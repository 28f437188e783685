#include "platform/native_ads.hpp"

#include "engine/core/reset_hooks.hpp"

namespace Platform {

namespace {

class RecordedNativeAd final : public NativeAd {
public:
    RecordedNativeAd(RecordingNativeAdsService& service, std::string placementId)
        : service_(service), placementId_(std::move(placementId)) {}

    const std::string& PlacementId() const override { return placementId_; }
    void RegisterGameObject(const std::string& objectName) override {
        if (!disposed_) service_.Record("register " + placementId_ + " " + objectName);
    }
    void Load(std::function<void()> loaded) override {
        if (disposed_) return;
        service_.Record("load " + placementId_);
        const RecordingNativeAdsService::Answer* answer = service_.AnswerFor(placementId_);
        if (!answer) return;
        answer_ = *answer;
        loaded_ = true;
        service_.Record("loaded " + placementId_);
        if (loaded) loaded();
    }
    bool IsLoaded() const override { return loaded_ && !disposed_; }
    void RegisterClickables(const std::vector<std::string>& objectNames) override {
        if (disposed_) return;
        std::string names;
        for (const std::string& name : objectNames) names += (names.empty() ? "" : ",") + name;
        service_.Record("clickables " + placementId_ + " " + names);
    }
    std::string AdvertiserName() const override { return IsLoaded() ? answer_.advertiserName : std::string(); }
    std::string CallToActionText() const override { return IsLoaded() ? answer_.callToAction : std::string(); }
    void Dispose() override {
        if (disposed_) return;
        disposed_ = true;
        service_.Record("dispose " + placementId_);
    }

private:
    RecordingNativeAdsService& service_;
    std::string placementId_;
    RecordingNativeAdsService::Answer answer_;
    bool loaded_ = false;
    bool disposed_ = false;
};

// Each run starts with no ads available and nothing recorded.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("Platform.DefaultNativeAds", [] { DefaultRecordingNativeAds().Clear(); });

std::shared_ptr<NativeAdsService>& Installed() {
    static std::shared_ptr<NativeAdsService> installed;
    return installed;
}

}  // namespace

std::shared_ptr<NativeAd> RecordingNativeAdsService::Create(const std::string& placementId) {
    Record("create " + placementId);
    return std::make_shared<RecordedNativeAd>(*this, placementId);
}

const RecordingNativeAdsService::Answer* RecordingNativeAdsService::AnswerFor(const std::string& placementId) const {
    const auto it = answers_.find(placementId);
    return it == answers_.end() ? nullptr : &it->second;
}

void RecordingNativeAdsService::Clear() {
    available_ = false;
    answers_.clear();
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
