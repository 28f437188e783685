/*
 * Keeps the client's side of the tournament: the running week, the player's record, the energy
 * item and the prize waiting to be paid. The week id follows from the configured first date and
 * duration, so ProcessConfig() has to run before CheckTournamentStatus(), and a changed id starts
 * a new week. Earned points travel to the server as a difference through SyncPlayer(), and the
 * reply moves them from unsynced to accepted. A prize is fetched, held as pending and paid after
 * the server confirms the collection. Replies that touch the manager hold a Ref to it and test it
 * first, since it may be gone by then.
 */
#include "liveops/tournament/tournament_manager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_object.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/timed/time_utils.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/tournament/analytics/tournament_analystics.hpp"
#include "liveops/tournament/net/tournament_replies.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"

using HVFramework::Core::AppDateTime;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using System::DateTime;
using System::TimeSpan;

// Null when the app holds no tournament manager or one of another type; the level data then counts
// the score and the play count as 0.
TournamentManager* TournamentManager::Current() { return dynamic_cast<TournamentManager*>(App::TournamentManager()); }

// ---- week ----

DateTime TournamentManager::EstimatedServerReturn() const { return TimeUtils::DateTimeParse(Config().EstimatedServerReturn); }

// Moves the first start date but leaves the current week's dates and id alone; those follow at the
// next CheckTournamentStatus().
void TournamentManager::ProcessConfig() {
    _firstTournamentStartDate = FirstStartDate(Config());
    UpdateWeaponsAvailability();
}

// The start and end dates are refreshed on every call, even when the week stays the same, so a
// changed duration takes effect here. The week itself rolls only with a valid clock and a
// different id. OnTournamentChanged() comes last, so its listeners already see the new id and the
// cleared counts.
void TournamentManager::CheckTournamentStatus() {
    const TournamentConfig config = Config();
    const int32_t id = IdForTime(_firstTournamentStartDate, config.TournamentDuration, AppDateTime::UtcNow());
    _tournamentStartDate = WeekStart(_firstTournamentStartDate, config.TournamentDuration, id);
    _tournamentEndDate = _tournamentStartDate.AddSeconds(config.TournamentDuration);
    if (!AppDateTime::IsVaild() || id == _tournamentId) return;
    CreateWeekData(id);
    App::DeleteUnusedBundles();
    OnTournamentChanged();
}

// The ended week is reported first, because the lines below overwrite the id and the play count it
// is reported with. _totalPlayCount and a pending prize are left untouched, so a prize won in an
// old week can still be collected in the new one.
void TournamentManager::CreateWeekData(int32_t id) {
    Analystics::TournamentAnalystics::TournamentEventEnded(std::to_string(_tournamentId), _playCount);
    Player().ResetWeek();
    _lastGivenPrizeIndex = -1;
    _playCount = 0;
    _tournamentId = id;
}

// The cast drops the fraction, so the check already runs within the last second: 0.4 s left counts
// as 0. The returned span was measured before the check, so a call that rolls the week still
// returns the old week's zero or negative rest, and the next call measures against the new end.
TimeSpan TournamentManager::TournamentTimeLeft() {
    const TimeSpan span = _tournamentEndDate - AppDateTime::UtcNow();
    if (static_cast<int64_t>(span.TotalSeconds()) <= 0) CheckTournamentStatus();
    return span;
}

// The cooldown is the opening stretch of the week, counted from its start. With a cooldown time of
// 3600, the answer is true 1800 seconds in and false from 3600 on.
bool TournamentManager::IsInCooldown() const {
    return (AppDateTime::UtcNow() - _tournamentStartDate).TotalSeconds() < Config().TournamentCooldownTime;
}

// Both counters stop at the int32 maximum instead of overflowing. The weekly one returns to 0 with
// a new week, while the total keeps growing and serves the levels as their seed variation.
void TournamentManager::IncrementPlayCount() {
    if (_playCount < std::numeric_limits<int32_t>::max()) ++_playCount;
    if (_totalPlayCount < std::numeric_limits<int32_t>::max()) ++_totalPlayCount;
}

