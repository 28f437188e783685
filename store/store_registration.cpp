/*
 * Makes the store's types known to the engine's type registry, each under a string name, and gives
 * the app side the factories it needs from the store. Everything happens in one function that
 * takes nothing, returns nothing and checks nothing. It registers the types one by one, lets the
 * ads module add its own, passes on two maker functions, and ends with the startup-banner
 * registration. A maker's body runs only when someone calls it, not at the point where it is
 * handed over. The registered names are separate literals, so renaming a class does not change the
 * name it is registered under.
 */
#include "engine/core/type_builder.hpp"
#include "game/state/app/app.hpp"
#include "game/state/startup/app_initializer.hpp"
#include "services/ads/control.hpp"
#include "store/banners/startup_banner_registration.hpp"
#include "store/buy_item_iap.hpp"
#include "store/finish_level_reward_video_interactor.hpp"
#include "store/iap/iap.hpp"
#include "store/iap/iap_processing.hpp"
#include "store/offers/offers.hpp"
#include "store/offers/ui/one_time_offer_selector.hpp"
#include "store/offers/ui/ui_one_time_offer_popup.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"
#include "store/piggy_bank/ui/ui_piggy_bank_card.hpp"
#include "store/piggy_bank/ui/ui_piggy_bank_end_screen.hpp"
#include "store/piggy_bank/ui/ui_piggy_bank_popup.hpp"
#include "store/price_test/pricing_test.hpp"
#include "store/store.hpp"
#include "store/ui/buy/ui_buy_confirmation.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "store/ui/ui_buy_not_enough_currency.hpp"
#include "store/ui/ui_buy_thanks.hpp"
#include "store/ui/ui_not_enough_energy.hpp"
#include "store/ui/ui_no_ads_popup.hpp"
#include "store/ui/ui_free_video_popup.hpp"
#include "store/ui/ui_video_bonus_popup.hpp"
#include "store/ui/packages/best_sale_goods_manager.hpp"
#include "store/ui/packages/packages_neighbours.hpp"
#include "store/ui/packages/ui_package_goods_info_window.hpp"
#include "store/ui/packages/ui_packages.hpp"
#include "store/ui/packages/ui_store_item_pack.hpp"
#include "store/ui/shop/ui_sale_weapon_animation.hpp"
#include "store/ui/shop/ui_shopping_mall_window.hpp"
#include "store/ui/shop/ui_weapon_category.hpp"
#include "store/ui/shop/ui_weapon_sales_pin.hpp"
#include "store/ui_buy_weapon_thanks.hpp"

