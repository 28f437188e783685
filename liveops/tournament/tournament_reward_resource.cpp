/*
 * Writes the prize's four fields to a save object under their tags and reads them back, so a prize
 * not yet collected can outlive the session.
 */
#include "liveops/tournament/tournament_reward_resource.hpp"

#include <memory>

#include "framework/save/save_object.hpp"

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;

HVFramework::Core::SaveValuePtr TournamentRewardResource::Save(HVFramework::Core::SaveDocument&) const {
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::Id, Id);
    record->Set(SaveTag::Index, Index);
    record->Set(SaveTag::Position, Position);
    record->Set(SaveTag::TournamentId, TournamentId);
    return record;
}

// A value that is null or not a save object changes nothing. A missing tag keeps the field's
// present value, so on a fresh object Index and Position stay 0.
void TournamentRewardResource::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    if (record->Has(SaveTag::Id)) Id = SaveValue::AsString(record->Get(SaveTag::Id));
    if (record->Has(SaveTag::Index)) Index = SaveValue::AsInt(record->Get(SaveTag::Index));
    if (record->Has(SaveTag::Position)) Position = SaveValue::AsInt(record->Get(SaveTag::Position));
    if (record->Has(SaveTag::TournamentId)) TournamentId = SaveValue::AsString(record->Get(SaveTag::TournamentId));
}
