#pragma once
// TournamentManager: the weekly tournament on the hub's object. It knows the current week from the
// application clock and "TournamentConfig" (weeks of TournamentDuration seconds from TournamentStartDate,
// read as UTC), rolls the week once when the clock passes into a new one, refuses runs during the
// cooldown at each week's start, tells whether tournaments are unlocked, recharges the tournament energy
// and relays its notices, keeps the reward weapons available while tournaments are enabled, wires the
// week's levels and keeps the player's tournament record.
//
// Events: OnTournamentChanged after a roll; EnergyChanged and EnergyRechargeTimeChanged relay the energy
// item. Answers RemoteConfig::Changed (the first start and the weapons again) and the profile's
// RegionLevelCompleted (the weapons again).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/system/date_time.hpp"
#include "framework/system/time_span.hpp"
#include "game/state/app/hub_managers.hpp"
#include "liveops/tournament/net/tournament_client.hpp"
#include "liveops/tournament/ranking/tournament_rank_data.hpp"
#include "liveops/tournament/time_rechargeable_item_data.hpp"
#include "liveops/tournament/tournament_config.hpp"
#include "liveops/tournament/tournament_player.hpp"
#include "liveops/tournament/tournament_reward_resource.hpp"
#include "liveops/tournament/tournament_target.hpp"
#include "liveops/tournament/tournament_week_data.hpp"
#include "mods/ui/tournament_time_left.hpp"

class TournamentReward;
class TournamentRewardRepository;

