// The tournament's levels, their difficulties and a week's content.
#include <algorithm>
#include <limits>

#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "liveops/tournament/tournament_repetition_level_data.hpp"
#include "liveops/tournament/tournament_week_data.hpp"

std::string TournamentDifficultyData::DifficultyName() const { return Engine::Localization::Get(_difficultyNameKey); }

bool TournamentDifficultyData::Unlocked() const {
    const TournamentManager* manager = TournamentManager::Current();
    return (manager ? manager->PlayerScore() : 0) >= _unlockScore;
}

// The subtraction runs in 64 bits and is clamped, so a player past the mark needs 0, not a
// negative amount: with _unlockScore 500, a score of 350 gives 150 and 620 gives 0.
int32_t TournamentDifficultyData::UnlockScoreNeed() const {
    const TournamentManager* manager = TournamentManager::Current();
    const int64_t need = static_cast<int64_t>(_unlockScore) - (manager ? manager->PlayerScore() : 0);
    return static_cast<int32_t>(std::clamp<int64_t>(need, 0, std::numeric_limits<int32_t>::max()));
}

// The i-th random level pairs with the i-th difficulty, so both lists must keep the same order. An
// entry beyond the shorter list has no partner: with four entries and three difficulties, the
// fourth mission yields nullptr. The scene name decides the match, and the first one wins.
TournamentDifficultyData* TournamentRepetitionLevelData::GetDifficultyData(const LevelData::MissionInfo& missionInfo) const {
    const std::vector<RandomLevel*> entries = RandomLevels();
    const size_t count = std::min(entries.size(), _difficulties.size());
    for (size_t i = 0; i < count; ++i) {
        if (entries[i] && entries[i]->MissionInfo().SceneName() == missionInfo.SceneName()) return _difficulties[i].get();
    }
    return nullptr;
}

TournamentDifficultyData* TournamentRepetitionLevelData::DifficultyData() const {
    const MissionInfo* info = CurrentMissionInfo();
    return info ? GetDifficultyData(*info) : nullptr;
}

int32_t TournamentRepetitionLevelData::RepetitionSeedVariation() const {
    const TournamentManager* manager = TournamentManager::Current();
    return manager ? manager->TotalPlayCount() : 0;
}

// The downloader is built on the first call and then kept, so later callers share one object and
// its state.
const std::shared_ptr<TournamentBundleDownloader>& TournamentWeekData::Downloader() {
    if (!_downloader) _downloader = std::make_shared<TournamentBundleDownloader>(_scenery.get(), App::Bundles());
    return _downloader;
}