// One of two rules is enough: the top region has reached UnlockRegion, or the special level
// UnlockSpecOps of the first region is complete. A negative UnlockSpecOps turns the second rule
// off. With UnlockRegion 3, a player whose top region is number 2 still gets in through the
// completed special level. Enabled overrides both.
bool TournamentManager::CanShow() const {
    const TournamentConfig config = Config();
    ::User::Profile* profile = App::User();
    if (!profile) return false;
    ::User::RegionList& regions = profile->Regions();
    const RegionData* top = regions.Top();
    const bool regionRule = top && top->Number() >= config.UnlockRegion;
    bool specialRule = false;
    if (config.UnlockSpecOps >= 0) {
        const RegionData* first = regions.At(0);
        const RegionData::LevelList* specials = first ? first->SpecialLevels() : nullptr;
        specialRule = specials && specials->IsLevelComplete(config.UnlockSpecOps);
    }
    return (regionRule || specialRule) && config.Enabled;
}

TournamentRewardRepository* TournamentManager::RewardRepository() const {
    return gameObject() ? gameObject()->GetComponent<TournamentRewardRepository>() : nullptr;
}

// Sets the flag in both directions, so reward weapons are also withdrawn when the tournament
// becomes disabled. An id that is missing from the inventory or belongs to another kind of item is
// logged, and the loop goes on with the rest.
void TournamentManager::UpdateWeaponsAvailability() {
    const TournamentRewardRepository* repository = RewardRepository();
    ::User::Profile* profile = App::User();
    if (!repository || !profile) return;
    const bool enabled = IsEnabled();
    for (const std::string& id : repository->RewardWeaponIds()) {
        if (auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(profile->Inventory().FindUniqueId(id))) {
            weapon->SetForceAvailable(enabled);
        } else {
            Engine::Debug::LogError("TournamentManager: the reward weapon \"" + id + "\" is no weapon of the inventory", this);
        }
    }
}

// ---- energy ----

int32_t TournamentManager::Energy() const { return _energyItem ? _energyItem->Amount() : 0; }

void TournamentManager::SetEnergy(int32_t value) {
    if (_energyItem) _energyItem->SetAmount(value);
}

int32_t TournamentManager::MaxEnergy() const { return _energyItem ? _energyItem->MaxQuantity() : 0; }

bool TournamentManager::IsTournamentEnergyFull() const { return _energyItem && _energyItem->isMaxedOut(); }

// Zero stands for both a full store and a missing energy item; callers that must tell them apart
// can ask IsTournamentEnergyFull(), which is false without an item.
TimeSpan TournamentManager::TimeToNextEnergy() const {
    if (!_energyItem || _energyItem->isMaxedOut()) return TimeSpan::Zero();
    return _energyItem->NextRechargeDate() - AppDateTime::UtcNow();
}

// ---- player ----

TournamentPlayer& TournamentManager::Player() {
    // The record is made on first use, so callers never have to test for null. Don't keep the
    // returned reference across a sync: the reply in SendDiff() may replace the record.
    if (!_player) _player = std::make_unique<TournamentPlayer>();
    return *_player;
}

std::string TournamentManager::PlayerName() const {
    Hub::INetworkUser* user = App::NetworkUser();
    return user ? user->UserName() : std::string();
}

// The rank from the server can lag behind the points, so the cached rows may improve it. With rank
// 12 and a score of 500, a first matching row at position 9 with 450 points gives 9. Rows can only
// lower the number, and the search stops at the first match. A negative rank, meaning none is
// known, matches no row and comes out as 0.
int32_t TournamentManager::PlayerPosition() {
    const int32_t score = PlayerScore();
    int32_t rank = Player().Rank;
    for (const auto& row : CachedRankDatas) {
        if (row && row->Score() < score && row->Position() > 0 && row->Position() < rank) {
            rank = row->Position();
            break;
        }
    }
    return rank < 0 ? 0 : rank;
}

// One upload runs at a time, since a second one would send the same unsynced points again. A call
// made meanwhile just queues its callback. The week is checked before the points are read, so a
// roll that is due happens before anything is sent.
void TournamentManager::SyncPlayer(SyncCallback done) {
    if (_syncWaiting) {
        _queuedSyncs.push_back(std::move(done));
        return;
    }
    CheckTournamentStatus();
    // Nothing to send counts as success, and the server is not contacted.
    if (Player().UnsyncedEarnedPoints() == 0) {
        if (done) done(true, false);
        return;
    }
    Network::Restful::AbstractTournamentClient* client = Client();
    if (!client) {
        Engine::Debug::LogWarning("TournamentManager: no tournament client; the points stay unsent", this);
        if (done) done(false, false);
        return;
    }
    SendDiff(std::move(done));
}

