#pragma once
// UIGiftConfirmationCell: one line of the gift confirmation popup. SetData shows exactly the icon of
// the reward kind, activates the cell and writes the amount: energy of 10 or more reads the localized
// "LvlupEnergyRefill" (a full refill), a smaller energy its plain number, every other kind its whole
// part in the big-number form.
//
// ShowInfo opens the item information popup named "ShopItemInfoPopup" of the first window manager for
// the cell's item (the authored "_dataNow" wins when set), filled with the item's localized title and
// description; a cell whose kind has no item opens nothing. While the popup stands beside the tapped
// object, that object's canvas is lifted over the popup's particles: it overrides the sorting on the
// layer "UI After Particle" at 10 above its order; closing the popup ends the override and takes the 10
// back.
//
// Authored: the eight icons ("_iconCoin", "_iconDiamonds", "_iconEnergy", "_iconSpin",
// "_iconPowerSlowMotion", "_iconPowerPrecision", "_iconPowerSpotter", "_iconWeapon"), "_attachmentCount",
// the item of each kind ("_dataSoftCurrency", "_dataHardCurrency", "_energyData", "_PowerPrecisionData",
// "_PowerSlowMotionData", "_PowerSpotterData") and "_dataNow".
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/state/items/long_item_data.hpp"
#include "ui/framework/reward/reward_type.hpp"

namespace Kestrova::UI::Menus {

class UIGiftConfirmationCell : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_iconCoin", &UIGiftConfirmationCell::_iconCoin)
            .Field("_iconDiamonds", &UIGiftConfirmationCell::_iconDiamonds)
            .Field("_iconEnergy", &UIGiftConfirmationCell::_iconEnergy)
            .Field("_iconSpin", &UIGiftConfirmationCell::_iconSpin)
            .Field("_iconPowerSlowMotion", &UIGiftConfirmationCell::_iconPowerSlowMotion)
            .Field("_iconPowerPrecision", &UIGiftConfirmationCell::_iconPowerPrecision)
            .Field("_iconPowerSpotter", &UIGiftConfirmationCell::_iconPowerSpotter)
            .Field("_iconWeapon", &UIGiftConfirmationCell::_iconWeapon)
            .Field("_attachmentCount", &UIGiftConfirmationCell::_attachmentCount)
            .Field("_dataSoftCurrency", &UIGiftConfirmationCell::_dataSoftCurrency)
            .Field("_dataHardCurrency", &UIGiftConfirmationCell::_dataHardCurrency)
            .Field("_energyData", &UIGiftConfirmationCell::_energyData)
            .Field("_PowerPrecisionData", &UIGiftConfirmationCell::_PowerPrecisionData)
            .Field("_PowerSlowMotionData", &UIGiftConfirmationCell::_PowerSlowMotionData)
            .Field("_PowerSpotterData", &UIGiftConfirmationCell::_PowerSpotterData)
            .Field("_dataNow", &UIGiftConfirmationCell::_dataNow);
    }

    void SetData(RewardType type, float num);
    // Opens the information popup of the cell's item next to `obj`; nothing without an item or popup.
    void ShowInfo(Engine::GameObject* obj);
    static constexpr const char* kHighlightLayer = "UI After Particle";
    static void Highlight(Engine::GameObject* obj);
    static void HideHighlight(Engine::GameObject* obj);

    LongItemData* ItemData() const { return _itemData.get(); }
    Engine::UI::Text* AttachmentCount() const { return _attachmentCount.get(); }

private:
    Engine::GameObject* Icon(RewardType type) const;
    LongItemData* Data(RewardType type) const;

    Engine::Ref<Engine::GameObject> _iconCoin;
    Engine::Ref<Engine::GameObject> _iconDiamonds;
    Engine::Ref<Engine::GameObject> _iconEnergy;
    Engine::Ref<Engine::GameObject> _iconSpin;
    Engine::Ref<Engine::GameObject> _iconPowerSlowMotion;
    Engine::Ref<Engine::GameObject> _iconPowerPrecision;
    Engine::Ref<Engine::GameObject> _iconPowerSpotter;
    Engine::Ref<Engine::GameObject> _iconWeapon;
    Engine::Ref<Engine::UI::Text> _attachmentCount;
    Engine::Ref<LongItemData> _dataSoftCurrency;
    Engine::Ref<LongItemData> _dataHardCurrency;
    Engine::Ref<LongItemData> _energyData;
    Engine::Ref<LongItemData> _PowerPrecisionData;
    Engine::Ref<LongItemData> _PowerSlowMotionData;
    Engine::Ref<LongItemData> _PowerSpotterData;
    Engine::Ref<LongItemData> _dataNow;
    Engine::Ref<LongItemData> _itemData;
};

}  // namespace Kestrova::UI::Menus
