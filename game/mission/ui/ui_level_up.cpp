/*
 * Runs the level-up popup from its showing to its closing. SetInfo stores the reward, and the
 * player leaves either through Collect, which passes that reward on for display, or through
 * WatchVideo, which pays an additional gift if the video succeeds. Both ways end in HideSelf;
 * deactivating the object leads to OnDisable, which reports the closing to the screen manager.
 */
#include "game/mission/ui/ui_level_up.hpp"

#include <algorithm>
#include <limits>

#include "framework/audio/audio_source_extensions.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"

namespace Kestrova::UI::Game::Popups {

namespace {
// a + 3 × b in 32 bits, held at the type's bounds instead of wrapping.
int32_t AddTripled(int32_t a, int32_t b) {
    // Summed in 64 bits, where three times any 32-bit value still fits: 2147483600 and 100 give
    // 2147483900, which is held at 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + 3 * static_cast<int64_t>(b);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

// A source added here stays on the object, so later sounds find it and no second one is added.
Engine::AudioSource* PopupAudioSource(Engine::Behaviour& popup) {
    if (auto* source = popup.GetComponent<Engine::AudioSource>()) return source;
    return popup.gameObject()->AddComponent<Engine::AudioSource>();
}

void ReportPopupClosed() {
    if (auto* manager = Engine::FindObjectOfType<GameScreen::UIScreenManager>()) manager->OnClosePopup();
}

void UILevelUp::Awake() {
    if (Engine::GameObject* collect = _buttonCollect.get())
        if (auto* button = collect->GetComponent<Engine::UI::Button>())
            _collectClick = button->onClick.Subscribe([this] { Collect(); });
    if (Engine::UI::Button* video = _watchVideoButton.get()) _videoClick = video->onClick.Subscribe([this] { WatchVideo(); });
}

void UILevelUp::SetInfo(int32_t newLevel, const RewardsData::Info& reward) {
    _rewardData = reward;
    if (Engine::UI::Text* counter = _levelCounter.get()) counter->set_text(std::to_string(newLevel));
}

void UILevelUp::OnEnable() {
    UpdateVideoButton();
    Framework::AudioSourceExtensions::PlayOneShot(PopupAudioSource(*this), &_levelUpClip);
}

// Reports from here rather than from the buttons, so a popup deactivated by other code is reported
// too.
void UILevelUp::OnDisable() { ReportPopupClosed(); }

void UILevelUp::UpdateVideoButton() {
    const bool available = Mission::RewardedVideo().CanShowIncentivizedVideo();
    if (Engine::UI::Button* video = _watchVideoButton.get()) video->set_interactable(available);
    Engine::SetActiveIfPresent(_watchVideoObject.get(), available);
}

void UILevelUp::HideSelf() {
    // Tests the object's own flag, so a call on a popup already switched off does nothing.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void UILevelUp::Collect() {
    // The gift popup is asked to show before this one hides, so the request is made before the
    // closing is reported. Nothing is paid here.
    if (Mission::IGiftConfirmationPopup* gift = _giftPopUp.get()) gift->Show(_rewardData, _endFunction);
    HideSelf();
}

void UILevelUp::WatchVideo() {
    // Availability may have changed since the popup was shown, so the button is refreshed before
    // the request.
    if (Engine::UI::Button* video = _watchVideoButton.get())
        video->set_interactable(Mission::RewardedVideo().CanShowIncentivizedVideo());
    // The callback holds a handle instead of this, because the popup may be destroyed before the
    // video reports back.
    Engine::Ref<UILevelUp> self(this);
    Mission::RewardedVideo().ShowIncentivizedVideo(Mission::IRewardedVideo::VideoLocation::LevelUp, [self](bool success) {
        UILevelUp* popup = self.get();
        // A failed video or an empty gift list pays nothing and leaves the popup open, so Collect
        // can still be used.
        if (!success || !popup || popup->_videoGift.empty()) return;
        if (::User::Profile* profile = App::User()) {
            // Only the first gift is paid: an Amount of 5 adds 15 hard currency. The gift popup
            // receives the list as authored, without the tripling.
            profile->SetHardCurrency(AddTripled(profile->HardCurrency(), popup->_videoGift.front().Amount));
            App::SaveGame();
        }
        if (Mission::IGiftConfirmationPopup* gift = popup->_giftPopUp.get()) gift->Show(popup->_videoGift, popup->_endFunction);
        popup->DisableVideoButton();
    });
}

// Also closes the popup, so the video callback needs no separate hide.
void UILevelUp::DisableVideoButton() {
    if (Engine::UI::Button* video = _watchVideoButton.get()) video->set_interactable(false);
    HideSelf();
}

void UILevelUp::OnLevelUpTweenEnded() { Engine::SetActiveIfPresent(_levelUpFX.get(), true); }

void UILevelUp::OnShowReward() {
    Engine::SetActiveIfPresent(_rewardFX.get(), true);
    Framework::AudioSourceExtensions::PlayOneShot(PopupAudioSource(*this), &_rewardsClip);
}

}  // namespace Kestrova::UI::Game::Popups
