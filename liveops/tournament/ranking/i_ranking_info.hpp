#pragma once
// IRankingInfo: what a ranking list item shows of one leaderboard entry.
#include <cstdint>
#include <string>

class FlagData;

class IRankingInfo {
public:
    virtual ~IRankingInfo() = default;
    virtual int32_t PvpScore() const = 0;
    virtual int32_t ZevadEreScore() const = 0;
    virtual int32_t Rank() const = 0;
    virtual int32_t RewardIndex() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const FlagData& CountryFlag() const = 0;
};
