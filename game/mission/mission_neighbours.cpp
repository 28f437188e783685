/*
 * Decides which top bar and analytics object answers the mission code. One static record holds
 * both installed pointers and both recorders; an accessor returns the installed object if there is
 * one and its recorder otherwise, so callers get a reference and need no null test.
 */
#include "game/mission/mission_neighbours.hpp"

#include "engine/core/reset_hooks.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Mission {

namespace {
struct Installed {
    RecordingTopBar recordingTopBar;
    RecordingLevelAnalytics recordingAnalytics;
    ITopBar* topBar = nullptr;
    ILevelAnalytics* analytics = nullptr;
};
Installed& State() {
    static Installed installed;
    return installed;
}
[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("Mission.Neighbours", [] {
    // The recorders are overwritten in place, so one run's entries do not reach the next and
    // references to them stay valid.
    State().recordingTopBar = RecordingTopBar{};
    State().recordingAnalytics = RecordingLevelAnalytics{};
    State().topBar = nullptr;
    State().analytics = nullptr;
});
}  // namespace

void RecordingLevelAnalytics::StartLevel(LevelData& level) { lines.push_back("StartLevel " + level.UniqueId()); }
void RecordingLevelAnalytics::WinLevel(LevelData& level) { lines.push_back("WinLevel " + level.UniqueId()); }
void RecordingLevelAnalytics::LoseLevel(LevelData& level, const std::string& failMessage) {
    lines.push_back("LoseLevel " + level.UniqueId() + " " + failMessage);
}
void RecordingLevelAnalytics::LogOfferPrint(WeaponDatas::WeaponData& offer, WeaponOfferSource source) {
    // The source is written as its number: an offer with id rifle and NewRegionOffer gives
    // "LogOfferPrint rifle 5".
    lines.push_back("LogOfferPrint " + offer.UniqueId() + " " + std::to_string(static_cast<int32_t>(source)));
}

ITopBar& TopBar() { return State().topBar ? *State().topBar : State().recordingTopBar; }
// Passing null hands calls back to the recorder, with its earlier entries kept.
void InstallTopBar(ITopBar* topBar) { State().topBar = topBar; }
ILevelAnalytics& LevelAnalytics() { return State().analytics ? *State().analytics : State().recordingAnalytics; }
void InstallLevelAnalytics(ILevelAnalytics* analytics) { State().analytics = analytics; }
RecordingTopBar& RecordedTopBar() { return State().recordingTopBar; }
RecordingLevelAnalytics& RecordedLevelAnalytics() { return State().recordingAnalytics; }


}  // namespace Mission
