#include "services/ads/control.hpp"

#include <utility>

#include "engine/core/type_builder.hpp"
#include "framework/save/save_object.hpp"
#include "platform/native_ads.hpp"

namespace HVFramework::Services::AdsModule {

namespace {

bool videosWatched = false;

}  // namespace

void Control::SetVideosWatched(bool watched) { videosWatched = watched; }

bool Control::VideosWatched() { return videosWatched; }

bool Control::CanShowNative() const { return Platform::CurrentNativeAds().Available(); }

void Control::ShowIncentivizedVideo(Video::VideoLocation, const std::function<void(bool)>& completed) {
    if (!CanShowIncentivizedVideo()) {
        if (completed) completed(false);
        return;
    }
    _playingVideos.push_back(completed);
}

void Control::Update() {
    // An answer may ask for the next video: that one is answered a frame later, as the first was.
    std::vector<std::function<void(bool)>> answered = std::exchange(_playingVideos, {});
    for (const auto& completed : answered)
        if (completed) completed(true);
}

void Control::ShowIncentivizedVideo(int32_t placement, std::function<void(bool)> completed) {
    ShowIncentivizedVideo(static_cast<Video::VideoLocation>(placement), completed);
}

HVFramework::Core::SaveValuePtr Control::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<HVFramework::Core::SaveObject>();
    record->Set(SaveTag::PayingUser, _payingUser);
    record->Set(SaveTag::InterstitialShowedTime, _intersitialShowedTimes);
    return record;
}

void Control::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    using HVFramework::Core::SaveValue;
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(saveValue);
    if (!record) return;
    if (record->Has(SaveTag::PayingUser)) SetPayingUser(SaveValue::AsBool(record->Get(SaveTag::PayingUser)));
    if (record->Has(SaveTag::InterstitialShowedTime))
        _intersitialShowedTimes = SaveValue::AsInt(record->Get(SaveTag::InterstitialShowedTime));
}

void RegisterAdsTypes() { Engine::RegisterType<Control>("HVFramework.Services.AdsModule.Control"); }

}  // namespace HVFramework::Services::AdsModule