// Relies on SyncPlayer() having found a client and no upload under way. The amount and the week id
// are copied, because a run may add points, or the week may roll, before the reply arrives.
void TournamentManager::SendDiff(SyncCallback done) {
    const int32_t sent = Player().UnsyncedEarnedPoints();
    const int32_t week = _tournamentId;
    _syncWaiting = true;
    Engine::Ref<TournamentManager> self(this);
    Client()->SendDiff(Player().Id(), sent, Player().ScoreIndex(),
                       [self, sent, week, done = std::move(done)](bool isSuccess, bool serverError, bool playerExists,
                                                                  int32_t newScore, int32_t lastScoreIndex) {
        TournamentManager* manager = self.get();
        if (!manager) {
            if (done) done(isSuccess, serverError);
            return;
        }
        // Cleared before any callback runs; otherwise a sync started from done would be queued
        // behind an upload that has already ended.
        manager->_syncWaiting = false;
        TournamentPlayer& player = manager->Player();
        // A reply that arrives after the week rolled speaks of the old week's points; the new week's
        // record keeps its own.
        if (week == manager->_tournamentId) {
            if (isSuccess) {
                // With 900 accepted, 150 sent and 230 unsynced by the time of the reply, the
                // record ends at 1050 accepted and 80 unsynced. The sum is formed in 64 bits so
                // that the clamp sees the true value.
                const int64_t score = static_cast<int64_t>(player.AcceptedScore()) + sent;
                player.SetAcceptedScore(static_cast<int32_t>(std::clamp<int64_t>(score, 0, std::numeric_limits<int32_t>::max())));
                // Only what this upload carried; points of a run that ended meanwhile wait for the next.
                player.SetUnsyncedEarnedPoints(player.UnsyncedEarnedPoints() - sent);
                if (player.ScoreIndex() < std::numeric_limits<int64_t>::max()) player.SetScoreIndex(player.ScoreIndex() + 1);
            }
            // The server's own figures win over the local sums and are taken from a failed upload
            // too, so a retry continues from the server's index. A lastScoreIndex of 7 makes 8 the
            // next index to send. Values of 0 or less leave the local ones in place.
            if (newScore > 0) player.SetAcceptedScore(newScore);
            if (lastScoreIndex > 0) player.SetScoreIndex(static_cast<int64_t>(lastScoreIndex) + 1);
        }
        // This destroys the record that the reference player points to, so nothing below may use
        // that reference.
        if (!playerExists) manager->_player = std::make_unique<TournamentPlayer>();
        App::SaveGame();
        if (done) done(isSuccess, serverError);
        // The Ref is tested again because done may have destroyed the manager. One queued callback
        // is taken per reply, oldest first. If done has already started another upload,
        // SyncPlayer() simply puts this one back at the end of the queue.
        if (self.get() && !manager->_queuedSyncs.empty()) {
            SyncCallback next = std::move(manager->_queuedSyncs.front());
            manager->_queuedSyncs.erase(manager->_queuedSyncs.begin());
            manager->SyncPlayer(std::move(next));
        }
    });
}

// Null also when a prize is pending but no rank row was found for it, so a null here does not mean
// that nothing is pending.
TournamentReward* TournamentManager::CurrentReward() const { return _pendingReward ? _currentReward.get() : nullptr; }

// Takes ownership of the reward; passing null clears both the prize and its row. The row belongs
// to the repository and is only referred to here. If none fits, the prize stays pending, is saved
// with the record and gets another lookup when that record is loaded.
void TournamentManager::SetPendingReward(std::unique_ptr<TournamentRewardResource> reward) {
    _pendingReward = std::move(reward);
    _currentReward.Reset();
    if (!_pendingReward) return;
    const TournamentRewardRepository* repository = RewardRepository();
    TournamentReward* row = repository ? repository->RewardForPosition(_pendingReward->Index) : nullptr;
    if (!row) {
        Engine::Debug::LogError("TournamentManager: the pending prize \"" + _pendingReward->Id + "\" names no rank row; it is kept unpaid", this);
        return;
    }
    row->Position = _pendingReward->Position;
    _currentReward.Reset(row);
}