// It also answers the mod store's countdown of the week while it lives.
class TournamentManager final : public Engine::Behaviour,
                                public Hub::ITournamentManager,
                                public ::Player::Mod::UI::ITournamentTimeLeft {
public:
    enum class SaveTag : int32_t {
        Player = 0, PendingReward = 1, LastGivenPrizeIndex = 2, HasShowedTutorial = 3, LastTournamentIdInt = 4,
        PlayCount = 5, TotalPlayCount = 6, HasNameToBeChanged = 7
    };
    friend constexpr auto EnumNames(SaveTag) {
        using T = SaveTag;
        return std::array{std::pair{T::Player, std::string_view("Player")},
                          std::pair{T::PendingReward, std::string_view("PendingReward")},
                          std::pair{T::LastGivenPrizeIndex, std::string_view("LastGivenPrizeIndex")},
                          std::pair{T::HasShowedTutorial, std::string_view("HasShowedTutorial")},
                          std::pair{T::LastTournamentIdInt, std::string_view("LastTournamentIdInt")},
                          std::pair{T::PlayCount, std::string_view("PlayCount")},
                          std::pair{T::TotalPlayCount, std::string_view("TotalPlayCount")},
                          std::pair{T::HasNameToBeChanged, std::string_view("HasNameToBeChanged")}};
    }

    // The hub's tournament manager when it is this kind, else none.
    static TournamentManager* Current();

    Engine::Event<> OnTournamentChanged;

    // Configuration and week.
    static TournamentConfig Config() { return TournamentConfig::Current(); }
    bool IsEnabled() const override { return Config().Enabled; }
    bool IsPlayButtonEnabled() const { return Config().PlayButtonEnabled; }
    System::DateTime EstimatedServerReturn() const;
    int32_t RankUpdateTime() const { return Config().TournamentRankUpdateTime; }
    int32_t TournamentCooldownTime() const { return Config().TournamentCooldownTime; }
    // Enabled, and the top unlocked region reaches UnlockRegion or the first region's special level
    // UnlockSpecOps is complete.
    bool CanShow() const override;
    int32_t TournamentId() const override { return _tournamentId; }
    System::DateTime TournamentStartDate() const { return _tournamentStartDate; }
    System::DateTime TournamentEndDate() const { return _tournamentEndDate; }
    System::DateTime FirstTournamentStartDate() const { return _firstTournamentStartDate; }
    // The time to the week's end as it stood before the call; at or past the end it also checks the week.
    System::TimeSpan TournamentTimeLeft() override;
    bool IsInCooldown() const;
    int32_t PlayCount() const { return _playCount; }
    int32_t TotalPlayCount() const { return _totalPlayCount; }
    void IncrementPlayCount();
    bool HasShowedTutorial() const override { return _hasShownTutorial; }
    void SetHasShowedTutorial(bool value) { _hasShownTutorial = value; }
    int32_t LastEarnedPoints() const { return _lastEarnedPoints; }
    void SetLastEarnedPoints(int32_t value) { _lastEarnedPoints = value; }
    int32_t LastGivenPrizeIndex() const { return _lastGivenPrizeIndex; }
    void SetLastGivenPrizeIndex(int32_t value) { _lastGivenPrizeIndex = value; }
    bool HasNameToBeChanged = false;

    // Reads the first start from the configuration, then the weapons' availability.
    void ProcessConfig();
    // Computes the week from the clock, refreshes its dates and rolls when the week changed.
    void CheckTournamentStatus();
    // The week number at `t`, truncated toward zero; clamped to the 32-bit range.
    int32_t IdForTime(System::DateTime t) const { return IdForTime(_firstTournamentStartDate, Config().TournamentDuration, t); }
    static int32_t IdForTime(System::DateTime firstStart, int32_t duration, System::DateTime t);
    // Start of week `id` (saturating at the calendar's ends).
    static System::DateTime WeekStart(System::DateTime firstStart, int32_t duration, int32_t id);
    // The configured start of week 0, the text read as UTC.
    static System::DateTime FirstStartDate(const TournamentConfig& config);
    void UpdateWeaponsAvailability();

    // Energy, a facade over the energy item (0 and a zero wait without one).
    int32_t Energy() const override;
    void SetEnergy(int32_t value) override;
    int32_t MaxEnergy() const override;
    bool IsTournamentEnergyFull() const;
    System::TimeSpan TimeToNextEnergy() const override;
    TimeRechargeableItemData* EnergyItem() const { return _energyItem.get(); }

    // The player.
    TournamentPlayer& Player();
    int32_t PlayerScore() { return Player().Score(); }
    int32_t PlayerScore() const { return _player ? _player->Score() : 0; }
    // The identity's display name.
    std::string PlayerName() const;
    // The last known rank, moved up past the best-placed cached row the player now outscores (so points
    // the server has not counted yet already show); never below 0.
    int32_t PlayerPosition();
    // The leaderboard rows last fetched, in list order; an absent entry marks a gap.
    std::vector<std::shared_ptr<const TournamentRankData>> CachedRankDatas;

    using SyncCallback = std::function<void(bool isSuccess, bool serverError)>;
    using PrizeCallback = std::function<void(bool success, bool serverError, bool isProcessingReward)>;
    using CollectCallback = std::function<void(bool success)>;
    using NameCallback = std::function<void(bool success, System::DateTime nextReset)>;
    // Sends the points not yet accepted, with the record's score index, after checking the week (a week
    // that rolled took its points with it). Nothing to send answers (true, false) at once. A failed upload
    // keeps the points for the next sync under the same index. A sync asked for while another waits for
    // its reply runs after that reply, so two uploads never share an index.
    void SyncPlayer(SyncCallback done);
    // Asks the server for the prize of a finished week, unless one is already pending (then (true, false,
    // false) at once). A prize received becomes pending, with its rank row as CurrentReward, and is saved.
    void SyncCurrentPrize(PrizeCallback callback);
    // Claims the pending prize; once the server agrees, grants CurrentReward and clears both. Without a
    // pending prize it answers false at once. A pending prize without a rank row is not paid and stays.
    void CollectCurrentPrize(CollectCallback callback);
    // The rank row of the pending prize (its Position the prize's), none without one.
    TournamentReward* CurrentReward() const;
    // Registers the identity's name; the record takes the server's score and index. Answers (the
    // identity's registration flag, server error): the registration reply itself does not set the flag.
    void RegisterPlayer(SyncCallback done);
    // Renames the player on the server; answers the time the next rename is allowed.
    void ChangePlayerName(const std::string& newName, NameCallback done);

    const TournamentRewardResource* PendingReward() const { return _pendingReward.get(); }
    // Sets the pending prize and, from the repository, its rank row.
    void SetPendingReward(std::unique_ptr<TournamentRewardResource> reward);
    // The pending prize's position, -1 without one.
    int32_t LastPosition() const { return _pendingReward ? _pendingReward->Position : -1; }

    // Weeks, levels and difficulties.
    const std::vector<Engine::Ref<TournamentWeekData>>& AllWeeks() const { return _weeks; }
    TournamentWeekData* CurrentWeekData() const { return _weeks.empty() ? nullptr : _weeks.front().get(); }
    std::vector<LevelData*> Levels() const override;
    std::vector<TournamentDifficultyData*> DifficultyDatas() const;
    int32_t DifficultyCount() const { return static_cast<int32_t>(DifficultyDatas().size()); }
    int32_t DifficultyLevel() const { return _diffcultyLevel; }
    void SetDifficultyLevel(int32_t value) { _diffcultyLevel = value; }
    TournamentDifficultyData* CurrentDifficultyData() const { return GetDifficultyData(_diffcultyLevel); }
    TournamentDifficultyData* GetDifficultyData(int32_t level) const;
    int32_t CurrentLevelTargetScore() const { return _currentLevelTargetScore; }
    void SetCurrentLevelTargetScore(int32_t value) { _currentLevelTargetScore = value; }
    float TournamentLevelTimeDuration() const { return _tournamentLevelTimeDuration; }
    // Scoring hits an enemy of the kind is worth: the first table row of that kind, 0 without one.
    int32_t GetScore(TournamentTargetType targetType) const;
    bool IsReady() const override;
    bool IsCached() const;
    void Request() override;
    void Cache();
    void InjectDownloader(::Player::Mod::IBundleDownloaderView& stateView);
    TournamentWeeks Weeks() const override;
    TournamentRewardRepository* RewardRepository() const;

    // The tournament server client (authored "_client"); none when the template has none.
    Network::Restful::AbstractTournamentClient* Client() const { return _client.get(); }
    // Keeps the user agent and builds the client's staging and production REST clients on its
    // addresses, JSON both ways, no decorators.
    void ConfigureRestClients(const std::string& userAgentName, const std::string& userAgentValue) override;
    const std::string& UserAgentName() const { return _userAgentName; }
    const std::string& UserAgentValue() const { return _userAgentValue; }

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(auto& t) {
        t.Field("_weeks", &TournamentManager::_weeks)
            .Field("_energyItem", &TournamentManager::_energyItem)
            .Field("_tournamentLevelTimeDuration", &TournamentManager::_tournamentLevelTimeDuration)
            .Field("_tournamentEnemiesScoreConfig", &TournamentManager::_tournamentEnemiesScoreConfig)
            .Field("_client", &TournamentManager::_client);
    }

    std::vector<Engine::Ref<TournamentWeekData>> _weeks;
    Engine::Ref<TimeRechargeableItemData> _energyItem;
    // Seconds.
    float _tournamentLevelTimeDuration = 0.0f;
    std::vector<TournamentTarget> _tournamentEnemiesScoreConfig;
    Engine::Ref<Network::Restful::AbstractTournamentClient> _client;

private:
    // Ends the old week and clears what belongs to it.
    void CreateWeekData(int32_t id);
    void WireLevels();

    void SendDiff(SyncCallback done);

    std::unique_ptr<TournamentPlayer> _player;
    std::unique_ptr<TournamentRewardResource> _pendingReward;
    Engine::Ref<TournamentReward> _currentReward;
    bool _syncWaiting = false;
    std::vector<SyncCallback> _queuedSyncs;
    int32_t _lastGivenPrizeIndex = -1;
    int32_t _playCount = 0;
    int32_t _totalPlayCount = 0;
    System::DateTime _firstTournamentStartDate;
    int32_t _tournamentId = 0;
    System::DateTime _tournamentStartDate;
    System::DateTime _tournamentEndDate;
    int32_t _diffcultyLevel = 0;
    int32_t _currentLevelTargetScore = 0;
    bool _hasShownTutorial = false;
    int32_t _lastEarnedPoints = 0;
    std::string _userAgentName;
    std::string _userAgentValue;

    Engine::Connection _energyAmountConnection;
    Engine::Connection _energyTimeConnection;
    Engine::Connection _configConnection;
    Engine::Connection _regionConnection;
};
