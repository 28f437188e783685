#pragma once
// The game's ad facade, a component of the hub's object (App::Ads()). Screens ask it for a rewarded
// video at their placement and pay only on completed(true); the menus ask it for an interstitial at a
// location; the store tells it the player has paid. It hands every request to the framework's ad manager
// (HVFramework::Services::Ads) and feeds that manager the paying flag and, from its first frame on, as
// soon as the manager exists, the first-session and current-level questions.
//
// Saved under the hub's tag "Ads": {"PayingUser": bool, "InterstitialShowedTime": number}. The count of
// interstitials shown grows over all runs.
//
// The menu music pauses while a rewarded video plays and resumes when the video reports its result.
// With ads switched off the manager drops the request, so neither happens: callers ask
// CanShowIncentivizedVideo first, which is false then.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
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

class Interstitial {
public:
    enum class Location : int32_t { NoLocation = 0, HUB = 1 };
};

// The placement text of a value: its name (a number outside the enumeration: the number as text).
std::string PlacementName(Video::VideoLocation location);
std::string PlacementName(Interstitial::Location location);

class Control final : public Engine::Behaviour, public Hub::IAdsControl {
public:
    enum class SaveTag : int32_t { PayingUser = 0, InterstitialShowedTime = 1 };

    bool PayingUser() const override { return _payingUser; }
    // Stores the old value or the new one (the flag never goes back to false) and tells the ad manager.
    void SetPayingUser(bool value) override;
    int32_t InterstitialShowedTimes() const override { return _intersitialShowedTimes; }
    // The ad manager's native-ad rule (nativeEnable and nativeStartLevel).
    bool CanShowNative() const override;
    bool CanShowIncentivizedVideo() const override;

    void ShowIncentivizedVideo(Video::VideoLocation location, std::function<void(bool)> completed);
    // The hub face's form: the placement as its number.
    void ShowIncentivizedVideo(int32_t placement, std::function<void(bool)> completed) override;
    // Whether an interstitial started; each one started adds 1 to the saved count.
    bool TryShowInterstitial(Interstitial::Location location);
    bool TryShowInterstitial(int32_t location) override;
    // The manager's no-ads offer test on the saved count.
    bool CanShowNoAdBanner() const;

    // Raises the face's WatchedVideo (a caller's video reported success).
    void OnWatchedVideo() override { WatchedVideo.Invoke(); }

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    // Anything but an object is ignored; a present "PayingUser" goes through the setter (a purchase of this
    // run stays), a present count replaces the count; absent keys leave their values.
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    void Start() override;

    // The current level number the ad rules use: the Number of the first region's top normal level (1
    // without a hub or a profile).
    static int CurrentLevelNumber();

private:
    // Waits, a frame at a time, for the ad manager to exist (without creating it), then installs the questions.
    Engine::IEnumerator InstallQuestions();

    bool _payingUser = false;
    int32_t _intersitialShowedTimes = 0;
};

constexpr auto EnumNames(Control::SaveTag) {
    using P = std::pair<Control::SaveTag, std::string_view>;
    return std::array{P{Control::SaveTag::PayingUser, "PayingUser"},
                      P{Control::SaveTag::InterstitialShowedTime, "InterstitialShowedTime"}};
}

// Registers "HVFramework.Services.AdsModule.Control" and the ad provider types ("MediationProvider").
void RegisterAdsTypes();

}  // namespace HVFramework::Services::AdsModule