// A prize already pending answers at once with success, so a second request can't replace it
// before it is collected.
void TournamentManager::SyncCurrentPrize(PrizeCallback callback) {
    if (_pendingReward) {
        if (callback) callback(true, false, false);
        return;
    }
    Network::Restful::AbstractTournamentClient* client = Client();
    if (!client) {
        Engine::Debug::LogWarning("TournamentManager: no tournament client; no prize is asked for", this);
        if (callback) callback(false, false, false);
        return;
    }
    Engine::Ref<TournamentManager> self(this);
    client->GetRewards(Player().Id(), [self, callback = std::move(callback)](bool success, bool serverError, bool inProgress,
                                                                            HVFramework::Utilities::JsonValue reply) {
        if (TournamentManager* manager = self.get()) {
            if (reply.is_object()) {
                // The rank is taken whether or not the request succeeded. A value that can't be
                // read as an integer becomes -1, which PlayerPosition() shows as 0.
                if (reply.contains("rank")) manager->Player().Rank = Network::Restful::ReplyInt(reply, "rank").value_or(-1);
                auto prize = reply.find("prize");
                if (prize != reply.end()) {
                    // A reply that carries a prize but reports no success clears the pending slot.
                    // The save follows only when a prize was stored, so that it survives a restart
                    // before being collected.
                    manager->SetPendingReward(success ? TournamentRewardRepository::CreateRewardResource(*prize) : nullptr);
                    if (manager->_pendingReward) App::SaveGame();
                }
            }
        }
        if (callback) callback(success, serverError, inProgress);
    });
}

// The server confirms first and the reward is applied afterwards, so a failed request leaves the
// prize pending for another try. If two collections overlap, the first reply empties the slot and
// the second finds CurrentReward() null, so the prize isn't applied twice.
void TournamentManager::CollectCurrentPrize(CollectCallback callback) {
    Network::Restful::AbstractTournamentClient* client = Client();
    if (!_pendingReward || !client) {
        Engine::Debug::LogWarning(_pendingReward ? "TournamentManager: no tournament client; the prize is not collected"
                                                 : "TournamentManager: no pending prize to collect", this);
        if (callback) callback(false);
        return;
    }
    Engine::Ref<TournamentManager> self(this);
    client->collectReward(Player().Id(), _pendingReward->Id, [self, callback = std::move(callback)](bool success) {
        TournamentManager* manager = self.get();
        if (manager && success) {
            if (TournamentReward* reward = manager->CurrentReward()) {
                reward->Apply();
                manager->_pendingReward.reset();
                manager->_currentReward.Reset();
                // Saving after both steps puts the payout and the emptied slot into the same save;
                // a save between them could bring the prize back after a restart.
                App::SaveGame();
            }
        }
        if (callback) callback(success);
    });
}

// An already registered player succeeds without a request. The name is copied before the call, so
// the reply reports the name that was sent even if the record's name changes meanwhile.
void TournamentManager::RegisterPlayer(SyncCallback done) {
    Player();
    if (Player().Registered()) {
        if (done) done(true, false);
        return;
    }
    App* hub = App::Instance();
    Network::Restful::AbstractTournamentClient* client = Client();
    if (!hub || !client) {
        if (done) done(false, false);
        return;
    }
    const std::string name = Player().Name();
    Engine::Ref<TournamentManager> self(this);
    client->RegisterPlayer(hub->UserId(), name, [self, name, done = std::move(done)](bool success, bool serverError,
                                                                                    HVFramework::Utilities::JsonValue record) {
        TournamentManager* manager = self.get();
        if (manager && success) {
            const auto registered = Network::Restful::RegisteredPlayer::Read(record);
            TournamentPlayer& player = manager->Player();
            player.SetAcceptedScore(registered.score);
            // The record holds the next index to send, one above the server's last: 4 becomes 5.
            // The cast comes before the addition, so the largest int32 value can't overflow.
            player.SetScoreIndex(static_cast<int64_t>(registered.lastScoreIndex) + 1);
            Analystics::TournamentAnalystics::TournamentRegisteredName(std::to_string(manager->_tournamentId), name);
            App::TriggerNameChanged(name);
            App::SaveGame();
        }
        // The first argument reports the state of the record rather than the request's own success
        // flag, and it is false when the manager is gone.
        if (done) done(manager && manager->Player().Registered(), serverError);
    });
}

void TournamentManager::ChangePlayerName(const std::string& newName, NameCallback done) {
    App* hub = App::Instance();
    Network::Restful::AbstractTournamentClient* client = Client();
    if (!hub || !client) {
        if (done) done(false, AppDateTime::UtcNow());
        return;
    }
    // The reply uses nothing of this object, so no Ref is captured and it works after the manager
    // is gone. The caller's callback runs before the name change is announced and saved.
    client->SetPlayerName(hub->UserId(), newName, [newName, done = std::move(done)](bool success, DateTime nextReset) {
        if (done) done(success, nextReset);
        if (success) {
            App::TriggerNameChanged(newName);
            App::SaveGame();
        }
    });
}

