#pragma once
// What the packages windows, the shop window and the not-enough popup ask of menu parts that live above
// the store (the menus' scrollers and page markers, the item-info bubble "ShopItemInfoPopup", the friends
// window), and the shop window's face the goods pins open. Each
// part answers its face on its own component; an authored reference whose component answers no face is
// skipped, as an absent one is.
#include <functional>
#include <string>

#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "services/facebook/ui/ui_friends_menu.hpp"

namespace WeaponDatas {
class WeaponData;
}

namespace Kestrova::UI::Menus {

// The tab strip's centring scroller (`UIScrollToMiddle`).
class IPackagesStripScroller {
public:
    virtual ~IPackagesStripScroller() = default;
    // Starts centring the strip on item `num` (1-based).
    virtual void Click(int num) = 0;
    // The handler raised with an item index when a drag by the player ends on an item; none clears it.
    virtual void SetPackagesChoiceMove(std::function<void(int)> handler) = 0;
};

// A paged snap scroller (`ScrollRectCenter`): how many items it shows at once, and its pages.
class IPageCenterScroller {
public:
    virtual ~IPageCenterScroller() = default;
    virtual int ShowNum() const = 0;
    // Starts centring the page and makes it the centred one; -1 and pages past the last are ignored.
    virtual void SetTargetIndex(int page) = 0;
    virtual int CurCenterChildIndex() const = 0;
    // Recomputes the page positions from the content's layout (after items came or went).
    virtual void ResetChildPos() = 0;
    // The handler raised when a swipe by the player ends on a page; none clears it.
    virtual void SetOnSalePageChanged(std::function<void()> handler) = 0;
};

// The item-info bubble placed next to a tapped item.
class IItemInfoBubble {
public:
    virtual ~IItemInfoBubble() = default;
    // Shows the title and description next to the position; `closed` runs once when the bubble closes.
    virtual void ShowItemInfo(const std::string& title, const std::string& description, Engine::Vector3 position,
                              std::function<void()> closed) = 0;
};

// The shop window's best-sale weapon view: opens the arsenal on the weapon (`UIShoppingMallWindow`).
class IBestSaleWeaponView {
public:
    virtual ~IBestSaleWeaponView() = default;
    virtual void ShowBestSaleWeapon(WeaponDatas::WeaponData* weapon) = 0;
};

// A page marker under a carousel (`UIRegionSmallItem`): its on or its off look.
class IPageMarker {
public:
    virtual ~IPageMarker() = default;
    virtual void SetValue(bool on) = 0;
};

// The piggy-bank card the goods window shows the bank's contents for (`Store::PiggyBank::UIPiggyBankCard`
// answers it).
class IPiggyBankCardView {
public:
    virtual ~IPiggyBankCardView() = default;
    // The localization key of the card's title.
    virtual std::string TitleKey() const = 0;
};

}  // namespace Kestrova::UI::Menus
