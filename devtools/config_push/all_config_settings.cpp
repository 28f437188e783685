#include "devtools/config_push/all_config_settings.hpp"

#include "framework/services/remote_config/remote_config_uploader.hpp"

namespace {

using HVFramework::Services::RemoteConfigUploader;

}  // namespace

const std::vector<AllConfigSettings::Operation>& AllConfigSettings::Operations() {
    static const std::vector<Operation> operations = {
        {"PushWeaponSale", &AllConfigSettings::PushWeaponSale, true},
        {"PushOneTimeOffer", &AllConfigSettings::PushOneTimeOffer, true},
        {"PushVideoBonus", &AllConfigSettings::PushVideoBonus, true},
        {"PushStartupBanner", &AllConfigSettings::PushStartupBanner, true},
        {"PushBuyPanel", &AllConfigSettings::PushBuyPanel, false},
        {"PushDailyObjectives", &AllConfigSettings::PushDailyObjectives, true},
        {"PublishSpecialPage", &AllConfigSettings::PublishSpecialPage, false},
        {"PushPricingTest", &AllConfigSettings::PushPricingTest, true},
        {"PublishConfig", &AllConfigSettings::PublishConfig, true},
    };
    return operations;
}

AllConfigSettings* AllConfigSettings::LoadAsset() { return ModuleData::Load<AllConfigSettings>(); }

void AllConfigSettings::PushWeaponSale() const {
    RemoteConfigUploader::Upload(Store::Offer::WeaponSaleConfig::RemoteKey, _weaponSaleConfig.Json());
}

void AllConfigSettings::PushOneTimeOffer() const {
    RemoteConfigUploader::Upload(Store::Offer::OneTimeOfferConfig::RemoteKey, _oneTimeOfferConfig.Json());
}

void AllConfigSettings::PushVideoBonus() const {
    RemoteConfigUploader::Upload(VideoBonusConfig::RemoteKey, _videoBonusConfig.Json());
}

void AllConfigSettings::PushStartupBanner() const {
    RemoteConfigUploader::Upload(Store::Offer::StartupBanner::StartupBannerConfig::RemoteKey,
                                 _startupBannerConfig.Json());
}

void AllConfigSettings::PushBuyPanel() const {
    RemoteConfigUploader::Upload(Kestrova::UI::Menus::Buy::UIBuyPanel::Config::RemoteKey, _buyPanelConfig.Json());
}

void AllConfigSettings::PushDailyObjectives() const {
    RemoteConfigUploader::Upload(DailyObjective::DailyObjectiveConfig::RemoteKey, _dailyObjectiveConfig.Json());
}

void AllConfigSettings::PublishSpecialPage() const {
    RemoteConfigUploader::Upload(Kestrova::UI::Menus::UISpecialPage::UISpecialPageConfig::RemoteKey,
                                 _speicalPageConfig.Json());
}

void AllConfigSettings::PushPricingTest() const {
    RemoteConfigUploader::Upload(Store::PriceTest::PricingConfig::RemoteSettingKey, _pricingConfig.Json());
}

void AllConfigSettings::PublishConfig() const {
    // The uploader reports every outcome through the log and never throws, so one failure cannot stop
    // the uploads after it.
    PushWeaponSale();
    PushOneTimeOffer();
    PushVideoBonus();
    PushStartupBanner();
    PushBuyPanel();
    PushDailyObjectives();
    PublishSpecialPage();
    PushPricingTest();
}
