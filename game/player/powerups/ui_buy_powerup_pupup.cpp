/*
 * Matches store packs to one offered power-up and turns a purchase into the caller's callback.
 * Awake collects the pack views, Refresh shows or hides them after Show or after a view reports a
 * change, and the store's event leads to the callback and the dismissal. OnEnable and OnDisable
 * work as a pair around the saved time scale.
 */
#include "game/player/powerups/ui_buy_powerup_pupup.hpp"

#include <typeinfo>
#include <utility>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/time/game_time.hpp"
#include "game/mission/level_controller.hpp"
#include "game/state/app/app.hpp"

namespace Player::Powerup {

void UIBuyPowerupPupup::Show(PowerupData* powerup, std::function<void()> result) {
    Show();
    // Replaces a callback still waiting from an earlier Show, which then never runs.
    _gotPowerup = std::move(result);
    _powerup = powerup;
    Refresh();
}

void UIBuyPowerupPupup::GotoPowerup() {
    // Moved out and cleared before the call, so a callback that opens the popup again can store a
    // new one without losing it here.
    std::function<void()> callback = std::move(_gotPowerup);
    _gotPowerup = nullptr;
    if (callback) callback();
}

void UIBuyPowerupPupup::Awake() {
    UIPopupWindow::Awake();
    for (Engine::Component* component : gameObject()->GetComponentsInChildren<Engine::Component>(true)) {
        auto* view = dynamic_cast<IStoreItemPackView*>(component);
        if (!view) continue;
        // The views and their component handles share one index. The plain view pointer may be
        // used only while the handle beside it still finds its component.
        _storeItemPacks.push_back(view);
        _packComponents.emplace_back(component);
        // Only sets a flag, because Refresh itself switches views on and off and would otherwise
        // be entered again from its own changes.
        _packHooks.push_back(view->EnabelChanged.Subscribe([this] { _needsUpdate = true; }));
    }
}

void UIBuyPowerupPupup::OnEnable() {
    // Read before the pause, which would otherwise be the scale that gets saved.
    _originalTimeScale = Engine::Time::timeScale();
    _boughtHook.Disconnect();
    if (Hub::IStoreManager* store = App::Store())
        _boughtHook = store->ItemBought.Subscribe(
            [this](Store::IBuyable* item, int, Store::Currency) { OnItemBought(item); });
    GameTime::Pause();
}

void UIBuyPowerupPupup::Update() {
    UIPopupWindow::Update();
    if (_needsUpdate) {
        _needsUpdate = false;
        Refresh();
    }
    // Opened at 0.5, the popup forces 0 every frame; opened while time already stood at 0, it
    // leaves the scale alone.
    if (_originalTimeScale != 0.0f) Engine::Time::set_timeScale(0.0f);
}

void UIBuyPowerupPupup::OnDisable() {
    UIPopupWindow::OnDisable();
    // Resumed before the scale is put back: resuming applies the game time's own scale, which would
    // otherwise replace the one found at opening (a slow motion's, say).
    GameTime::Resume();
    Engine::Time::set_timeScale(_originalTimeScale);
    if (LevelController* level = LevelController::Instance()) level->SetState(LevelController::LevelState::Sniping);
    _originalTimeScale = 0.0f;
    _boughtHook.Disconnect();
}

void UIBuyPowerupPupup::OnDestroy() {
    _boughtHook.Disconnect();
    for (Engine::Connection& hook : _packHooks) hook.Disconnect();
}

void UIBuyPowerupPupup::Refresh() {
    PowerupData* powerup = _powerup.get();
    for (size_t i = 0; i < _storeItemPacks.size(); ++i) {
        Engine::Component* component = _packComponents[i].get();
        if (!component) continue;
        bool holds = false;
        if (powerup) {
            // On a reference typeid gives the object's run-time class, such as PowerupBullet; on
            // the pointer it would give just the pointer's type. With no power-up offered, every
            // pack is hidden.
            const PowerupData& offered = *powerup;
            holds = _storeItemPacks[i]->ContainsItemOfType(typeid(offered));
        }
        component->gameObject()->SetActive(holds);
    }
}

void UIBuyPowerupPupup::OnItemBought(Store::IBuyable* item) {
    if (!item || !isActiveAndEnabled()) return;
    for (size_t i = 0; i < _storeItemPacks.size(); ++i) {
        if (!_packComponents[i].get()) continue;
        Store::StoreItemPackData* pack = _storeItemPacks[i]->PackData();
        // Both sides are compared as the same base type, so the addresses match when the objects
        // do.
        if (!pack || static_cast<Store::IBuyable*>(pack) != item) continue;
        // The callback runs before the dismissal, while the popup is still up.
        GotoPowerup();
        Dismiss();
        return;
    }
}

}  // namespace Player::Powerup
