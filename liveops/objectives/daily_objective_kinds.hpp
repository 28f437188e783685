#pragma once
// The 22 kinds of daily objective. Each listens to one game event, filters it and reports an amount
// through NotifyCompleted; the models raising those events know nothing of the objectives.
//
// App-wide kinds (AppWideObjective) register at StartAppAction, when not registered yet, the hub is up
// and their source exists, and release at FinalizeAppAction. In-mission kinds (InMissionObjective)
// register at StartLevelAction on the scene's mission controller and release at FinalizeLevelAction
// (the next menus load). A registered kind does not register again, so a mission retried without a
// menus load in between finds its kinds still bound to the previous scene's controller: they count
// nothing there (only the power-up kind, whose event is class-wide, keeps counting).
//
// A missing source leaves the kind unregistered; its next start tries again. Every kind but the daily
// bonus and the social login formats its description with the required amount as {0}.
#include <cstdint>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "liveops/objectives/daily_objective_data.hpp"

class LevelController;

namespace DailyObjective {

// Listening from the first menus load an item receives until the item stops.
template <class Pool>
class AppWideObjective : public Pool {
public:
    bool UseInAppAction() const final { return true; }
    bool UseInLevelAction() const final { return false; }
    void StartAppAction() override;
    void FinalizeAppAction() override;
    void StartLevelAction() final {}
    void FinalizeLevelAction() final {}
    // The authored description with the required amount as {0}.
    std::string Description() const override;

protected:
    // The registration on the kind's source; a disconnected one when the source is missing.
    virtual Engine::Connection Listen() = 0;
    // Every kind but the wheel's needs the hub to reach its source.
    virtual bool NeedsApp() const { return true; }

    Engine::Connection _listening;
};

// Listening from each mission-scene load until the next menus load (or the item stops).
template <class Pool>
class InMissionObjective : public Pool {
public:
    bool UseInAppAction() const final { return false; }
    bool UseInLevelAction() const final { return true; }
    void StartAppAction() final {}
    void FinalizeAppAction() final {}
    void StartLevelAction() override;
    void FinalizeLevelAction() override;
    // The authored description with the required amount as {0}.
    std::string Description() const override;

protected:
    // The registration; `controller` is the scene's mission controller (never absent when NeedsController).
    virtual Engine::Connection Listen(LevelController* controller) = 0;
    virtual bool NeedsController() const { return true; }

    Engine::Connection _listening;
};

extern template class AppWideObjective<FixedDailyObjective>;
extern template class AppWideObjective<RandomDailyObjective>;
extern template class InMissionObjective<FixedDailyObjective>;
extern template class InMissionObjective<RandomDailyObjective>;

// Which selected missions an in-mission kind counts.
enum class MissionFilter { AnyLevel, Normal, Special, Wanted, MultiKill };
// The hub's selected level passes the filter; false without a selected level. Wanted and multi-kill
// missions are repetition levels played at the selected region's repetition index 1 and 0.
bool SelectedMissionPasses(MissionFilter filter);

// ---- fixed pool ----

// 1 per collected daily login bonus.
class DailyBonusObjective final : public AppWideObjective<FixedDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::DailyBonus; }
    std::string Description() const override { return DailyObjectiveData::Description(); }

protected:
    Engine::Connection Listen() override;
};

// 1 per watched-video notice of the ad facade (raised by the screens that pay for a watched video).
class VideoViewObjective final : public AppWideObjective<FixedDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::VideoView; }

protected:
    Engine::Connection Listen() override;
};

// 1 per won mission of any kind, whatever level is selected.
class FirstWinObjective final : public InMissionObjective<FixedDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::FirstWin; }

protected:
    Engine::Connection Listen(LevelController* controller) override;
};

// A player already logged in reports 1 at each start without registering; otherwise 1 at each session
// change after which the player is logged in.
class FaceBookLoginObjective final : public AppWideObjective<FixedDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::FaceBookLogined; }
    void StartAppAction() override;
    std::string Description() const override { return DailyObjectiveData::Description(); }

protected:
    Engine::Connection Listen() override;
};

// ---- random pool ----

// 1 per use of the authored power-up (compared by unique id); never completes without one.
class PowerupUsedObjective final : public InMissionObjective<RandomDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::PowerUpUsed; }
    // {0} the required amount, {1} the power-up's localized title; the plain text without a power-up.
    std::string Description() const override;
    Player::Powerup::PowerupData* Data() const { return _data.get(); }
    void SetData(Player::Powerup::PowerupData* data) { _data = Engine::Ref<Player::Powerup::PowerupData>(data); }

    static void Reflect(auto& t) {
        DailyObjectiveData::Reflect(t);
        t.Field("_data", &PowerupUsedObjective::_data);
    }

