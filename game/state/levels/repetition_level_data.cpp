/*
 * Chooses which variant a repetition level plays and answers the mission queries from it. The
 * choice isn't stored: each query works it out again from the active scene, the win count and the
 * seed, so answers can change once any of these does. Level queries with no variant to read fall
 * back on a shared default record. Winning or skipping moves the win count, which by default also
 * shifts the seed.
 */
#include "game/state/levels/repetition_level_data.hpp"

#include <algorithm>
#include <limits>

#include "engine/localization/localization.hpp"
#include "framework/random/random_generator.hpp"
#include "game/state/levels/level_context.hpp"

namespace {

// What a repetition level without variants answers for its mission data.
const LevelData::MissionInfo& EmptyMission() {
    // Static, because callers such as WeaponRequirements return references into it that must
    // outlive the call.
    static const LevelData::MissionInfo empty;
    return empty;
}

}  // namespace

// Drops null references and keeps the authored order, which the weighted draw depends on. The
// pointers are borrowed from the level's references.
std::vector<RandomLevel*> RepetitionLevelData::RandomLevels() const {
    std::vector<RandomLevel*> levels;
    for (const auto& ref : _randomLevels)
        if (ref) levels.push_back(ref.get());
    return levels;
}

std::vector<FixedLevel*> RepetitionLevelData::FixedLevels() const {
    std::vector<FixedLevel*> levels;
    for (const auto& ref : _fixedLevels)
        if (ref) levels.push_back(ref.get());
    return levels;
}

int32_t RepetitionLevelData::RepetitionSeed() const {
    // Unsigned addition wraps by definition; the result is the same bits a 32-bit signed wrap gives.
    uint32_t sum = static_cast<uint32_t>(_initialSeed) + static_cast<uint32_t>(RepetitionSeedVariation());
    auto seed = static_cast<int32_t>(sum);
    // With initial seed 5, two wins and 7 banned, the seed becomes 7 ^ 12345 = 12350. The new
    // value isn't checked against the list again.
    if (std::find(_bannedSeeds.begin(), _bannedSeeds.end(), seed) != _bannedSeeds.end()) seed ^= BannedSeedMask;
    return seed;
}

const ILevel* RepetitionLevelData::CurrentLevel() const {
    return CurrentLevel(Levels::LevelContext().ActiveSceneName());
}

const ILevel* RepetitionLevelData::CurrentLevel(const std::string& activeSceneName) const {
    std::vector<RandomLevel*> randoms = RandomLevels();
    std::vector<FixedLevel*> fixeds = FixedLevels();

    // While a variant's scene is loaded it stays current, even after the win count moved on. No scene
    // (an empty name) matches nothing, so an unnamed variant is not taken for a loaded one.
    if (!activeSceneName.empty()) {
        // Random variants are searched first, so they win over a fixed one with the same scene.
        for (RandomLevel* level : randoms)
            if (level->MissionInfo().SceneName() == activeSceneName) return level;
        for (FixedLevel* level : fixeds)
            if (level->MissionInfo().SceneName() == activeSceneName) return level;
    }

    if (randoms.empty() && !fixeds.empty()) {
        // The fixed variants play in turn; the modulo is taken non-negative for any win count.
        auto count = static_cast<int64_t>(fixeds.size());
        // With three variants, 4 wins give index 1 and -1 gives 2. The variants' own win counts
        // are ignored in this branch.
        int64_t index = ((static_cast<int64_t>(NumberOfWins()) % count) + count) % count;
        return fixeds[static_cast<size_t>(index)];
    }
    // Among random variants, a fixed one takes over only at its exact win count; the first match
    // wins.
    for (FixedLevel* level : fixeds)
        if (level->NumberOfWins() == NumberOfWins()) return level;

    if (randoms.empty()) return nullptr;
    int32_t seed = RepetitionSeed();
    // A new generator on each call makes the draw repeatable: the same seed and weights give the
    // same variant.
    Framework::RandomGenerator generator(seed != 0 ? seed : ZeroSeedSubstitute);
    float sum = 0;
    for (RandomLevel* level : randoms) sum += level->Weight();
    float r = generator.Range(0.0f, sum);
    for (RandomLevel* level : randoms) {
        // With weights 1 and 3 and r = 2.5, the first is passed, r drops to 1.5 and the second is
        // chosen. The strict comparison keeps a weight of 0 from being picked here.
        if (r < level->Weight()) return level;
        r -= level->Weight();
    }
    // Reached when no weight exceeds what is left of r, for instance when all weights are 0.
    return randoms.front();
}

