// The profile record: one save and one load over the keys of Profile::SaveTag, the repair after a
// load and the reading of older layouts. A value of another kind than the record writes (a text where
// a number belongs, a malformed date, an unknown enumeration name) is one warning, and the field keeps
// its default; nothing else of the record is lost, and the next save writes a whole record.
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/profile/profile_campaign.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"

namespace User {

namespace {

using namespace HVFramework::Core;
using Tag = ProfileTypes::SaveTag;

const char* KindName(SaveValueType type) {
    switch (type) {
        case SaveValueType::Object: return "an object";
        case SaveValueType::Array: return "a list";
        case SaveValueType::String: return "a text";
        case SaveValueType::Number: return "a number";
        case SaveValueType::Bool: return "a bool";
        default: return "nothing";
    }
}

// Reads one key of the record; a present value of the wrong kind warns and gives the default.
class RecordReader {
public:
    // Keeps only a reference, so the record must outlive the reader; in Load the shared pointer
    // named object holds it.
    explicit RecordReader(const SaveObject& record) : _record(record) {}

    bool Has(Tag tag) const { return _record.Has(tag); }
    SaveValuePtr Get(Tag tag) const { return _record.Get(tag); }

    // Absent and mistyped values both read 0. A caller that must tell "absent" from 0 has to ask
    // Has first, as Load does for the currencies.
    int32_t Int(Tag tag) const { return Kind(tag, SaveValueType::Number) ? SaveValue::AsInt(Get(tag)) : 0; }
    int64_t Long(Tag tag) const { return Kind(tag, SaveValueType::Number) ? SaveValue::AsLong(Get(tag)) : 0; }
    bool Bool(Tag tag) const { return Kind(tag, SaveValueType::Bool) && SaveValue::AsBool(Get(tag)); }
    std::string Text(Tag tag) const { return Kind(tag, SaveValueType::String) ? SaveValue::AsString(Get(tag)) : std::string(); }

private:
    // True when the value is of the kind; absent (or an absent value) quietly false.
    bool Kind(Tag tag, SaveValueType expected) const {
        SaveValuePtr value = Get(tag);
        // An absent key is normal in older records, so it gives the default without a warning.
        if (!value) return false;
        if (value->GetSaveValueType() == expected) return true;
        Engine::Debug::LogWarning(fmt::format("Profile record: \"{}\" holds {} instead of {}; using its default",
                                              System::EnumToString(tag), KindName(value->GetSaveValueType()),
                                              KindName(expected)));
        return false;
    }
    const SaveObject& _record;
};

// Tick zero in UTC, the fallback LoadLegacy passes when it looks up a creation date.
System::DateTime ZeroDate() { return System::DateTime(0, System::DateTimeKind::Utc); }

}  // namespace

// Most keys are written even at their default value. The weapon, skin, energy and region notice
// keys are left out when there is nothing to point at, and Load and LoadLegacy each give that
// absence a meaning.
SaveValuePtr Profile::Save(SaveDocument& document) {
    auto record = std::make_shared<SaveObject>();
    record->Set(Tag::Regions, _regions->Save(document));
    record->Set(Tag::Inventory, _inventory->Save(document));
    if (WeaponData* weapon = SelectedWeapon()) record->Set(Tag::SelectedWeapon, weapon->name(), weapon->UniqueId());
    if (BulletSkinData* skin = SelectedBulletSkin()) record->Set(Tag::SelectBulletSkin, skin->name(), skin->UniqueId());
    record->Set(Tag::NextEnergyTime, SaveUtils::SaveDateTime(_nextEnergyTime));
    record->Set(Tag::TimeToReciveGifts, SaveUtils::SaveDateTime(TimeToReceiveGifts));
    record->Set(Tag::TotoalPlayingTime, SaveUtils::SaveTimeSpan(_totalPlayingTime));
    record->Set(Tag::XPLevel, _xpLevel);
    record->Set(Tag::XP, _xp);
    record->Set(Tag::SoftCurrency, SoftCurrencyData() ? SoftCurrencyData()->Amount() : 0);
    record->Set(Tag::HardCurrency, HardCurrency());
    // Without an energy item the key is missing, and the next load takes that as an older layout
    // and asks for full energy.
    if (auto* energy = EnergyData()) record->Set(Tag::Energy, energy->Save(document));
    record->Set(Tag::CreationDateTime, SaveUtils::SaveDateTime(_creationDateTime));
    // Leaving the key out is how "no notice" is stored: Load reads an empty text, and FindRegion
    // turns that into null.
    if (RegionData* region = RegionUnlockNotify()) record->Set(Tag::RegionUnlockNotify, Campaign::RegionId(*region));
    record->Set(Tag::NumberOfOutOfEnergy, NumberOfOutOfEnergy);
    record->Set(Tag::NumberOfEnergyRefills, NumberOfEnergyRefills);
    record->Set(Tag::NumberOfGiftedSC, NumberOfGiftedSC);
    record->Set(Tag::NumberOfGiftedPowerUp, NumberOfGiftedPowerUps);
    record->Set(Tag::PendingSCGift, PendingSCGift);
    record->Set(Tag::PendingUpgradeGift, PengingUpgradeGift);
    record->Set(Tag::PendingFrustrationGift, PendingFrustrationGift);
    record->Set(Tag::PendingPowerupGift, SaveUtils::SaveEnum(PendingPowerupGift));
    record->Set(Tag::BetterWeaponNeededNotify, BetterWeaponNeededNotify);
    record->Set(Tag::ArsenaNotify, ArsenaNotify);
    record->Set(Tag::StarterPackNotify, StarterPackNotify);
    record->Set(Tag::NoAdsNotify, NoAdsNotify);
    record->Set(Tag::MultikillNotify, MultiKillNotify);
    record->Set(Tag::DailyMissionNotify, DailyNotify);
    record->Set(Tag::SpecOpsNotify, SpecOpsNotify);
    record->Set(Tag::NumberOfHeadshots, _numberOfHeadshots);
    record->Set(Tag::HasReceivedFacebookGems, HasReceivedFacebookGems);
    record->Set(Tag::HasSeenWantedTutorialPopup, HasSeenWantedTutorialPopup);
    record->Set(Tag::HasSeenSilencerTutorial, HasSeenSilencerTutorial);
    record->Set(Tag::HasSeenSilencerReminder, HasSeenSilencerReminder);
    record->Set(Tag::HasSeenSilencerReminder2, HasSeenSilencerReminder2);
    record->Set(Tag::NumberOfConsecutiveLosses, NumberOfConsecutiveLosses);
    record->Set(Tag::HasSeenModsTutorial, HasSeenModsTutorial);
    // Packs are keyed by unique id, so their authored order can change between saves. The cast
    // skips null references and packs that are not timed, which store nothing here.
    auto packs = std::make_shared<SaveObject>();
    if (_data)
        for (const auto& pack : _data->StoreItemPacks())
            if (auto* timed = dynamic_cast<Store::TimedStoreItemPackData*>(pack.get()))
                packs->Set(timed->UniqueId(), timed->Save(document));
    record->Set(Tag::StoreItemPackData, packs);
    return record;
}

// The order matters. Regions and inventory come first because the selections and the region notice
// are looked up in them; single values follow; Repair then brings selections and level into range,
// and LoadLegacy fills in what older layouts lack. A value that is not an object leaves the
// profile untouched.
void Profile::Load(const SaveValuePtr& saveValue, SaveDocument& document) {
    auto object = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!object) return;
    const SaveObject& record = *object;
    RecordReader r(record);
    // Taken once, so the energy time and the creation date fall back to the same moment.
    System::DateTime now = AppDateTime::UtcNow();

