// The controller's end-of-mission flows: the win screen and the end-of-level popups after it, the lost
// screen, the tournament end screen with its milestone rewards, and the ways out (next, retry, quit,
// upgrade) with the menus screen each one opens at.
//
// Every wait here runs in real time: a mission's slow stop can leave the time scale at 0 behind its end
// screens, and a scaled wait would never end.
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "framework/menu/dialogs/ui_button_dialog_popup.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/time/game_time.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/ui/ui_level_up.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/mission/ui/ui_region_unlock_popup.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"

using Kestrova::UI::Game::GameScreen::UILostMission;
using Kestrova::UI::Game::GameScreen::UIScreenManager;
using Kestrova::UI::Game::GameScreen::UIWinChooser;
using Kestrova::UI::Game::GameScreen::UIWinMission;
using Kestrova::UI::Game::Popups::UILevelUp;
using Kestrova::UI::Game::Popups::UIRegionUnlockPopup;

namespace {

// Callers may hand in an empty handle, for example when the screen manager has no such popup, so a
// wait built on this ends only if IsShowing answers false for a null pointer.
template <class T>
bool Showing(const Engine::Ref<T>& ref) {
    return Mission::IsShowing(ref.get());
}

// A weapon's reveal view, when the scene has one.
Engine::Ref<Mission::IWeapon3DView> WeaponReveal() { return Engine::FindObjectOfType<Mission::IWeapon3DView>(true); }

}  // namespace

// ---- wiring of the result screens ----

void LevelController::ConnectEndScreenEvents() {
    // Without a screen manager nothing below is connected, neither the win and lost buttons nor
    // the tournament screen, and the cached popup handles stay as they were.
    UIScreenManager* manager = _screenManager.get();
    if (!manager) return;
    _oneTimeOfferPopup = manager->GetPopup<Mission::IOneTimeOfferPopup>();
    _levelUp = manager->GetPopup<UILevelUp>();
    if (UIWinMission* win = _winMission.get()) {
        // The next connection is held apart from the list because ShowEndLevelPopups has to drop
        // it alone, while retry and the piggy button stay live on the same screen.
        _winNext = win->Next.Subscribe([this] { OnNext(); });
        _endScreenConnections.push_back(win->Retry.Subscribe([this] { OnRetry(); }));
        _endScreenConnections.push_back(win->PiggyShow.Subscribe([this] { OnPiggyShow(); }));
    }
    if (UILostMission* lost = _lostMission.get()) {
        _endScreenConnections.push_back(lost->Retry.Subscribe([this] { OnRetry(); }));
        _endScreenConnections.push_back(lost->Menu.Subscribe([this] { OnQuit(); }));
        _endScreenConnections.push_back(lost->Upgrade.Subscribe([this] { OnGoUprades(); }));
    }
    // The tournament screen's next button stays tied to OnNext for the whole mission, because that
    // ending does not run the popup sequence that takes over the win screen's button.
    _tournamentEndScreen = manager->GetScreen<Mission::ITournamentEndScreen>();
    if (Mission::ITournamentEndScreen* tournament = _tournamentEndScreen.get())
        _endScreenConnections.push_back(tournament->NextEvent().Subscribe([this] { OnNext(); }));
}

// ---- win ----

Engine::IEnumerator LevelController::ShowWinScreen() {
    // The configured delay is lengthened by a fixed tenth of a second: a _showWinScreenTime of 2
    // waits 2.1 real seconds.
    co_await HVFramework::Util::Utils::WaitForSecondsNoTimeScale(_showWinScreenTime + 0.1f);
    if (_screenManager) _screenManager->ShowScreen<UIWinChooser>();
    // The popup task must start after the screen has been shown. Its first wait lasts only while
    // the win screen is active, so starting it earlier could let it run straight through to the
    // popups.
    StartCoroutine(ShowEndLevelPopups());
}

