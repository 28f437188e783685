#pragma once
// Player::Powerup::UIBuyPowerupPupup: the in-level popup a power-up button opens when none is left. It
// shows the store packs that hold that power-up and freezes the game while it shows: at opening it
// keeps the engine's time scale, pauses the game time and holds the engine's scale at 0 every frame;
// at closing it resumes, puts back the scale it found and returns the level to Sniping. A purchase of
// one of its packs calls the callback given to Show once and dismisses the popup.
//
// The packs are the components among its children (inactive ones too) answering IStoreItemPackView,
// collected once when the popup wakes; a pack view's object is active exactly when its pack holds an
// item of the offered power-up's exact class. Authored: the fields of UIPopupWindow. Method
// "GotoPowerup" (the popup's own control).
#include <functional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "game/player/powerups/powerup_neighbours.hpp"

namespace Player::Powerup {

class UIBuyPowerupPupup : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Method("GotoPowerup", &UIBuyPowerupPupup::GotoPowerup);
    }

    using HVFramework::Menu::UIWindow::Show;
    // Shows the window for `powerup`; `result` (may be empty) runs once when the player got it.
    void Show(PowerupData* powerup, std::function<void()> result);
    // Calls the callback once, then clears it.
    void GotoPowerup();
    PowerupData* Powerup() const { return _powerup.get(); }
    const std::vector<IStoreItemPackView*>& StoreItemPacks() const { return _storeItemPacks; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnItemBought(Store::IBuyable* item);

    std::function<void()> _gotPowerup;
    bool _needsUpdate = false;
    Engine::Ref<PowerupData> _powerup;
    float _originalTimeScale = 0.0f;
    std::vector<IStoreItemPackView*> _storeItemPacks;
    std::vector<Engine::Ref<Engine::Component>> _packComponents;
    std::vector<Engine::Connection> _packHooks;
    Engine::Connection _boughtHook;
};

}  // namespace Player::Powerup
