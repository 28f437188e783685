/*
 * Turns score reports into delayed coin flights and moves the progress bar when each coin is gone.
 * UpdateProgress records the newest score and starts one ShowCoin routine per report, so several
 * can overlap. They share the coin count, which spaces out their starts, and the list of live
 * coins. Pausing shows the recorded score without waiting for coins, and winning ends the flights.
 * Setup supplies the target that the pause path uses.
 */
#include "game/player/hud/ui_kill_bar.hpp"

#include <algorithm>

#include "engine/localization/localization.hpp"
#include "engine/math/mathf.hpp"
#include "engine/scene/transform.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/hud/skull_coin.hpp"
#include "game/player/hud/ui_hud.hpp"

namespace Kestrova::UI::Game::GameScreen {

namespace {
// The most coins counted in flight.
constexpr int32_t kMaxCoinCount = 100;

// Returns a reference to the static pointer, so Install can assign through it and Current reads
// the same variable.
ITournamentRun*& InstalledRun() {
    static ITournamentRun* run = nullptr;
    return run;
}

void Restart(const Engine::Ref<Engine::GameObject>& flash) {
    if (Engine::GameObject* f = flash.get()) {
        // An active flash would see no change from SetActive(true) alone; switching it off first
        // makes it start over.
        f->SetActive(false);
        f->SetActive(true);
    }
}

float Fill(int points, int target) {
    // A bar without a target stays empty rather than filling with a non-number.
    return target == 0 ? 0.0f : Engine::Mathf::Clamp01(static_cast<float>(points) / static_cast<float>(target));
}
}  // namespace

UIHUD* StandInTournamentRun::TournamentLevelHud() const {
    LevelController* level = LevelController::Instance();
    return level ? level->HUD() : nullptr;
}

ITournamentRun& TournamentRunSlot::Current() {
    static StandInTournamentRun standIn;
    ITournamentRun* run = InstalledRun();
    // Falls back to the static default run, so callers always get a valid reference. Installing
    // null returns to that default. An installed run is only borrowed and must outlive its use
    // here.
    return run ? *run : standIn;
}

void TournamentRunSlot::Install(ITournamentRun* run) { InstalledRun() = run; }

// ---- life ----

void UIKillBar::Start() {
    _instantiatedCoins.clear();
    if (EventManager* bus = EventManager::Instance())
        _connections.push_back(bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) {
            if (ev.eventType == EventManager::EventType::WinMission) OnWinMission();
        }));
    _connections.push_back(SkullCoin::OnDestroyCoin().Subscribe(
        [this](Engine::Vector3) { _coinCount = std::clamp(_coinCount - 1, 0, kMaxCoinCount); }));
    if (UIHUD* hud = TournamentRunSlot::Current().TournamentLevelHud())
        _connections.push_back(hud->Paused.Subscribe([this] { OnPaused(); }));
}

// The callbacks capture this, so their connections are dropped along with the component.
void UIKillBar::OnDestroy() { _connections.clear(); }

void UIKillBar::OnApplicationFocus(bool focused) {
    if (!focused) OnPaused();
}

// ---- reports ----

void UIKillBar::Setup(int maxTargetShots) {
    _maxScore = maxTargetShots;
    if (Engine::UI::Slider* bar = _progressBar.get()) bar->set_value(0.0f);
    ShowCaption(0, maxTargetShots);
}

void UIKillBar::UpdateProgress(int points, int targetPoints, float delay) {
    if (targetPoints == 0 || !gameObject()->activeInHierarchy() || !enabled()) return;
    ++_coinCount;
    _playScore = points;
    // The count and score are updated before the routine starts, so its delay includes this coin
    // and a pause already shows these points.
    StartCoroutine("ShowCoin", ShowCoin(points, targetPoints, delay));
}

void UIKillBar::ShowCaption(int points, int target) {
    if (Engine::UI::Text* caption = _labelCaption.get())
        caption->set_text(Engine::Localization::Format("KillBarCaption", {points, target}));
}

void UIKillBar::JumpTo(int points, int target, bool evenIfEqual) {
    Engine::UI::Slider* bar = _progressBar.get();
    const float fill = Fill(points, target);
    // With evenIfEqual the value is written again when the bar already stands there; a lower fill
    // is refused either way.
    if (bar && (fill > bar->value() || (evenIfEqual && fill == bar->value()))) bar->set_value(fill);
}

Engine::IEnumerator UIKillBar::ShowCoin(int currentShots, int maxShots, float delay) {
    // Reports without their own delay are staggered by the coins already counted, this one
    // included. With a _coinsDelay of 0.25 and two coins counted, the wait is 0.5 seconds.
    if (delay == 0.0f && _coinCount >= 1) co_await Engine::WaitForSeconds{_coinsDelay * static_cast<float>(_coinCount)};
    co_await Engine::WaitForSeconds{delay};
    Restart(_flashOrigin);
    Engine::Ref<Engine::GameObject> coin;
    if (_canCreateCoin && _coinPrefab) {
        coin = Engine::Instantiate(_coinPrefab.get(), _coinOrigin.get());
        _instantiatedCoins.push_back(coin);
        HVFramework::Util::Utils::ResetLocal(coin->transform());
        if (auto* skull = coin->GetComponent<SkullCoin>()) skull->SetTarget(_coinTarget.get());
    }
    while (coin) co_await Engine::NextFrame{};
    Restart(_flashTarget);
    // Walking backwards keeps the indexes still to be visited valid after an erase.
    for (size_t i = _instantiatedCoins.size(); i-- > 0;)
        if (!_instantiatedCoins[i]) _instantiatedCoins.erase(_instantiatedCoins.begin() + static_cast<std::ptrdiff_t>(i));
    Engine::UI::Slider* bar = _progressBar.get();
    // If 50 of 100 has already landed, a late 30 of 100 compares 0.3 with 0.5 and changes neither
    // bar nor caption.
    if (bar && Fill(currentShots, maxShots) > bar->value()) {
        bar->set_value(Fill(currentShots, maxShots));
        ShowCaption(currentShots, maxShots);
    }
}

void UIKillBar::OnPaused() {
    ShowCaption(_playScore, _maxScore);
    JumpTo(_playScore, _maxScore, true);
}

void UIKillBar::OnWinMission() {
    // Later reports can still advance the bar, but they no longer create coins.
    _canCreateCoin = false;
    for (size_t i = _instantiatedCoins.size(); i-- > 0;)
        if (Engine::GameObject* coin = _instantiatedCoins[i].get()) Engine::Destroy(coin);
    _instantiatedCoins.clear();
    StopCoroutine("ShowCoin");
}

}  // namespace Kestrova::UI::Game::GameScreen
