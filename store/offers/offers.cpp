/*
 * Builds each offer the first time a non-const accessor asks for it and passes the scene
 * callbacks, saving and loading on to the offers. The const getters test the owning pointer
 * instead, so a menu read gives null, the smallest date or no gift while an offer does not exist.
 * Start connects the session offers, pause and resume switch their sessions, and OnDestroy
 * disconnects them. Loading and saving go through the creating accessors, so either one can bring
 * an offer into being before Start.
 */
#include "store/offers/offers.hpp"

#include "engine/localization/localization.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/app/app.hpp"

Store::Offer::OneTimeOffer& Offers::OneTimeOffer() {
    if (!_oneTimeOffer) _oneTimeOffer = std::make_unique<Store::Offer::OneTimeOffer>();
    return *_oneTimeOffer;
}

Store::Offer::WeaponInGameOffer& Offers::WeaponInGameOffer() {
    if (!_weaponInGameOffer) _weaponInGameOffer = std::make_unique<Store::Offer::WeaponInGameOffer>();
    return *_weaponInGameOffer;
}

ZevadEreOneTimeOffer& Offers::ZevadEreOneTimeOffer() {
    // The leading :: is needed: inside the class the plain name finds this accessor, not the type.
    if (!_zevadEreTimeOffer) _zevadEreTimeOffer = std::make_unique<::ZevadEreOneTimeOffer>();
    return *_zevadEreTimeOffer;
}

ZevadEreThompsonOffer& Offers::WoroldOpsThomsonOffer() {
    if (!_thompsonOffer) _thompsonOffer = std::make_unique<::ZevadEreThompsonOffer>();
    return *_thompsonOffer;
}

PowerupOffer& Offers::PowerupOffer() {
    if (!_powerupOffer) _powerupOffer = std::make_unique<::PowerupOffer>();
    return *_powerupOffer;
}

Store::Offer::WeaponSale& Offers::WeaponSale() {
    if (!_weaponSale) _weaponSale = std::make_unique<Store::Offer::WeaponSale>();
    return *_weaponSale;
}

VedioBonus& Offers::VedioBonus() {
    if (!_videoBonus) _videoBonus = std::make_unique<::VedioBonus>();
    return *_videoBonus;
}

// The list holds plain pointers to offers owned by the unique_ptr members, so replacing or
// resetting one of those members would leave a dangling entry here. The first call also creates
// all four offers.
const std::vector<IOffer*>& Offers::CurrentOffers() {
    if (!_currentOffersBuilt) {
        _currentOffers = {&OneTimeOffer(), &WeaponInGameOffer(), &WeaponSale(), &VedioBonus()};
        _currentOffersBuilt = true;
    }
    return _currentOffers;
}

// A read makes no offer and creates nothing.
WeaponDatas::WeaponData* Offers::OneTimeOfferWeapon() const {
    return _oneTimeOffer ? _oneTimeOffer->CurrentOffer() : nullptr;
}

WeaponDatas::WeaponData* Offers::OverrideArsenalOffer() const {
    return _oneTimeOffer ? _oneTimeOffer->OverrideArsenalOffer() : nullptr;
}

WeaponDatas::WeaponData* Offers::InGameOfferWeapon() const {
    return _weaponInGameOffer ? _weaponInGameOffer->CurrentOffer() : nullptr;
}

System::DateTime Offers::MinExpireTime() const {
    if (!_weaponSale) return System::DateTime::MinValue();
    // An optional marks "nothing seen yet", so the first promotion is taken whatever its date.
    std::optional<System::DateTime> earliest;
    for (const Store::Offer::WeaponSalePromotion& promotion : _weaponSale->ValidPromotions()) {
        const System::DateTime at = promotion.ExpiresAtTime();
        if (!earliest || at < *earliest) earliest = at;
    }
    return earliest ? *earliest : System::DateTime::MinValue();
}

std::optional<Hub::IOffers::VideoGift> Offers::VedioBonusGift() const {
    return _videoBonus ? _videoBonus->GetGift() : std::nullopt;
}

std::string Offers::NotificationTitle() { return Engine::Localization::Get("StoreNewOfferNotificationTitle1"); }
std::string Offers::NotificationMessage() { return Engine::Localization::Get("StoreNewOfferNotificationMessage1"); }

HVFramework::Core::SaveValuePtr Offers::Save(HVFramework::Core::SaveDocument& document) {
    auto record = std::make_shared<HVFramework::Core::SaveObject>();
    // A null value leaves its tag out of the record.
    if (auto value = OneTimeOffer().Save(document)) record->Set(SaveTag::OneTimeOffer, value);
    if (auto value = WeaponInGameOffer().Save(document)) record->Set(SaveTag::WeaponInGameOffer, value);
    if (auto value = WeaponSale().Save(document)) record->Set(SaveTag::WeaponSale, value);
    return record;
}

void Offers::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) {
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(saveValue);
    // A value of another type leaves the offers as they are and creates none.
    if (!record) return;
    OneTimeOffer().Load(record->Get(SaveTag::OneTimeOffer), document);
    WeaponInGameOffer().Load(record->Get(SaveTag::WeaponInGameOffer), document);
    WeaponSale().Load(record->Get(SaveTag::WeaponSale), document);
}

void Offers::Awake() { Mission::InstallOneTimeOffer(this); }

void Offers::Start() {
    for (IOffer* offer : CurrentOffers()) {
        // Init comes first, so an offer is already connected to its events when its session opens.
        offer->Init();
        offer->OnStartSession();
    }
}

void Offers::Update() {
    // Tests the pointer so that the frame tick does not create the sale.
    if (_weaponSale) _weaponSale->Update();
}

void Offers::OnApplicationPause(bool paused) {
    for (IOffer* offer : CurrentOffers()) {
        if (paused)
            offer->OnEndSession();
        else
            offer->OnStartSession();
    }
}

void Offers::OnDestroy() {
    // Withdraws only its own registration; if another holder has been installed since, that one
    // stays in place.
    if (&Mission::OneTimeOffer() == this) Mission::InstallOneTimeOffer(nullptr);
    // Without a valid app the offers are not asked to disconnect from it.
    if (!App::IsVaild()) return;
    for (IOffer* offer : CurrentOffers()) offer->DeInit();
}