// Runs the end-of-level popups strictly one after another: each step waits for its popup to close
// before the next is considered, and the last step hands over to OnNext. The flags it reads,
// _leveledUp and _unlockedWord, were set earlier, by HandleXPLevelChanged and by the region
// subscription in Win.
Engine::IEnumerator LevelController::ShowEndLevelPopups() {
    UIScreenManager* manager = _screenManager.get();
    UIWinChooser* chooser = manager ? manager->GetScreen<UIWinChooser>() : nullptr;
    Engine::Ref<UIWinMission> win = chooser ? chooser->GetComponent<UIWinMission>() : nullptr;
    // With no win screen there is nothing whose closing could be awaited, so the popups are
    // skipped and the flow goes on at once instead of leaving the player stuck.
    if (!win) {
        OnNext();
        co_return;
    }
    // The screen's next button now only closes the screen; this task decides when to go on.
    _winNext.Disconnect();
    // The handle is tested before the call on it, so the wait also ends if the screen object goes
    // away while the task is suspended.
    co_await Engine::WaitWhile{[win] { return win && win->isActiveAndEnabled(); }};
    co_await Engine::WaitForSecondsRealtime{0.3f};
    // From here on the manager is read again from its handle. The raw pointer taken at the top was
    // only good until the first suspension.
    Engine::Ref<Kestrova::UI::Menus::UIDialogPopup> dialog =
        _screenManager ? _screenManager->GetPopup<Kestrova::UI::Menus::UIDialogPopup>() : nullptr;
    co_await Engine::WaitWhile{[dialog] { return Showing(dialog); }};
    // Only showing is left to do here: HandleXPLevelChanged already filled the popup with the
    // level and the summed reward when the change came in.
    if (_leveledUp && _screenManager) {
        _screenManager->ShowPopup<UILevelUp>();
        Engine::Ref<UILevelUp> levelUp = _screenManager->GetPopup<UILevelUp>();
        co_await Engine::WaitWhile{[levelUp] { return levelUp && levelUp->isActiveAndEnabled(); }};
        // A gift confirmation may be open once the level-up popup has closed. It is waited out as
        // well, so that the region popup does not open over it.
        Engine::Ref<Mission::IGiftConfirmationPopup> gift =
            _screenManager ? _screenManager->GetPopup<Mission::IGiftConfirmationPopup>() : nullptr;
        co_await Engine::WaitWhile{[gift] { return Showing(gift); }};
    }
    // The region's title was put into the popup by the subscription in Win, at the moment the
    // region was unlocked.
    if (_unlockedWord && _screenManager) {
        _screenManager->ShowPopup<UIRegionUnlockPopup>();
        Engine::Ref<UIRegionUnlockPopup> region = _screenManager->GetPopup<UIRegionUnlockPopup>();
        co_await Engine::WaitWhile{[region] { return region && region->isActiveAndEnabled(); }};
    }
    if (_oneTimeOfferPopup) {
        if (WeaponDatas::WeaponData* weapon = Mission::OneTimeOffer().WeaponNewRegionOffer()) {
            // The weapon is kept in a handle across the half-second wait, and both it and the
            // popup are tested again afterwards, since either may be gone by then.
            Engine::Ref<WeaponDatas::WeaponData> offered(weapon);
            co_await Engine::WaitForSecondsRealtime{0.5f};
            if (Mission::IOneTimeOfferPopup* popup = _oneTimeOfferPopup.get(); popup && offered) {
                popup->SetInfo(offered.get());
                popup->Show();
                Mission::LevelAnalytics().LogOfferPrint(*offered, Mission::ILevelAnalytics::WeaponOfferSource::NewRegionOffer);
                Engine::Ref<Mission::IOneTimeOfferPopup> shown = _oneTimeOfferPopup;
                // The popup is known here only through its interface, so the cast to Behaviour is
                // what gives access to its game object. If the cast fails, the wait ends at once
                // rather than holding up the flow.
                co_await Engine::WaitWhile{[shown] {
                    auto* behaviour = dynamic_cast<Engine::Behaviour*>(shown.get());
                    return behaviour && behaviour->gameObject()->activeSelf();
                }};
            }
        }
    }
    // This is checked whether or not an offer was shown, so a weapon reveal that is open for
    // another reason also delays the move to the next step.
    if (Engine::Ref<Mission::IWeapon3DView> reveal = WeaponReveal())
        co_await Engine::WaitWhile{[reveal] { return Showing(reveal); }};
    OnNext();
}

// ---- lost ----

Engine::IEnumerator LevelController::ShowFailScreen() {
    // A _failDelayTime of 1 waits 2.1 real seconds. LevelEnded is raised only after this wait,
    // whereas a win raises it from OnKillCamFinished, before the win screen appears.
    co_await HVFramework::Util::Utils::WaitForSecondsNoTimeScale(_failDelayTime + 1.1f);
    if (_screenManager) _screenManager->ShowScreen<UILostMission>();
    LevelEnded.Invoke();
}

// ---- tournament ----

