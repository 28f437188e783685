#pragma once
// The neighbours the end-of-mission flows reach in the layers above the game: the in-level popups and
// views of the menus, the store and the live events (found as components of the interface scene and
// waited on while active and enabled), and the services behind them (the rewarded video, the rating
// prompt, the one-time offer, the tournament's results), installed per run like the faces of
// mission_neighbours.hpp. Each has a recording stand-in that answers until its subsystem implements it.
// The menu framework's one-button and confirm dialogs sit below the game and are used as they are.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/selectable.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/rewards/rewards_data.hpp"

namespace WeaponDatas {
class WeaponData;
}

namespace Mission {

// An authored gift of the level-up video: the item and its 32-bit amount.
struct VideoGift {
    Engine::Ref<LongItemData> Item;
    int32_t Amount = 0;
};

// ---- in-level popups and views (components of the interface scene) ----

// The reward confirmation popup (`UIGiftConfirmationPopup`): lists the rewards and runs `buttonClick`
// (may be empty) when its button closes it.
class IGiftConfirmationPopup {
public:
    virtual ~IGiftConfirmationPopup() = default;
    virtual void Show(const RewardsData::Info& info, std::function<void()> buttonClick) = 0;
    // One cell per gift with the gift's own amount.
    virtual void Show(const std::vector<VideoGift>& gifts, std::function<void()> buttonClick) = 0;
};

// The rating popup (`UIRatingPopup`) and a weapon's reveal view (`Weapon3DView`): only waited on.
class IRatingPopup {
public:
    virtual ~IRatingPopup() = default;
};
class IWeapon3DView {
public:
    virtual ~IWeapon3DView() = default;
};

// The one-time weapon offer popup (`UIOneTimeOfferPopup`).
class IOneTimeOfferPopup {
public:
    virtual ~IOneTimeOfferPopup() = default;
    virtual void SetInfo(WeaponDatas::WeaponData* weapon) = 0;
    virtual void Show() = 0;
};

// The piggy-bank end screen (`UIPiggyBankEndScreen`).
class IPiggyBankEndScreen {
public:
    virtual ~IPiggyBankEndScreen() = default;
    // Shows itself when the piggy bank can be opened and should show on this level.
    virtual void CheckAndShow() = 0;
};

// A tournament score milestone (`TournamentScoreReward`).
struct TournamentScoreReward {
    int32_t Score = 0;
    RewardsData::Info Currency;
    int32_t Index = 0;
};

// The tournament end screen (`UITournamentEndScreen`), one of the in-level screens.
class ITournamentEndScreen {
public:
    virtual ~ITournamentEndScreen() = default;
    virtual void Setup(int32_t rank, const std::optional<TournamentScoreReward>& reward, int32_t pastRewardScore,
                       int32_t currentScore, int32_t nextRewardScore, int32_t coinsEarned, bool won) = 0;
    virtual Engine::Event<>& NextEvent() = 0;
};

// The component answering the face is shown: its object active and the component enabled.
template <class Face>
bool IsShowing(Face* face) {
    auto* behaviour = dynamic_cast<Engine::Behaviour*>(face);
    return behaviour && behaviour->isActiveAndEnabled();
}

// ---- services ----

// The ad facade's rewarded videos (`AdsModule.Control`); placements as `VideoLocation` numbers them.
class IRewardedVideo {
public:
    enum class VideoLocation : int32_t { LevelEnd = 4, LevelUp = 11 };
    virtual ~IRewardedVideo() = default;
    virtual bool CanShowIncentivizedVideo() const = 0;
    // Asks for a video at the placement named after `location`; `completed(success)` when it is over.
    virtual void ShowIncentivizedVideo(VideoLocation location, std::function<void(bool)> completed) = 0;
};

// The rating prompt (`AppRater`).
class IAppRater {
public:
    virtual ~IAppRater() = default;
    // Starts the prompt when it may (at most once per installation) and answers whether it did.
    virtual bool AskForRating(int32_t levelNumber) = 0;
    // Raised when the prompt's popup closes.
    virtual Engine::Event<>& OnPupupDismissed() = 0;
};

// The one-time offer's pick for a newly reached region (`OneTimeOffer.WeaponNewRegionOffer`): records the
// offer as shown and returns its weapon, else none.
class IOneTimeOffer {
public:
    virtual ~IOneTimeOffer() = default;
    virtual WeaponDatas::WeaponData* WeaponNewRegionOffer() = 0;
};

// The tournament manager's results of the level (`TournamentManager`, its reward repository).
class ITournamentResults {
public:
    virtual ~ITournamentResults() = default;
    virtual int32_t PlayerScore() const = 0;
    virtual int32_t PlayerPosition() const = 0;
    virtual int32_t LastEarnedPoints() const = 0;
    virtual int32_t LastGivenPrizeIndex() const = 0;
    virtual void SetLastGivenPrizeIndex(int32_t index) = 0;
    // The next milestone above the score, or none.
    virtual std::optional<TournamentScoreReward> GetNextReward(int32_t currentScore) const = 0;
    // The highest milestone not above the score (a zero milestone when none).
    virtual TournamentScoreReward GetPreviousReward(int32_t currentScore) const = 0;
    // The milestones reached and not yet given, in the repository's order.
    virtual std::vector<TournamentScoreReward> GetScoreRewards(int32_t currentScore, int32_t largestEarningPointIndex) const = 0;
    // Pays the milestone's bundle into the profile and its energy into the tournament energy.
    virtual void Apply(const TournamentScoreReward& reward) = 0;
};

// ---- recording stand-ins ----

// A popup or view stand-in: "Hide" deactivates it (as its own close control would). The gift popup's
// "_okButton" is bound to its OnButtonClick.
class StandInPopup : public Engine::Behaviour {
public:
    void Hide() { gameObject()->SetActive(false); }
    static void Reflect(auto& t) { t.Method("Hide", &StandInPopup::Hide); }
};

class StandInGiftConfirmationPopup final : public StandInPopup, public IGiftConfirmationPopup {
public:
    void Show(const RewardsData::Info& info, std::function<void()> buttonClick) override;
    void Show(const std::vector<VideoGift>& gifts, std::function<void()> buttonClick) override;
    // The button: hides the popup, then runs the callback of the last Show.
    void OnButtonClick();
    std::vector<RewardsData::Info> shownInfos;
    std::vector<std::vector<VideoGift>> shownGifts;
    static void Reflect(auto& t) {
        StandInPopup::Reflect(t);
        t.Field("_okButton", &StandInGiftConfirmationPopup::_okButton);
        t.Method("OnButtonClick", &StandInGiftConfirmationPopup::OnButtonClick);
    }
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _okButton;
    Engine::Connection _okClick;
    std::function<void()> _buttonClick;
};

class StandInRatingPopup final : public StandInPopup, public IRatingPopup {};
class StandInWeapon3DView final : public StandInPopup, public IWeapon3DView {};

class StandInOneTimeOfferPopup final : public StandInPopup, public IOneTimeOfferPopup {
public:
    void SetInfo(WeaponDatas::WeaponData* weapon) override;
    void Show() override { gameObject()->SetActive(true); }
    std::vector<Engine::Ref<WeaponDatas::WeaponData>> offered;
};

class StandInPiggyBankEndScreen final : public StandInPopup, public IPiggyBankEndScreen {
public:
    void CheckAndShow() override { ++checks; }
    int checks = 0;
};

class StandInTournamentEndScreen final : public StandInPopup, public ITournamentEndScreen {
public:
    struct SetupCall {
        int32_t rank = 0;
        std::optional<TournamentScoreReward> reward;
        int32_t pastRewardScore = 0, currentScore = 0, nextRewardScore = 0, coinsEarned = 0;
        bool won = false;
    };
    void Setup(int32_t rank, const std::optional<TournamentScoreReward>& reward, int32_t pastRewardScore,
               int32_t currentScore, int32_t nextRewardScore, int32_t coinsEarned, bool won) override {
        setups.push_back({rank, reward, pastRewardScore, currentScore, nextRewardScore, coinsEarned, won});
    }
    Engine::Event<>& NextEvent() override { return Next; }
    // The screen's next button.
    void OnNextClick() { Next.Invoke(); }
    Engine::Event<> Next;
    std::vector<SetupCall> setups;
    static void Reflect(auto& t) {
        StandInPopup::Reflect(t);
        t.Method("OnNextClick", &StandInTournamentEndScreen::OnNextClick);
    }
};

// No video is ever ready unless a test says so. A requested video reports `answer` at once when it is
// set; otherwise the request stays open until a test completes it.
class RecordingRewardedVideo final : public IRewardedVideo {
public:
    bool CanShowIncentivizedVideo() const override { return available; }
    void ShowIncentivizedVideo(VideoLocation location, std::function<void(bool)> completed) override;
    // Completes the oldest open request; false when there is none.
    bool Complete(bool success);
    bool available = false;
    std::optional<bool> answer;
    std::vector<VideoLocation> requested;
    std::vector<std::function<void(bool)>> open;
};

// Never asks unless a test says so; the test raises the dismissal.
class RecordingAppRater final : public IAppRater {
public:
    bool AskForRating(int32_t levelNumber) override {
        asked.push_back(levelNumber);
        return answer;
    }
    Engine::Event<>& OnPupupDismissed() override { return Dismissed; }
    bool answer = false;
    std::vector<int32_t> asked;
    Engine::Event<> Dismissed;
};

class RecordingOneTimeOffer final : public IOneTimeOffer {
public:
    WeaponDatas::WeaponData* WeaponNewRegionOffer() override;
    Engine::Ref<WeaponDatas::WeaponData> newRegionWeapon;
    int asks = 0;
};

// Results as a test sets them; milestones ordered as the repository keeps them.
class RecordingTournamentResults final : public ITournamentResults {
public:
    int32_t PlayerScore() const override { return score; }
    int32_t PlayerPosition() const override { return position; }
    int32_t LastEarnedPoints() const override { return earned; }
    int32_t LastGivenPrizeIndex() const override { return lastGiven; }
    void SetLastGivenPrizeIndex(int32_t index) override { lastGiven = index; }
    std::optional<TournamentScoreReward> GetNextReward(int32_t currentScore) const override;
    TournamentScoreReward GetPreviousReward(int32_t currentScore) const override;
    std::vector<TournamentScoreReward> GetScoreRewards(int32_t currentScore, int32_t largestEarningPointIndex) const override {
        (void)currentScore;
        (void)largestEarningPointIndex;
        return unpaid;
    }
    void Apply(const TournamentScoreReward& reward) override { applied.push_back(reward.Index); }
    int32_t score = 0, position = 0, earned = 0, lastGiven = -1;
    std::vector<TournamentScoreReward> milestones;  // ascending scores
    std::vector<TournamentScoreReward> unpaid;
    std::vector<int32_t> applied;
};

// The installed faces (the recording stand-ins until one is installed). Installed faces are borrowed.
IRewardedVideo& RewardedVideo();
void InstallRewardedVideo(IRewardedVideo* video);
IAppRater& AppRater();
void InstallAppRater(IAppRater* rater);
IOneTimeOffer& OneTimeOffer();
void InstallOneTimeOffer(IOneTimeOffer* offer);
ITournamentResults& TournamentResults();
void InstallTournamentResults(ITournamentResults* results);
RecordingRewardedVideo& RecordedRewardedVideo();
RecordingAppRater& RecordedAppRater();
RecordingOneTimeOffer& RecordedOneTimeOffer();
RecordingTournamentResults& RecordedTournamentResults();

// Registers the stand-in components under "Mission.StandIn<Name>".
void RegisterEndFlowStandInTypes();

}  // namespace Mission

namespace Engine {
// {"Item": "@Items/HardCurrency", "Amount": 10}
template <>
struct FieldIO<Mission::VideoGift> {
    using T = Mission::VideoGift;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<Engine::Ref<LongItemData>>::Copy(target.Item, source.Item, remap);
        target.Amount = source.Amount;
    }
};
}  // namespace Engine