    if (r.Has(Tag::Regions)) _regions->Load(r.Get(Tag::Regions), document);
    if (r.Has(Tag::Inventory)) _inventory->Load(r.Get(Tag::Inventory), document);
    // An empty id (or one of the wrong kind) names nothing, even an item authored without an id.
    auto find = [this](const std::string& id) { return id.empty() ? nullptr : _inventory->FindUniqueId(id); };
    // An id that belongs to another kind of item fails the cast and selects nothing. Without the
    // key the current selection stays.
    if (r.Has(Tag::SelectedWeapon)) _selectedWeapon = dynamic_cast<WeaponData*>(find(r.Text(Tag::SelectedWeapon)));
    if (r.Has(Tag::SelectBulletSkin))
        _selectedBulletSkin = dynamic_cast<BulletSkinData*>(find(r.Text(Tag::SelectBulletSkin)));
    if (r.Has(Tag::NextEnergyTime)) _nextEnergyTime = SaveUtils::LoadDateTime(r.Get(Tag::NextEnergyTime), now);
    // Here the fallback is the value already held, not the current time.
    if (r.Has(Tag::TimeToReciveGifts))
        TimeToReceiveGifts = SaveUtils::LoadDateTime(r.Get(Tag::TimeToReciveGifts), TimeToReceiveGifts);
    _totalPlayingTime = SaveUtils::LoadTimeSpan(r.Get(Tag::TotoalPlayingTime));
    // A missing level reads 0, which Repair raises to 1; LoadLegacy then checks for the key itself
    // and rebuilds the level from campaign progress.
    _xpLevel = r.Int(Tag::XPLevel);
    _xp = r.Int(Tag::XP);
    if (r.Has(Tag::Energy))
        if (auto* energy = EnergyData()) energy->Load(r.Get(Tag::Energy), document);
    // Without this check an absent key would read 0 and wipe the amount. The currencies are set
    // after the inventory load, so the record's own amount is written last.
    if (r.Has(Tag::HardCurrency))
        if (auto* hard = HardCurrencyData()) hard->SetLongAmount(r.Long(Tag::HardCurrency));
    if (r.Has(Tag::SoftCurrency))
        if (auto* soft = SoftCurrencyData()) soft->SetLongAmount(r.Long(Tag::SoftCurrency));
    if (r.Has(Tag::CreationDateTime)) _creationDateTime = SaveUtils::LoadDateTime(r.Get(Tag::CreationDateTime), now);
    // Unlike the flags further down, an absent key leaves this one as it is instead of clearing
    // it.
    if (r.Has(Tag::NoAdsNotify)) NoAdsNotify = r.Bool(Tag::NoAdsNotify);
    // Looked up among the loaded regions, so it must stay after their load. An absent key or an
    // empty id clears the notice.
    _regionUnlockNotify = Campaign::FindRegion(*_regions, r.Text(Tag::RegionUnlockNotify));

