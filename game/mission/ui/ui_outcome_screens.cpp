/*
 * Runs the two end-of-mission screens. On the win side SetInfo stores the rewards, hides the lines
 * and locks the top bar; enabling the screen then starts WinSequence, which counts the lines up
 * and unlocks the bar, so SetInfo has to come before the enabling. A successful video comes back
 * through a callback to ChangeDoubleReward, which pays into the profile and saves. The lost side
 * turns its buttons and the back key into events for whoever listens, and refreshes its icon on
 * energy changes while it is enabled.
 */
#include "game/mission/ui/ui_outcome_screens.hpp"

#include <string>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/render/effects.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/mission_neighbours.hpp"
#include "game/mission/ui/saturating.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"

namespace Kestrova::UI::Game::GameScreen {

namespace {
// A missing button is skipped and the connection stays as it was. The actions capture a bare this,
// so the connection belongs in a member of the same screen.
void Bind(const Engine::Ref<Engine::UI::Button>& button, Engine::Connection& connection, std::function<void()> action) {
    if (Engine::UI::Button* b = button.get()) connection = b->onClick.Subscribe(std::move(action));
}
void SetInteractable(const Engine::Ref<Engine::UI::Button>& button, bool value) {
    if (Engine::UI::Button* b = button.get()) b->set_interactable(value);
}
void SetButtonShown(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (Engine::UI::Button* b = button.get()) b->gameObject()->SetActive(shown);
}
bool IsSpecial(const LevelData* level) { return level && level->LevelType() == LevelData::Type::Special; }
// The first region's furthest normal mission is one of the first four (numbered 0 to 3).
bool AmongFirstMissions() {
    ::User::Profile* profile = App::User();
    // A missing profile, region, list or level ends in false, so this test then does not hold the
    // video back.
    RegionData* first = profile ? profile->Regions().At(0) : nullptr;
    RegionData::LevelList* normal = first ? first->NormalLevels() : nullptr;
    LevelData* top = normal ? normal->Top() : nullptr;
    return top && top->Number() <= 3;
}
}  // namespace

// ---- reward lines ----------------------------------------------------------------------------------

void UIWinMission::RewardItem::LabelAnimation(int64_t setValue, int64_t extraValue, float labelAnimationTime,
                                              std::function<void()> endFunction) const {
    UIAnimatedNumericalText* text = label.get();
    if (text) text->gameObject()->SetActive(true);
    // The frame is shown even without a label, but then the end function is dropped, so that line
    // gets no burst and no sound.
    if (Engine::GameObject* frame = group.get()) frame->SetActive(true);
    if (!text) return;
    text->SetNonAnimatedValue(0);
    text->SetValue(setValue, labelAnimationTime, extraValue, false, std::move(endFunction));
}

void UIWinMission::RewardItem::LabelDoubleRewardAni(int64_t setValue, int64_t extraValue, float labelAnimationTime) const {
    UIAnimatedNumericalText* text = label.get();
    if (!text) return;
    Engine::Transform* transform = text->transform();
    const Engine::Vector3 from = transform->localScale();
    Engine::Tween* grow = Engine::Tween::To(text->gameObject(), Engine::TweenKind::Scale, {from.x, from.y, from.z, 0.0f},
                                            {1.5f, 1.5f, 1.5f, 0.0f}, 1.0f);
    // Real time, as the rest of the screen: the game may stand still behind it.
    grow->set_ignoreTimeScale(true);
    // The tween ends a second later, when the label may be gone, so the callback holds a Ref and
    // checks it again.
    const Engine::Ref<UIAnimatedNumericalText> target = text;
    grow->OnComplete([target, setValue, extraValue, labelAnimationTime] {
        UIAnimatedNumericalText* t = target.get();
        if (!t) return;
        t->SetNonAnimatedValue(setValue);
        // With 220 for both values the label is put at 220 and counts on to 440; a sum too large
        // for the type stops at its limit instead of wrapping.
        t->SetValue(Saturating::Add(setValue, extraValue), labelAnimationTime, 0, true);
    });
}

void UIWinMission::RewardItem::LabelNonAnim(int64_t setValue) const {
    if (UIAnimatedNumericalText* text = label.get()) text->SetNonAnimatedValue(setValue);
}

void UIWinMission::RewardItem::Hide() const {
    if (Engine::GameObject* frame = group.get()) frame->SetActive(false);
}

// ---- win screen ------------------------------------------------------------------------------------

void UIWinMission::Awake() {
    Bind(_nextButton, _nextClick, [this] { OnNext(); });
    Bind(_retryButton, _retryClick, [this] { OnRetry(); });
    Bind(_watchVideoButton, _videoClick, [this] {
        WatchVideo();
        OnWatchVideoButtonPressed();
    });
    if (_watchVideoButton) {
        const bool offered = !IsSpecial(App::SelectedLevel()) && !AmongFirstMissions();
        SetButtonShown(_watchVideoButton, offered && Mission::RewardedVideo().CanShowIncentivizedVideo());
    }
}

void UIWinMission::OnEnable() {
    // The stored rewards are not cleared afterwards, so enabling the screen again replays the
    // count-up with the last ones.
    if (_missionRewards) StartCoroutine("WinSequence", WinSequence());
}

void UIWinMission::SetInfo(const std::string& title, const std::string& winMessage, const RewardsData::Info& rewards) {
    _titleValue = title;
    if (Engine::UI::Text* label = _title.get()) label->set_text(title);
    SetInfo(winMessage, rewards);
}

void UIWinMission::SetInfo(const std::string& winMessage, const RewardsData::Info& rewards) {
    _messageValue = winMessage;
    if (Engine::UI::Text* label = _message.get()) label->set_text(winMessage);
    for (const RewardItem* line : {&_missionReward, &_headshotReward, &_xpReward, &_totalReward}) line->Hide();
    if (Engine::UI::CanvasGroup* group = _rewardAnimation.get()) group->alpha = 0.0f;
    if (Engine::UI::CanvasGroup* group = _buttonAnimation.get()) group->alpha = 0.0f;
    _missionRewards = rewards;
    Mission::TopBar().SetLocked(true);
}

int64_t UIWinMission::ExtraReward(int64_t soft) const {
    const float multiplier = static_cast<float>(App::SoftCurrencyRewardsMultipler);
    // With a multiplier of 3 and 150 earned, (3 - 1) × 150 gives 300 extra; a multiplier of 1
    // gives 0. A float holds every whole number exactly only up to 16777216, so larger amounts may
    // round.
    return Saturating::Truncate<int32_t>((multiplier - 1.0f) * static_cast<float>(soft));
}

std::function<void()> UIWinMission::LineEnd(const Engine::Ref<Engine::GameObject>& particles) {
    // The screen or the effect may be gone when the label calls this, so both are held by Ref and
    // checked then. The sound does not depend on the particles.
    const Engine::Ref<UIWinMission> self = this;
    return [self, particles] {
        if (Engine::GameObject* effect = particles.get())
            if (auto* system = effect->GetComponent<Engine::ParticleSystem>()) system->Play();
        if (UIWinMission* screen = self.get()) screen->PlayGoldHitSound();
    };
}

Engine::IEnumerator UIWinMission::WinSequence() {
    _sequenceRunning = true;
    // A copy: a SetInfo during the waits replaces the stored rewards but not the mission amount
    // this run counts.
    const RewardsData::Info rewards = *_missionRewards;
    if (Engine::Animator* animator = _animator.get()) animator->SetTrigger("start");
    const int64_t soft = rewards.SoftCurrency();
    const int64_t extra = ExtraReward(soft);
    co_await Engine::WaitForSecondsRealtime{_waitBetweenAnimations};

    // By default the wait (0.3 seconds) is shorter than a count-up (0.5 seconds), so the next line
    // starts while this one is still counting.
    _missionReward.LabelAnimation(soft, extra, _labelAnimationTime, LineEnd(_particleEffect1));
    co_await Engine::WaitForSecondsRealtime{_waitBetweenAnimations};

    LevelController* controller = LevelController::Instance();
    const int64_t headshots = controller ? controller->HeadshotsReward() : 0;
    _headshotReward.LabelAnimation(headshots, 0, _labelAnimationTime, LineEnd(_particleEffect2));
    co_await Engine::WaitForSecondsRealtime{_waitBetweenAnimations};

    // Experience comes from the selected level, not from the rewards given to SetInfo, and is 0
    // when no level is selected.
    LevelData* level = App::SelectedLevel();
    const int64_t xp = level ? level->MissionReward().XP() : 0;
    _xpReward.LabelAnimation(xp, 0, _labelAnimationTime, LineEnd(_particleEffect3));
    co_await Engine::WaitForSecondsRealtime{_waitBetweenAnimations};

    // Mission 100, headshots 20 and extra 100 make 220; experience stays out of the sum.
    // ChangeDoubleReward builds the same sum, so the two have to change together or the video pays
    // another amount than the one shown.
    const int64_t total = Saturating::Add(Saturating::Add(soft, headshots), extra);
    _totalReward.LabelAnimation(total, 0, _labelAnimationTime, LineEnd(_particleEffect4));
    co_await Engine::WaitForSecondsRealtime{_waitBetweenPiggerAnimations};

    if (PiggyShow.HasListeners()) PiggyShow.Invoke();
    Mission::TopBar().SetLocked(false);
    _sequenceRunning = false;
}

void UIWinMission::OnNext() {
    // A call while the button is off is ignored; with no button assigned it still goes through.
    if (Engine::UI::Button* next = _nextButton.get(); next && !next->interactable()) return;
    if (!Next.HasListeners()) {
        gameObject()->SetActive(false);
        // The search yields the interface, so a cast across to the component behind it is needed
        // to reach the game object.
        if (auto* piggy = Engine::FindObjectOfType<Mission::IPiggyBankEndScreen>())
            if (auto* component = dynamic_cast<Engine::Component*>(piggy)) component->gameObject()->SetActive(false);
    }
    SetInteractable(_nextButton, false);
}

void UIWinMission::OnRetry() {
    if (Retry.HasListeners()) Retry.Invoke();
}

void UIWinMission::WatchVideo() {
    LevelData* level = App::SelectedLevel();
    // No selected level is treated like a special one: the offer is withdrawn and no video starts.
    if (!level || IsSpecial(level)) {
        DisableVideoButton();
        return;
    }
    Mission::IRewardedVideo& video = Mission::RewardedVideo();
    SetButtonShown(_watchVideoButton, video.CanShowIncentivizedVideo());
    // The answer may arrive after the screen is gone, hence the Ref. A failed video pays nothing
    // and leaves the button alone.
    const Engine::Ref<UIWinMission> self = this;
    video.ShowIncentivizedVideo(Mission::IRewardedVideo::VideoLocation::LevelEnd, [self](bool success) {
        if (UIWinMission* screen = self.get(); screen && success) screen->ChangeDoubleReward();
    });
}

void UIWinMission::OnWatchVideoButtonPressed() {
    if (Hub::IFinishLevelRewardVideoInteractor* hook = App::FinishLevelRewardVideoInteractor()) hook->OnWatchVideoPressed();
}

void UIWinMission::ChangeDoubleReward() {
    // Without stored rewards or a level controller the total cannot be built, so nothing is paid
    // and the button stays.
    if (!_missionRewards || !LevelController::Instance()) return;
    const int64_t soft = _missionRewards->SoftCurrency();
    const int64_t total =
        Saturating::Add(Saturating::Add(soft, ExtraReward(soft)), LevelController::Instance()->HeadshotsReward());
    if (::User::Profile* profile = App::User()) {
        // The whole total is paid, headshots and extra included. With 100 soft currency, a
        // multiplier of 2 and 20 for headshots that is 220, so a balance of 1000 becomes 1220.
        profile->SetSoftCurrency(Saturating::Add(profile->SoftCurrency(), total));
        // A claimed reward is saved at once, so a closed game does not lose what the video paid.
        App::SaveGame();
    }
    _totalReward.LabelDoubleRewardAni(total, total, _labelAnimationTime);
    DisableVideoButton();
}

void UIWinMission::DisableVideoButton() { SetButtonShown(_watchVideoButton, false); }

void UIWinMission::SetVideoReward(int64_t value) {
    if (Engine::UI::Text* label = _videoReward.get())
        label->set_text("+ " + Engine::FormatText("{0:N0}", {Engine::FormatArg(static_cast<long long>(value))}));
}

bool UIWinMission::OngoingHeadshotCoinAnimation() const { return gameObject()->activeSelf() && _ongoingCoinAnimations > 0; }

// Locking switches the next button off but hides the video button altogether; unlocking brings the
// latter back except on a special level.
void UIWinMission::SetLockButtons(bool value) {
    SetInteractable(_nextButton, !value);
    SetButtonShown(_watchVideoButton, !value && !IsSpecial(App::SelectedLevel()));
}

void UIWinMission::PlayOnOwnSource(const Framework::AudioClipInfo& clip) {
    if (!App::MusicEnabled()) return;
    Framework::AudioSourceExtensions::PlayOneShot(GetComponent<Engine::AudioSource>(), &clip);
}

void UIWinMission::PlayScreenSound() { PlayOnOwnSource(_winScreenSound); }
void UIWinMission::PlayGoldHitSound() { PlayOnOwnSource(_goldHitSound); }

// ---- lost screen -----------------------------------------------------------------------------------

void UILostMission::Awake() {
    Bind(_retryButton, _retryClick, [this] { OnRetry(); });
    Bind(_quitButton, _quitClick, [this] { OnMenu(); });
    Bind(_upgradeButton, _upgradeClick, [this] { OnUpgrade(); });
    Bind(_skipButton, _skipClick, [this] { OnSkip(); });
}

void UILostMission::OnEnable() {
    if (App::MenuMusic()) Framework::AudioSourceExtensions::PlayOneShot(GetComponent<Engine::AudioSource>(), &_loseSound);
    // Set by hand first, since the subscription only reports later changes. Its lambda holds a
    // bare this, and OnDisable clears the connection.
    UpdateUI();
    if (::User::Profile* profile = App::User())
        _energyChanged = profile->EnergyChanged.Subscribe([this](int32_t, int32_t) { UpdateUI(); });
}

void UILostMission::Update() {
    if (Engine::Input::BackKeyReleased()) OnMenu();
}

void UILostMission::SetInfo(const std::string& winMessage, const std::string& tipMessage) {
    _titleValue = winMessage;
    if (Engine::UI::Text* label = _message.get()) label->set_text(winMessage);
    if (tipMessage.empty()) return;
    _tipValue = tipMessage;
    if (Engine::UI::Text* label = _tips.get()) label->set_text(tipMessage);
}

void UILostMission::ShowBlood(bool show) {
    _bloodShown = show;
    HVFramework::Util::Utils::SetActiveFast(_bloodyScreen.get(), show);
}

void UILostMission::SetShowUpgradeButton(bool show) {
    ::User::Profile* profile = App::User();
    // Without a profile there is no tutorial block to respect, so the argument alone decides.
    SetButtonShown(_upgradeButton, show && !(profile && profile->TutorialBlockMenuAccess()));
}

void UILostMission::ShowSkipButton(Store::StoreItemPackData* skipStoreItem) {
    Mission::ISkipBuyPanel* panel = _buyPanel.get();
    // With no panel or no item there is nothing to bind, so the button and the price keep their
    // state.
    if (!panel || !skipStoreItem) return;
    SetButtonShown(_skipButton, true);
    panel->Set(skipStoreItem, nullptr, 1, Mission::ISkipBuyPanel::AllOptions);
    if (Engine::UI::Text* label = _skipPriceLabel.get()) {
        const std::optional<int64_t> cost = skipStoreItem->SoftCurrencyCost();
        // A cost of 500 reads as 500; an item without a soft-currency cost leaves the label empty
        // rather than showing 0.
        label->set_text(cost ? std::to_string(*cost) : std::string());
    }
}

void UILostMission::OnRetry() {
    // Checked before the button is touched, so it stays usable when nobody listens. It goes off
    // ahead of the event, so a handler that turns it on again has the last word.
    if (!Retry.HasListeners()) return;
    SetInteractable(_retryButton, false);
    Retry.Invoke();
}

void UILostMission::OnMenu() {
    if (!Menu.HasListeners()) {
        if (gameObject()->activeSelf()) gameObject()->SetActive(false);
        return;
    }
    SetInteractable(_quitButton, false);
    Menu.Invoke();
}

void UILostMission::OnUpgrade() {
    if (Upgrade.HasListeners()) Upgrade.Invoke();
}

void UILostMission::OnSkip() {
    if (Skip.HasListeners()) Skip.Invoke();
}

void UILostMission::UpdateUI() {
    if (Engine::GameObject* icon = _noEnergyIcon.get()) {
        ::User::Profile* profile = App::User();
        // The icon follows the tutorial's menu block, not the energy count; without a profile it
        // is hidden.
        icon->SetActive(profile && profile->TutorialBlockMenuAccess());
    }
}

}  // namespace Kestrova::UI::Game::GameScreen
