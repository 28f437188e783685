#pragma once
// The packages screen: a strip of category tabs (soft-currency packs, hard-currency packs, special offers,
// consumables), one page of store cards per tab, a rewarded-video button giving a small free amount of the
// current currency, and the player's power-up counts on the consumables tab.
//
// Kestrova::UI::Menus::UIPackagesCatagory (one tab): "_packageItemWindow", "_category", "_toggle", "_name",
// "_graphy", "_inActiveColor", "_middleScroll" (an IPackagesStripScroller), "num" (1-based).
// Kestrova::UI::Menus::UIPackageItemsWindow (one page): "_leftArrow", "_rightArrow", "_currencyGrid" (its
// children are store cards), "_offSetArrow" (23), "_scrollCenter" (an IPageCenterScroller), "_topLeft",
// "_bottomRight", "_gamesItemList" (the horizontal scroll view).
// Kestrova::UI::Menus::UIPackages (window): "_menus" (an IMenuNavigator), "_packageScreen", "catagoryList",
// "_WatchVideoButton", "_videoKey", "_videoText", "_freeKey", "_freeText", "_giftPopup" (an IRewardPopup),
// "_scroller" (an IPackagesStripScroller), "_rmbPage", "_goldPage", "_SpecialOfferPage", "_PropPage",
// "_grayMaterial", "_buttonLine", "_packageNum1" to "_packageNum3", "_powerUpDoubleHurt",
// "_powerUpAimAssit", "_powerUpSlowerTime", "_powerUpPanel", "_adWallPanel", "_freeDiamondNum" (1),
// "_freeCoinNum" (500), "_currentType" (HardCurrency).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/player/powerups/powerup_control.hpp"

namespace Kestrova::UI::Menus {

enum class Catagory : int32_t { None = 0, SoftCurrency = 1, HardCurrency = 2, SpecialOffer = 3, Prop = 4 };
enum class PackageType : int32_t { piggy = 0, package = 1 };

class UIPackageItemsWindow : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_leftArrow", &UIPackageItemsWindow::_leftArrow)
            .Field("_rightArrow", &UIPackageItemsWindow::_rightArrow)
            .Field("_currencyGrid", &UIPackageItemsWindow::_currencyGrid)
            .Field("_offSetArrow", &UIPackageItemsWindow::_offSetArrow)
            .Field("_scrollCenter", &UIPackageItemsWindow::_scrollCenter)
            .Field("_topLeft", &UIPackageItemsWindow::_topLeft)
            .Field("_bottomRight", &UIPackageItemsWindow::_bottomRight)
            .Field("_gamesItemList", &UIPackageItemsWindow::_gamesItemList);
    }

    // Activates or deactivates the page and puts its scroll bar back to 0.
    void Show(bool visible);
    // Counts, in grid order, the cards whose pack's first currency entry grants less than the shortage,
    // no further than the cards the page shows at once.
    void SetPopularGoods(int64_t shortage);
    int32_t MostPopularCoin() const { return _mostPopularCoin; }
    // The arrows follow the scroll value while the grid holds more than 3 cards.
    void Update() override;

    Engine::Ref<Engine::GameObject> _leftArrow, _rightArrow, _currencyGrid;
    float _offSetArrow = 23;
    Engine::Ref<Engine::Component> _scrollCenter;
    Engine::Ref<Engine::GameObject> _topLeft, _bottomRight;
    Engine::Ref<Engine::UI::ScrollRect> _gamesItemList;

private:
    int32_t _mostPopularCoin = 0;
};

class UIPackagesCatagory : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_packageItemWindow", &UIPackagesCatagory::_packageItemWindow)
            .Field("_category", &UIPackagesCatagory::_category)
            .Field("_toggle", &UIPackagesCatagory::_toggle)
            .Field("_name", &UIPackagesCatagory::_name)
            .Field("_graphy", &UIPackagesCatagory::_graphy)
            .Field("_inActiveColor", &UIPackagesCatagory::_inActiveColor)
            .Field("_middleScroll", &UIPackagesCatagory::_middleScroll)
            .Field("num", &UIPackagesCatagory::num);
    }

    bool Value() const { return _toggle && _toggle->isOn(); }
    // Sets the toggle without raising its change, then refreshes the tab's look.
    void SetValue(bool on);
    Catagory GetCatagory() const { return _category; }
    UIPackageItemsWindow* PackageItemWindow() const { return _packageItemWindow.get(); }
    Engine::UI::Toggle* Toggle() const { return _toggle.get(); }
    void SetToggle(Engine::UI::Toggle* toggle) { _toggle.Reset(toggle); }
    // Centres the strip on this tab.
    void Test();

    Engine::Ref<UIPackageItemsWindow> _packageItemWindow;
    Catagory _category = Catagory::None;
    Engine::Ref<Engine::UI::Toggle> _toggle;
    Engine::Ref<Engine::UI::Text> _name;
    Engine::Ref<Engine::GameObject> _graphy;
    Engine::Color _inActiveColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Ref<Engine::Component> _middleScroll;
    int32_t num = 1;
};

