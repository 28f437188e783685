#pragma once
// A tournament server on the loopback HTTP server, answering the client's nine operations with the
// members and statuses the client reads, for the tests and the runner.
//
//   POST players/                 registers ("player" {"id","name"}); answers {"player": {... "score",
//                                 "lastScoreIndex"}} (as an object, or as JSON text with PlayerAsText)
//   POST players/{id}             "player" holding "id": upserts the profile; holding only "name":
//                                 renames (again within 7 days of the last rename: 429)
//   POST players/{id}/score       {"score":{"delta","index"}}: an index above the stored lastScoreIndex
//                                 adds the delta (200), any other 409; both answer {"score",
//                                 "lastScoreIndex"}
//   GET  players/{id}/rank        the player and the two rows either side
//   GET  players/{id}/top         the first ten rows
//   GET  players/{id}/prize       {"rank", "prize": {"id","index","rank"}} while a prize waits, else 404
//   DELETE players/{id}/prize/{p} 200 once, then 404
//   POST players/{id}/token       keeps the token
// An unknown player gets 423. Positions count from 1 by score (ties by registration order); a row's
// "reward" is the tier of its position among the rank rows handed over (-1 outside them). Weeks follow
// the client's formula on the platform clock: at a new week every player who scored gets the prize of
// the week's final position, and scores and indexes start again.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/system/date_time.hpp"
#include "tests/support/loopback_http_server.hpp"

class TournamentRewardRepository;

namespace TestSupport {

class TournamentServerStandIn {
public:
    enum class Operation { Register, Score, Rank, Top, Prize, Collect, Name, Profile, Token };

    // One rank row: positions [first, last], or percentages of the players when `percentage`.
    struct Tier {
        bool percentage = false;
        float first = 0;
        float last = 0;
    };

    struct Player {
        std::string id;
        std::string name;
        int32_t score = 0;
        int64_t lastScoreIndex = -1;
        std::string countryCode;
        std::map<std::string, std::string> profile;  // the last uploaded profile, member by member
        std::optional<System::DateTime> lastRename;
        std::string token;
        int32_t order = 0;
    };

    struct Prize {
        std::string id;
        int32_t index = -1;
        int32_t rank = -1;
    };

    // The week formula: weeks of `duration` seconds from `firstStart`. The default reads the current
    // tournament configuration (on the calling thread, the main one).
    TournamentServerStandIn();
    TournamentServerStandIn(System::DateTime firstStart, int32_t duration);
    ~TournamentServerStandIn();

    void Start(int port = 0);
    void Stop();
    // "http://127.0.0.1:<port>/".
    std::string BaseUrl() const;
    LoopbackHttpServer& Server() { return server_; }
    std::vector<LoopbackRequest> Requests() const { return server_.Requests(); }

    // The rank rows' tiers, best first.
    void SetTiers(std::vector<Tier> tiers);
    static std::vector<Tier> TiersOf(const TournamentRewardRepository& repository);

    // Controls.
    void ForceStatus(Operation operation, int status, std::string body = {});
    void ClearForcedStatus(Operation operation);
    // The operation's requests are never answered (until Stop).
    void Hold(Operation operation, bool hold = true);
    void SetReplyDelay(std::chrono::milliseconds delay);
    // Integers in replies go out as texts of digits.
    void SetDigitTextIntegers(bool on);
    // The registration's "player" goes out as JSON text.
    void SetPlayerAsText(bool on);
    // Another registered player with a score this week.
    void AddRival(const std::string& id, const std::string& name, int32_t score, const std::string& countryCode = {});

    // Read the state (main thread; the server answers on its own).
    std::optional<Player> FindPlayer(const std::string& id) const;
    std::optional<Prize> PendingPrize(const std::string& id) const;
    int32_t PositionOf(const std::string& id) const;
    int32_t CurrentWeek() const;

private:
    LoopbackReply Handle(Operation operation, const LoopbackRequest& request);
    LoopbackReply Answer(Operation operation, const LoopbackRequest& request);
    void RollIfNewWeek();
    std::vector<const Player*> Ranked() const;
    int32_t TierOf(int32_t position, int32_t players) const;
    int32_t NextPrizeScore(const Player& player, int32_t position, const std::vector<const Player*>& ranked) const;
    std::string Row(const Player& player, int32_t position, int32_t players) const;
    std::string Int(int64_t value) const;
    int32_t WeekAt(System::DateTime t) const;

    LoopbackHttpServer server_;
    mutable std::mutex mutex_;
    System::DateTime firstStart_;
    int32_t duration_ = 604800;
    int32_t week_ = 0;
    std::vector<Tier> tiers_;
    std::map<std::string, Player> players_;
    std::map<std::string, Prize> prizes_;
    std::map<Operation, std::pair<int, std::string>> forced_;
    std::map<Operation, bool> held_;
    std::chrono::milliseconds delay_{0};
    bool digitText_ = false;
    bool playerAsText_ = false;
    int32_t nextOrder_ = 0;
};

}  // namespace TestSupport