// ---- weeks and levels ----

std::vector<LevelData*> TournamentManager::Levels() const {
    std::vector<LevelData*> levels;
    if (const TournamentWeekData* week = CurrentWeekData())
        for (const auto& level : week->Levels()) levels.push_back(level.get());
    return levels;
}

// A missing level or an unmatched mission keeps its place as a null entry. GetDifficultyData()
// depends on that: dropping the nulls would shift the later difficulties onto the wrong levels.
std::vector<TournamentDifficultyData*> TournamentManager::DifficultyDatas() const {
    std::vector<TournamentDifficultyData*> difficulties;
    if (const TournamentWeekData* week = CurrentWeekData())
        for (const auto& level : week->Levels()) difficulties.push_back(level ? level->DifficultyData() : nullptr);
    return difficulties;
}

TournamentDifficultyData* TournamentManager::GetDifficultyData(int32_t level) const {
    const std::vector<TournamentDifficultyData*> difficulties = DifficultyDatas();
    if (level < 0 || level >= static_cast<int32_t>(difficulties.size())) return nullptr;
    return difficulties[static_cast<size_t>(level)];
}

// The first row with the type decides, so a duplicate further down has no effect; a type without a
// row scores 0.
int32_t TournamentManager::GetScore(TournamentTargetType targetType) const {
    for (const TournamentTarget& target : _tournamentEnemiesScoreConfig)
        if (target._targetType == targetType) return target._scoreAmount;
    return 0;
}

bool TournamentManager::IsReady() const {
    TournamentWeekData* week = CurrentWeekData();
    return week && week->IsReady();
}

bool TournamentManager::IsCached() const {
    TournamentWeekData* week = CurrentWeekData();
    return week && week->IsCached();
}

void TournamentManager::Request() {
    if (TournamentWeekData* week = CurrentWeekData()) week->Request();
}

void TournamentManager::Cache() {
    if (TournamentWeekData* week = CurrentWeekData()) week->Cache();
}

void TournamentManager::InjectDownloader(::Player::Mod::IBundleDownloaderView& stateView) {
    if (TournamentWeekData* week = CurrentWeekData()) week->InjectDownloader(stateView);
}

TournamentWeeks TournamentManager::Weeks() const {
    TournamentWeeks weeks;
    for (const auto& week : _weeks)
        if (week) weeks.allWeeks.push_back(week->Scenery());
    if (const TournamentWeekData* current = CurrentWeekData()) weeks.currentWeek = current->Scenery();
    return weeks;
}

// The user agent is remembered even when there is no client to configure.
void TournamentManager::ConfigureRestClients(const std::string& userAgentName, const std::string& userAgentValue) {
    _userAgentName = userAgentName;
    _userAgentValue = userAgentValue;
    if (Network::Restful::AbstractTournamentClient* client = Client())
        Network::Restful::ConfigureRestClients(*client, Network::UserAgent{userAgentName, userAgentValue});
    else
        Engine::Debug::LogWarning("TournamentManager: no tournament client on the template; the server is not reached", this);
}

// The levels don't know their week, so each gets functions that ask it. They look things up at the
// time of the call and fall back to null or -1 when the week is gone.
void TournamentManager::WireLevels() {
    for (const auto& weekRef : _weeks) {
        TournamentWeekData* week = weekRef.get();
        if (!week) continue;
        Engine::Ref<TournamentWeekData> owner(week);
        for (const auto& level : week->Levels()) {
            if (!level) continue;
            level->SceneryProvider = [owner](const LevelData&) -> SceneryData* { return owner ? owner->Scenery() : nullptr; };
            level->SetLevelType(LevelData::Type::WorldTour);
            // The number is the level's zero-based place in its week, found by comparing
            // addresses: the third level gets 2. A copy of a level would therefore get -1.
            level->NumberProvider = [owner](const LevelData& self) -> int32_t {
                if (!owner) return -1;
                const auto& levels = owner->Levels();
                for (size_t i = 0; i < levels.size(); ++i)
                    if (levels[i].get() == &self) return static_cast<int32_t>(i);
                return -1;
            };
        }
    }
}

// ---- lifecycle ----

void TournamentManager::Awake() {
    WireLevels();
    ::Player::Mod::UI::SetTournamentTimeLeft(this);
}

