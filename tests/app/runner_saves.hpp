#pragma once
// Saves a runner test writes itself before starting the runner on them, and what a save holds after a
// run, read back by the game itself.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/engine_driver.hpp"

namespace RunnerTest {

class RunnerSaveTest : public TestSupport::EngineTest {
protected:
    // Writes the player's save in `data`: the first region's first `wins` missions won (three end the
    // tutorial and open the menus), the rifle owned and selected, and `energy` when given.
    void WriteCampaignSave(const std::filesystem::path& data, int wins = 3, std::optional<int32_t> energy = std::nullopt);
    // Writes a save of the first region's first four missions won whose repetition level holds `plays`
    // wins and is marked done, which opens its map pin (the shipped region is too short to open it by
    // its campaign rule, its nineteenth mission).
    void WriteRepetitionSave(const std::filesystem::path& data, int32_t plays);

private:
    void WriteSave(const std::filesystem::path& data, int wins, std::optional<int32_t> energy,
                   std::optional<int32_t> repetitionPlays);

protected:
    struct SavedProfile {
        int64_t softCurrency = -1;
        int32_t energy = -1;
        int32_t fails = -1;  // of the level `failsOf`
        int32_t dailyObjectives = -1;  // today's objectives
        int32_t claimableObjectives = -1;  // completed and not claimed
    };
    // The profile of the save in `data`, loaded as the game loads it.
    SavedProfile ReadSave(const std::filesystem::path& data, const std::string& failsOf = {});
};

}  // namespace RunnerTest
