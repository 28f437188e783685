/*
 * Resolves a configured bonus id to an inventory item and reward, and supplies the settings,
 * remote or built-in.
 */
#include "liveops/objectives/daily_objective_config.hpp"

#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"

namespace DailyObjective {

ItemData* DailyObjectiveBonus::BonusItem() const {
    if (_bonusItemId.empty()) return nullptr;
    ::User::Profile* profile = App::User();
    return profile ? profile->Inventory().FindUniqueId(_bonusItemId) : nullptr;
}

std::optional<Kestrova::Data::Reward> DailyObjectiveBonus::ToReward() const {
    ItemData* item = BonusItem();
    if (!item) return std::nullopt;
    // App::User() is used unchecked because BonusItem returns an item only when a profile exists.
    return Kestrova::Data::Reward(App::User()->Inventory(), item, _bounsAmount);
}

const DailyObjectiveConfig& DailyObjectiveConfig::Default() {
    // Built once on first use and kept for the whole run, so the returned reference stays valid.
    static const DailyObjectiveConfig value;
    return value;
}

DailyObjectiveConfig DailyObjectiveConfig::Current() {
    return HVFramework::Services::RemoteConfig::Get(RemoteKey, Default());
}

}  // namespace DailyObjective