void TournamentManager::Start() {
    if (TimeRechargeableItemData* energy = _energyItem.get()) {
        _energyAmountConnection = energy->AmountChanged.Subscribe([this](int32_t oldAmount, int32_t newAmount) {
            EnergyChanged(oldAmount, newAmount);
        });
        _energyTimeConnection = energy->OnRechargeTimeChanged.Subscribe([this](TimeSpan left) { EnergyRechargeTimeChanged(left); });
    }
    // The handlers subscribed here capture a bare this, which is why OnDestroy() has to disconnect
    // them.
    _configConnection = HVFramework::Services::RemoteConfig::Changed().Subscribe([this] { ProcessConfig(); });
    if (::User::Profile* profile = App::User()) {
        _regionConnection = profile->Regions().RegionLevelCompleted.Subscribe(
            [this](RegionData&, ::User::RegionList::Type, LevelData&) { UpdateWeaponsAvailability(); });
    }
    // The order matters: the first start date must be set before the week is worked out from it.
    ProcessConfig();
    CheckTournamentStatus();
    UpdateWeaponsAvailability();
}

void TournamentManager::Update() {
    if (TimeRechargeableItemData* energy = _energyItem.get()) energy->CheckRecharge();
}

void TournamentManager::OnDestroy() {
    // Withdraws the time source only while it is still this object, so a manager that registered
    // itself later keeps its place.
    if (&::Player::Mod::UI::TournamentTimeLeftSource() == this) ::Player::Mod::UI::SetTournamentTimeLeft(nullptr);
    _configConnection.Disconnect();
    _regionConnection.Disconnect();
    _energyAmountConnection.Disconnect();
    _energyTimeConnection.Disconnect();
}

// ---- record ----

HVFramework::Core::SaveValuePtr TournamentManager::Save(HVFramework::Core::SaveDocument& document) {
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::Player, Player().Save(document));
    if (_pendingReward) record->Set(SaveTag::PendingReward, _pendingReward->Save(document));
    record->Set(SaveTag::LastGivenPrizeIndex, _lastGivenPrizeIndex);
    record->Set(SaveTag::HasShowedTutorial, _hasShownTutorial);
    record->Set(SaveTag::LastTournamentIdInt, _tournamentId);
    record->Set(SaveTag::PlayCount, _playCount);
    record->Set(SaveTag::TotalPlayCount, _totalPlayCount);
    // Written only when true; on loading, a record without the tag leaves the field as it stands.
    if (HasNameToBeChanged) record->Set(SaveTag::HasNameToBeChanged, true);
    return record;
}

void TournamentManager::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    // A null value or one of another type changes nothing, and a tag absent from the record keeps
    // the current value of its field.
    if (!record) return;
    // Tags are read in the order the record has always been read: 0, 1, 2, 4, 3, 5, 6, 7.
    if (record->Has(SaveTag::Player)) Player().Load(record->Get(SaveTag::Player), document);
    if (record->Has(SaveTag::PendingReward)) {
        auto reward = std::make_unique<TournamentRewardResource>();
        reward->Load(record->Get(SaveTag::PendingReward), document);
        // Goes through the setter because the record holds the prize but not its rank row, which
        // has to be found again.
        SetPendingReward(std::move(reward));
    }
    if (record->Has(SaveTag::LastGivenPrizeIndex)) _lastGivenPrizeIndex = SaveValue::AsInt(record->Get(SaveTag::LastGivenPrizeIndex));
    // The restored id is what the next week check compares against: the same id keeps the loaded
    // counts, while a different one reports the old week and resets them.
    if (record->Has(SaveTag::LastTournamentIdInt)) _tournamentId = SaveValue::AsInt(record->Get(SaveTag::LastTournamentIdInt));
    if (record->Has(SaveTag::HasShowedTutorial)) _hasShownTutorial = SaveValue::AsBool(record->Get(SaveTag::HasShowedTutorial));
    if (record->Has(SaveTag::PlayCount)) _playCount = SaveValue::AsInt(record->Get(SaveTag::PlayCount));
    if (record->Has(SaveTag::TotalPlayCount)) _totalPlayCount = SaveValue::AsInt(record->Get(SaveTag::TotalPlayCount));
    if (record->Has(SaveTag::HasNameToBeChanged)) HasNameToBeChanged = SaveValue::AsBool(record->Get(SaveTag::HasNameToBeChanged));
}
