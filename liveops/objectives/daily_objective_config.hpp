#pragma once
// DailyObjective::DailyObjectiveConfig: the remote-configuration section "DailyObjective", read again at
// every use; a section that does not read as this record leaves the built-in one in force. The section's
// keys are the field names; DailyObjectiveBonus's are its member names. The built-in bonus is 10 of the
// item "a1493417287fa9e4ea0bb10039e03894" (the hard currency).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/services/remote_config/i_remote_setting_object.hpp"
#include "game/state/rewards/reward.hpp"

class ItemData;

namespace DailyObjective {

class DailyObjectiveBonus {
public:
    DailyObjectiveBonus() = default;
    DailyObjectiveBonus(std::string itemId, int32_t amount, float percent)
        : _bonusItemId(std::move(itemId)), _bounsAmount(amount), _bonusPercent(percent) {}

    const std::string& BonusItemId() const { return _bonusItemId; }
    int32_t Amount() const { return _bounsAmount; }
    // A weight, not necessarily out of 100.
    float Percentage() const { return _bonusPercent; }
    // The hub inventory's item of that unique id; none for an empty id or no such item.
    ItemData* BonusItem() const;
    // That one item with the amount; none without the item.
    std::optional<Kestrova::Data::Reward> ToReward() const;

    std::string _bonusItemId;
    int32_t _bounsAmount = 0;
    float _bonusPercent = 0;
};
void to_json(nlohmann::json& j, const DailyObjectiveBonus& bonus);
void from_json(const nlohmann::json& j, DailyObjectiveBonus& bonus);

class DailyObjectiveConfig : public HVFramework::Services::IRemoteSettingObject {
public:
    static constexpr const char* RemoteKey = "DailyObjective";
    static constexpr const char* HardCurrencyId = "a1493417287fa9e4ea0bb10039e03894";

    bool Enabled = true;
    // The feature runs once the profile's NormalLevelNumber is at least this.
    int32_t LevelStart = 5;
    int32_t TotalPerDay = 10;
    bool AllowReroll = true;
    // Weighted candidates for the day bonus; an absent (null) entry weighs 0 and is never chosen.
    std::vector<std::optional<DailyObjectiveBonus>> ObjectiveBonus{DailyObjectiveBonus(HardCurrencyId, 10, 10)};
    DailyObjectiveBonus DefaultBonus{HardCurrencyId, 10, 10};

    static const DailyObjectiveConfig& Default();
    // The section "DailyObjective", else Default().
    static DailyObjectiveConfig Current();

    // The day bonus draw: the sum of the candidates' weights (absent ones weigh 0), and the candidate on
    // which a walk with r (drawn in [0, total]) stops; DefaultBonus when r is not above 0, when the walk
    // runs past the end of the list or stops on an absent entry.
    float TotalBonusWeight() const;
    const DailyObjectiveBonus& ChooseBonus(float r) const;

    std::string RemoteSettingKey() const override { return RemoteKey; }
    // The record as JSON text.
    std::string RemoteSettingContent() const override;
};
void to_json(nlohmann::json& j, const DailyObjectiveConfig& config);
void from_json(const nlohmann::json& j, DailyObjectiveConfig& config);

}  // namespace DailyObjective
