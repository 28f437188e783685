#pragma once
// TournamentScoreReward: one score milestone of the week: the week score that reaches it and the bundle
// it pays. Authored inline in the repository's list as {"_score": 500, "_currency": {...}}; `Index`
// (its place in that list) is a run-time value.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/state/authored_record.hpp"
#include "game/state/rewards/rewards_data.hpp"

class TournamentScoreReward {
public:
    int32_t Score() const { return _score; }
    const RewardsData::Info& Currency() const { return _currency; }
    int32_t Energy() const { return _currency.Energy(); }
    const std::optional<std::vector<ItemDataPack>>& Items() const { return _currency.Items(); }

    int32_t Index = 0;

    // A milestone of score 0 with an empty bundle: the answer when none is reached.
    static TournamentScoreReward Zero() { return {}; }
    // Same score, soft currency and hard currency.
    bool Equals(const TournamentScoreReward& other) const {
        return _score == other._score && _currency.SoftCurrency() == other._currency.SoftCurrency() &&
               _currency.HardCurrency() == other._currency.HardCurrency();
    }

    // Grants the milestone: the hub's profile applies the bundle without its energy, the tournament
    // energy gains the bundle's energy up to its maximum, then "SoftCurrencyVar" and "HardCurrencyVar"
    // of kind "TournamentPointsReward" carry the bundle's amounts and the balances after. Without a hub
    // profile nothing is granted and an error line says so.
    void Apply() const;

    int32_t _score = 0;
    RewardsData::Info _currency;
};

namespace Engine {
template <>
struct FieldIO<TournamentScoreReward> {
    static bool Read(const FieldValue& j, TournamentScoreReward& out, FieldContext& ctx, std::string& error) {
        TournamentScoreReward read;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_score", read._score, ctx, error) ||
            !AuthoredRecord::Member(j, "_currency", read._currency, ctx, error))
            return false;
        out = std::move(read);
        return true;
    }
    static void Copy(TournamentScoreReward& target, const TournamentScoreReward& source, const RemapFunction& remap) {
        target._score = source._score;
        target.Index = source.Index;
        FieldIO<RewardsData::Info>::Copy(target._currency, source._currency, remap);
    }
};
}  // namespace Engine
