/*
 * Default notification texts and timing for the offers, daily bonus and wheel faces, used by
 * managers that do not override them. Texts are looked up by key on each call, and nothing is
 * cached here.
 */
#include "game/state/app/hub_managers.hpp"

#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"

namespace Hub {

std::string IOffers::OfferNotificationTitle() const { return Engine::Localization::Get("StoreNewOfferNotificationTitle1"); }
std::string IOffers::OfferNotificationMessage() const { return Engine::Localization::Get("StoreNewOfferNotificationMessage1"); }

// Counted from the moment of the call: asked at 18:30 UTC, it gives 18:30 UTC the next day, and a
// later call gives a later time.
System::DateTime IDailyBonus::LocalNotificationTime() const {
    return HVFramework::Core::AppDateTime::UtcNow().Add(System::TimeSpan::FromDays(1));
}
std::string IDailyBonus::NotificationTitle() const { return Engine::Localization::Get("DailyBonusNotificationTitle"); }
std::string IDailyBonus::NotificationMessage() const { return Engine::Localization::Get("DailyBonusNotification"); }

std::string IWheelManager::NotificationTitle() const { return Engine::Localization::Get("SpinBonusNotificationTitle"); }
std::string IWheelManager::NotificationMessage() const { return Engine::Localization::Get("SpinBonusNotification"); }

}  // namespace Hub
