// The reading of a leaderboard row, apart from the lookups that follow it, so it needs nothing above the
// reply readers.
#include <algorithm>

#include "liveops/tournament/net/tournament_replies.hpp"
#include "liveops/tournament/ranking/tournament_rank_data.hpp"

TournamentRankData::Row TournamentRankData::ReadRow(const HVFramework::Utilities::JsonValue& row) {
    using Network::Restful::ReplyInt;
    Row read;
    read.position = ReplyInt(row, "rank").value_or(0);
    if (row.is_object()) {
        auto name = row.find("name");
        if (name != row.end() && name->is_string()) read.name = name->get<std::string>();
        read.countryCode = Network::Restful::ReplyText(row, "country_code");
    }
    read.score = ReplyInt(row, "socre").value_or(0);
    read.rewardIndex = std::max(0, ReplyInt(row, "reward").value_or(0));
    return read;
}