void LevelController::ShowTournamentEndScreen(bool won) {
    Mission::ITournamentEndScreen* screen = _tournamentEndScreen.get();
    // The screen is held by its interface, but the manager shows components, hence the cast.
    if (screen && _screenManager) _screenManager->ShowScreenOf(dynamic_cast<Engine::Component*>(screen));
    LevelEnded.Invoke();
    Mission::ITournamentResults& results = Mission::TournamentResults();
    const int32_t score = results.PlayerScore();
    const int32_t position = results.PlayerPosition();
    // The two milestones around the score give the bar its ends: with the previous reward at 100,
    // the next at 200 and a score of 150, Setup receives 100, 150 and 200.
    const Mission::TournamentScoreReward previous = results.GetPreviousReward(score);
    const std::optional<Mission::TournamentScoreReward> next = results.GetNextReward(score);
    // Past the last milestone the bar ends at the player's own score.
    if (screen)
        screen->Setup(position, next, previous.Score, score, next ? next->Score : score, results.LastEarnedPoints(), won);
    // Passing the last index recorded as given restricts the list to milestones not yet paid. With
    // none left the top bar keeps its lock and no popup opens.
    const std::vector<Mission::TournamentScoreReward> rewards = results.GetScoreRewards(score, results.LastGivenPrizeIndex());
    if (rewards.empty()) return;
    Mission::TopBar().SetLocked(false);
    CollectReward(rewards);
}

// The popup shows one summed amount, but the rewards are applied one by one from its callback. The
// callback holds its own copy of the list, because it can run after this function and its caller
// have returned.
void LevelController::CollectReward(const std::vector<Mission::TournamentScoreReward>& scoreRewards) {
    Mission::IGiftConfirmationPopup* gift = _screenManager ? _screenManager->GetPopup<Mission::IGiftConfirmationPopup>() : nullptr;
    if (!gift || scoreRewards.empty()) return;
    RewardsData::Info sum;
    for (const Mission::TournamentScoreReward& reward : scoreRewards) sum = sum + reward.Currency;
    // The repository lists the highest milestone first; its index is the one recorded as given.
    Mission::TournamentResults().SetLastGivenPrizeIndex(scoreRewards.front().Index);
    gift->Show(sum, [scoreRewards] {
        for (const Mission::TournamentScoreReward& reward : scoreRewards) Mission::TournamentResults().Apply(reward);
    });
}

// ---- ways out ----

bool LevelController::ShowWeaponOneTimeOffer() {
    // Returns true only when the popup was really put up; NextTask and RetryTask wait for it to
    // close only then. Daily, player-versus-player and tournament missions never show the offer,
    // while a mission without level data still can.
    LevelData* level = Data();
    if (level) {
        const LevelData::Type type = level->LevelType();
        if (type == LevelData::Type::Daily || type == LevelData::Type::Pvp || level->IsTournament()) return false;
    }
    Hub::IOffers* offers = App::Offers();
    WeaponDatas::WeaponData* weapon = offers ? offers->WeaponOneTimeOffer() : nullptr;
    Mission::IOneTimeOfferPopup* popup = _oneTimeOfferPopup.get();
    if (!weapon || !popup) return false;
    popup->SetInfo(weapon);
    popup->Show();
    Mission::LevelAnalytics().LogOfferPrint(*weapon, Mission::ILevelAnalytics::WeaponOfferSource::OneTimeOffer);
    return true;
}

// Going on may have to wait for popups, so the work is done in a task and the button handler
// returns at once.
void LevelController::OnNext() { StartCoroutine(NextTask()); }

Engine::IEnumerator LevelController::NextTask() {
    if (ShowWeaponOneTimeOffer()) {
        Engine::Ref<Mission::IOneTimeOfferPopup> offer = _oneTimeOfferPopup;
        co_await Engine::WaitWhile{[offer] {
            auto* behaviour = dynamic_cast<Engine::Behaviour*>(offer.get());
            return behaviour && behaviour->gameObject()->activeSelf();
        }};
        if (Engine::Ref<Mission::IWeapon3DView> reveal = WeaponReveal())
            co_await Engine::WaitWhile{[reveal] { return Showing(reveal); }};
    }
    // The level is read here after the offer's waits and once more after the rating prompt, so no
    // pointer from before a suspension is used to choose the way out.
    LevelData* level = Data();
    // The prompt's dismissal does not start next again: this task goes on once the popup has closed,
    // and a second run would show the one-time offer a second time.
    if (level && Mission::AppRater().AskForRating(level->Number())) {
        Engine::Ref<Mission::IRatingPopup> rating = _screenManager ? _screenManager->GetPopup<Mission::IRatingPopup>() : nullptr;
        co_await Engine::WaitWhile{[rating] { return Showing(rating); }};
    }
    if (Hub::IFinishLevelRewardVideoInteractor* hook = App::FinishLevelRewardVideoInteractor()) hook->OnNextPressed();
    level = Data();
    ::User::Profile* profile = App::User();
    // While the tutorial keeps the menus closed, next starts the top normal level of the first
    // region directly. If the region, its list or the level is missing, the code falls through to
    // the menus, so the player always gets somewhere.
    if (profile && profile->TutorialBlockMenuAccess()) {
        RegionData* first = profile->Regions().At(0);
        RegionData::LevelList* normal = first ? first->NormalLevels() : nullptr;
        if (LevelData* top = normal ? normal->Top() : nullptr) {
            profile->Regions().SetSelectedLevel(*top);
            App::PlayLevel(top);
            co_return;
        }
    }
    App::MenusScreen screen = level && level->IsTournament() ? App::MenusScreen::TournamentMenu : App::MenusScreen::Task;
    LevelData* previous = profile ? profile->Regions().PreviousSelectedSpecialLevel(false) : nullptr;
    // The special menu is considered only when the previously selected special level really is of
    // that type; otherwise the screen chosen above stands.
    if (previous && previous->LevelType() == LevelData::Type::Special) {
        const std::vector<LevelData*> specials = profile->Regions().AllSpecialLevels();
        const int n = static_cast<int>(specials.size());
        RegionData* region = previous->Region();
        // The index runs over all special levels at five per region and points one past the
        // previous level: region 2 and number 3 give 5 * 2 + 3 + 1 = 14.
        const int i = 5 * (region ? region->Number() : 0) + previous->Number() + 1;
        LevelData* next = i >= 0 && i < n ? specials[static_cast<size_t>(i)] : nullptr;
        // With more than 14 levels, index 14 opens the special menu only if that level is not
        // completed yet. With exactly 14 the previous level was the last one, next is null and i
        // == n still opens it. An index further out goes to the task menu.
        const bool special = next ? !next->IsCompleted() : i == n;
        screen = special ? App::MenusScreen::Special : App::MenusScreen::Task;
    }
    App::GotoMenus(screen);
}

