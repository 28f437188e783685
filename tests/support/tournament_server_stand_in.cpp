/*
 * Plays the tournament backend over a loopback HTTP server, with players, scores and prizes kept
 * in memory. Routes lead to Handle, which applies the delay, holds and forced statuses the test
 * has set, rolls the week over when the app clock has passed into a new one, and then lets Answer
 * work on the state and build the JSON. Server threads and the test share that state under mutex_;
 * the private helpers that read or change it take no lock and rely on their caller holding it.
 */
#include "tests/support/tournament_server_stand_in.hpp"

#include <algorithm>
#include <thread>

#include "framework/clock/app_date_time.hpp"
#include "framework/json/json_helper.hpp"
#include "liveops/tournament/net/rest_client.hpp"
#include "liveops/tournament/net/tournament_replies.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/tournament_manager.hpp"

namespace TestSupport {
namespace {

using HVFramework::Utilities::JsonValue;
namespace Json = HVFramework::Utilities::JsonHelper;

LoopbackReply JsonReply(int status, const std::string& body) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = body;
    reply.contentType = "application/json";
    return reply;
}

std::string Text(const JsonValue& object, const char* member) { return Network::Restful::ReplyText(object, member); }

}  // namespace

// Takes the start date and duration from the current tournament configuration, so weeks here are
// numbered by the same values the game is configured with.
TournamentServerStandIn::TournamentServerStandIn()
    : TournamentServerStandIn(TournamentManager::FirstStartDate(TournamentConfig::Current()),
                              TournamentConfig::Current().TournamentDuration) {}

TournamentServerStandIn::TournamentServerStandIn(System::DateTime firstStart, int32_t duration)
    : firstStart_(firstStart), duration_(duration) {
    // Starting in the present week means the first request does not trigger a rollover.
    week_ = WeekAt(HVFramework::Core::AppDateTime::UtcNow());
    struct RouteOf {
        const char* method;
        const char* pattern;
        Operation operation;
    };
    // Patterns must match the whole path, so registering at "/players/" does not catch
    // "/players/abc". Group 1 is the player's id and group 2 the prize's. Name has no route of its
    // own: Handle derives it from Profile.
    for (const RouteOf& r : {RouteOf{"POST", "/players/", Operation::Register},
                             RouteOf{"POST", "/players/([^/]+)", Operation::Profile},
                             RouteOf{"POST", "/players/([^/]+)/score", Operation::Score},
                             RouteOf{"GET", "/players/([^/]+)/rank", Operation::Rank},
                             RouteOf{"GET", "/players/([^/]+)/top", Operation::Top},
                             RouteOf{"GET", "/players/([^/]+)/prize", Operation::Prize},
                             RouteOf{"DELETE", "/players/([^/]+)/prize/(.+)", Operation::Collect},
                             RouteOf{"POST", "/players/([^/]+)/token", Operation::Token}}) {
        Operation op = r.operation;
        server_.Route(r.method, r.pattern, [this, op](const LoopbackRequest& request) { return Handle(op, request); });
    }
}

// Stops the server before the members go away, since its handlers hold this object's pointer and
// use its state.
TournamentServerStandIn::~TournamentServerStandIn() { Stop(); }

void TournamentServerStandIn::Start(int port) { server_.Start(port); }
void TournamentServerStandIn::Stop() { server_.Stop(); }
std::string TournamentServerStandIn::BaseUrl() const { return server_.Url("/"); }

void TournamentServerStandIn::SetTiers(std::vector<Tier> tiers) {
    std::lock_guard lock(mutex_);
    tiers_ = std::move(tiers);
}

// Turns the repository's rows into rank ranges. A null row, or one whose range is too short, still
// adds a Tier with its default bounds, so that a tier's index stays equal to its row's index,
// which is what the replies send as the reward.
std::vector<TournamentServerStandIn::Tier> TournamentServerStandIn::TiersOf(const TournamentRewardRepository& repository) {
    std::vector<Tier> tiers;
    for (const auto& row : repository.Rewards()) {
        Tier tier;
        if (row && row->CurrentRewardMode() == RankingReward::RewardMode::PositionPercentage) {
            tier.percentage = true;
            const auto& range = row->RankPercentageRange();
            if (range.size() >= 2) tier.first = range[0], tier.last = range[1];
        } else if (row) {
            const auto& range = row->RankPositionRange();
            // A single number is a tier for one position: a range of just 5 becomes 5 to 5.
            if (range.size() >= 2) tier.first = static_cast<float>(range[0]), tier.last = static_cast<float>(range[1]);
            else if (range.size() == 1) tier.first = tier.last = static_cast<float>(range[0]);
        }
        tiers.push_back(tier);
    }
    return tiers;
}

