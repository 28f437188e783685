#pragma once
// The package goods window: what one pack (or the piggy bank) contains, pin by pin, beside the buy panel
// and a strip of the pack cards.
//
// Kestrova::UI::Menus::UIGoodsInfoPin (one entry): "_shoppingMall" (an IBestSaleWeaponView),
// "_goodsBgIcon", "_mount", "_icon", "_weaponIcon", "_plusIcon", "_modPopup" (an IItemInfoBubble),
// "_bigBgValue" (520), "_smallBgValue" (187), "_regionNum", "_weaponName", "_regionObject", "_regionPass",
// "_bigBg", "_smallBg" (sprite names); the amount group is "_mount"'s object, the name group
// "_weaponName"'s. "_button" is wired to ShowInfo.
// Kestrova::UI::Menus::UIPackageGoodsInfoWindow (window): "_piggerBankObject", "_titleName", "_goodsGrid",
// "_goodsItem" (pin template), "_packageGrid" (the strip's card objects), "_buyButton" (wired to BuyPack),
// "_leftArrow", "_rightArrow", "_pigPic", "_buyPanel", "_tweenFromPositionY", "_tweenToPositionY",
// "_sizeFitter", "_regionRect", "_goodInfoLsit", "_gamesItemList", "_leftBottomArrow", "_rightBottomArrow",
// "_originPack" (a store card), "_originPig" (the piggy-bank card, an IPiggyBankCardView), "_nowType".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "store/ui/packages/ui_packages.hpp"
#include "store/ui/packages/ui_store_item_pack.hpp"

namespace WeaponDatas {
class WeaponData;
}

namespace Kestrova::UI::Menus {

class UIGoodsInfoPin : public Engine::Behaviour {
public:
    static constexpr float PinHeight = 293;
    static constexpr const char* HighlightLayer = "UI After Particle";

    static void Reflect(auto& t) {
        t.Field("_shoppingMall", &UIGoodsInfoPin::_shoppingMall)
            .Field("_goodsBgIcon", &UIGoodsInfoPin::_goodsBgIcon)
            .Field("_mount", &UIGoodsInfoPin::_mount)
            .Field("_icon", &UIGoodsInfoPin::_icon)
            .Field("_weaponIcon", &UIGoodsInfoPin::_weaponIcon)
            .Field("_plusIcon", &UIGoodsInfoPin::_plusIcon)
            .Field("_modPopup", &UIGoodsInfoPin::_modPopup)
            .Field("_bigBgValue", &UIGoodsInfoPin::_bigBgValue)
            .Field("_smallBgValue", &UIGoodsInfoPin::_smallBgValue)
            .Field("_regionNum", &UIGoodsInfoPin::_regionNum)
            .Field("_weaponName", &UIGoodsInfoPin::_weaponName)
            .Field("_regionObject", &UIGoodsInfoPin::_regionObject)
            .Field("_regionPass", &UIGoodsInfoPin::_regionPass)
            .Field("_bigBg", &UIGoodsInfoPin::_bigBg)
            .Field("_smallBg", &UIGoodsInfoPin::_smallBg)
            .Field("_button", &UIGoodsInfoPin::_button);
    }

