#pragma once
// Kestrova::UI::Game::Popups::UILevelUp: the in-level popup celebrating an experience level gained in
// the mission. The controller fills it with the final level and the summed reward (already paid by the
// profile); the collect button lists that reward in the gift popup and closes this one, the video button
// pays three times the first video gift in hard currency for a rewarded video at "LevelUp".
//
// Each showing makes the video button interactable (and its frame shown) exactly while a rewarded video
// is ready, and plays the level-up sound. A paid video is saved at once, as every claimed reward is.
// Closing reports to the in-level screen manager, so a popup queued behind this one shows next.
//
// Authored: "_giftPopUp" (the gift confirmation popup), "_levelCounter" (text), "_levelUpFX",
// "_levelGroup", "_reward", "_rewardFX", "_buttonCollect" (objects; the collect button's Button is bound
// to Collect), "_levelUpClip", "_rewardsClip" (clips with volume), "_watchVideoButton" (bound to
// WatchVideo), "_videoGift" (list of {"Item", "Amount"}), "_watchVideoObject". Methods "Collect",
// "WatchVideo", "OnLevelUpTweenEnded", "OnShowReward" for the popup's animation and bindings.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/state/rewards/rewards_data.hpp"

namespace Kestrova::UI::Game::Popups {

class UILevelUp final : public Engine::Behaviour {
public:
    void SetInfo(int32_t newLevel, const RewardsData::Info& reward);
    void Collect();
    void WatchVideo();
    void DisableVideoButton();
    void OnLevelUpTweenEnded();
    void OnShowReward();
    // Passed to the gift popup as its button callback.
    void SetEndFunction(std::function<void()> endFunction) { _endFunction = std::move(endFunction); }
    const RewardsData::Info& RewardData() const { return _rewardData; }

    static void Reflect(auto& t) {
        t.Field("_giftPopUp", &UILevelUp::_giftPopUp)
            .Field("_levelCounter", &UILevelUp::_levelCounter)
            .Field("_levelUpFX", &UILevelUp::_levelUpFX)
            .Field("_levelGroup", &UILevelUp::_levelGroup)
            .Field("_reward", &UILevelUp::_reward)
            .Field("_rewardFX", &UILevelUp::_rewardFX)
            .Field("_buttonCollect", &UILevelUp::_buttonCollect)
            .Field("_levelUpClip", &UILevelUp::_levelUpClip)
            .Field("_rewardsClip", &UILevelUp::_rewardsClip)
            .Field("_watchVideoButton", &UILevelUp::_watchVideoButton)
            .Field("_videoGift", &UILevelUp::_videoGift)
            .Field("_watchVideoObject", &UILevelUp::_watchVideoObject);
        t.Method("Collect", &UILevelUp::Collect)
            .Method("WatchVideo", &UILevelUp::WatchVideo)
            .Method("OnLevelUpTweenEnded", &UILevelUp::OnLevelUpTweenEnded)
            .Method("OnShowReward", &UILevelUp::OnShowReward);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateVideoButton();
    void HideSelf();

    Engine::Ref<Mission::IGiftConfirmationPopup> _giftPopUp;
    Engine::Ref<Engine::UI::Text> _levelCounter;
    Engine::Ref<Engine::GameObject> _levelUpFX, _levelGroup, _reward, _rewardFX, _buttonCollect;
    Framework::AudioClipInfo _levelUpClip, _rewardsClip;
    Engine::Ref<Engine::UI::Button> _watchVideoButton;
    std::vector<Mission::VideoGift> _videoGift;
    Engine::Ref<Engine::GameObject> _watchVideoObject;
    RewardsData::Info _rewardData;
    std::function<void()> _endFunction;
    Engine::Connection _collectClick, _videoClick;
};

// The popup's audio source: the one on its object, else one added to it.
Engine::AudioSource* PopupAudioSource(Engine::Behaviour& popup);
// Tells the scene's in-level screen manager that the showing popup closed; nothing without one.
void ReportPopupClosed();

}  // namespace Kestrova::UI::Game::Popups
