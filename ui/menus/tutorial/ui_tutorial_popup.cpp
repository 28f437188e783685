/*
 * Runs the menus' entry windows and tutorial hints as coroutines that share one set of hint
 * objects. Start subscribes to the events and launches the entry sequence; after that each screen
 * change makes OnScreenChanged read the profile's progress and start the matching tutorials. The
 * small helpers look the profile up on every call and give a neutral answer without one, because
 * it may go away while a coroutine waits. Flags on the component and on the profile keep dialogs
 * from being repeated.
 */
#include "ui/menus/tutorial/ui_tutorial_popup.hpp"

#include <fmt/format.h>

#include "engine/core/reset_hooks.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/core/singleton.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/menus/mission/ui_task_region_type.hpp"

namespace Kestrova::UI::Menus {

bool UITutorialPopup::isFirstTime = true;

namespace {

// The static flag outlives any one component, so a reset hook has to restore it. Initialising this
// constant is what registers the hook.
const bool kFirstTimeReset = Engine::RegisterResetHook("UITutorialPopup.isFirstTime", [] { UITutorialPopup::isFirstTime = true; });

using Type = LevelData::Type;

::User::Profile* Profile() { return App::IsVaild() ? App::User() : nullptr; }

RegionData* FirstRegion() {
    ::User::Profile* profile = Profile();
    return profile ? profile->Regions().At(0) : nullptr;
}

// N: the Number of the first region's top normal level; -1 without one.
int32_t TopNumber() {
    RegionData* first = FirstRegion();
    const LevelData* top = first && first->NormalLevels() ? first->NormalLevels()->Top() : nullptr;
    // The -1 passes the hub's "at most 3" test, so a missing level counts as early progress, but
    // it fails the map's "at least 5" test and the repetition gates.
    return top ? top->Number() : -1;
}

// An empty result equals no type, so the hint loops treat it as "not selected" and the waits for a
// type carry on.
RegionData::OptionalType SelectedType() {
    RegionData* first = FirstRegion();
    return first ? first->SelectedLevelType() : std::nullopt;
}

bool HasWeapon() {
    ::User::Profile* profile = Profile();
    return profile && profile->SelectedWeapon();
}

bool SelectedLevelInFirstRegion() {
    LevelData* level = App::IsVaild() ? App::SelectedLevel() : nullptr;
    RegionData* region = level ? level->Region() : nullptr;
    return region && region->Number() == 0;
}

bool FirstSpecialCompleted() {
    RegionData* first = FirstRegion();
    // A missing special level gives the same answer as an unfinished one, so callers also ask
    // CanPlayFirstSpecOps before they start its tutorial.
    const LevelData* special = first && first->SpecialLevels() ? first->SpecialLevels()->At(0) : nullptr;
    return special && special->IsCompleted();
}

// N equals n, the first region's repetition level k was never won, a weapon is selected and the
// selected level lies in the first region.
bool RepetitionGate(int32_t n, int k) {
    // This is an exact match, not a minimum: the gate for 4 closes as soon as the top level is 5,
    // even if the repetition level was never won.
    if (TopNumber() != n) return false;
    RegionData* first = FirstRegion();
    const LevelData* level = first && first->RepetitionLevels() ? first->RepetitionLevels()->At(k) : nullptr;
    return level && level->NumberOfWins() == 0 && HasWeapon() && SelectedLevelInFirstRegion();
}

void SelectNormal() {
    if (RegionData* first = FirstRegion()) first->SetSelectedLevelType(Type::Normal);
}

}  // namespace

bool UITutorialPopup::CanPlayFirstSpecOps() { return Mission::UITaskRegionType::CanPlayFirstSpecOps(); }

std::string UITutorialPopup::GetUnlockText(int32_t regionNumber) {
    ::User::Profile* profile = Profile();
    // With three regions, number 2 gives "DialogCity3" and number 3 gives "DialogComingSoon".
    if (!profile || profile->Regions().Count() < regionNumber + 1) return "DialogComingSoon";
    return fmt::format("DialogCity{:d}", regionNumber + 1);
}

bool UITutorialPopup::HasMadeAnyUpgrade() {
    ::User::Profile* profile = Profile();
    if (!profile) return false;
    for (WeaponDatas::WeaponData* weapon : profile->AllWeapons())
        if (weapon->Owend() && weapon->TotalUpgrades() > 0) return true;
    return false;
}

void UITutorialPopup::Start() {
    if (_control) _listeners.push_back(_control->ScreenChanged.Subscribe([this](UIScreen* screen) { OnScreenChanged(screen); }));
    if (App::IsVaild()) {
        if (::User::Profile* profile = App::User())
            _listeners.push_back(profile->Inventory().ItemUpgradeChanged.Subscribe(
                [this](ItemData*, const std::string&, int32_t, int32_t) { _hasUpgraded = true; }));
        // A session that starts while the menus are open runs the entry sequence again as a
        // session start, whatever isFirstTime says.
        _listeners.push_back(App::SessionStarted().Subscribe([this] { StartCoroutine(OnEnteredMenus(true)); }));
        if (Hub::IDailyBonus* bonus = App::DailyBonus())
            _listeners.push_back(bonus->WillGivePrize.Subscribe([this] { ShowPrizeWindow(); }));
    }
    // The flag is passed by value before it is cleared, so the coroutine keeps the answer for this
    // visit.
    StartCoroutine(OnEnteredMenus(isFirstTime));
    isFirstTime = false;
}

// The subscribed callbacks capture this component, so their connections must not outlive it.
void UITutorialPopup::OnDestroy() { _listeners.clear(); }

void UITutorialPopup::ShowPrizeWindow() {
    Hub::IDailyBonus* bonus = App::IsVaild() ? App::DailyBonus() : nullptr;
    if (bonus && bonus->CanGetPrize() && _dailyBonusPopup) _dailyBonusPopup->Show();
}

Engine::IEnumerator UITutorialPopup::OnEnteredMenus(bool isSessionStart) {
    // A finished special level holds back both the bonus window and the banner, but not the
    // interstitial step below.
    if (Profile() && !Profile()->SpecialFinished) {
        co_await Engine::NextFrame{};
        Hub::IDailyBonus* bonus = App::IsVaild() ? App::DailyBonus() : nullptr;
        if (_dailyBonusPopup && bonus && bonus->CanGetPrize()) {
            _dailyBonusPopup->Show();
            while (_dailyBonusPopup && !_dailyBonusPopup->Dismissed()) co_await Engine::NextFrame{};
        }
        // The service is fetched only now because the wait above can last many frames, and the app
        // may have become invalid meanwhile.
        Hub::IStartupBanners* banners = App::IsVaild() ? App::StartupBanners() : nullptr;
        if (_startupBanners && isSessionStart && banners && banners->CanShowBanner()) {
            _startupBanners->Show(static_cast<Store::Offer::StartupBanner::StartupBannerType>(banners->BannerTypeToShow()));
            while (_startupBanners && _startupBanners->gameObject()->activeSelf()) co_await Engine::NextFrame{};
        }
    }
    // This is cleared only after the test above has read it; clearing it earlier would let the
    // windows open on the return from a special level.
    if (::User::Profile* profile = Profile()) profile->SpecialFinished = nullptr;
    if (!isSessionStart) co_await ShowInterstitial();
    co_await Engine::NextFrame{};
}

Engine::IEnumerator UITutorialPopup::ShowInterstitial() {
    Hub::IAdsControl* ads = App::IsVaild() ? App::Ads() : nullptr;
    // Without an ads service this stays false, so a pending video gift is still offered.
    const bool shown = ads && ads->TryShowInterstitial(HubLocation);
    if (!shown) {
        Hub::IOffers* offers = App::IsVaild() ? App::Offers() : nullptr;
        const auto gift = offers ? offers->VedioBonusGift() : std::nullopt;
        if (gift && _videoBonusPopup) _videoBonusPopup->Show(*gift);
    }
    co_await Engine::NextFrame{};
}

void UITutorialPopup::OnScreenChanged(UIScreen* screen) {
    // The branches below, and StartMapTutorial, dereference Profile() without a test of their own
    // and rely on this one.
    if (!screen || !Profile()) return;
    if (screen == _hubScreen.get()) {
        Engine::SetActiveIfPresent(_backButtonHint, false);
        Engine::SetActiveIfPresent(_goMissionHint, false);
        if (TopNumber() <= 3 && HasWeapon()) {
            Engine::SetActiveIfPresent(_goMissionHint, true);
            StartCoroutine(NormalMission());
        }
        if (!FirstSpecialCompleted() && CanPlayFirstSpecOps() && SelectedLevelInFirstRegion()) StartCoroutine(SpecialMission());
    } else if (screen == _arsenalScreen.get()) {
        Engine::SetActiveIfPresent(_backButtonHint, false);
        if (!HasWeapon()) {
            StartCoroutine(BuyWeapon());
        } else {
            // BuyWeapon leaves these hints as its last frame set them, so a visit with a weapon
            // selected puts them out.
            for (const Hint* hint : {&_selectWeaponHint, &_buyWeaponHint, &_shopWeaponHint, &_shopWeaponHint2}) Engine::SetActiveIfPresent(*hint, false);
        }
    } else if (screen == _upgradeScreen.get()) {
        if (!HasMadeAnyUpgrade()) {
            StartCoroutine(BuyUpgrades());
        } else {
            for (const Hint* hint : {&_selectUpgradeHint, &_buyUpgradeHint, &_backButtonHint}) Engine::SetActiveIfPresent(*hint, false);
        }
    } else if (screen == _missionsScreen.get()) {
        Engine::SetActiveIfPresent(_backButtonHint, false);
        // A pending special operation holds back the map tutorials, but a region-unlock notice can
        // still be shown.
        const bool specOpsPending = CanPlayFirstSpecOps() && !FirstSpecialCompleted();
        const bool started = !specOpsPending && StartMapTutorial();
        if (!started && Profile()->RegionUnlockNotify()) StartCoroutine(NotifyRegionUnlock());
    }
}

// The order of the gates is their priority, and at most one tutorial starts per visit. With N at
// 13, a buyable starter pack whose dialog has not been seen goes first, and the biological mission
// has to wait for a later visit to the map.
bool UITutorialPopup::StartMapTutorial() {
    if (RepetitionGate(4, 1)) {
        StartCoroutine(RepetitionMission({&_wantedDialogText, &_wantedMissionsHint, &_shownWantedMissionDialog, 1,
                                          &::User::Profile::HasSeenWantedTutorialPopup}));
        return true;
    }
    Hub::IStoreManager* store = App::IsVaild() ? App::Store() : nullptr;
    const Store::BuyResult canBuy = store && _starterPack ? store->CanBuy(_starterPack.get(), Store::Currency::Iap, 1) : Store::BuyResult{};
    const bool buyable = canBuy == Store::BuyResult::Succeeded || canBuy == Store::BuyResult::SucceededDeliveryPending;
    if (TopNumber() < 5 || !buyable) {
        Engine::SetActiveIfPresent(_starterPackPin, false);
    } else {
        Engine::SetActiveIfPresent(_starterPackPin, true);
        // Once the dialog has been seen only the pin remains, and the gates below get their turn.
        if (!Profile()->StarterPackNotify) {
            StartCoroutine(ShowStarterPackDialog());
            return true;
        }
    }
    if (RepetitionGate(13, 2)) {
        StartCoroutine(RepetitionMission({&_biologicalDialogText, &_biologicalMissionsHint, &_shownbiologicalMissionDialog, 2, nullptr}));
        return true;
    }
    if (RepetitionGate(19, 0)) {
        StartCoroutine(RepetitionMission({&_multiKillDialogText, &_multiKillMissionsHint, &_shownmultiKillMissionDialog, 0,
                                          &::User::Profile::MultiKillNotify}));
        return true;
    }
    return false;
}

// The key is taken by reference, so callers must await this call in the same expression that makes
// the key; the temporary from GetUnlockText then lives long enough. Without a popup it returns at
// once and the caller's tutorial goes on.
Engine::IEnumerator UITutorialPopup::ShowDialog(const std::string& key) {
    if (!_dialogPopup) co_return;
    _dialogPopup->SetInfo(key, true, nullptr);
    _dialogPopup->Show();
    while (_dialogPopup && _dialogPopup->gameObject()->activeInHierarchy()) co_await Engine::NextFrame{};
}

Engine::IEnumerator UITutorialPopup::NormalMission() {
    while (true) {
        // Waiting at the head of the loop yields once per pass; without it this endless loop would
        // never give the frame back.
        co_await Engine::NextFrame{};
        const bool selected = SelectedType() == Type::Normal;
        Engine::SetActiveIfPresent(_normalMissionHint, !selected);
        Engine::SetActiveIfPresent(_startGameHint, selected);
    }
}

// Runs in two phases: the dialog with a wait for the player's choice, then an endless loop that
// swaps the mission hint for the start hint. Once the shown flag is set, a new run goes straight
// to the loop.
Engine::IEnumerator UITutorialPopup::SpecialMission() {
    if (!_shownSpecialMissionDialog) {
        // Selecting normal first means the wait below ends on a choice made after this point, not
        // on a special type that was already selected.
        SelectNormal();
        if (_specialMissionPin) _specialMissionPin->SetLocked(false);
        co_await ShowDialog(_specialDialogText);
        Engine::SetActiveIfPresent(_spcialMissionsHint, true);
        while (SelectedType() != Type::Special) co_await Engine::NextFrame{};
        _shownSpecialMissionDialog = true;
        if (::User::Profile* profile = Profile()) profile->SpecOpsNotify = true;
    }
    Engine::SetActiveIfPresent(_spcialMissionsHint, false);
    Engine::SetActiveIfPresent(_goMissionHint, true);
    while (true) {
        co_await Engine::NextFrame{};
        const bool selected = SelectedType() == Type::Special;
        Engine::SetActiveIfPresent(_spcialMissionsHint, !selected);
        Engine::SetActiveIfPresent(_startGameHint, selected);
    }
}

// The task is taken by value because the caller's braced temporary is gone by the time the
// coroutine resumes. Its pointers refer to members of this component, so they stay valid as long
// as it does.
Engine::IEnumerator UITutorialPopup::RepetitionMission(Repetition task) {
    auto repetitionIndex = [] {
        RegionData* first = FirstRegion();
        // The -1 matches none of the indices in use (0, 1 and 2).
        return first ? first->SelectedRepetitionIndex() : -1;
    };
    if (!*task.shown) {
        SelectNormal();
        co_await ShowDialog(*task.dialogKey);
        Engine::SetActiveIfPresent(*task.hint, true);
        // Any repetition level ends the wait; only level k lights the start button below.
        while (!(SelectedType() && (SelectedType() == Type::Repetition || repetitionIndex() == task.index))) co_await Engine::NextFrame{};
        *task.shown = true;
        // The biological task has a null member pointer here, so only the component's own flag
        // records it.
        if (::User::Profile* profile = Profile(); profile && task.profileFlag) profile->*task.profileFlag = true;
    }
    Engine::SetActiveIfPresent(*task.hint, false);
    Engine::SetActiveIfPresent(_goMissionHint, true);
    while (true) {
        co_await Engine::NextFrame{};
        const bool selected = SelectedType() == Type::Repetition && repetitionIndex() == task.index;
        Engine::SetActiveIfPresent(*task.hint, !selected);
        Engine::SetActiveIfPresent(_startGameHint, selected);
    }
}

Engine::IEnumerator UITutorialPopup::ShowStarterPackDialog() {
    if (_buttonDialogPopup) {
        _buttonDialogPopup->SetInfo(_mapStarterPackText, true);
        _buttonDialogPopup->Show();
        while (_buttonDialogPopup && _buttonDialogPopup->gameObject()->activeInHierarchy()) co_await Engine::NextFrame{};
        // The result is read only after the popup has closed, and the pack's banner follows only a
        // confirmed dialog.
        if (_buttonDialogPopup && _buttonDialogPopup->Result() == UIButtonDialogPopup::ResultType::Confirm && _startupBanners)
            _startupBanners->Show(Store::Offer::StartupBanner::StartupBannerType::StartPack);
    }
    // Set whichever way the dialog was closed, so declining also keeps it from opening on the next
    // visit.
    if (::User::Profile* profile = Profile()) profile->StarterPackNotify = true;
}

Engine::IEnumerator UITutorialPopup::NotifyRegionUnlock() {
    ::User::Profile* profile = Profile();
    RegionData* region = profile ? profile->RegionUnlockNotify() : nullptr;
    if (!region) co_return;
    // The number is copied before the wait, so the region pointer is not needed after it.
    const int32_t number = region->Number();
    if (number > 0) {
        // The earlier region stays selected while the dialog is open, and the new one is selected
        // when it closes. For number 2 that is index 1, then the text for city 3, then index 2.
        // Number 0 has no earlier region, so its notice is cleared without a dialog.
        profile->Regions().SetSelected(profile->Regions().At(number - 1));
        co_await ShowDialog(GetUnlockText(number));
        profile = Profile();
        if (!profile) co_return;
        profile->Regions().SetSelected(profile->Regions().At(number));
    }
    // Clearing comes before saving so that the saved game no longer holds the notice.
    profile->ClearUnlockRegion();
    App::SaveGame();
}

Engine::IEnumerator UITutorialPopup::BuyUpgrades() {
    // Start's inventory listener sets this flag; resetting it makes the loop wait for an upgrade
    // bought from now on.
    _hasUpgraded = false;
    while (!_hasUpgraded) {
        IUpgradesWindow* upgrades = Upgrades();
        // The hint points to the muzzle until that part is selected and then to the buy button,
        // switching back if the player picks another part.
        const bool onMuzzle = upgrades && upgrades->SelectedPartName() == "Muzzle";
        Engine::SetActiveIfPresent(_selectUpgradeHint, !onMuzzle);
        Engine::SetActiveIfPresent(_buyUpgradeHint, onMuzzle);
        co_await Engine::NextFrame{};
    }
    Engine::SetActiveIfPresent(_backButtonHint, true);
    Engine::SetActiveIfPresent(_selectUpgradeHint, false);
    Engine::SetActiveIfPresent(_buyUpgradeHint, false);
}

Engine::IEnumerator UITutorialPopup::BuyWeapon() {
    ::User::Profile* profile = Profile();
    const Engine::Ref<WeaponDatas::WeaponData> firstWeapon(profile ? profile->FirstWeapon() : nullptr);
    if (firstWeapon) {
        const std::optional<int64_t> cost = firstWeapon->SoftCurrencyCost();
        // The balance is raised to the price, not by it: with a cost of 500, a balance of 300
        // becomes 500 and one of 700 stays.
        if (cost && profile->SoftCurrency() < *cost) profile->SetSoftCurrency(*cost);
    }
    // Hidden before the transition wait, because the loop that controls the button starts only
    // afterwards.
    Engine::SetActiveIfPresent(_backButton, false);
    Engine::SetActiveIfPresent(_backButtonHint, false);
    if (_control && _control->WindowsManager()) co_await _control->WindowsManager()->WaitTransitions();
    while (!HasWeapon()) {
        UIScreen* current = _control ? _control->CurrentScreen() : nullptr;
        // The button is hidden only on the arsenal screen, so a player who has moved to another
        // screen can still go back.
        Engine::SetActiveIfPresent(_backButton, current != _arsenalScreen.get());
        WeaponDatas::WeaponData* highlighted = _arsenal ? _arsenal->SelectWeapon() : nullptr;
        // With nothing highlighted the select and shop hints show; with the first weapon
        // highlighted only the buy hint does; with another weapon none of the four shows.
        for (const Hint* hint : {&_selectWeaponHint, &_shopWeaponHint, &_shopWeaponHint2}) Engine::SetActiveIfPresent(*hint, !highlighted);
        Engine::SetActiveIfPresent(_buyWeaponHint, highlighted && highlighted == firstWeapon.get());
        co_await Engine::NextFrame{};
    }
    // The back button and its hint are switched on again every frame until the hub is reached,
    // where OnScreenChanged puts the hint out.
    while (!_control || _control->CurrentScreen() != _hubScreen.get()) {
        Engine::SetActiveIfPresent(_backButton, true);
        Engine::SetActiveIfPresent(_backButtonHint, true);
        co_await Engine::NextFrame{};
    }
}

// The window is looked up on every call, and BuyUpgrades treats a null result as "muzzle not
// selected".
IUpgradesWindow* UITutorialPopup::Upgrades() const { return FindUpgradesWindow(_upgrades.get()); }

}  // namespace Kestrova::UI::Menus
