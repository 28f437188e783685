#include "game/mission/end_flow_neighbours.hpp"

#include "engine/core/reset_hooks.hpp"
#include "engine/core/type_builder.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Mission {

namespace {
// A null pointer selects the recorder of the same service.
struct Installed {
    RecordingRewardedVideo recordingVideo;
    RecordingAppRater recordingRater;
    RecordingOneTimeOffer recordingOffer;
    RecordingTournamentResults recordingResults;
    IRewardedVideo* video = nullptr;
    IAppRater* rater = nullptr;
    IOneTimeOffer* offer = nullptr;
    ITournamentResults* results = nullptr;
};
// Built on the first call, so it is ready even for code that runs during static initialization.
Installed& State() {
    static Installed installed;
    return installed;
}
[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("Mission.EndFlowNeighbours", [] {
    Installed& s = State();
    s.recordingVideo = RecordingRewardedVideo{};
    // The rater is cleared member by member, not replaced whole like the others, so a field added
    // to it must be reset here too.
    s.recordingRater.asked.clear();
    s.recordingRater.answer = false;
    s.recordingRater.Dismissed.Clear();
    s.recordingOffer = RecordingOneTimeOffer{};
    s.recordingResults = RecordingTournamentResults{};
    s.video = nullptr;
    s.rater = nullptr;
    s.offer = nullptr;
    s.results = nullptr;
});
}  // namespace

void StandInGiftConfirmationPopup::Show(const RewardsData::Info& info, std::function<void()> buttonClick) {
    shownInfos.push_back(info);
    _buttonClick = std::move(buttonClick);
    gameObject()->SetActive(true);
}

void StandInGiftConfirmationPopup::Show(const std::vector<VideoGift>& gifts, std::function<void()> buttonClick) {
    shownGifts.push_back(gifts);
    _buttonClick = std::move(buttonClick);
    gameObject()->SetActive(true);
}

void StandInGiftConfirmationPopup::Awake() {
    // Without an authored button nothing is subscribed, and OnButtonClick runs only when called
    // directly.
    if (Engine::UI::Button* ok = _okButton.get()) _okClick = ok->onClick.Subscribe([this] { OnButtonClick(); });
}

void StandInGiftConfirmationPopup::OnButtonClick() {
    // The callback is taken out and the popup hidden before it runs, so a callback that calls Show
    // again keeps its new callback and leaves the popup visible.
    std::function<void()> click = std::move(_buttonClick);
    _buttonClick = nullptr;
    Hide();
    if (click) click();
}

void StandInOneTimeOfferPopup::SetInfo(WeaponDatas::WeaponData* weapon) { offered.emplace_back(weapon); }

void RecordingRewardedVideo::ShowIncentivizedVideo(VideoLocation location, std::function<void(bool)> completed) {
    requested.push_back(location);
    // This tests whether an answer is set, not its value: an answer of false still completes the
    // request at once, with false.
    if (!answer) {
        open.push_back(std::move(completed));
        return;
    }
    if (completed) completed(*answer);
}

bool RecordingRewardedVideo::Complete(bool success) {
    if (open.empty()) return false;
    // The request leaves the list before its callback runs, so a callback may ask for another
    // video, which joins the end of the list.
    std::function<void(bool)> completed = std::move(open.front());
    open.erase(open.begin());
    if (completed) completed(success);
    return true;
}

WeaponDatas::WeaponData* RecordingOneTimeOffer::WeaponNewRegionOffer() {
    // Asks are counted even when there is no weapon to offer.
    ++asks;
    return newRegionWeapon.get();
}

std::optional<TournamentScoreReward> RecordingTournamentResults::GetNextReward(int32_t currentScore) const {
    // The first match is the nearest one only because scores ascend. With milestones 10, 20 and
    // 30, a score of 20 gives 30, and a score of 30 gives none.
    for (const TournamentScoreReward& milestone : milestones)
        if (milestone.Score > currentScore) return milestone;
    return std::nullopt;
}

TournamentScoreReward RecordingTournamentResults::GetPreviousReward(int32_t currentScore) const {
    TournamentScoreReward previous;
    // Keeps overwriting, so the last milestone reached wins: with 10, 20 and 30, a score of 20
    // gives 20, since an equal score counts as reached.
    for (const TournamentScoreReward& milestone : milestones)
        if (milestone.Score <= currentScore) previous = milestone;
    return previous;
}

IRewardedVideo& RewardedVideo() { return State().video ? *State().video : State().recordingVideo; }
// Null brings the recorder back. The caller keeps ownership, so the object must stay alive while
// it is installed.
void InstallRewardedVideo(IRewardedVideo* video) { State().video = video; }
IAppRater& AppRater() { return State().rater ? *State().rater : State().recordingRater; }
void InstallAppRater(IAppRater* rater) { State().rater = rater; }
IOneTimeOffer& OneTimeOffer() { return State().offer ? *State().offer : State().recordingOffer; }
void InstallOneTimeOffer(IOneTimeOffer* offer) { State().offer = offer; }
ITournamentResults& TournamentResults() { return State().results ? *State().results : State().recordingResults; }
void InstallTournamentResults(ITournamentResults* results) { State().results = results; }
// Returns the recorder itself, even while another implementation is installed.
RecordingRewardedVideo& RecordedRewardedVideo() { return State().recordingVideo; }
RecordingAppRater& RecordedAppRater() { return State().recordingRater; }
RecordingOneTimeOffer& RecordedOneTimeOffer() { return State().recordingOffer; }
RecordingTournamentResults& RecordedTournamentResults() { return State().recordingResults; }

void RegisterEndFlowStandInTypes() {
    Engine::RegisterType<StandInGiftConfirmationPopup>("Mission.StandInGiftConfirmationPopup");
    Engine::RegisterType<StandInRatingPopup>("Mission.StandInRatingPopup");
    Engine::RegisterType<StandInWeapon3DView>("Mission.StandInWeapon3DView");
    Engine::RegisterType<StandInOneTimeOfferPopup>("Mission.StandInOneTimeOfferPopup");
    Engine::RegisterType<StandInPiggyBankEndScreen>("Mission.StandInPiggyBankEndScreen");
    Engine::RegisterType<StandInTournamentEndScreen>("Mission.StandInTournamentEndScreen");
}

}  // namespace Mission

namespace Engine {
bool FieldIO<Mission::VideoGift>::Read(const FieldValue& j, Mission::VideoGift& out, FieldContext& ctx, std::string& error) {
    using AuthoredRecord::Member;
    // Filled in a local first, so a failed read leaves the target unchanged.
    Mission::VideoGift read;
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "Item", read.Item, ctx, error) ||
        !Member(j, "Amount", read.Amount, ctx, error))
        return false;
    out = std::move(read);
    return true;
}
}  // namespace Engine
