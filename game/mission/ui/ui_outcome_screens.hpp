#pragma once
// The two result screens of "UIGameUI".
//
// UIWinMission counts the won mission's reward lines up one after another (mission, headshots,
// experience, total), each ending with its particle burst and the gold-hit sound, then lets the piggy
// bank show and unlocks the top bar that SetInfo locked. Its waits run in real time: a mission may leave
// the game's time scale at 0 behind it, and scaled waits would freeze the screen. It offers a rewarded
// video that pays the earned soft currency again; the doubled amount is saved at once, like every claimed
// reward. UIWinChooser is the type level code shows the win screen by; it has no behaviour of its own.
//
// UILostMission shows why the mission was lost and a tip (an empty tip keeps the one shown before), the
// blood overlay when the player was shot dead, the no-energy icon while the first missions block the
// menus, and reports retry, menu (also the back key), upgrade and skip through its events.
//
// Buttons are bound in code when the screen wakes; `_retryButton` of the win screen is that binding's
// field (its retry has no other authored place).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "game/mission/ui/ui_animated_numerical_text.hpp"
#include "game/mission/ui/ui_outcome_neighbours.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/rewards/rewards_data.hpp"

namespace Store {
class StoreItemPackData;
}

namespace Kestrova::UI::Game::GameScreen {

// The type level code shows the win screen by and looks it up by; it has no behaviour of its own.
class UIWinChooser final : public Engine::Behaviour {
public:
    bool LockButtons = false;
    Engine::Event<> Next;
    Engine::Event<> Retry;
    void SetInfo(int32_t /*v*/, const RewardsData::Info& /*missionReward*/) {}
};

class UIWinMission final : public Engine::Behaviour {
public:
    // One reward line: its count-up label and the object that frames it.
    struct RewardItem {
        Engine::Ref<UIAnimatedNumericalText> label;
        Engine::Ref<Engine::GameObject> group;

        // Shows the line, sets it to 0 and counts it up to `setValue`; `endFunction` stays on the label.
        void LabelAnimation(int64_t setValue, int64_t extraValue, float labelAnimationTime, std::function<void()> endFunction) const;
        // Grows the label to 1.5 times over a second (real time), then counts on from `setValue` by
        // `extraValue`; the label stays grown.
        void LabelDoubleRewardAni(int64_t setValue, int64_t extraValue, float labelAnimationTime) const;
        void LabelNonAnim(int64_t setValue) const;
        void Hide() const;
    };

    // The screen never raises Next itself; whether it has a listener decides what its next button does.
    Engine::Event<> Next;
    Engine::Event<> Retry;
    Engine::Event<> PiggyShow;

    void SetInfo(const std::string& title, const std::string& winMessage, const RewardsData::Info& rewards);
    void SetInfo(const std::string& winMessage, const RewardsData::Info& rewards);
    void OnNext();
    void OnRetry();
    void WatchVideo();
    void OnWatchVideoButtonPressed();
    void ChangeDoubleReward();
    void DisableVideoButton();
    void SetVideoReward(int64_t value);
    bool OngoingHeadshotCoinAnimation() const;
    void SetLockButtons(bool value);
    void PlayScreenSound();
    void PlayGoldHitSound();

    const std::string& Title() const { return _titleValue; }
    const std::string& Message() const { return _messageValue; }
    // The reward shown, empty before SetInfo.
    RewardsData::Info Reward() const { return _missionRewards.value_or(RewardsData::Info{}); }
    bool SequenceRunning() const { return _sequenceRunning; }

