/*
 * Keeps the program-wide choice of rewarded video: an installed one takes the calls, otherwise a
 * recorder queues them until Complete answers.
 */
#include "game/mission/ui/ui_outcome_neighbours.hpp"

#include "engine/core/reset_hooks.hpp"

namespace Mission {

namespace {
struct Installed {
    RecordingRewardedVideo recording;
    IRewardedVideo* video = nullptr;
};
// Built on first use, so code running during static initialization finds it ready.
Installed& State() {
    static Installed installed;
    return installed;
}
[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("Mission.OutcomeNeighbours", [] {
    State().recording = RecordingRewardedVideo{};
    State().video = nullptr;
});
}  // namespace

void RecordingRewardedVideo::ShowIncentivizedVideo(VideoLocation location, std::function<void(bool)> completed) {
    placements.push_back(location == VideoLocation::LevelEnd ? "LevelEnd" : "LevelUp");
    open.push_back(std::move(completed));
}

bool RecordingRewardedVideo::Complete(bool success) {
    if (open.empty()) return false;
    // The oldest callback leaves the queue before it runs, so it may request another video without
    // disturbing the erase.
    std::function<void(bool)> completed = std::move(open.front());
    open.erase(open.begin());
    if (completed) completed(success);
    return true;
}

IRewardedVideo& RewardedVideo() { return State().video ? *State().video : State().recording; }
// The pointer is not owned; null returns to the recorder.
void InstallRewardedVideo(IRewardedVideo* video) { State().video = video; }
RecordingRewardedVideo& RecordedRewardedVideo() { return State().recording; }

}  // namespace Mission