protected:
    Engine::Connection Listen(LevelController* controller) override;
    bool NeedsController() const override { return false; }

private:
    Engine::Ref<Player::Powerup::PowerupData> _data;
};

// 1 per won mission whose selected level passes the kind's filter.
class LevelWinObjective : public InMissionObjective<RandomDailyObjective> {
protected:
    Engine::Connection Listen(LevelController* controller) override;
    virtual MissionFilter Filter() const = 0;
};
class NormalLevelWinObjective final : public LevelWinObjective {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::NormalLevelWin; }

protected:
    MissionFilter Filter() const override { return MissionFilter::Normal; }
};
class SpecialLevelWinObjective final : public LevelWinObjective {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::SpecialLevelWin; }

protected:
    MissionFilter Filter() const override { return MissionFilter::Special; }
};
class AnyLevelWinObjective final : public LevelWinObjective {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::AnyLevelWin; }

protected:
    MissionFilter Filter() const override { return MissionFilter::AnyLevel; }
};
class WantedLevelWinObjective final : public LevelWinObjective {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::WantedLevelWin; }

protected:
    MissionFilter Filter() const override { return MissionFilter::Wanted; }
};
class MultiKillLevelWinObjective final : public LevelWinObjective {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::MultiKillLevelWin; }

protected:
    MissionFilter Filter() const override { return MissionFilter::MultiKill; }
};

// 1 per headshot kill, any mission.
class HeadKillObjective final : public InMissionObjective<RandomDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::HeadKill; }

protected:
    Engine::Connection Listen(LevelController* controller) override;
};

// 1 per killed target while the selected level passes the kind's filter.
class TargetKilledObjective : public InMissionObjective<RandomDailyObjective> {
protected:
    Engine::Connection Listen(LevelController* controller) override;
    virtual MissionFilter Filter() const = 0;
};
class NormalTargetKilledObjective final : public TargetKilledObjective {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::NormalTargetKill; }

protected:
    MissionFilter Filter() const override { return MissionFilter::Normal; }
};
class MultiKillTargetKilledObjective final : public TargetKilledObjective {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::MultiKillTargetKill; }

protected:
    MissionFilter Filter() const override { return MissionFilter::MultiKill; }
};
class AnyTargetKilledObjective final : public TargetKilledObjective {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::AnyTargetKill; }

protected:
    MissionFilter Filter() const override { return MissionFilter::AnyLevel; }
};

// The hard currency spent: old - new when the balance falls; a gain reports nothing.
class GoldUsedObjective final : public AppWideObjective<RandomDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::GoldUsed; }

protected:
    Engine::Connection Listen() override;
};

// The soft currency spent (reported as an int32), as GoldUsedObjective.
class BankNoteUsedObjective final : public AppWideObjective<RandomDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::BankNoteUsed; }

protected:
    Engine::Connection Listen() override;
};

// 1 per completed real-money purchase, whatever the quantity.
class IapPayObjective final : public AppWideObjective<RandomDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::IapPay; }

protected:
    Engine::Connection Listen() override;
};

// 1 per change of a weapon's owned amount, in either direction and of any size.
class WeaponBoughtObjective final : public AppWideObjective<RandomDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::WeaponBought; }

protected:
    Engine::Connection Listen() override;
};

// 1 per change of a bullet skin's owned amount.
class WeaponSkinBoughtObjective final : public AppWideObjective<RandomDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::WeaponSkinBought; }

protected:
    Engine::Connection Listen() override;
};

// 1 per upgrade-level change of any item.
class WeaponUpdateObjective final : public AppWideObjective<RandomDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::WeaponUpdate; }

protected:
    Engine::Connection Listen() override;
};

// The number of slices each wheel spin drew; listens without the hub (the wheel's event is class-wide).
class SpinRotateObjective final : public AppWideObjective<RandomDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::SpinRotate; }

protected:
    Engine::Connection Listen() override;
    bool NeedsApp() const override { return false; }
};

// 1 per broken piggy bank.
class PiggyBrokenObjective final : public AppWideObjective<RandomDailyObjective> {
public:
    DailyObjectiveType ObjectiveType() const override { return DailyObjectiveType::PiggyBankBroke; }

protected:
    Engine::Connection Listen() override;
};

}  // namespace DailyObjective