// Stays in force until cleared. A forced request is answered before the rollover and before
// Answer, so it leaves players, scores and prizes untouched.
void TournamentServerStandIn::ForceStatus(Operation operation, int status, std::string body) {
    std::lock_guard lock(mutex_);
    forced_[operation] = {status, std::move(body)};
}
void TournamentServerStandIn::ClearForcedStatus(Operation operation) {
    std::lock_guard lock(mutex_);
    forced_.erase(operation);
}
// Affects requests that reach Handle from now on. Switching it off does not free a request already
// held; that one waits for Stop.
void TournamentServerStandIn::Hold(Operation operation, bool hold) {
    std::lock_guard lock(mutex_);
    held_[operation] = hold;
}
void TournamentServerStandIn::SetReplyDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    delay_ = delay;
}
void TournamentServerStandIn::SetDigitTextIntegers(bool on) {
    std::lock_guard lock(mutex_);
    digitText_ = on;
}
void TournamentServerStandIn::SetPlayerAsText(bool on) {
    std::lock_guard lock(mutex_);
    playerAsText_ = on;
}

// Adding an id again overwrites its name, score and country and gives it a new order, which puts
// it behind the players it ties with.
void TournamentServerStandIn::AddRival(const std::string& id, const std::string& name, int32_t score,
                                       const std::string& countryCode) {
    std::lock_guard lock(mutex_);
    Player& p = players_[id];
    p.id = id;
    p.name = name;
    p.score = score;
    p.countryCode = countryCode;
    p.order = nextOrder_++;
}

std::optional<TournamentServerStandIn::Player> TournamentServerStandIn::FindPlayer(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = players_.find(id);
    if (it == players_.end()) return std::nullopt;
    return it->second;
}

std::optional<TournamentServerStandIn::Prize> TournamentServerStandIn::PendingPrize(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = prizes_.find(id);
    if (it == prizes_.end()) return std::nullopt;
    return it->second;
}

// Position counted from 1, or -1 for an id that is not registered.
int32_t TournamentServerStandIn::PositionOf(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto ranked = Ranked();
    for (size_t i = 0; i < ranked.size(); ++i)
        if (ranked[i]->id == id) return static_cast<int32_t>(i + 1);
    return -1;
}

// The week the state belongs to, not the clock's: it moves on only when a request gets as far as
// the rollover.
int32_t TournamentServerStandIn::CurrentWeek() const {
    std::lock_guard lock(mutex_);
    return week_;
}

int32_t TournamentServerStandIn::WeekAt(System::DateTime t) const {
    return TournamentManager::IdForTime(firstStart_, duration_, t);
}

// Best score first; among equal scores the player with the lower order leads. The result points
// into players_, so use it only while mutex_ is held.
std::vector<const TournamentServerStandIn::Player*> TournamentServerStandIn::Ranked() const {
    std::vector<const Player*> ranked;
    for (const auto& [id, p] : players_) ranked.push_back(&p);
    std::stable_sort(ranked.begin(), ranked.end(), [](const Player* a, const Player* b) {
        return a->score != b->score ? a->score > b->score : a->order < b->order;
    });
    return ranked;
}