    // Keeps the entry and shows it: a weapon on the big background with its tier, anything else on the
    // small one with its amount. The plus sign shows unless this is the last pin.
    void Show(const Store::StoreItemPackData::PackItem& entry, bool isLast);
    // The pin's button: a weapon opens the shop's best-sale weapon view; anything else the item bubble.
    void ShowInfo(Engine::GameObject* pin);
    void Click(WeaponDatas::WeaponData* weapon);
    static void Highlight(Engine::GameObject* pin);
    static void HideHighlight(Engine::GameObject* pin);
    const Store::StoreItemPackData::PackItem& ItemData() const { return _itemData; }

    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Component> _shoppingMall;
    Engine::Ref<Engine::UI::Image> _goodsBgIcon;
    Engine::Ref<Engine::UI::Text> _mount;
    Engine::Ref<Engine::UI::Image> _icon, _weaponIcon;
    Engine::Ref<Engine::GameObject> _plusIcon;
    Engine::Ref<Engine::Component> _modPopup;
    float _bigBgValue = 520;
    float _smallBgValue = 187;
    Engine::Ref<Engine::UI::Text> _regionNum, _weaponName;
    Engine::Ref<Engine::GameObject> _regionObject, _regionPass;
    std::string _bigBg, _smallBg;
    Engine::Ref<Engine::UI::Button> _button;

private:
    Store::StoreItemPackData::PackItem _itemData;
    Engine::Connection _buttonHook;
};

class UIPackageGoodsInfoWindow : public HVFramework::Menu::UIWindow {
public:
    static constexpr float PinGap = 54;

    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_piggerBankObject", &UIPackageGoodsInfoWindow::_piggerBankObject)
            .Field("_titleName", &UIPackageGoodsInfoWindow::_titleName)
            .Field("_goodsGrid", &UIPackageGoodsInfoWindow::_goodsGrid)
            .Field("_goodsItem", &UIPackageGoodsInfoWindow::_goodsItem)
            .Field("_packageGrid", &UIPackageGoodsInfoWindow::_packageGrid)
            .Field("_buyButton", &UIPackageGoodsInfoWindow::_buyButton)
            .Field("_goldMoney", &UIPackageGoodsInfoWindow::_goldMoney)
            .Field("_refGoldMoney", &UIPackageGoodsInfoWindow::_refGoldMoney)
            .Field("_leftArrow", &UIPackageGoodsInfoWindow::_leftArrow)
            .Field("_rightArrow", &UIPackageGoodsInfoWindow::_rightArrow)
            .Field("_pigPic", &UIPackageGoodsInfoWindow::_pigPic)
            .Field("_buyPanel", &UIPackageGoodsInfoWindow::_buyPanel)
            .Field("_tweenFromPositionY", &UIPackageGoodsInfoWindow::_tweenFromPositionY)
            .Field("_tweenToPositionY", &UIPackageGoodsInfoWindow::_tweenToPositionY)
            .Field("_sizeFitter", &UIPackageGoodsInfoWindow::_sizeFitter)
            .Field("_regionRect", &UIPackageGoodsInfoWindow::_regionRect)
            .Field("_goodInfoLsit", &UIPackageGoodsInfoWindow::_goodInfoLsit)
            .Field("_gamesItemList", &UIPackageGoodsInfoWindow::_gamesItemList)
            .Field("_leftBottomArrow", &UIPackageGoodsInfoWindow::_leftBottomArrow)
            .Field("_rightBottomArrow", &UIPackageGoodsInfoWindow::_rightBottomArrow)
            .Field("_originPack", &UIPackageGoodsInfoWindow::_originPack)
            .Field("_originPig", &UIPackageGoodsInfoWindow::_originPig)
            .Field("_nowType", &UIPackageGoodsInfoWindow::_nowType);
    }

    // A store card was chosen: the panel is bound to its pack (its reference as alternative) and the pins
    // show the pack.
    void OnClick(UIStoreItemPack* card);
    // The piggy-bank card was chosen: the panel is bound to the bank's current tier, one pin shows what
    // the bank holds.
    void OnClickPig(Engine::Component* card);
    // The buy button: the panel's real-money buy.
    void BuyPack();
    void UpdateUI(Store::StoreItemPackData* pack);
    PackageType NowType() const { return _nowType; }
    void SetNowType(PackageType type) { _nowType = type; }
    // The pins, in the grid's order (inactive ones too).
    std::vector<UIGoodsInfoPin*> Pins() const;
    int32_t GoodInfoAmount() const { return _goodInfoAmout; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    Engine::Ref<Engine::GameObject> _piggerBankObject;
    Engine::Ref<Engine::UI::Text> _titleName;
    Engine::Ref<Engine::GameObject> _goodsGrid, _goodsItem;
    std::vector<Engine::Ref<Engine::GameObject>> _packageGrid;
    Engine::Ref<Engine::UI::Button> _buyButton;
    Engine::Ref<Engine::UI::Text> _goldMoney, _refGoldMoney;
    Engine::Ref<Engine::GameObject> _leftArrow, _rightArrow, _pigPic;
    Engine::Ref<Buy::UIBuyPanel> _buyPanel;
    float _tweenFromPositionY = 0, _tweenToPositionY = 20;
    Engine::Ref<Engine::UI::ContentSizeFitter> _sizeFitter;
    Engine::Ref<Engine::RectTransform> _regionRect;
    Engine::Ref<Engine::UI::ScrollRect> _goodInfoLsit, _gamesItemList;
    Engine::Ref<Engine::GameObject> _leftBottomArrow, _rightBottomArrow;
    Engine::Ref<UIStoreItemPack> _originPack;
    Engine::Ref<Engine::Component> _originPig;
    PackageType _nowType = PackageType::package;

private:
    void ResetPinArea();
    void CardTween();
    void ShowEntries(const std::vector<Store::StoreItemPackData::PackItem>& entries);
    bool PinsOverflow() const;

    Engine::Ref<Engine::GameObject> _onClickItem;
    int32_t _goodInfoAmout = 0;
    bool _gamesShowArrow = false;
    float _tweenSpeed = 10;
    Engine::Connection _buyHook;
};

}  // namespace Kestrova::UI::Menus
