#pragma once
// TournamentConfig: the tournament's settings record, the remote-configuration section
// "TournamentConfig", looked up again on every use with the built-in record as default.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct TournamentConfig {
    static constexpr const char* RemoteKey = "TournamentConfig";
    // One week, seconds.
    static constexpr int32_t DefaultDuration = 604800;

    bool Enabled = true;
    std::string TournamentEnergyFullMessageKey = "TournamentEnergyIsFull";
    std::string TournamentIsEndingMessageKey = "TournamentIsEnding";
    std::string TournamentHasEndedMessageKey = "TournamentHasEnded";
    float HoursBeforeEndToShowNotification = 1.0f;
    // Seconds; the week number divides by it, so a value of 0 or less is refused (see Current).
    int32_t TournamentDuration = DefaultDuration;
    // Start of week 0, read as UTC.
    std::string TournamentStartDate = "2018-09-3 00:00:00";
    // Seconds at the start of each week during which no run starts.
    int32_t TournamentCooldownTime = 600;
    // Seconds between two leaderboard fetches.
    int32_t TournamentRankUpdateTime = 300;
    bool PlayButtonEnabled = true;
    std::string EstimatedServerReturn = "2018-09-3 00:00:00";
    // 0-based region number whose unlocking unlocks tournaments.
    int32_t UnlockRegion = 1;
    // Index of the first region's special level whose completion also unlocks them; negative: no such rule.
    int32_t UnlockSpecOps = 0;

    static const TournamentConfig& Default() {
        static const TournamentConfig value;
        return value;
    }
    // The record the game plays: the remote section, or the built-in one, with a duration of 0 or less
    // replaced by one week (reported with an error line, once per refused value).
    static TournamentConfig Current();
    // The same check on a record already read.
    static TournamentConfig Checked(TournamentConfig config);
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TournamentConfig, Enabled, TournamentEnergyFullMessageKey,
                                                TournamentIsEndingMessageKey, TournamentHasEndedMessageKey,
                                                HoursBeforeEndToShowNotification, TournamentDuration, TournamentStartDate,
                                                TournamentCooldownTime, TournamentRankUpdateTime, PlayButtonEnabled,
                                                EstimatedServerReturn, UnlockRegion, UnlockSpecOps)
