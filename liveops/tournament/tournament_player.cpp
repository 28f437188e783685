/*
 * Computes the week's total from two saved parts and turns the record into a save object and back.
 * Score and points live in the record's own fields, while id, name, registration and flag are
 * looked up through App::NetworkUser() at each call, so they follow the current identity. Load
 * therefore leaves the saved Id unread.
 */
#include "liveops/tournament/tournament_player.hpp"

#include <limits>
#include <memory>

#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "game/state/app/app.hpp"
#include "liveops/tournament/identity/flag_manager.hpp"

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveUtils;
using HVFramework::Core::SaveValue;

int32_t TournamentPlayer::Score() const {
    // A sum beyond 32 bits (only from a damaged record) saturates rather than wrapping negative.
    const int64_t sum = static_cast<int64_t>(_score) + _unsyncedEarnedPoints;
    // The sum is taken in 64 bits so it can pass the limit before it is compared: 2147483600
    // accepted plus 100 unsynced gives 2147483700, answered as 2147483647.
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

std::string TournamentPlayer::Id() const {
    Hub::INetworkUser* user = App::NetworkUser();
    return user ? user->Id() : std::string();
}

std::string TournamentPlayer::Name() const {
    Hub::INetworkUser* user = App::NetworkUser();
    return user ? user->UserName() : std::string();
}

bool TournamentPlayer::Registered() const {
    Hub::INetworkUser* user = App::NetworkUser();
    return user && user->Registered();
}

// Without an identity the value is dropped, and Registered() goes on answering false.
void TournamentPlayer::SetRegistered(bool value) {
    if (Hub::INetworkUser* user = App::NetworkUser()) user->SetRegistered(value);
}

// Without a flag manager the answer is a default-constructed flag; without an identity the manager
// is still asked, with an empty country code.
FlagData TournamentPlayer::FlagData() const {
    Hub::INetworkUser* user = App::NetworkUser();
    FlagManager* flags = FlagManager::Current();
    if (!flags) return {};
    return flags->GetFlagByCountryCode(user ? user->FlagCountryCode() : std::string());
}

void TournamentPlayer::ResetWeek() {
    _score = 0;
    _unsyncedEarnedPoints = 0;
    _scoreIndex = 0;
}

HVFramework::Core::SaveValuePtr TournamentPlayer::Save(HVFramework::Core::SaveDocument&) const {
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::Id, Id());
    record->Set(SaveTag::Name, _name);
    record->Set(SaveTag::Score, _score);
    record->Set(SaveTag::Dirty, Dirty);
    // A date never set stays out of the save, so a later Load finds no tag and leaves its field
    // alone.
    if (_nextEnergyTime > System::DateTime())
        record->Set(SaveTag::NextEnergyDate, HVFramework::Core::SaveValuePtr(SaveUtils::SaveDateTime(_nextEnergyTime.ToUniversalTime())));
    record->Set(SaveTag::UnsyncedEarnedPoints, _unsyncedEarnedPoints);
    record->Set(SaveTag::ScoreIndex, _scoreIndex);
    return record;
}

void TournamentPlayer::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    // A null value or one of another kind leaves the whole record as it was.
    if (!record) return;
    if (record->Has(SaveTag::Score)) _score = SaveValue::AsInt(record->Get(SaveTag::Score));
    if (record->Has(SaveTag::Dirty)) Dirty = SaveValue::AsBool(record->Get(SaveTag::Dirty));
    if (record->Has(SaveTag::NextEnergyDate)) {
        const System::DateTime read = SaveUtils::LoadDateTime(record->Get(SaveTag::NextEnergyDate));
        // A stored date that reads back as the default value becomes the current UTC time.
        _nextEnergyTime = read == System::DateTime() ? HVFramework::Core::AppDateTime::UtcNow() : read;
    }
    if (record->Has(SaveTag::UnsyncedEarnedPoints))
        _unsyncedEarnedPoints = SaveValue::AsInt(record->Get(SaveTag::UnsyncedEarnedPoints));
    if (record->Has(SaveTag::ScoreIndex)) {
        const int64_t stored = SaveValue::AsLong(record->Get(SaveTag::ScoreIndex));
        // Saved 7 loads as 8; the largest 64-bit value stays as it is, because adding one would
        // overflow.
        _scoreIndex = stored == std::numeric_limits<int64_t>::max() ? stored : stored + 1;
    }
}