    static void Reflect(auto& t) {
        t.Field("_message", &UIWinMission::_message)
            .Field("_winScreenSound", &UIWinMission::_winScreenSound)
            .Field("_goldHitSound", &UIWinMission::_goldHitSound)
            .Field("_animator", &UIWinMission::_animator)
            .Field("_missionReward", &UIWinMission::_missionReward)
            .Field("_headshotReward", &UIWinMission::_headshotReward)
            .Field("_xpReward", &UIWinMission::_xpReward)
            .Field("_totalReward", &UIWinMission::_totalReward)
            .Field("_labelAnimationTime", &UIWinMission::_labelAnimationTime)
            .Field("_waitBetweenAnimations", &UIWinMission::_waitBetweenAnimations)
            .Field("_waitBetweenPiggerAnimations", &UIWinMission::_waitBetweenPiggerAnimations)
            .Field("_nextButton", &UIWinMission::_nextButton)
            .Field("_videoReward", &UIWinMission::_videoReward)
            .Field("_watchVideoButton", &UIWinMission::_watchVideoButton)
            .Field("_title", &UIWinMission::_title)
            .Field("_rewardAnimation", &UIWinMission::_rewardAnimation)
            .Field("_buttonAnimation", &UIWinMission::_buttonAnimation)
            .Field("_particleEffect1", &UIWinMission::_particleEffect1)
            .Field("_particleEffect2", &UIWinMission::_particleEffect2)
            .Field("_particleEffect3", &UIWinMission::_particleEffect3)
            .Field("_particleEffect4", &UIWinMission::_particleEffect4)
            .Field("_retryButton", &UIWinMission::_retryButton)
            .Method("OnNext", &UIWinMission::OnNext)
            .Method("OnRetry", &UIWinMission::OnRetry)
            .Method("WatchVideo", &UIWinMission::WatchVideo)
            .Method("OnWatchVideoButtonPressed", &UIWinMission::OnWatchVideoButtonPressed)
            .Method("ChangeDoubleReward", &UIWinMission::ChangeDoubleReward)
            .Method("DisableVideoButton", &UIWinMission::DisableVideoButton)
            .Method("LockButtons", &UIWinMission::SetLockButtons)
            .Method("PlayScreenSound", &UIWinMission::PlayScreenSound)
            .Method("PlayGoldHitSound", &UIWinMission::PlayGoldHitSound);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _sequenceRunning = false; }

private:
    Engine::IEnumerator WinSequence();
    // ((m - 1) × soft) in 32-bit float, truncated toward zero to 32 bits (saturating).
    int64_t ExtraReward(int64_t soft) const;
    std::function<void()> LineEnd(const Engine::Ref<Engine::GameObject>& particles);
    void PlayOnOwnSource(const Framework::AudioClipInfo& clip);

    Engine::Ref<Engine::UI::Text> _message;
    Framework::AudioClipInfo _winScreenSound, _goldHitSound;
    Engine::Ref<Engine::Animator> _animator;
    RewardItem _missionReward, _headshotReward, _xpReward, _totalReward;
    float _labelAnimationTime = 0.5f;           // seconds
    float _waitBetweenAnimations = 0.3f;        // seconds
    float _waitBetweenPiggerAnimations = 0.5f;  // seconds
    Engine::Ref<Engine::UI::Button> _nextButton;
    Engine::Ref<Engine::UI::Text> _videoReward;
    Engine::Ref<Engine::UI::Button> _watchVideoButton;
    Engine::Ref<Engine::UI::Text> _title;
    Engine::Ref<Engine::UI::CanvasGroup> _rewardAnimation, _buttonAnimation;
    Engine::Ref<Engine::GameObject> _particleEffect1, _particleEffect2, _particleEffect3, _particleEffect4;
    int32_t _ongoingCoinAnimations = 0;
    std::optional<RewardsData::Info> _missionRewards;
    Engine::Ref<Engine::UI::Button> _retryButton;
    std::string _titleValue, _messageValue;
    bool _sequenceRunning = false;
    Engine::Connection _nextClick, _retryClick, _videoClick;
};

class UILostMission final : public Engine::Behaviour {
public:
    // The player's choices; the level controller decides what each does.
    Engine::Event<> Retry;
    Engine::Event<> Menu;
    Engine::Event<> Upgrade;
    Engine::Event<> Skip;

