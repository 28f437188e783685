#pragma once
// AllConfigSettings: the operator's data asset (content/resources/AllConfigSettings.json) holding one
// settings record of each of eight remotely configured modules, and the operations that publish them to
// the remote configuration through RemoteConfigUploader::Upload. Nothing in the game calls them; the
// command line `config_push` does.
//
// Each record is published under the key constant its own module reads with, so publishing and reading
// cannot disagree. A record the asset leaves out (absent or null) is unset: its JSON text is empty and
// the uploader sends nothing for it. The asset holds records only, never a credential: the uploader signs
// with the operator's settings.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/services/module_data/module_data.hpp"
#include "liveops/objectives/daily_objective_config.hpp"
#include "store/banners/startup_banner_config.hpp"
#include "store/offers/one_time_offer_config.hpp"
#include "store/offers/video_bonus.hpp"
#include "store/offers/weapon_sale_config.hpp"
#include "store/price_test/pricing_config.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "ui/menus/mission/ui_special_page.hpp"

// One authored record that may be left unset.
template <class Record>
struct HeldRecord {
    std::optional<Record> value;

    // The record as the engine's JSON mapping of plain records; empty when unset.
    std::string Json() const { return value ? nlohmann::json(*value).dump() : std::string(); }
};

template <class Record>
void from_json(const nlohmann::json& j, HeldRecord<Record>& record) {
    if (j.is_null())
        record.value.reset();
    else
        record.value = j.get<Record>();
}

class AllConfigSettings : public HVFramework::Services::ModuleData {
public:
    // One publish operation as the operator runs it.
    struct Operation {
        const char* name;
        void (AllConfigSettings::*run)() const;
        bool offeredAlone;
    };
    // The nine operations, PublishConfig last.
    static const std::vector<Operation>& Operations();

    // The asset from the resources, or nullptr (the resources log why).
    static AllConfigSettings* LoadAsset();

    void PushWeaponSale() const;
    void PushOneTimeOffer() const;
    void PushVideoBonus() const;
    void PushStartupBanner() const;
    void PushBuyPanel() const;
    void PushDailyObjectives() const;
    void PublishSpecialPage() const;
    void PushPricingTest() const;
    // The eight in order: weapon sale, one-time offer, video bonus, startup banner, buy panel, daily
    // objectives, special page, pricing test; each upload is independent of the ones before it.
    void PublishConfig() const;

    HeldRecord<Store::Offer::WeaponSaleConfig> _weaponSaleConfig;
    HeldRecord<Store::Offer::OneTimeOfferConfig> _oneTimeOfferConfig;
    HeldRecord<VideoBonusConfig> _videoBonusConfig;
    HeldRecord<Store::Offer::StartupBanner::StartupBannerConfig> _startupBannerConfig;
    HeldRecord<Kestrova::UI::Menus::Buy::UIBuyPanel::Config> _buyPanelConfig;
    HeldRecord<DailyObjective::DailyObjectiveConfig> _dailyObjectiveConfig;
    HeldRecord<Kestrova::UI::Menus::UISpecialPage::UISpecialPageConfig> _speicalPageConfig;
    HeldRecord<Store::PriceTest::PricingConfig> _pricingConfig;

    static void Reflect(auto& t) {
        t.Field("_weaponSaleConfig", &AllConfigSettings::_weaponSaleConfig)
            .Field("_oneTimeOfferConfig", &AllConfigSettings::_oneTimeOfferConfig)
            .Field("_videoBonusConfig", &AllConfigSettings::_videoBonusConfig)
            .Field("_startupBannerConfig", &AllConfigSettings::_startupBannerConfig)
            .Field("_buyPanelConfig", &AllConfigSettings::_buyPanelConfig)
            .Field("_dailyObjectiveConfig", &AllConfigSettings::_dailyObjectiveConfig)
            .Field("_speicalPageConfig", &AllConfigSettings::_speicalPageConfig)
            .Field("_pricingConfig", &AllConfigSettings::_pricingConfig);
    }
};
