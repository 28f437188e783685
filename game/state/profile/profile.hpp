#pragma once
// User::Profile: the player's persisted state. The currencies and energy are the counts of three
// authored items whose change events the profile relays under its own names; energy recharges over
// clock time; experience raises the level and grants each level's reward once; the weapon and bullet
// skin selections follow their rules; counters and flags are plain values. The record and its older
// layouts are read in profile_record.cpp.
//
// Every subscription the profile makes (items, inventory, region list, store) is a scoped connection
// it owns, so a replaced profile leaves nothing attached. The store, the hub and the weapon queries
// outlive the profile (the hub owns all of them).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "framework/save/i_saveable.hpp"
#include "framework/system/date_time.hpp"
#include "framework/system/time_span.hpp"
#include "game/state/profile/i_user_profile.hpp"
#include "game/state/profile/powerup_names.hpp"
#include "game/state/profile/profile_data.hpp"
#include "game/state/profile/profile_save_tag.hpp"
#include "game/state/profile/profile_services.hpp"
#include "game/state/profile/xp_level_info.hpp"
#include "game/state/store_types/store_access.hpp"
#include "game/state/timed/profile_times.hpp"

#include "game/state/levels/level_data.hpp"

class RegionData;
class SpecialLevelData;

namespace User {

class RegionList;
class Inventory;

class Profile : public HVFramework::Core::ISaveable, public IUserProfile, public IProfileTimes {
public:
    using ProfileData = ProfileTypes::ProfileData;
    using XPLevelInfo = ProfileTypes::XPLevelInfo;
    using XPLevelInfoAuto = ProfileTypes::XPLevelInfoAuto;
    using SaveTag = ProfileTypes::SaveTag;
    using WeaponData = WeaponDatas::WeaponData;
    using BulletSkinData = WeaponDatas::BulletSkinData;

    Profile(ProfileData& data, Store::IStore& store, const Store::PriceTest::IAP::IapIdChooserFactory& iapIdChooserFactory,
            IProfileHub& hub, IWeaponQueries& weapons);
    ~Profile() override;
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // Events besides those of IUserProfile.
    Engine::Event<WeaponData*, WeaponData*> SelectedWeaponChanged;
    Engine::Event<BulletSkinData*, BulletSkinData*> SelectedBulletSkinChanged;
    Engine::Event<int32_t> HeadshotScored;

    // Currencies and energy. Writes clamp into the item's range.
    int64_t SoftCurrency() const override;
    void SetSoftCurrency(int64_t value) override;
    int32_t HardCurrency() const override;
    void SetHardCurrency(int32_t value) override;
    CurrencyItemData* SoftCurrencyData() const;
    CurrencyItemData* HardCurrencyData() const;
    GenericItemData* EnergyData() const;
    int32_t Energy() const override;
    void SetEnergy(int32_t value) override;
    int32_t MaxEnergy() const override;
    bool IsEnergyFull() const override;
    // Now while full, else the arrival of the next unit.
    System::DateTime NextEnergyTime() const override;
    // Zero while full, else NextEnergyTime - now: negative while a unit is overdue and not yet granted.
    System::TimeSpan TimeToNextEnergy() const override;
    System::DateTime GetRechargeEnergyTime(int amount) const override;
    System::DateTime FullRechargeEnergyTime() const override { return GetRechargeEnergyTime(MaxEnergy()); }
    System::TimeSpan GetTimeToRechargeEnergy(int amout) const override;
    System::TimeSpan TimeToFullRechargeEnergy() const override { return GetTimeToRechargeEnergy(MaxEnergy()); }
    System::TimeSpan TimePerNextEnergy() const;

    // Experience (only ever raised through these writes).
    int32_t XPLevel() const override { return _xpLevel; }
    void SetXPLevel(int32_t value) override;
    int32_t XP() const override { return _xp; }
    void SetXP(int32_t value) override;
    int32_t XPToNextLeveL() const override { return GetXPToNextLevel(_xpLevel); }
    int32_t GetXPToNextLevel(int level) const override;
    int32_t MaxXPLevel() const;

    // Rewards: soft currency times the hub's multiplier, in exact 64-bit arithmetic; hard currency;
    // energy when asked; then experience. Absent: nothing.
    void ApplyReward(const RewardsData::Info* info, bool includeEnergy);
    void ApplyReward(const RewardsData::Info& info, bool includeEnergy) { ApplyReward(&info, includeEnergy); }
    // The level's mission reward, then the headshot reward times the level's recent headshots.
    void ApplyReward(const LevelData& level);
    const RewardsData::Info& HeadshotReward() const;
    void RegisterHeadShot();

