#pragma once
// The notification settings: the record read from the remote configuration under "HVNotifications", whose
// default is the record authored in the settings asset "NotificationsData" (read once per run and kept
// until the engine is reset; without the asset, a new record).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/services/module_data/module_data.hpp"
#include "services/notifications/game_notification.hpp"

namespace HVFramework::Services::LocalNotification {

struct NotificationsConfig {
    static constexpr const char* kRemoteKey = "HVNotifications";

    bool enable = true;      // carried; not consulted
    bool pushEnable = true;  // carried; not consulted
    bool localEnable = true;
    bool retentionEnable = true;
    // Fall-back retention messages, when the game supplies none.
    std::vector<GameNotification> retentionNotifications;
    // Days after going to the background at which retention notifications fire.
    std::vector<int32_t> retentionDays{1, 2, 3, 4, 5, 6, 7, 8};

    // The remote record, else the authored one (a section of the wrong shape is logged with its key and
    // the authored record is used).
    static NotificationsConfig Current();
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NotificationsConfig, enable, pushEnable, localEnable, retentionEnable,
                                                retentionNotifications, retentionDays)

class NotificationsData : public HVFramework::Services::ModuleData {
public:
    NotificationsConfig Config;

    std::string Key() const override { return NotificationsConfig::kRemoteKey; }
    Utilities::JsonValue configObject() const override;

    // The asset's record (cached for the run), or a new record without the asset.
    static const NotificationsConfig& Authored();

    static void Reflect(auto& t) { t.Field("Config", &NotificationsData::Config); }
};

}  // namespace HVFramework::Services::LocalNotification
