#pragma once
// The game's ad facade, a component of the hub's object (App::Ads()), as far as the store and the saved
// game need it: the sticky paying-user flag the store sets after a real-money purchase, the count of
// interstitials shown, and the watched-video notice. Its record is saved under the hub's tag "Ads":
// {"PayingUser": bool, "InterstitialShowedTime": number}.
//
// No ad network runs headless, so by default no rewarded video is ever ready: CanShowIncentivizedVideo is
// false and ShowIncentivizedVideo reports false at once, as the ad rules do without a ready provider. The
// runner's switch for watched videos (SetVideosWatched) stands in for a network whose every video is
// watched to the end: a video is then ready for a player who has not paid (the ad rules' defaults show
// a paying player no rewarded video) and each one is reported watched on the facade's next frame, as a
// network answers after the video has played. Native ads show while the platform's native-ads service is
// available.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/state/app/hub_managers.hpp"

namespace HVFramework::Services::AdsModule {

class Video {
public:
    enum class VideoLocation : int32_t {
        None = 0, Home = 1, Map = 2, Shop = 3, LevelEnd = 4, BuyEnergy = 5, NotEnoughEnergy = 6, TournamentEnergy = 7,
        VideoBonusPopup = 8, NotEnoughCurrency = 9, SpinBonus = 10, LevelUp = 11, DailyObjectiveReroll = 12,
        ReduceDeliveryTime = 13,
    };
};

class Control final : public Engine::Behaviour, public Hub::IAdsControl {
public:
    enum class SaveTag : int32_t { PayingUser = 0, InterstitialShowedTime = 1 };

    bool PayingUser() const override { return _payingUser; }
    // Stores the old value or the new one: the flag never goes back to false.
    void SetPayingUser(bool value) override { _payingUser = _payingUser || value; }
    int32_t InterstitialShowedTimes() const override { return _intersitialShowedTimes; }
    // While the platform's native-ads service can serve ads (headless: the recording service, off
    // unless a test turns it on).
    bool CanShowNative() const override;

    // The process-wide stand-in of the ad network (the runner's switch; off unless set): on, every
    // facade has a video ready for a player who has not paid and reports each one watched.
    static void SetVideosWatched(bool watched);
    static bool VideosWatched();

    bool CanShowIncentivizedVideo() const override { return VideosWatched() && !_payingUser; }
    // Without a ready video: reported false at once. With one: reported watched on the next frame.
    void ShowIncentivizedVideo(Video::VideoLocation location, const std::function<void(bool)>& completed);
    // The hub face's form: the placement as its number, answered as the enum form does.
    void ShowIncentivizedVideo(int32_t placement, std::function<void(bool)> completed) override;
    // Raises WatchedVideo (a caller's video reported success).
    void OnWatchedVideo() override { WatchedVideo.Invoke(); }
    Engine::Event<> WatchedVideo;

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    // Anything but an object is ignored; a present "PayingUser" goes through the setter (a purchase of this
    // run stays), a present count replaces the count; absent keys leave their values.
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    // Answers the videos asked before this frame.
    void Update() override;

private:
    bool _payingUser = false;
    int32_t _intersitialShowedTimes = 0;
    std::vector<std::function<void(bool)>> _playingVideos;
};

constexpr auto EnumNames(Control::SaveTag) {
    using P = std::pair<Control::SaveTag, std::string_view>;
    return std::array{P{Control::SaveTag::PayingUser, "PayingUser"},
                      P{Control::SaveTag::InterstitialShowedTime, "InterstitialShowedTime"}};
}

// Registers "HVFramework.Services.AdsModule.Control".
void RegisterAdsTypes();

}  // namespace HVFramework::Services::AdsModule
