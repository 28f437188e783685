/*
 * Turns the game's state into the notifications that wait while the app is away, and turns a
 * tapped notification back into a start-up screen. Start hands the service two callbacks bound to
 * this component, then looks at the launch data once. The service runs the callbacks whenever it
 * schedules, so the state is read as it stands at that moment. The id put into a notification is
 * what a tap brings back, which ties ScheduleNotifications to OnNotificationClicked.
 */
#include "services/notifications/local_notifications.hpp"

#include <algorithm>
#include <iterator>

#include "engine/core/log.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/text_format.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/core/build_info.hpp"
#include "framework/system/enum_names.hpp"
#include "framework/util/utils_random.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/startup/main_page.hpp"
#include "game/state/store_types/order.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "game/state/weapons/upgradable_part.hpp"
#include "services/notifications/notification_manager.hpp"

namespace HVFramework::Services::LocalNotification {
namespace {

using HVFramework::Util::Utils::Sample;

// An empty key (from an empty list) localizes to nothing.
std::string Localized(const std::string& key) { return key.empty() ? std::string() : Engine::Localization::Get(key); }

// Tries the concrete types in turn, since they hold their titles differently: a part or a pack
// gives its Title as it stands, a LongItemData gives a key that is localized here. Other items
// show their Name, and a null item fails every cast and ends as an empty text.
std::string ItemTitle(const Store::IBuyable* item) {
    if (const auto* part = dynamic_cast<const WeaponDatas::UpgradablePart*>(item)) return part->Title();
    if (const auto* pack = dynamic_cast<const Store::StoreItemPackData*>(item)) return pack->Title();
    if (const auto* data = dynamic_cast<const LongItemData*>(item)) return Localized(data->Title());
    return item ? item->Name() : std::string();
}

// Takes the title first, while GameNotification is filled message first, so the two change places
// in the braces. The list is positional: a member added in the middle of the struct would shift
// it.
GameNotification Make(std::string title, std::string message, std::string analyticsId, System::DateTime due) {
    GameNotification notification{std::move(message), std::move(title), std::move(analyticsId), due};
    notification.Validate();
    return notification;
}

}  // namespace

// The lambdas hold a bare this, so they must be withdrawn before the component goes. The last call
// relies on the NotificationManager having awoken earlier, as its Awake stores the launch data;
// until then the value is empty and no screen is set.
void LocalNotifications::Start() {
    NotificationManager::RegisterLocalScheduler(this, [this] { return ScheduleNotifications(); });
    NotificationManager::RegisterCustomRetentionMessages([this] { return GetRetentionMessage(); });
    OnNotificationClicked(NotificationManager::NotificationCallBackData());
}

void LocalNotifications::OnDestroy() {
    // The service must not call into a component that is gone.
    NotificationManager::UnregisterLocalScheduler(this);
    // Null becomes an empty function, which the manager tests before calling; it then uses the
    // messages of its settings.
    NotificationManager::RegisterCustomRetentionMessages(nullptr);
}

// Compares the id with those ScheduleNotifications hands out. A delivery carries its message key
// as id, so a tap on "StoreDeliverNotificationMessage1" opens MissionUpgrade whatever language the
// text was shown in.
void LocalNotifications::OnNotificationClicked(const std::optional<std::string>& callbackData) {
    if (!callbackData) return;
    const std::string& id = *callbackData;
    const bool delivery = std::any_of(std::begin(kDeliveryMessageKeys), std::end(kDeliveryMessageKeys),
                                      [&id](const char* key) { return id == key; });
    if (delivery) {
        MainPage::SetStartupScreen(App::MenusScreen::MissionUpgrade);
        Engine::Debug::Log("Notification Click Step 3 " + System::EnumToString(MainPage::StartupScreen()));
    } else if (id == kWheelAnalyticsId) {
        MainPage::SetStartupScreen(App::MenusScreen::Spin);
    } else if (App::Offers() ? id == App::Offers()->OfferNotificationAnalyticsId() : id == "NotifyStoreOffer") {
        // Without an offers manager the id is compared with a fixed one, so a tap can still reach
        // the shop.
        MainPage::SetStartupScreen(App::MenusScreen::Shop);
    }
}

// Energy, deliveries and the daily bonus are added without a look at their date; the manager drops
// whatever is not due after its own now.
std::vector<GameNotification> LocalNotifications::ScheduleNotifications() const {
    std::vector<GameNotification> notifications;
    const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();

    if (App::NotifyEnergyRecharged()) {
        if (::User::Profile* profile = App::User(); profile && !profile->IsEnergyFull()) {
            const std::string message = Sample(_energyRechardedMessages);
            const std::string title = Sample(_energyRechargedTitles);
            // The id is the key that was drawn, not the localized text, so it does not change with
            // the language.
            notifications.push_back(Make(Localized(title), Localized(message), message, profile->FullRechargeEnergyTime()));
        }
    }
    if (App::NotifyStoreDeliver()) {
        if (Hub::IStoreManager* store = App::Store()) {
            for (const auto& order : store->PendingOrders()) {
                if (!order || order->IsReady()) continue;
                const std::string message = Sample(_storeDeliveredMessages);
                const bool part = dynamic_cast<const WeaponDatas::UpgradablePart*>(order->Item()) != nullptr;
                // Parts draw from _storeItemDeliveredTitles, other goods (and a null item) from
                // _storeDeliveredTitles; the message list is shared.
                const std::string title = Sample(part ? _storeItemDeliveredTitles : _storeDeliveredTitles);
                // A message "{0} is here" and an item titled "Scope" give "Scope is here". The raw
                // key goes along as the id, so a new message key also needs an entry in
                // kDeliveryMessageKeys for its tap to open a screen.
                notifications.push_back(Make(Localized(title),
                                             Engine::FormatText(Localized(message), {ItemTitle(order->Item())}),
                                             message, order->ReadyTime()));
            }
        }
    }
    if (App::NotifyDailyBonus()) {
        if (Hub::IDailyBonus* bonus = App::DailyBonus())
            notifications.push_back(Make(bonus->NotificationTitle(), bonus->NotificationMessage(),
                                         bonus->NotificationAnalyticsId(), bonus->LocalNotificationTime()));
    }
    if (App::NotifySpinBonus()) {
        // The largest date is the wheel's "no free spin waits", not a date to notify.
        if (Hub::IWheelManager* wheel = App::WheelManager()) {
            const System::DateTime due = wheel->NextSpinBonusDate();
            if (due > now && due != System::DateTime::MaxValue())
                notifications.push_back(Make(wheel->NotificationTitle(), wheel->NotificationMessage(), kWheelAnalyticsId, due));
        }
    }
    if (App::NotifyStoreOffer()) {
        if (Hub::IOffers* offers = App::Offers()) {
            const System::DateTime local = offers->NextWeaponSaleTime();
            // The largest date is "no sale planned"; past ones the service drops.
            if (local != System::DateTime::MaxValue()) {
                // The sale time is local while now and fireUTCDate are UTC: 12:00 at UTC+2 is
                // compared and stored as 10:00. The largest date is tested before this, on the
                // value as handed over.
                const System::DateTime due = local.ToUniversalTime();
                if (due > now)
                    notifications.push_back(Make(offers->OfferNotificationTitle(), offers->OfferNotificationMessage(),
                                                 offers->OfferNotificationAnalyticsId(), due));
            }
        }
    }
    return notifications;
}

std::optional<std::vector<GameNotification>> LocalNotifications::GetRetentionMessage() const {
    // Nullopt and an empty vector differ to the manager: the first makes it fall back to its
    // settings, the second would leave the retention series out.
    if (_retentationMessages.empty()) return std::nullopt;
    const HVFramework::Core::BuildInfoData* build = HVFramework::Core::BuildInfo::Data();
    std::vector<GameNotification> messages;
    messages.reserve(_retentationMessages.size());
    for (const GameNotification& authored : _retentationMessages) {
        // The copy brings the authored id and date along, but the manager overwrites both for each
        // day it schedules.
        GameNotification message = authored;
        message.message = Localized(authored.message);
        // The product name is shown as it is, not looked up as a key; without build info the title
        // stays empty.
        message.title = authored.title.empty() ? (build ? build->ProductName() : std::string()) : Localized(authored.title);
        messages.push_back(std::move(message));
    }
    return messages;
}

void RegisterLocalNotificationsTypes() {
    Engine::RegisterType<LocalNotifications>("HVFramework.Services.LocalNotification.LocalNotifications");
}

}  // namespace HVFramework::Services::LocalNotification
