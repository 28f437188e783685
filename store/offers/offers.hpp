#pragma once
// Offers: the hub's offer holder ("Offers" on the hub's template, `App::Offers()`). It creates each offer
// on first read, starts the sessions of its session offers at its start and on every resume and ends
// them on every pause (list order: the one-time offer, the in-game offer, the weapon sale, the video
// bonus), keeps the records of the first three under "OneTimeOffer", "WeaponInGameOffer" and
// "WeaponSale" (the video bonus lasts one run), drives the sale each frame, and answers the menus, the
// bundle catalogue and the mission's end flows. The tournament-mode twin and the placeholder offer are neither started nor saved.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/state/app/hub_managers.hpp"
#include "store/offers/i_offer.hpp"
#include "store/offers/offer_card.hpp"
#include "store/offers/one_time_offer.hpp"
#include "store/offers/video_bonus.hpp"
#include "store/offers/weapon_sale.hpp"
#include "store/offers/weapon_in_game_offer.hpp"
#include "store/offers/zevad_ere_one_time_offer.hpp"

class Offers final : public Engine::Behaviour, public Hub::IOffers, public Mission::IOneTimeOffer {
public:
    template <class T>
    using OfferCard = OffersDetail::OfferCard<T>;

    enum class SaveTag : int32_t {
        OneTimeOffer = 0,
        ZevadEreOneTimeOffer = 1,
        WeaponSale = 2,
        WeaponInGameOffer = 3,
        ZevadEreThompsonOffer = 4
    };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::OneTimeOffer, std::string_view("OneTimeOffer")},
                          std::pair{SaveTag::ZevadEreOneTimeOffer, std::string_view("ZevadEreOneTimeOffer")},
                          std::pair{SaveTag::WeaponSale, std::string_view("WeaponSale")},
                          std::pair{SaveTag::WeaponInGameOffer, std::string_view("WeaponInGameOffer")},
                          std::pair{SaveTag::ZevadEreThompsonOffer, std::string_view("ZevadEreThompsonOffer")}};
    }

    // The offers, each created on first read.
    Store::Offer::OneTimeOffer& OneTimeOffer();
    Store::Offer::WeaponInGameOffer& WeaponInGameOffer();
    ::ZevadEreOneTimeOffer& ZevadEreOneTimeOffer();
    ::ZevadEreThompsonOffer& WoroldOpsThomsonOffer();
    ::PowerupOffer& PowerupOffer();
    Store::Offer::WeaponSale& WeaponSale();
    ::VedioBonus& VedioBonus();
    // The authored sale record, the built-in default of the "WeaponSale" section.
    const Store::Offer::WeaponSaleConfig& WeaponSaleConfig() const { return _weaponSaleConfig; }
    // The session offers in list order, built once on first use.
    const std::vector<IOffer*>& CurrentOffers();

    // Hub::IOffers
    WeaponDatas::WeaponData* BestDiscountWeapon() const override {
        return _weaponSale ? _weaponSale->GetBestDiscountWeapon() : nullptr;
    }
    WeaponDatas::WeaponData* OneTimeOfferWeapon() const override;
    WeaponDatas::WeaponData* WeaponOneTimeOffer() override { return OneTimeOffer().WeaponOneTimeOffer(); }
    // False until the sale exists; then whether it has promotions or a sale.
    bool HasPromotion() const override { return _weaponSale && (_weaponSale->HasPromotion() || _weaponSale->HasSale()); }
    // The earliest expiry among the valid promotions; the smallest date (year 1) without one.
    System::DateTime MinExpireTime() const override;
    System::DateTime NextWeaponSaleTime() const override {
        return _weaponSale ? _weaponSale->NextSaleGenerationTime() : System::DateTime();
    }
    // The video bonus's gift when one is due and a rewarded video is ready (a new draw each call).
    std::optional<VideoGift> VedioBonusGift() const override;
    WeaponDatas::WeaponData* OverrideArsenalOffer() const override;
    void SetOverrideArsenalOffer(WeaponDatas::WeaponData* weapon) override { OneTimeOffer().SetOverrideArsenalOffer(weapon); }
    WeaponDatas::WeaponData* InGameOfferWeapon() const override;
    // Mission::IOneTimeOffer: the new-region offer after a won mission.
    WeaponDatas::WeaponData* WeaponNewRegionOffer() override { return OneTimeOffer().WeaponNewRegionOffer(); }
    WeaponDatas::WeaponData* ZevadEreWeaponOneTimeOffer() { return ZevadEreOneTimeOffer().WeaponOneTimeOffer(); }

    static std::string NofiticationAnalysticId() { return "NotifyStoreOffer"; }
    static std::string NotificationTitle();
    static std::string NotificationMessage();
    std::string OfferNotificationTitle() const override { return NotificationTitle(); }
    std::string OfferNotificationMessage() const override { return NotificationMessage(); }
    std::string OfferNotificationAnalyticsId() const override { return NofiticationAnalysticId(); }

    // After `time` seconds (scaled), DisableThompsonOffer by name.
    void ScheduleThompsonDisable(float time) { Invoke("DisableThompsonOffer", time); }
    void DisableThompsonOffer() { WoroldOpsThomsonOffer().DisableOffer(); }

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    static void Reflect(auto& t) {
        t.Field("_weaponSaleConfig", &Offers::_weaponSaleConfig);
        t.Method("DisableThompsonOffer", &Offers::DisableThompsonOffer);
    }

private:
    std::unique_ptr<Store::Offer::OneTimeOffer> _oneTimeOffer;
    std::unique_ptr<::ZevadEreOneTimeOffer> _zevadEreTimeOffer;
    std::unique_ptr<Store::Offer::WeaponInGameOffer> _weaponInGameOffer;
    std::unique_ptr<Store::Offer::WeaponSale> _weaponSale;
    std::unique_ptr<::PowerupOffer> _powerupOffer;
    std::unique_ptr<::VedioBonus> _videoBonus;
    std::unique_ptr<::ZevadEreThompsonOffer> _thompsonOffer;
    std::vector<IOffer*> _currentOffers;
    bool _currentOffersBuilt = false;
    Store::Offer::WeaponSaleConfig _weaponSaleConfig;
};