void RepetitionLevelData::Skip() {
    // Stops at the maximum instead of overflowing; from there a skip no longer changes the
    // variant.
    if (_numberOfWins < std::numeric_limits<int32_t>::max()) ++_numberOfWins;
    ResetRecentFails();
}

bool RepetitionLevelData::HasLevel() const { return !RandomLevels().empty() || !FixedLevels().empty(); }

std::optional<std::string> RepetitionLevelData::MapTitle() const { return Engine::Localization::Get(_mapTitle); }

// The key follows the current variant: code "M1" looks up "M1BriefMenus".
std::string RepetitionLevelData::BriefMenus() const { return Engine::Localization::Get(MissionCode() + "BriefMenus"); }

const LevelData::MissionInfo* RepetitionLevelData::CurrentMissionInfo() const {
    const ILevel* level = CurrentLevel();
    return level ? &level->MissionInfo() : nullptr;
}

namespace {
const LevelData::MissionInfo& InfoOrEmpty(const LevelData::MissionInfo* info) { return info ? *info : EmptyMission(); }
}  // namespace

std::string RepetitionLevelData::SceneName() const { return InfoOrEmpty(CurrentMissionInfo()).SceneName(); }

bool RepetitionLevelData::SceneryDetached() const { return InfoOrEmpty(CurrentMissionInfo()).SceneryDetaced(); }

std::string RepetitionLevelData::MissionCode() const { return InfoOrEmpty(CurrentMissionInfo()).MissionCode(); }

RewardsData::Info RepetitionLevelData::BaseMissionReward() const {
    const RewardsData::Info& r = InfoOrEmpty(CurrentMissionInfo()).MissionReward();
    return RewardsData::Info(r.RawSoftCurrency(), r.RawABSoftCurrency(), r.HardCurrency(), r.Energy(),
                             r.XP() != 0 ? r.XP() : DefaultXPReward);
}

const WeaponDatas::IParams& RepetitionLevelData::WeaponRequirements() const {
    return InfoOrEmpty(CurrentMissionInfo()).WeaponRequirements();
}

std::vector<WeaponDatas::Category> RepetitionLevelData::AllowedWeaponCategories() const {
    return InfoOrEmpty(CurrentMissionInfo()).AllowedWeaponCategories();
}

int32_t RepetitionLevelData::EnergyCost() const {
    // The base cost is 1, so a bias of 2 costs 3; widening first lets the largest bias clamp
    // instead of overflow.
    int64_t cost = static_cast<int64_t>(InfoOrEmpty(CurrentMissionInfo()).EnergyCostBias()) + 1;
    return static_cast<int32_t>(
        std::clamp<int64_t>(cost, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

Player::Powerup::Powerups RepetitionLevelData::RecommendedPowerup() const {
    return InfoOrEmpty(CurrentMissionInfo()).RecommendedPowerup();
}

// Lists every variant, random ones first, not just the current one.
std::vector<const LevelData::MissionInfo*> RepetitionLevelData::GetMissionInfos() const {
    std::vector<const MissionInfo*> infos;
    for (RandomLevel* level : RandomLevels()) infos.push_back(&level->MissionInfo());
    for (FixedLevel* level : FixedLevels()) infos.push_back(&level->MissionInfo());
    return infos;
}

void RepetitionLevelData::OnEnable() {
    LevelData::OnEnable();
    // All variants are enabled, since a later win count may select any of them.
    for (RandomLevel* level : RandomLevels()) level->MutableMissionInfo().OnEnable();
    for (FixedLevel* level : FixedLevels()) level->MutableMissionInfo().OnEnable();
}