    // From here on the keys are read without asking Has, so an absent one resets its field to 0 or
    // false rather than keeping what a used profile held.
    NumberOfOutOfEnergy = r.Int(Tag::NumberOfOutOfEnergy);
    NumberOfEnergyRefills = r.Int(Tag::NumberOfEnergyRefills);
    NumberOfGiftedSC = r.Int(Tag::NumberOfGiftedSC);
    NumberOfGiftedPowerUps = r.Int(Tag::NumberOfGiftedPowerUp);
    PendingSCGift = r.Long(Tag::PendingSCGift);  // 64-bit: a 32-bit read would cut larger gifts
    PengingUpgradeGift = r.Bool(Tag::PendingUpgradeGift);
    PendingPowerupGift = SaveUtils::LoadEnum(r.Get(Tag::PendingPowerupGift), Player::Powerup::Powerups::Precision);
    PendingFrustrationGift = r.Bool(Tag::PendingFrustrationGift);
    BetterWeaponNeededNotify = r.Bool(Tag::BetterWeaponNeededNotify);
    ArsenaNotify = r.Bool(Tag::ArsenaNotify);
    StarterPackNotify = r.Bool(Tag::StarterPackNotify);
    MultiKillNotify = r.Bool(Tag::MultikillNotify);
    DailyNotify = r.Bool(Tag::DailyMissionNotify);
    SpecOpsNotify = r.Bool(Tag::SpecOpsNotify);
    // A negative count in the record is raised to 0.
    _numberOfHeadshots = std::max(r.Int(Tag::NumberOfHeadshots), 0);
    HasReceivedFacebookGems = r.Bool(Tag::HasReceivedFacebookGems);
    HasSeenModsTutorial = r.Bool(Tag::HasSeenModsTutorial);
    HasSeenSilencerReminder = r.Bool(Tag::HasSeenSilencerReminder);
    HasSeenSilencerReminder2 = r.Bool(Tag::HasSeenSilencerReminder2);
    HasSeenSilencerTutorial = r.Bool(Tag::HasSeenSilencerTutorial);
    HasSeenWantedTutorialPopup = r.Bool(Tag::HasSeenWantedTutorialPopup);
    NumberOfConsecutiveLosses = r.Int(Tag::NumberOfConsecutiveLosses);

