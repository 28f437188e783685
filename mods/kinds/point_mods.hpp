#pragma once
// The point and headshot kinds of tournament levels: the skull-coin mod raises the run's target by a
// share of the difficulty's target score, the gold headshot pays soft currency on headshot kills by
// chance, and the skull headshot credits points when asked (GainPoints, attached to no event).
#include <cstdint>
#include <string>

#include "engine/core/event.hpp"
#include "mods/mod_data.hpp"

namespace Player::Mod {

// One-frame in-app action and no in-app finalizer, for every non-stat kind.
template <class Base>
class InLevelKind : public Base {
public:
    bool UseInAppAction() const override { return false; }
    bool UseInLevelAction() const override { return true; }
    Engine::IEnumerator ModInAppAction() override;
    void FinalizeInAppAction() override {}
};

class MoreSkullCoinsMod final : public InLevelKind<TemporaryModData> {
public:
    static void Reflect(auto& t) { TemporaryModData::Reflect(t); }
    // A frame after play begins: the cap bonus = target score x multiplier (halves to even), counted,
    // and the kill bar reset to the new target. A level without a difficulty gets no bonus.
    Engine::IEnumerator ModInLevelAction() override;
    // The bonus stops counting; its value stays.
    void FinalizeInLevelAction() override;
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;

    float PointMult() const { return _pointMult; }
    float PointMultMax() const { return _pointMultMax; }
    bool HasInitialized() const { return _hasInitialized; }

private:
    float _pointMult = 0, _pointMultMax = 0;
    bool _hasInitialized = false;
};

class SkullHeadshotMod final : public InLevelKind<TemporaryModData> {
public:
    static void Reflect(auto& t) { TemporaryModData::Reflect(t); }
    Engine::IEnumerator ModInLevelAction() override;
    void FinalizeInLevelAction() override {}
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;
    // Credits the points to the current run (used as given, the bar moves after 0.75 s) and shows the
    // feedback.
    void GainPoints();

    int32_t PointAward() const { return _pointAward; }
    int32_t PointAwardMax() const { return _pointAwardMax; }

private:
    int32_t _pointAward = 0, _pointAwardMax = 0;
};

class GoldHeadshotMod final : public InLevelKind<UpgradableModData> {
public:
    static void Reflect(auto& t) { ModData::Reflect(t); }
    // A frame after play begins: listens to the level's headshot kills.
    Engine::IEnumerator ModInLevelAction() override;
    void FinalizeInLevelAction() override;
    // Soft currency 5 x level x 2^n, n the player's top region's number (0 without one).
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;
    // On success pays the soft currency; the feedback shows only in Sniping.
    void RollRewardChance();

    int32_t SoftCurAmount() const { return _softCurAmount; }
    int32_t SoftCurAmountMax() const { return _softCurAmountMax; }
    float SuccessRate() const { return _successRate; }

private:
    int32_t _softCurAmount = 0;
    float _successRate = 0.3f;
    int32_t _softCurAmountMax = 0;
    float _successRateMax = 0.3f;
    bool _hasInitialized = false;
    Engine::Connection _headshotScored;
};

}  // namespace Player::Mod