// Index of the first tier whose range contains the position, both ends included, or -1 when none
// does. Percentage tiers compare the share of the field: position 3 of 40 is 7.5, which falls in a
// tier from 5 to 10. Where two tiers share a bound, the earlier one wins.
int32_t TournamentServerStandIn::TierOf(int32_t position, int32_t players) const {
    for (size_t i = 0; i < tiers_.size(); ++i) {
        const Tier& t = tiers_[i];
        float at = t.percentage && players > 0 ? 100.0f * static_cast<float>(position) / static_cast<float>(players)
                                               : static_cast<float>(position);
        if (at >= t.first && at <= t.last) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t TournamentServerStandIn::NextPrizeScore(const Player& player, int32_t position,
                                                const std::vector<const Player*>& ranked) const {
    // The points that would lift the player past the last position of the next better tier.
    const int32_t players = static_cast<int32_t>(ranked.size());
    const int32_t tier = TierOf(position, players);
    // Tier 0 is the best, so there is nothing left to aim for.
    if (tier == 0) return 0;
    // Walks up from the player to the nearest position with a better tier. With tiers 1-1, 2-3 and
    // 4-10, a player at position 5 with 90 points passes over 4 and stops at 3; if that rival has
    // 120, the answer is 120 - 90 + 1 = 31. The extra point matters because a tie may leave the
    // rival ahead. A player without a tier stops at the first position that has one.
    for (int32_t p = position - 1; p >= 1; --p) {
        int32_t t = TierOf(p, players);
        if (t >= 0 && (tier < 0 || t < tier)) return std::max(0, ranked[p - 1]->score - player.score + 1);
    }
    return 0;
}

// Writes 42 as a bare number, or as "42" in quotes when digit text is on. Reply integers go
// through here so that one switch changes them together.
std::string TournamentServerStandIn::Int(int64_t value) const {
    return digitText_ ? "\"" + std::to_string(value) + "\"" : std::to_string(value);
}

// The name and country are encoded as JSON strings, so quotes in them cannot break the hand-built
// object. The country member is left out when empty.
std::string TournamentServerStandIn::Row(const Player& player, int32_t position, int32_t players) const {
    JsonValue name = player.name;
    std::string row = "{\"rank\":" + Int(position) + ",\"name\":" + Json::ToJson(name) + ",\"socre\":" + Int(player.score) +
                      ",\"reward\":" + Int(TierOf(position, players));
    if (!player.countryCode.empty()) row += ",\"country_code\":" + Json::ToJson(JsonValue(player.countryCode));
    return row + "}";
}

// Closes the finished week on the first request after it: prizes are given by final rank, then
// scores restart. After a gap of several weeks there is still one rollover, with prizes for the
// week last played. A clock set back changes nothing.
void TournamentServerStandIn::RollIfNewWeek() {
    const int32_t now = WeekAt(HVFramework::Core::AppDateTime::UtcNow());
    if (now <= week_) return;
    auto ranked = Ranked();
    const int32_t count = static_cast<int32_t>(ranked.size());
    for (int32_t i = 0; i < count; ++i) {
        const Player& p = *ranked[i];
        // Players without points get no prize, but they still count towards the field that
        // percentage tiers are measured against.
        if (p.score <= 0) continue;
        // Replaces a prize the player has not collected yet. The id joins week and player, such as
        // "w3-abc", so an id from an earlier week no longer matches. The index is -1 when the rank
        // falls in no tier.
        prizes_[p.id] = Prize{"w" + std::to_string(week_) + "-" + p.id, TierOf(i + 1, count), i + 1};
    }
    // Only after the prizes are worked out, because the ranking reads these scores. Index -1 lets
    // the new week's numbering begin again at 0.
    for (auto& [id, p] : players_) {
        p.score = 0;
        p.lastScoreIndex = -1;
    }
    week_ = now;
}

LoopbackReply TournamentServerStandIn::Handle(Operation operation, const LoopbackRequest& request) {
    std::chrono::milliseconds delay;
    {
        std::lock_guard lock(mutex_);
        delay = delay_;
    }
    // Sleeps without the lock, so other requests and the test's own calls go on meanwhile.
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
    if (operation == Operation::Profile) {
        // One path serves both: the profile upload names the player's id, a rename only the name.
        const JsonValue body = Json::DictionaryFromJson(request.body);
        const bool upload = body.contains("player") && body["player"].is_object() && body["player"].contains("id");
        // Done before the checks below, so holds and forced statuses can be set for renames and
        // uploads separately.
        if (!upload) operation = Operation::Name;
    }
    std::lock_guard lock(mutex_);
    // A hold takes precedence over a forced status for the same operation.
    if (held_[operation]) {
        LoopbackReply reply;
        reply.hold = true;
        return reply;
    }
    if (auto it = forced_.find(operation); it != forced_.end()) return JsonReply(it->second.first, it->second.second);
    RollIfNewWeek();
    return Answer(operation, request);
}

// Runs with mutex_ held by Handle. Apart from Register and Profile, which can create a player, the
// operations answer 423 when the id in the path is unknown.
LoopbackReply TournamentServerStandIn::Answer(Operation operation, const LoopbackRequest& request) {
    const JsonValue body = Json::DictionaryFromJson(request.body);
    const std::string id = request.matches.size() > 1 ? request.matches[1] : std::string();
    const bool known = players_.count(id) > 0;

    switch (operation) {
        case Operation::Register: {
            const JsonValue player = body.contains("player") ? body["player"] : JsonValue::object();
            const std::string pid = Text(player, "id");
            const std::string name = Text(player, "name");
            if (pid.empty() || name.empty()) return JsonReply(400, "{}");
            Player& p = players_[pid];
            // An empty id marks an entry just created by the lookup. Registering a known id again
            // changes nothing and returns the stored record, with the old name and score.
            if (p.id.empty()) {
                p.id = pid;
                p.name = name;
                p.order = nextOrder_++;
            }
            std::string record = "{\"id\":" + Json::ToJson(JsonValue(p.id)) + ",\"name\":" + Json::ToJson(JsonValue(p.name)) +
                                 ",\"score\":" + Int(p.score) + ",\"lastScoreIndex\":" + Int(p.lastScoreIndex) + "}";
            // Encodes the finished record a second time, so "player" holds a string containing
            // JSON instead of an object.
            if (playerAsText_) record = Json::ToJson(JsonValue(record));
            return JsonReply(200, "{\"player\":" + record + "}");
        }
        case Operation::Profile: {
            const JsonValue player = body.contains("player") ? body["player"] : JsonValue::object();
            if (player.is_object() && player.contains("id")) {
                // Creates the player if needed, under the id from the path. Name and country
                // change only when the upload contains them.
                Player& p = players_[id];
                if (p.id.empty()) {
                    p.id = id;
                    p.order = nextOrder_++;
                }
                for (const auto& [key, value] : player.items()) p.profile[key] = Network::ValueText(value);
                if (player.contains("name")) p.name = Text(player, "name");
                if (player.contains("country_code")) p.countryCode = Text(player, "country_code");
                return JsonReply(200, "{}");
            }
            return JsonReply(400, "{}");
        }
        case Operation::Name: {
            const JsonValue player = body.contains("player") ? body["player"] : JsonValue::object();
            if (!known) return JsonReply(423, "{}");
            Player& p = players_[id];
            const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
            // One rename in seven days: after one at noon on the 1st, the next is accepted from
            // noon on the 8th. A refusal does not restart the wait, and the name given at
            // registration does not count as a rename.
            if (p.lastRename && now < p.lastRename->AddDays(7)) return JsonReply(429, "{}");
            p.name = Text(player, "name");
            p.lastRename = now;
            return JsonReply(200, "{}");
        }
        case Operation::Score: {
            if (!known) return JsonReply(423, "{}");
            Player& p = players_[id];
            const JsonValue score = body.contains("score") ? body["score"] : JsonValue::object();
            const auto delta = Network::Restful::ReplyInt(score, "delta");
            const JsonValue index = score.is_object() && score.contains("index") ? score["index"] : JsonValue();
            int status = 409;
            // The index must be a JSON integer above the last one accepted, so a resent score is
            // not added twice. After index 4, another 4 gets 409 and 5 gets 200. Both replies
            // carry the stored score and index, from which a client can catch up.
            if (delta && index.is_number_integer() && index.get<int64_t>() > p.lastScoreIndex) {
                p.score += *delta;
                p.lastScoreIndex = index.get<int64_t>();
                status = 200;
            }
            return JsonReply(status, "{\"score\":" + Int(p.score) + ",\"lastScoreIndex\":" + Int(p.lastScoreIndex) + "}");
        }
        case Operation::Rank:
        case Operation::Top: {
            if (!known) return JsonReply(423, "{}");
            auto ranked = Ranked();
            const int32_t count = static_cast<int32_t>(ranked.size());
            int32_t position = 0;
            for (int32_t i = 0; i < count; ++i)
                if (ranked[i]->id == id) position = i + 1;
            // Rank shows up to two neighbours on either side, Top the first ten. Position 7 of 40
            // gives rows 5 to 9; position 1 of 3 gives 1 to 3.
            const int32_t first = operation == Operation::Rank ? std::max(1, position - 2) : 1;
            const int32_t last = operation == Operation::Rank ? std::min(count, position + 2) : std::min(count, 10);
            std::string rows;
            for (int32_t p = first; p <= last; ++p) rows += (rows.empty() ? "" : ",") + Row(*ranked[p - 1], p, count);
            // The position is at least 1 here, because a known player is always in the ranking.
            const Player& me = *ranked[position - 1];
            // The two replies carry the same tier index under different member names.
            const char* tierMember = operation == Operation::Rank ? "reward" : "prize";
            return JsonReply(200, "{\"top\":[" + rows + "],\"player\":{\"rank\":" + Int(position) + ",\"" + tierMember +
                                      "\":" + Int(TierOf(position, count)) +
                                      ",\"nextPrizeScore\":" + Int(NextPrizeScore(me, position, ranked)) + "}}");
        }
        // Reading a prize does not use it up; it stays until collected or replaced at a rollover.
        case Operation::Prize: {
            if (!known) return JsonReply(423, "{}");
            auto it = prizes_.find(id);
            if (it == prizes_.end()) return JsonReply(404, "");
            const Prize& prize = it->second;
            return JsonReply(200, "{\"rank\":" + Int(prize.rank) + ",\"prize\":{\"id\":" + Json::ToJson(JsonValue(prize.id)) +
                                      ",\"index\":" + Int(prize.index) + ",\"rank\":" + Int(prize.rank) + "}}");
        }
        case Operation::Collect: {
            if (!known) return JsonReply(423, "{}");
            const std::string prizeId = request.matches.size() > 2 ? request.matches[2] : std::string();
            auto it = prizes_.find(id);
            // The id must name the prize now pending, so collecting the same prize twice gives 404
            // the second time.
            if (it == prizes_.end() || it->second.id != prizeId) return JsonReply(404, "");
            prizes_.erase(it);
            return JsonReply(200, "{}");
        }
        case Operation::Token: {
            if (!known) return JsonReply(423, "{}");
            players_[id].token = Text(body, "token");
            return JsonReply(200, "{}");
        }
    }
    return JsonReply(404, "");
}

}  // namespace TestSupport