    // A missing or mistyped entry fails the cast and leaves the packs as they are.
    if (auto packs = std::dynamic_pointer_cast<SaveObject>(r.Get(Tag::StoreItemPackData))) {
        // An id that no longer names a timed pack is skipped, so removing a pack from the authored
        // data does not disturb the others.
        for (const auto& [id, value] : *packs)
            if (auto* timed = dynamic_cast<Store::TimedStoreItemPackData*>(GetPackDataById(id))) timed->Load(value, document);
    }

    // Repair works on the values as read. LoadLegacy follows because it may replace level and
    // experience altogether, and it raises them through SetXP, not through these clamps.
    Repair();
    LoadLegacy(record, document);
}

void Profile::Repair() {
    // An item with amount 0 cannot stay selected. A null weapon is left null, while a null skin is
    // replaced by the default one in the next step.
    if (_selectedWeapon && _selectedWeapon->Amount() == 0) _selectedWeapon = FirstSelectableWeapon();
    if (!_selectedBulletSkin || _selectedBulletSkin->Amount() == 0)
        _selectedBulletSkin = _data ? _data->DefaultBulletSkin() : nullptr;
    // The level is clamped first because the experience limit depends on it. With a maximum of
    // 100, a level of 150 becomes 100; with 500 needed for the next level, a stored 500 becomes
    // 499. std::clamp needs its lower bound not to exceed the upper one, so the maximum level and
    // each requirement must be at least 1.
    _xpLevel = std::clamp(_xpLevel, 1, MaxXPLevel());
    // Experience below zero is damage, not progress.
    _xp = std::clamp(_xp, 0, GetXPToNextLevel(_xpLevel) - 1);
}

// Each absent key is handled on its own, so a record may be old in one respect and current in
// another. The level import must come first, because the experience replay below reads the
// progress it restores.
void Profile::LoadLegacy(const SaveObject& record, SaveDocument& document) {
    Campaign::LoadLegacyLevels(*_regions, record, document);
    // Presence decides, not validity: a level of the wrong kind ends at 1 through Repair and
    // starts no replay.
    if (!record.Has(Tag::XPLevel)) {
        _xpLevel = 1;
        _xp = 0;
        // Each addition goes through the level rules, so levels are gained and rewarded on the way. A
        // damaged win count cannot make this loop for long: past the cap, the rest is one addition.
        constexpr int32_t kMaxSeparateAdditions = 10'000;
        auto add = [this](int64_t xp) {
            // The addend is 64-bit, so the sum is formed without overflow and then capped to the
            // int32_t range. _xp is read afresh on each call because SetXP may change it when a
            // level is gained.
            SetXP(static_cast<int32_t>(std::min<int64_t>(_xp + xp, std::numeric_limits<int32_t>::max())));
        };
        for (const auto& entry : Campaign::EarnedExperience(*_regions)) {
            // Entries without positive experience are passed over, so the replay cannot lower the
            // total.
            if (entry.xp <= 0) continue;
            // For 12,000 wins worth 50 each, 10,000 additions of 50 run one by one and the other
            // 2,000 wins follow as a single addition of 100,000.
            int32_t separate = std::min(entry.times, kMaxSeparateAdditions);
            for (int32_t i = 0; i < separate; ++i) add(entry.xp);
            if (entry.times > separate) {
                Engine::Debug::LogWarning(fmt::format("Profile record: a level won {} times; the wins past {} add their "
                                                      "experience at once", entry.times, kMaxSeparateAdditions));
                // Widened before multiplying: two large int32_t factors overflow 32 bits, but
                // their product fits in 64.
                add(static_cast<int64_t>(entry.xp) * (entry.times - separate));
            }
        }
    }
    // Runs after the experience replay, so MaxEnergy is asked once the level has settled.
    if (!record.Has(Tag::Energy)) SetEnergy(MaxEnergy());
    // A record without the key takes its date from the savegame path, with the zero date handed
    // over as fallback; Save then writes the result under the key, so later loads read it from
    // there.
    if (!record.Has(Tag::CreationDateTime))
        _creationDateTime =
            SaveDocument::GetCreationDateUtc(Engine::Application::persistentDataPath() + "/savegame", ZeroDate());
}

}  // namespace User
