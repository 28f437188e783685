#pragma once
// The narrow faces through which the result screens reach the layers above the game: the ad facade's
// rewarded videos and the buy panel that prices the lost screen's skip; and the piggy-bank end screen,
// which the win screen closes with itself. The video face has a recording stand-in that answers until
// the ad subsystem installs the real one (per run: an engine reset puts the stand-in back); the buy
// panel and the piggy-bank screen are components that implement their face and are found in the scene.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.hpp"

namespace Store {
class IBuyable;
}

namespace Mission {

// Rewarded videos (`HVFramework.Services.AdsModule.Control`).
class IRewardedVideo {
public:
    // `HVFramework.Services.AdsModule.Video.VideoLocation` values the in-level screens use.
    enum class VideoLocation : int32_t { LevelEnd = 4, LevelUp = 11 };
    virtual ~IRewardedVideo() = default;
    virtual bool CanShowIncentivizedVideo() const = 0;
    // Asks for a video at the placement named after `location` ("LevelEnd"); `completed` hears whether
    // it was watched to the end.
    virtual void ShowIncentivizedVideo(VideoLocation location, std::function<void(bool)> completed) = 0;
};

// No video is ready until a test says so; every request is kept until a test completes it.
class RecordingRewardedVideo final : public IRewardedVideo {
public:
    bool CanShowIncentivizedVideo() const override { return ready; }
    void ShowIncentivizedVideo(VideoLocation location, std::function<void(bool)> completed) override;
    // Completes the oldest open request; false when there is none.
    bool Complete(bool success);
    bool ready = false;
    std::vector<std::string> placements;  // "LevelEnd", in request order
    std::vector<std::function<void(bool)>> open;
};

IRewardedVideo& RewardedVideo();
// Borrowed; none puts the stand-in back.
void InstallRewardedVideo(IRewardedVideo* video);
RecordingRewardedVideo& RecordedRewardedVideo();

// The buy panel (`Kestrova.UI.Menus.Buy.UIBuyPanel`) as the lost screen binds its skip to it.
class ISkipBuyPanel {
public:
    // `UIBuyPanel.Options.All`: every way of paying.
    static constexpr int32_t AllOptions = 31;
    virtual ~ISkipBuyPanel() = default;
    virtual void Set(Store::IBuyable* buyable, Store::IBuyable* offBuyable, int32_t quantity, int32_t allowedOptions) = 0;
};

// A panel that remembers what it was bound to.
class RecordingSkipBuyPanel final : public Engine::Behaviour, public ISkipBuyPanel {
public:
    void Set(Store::IBuyable* buyable, Store::IBuyable* offBuyable, int32_t quantity, int32_t allowedOptions) override {
        bound.push_back({buyable, offBuyable, quantity, allowedOptions});
    }
    struct Binding {
        Store::IBuyable* buyable;
        Store::IBuyable* offBuyable;
        int32_t quantity;
        int32_t allowedOptions;
    };
    std::vector<Binding> bound;
};

// The piggy-bank end screen (`Store.PiggyBank.UIPiggyBankEndScreen`): only found and closed here.
class IPiggyBankEndScreen {
public:
    virtual ~IPiggyBankEndScreen() = default;
};

}  // namespace Mission