    // The first text is the loss reason; an absent or empty tip keeps the tip shown before.
    void SetInfo(const std::string& winMessage, const std::string& tipMessage);
    void ShowBlood(bool show);
    Mission::ISkipBuyPanel* BuyPanel() const { return _buyPanel.get(); }
    // True shows the upgrade button unless the first missions block the menus.
    void SetShowUpgradeButton(bool show);
    void ShowSkipButton(Store::StoreItemPackData* skipStoreItem);
    void OnRetry();
    void OnMenu();
    void OnUpgrade();
    void OnSkip();
    void UpdateUI();

    const std::string& Title() const { return _titleValue; }
    const std::string& Tip() const { return _tipValue; }
    bool BloodShown() const { return _bloodShown; }

    static void Reflect(auto& t) {
        t.Field("_message", &UILostMission::_message)
            .Field("_tips", &UILostMission::_tips)
            .Field("_loseSound", &UILostMission::_loseSound)
            .Field("_bloodyScreen", &UILostMission::_bloodyScreen)
            .Field("_fade", &UILostMission::_fade)
            .Field("_retryButton", &UILostMission::_retryButton)
            .Field("_noEnergyIcon", &UILostMission::_noEnergyIcon)
            .Field("_quitButton", &UILostMission::_quitButton)
            .Field("_upgradeButton", &UILostMission::_upgradeButton)
            .Field("_skipButton", &UILostMission::_skipButton)
            .Field("_screenManager", &UILostMission::_screenManager)
            .Field("_buyPanel", &UILostMission::_buyPanel)
            .Field("_skipPriceLabel", &UILostMission::_skipPriceLabel)
            .Method("OnRetry", &UILostMission::OnRetry)
            .Method("OnMenu", &UILostMission::OnMenu)
            .Method("OnUpgrade", &UILostMission::OnUpgrade)
            .Method("OnSkip", &UILostMission::OnSkip)
            .Method("UpdateUI", &UILostMission::UpdateUI)
            .Method("ShowUpgradeButton", &UILostMission::SetShowUpgradeButton);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _energyChanged = {}; }
    void Update() override;

    // Scene data no behaviour of the screen reads.
    Engine::Ref<Engine::GameObject> _fade;
    Engine::Ref<UIScreenManager> _screenManager;

private:
    Engine::Ref<Engine::UI::Text> _message, _tips;
    Framework::AudioClipInfo _loseSound;
    Engine::Ref<Engine::GameObject> _bloodyScreen;
    Engine::Ref<Engine::UI::Button> _retryButton;
    Engine::Ref<Engine::GameObject> _noEnergyIcon;
    Engine::Ref<Engine::UI::Button> _quitButton, _upgradeButton, _skipButton;
    Engine::Ref<Mission::ISkipBuyPanel> _buyPanel;
    Engine::Ref<Engine::UI::Text> _skipPriceLabel;
    std::string _titleValue, _tipValue;
    bool _bloodShown = false;
    Engine::Connection _retryClick, _quitClick, _upgradeClick, _skipClick, _energyChanged;
};

}  // namespace Kestrova::UI::Game::GameScreen

namespace Engine {
// A reward line, {"label": "#id:Kestrova.UI.Game.GameScreen.UIAnimatedNumericalText", "group": "#id"}.
template <>
struct FieldIO<Kestrova::UI::Game::GameScreen::UIWinMission::RewardItem> {
    using T = Kestrova::UI::Game::GameScreen::UIWinMission::RewardItem;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "label", read.label, ctx, error) ||
            !AuthoredRecord::Member(j, "group", read.group, ctx, error))
            return false;
        out = read;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<Ref<Kestrova::UI::Game::GameScreen::UIAnimatedNumericalText>>::Copy(target.label, source.label, remap);
        FieldIO<Ref<GameObject>>::Copy(target.group, source.group, remap);
    }
};
}  // namespace Engine
