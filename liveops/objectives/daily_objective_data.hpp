#pragma once
// DailyObjective::DailyObjectiveData: the authored definition of one daily objective (its texts, icon,
// required amount and reward) that listens to one kind of game event and reports each occurrence as an
// amount through NotifyCompletedHandler. One shared instance per asset for the whole run, so its
// listening flags and registrations live on the definition and serve every item holding it.
//
// The 22 kinds (daily_objective_kinds.hpp) differ only in the event they listen to, its filter and the
// amount they report. App-wide kinds listen between StartAppAction and FinalizeAppAction; in-mission
// kinds between StartLevelAction (each mission-scene load) and FinalizeLevelAction (the next menus load,
// or when their item stops). A definition that is registered already does not register again.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.hpp"
#include "engine/resources/resources.hpp"
#include "game/state/rewards/reward.hpp"

namespace DailyObjective {

enum class DailyObjectiveType : int32_t {
    DailyBonus = 0, VideoView = 1, FirstWin = 2, PowerUpUsed = 3, NormalLevelWin = 4, SpecialLevelWin = 5,
    AnyLevelWin = 6, WantedLevelWin = 7, MultiKillLevelWin = 8, HeadKill = 9, NormalTargetKill = 10,
    MultiKillTargetKill = 11, AnyTargetKill = 12, GoldUsed = 13, BankNoteUsed = 14, IapPay = 15,
    WeaponBought = 16, WeaponSkinBought = 17, WeaponUpdate = 18, SpinRotate = 19, FaceBookLogined = 20,
    PiggyBankBroke = 21
};
constexpr auto EnumNames(DailyObjectiveType) {
    using T = DailyObjectiveType;
    using P = std::pair<T, std::string_view>;
    return std::array{P{T::DailyBonus, "DailyBonus"}, P{T::VideoView, "VideoView"}, P{T::FirstWin, "FirstWin"},
                      P{T::PowerUpUsed, "PowerUpUsed"}, P{T::NormalLevelWin, "NormalLevelWin"},
                      P{T::SpecialLevelWin, "SpecialLevelWin"}, P{T::AnyLevelWin, "AnyLevelWin"},
                      P{T::WantedLevelWin, "WantedLevelWin"}, P{T::MultiKillLevelWin, "MultiKillLevelWin"},
                      P{T::HeadKill, "HeadKill"}, P{T::NormalTargetKill, "NormalTargetKill"},
                      P{T::MultiKillTargetKill, "MultiKillTargetKill"}, P{T::AnyTargetKill, "AnyTargetKill"},
                      P{T::GoldUsed, "GoldUsed"}, P{T::BankNoteUsed, "BankNoteUsed"}, P{T::IapPay, "IapPay"},
                      P{T::WeaponBought, "WeaponBought"}, P{T::WeaponSkinBought, "WeaponSkinBought"},
                      P{T::WeaponUpdate, "WeaponUpdate"}, P{T::SpinRotate, "SpinRotate"},
                      P{T::FaceBookLogined, "FaceBookLogined"}, P{T::PiggyBankBroke, "PiggyBankBroke"}};
}

class DailyObjectiveData : public Engine::ScriptableObject {
public:
    // The localized title.
    virtual std::string Title() const;
    virtual const std::string& UniqueId() const { return _uniqueId; }
    // By default the localized description without arguments; most kinds format the required amount in
    // as {0}.
    virtual std::string Description() const;
    // Constant per kind: its scope.
    virtual bool UseInAppAction() const = 0;
    virtual bool UseInLevelAction() const = 0;
    virtual DailyObjectiveType ObjectiveType() const = 0;
    virtual void StartAppAction() = 0;
    virtual void FinalizeAppAction() = 0;
    virtual void StartLevelAction() = 0;
    virtual void FinalizeLevelAction() = 0;
    // FinalizeAppAction, then FinalizeLevelAction.
    virtual void FinalizeAction();
    // Raises NotifyCompletedHandler with the amount.
    virtual void NotifyCompleted(int32_t amount);

    const std::string& RawTitle() const { return _title; }
    const std::string& RawDescription() const { return _description; }
    const Kestrova::Data::Reward& Reward() const { return _reward; }
    int32_t RequiredAmount() const { return _requireAmout; }
    // The picture's name.
    const std::string& Icon() const { return _icon; }
    // The in-mission listening is active.
    bool IsExcuteInLevelAction() const { return _isExcutingInLevelAction; }
    // The kind's listening is registered.
    bool Initialized() const { return _initialzed; }

    // The items that count this objective: each occurrence's amount.
    Engine::Event<int32_t> NotifyCompletedHandler;

    static void Reflect(auto& t) {
        t.Field("_uniqueId", &DailyObjectiveData::_uniqueId)
            .Field("_title", &DailyObjectiveData::_title)
            .Field("_description", &DailyObjectiveData::_description)
            .Field("_icon", &DailyObjectiveData::_icon)
            .Field("_requireAmout", &DailyObjectiveData::_requireAmout)
            .Field("_reward", &DailyObjectiveData::_reward);
    }

    std::string _uniqueId;
    std::string _title;
    std::string _description;
    std::string _icon;
    int32_t _requireAmout = 1;
    Kestrova::Data::Reward _reward;

protected:
    // The localized description with the required amount as {0}, the form most kinds show.
    std::string DescriptionWithRequiredAmount() const;

    // Run-time, shared by every item that holds the definition.
    bool _isExcutingInLevelAction = false;
    bool _initialzed = false;
};

// Kinds authored into the manager's fixed pool.
class FixedDailyObjective : public DailyObjectiveData {};
// Kinds authored into the manager's random pool.
class RandomDailyObjective : public DailyObjectiveData {};

}  // namespace DailyObjective