namespace Store {

void RegisterStoreTypes() {
    // The string is the registered name and is not derived from the C++ type. Some names follow
    // the namespace path with dots, as this one does, while others, such as "IapProcessing" on the
    // next line, are bare. Keep the exact spelling when moving a class to another namespace,
    // because a lookup by the old name would not match a changed string.
    Engine::RegisterType<Store>("Store.Store");
    Engine::RegisterType<IapProcessing>("IapProcessing");
    Engine::RegisterType<IAPAnalytics>("IAPAnalytics");
    // The leading :: selects the Offers of the global namespace; without it the name lookup would
    // start inside Store.
    Engine::RegisterType<::Offers>("Offers");
    Engine::RegisterType<Offer::UIOneTimeOfferPopup>("Store.Offer.UIOneTimeOfferPopup");
    Engine::RegisterType<Offer::UIOneTimeOfferSelector>("Store.Offer.UIOneTimeOfferSelector");
    Engine::RegisterType<Offer::OneTimeOfferSelector>("Store.Offer.OneTimeOfferSelector");
    Engine::RegisterType<FinishLevelRewardVideoInteractor>("FinishLevelRewardVideoInteractor");
    Engine::RegisterType<BuyItemIap>("Store.BuyItemIap");
    Engine::RegisterType<Kestrova::UI::Menus::UIBuyThanks>("Kestrova.UI.Menus.UIBuyThanks");
    Engine::RegisterType<Kestrova::UI::Menus::UIBuyWeaponThanks>("Kestrova.UI.Menus.UIBuyWeaponThanks");
    Engine::RegisterType<Kestrova::UI::Menus::UIBuyNotEnoughCurrency>("Kestrova.UI.Menus.UIBuyNotEnoughCurrency");
    Engine::RegisterType<Kestrova::UI::Menus::Buy::UIBuyPanel>("Kestrova.UI.Menus.Buy.UIBuyPanel");
    Engine::RegisterType<Kestrova::UI::Menus::Buy::UIBuyConfirmation>("Kestrova.UI.Menus.Buy.UIBuyConfirmation");
    Engine::RegisterType<Kestrova::UI::Menus::UIVideoBonusPopup>("Kestrova.UI.Menus.UIVideoBonusPopup");
    Engine::RegisterType<Kestrova::UI::Menus::UINotEnoughEnergy>("Kestrova.UI.Menus.UINotEnoughEnergy");
    // PiggyBank is found relative to the enclosing Store namespace, so the C++ name needs no
    // prefix, while the string has to spell out the whole path.
    Engine::RegisterType<PiggyBank::PiggyBankIndicator>("Store.PiggyBank.PiggyBankIndicator");
    Engine::RegisterType<PiggyBank::PiggyBankStoreItemData>("Store.PiggyBank.PiggyBankStoreItemData");
    Engine::RegisterType<Kestrova::UI::Menus::UIStoreItemPack>("Kestrova.UI.Menus.UIStoreItemPack");
    Engine::RegisterType<Kestrova::UI::Menus::UIPackagesConfig>("Kestrova.UI.Menus.UIPackagesConfig");
    Engine::RegisterType<Kestrova::UI::Menus::BestSaleGoodsManager>("Kestrova.UI.Menus.BestSaleGoodsManager");
    Engine::RegisterType<Kestrova::UI::Menus::UIPackages>("Kestrova.UI.Menus.UIPackages");
    Engine::RegisterType<Kestrova::UI::Menus::UIPackagesCatagory>("Kestrova.UI.Menus.UIPackagesCatagory");
    Engine::RegisterType<Kestrova::UI::Menus::UIPackageItemsWindow>("Kestrova.UI.Menus.UIPackageItemsWindow");
    Engine::RegisterType<Kestrova::UI::Menus::UIPackageGoodsInfoWindow>("Kestrova.UI.Menus.UIPackageGoodsInfoWindow");
    Engine::RegisterType<Kestrova::UI::Menus::UIGoodsInfoPin>("Kestrova.UI.Menus.UIGoodsInfoPin");
    Engine::RegisterType<Kestrova::UI::Menus::UIShoppingMallWindow>("Kestrova.UI.Menus.UIShoppingMallWindow");
    Engine::RegisterType<Kestrova::UI::Menus::UIWeaponSalesPin>("Kestrova.UI.Menus.UIWeaponSalesPin");
    Engine::RegisterType<Kestrova::UI::Menus::UISaleWeaponAnimation>("Kestrova.UI.Menus.UISaleWeaponAnimation");
    Engine::RegisterType<Kestrova::UI::Menus::UIWeaponCategory>("Kestrova.UI.Menus.UIWeaponCategory");
    Engine::RegisterType<Kestrova::UI::Menus::UINoAdsPopup>("Kestrova.UI.Menus.UINoAdsPopup");
    Engine::RegisterType<Kestrova::UI::Menus::UIFreeVideoPopUp>("Kestrova.UI.Menus.UIFreeVideoPopUp");
    Engine::RegisterType<PiggyBank::UIPiggyBankCard>("Store.PiggyBank.UIPiggyBankCard");
    Engine::RegisterType<PiggyBank::UIPiggyBankEndScreen>("Store.PiggyBank.UIPiggyBankEndScreen");
    Engine::RegisterType<PiggyBank::UIPiggyBankPopup>("Store.PiggyBank.UIPiggyBankPopup");
    // The ads types are listed by their own module; calling it here means that one call of this
    // function covers them too.
    HVFramework::Services::AdsModule::RegisterAdsTypes();
    // Passing a lambda lets the app side obtain a PricingTest without naming the class. It
    // captures nothing, so it stays valid after this function returns, and each call makes a new
    // object under shared ownership.
    App::SetPricingTestMaker([] { return std::make_shared<PriceTest::PricingTest>(); });
    // This maker returns nothing: it only triggers IAP::Create, so its caller gets no object back.
    AppInitializer::SetPurchaseBridgeMaker([] { IAP::Create(); });
    Offer::StartupBanner::RegisterStartupBannerTypes();
}

}  // namespace Store