class UIPackages : public HVFramework::Menu::UIWindow {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_menus", &UIPackages::_menus)
            .Field("_packageScreen", &UIPackages::_packageScreen)
            .Field("catagoryList", &UIPackages::catagoryList)
            .Field("_WatchVideoButton", &UIPackages::_WatchVideoButton)
            .Field("_videoKey", &UIPackages::_videoKey)
            .Field("_videoText", &UIPackages::_videoText)
            .Field("_freeKey", &UIPackages::_freeKey)
            .Field("_freeText", &UIPackages::_freeText)
            .Field("_giftPopup", &UIPackages::_giftPopup)
            .Field("_scroller", &UIPackages::_scroller)
            .Field("_rmbPage", &UIPackages::_rmbPage)
            .Field("_goldPage", &UIPackages::_goldPage)
            .Field("_SpecialOfferPage", &UIPackages::_SpecialOfferPage)
            .Field("_PropPage", &UIPackages::_PropPage)
            .Field("_grayMaterial", &UIPackages::_grayMaterial)
            .Field("_buttonLine", &UIPackages::_buttonLine)
            .Field("_packageNum1", &UIPackages::_packageNum1)
            .Field("_packageNum2", &UIPackages::_packageNum2)
            .Field("_packageNum3", &UIPackages::_packageNum3)
            .Field("_powerUpDoubleHurt", &UIPackages::_powerUpDoubleHurt)
            .Field("_powerUpAimAssit", &UIPackages::_powerUpAimAssit)
            .Field("_powerUpSlowerTime", &UIPackages::_powerUpSlowerTime)
            .Field("_powerUpPanel", &UIPackages::_powerUpPanel)
            .Field("_adWallPanel", &UIPackages::_adWallPanel)
            .Field("_freeDiamondNum", &UIPackages::_freeDiamondNum)
            .Field("_freeCoinNum", &UIPackages::_freeCoinNum)
            .Field("_currentType", &UIPackages::_currentType);
        t.Method("WatchVideo", &UIPackages::WatchVideo)
            .Method("OpenRmbPackage", &UIPackages::OpenRmbPackage)
            .Method("OpenGoldPackage", &UIPackages::OpenGoldPackage);
    }

    // Sets the category (no refresh: the window refreshes when enabled) and shows the packages screen.
    void OpenRmbPackage();
    void OpenGoldPackage();
    // The video button: a rewarded video at "Shop" gives the free amount of the current tab's currency.
    virtual void WatchVideo();
    // Greys the button line and sets the button's interactability by whether a video can show; the labels.
    virtual void UpdateVideoBtn();
    // A tab's toggle changed.
    void OnToggleChanged(UIPackagesCatagory* tab);
    void UpdateUI();
    Catagory CurrentType() const { return _currentType; }
    void SetCurrentType(Catagory type) { _currentType = type; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Component> _menus, _packageScreen;
    std::vector<Engine::Ref<UIPackagesCatagory>> catagoryList;
    Engine::Ref<Engine::UI::Button> _WatchVideoButton;
    std::string _videoKey;
    Engine::Ref<Engine::UI::Text> _videoText;
    std::string _freeKey;
    Engine::Ref<Engine::UI::Text> _freeText;
    Engine::Ref<Engine::Component> _giftPopup, _scroller;
    Engine::Ref<UIPackageItemsWindow> _rmbPage, _goldPage, _SpecialOfferPage, _PropPage;
    std::string _grayMaterial;
    Engine::Ref<Engine::UI::Image> _buttonLine;
    Engine::Ref<Engine::UI::Text> _packageNum1, _packageNum2, _packageNum3;
    Engine::Ref<Player::Powerup::PowerupData> _powerUpDoubleHurt, _powerUpAimAssit, _powerUpSlowerTime;
    Engine::Ref<Engine::GameObject> _powerUpPanel, _adWallPanel;
    int32_t _freeDiamondNum = 1;
    int32_t _freeCoinNum = 500;
    Catagory _currentType = Catagory::HardCurrency;

private:
    void ShowPackageScreen(Catagory type);
    void SetVideoLine(bool canShow);

    bool _isfirstSound = false;
    std::vector<Engine::Connection> _toggleHooks, _amountHooks;
    Engine::Connection _videoHook;
};

}  // namespace Kestrova::UI::Menus
