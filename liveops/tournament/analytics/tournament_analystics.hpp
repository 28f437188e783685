#pragma once
// The tournament's analytics events, sent through the game's analytics vocabulary.
#include <cstdint>
#include <string>

class TournamentAnalystics {
public:
    TournamentAnalystics() = delete;
    // A week ended: its number as decimal text and the runs started in it.
    static void TournamentFinished(const std::string& tournamentId, int32_t playCount);
};
