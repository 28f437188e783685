#pragma once
// The piggy bank's settings record, the remote-configuration section "PiggyBankConfig", read on every
// use with the built-in record as default.
#include <vector>

#include <nlohmann/json.hpp>

namespace Store::PiggyBank {

struct PiggyBankConfig {
    static constexpr const char* RemoteSettingKey = "PiggyBankConfig";

    bool IsPiggyBankEnabled = true;
    // Hard currency deposited per won normal or special mission.
    int RewardPerLevelAmount = 25;
    int TotalTimesCanBeBroken = 3;
    bool UseTimeout = true;
    // At the deadline the amount is lost (true) or the deadline moves on by one day (false).
    bool IsTimeoutReal = false;
    int TimeoutDurationDays = 7;
    bool UseEndLevelPopup = false;
    // Level loads between two end-level popups.
    int LevelDelayBetweenPopup = 5;
    // The maximum of each stage, by the number of breaks so far.
    std::vector<int> MaxAmountPerBreakList{300, 3000, 6000};

    static const PiggyBankConfig& Default() {
        static const PiggyBankConfig value;
        return value;
    }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PiggyBankConfig, IsPiggyBankEnabled, RewardPerLevelAmount,
                                                TotalTimesCanBeBroken, UseTimeout, IsTimeoutReal, TimeoutDurationDays,
                                                UseEndLevelPopup, LevelDelayBetweenPopup, MaxAmountPerBreakList)

}  // namespace Store::PiggyBank
