#pragma once
// Player::Mod::UI::UIModPopupEx: an info bubble placed beside the item that was tapped. Its container
// (anchored at the canvas centre) jumps `_deltaRate` of the way at once and slides the rest in 0.3 s;
// near the bottom edge it flips upwards (container and background scaled (1, -1, 1)); past the left or
// right edge its background's pivot moves so the background stays inside the canvas while the pointer
// stays at the item. Without a container the popup stands on the point itself.
// Player::Mod::UI::UIModPopup: the info and equip bubble of an owned copy (the mod store's cards and
// slots): equip, unequip, replace through slot selection, the confirmation where a temporary copy is
// used up, and the same-kind error.
// Player::Mod::UI::UIModNotownedPopup: a plain title-and-text bubble; the mod store shows a not-owned
// mod's maximum-level text in it, other screens use it as the item information popup
// ("ShopItemInfoPopup" in the menus).
//
// Authored: UIModPopupEx "_offset", "_container", "_bgRect", "_canvasRect", "_deltaRate" (0.4), and
// the fields of UIPopupWindow. UIModPopup "_modStore", "_equipBtnLbl", "_modNameLbl", "_modTypeLbl",
// "_modDescLbl", "_modMaxDescLbl", "_modLvlLbl", "_tempModDuration", "_upgrModXpProgressBar",
// "_upgrModXpLbl", "_unequipConfirm", "_sameKindError", "_sameKindErrorAnimation",
// "_sameKindErrorAudio", "_selectSlotGo", and the buttons "_equipButton" (OnPressedEquipButton), "_yesButton"
// (OnPressedUnequipYes), "_noButton" (MustDismiss), "_closeButton" (OnCancel). UIModNotownedPopup
// "_modNameLbl", "_modDescLbl", "_closeButton" (OnCancel).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "mods/mod_item.hpp"
#include "mods/mod_slot.hpp"

namespace Player::Mod::UI {

class UIModStore;

class UIModPopupEx : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_offset", &UIModPopupEx::_offset)
            .Field("_container", &UIModPopupEx::_container)
            .Field("_bgRect", &UIModPopupEx::_bgRect)
            .Field("_canvasRect", &UIModPopupEx::_canvasRect)
            .Field("_deltaRate", &UIModPopupEx::_deltaRate);
    }

    // `pos` is in canvas units from the canvas centre (CanvasPoint of the tapped item).
    virtual void Show(Engine::Vector3 pos, CloseCallback callback);
    using UIPopupWindow::Show;

protected:
    Engine::Vector2 _offset{0, -150};
    Engine::Ref<Engine::RectTransform> _container;
    Engine::Ref<Engine::RectTransform> _bgRect;
    Engine::Ref<Engine::RectTransform> _canvasRect;
    float _deltaRate = 0.4f;
};

class UIModPopup : public UIModPopupEx {
public:
    static void Reflect(auto& t) {
        UIModPopupEx::Reflect(t);
        t.Field("_modStore", &UIModPopup::_modStore)
            .Field("_equipBtnLbl", &UIModPopup::_equipBtnLbl)
            .Field("_modNameLbl", &UIModPopup::_modNameLbl)
            .Field("_modTypeLbl", &UIModPopup::_modTypeLbl)
            .Field("_modDescLbl", &UIModPopup::_modDescLbl)
            .Field("_modMaxDescLbl", &UIModPopup::_modMaxDescLbl)
            .Field("_modLvlLbl", &UIModPopup::_modLvlLbl)
            .Field("_tempModDuration", &UIModPopup::_tempModDuration)
            .Field("_upgrModXpProgressBar", &UIModPopup::_upgrModXpProgressBar)
            .Field("_upgrModXpLbl", &UIModPopup::_upgrModXpLbl)
            .Field("_unequipConfirm", &UIModPopup::_unequipConfirm)
            .Field("_sameKindError", &UIModPopup::_sameKindError)
            .Field("_sameKindErrorAnimation", &UIModPopup::_sameKindErrorAnimation)
            .Field("_sameKindErrorAudio", &UIModPopup::_sameKindErrorAudio)
            .Field("_selectSlotGo", &UIModPopup::_selectSlotGo)
            .Field("_equipButton", &UIModPopup::_equipButton)
            .Field("_yesButton", &UIModPopup::_yesButton)
            .Field("_noButton", &UIModPopup::_noButton)
            .Field("_closeButton", &UIModPopup::_closeButton);
        t.Method("OnPressedEquipButton", &UIModPopup::OnPressedEquipButton)
            .Method("OnPressedUnequipYes", &UIModPopup::OnPressedUnequipYes)
            .Method("MustDismiss", &UIModPopup::MustDismiss)
            .Method("OnCancel", &UIModPopup::OnCancel);
    }

    // Throws std::invalid_argument without a copy.
    void SetupInfo(std::shared_ptr<ModItem> modItem);
    void Show(Engine::Vector3 pos, CloseCallback callback) override;
    using UIModPopupEx::Show;
    void OnPressedEquipButton();
    void SelectSlot(ModSlot* slot);
    void OnPressedUnequipYes();
    void MustDismiss();
    void OnCancel();
    void Awake() override;

    const std::shared_ptr<ModItem>& ModObj() const { return _modObj; }
    int32_t PressedSlot() const { return _pressedSlot; }

private:
    void ShowSameKindError();
    void ShowContainer(bool value);

    std::shared_ptr<ModItem> _modObj;
    bool _isEquipped = false;
    Engine::Ref<UIModStore> _modStore;
    Engine::Ref<Engine::UI::Text> _equipBtnLbl, _modNameLbl, _modTypeLbl, _modDescLbl, _modMaxDescLbl, _modLvlLbl, _tempModDuration;
    Engine::Ref<Engine::UI::Slider> _upgrModXpProgressBar;
    Engine::Ref<Engine::UI::Text> _upgrModXpLbl;
    Engine::Ref<Engine::GameObject> _unequipConfirm;
    Engine::Ref<Engine::GameObject> _sameKindError;
    Engine::Ref<Engine::Tween> _sameKindErrorAnimation;
    Engine::Ref<Engine::AudioSource> _sameKindErrorAudio;
    Engine::Ref<Engine::GameObject> _selectSlotGo;
    int32_t _pressedSlot = -1;
    Engine::Ref<Engine::UI::Button> _equipButton, _yesButton, _noButton, _closeButton;
    std::vector<Engine::Connection> _clicks;
};

class UIModNotownedPopup : public UIModPopupEx {
public:
    static void Reflect(auto& t) {
        UIModPopupEx::Reflect(t);
        t.Field("_modNameLbl", &UIModNotownedPopup::_modNameLbl)
            .Field("_modDescLbl", &UIModNotownedPopup::_modDescLbl)
            .Field("_closeButton", &UIModNotownedPopup::_closeButton);
        t.Method("OnCancel", &UIModNotownedPopup::OnCancel);
    }

    // Nothing for no definition.
    void SetupInfo(ModData* modInfo);
    void SetupInfo(const std::string& title, const std::string& dec);
    // The definition shown by the last SetupInfo(modInfo) (none before).
    ModData* ModInfo() const { return _modInfo; }
    void OnCancel();
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Connection _close;
    Engine::Ref<Engine::UI::Text> _modNameLbl;
    Engine::Ref<Engine::UI::Text> _modDescLbl;
    ModData* _modInfo = nullptr;  // an asset of the run
};

void RegisterModsTypes();

}  // namespace Player::Mod::UI
