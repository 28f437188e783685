#pragma once
// The tournament run of the current level (`TournamentInGameController`) as the mods see it: its cap
// bonus, its target, its scoring and the difficulty's target score. The live events implement it and
// install theirs; until then a recording run answers, keeping the points as the run would.
#include <cstdint>
#include <optional>
#include <vector>

namespace Player::Mod {

class ITournamentInGameController {
public:
    virtual ~ITournamentInGameController() = default;
    virtual int32_t CapBonus() const = 0;
    virtual void SetCapBonus(int32_t value) = 0;
    virtual bool UseCapBonus() const = 0;
    virtual void SetUseCapBonus(bool value) = 0;
    // The run's target, plus the cap bonus while it counts.
    virtual int32_t TargetPoints() const = 0;
    // While the level is in Sniping: adds the score (the difficulty's score per kill when useScore is
    // false) and updates the kill bar after the delay, seconds; otherwise nothing.
    virtual void Scored(int32_t score, float delay, bool useScore) = 0;
    // The target score of the difficulty of the level's current mission; absent without one.
    virtual std::optional<int32_t> TargetScore() const = 0;
};

// The settable run: `target` and `targetScore` are the test's; every Scored call is recorded, and
// those made in Sniping add to `points`.
class RecordingTournamentInGameController final : public ITournamentInGameController {
public:
    struct Score {
        int32_t score = 0;
        float delay = 0.0f;
        bool useScore = false;
        bool counted = false;
    };
    int32_t CapBonus() const override { return capBonus; }
    void SetCapBonus(int32_t value) override { capBonus = value; }
    bool UseCapBonus() const override { return useCapBonus; }
    void SetUseCapBonus(bool value) override { useCapBonus = value; }
    int32_t TargetPoints() const override { return target + (useCapBonus ? capBonus : 0); }
    void Scored(int32_t score, float delay, bool useScore) override;
    std::optional<int32_t> TargetScore() const override { return targetScore; }

    int32_t target = 0;
    int32_t capBonus = 0;
    bool useCapBonus = false;
    int32_t scorePerKill = 1;
    int32_t points = 0;
    std::optional<int32_t> targetScore;
    std::vector<Score> scores;
};

// `TournamentInGameController.Instance`: the installed run, else the built-in recording one.
ITournamentInGameController& TournamentInGameInstance();
// Borrowed; none puts the built-in one back.
void SetTournamentInGameInstance(ITournamentInGameController* run);

}  // namespace Player::Mod
