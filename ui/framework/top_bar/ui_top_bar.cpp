/*
 * Draws the player's balances, level and energy, easing energy and experience towards the profile.
 * Lock and view state sit in one static record that the static setters change without needing a
 * bar; they raise a flag that the next Update turns into a view change. Each bar keeps its
 * displayed numbers in _current, which OnEnable fills, and UpdateUI draws nothing before that.
 * Events subscribed in Awake reach UpdateUI directly or through Flash, and UpdateUI draws the
 * default or the tournament row. Where Setup supplies the references it has to run before Awake,
 * which reads them.
 */
#include "ui/framework/top_bar/ui_top_bar.hpp"

#include <cmath>

#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/tween/tween.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/timed/time_utils.hpp"

namespace Kestrova::UI::Menus {

namespace {

// State common to all bars. lockedValues holds a snapshot exactly while `locked` is true, since
// SetLocked changes the two together.
struct Shared {
    bool locked = false;
    UITopBar::CurrentTopBarViewState viewState = UITopBar::CurrentTopBarViewState::Default;
    bool shouldUpdateView = false;
    std::optional<UITopBar::Values> lockedValues;
};
Shared& Statics() {
    static Shared shared;
    return shared;
}

// Lets code that knows only Mission::ITopBar reach the static functions. The view state crosses
// over by number, so both enums must give equal states equal values.
class TopBarFace final : public Mission::ITopBar {
public:
    void SetLocked(bool locked) override { UITopBar::SetLocked(locked); }
    void SetViewState(CurrentTopBarViewState state) override {
        UITopBar::SetViewState(static_cast<UITopBar::CurrentTopBarViewState>(state));
    }
};

// The initialiser exists for its side effect of registering the hook. The hook overwrites the
// record in place, so references obtained from Statics stay valid.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("UI.TopBar", [] { Statics() = Shared{}; });
}  // namespace

void UITopBar::InstallFace() { Mission::InstallTopBar(&Face()); }

namespace {

// To the nearest integer, a half to the even neighbour.
int32_t Round(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Moves `current` towards `target` by at most `step`; answers whether it moved.
bool MoveTowards(float& current, float target, float step) {
    // The tolerance keeps rounding noise from counting as movement, which would redraw the bar
    // every frame. From 3 towards 5 with a step of 0.1 the result is 3.1; from 4.95 the rest is
    // within the step, so it lands on exactly 5.
    if (std::fabs(current - target) <= 1e-5f) return false;
    if (std::fabs(target - current) <= step)
        current = target;
    else
        current += target > current ? step : -step;
    return true;
}

// Active with every parent. Read from the objects' own switches, since a parent's OnEnable runs before
// its children's hierarchy state has caught up with the activation.
bool ActiveInScene(const Engine::GameObject* object) {
    for (const Engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    // The loop does not run for a null object, so that case is answered false here.
    return object != nullptr;
}

// With no energy left the row shows the time to the next unit (from `timeLeftText`) in place of the
// slots' background.
template <class TimeLeftText>
void ShowRecharge(int32_t energy, const Engine::Ref<Engine::UI::Text>& label, const Engine::Ref<Engine::GameObject>& background,
                  TimeLeftText timeLeftText) {
    const bool empty = energy <= 0;
    if (label) {
        // The time is worked out only when it will be seen, and is written before the label is
        // switched on so that no old text appears.
        if (empty) label->set_text(timeLeftText());
        label->gameObject()->SetActive(empty);
    }
    Engine::SetActiveIfPresent(background, !empty);
}

}  // namespace

UITopBar::Values::Values() {
    ::User::Profile* profile = App::User();
    // Without a profile the fields keep the values their type gives them.
    if (!profile) return;
    Energy = static_cast<float>(profile->Energy());
    SoftCurrency = profile->SoftCurrency();
    HardCurrency = static_cast<float>(profile->HardCurrency());
    XPLevel = static_cast<float>(profile->XPLevel());
    XP = static_cast<float>(profile->XP());
}

bool UITopBar::Locked() { return Statics().locked; }

void UITopBar::SetLocked(bool value) {
    Shared& shared = Statics();
    // Locking twice must not take a second snapshot, or gains made since the first lock would show
    // up in it.
    if (shared.locked == value) return;
    shared.locked = value;
    if (value)
        shared.lockedValues = Values();
    else
        shared.lockedValues.reset();
    shared.shouldUpdateView = true;
}

UITopBar::CurrentTopBarViewState UITopBar::ViewState() { return Statics().viewState; }

void UITopBar::SetViewState(CurrentTopBarViewState value) {
    Shared& shared = Statics();
    if (shared.viewState != value) shared.shouldUpdateView = true;
    shared.viewState = value;
}

const std::optional<UITopBar::Values>& UITopBar::LockedValues() { return Statics().lockedValues; }

Mission::ITopBar& UITopBar::Face() {
    static TopBarFace face;
    return face;
}

void UITopBar::Setup(const Layout& layout) {
    // Null entries are kept: UpdateEnergy takes a sprite's position in the list as its energy
    // unit, so dropping one would shift those after it.
    const auto refs = [](const std::vector<Engine::GameObject*>& objects) {
        std::vector<Engine::Ref<Engine::GameObject>> out;
        for (Engine::GameObject* object : objects) out.emplace_back(object);
        return out;
    };
    _softCurrencyLabel = layout.softCurrencyLabel;
    _hardCurrencyLabel = layout.hardCurrencyLabel;
    _energySprites = refs(layout.energySprites);
    _energyRechargeTimeLabel = layout.energyRechargeTimeLabel;
    _energyBg = layout.energyBg;
    _tournamentEnergySprites = refs(layout.tournamentEnergySprites);
    _tournamentEnergyGroup = layout.tournamentEnergyGroup;
    _xpLevelLabel = layout.xpLevelLabel;
    _xpLevelProgress = layout.xpLevelProgress;
    _xpLevelText = layout.xpLevelText;
    _hardCurrencyText = layout.hardCurrencyText;
    _eneygyDeltaLabel = layout.energyDeltaLabel;
    _lowEnergyThreshold = layout.lowEnergyThreshold;
    _lowEnergyColor = layout.lowEnergyColor;
    _energyRechargeButton = layout.energyRechargeButton;
    _menus = layout.menus;
    _tournamentScreen = layout.tournamentScreen;
    _defaultElements = refs(layout.defaultElements);
    _shopGroup = layout.shopGroup;
    _offsetObject1 = layout.offsetObject1;
    _offsetObject2 = layout.offsetObject2;
    _offSetTime = layout.offSetTime;
}

void UITopBar::Awake() {
    InstallFace();
    if (_softCurrencyLabel) {
        _animatedSoft = _softCurrencyLabel->gameObject()->AddComponent<AnimatedNumericalText>();
        const std::optional<Values>& locked = LockedValues();
        // A bar created while locked starts from the snapshot, so a balance earned meanwhile is
        // not given away. Otherwise it starts on the live balance without counting up to it.
        _animatedSoft->SetNonAnimatedValue(locked ? locked->SoftCurrency : Values().SoftCurrency);
    }
    if (::User::Profile* profile = App::User()) {
        _listeners.push_back(profile->SoftCurrencyChanged.Subscribe([this](int64_t, int64_t) { UpdateUI(); }));
        _listeners.push_back(profile->HardCurrencyChanged.Subscribe([this](int32_t, int32_t) { UpdateUI(); }));
        // Energy changes go through Flash, which shows the difference and then calls UpdateUI
        // itself.
        _listeners.push_back(profile->EnergyChanged.Subscribe(
            [this](int32_t oldValue, int32_t newValue) { Flash(_eneygyDeltaLabel.get(), oldValue, newValue); }));
        _listeners.push_back(profile->EnergyRechargeTimeChanged.Subscribe([this] {
            // The recharge time is on screen only when no energy is left, so at other times its
            // changes need no redraw.
            if (App::User() && App::User()->Energy() == 0) UpdateUI();
        }));
        _listeners.push_back(profile->XPChanged.Subscribe([this](int32_t, int32_t) { UpdateUI(); }));
        _listeners.push_back(
            profile->XPLevelChanged.Subscribe([this](int32_t, int32_t, const RewardsData::Info&) { UpdateUI(); }));
    }
    if (Hub::ITournamentManager* tournament = App::TournamentManager()) {
        _listeners.push_back(tournament->EnergyChanged.Subscribe([this](int32_t oldValue, int32_t newValue) {
            Flash(_tournamentEnergyDeltaLabel.get(), oldValue, newValue);
        }));
        _listeners.push_back(tournament->EnergyRechargeTimeChanged.Subscribe([this](System::TimeSpan) {
            if (App::TournamentManager() && App::TournamentManager()->Energy() == 0) UpdateUI();
        }));
    }
    if (_menus) _listeners.push_back(_menus->ScreenChanged.Subscribe([this](UIScreen*) { UpdateUI(); }));
    // While _current is still empty this only sets the default elements and _firstUpdate; the
    // drawing waits for OnEnable.
    ChangeTopBarViewState(ViewState());
}

void UITopBar::OnEnable() {
    const std::optional<Values>& locked = LockedValues();
    // Takes the numbers over at once, so a reopened bar does not ease from what it showed when it
    // was last visible.
    _current = locked ? *locked : Values();
    UpdateUIPercent();
    UpdateUI();
}

void UITopBar::Start() { UpdateUI(); }

// The view state is shared, so a tournament view would otherwise outlast the bar that chose it.
void UITopBar::OnDisable() { SetViewState(CurrentTopBarViewState::Default); }

void UITopBar::OnDestroy() {
    // The handlers capture `this`, so they have to go before the object does.
    _listeners.clear();
    StopAllCoroutines();
}

void UITopBar::ChangeTopBarViewState(CurrentTopBarViewState state) {
    // Treats the coming draw as a first one: slots above the energy are switched off without
    // feedback, and Flash stays quiet until SetDefaultView clears the flag.
    _firstUpdate = true;
    for (const auto& element : _defaultElements) Engine::SetActiveIfPresent(element, state == CurrentTopBarViewState::Default);
    UpdateUI();
}

void UITopBar::OnEnergyDeltalTweenCompleted() {
    // Alpha 0 hides the text while its object stays active; Flash makes it opaque again for the
    // next change.
    if (_eneygyDeltaLabel) _eneygyDeltaLabel->set_color({1.0f, 1.0f, 1.0f, 0.0f});
}

void UITopBar::OnTournamentenergyDeltalTweenCompleted() {
    if (_tournamentEnergyDeltaLabel) _tournamentEnergyDeltaLabel->set_color({1.0f, 1.0f, 1.0f, 0.0f});
}

bool UITopBar::OnScreen(const Engine::Ref<UIScreen>& screen) const {
    return _menus && screen && _menus->CurrentScreen() == screen.get();
}

void UITopBar::UpdateUI() {
    if (!_current) return;
    if (_menus) SetViewState(CurrentTopBarViewState::Default);
    if (_energyGroup) {
        // With a task screen set, the group is switched both on and off here; without one it is
        // only ever switched on.
        if (_TaskScreen)
            _energyGroup->SetActive(_openEnergyGroup || OnScreen(_TaskScreen) || OnScreen(_specialScreen));
        else if (_openEnergyGroup)
            _energyGroup->SetActive(true);
    }
    if (_tournamentEnergyGroup && _tournamentScreen) {
        const bool onTournament = OnScreen(_tournamentScreen);
        _tournamentEnergyGroup->SetActive(onTournament);
        SetViewState(onTournament ? CurrentTopBarViewState::Tournament : CurrentTopBarViewState::Default);
    }
    ::User::Profile* profile = App::User();
    // While locked, the soft currency label is left alone and the hard currency comes from
    // _current, so new balances stay hidden until the lock ends.
    if (Locked() || !profile) {
        if (_hardCurrencyLabel)
            _hardCurrencyLabel->set_text(Engine::Localization::Format(_hardCurrencyText, {Round(_current->HardCurrency)}));
    } else {
        // UpdateUI runs often, but SetValue ignores a goal it already has, so the three-second
        // count is not restarted.
        if (_animatedSoft) _animatedSoft->SetValue(profile->SoftCurrency(), 3.0f, 0, false);
        if (_hardCurrencyLabel)
            _hardCurrencyLabel->set_text(Engine::Localization::Format(_hardCurrencyText, {profile->HardCurrency()}));
    }
    if (ViewState() == CurrentTopBarViewState::Tournament)
        SetTournamentView();
    else if (ViewState() == CurrentTopBarViewState::Default)
        SetDefaultView();
}

void UITopBar::SetDefaultView() {
    ::User::Profile* profile = App::User();
    // Level, experience and energy are read from _current rather than the profile, so the row
    // follows the easing done in Update. Energy is rounded for the slots: 2.4 lights two of them,
    // 2.6 three.
    const int32_t level = Round(_current->XPLevel);
    if (_xpLevelLabel) _xpLevelLabel->set_text(Engine::Localization::Format(_xpLevelText, {level}));
    if (_xpLevelProgress && profile) {
        const int32_t toNext = profile->GetXPToNextLevel(level);
        // A level that needs no further experience would divide by zero, so the bar then keeps its
        // position. 250 of 1000 gives 0.25.
        if (toNext != 0) _xpLevelProgress->set_value(_current->XP / static_cast<float>(toNext));
    }
    const int32_t energy = Round(_current->Energy);
    UpdateEnergy(_energySprites, energy);
    // Cleared only after UpdateEnergy, which still needs it to recognise the first draw.
    _firstUpdate = false;
    if (_energyRechargeButton && profile)
        _energyRechargeButton->set_interactable(profile->IsTutorialCompleted() && energy != profile->MaxEnergy());
    ShowRecharge(energy, _energyRechargeTimeLabel, _energyBg, [&] {
        // A countdown needs a valid clock and a profile; failing either, the localized offline
        // text takes its place.
        return HVFramework::Core::AppDateTime::IsVaild() && profile
                   ? HVFramework::Util::Utils::FormatTimeSpan(profile->TimeToNextEnergy())
                   : Engine::Localization::Get("OfflineTopBar");
    });
}

void UITopBar::SetTournamentView() {
    Hub::ITournamentManager* tournament = App::TournamentManager();
    if (!tournament) return;
    // Taken straight from the manager, so a change shows in full on the next draw instead of
    // easing in.
    const int32_t energy = tournament->Energy();
    UpdateEnergy(_tournamentEnergySprites, energy);
    if (_tournamentEnergyRechargeButton)
        _tournamentEnergyRechargeButton->set_interactable(tournament->HasShowedTutorial() && energy != tournament->MaxEnergy());
    ShowRecharge(energy, _tournamentEnergyRechargeTimeLabel, _tournamentEnergyBg, [&] {
        return HVFramework::Core::AppDateTime::IsVaild() ? HVFramework::Util::Utils::FormatTimeSpan(tournament->TimeToNextEnergy())
                                                         : Engine::Localization::Get("OfflineTopBar");
    });
}

void UITopBar::UpdateEnergy(const std::vector<Engine::Ref<Engine::GameObject>>& energySprites, int32_t energy) {
    for (size_t i = 0; i < energySprites.size(); ++i) {
        Engine::UI::Image* image = energySprites[i] ? energySprites[i]->GetComponent<Engine::UI::Image>() : nullptr;
        if (!image) continue;
        const auto index = static_cast<int32_t>(i);
        // With energy 3, slots 0 to 2 are on. A later slot that is still active is a unit just
        // spent, so its tweens are played instead of switching it off here. That needs a
        // coroutine, so on a first draw or under an inactive parent the slot is simply switched
        // off.
        if (index >= energy && image->gameObject()->activeSelf() && !_firstUpdate && ActiveInScene(gameObject()))
            StartCoroutine(EnergySpriteFeedback(Engine::Ref<Engine::UI::Image>(image)));
        else
            image->gameObject()->SetActive(index < energy);
        // The threshold itself counts as low: with a threshold of 1, energy 1 gives the low colour
        // and 2 the normal one.
        image->set_color(energy > _lowEnergyThreshold ? _energyNormalColor : _lowEnergyColor);
    }
}

// The image is passed as a Ref by value because the coroutine runs on after UpdateEnergy has
// returned.
Engine::IEnumerator UITopBar::EnergySpriteFeedback(Engine::Ref<Engine::UI::Image> energySprite) {
    if (energySprite) {
        for (Engine::Tween* tween : energySprite->gameObject()->GetComponents<Engine::Tween>()) {
            Engine::Ref<Engine::Tween> held(tween);
            held->set_enabled(true);
            held->Rewind();
            co_yield Engine::WaitForEndOfFrame{};
            // The tween may have been destroyed during the frame between rewinding and playing, so
            // it is tested again.
            if (held) held->PlayForward();
        }
    }
    co_yield Engine::WaitForEndOfFrame{};
}

void UITopBar::Flash(Engine::UI::Text* deltaLabel, int32_t oldValue, int32_t newValue) {
    if (_firstUpdate) return;
    // Old minus new, so a gain is negative, and the format's two sections turn the sign round: 3
    // to 5 gives -2 and reads "+2", 5 to 4 gives 1 and reads "-1".
    const int32_t delta = oldValue - newValue;
    if (deltaLabel) {
        deltaLabel->set_text(Engine::FormatText("{0:-#;+#}", {delta}));
        for (Engine::Tween* tween : deltaLabel->gameObject()->GetComponents<Engine::Tween>()) {
            // The completion handlers leave the label transparent, so it is made opaque before its
            // tween plays.
            deltaLabel->set_color({1.0f, 1.0f, 1.0f, 1.0f});
            tween->set_enabled(true);
            // This engine's rewind also stops a tween, so the flash is put at its beginning first and
            // then played: forwards for a gain, backwards for a loss.
            tween->Rewind();
            if (delta < 0)
                tween->PlayForward();
            else
                tween->PlayBackwards();
        }
    }
    UpdateUI();
}

System::DateTime UITopBar::LocalNow() { return HVFramework::Core::AppDateTime::UtcNow().ToLocalTime(); }

void UITopBar::UpdateUIPercent() {
    if (!ActiveInScene(_shopGroup.get()) || !_offsetObject1 || !_offSetTime || !_offsetObject2) return;
    Hub::IOffers* offers = App::Offers();
    const bool promotion = offers && offers->HasPromotion();
    _offsetObject1->SetActive(promotion);
    const System::DateTime expiry = offers ? offers->MinExpireTime() : System::DateTime::MinValue();
    // An expiry at either end of DateTime's range gets no countdown, although the promotion mark
    // above stays on.
    _offsetObject2->SetActive(promotion && expiry != System::DateTime::MinValue() && expiry != System::DateTime::MaxValue());
    // Depends on the SetActive just above, so the countdown starts only when its object can be
    // seen.
    if (ActiveInScene(_offsetObject2.get())) {
        _offExpireTime = expiry;
        _offSetTime->set_text(TimeUtils::FormatTimeSpan2(_offExpireTime - LocalNow()));
        _offTimeOn = true;
    }
}

void UITopBar::Update() {
    if (_offTimeOn) {
        const System::DateTime now = LocalNow();
        if (_offExpireTime > now) {
            if (_offSetTime) _offSetTime->set_text(TimeUtils::FormatTimeSpan2(_offExpireTime - now));
        } else {
            // At the expiry moment the countdown stops and hides its object, so later frames skip
            // this block.
            _offTimeOn = false;
            Engine::SetActiveIfPresent(_offsetObject2, false);
        }
    }
    Shared& shared = Statics();
    if (shared.shouldUpdateView) {
        // Lowered before the call, because UpdateUI may raise it again through SetViewState and
        // that request has to survive until the next frame.
        shared.shouldUpdateView = false;
        ChangeTopBarViewState(shared.viewState);
    }
    // The countdown and the view change above go on while locked; only the easing stops, so
    // _current keeps the old numbers and moves on from them after unlocking.
    if (shared.locked || !_current) return;
    ::User::Profile* profile = App::User();
    if (!profile) return;
    // Five units a second, in unscaled time so that it also runs while the game's time is slowed
    // or paused. A frame of 0.02 seconds moves 0.1, so one energy unit takes 0.2 seconds.
    const float step = 5.0f * Engine::Time::unscaledDeltaTime();
    // Both moves are made before the test below; calling them inside its `||` would hold
    // experience back while energy is still moving.
    const bool energyMoved = MoveTowards(_current->Energy, static_cast<float>(profile->Energy()), step);
    const bool xpMoved = MoveTowards(_current->XP, static_cast<float>(profile->XP()), step);
    if (energyMoved || xpMoved) UpdateUI();
}

}  // namespace Kestrova::UI::Menus
