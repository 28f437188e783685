#pragma once
// Player::Mod::UI::UIModOwned: the card of one owned copy in the mod store's owned grid (icon, level in
// Roman numerals, the stack amount of a temporary copy, dimmed while in a slot, a flash when it changed
// and an animated experience bar after a gain). The card only notes changes of its copy; the store
// redraws a noted card at its next grid update.
// Player::Mod::UI::UIModNotOwned: the card of a definition not owned yet (its icon).
//
// A card counts as showing (lifted over the popup shade, taps ignored) while its canvas overrides the
// sorting with an order above 10.
//
// Authored: UIModOwned "_lblLevel", "_lblAmount", "_ownedTempBg", "_ownedUpgrBg", "_icon", "_flash",
// "_upgrModXpbar", "_xpBarTween", "_lerpDuration" (seconds), "_arrowPointer", "_canvas", "_canvasGroup",
// "_highlightAnimation", "_button" (its clicks reach OnClickedModOwnedUI); method "EndFlash". UIModNotOwned
// "_icon", "_canvas", "_button" (OnClickedModUI).
#include <memory>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "mods/mod_item.hpp"

namespace Player::Mod::UI {

// Whether a card's canvas lifts it over the popup shade.
bool IsCardShowing(const Engine::UI::Canvas* canvas);

class UIModOwned : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_lblLevel", &UIModOwned::_lblLevel)
            .Field("_lblAmount", &UIModOwned::_lblAmount)
            .Field("_ownedTempBg", &UIModOwned::_ownedTempBg)
            .Field("_ownedUpgrBg", &UIModOwned::_ownedUpgrBg)
            .Field("_icon", &UIModOwned::_icon)
            .Field("_flash", &UIModOwned::_flash)
            .Field("_upgrModXpbar", &UIModOwned::_upgrModXpbar)
            .Field("_xpBarTween", &UIModOwned::_xpBarTween)
            .Field("_lerpDuration", &UIModOwned::_lerpDuration)
            .Field("_arrowPointer", &UIModOwned::_arrowPointer)
            .Field("_canvas", &UIModOwned::_canvas)
            .Field("_canvasGroup", &UIModOwned::_canvasGroup)
            .Field("_highlightAnimation", &UIModOwned::_highlightAnimation)
            .Field("_button", &UIModOwned::_button);
        t.Method("OnClickedModOwnedUI", &UIModOwned::OnClickedModOwnedUI).Method("EndFlash", &UIModOwned::EndFlash);
    }

    const std::shared_ptr<ModItem>& ModObj() const { return _modObj; }
    void SetModObj(std::shared_ptr<ModItem> item) { _modObj = std::move(item); }
    bool MustUpdateUI() const { return _mustUpdateUI; }

    void Init();
    void SetupUI();
    void UpdateUI();
    void Highlight();
    void HideHighlight();
    void StartFlash(bool autoEnd);
    void EndFlash();
    void OnClickedModOwnedUI();

    Engine::Event<UIModOwned*> PressedModOwnedUI;

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateEquippedDimming();
    void UpdateAmount();
    Engine::IEnumerator AnimateXpBar();

    std::shared_ptr<ModItem> _modObj;
    bool _hasSubscribed = false;
    bool _mustUpdateUI = false;
    bool _mustShowXPBar = false;  // never cleared once set: every later refresh replays the last gain
    bool _justLeveledUp = false;
    int32_t _oldXpAmount = 0;
    int32_t _newXpAmount = 0;
    Engine::Ref<Engine::UI::Text> _lblLevel, _lblAmount;
    Engine::Ref<Engine::GameObject> _ownedTempBg, _ownedUpgrBg;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::Tween> _flash;
    Engine::Ref<Engine::UI::Slider> _upgrModXpbar;
    Engine::Ref<Engine::Tween> _xpBarTween;
    float _lerpDuration = 0.5f;
    Engine::Ref<Engine::GameObject> _arrowPointer;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Tween> _highlightAnimation;
    bool _autoEndFlash = true;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Connection _xpChanged, _amountChanged, _levelChanged, _equippedChanged, _click;
};

class UIModNotOwned : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_icon", &UIModNotOwned::_icon).Field("_canvas", &UIModNotOwned::_canvas).Field("_button", &UIModNotOwned::_button);
        t.Method("OnClickedModUI", &UIModNotOwned::OnClickedModUI);
    }

    ModData* GetModData() const { return _modData; }
    void SetModData(ModData* data) { _modData = data; }

    void Init() { SetupUI(); }
    void SetupUI();
    void OnClickedModUI();
    void Highlight();
    void HideHighlight();

    Engine::Event<UIModNotOwned*> PressedModNotOwnedUI;

    void Awake() override;

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    ModData* _modData = nullptr;  // an asset of the run
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Connection _click;
};

}  // namespace Player::Mod::UI