void LevelController::OnRetry() {
    LevelData* level = Data();
    ::User::Profile* profile = App::User();
    // Energy equal to the cost is enough: a cost of 5 lets 5 through and sends 4 to the menus.
    // Tournament levels skip the check.
    if (level && !level->IsTournament() && profile && profile->Energy() < level->EnergyCost()) {
        App::GotoMenus(App::MenusScreen::Task);
        return;
    }
    StartCoroutine(RetryTask());
}

Engine::IEnumerator LevelController::RetryTask() {
    if (ShowWeaponOneTimeOffer()) {
        // The lost screen is taken away while the offer is up, so its buttons cannot start a
        // second retry or a quit during the wait.
        if (_lostMission) _lostMission->gameObject()->SetActive(false);
        Engine::Ref<Mission::IOneTimeOfferPopup> offer = _oneTimeOfferPopup;
        co_await Engine::WaitWhile{[offer] { return Showing(offer); }};
        if (Engine::Ref<Mission::IWeapon3DView> reveal = WeaponReveal())
            co_await Engine::WaitWhile{[reveal] { return Showing(reveal); }};
    }
    OnLevelRetry.Invoke();
    SetState(LevelState::Ended);
    // A failure may have set the game's time scale to 0, and the pause menu's retry comes here
    // with the game still paused. Both scales are restored before the level is played again, or it
    // would start frozen.
    GameTime::Resume();
    Engine::Time::set_timeScale(1.0f);
    App::PlayLevel(Data());
}

void LevelController::OnQuit() {
    // The lost screen's back key raises its menu event on every press; the way out is taken once.
    if (_quitStarted) return;
    ::User::Profile* profile = App::User();
    // This exit leaves _quitStarted false on purpose of the order: the flag is set only once a
    // quit really begins, so a later press is still handled.
    if (profile && profile->TutorialBlockMenuAccess()) {
        OnRetry();
        return;
    }
    _quitStarted = true;
    StartCoroutine(QuitTask());
}

Engine::IEnumerator LevelController::QuitTask() {
    LevelData* level = Data();
    const bool confirm = level && level->LevelType() != LevelData::Type::Daily && !level->HasWeaponOverride();
    if (confirm) {
        if (_lostMission) _lostMission->gameObject()->SetActive(false);
        Engine::Ref<Kestrova::UI::Menus::UIButtonDialogPopup> dialog =
            _screenManager ? _screenManager->GetPopup<Kestrova::UI::Menus::UIButtonDialogPopup>() : nullptr;
        co_await Engine::WaitWhile{[dialog] { return dialog && dialog->isActiveAndEnabled(); }};
    }
    // Listeners hear of the quit before the menus are opened, while the mission's scene is still
    // the current one.
    OnLevelQuit.Invoke();
    level = Data();
    if (::User::Profile* profile = App::User()) profile->Regions().PreviousSelectedSpecialLevel(true);
    App::GotoMenus(level && level->IsTournament() ? App::MenusScreen::TournamentMenu : App::MenusScreen::Task);
}

void LevelController::OnPiggyShow() {
    if (Mission::IPiggyBankEndScreen* piggy = _screenManager ? _screenManager->GetScreen<Mission::IPiggyBankEndScreen>() : nullptr)
        piggy->CheckAndShow();
}

void LevelController::OnGoUprades() { App::GotoMenus(App::MenusScreen::MissionUpgrade); }
