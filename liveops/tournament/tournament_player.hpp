#pragma once
// TournamentPlayer: the player's tournament record kept by the tournament manager: the score the
// server accepted this week, the points earned and not yet accepted, the index that makes each score
// upload unique, and the last rank the server reported. The id, name, registration and country flag are
// the online identity's, read through the hub.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/save/save_document.hpp"
#include "framework/save/save_value.hpp"
#include "framework/system/date_time.hpp"
#include "liveops/tournament/identity/flag_data.hpp"

class TournamentPlayer {
public:
    enum class SaveTag : int32_t {
        Id = 0, Name = 1, Score = 2, Dirty = 3, Registered = 4, LastSpendEnergyDate = 5, LastGainedEnergyDate = 6,
        TournamentEnergy = 7, NextEnergyDate = 8, UnsyncedEarnedPoints = 9, ScoreIndex = 10
    };
    friend constexpr auto EnumNames(SaveTag) {
        using T = SaveTag;
        return std::array{std::pair{T::Id, std::string_view("Id")},
                          std::pair{T::Name, std::string_view("Name")},
                          std::pair{T::Score, std::string_view("Score")},
                          std::pair{T::Dirty, std::string_view("Dirty")},
                          std::pair{T::Registered, std::string_view("Registered")},
                          std::pair{T::LastSpendEnergyDate, std::string_view("LastSpendEnergyDate")},
                          std::pair{T::LastGainedEnergyDate, std::string_view("LastGainedEnergyDate")},
                          std::pair{T::TournamentEnergy, std::string_view("TournamentEnergy")},
                          std::pair{T::NextEnergyDate, std::string_view("NextEnergyDate")},
                          std::pair{T::UnsyncedEarnedPoints, std::string_view("UnsyncedEarnedPoints")},
                          std::pair{T::ScoreIndex, std::string_view("ScoreIndex")}};
    }

    // Accepted plus unsynced points.
    int32_t Score() const;
    int32_t AcceptedScore() const { return _score; }
    void SetAcceptedScore(int32_t value) { _score = value; }
    int32_t UnsyncedEarnedPoints() const { return _unsyncedEarnedPoints; }
    void SetUnsyncedEarnedPoints(int32_t value) { _unsyncedEarnedPoints = value; }
    int64_t ScoreIndex() const { return _scoreIndex; }
    void SetScoreIndex(int64_t value) { _scoreIndex = value; }
    System::DateTime NextEnergyDate() const { return _nextEnergyTime; }
    void SetNextEnergyDate(System::DateTime value) { _nextEnergyTime = value; }
    // The identity's id on the tournament server, display name and registration flag ("", "" and false
    // without an identity).
    std::string Id() const;
    std::string Name() const;
    bool Registered() const;
    void SetRegistered(bool value);
    // The flag of the identity's country (the default flag before the country is known).
    ::FlagData FlagData() const;

    // A week roll: score, unsynced points and index back to 0; the rank stays.
    void ResetWeek();

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) const;
    // Reads each tag present; the index loads as the stored value plus one, so a load never reuses an
    // index an upload may already have spent.
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document);

    int32_t Rank = 0;
    bool Dirty = false;

private:
    std::string _name;
    int32_t _score = 0;
    int32_t _unsyncedEarnedPoints = 0;
    int64_t _scoreIndex = 0;
    System::DateTime _nextEnergyTime;
};
