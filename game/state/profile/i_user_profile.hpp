#pragma once
// User::IUserProfile: the player's currencies, energy and experience as other systems read and write
// them, with their change events.
#include <cstdint>
#include <vector>

#include "engine/core/event.hpp"
#include "framework/system/date_time.hpp"
#include "framework/system/time_span.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/rewards/rewards_data.hpp"

namespace User {

class IUserProfile {
public:
    virtual ~IUserProfile() = default;

    virtual int32_t Energy() const = 0;
    virtual void SetEnergy(int32_t value) = 0;
    virtual System::DateTime FullRechargeEnergyTime() const = 0;
    virtual int32_t HardCurrency() const = 0;
    virtual void SetHardCurrency(int32_t value) = 0;
    virtual bool IsEnergyFull() const = 0;
    virtual int32_t MaxEnergy() const = 0;
    virtual System::DateTime NextEnergyTime() const = 0;
    virtual int64_t SoftCurrency() const = 0;
    virtual void SetSoftCurrency(int64_t value) = 0;
    virtual System::TimeSpan TimeToFullRechargeEnergy() const = 0;
    virtual System::TimeSpan TimeToNextEnergy() const = 0;
    // Pointers good for the current call.
    virtual std::vector<WeaponDatas::WeaponData*> UsableWeapons() const = 0;
    virtual int32_t XP() const = 0;
    virtual void SetXP(int32_t value) = 0;
    virtual int32_t XPLevel() const = 0;
    virtual void SetXPLevel(int32_t value) = 0;
    virtual int32_t XPToNextLeveL() const = 0;

    // (old, new), after every change of the energy count.
    Engine::Event<int32_t, int32_t> EnergyChanged;
    // At most once a second of clock time while energy recharges.
    Engine::Event<> EnergyRechargeTimeChanged;
    Engine::Event<int32_t, int32_t> HardCurrencyChanged;
    Engine::Event<int64_t, int64_t> SoftCurrencyChanged;
    Engine::Event<int32_t, int32_t> XPChanged;
    // (old level, new level, the level-up rewards granted on the way).
    Engine::Event<int32_t, int32_t, const RewardsData::Info&> XPLevelChanged;

    virtual System::DateTime GetRechargeEnergyTime(int amount) const = 0;
    virtual System::TimeSpan GetTimeToRechargeEnergy(int amout) const = 0;
    virtual int32_t GetXPToNextLevel(int level) const = 0;
};

}  // namespace User
