#include "liveops/tournament/tournament_config.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "framework/services/remote_config/remote_config.hpp"

namespace {
// The refused duration last reported, so a record read every frame logs its fault once (until a sound
// record is read again).
std::optional<int32_t>& ReportedDuration() {
    static std::optional<int32_t> reported;
    return reported;
}
}  // namespace

TournamentConfig TournamentConfig::Checked(TournamentConfig config) {
    if (config.TournamentDuration <= 0) {
        if (ReportedDuration() != config.TournamentDuration) {
            ReportedDuration() = config.TournamentDuration;
            Engine::Debug::LogError("TournamentConfig: TournamentDuration " + std::to_string(config.TournamentDuration) +
                                    " is not a positive number of seconds; using " + std::to_string(DefaultDuration));
        }
        config.TournamentDuration = DefaultDuration;
    } else {
        ReportedDuration().reset();
    }
    return config;
}

TournamentConfig TournamentConfig::Current() {
    return Checked(HVFramework::Services::RemoteConfig::Get(RemoteKey, Default()));
}