    // Selections. The setters throw std::invalid_argument for a refused value, changing nothing.
    WeaponData* SelectedWeapon() const { return _selectedWeapon.get(); }
    void SetSelectedWeapon(WeaponData* value);
    bool CanSelectWeapon(const WeaponData* weapon) const;
    BulletSkinData* SelectedBulletSkin() const { return _selectedBulletSkin.get(); }
    void SetSelectedBulletSkin(BulletSkinData* value);
    bool CanSelectBulletSkin(const BulletSkinData* bullet) const;
    WeaponData* FirstWeapon() const;
    WeaponData* FirstSelectableWeapon() const;

    // Weapon and progress queries (pointers good for the current call).
    std::vector<WeaponData*> AllWeapons() const;
    std::vector<WeaponData*> UsableWeapons() const override;
    WeaponData* BestWeaponOwned() const;
    bool HasBoughtAnyUpgradeWithDeliveryTime() const;
    bool HasAnyRecommendedParam() const;
    bool IsUpgradeRequired() const;
    bool IsUpgradeRecommended() const;
    int NormalLevelNumber() const;
    bool IsTutorialCompleted() const { return NormalLevelNumber() > 2; }
    bool TutorialBlockMenuAccess() const { return NormalLevelNumber() < 3; }
    int CurrentProgressTier() const;
    RegionList& Regions() const { return *_regions; }
    User::Inventory& Inventory() const { return *_inventory; }
    Store::StoreItemPackData* GetPackDataById(const std::string& uniqueId) const;
    Store::StoreItemPackData* SkipData() const;

    // Flags and counters.
    bool HasSeenWantedTutorialPopup = false;
    bool HasSeenSilencerTutorial = false;
    bool HasSeenSilencerReminder = false;
    bool HasSeenSilencerReminder2 = false;
    bool HasSeenModsTutorial = false;
    int32_t NumberOfConsecutiveLosses = 0;
    bool HasReceivedFacebookGems = false;
    // Set by the mission runtime, cleared by the menu tutorial; not saved.
    Engine::Ref<SpecialLevelData> SpecialFinished;
    bool BetterWeaponNeededNotify = false;
    bool ArsenaNotify = false;
    bool StarterPackNotify = false;
    bool NoAdsNotify = false;
    bool MultiKillNotify = false;
    bool DailyNotify = false;
    bool SpecOpsNotify = false;
    int32_t NumberOfOutOfEnergy = 0;
    int32_t NumberOfEnergyRefills = 0;
    int32_t NumberOfGiftedPowerUps = 0;
    int32_t NumberOfGiftedSC = 0;
    int64_t PendingSCGift = 0;
    Player::Powerup::Powerups PendingPowerupGift = Player::Powerup::Powerups::Precision;
    bool PendingFrustrationGift = false;
    bool PengingUpgradeGift = false;
    System::DateTime TimeToReceiveGifts;

    RegionData* RegionUnlockNotify() const { return _regionUnlockNotify.get(); }
    void ClearUnlockRegion() { _regionUnlockNotify = nullptr; }
    int32_t TotalHeadShots() const { return _numberOfHeadshots; }
    // The two times time windows are measured from (the hub installs the profile as `ProfileTimes`).
    System::TimeSpan TotalPlayingTime() const override { return _totalPlayingTime; }
    System::DateTime CreationDateTime() const override { return _creationDateTime; }

    // Once a frame: the energy recharge, then the frame's unscaled duration added to the play time.
    void Update();
    // Grants every unit due by now in one step (no loop over periods); nothing while the clock is
    // not valid.
    void CheckEnergyRecharge();

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

private:
    void OnEnergyAmountChanged(int32_t oldAmount, int32_t newAmount);
    void OnInventoryItemChanged(ItemData* item, int32_t oldAmount, int32_t newAmount);
    void OnItemBought(Store::IBuyable* item);
    void OnRegionLevelCompleted(RegionData& region, LevelData::Type type, LevelData& level);
    void SubscribeCampaign();
    void Repair();
    void LoadLegacy(const HVFramework::Core::SaveObject& record, HVFramework::Core::SaveDocument& document);
    // now + count periods, saturating at the date range.
    System::DateTime AddPeriods(System::DateTime from, int64_t count) const;

    Engine::Ref<ProfileData> _data;
    Store::IStore& _store;
    IProfileHub& _hub;
    IWeaponQueries& _weapons;
    std::unique_ptr<RegionList> _regions;
    std::unique_ptr<User::Inventory> _inventory;
    Engine::Ref<WeaponData> _selectedWeapon;
    Engine::Ref<BulletSkinData> _selectedBulletSkin;
    System::DateTime _nextEnergyTime;
    System::DateTime _lastEnergyNotificationTime{0, System::DateTimeKind::Utc};
    System::TimeSpan _totalPlayingTime;
    System::DateTime _creationDateTime;
    int32_t _numberOfHeadshots = 0;
    Engine::Ref<RegionData> _regionUnlockNotify;
    int32_t _xpLevel = 1;
    int32_t _xp = 0;
    std::vector<Engine::Connection> _connections;
};

}  // namespace User
