// A leaderboard reply of 1,000 rows taken all the way into the tournament manager's cache (decoded,
// read, each row made an entry with its tier and country flag, the list keyed by position and copied
// to the cache) beside decoding the same reply alone, measured in the same run (goal: at most 2x).
// The reply comes from a client that answers at once from memory, so no transport is timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/median_reporter.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "liveops/tournament/identity/flag_manager.hpp"
#include "liveops/tournament/net/rest_client.hpp"
#include "liveops/tournament/net/tournament_client.hpp"
#include "liveops/tournament/ranking/tournament_rank_controller.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "ui/framework/menu_framework_types.hpp"

namespace {

using Network::Restful::AbstractTournamentClient;
using HVFramework::Utilities::JsonValue;

constexpr int kRows = 1000;
constexpr int kRepetitions = 7;

// The reply: 1,000 rows around the player, integers as the server may send them (numbers and texts of
// digits), country codes in mixed case from the shipped table, one row in ten without a code.
std::string RankReply(const FlagManager::Table& flags) {
    std::string body = R"({"top":[)";
    auto code = flags.begin();
    for (int i = 0; i < kRows; ++i) {
        if (i) body += ',';
        const int position = 4001 + i;
        std::string score = std::to_string(90000 - 7 * i);
        if (i % 2) score = '"' + score + '"';
        body += R"({"rank":)" + std::to_string(position) + R"(,"name":"Player )" + std::to_string(position) +
                R"(","socre":)" + score + R"(,"reward":)" + std::to_string(3 + i / 400);
        if (i % 10 != 9) {
            if (++code == flags.end()) code = flags.begin();
            std::string text = code->first;
            if (i % 3 == 0) for (char& c : text) c = static_cast<char>(c | 0x20);
            body += R"(,"country_code":")" + text + '"';
        }
        body += '}';
    }
    body += R"(],"player":{"rank":4500,"reward":3,"nextPrizeScore":120}})";
    return body;
}

// Answers the rank call at once with the reply decoded and read as the client reads it.
class MemoryRankClient final : public AbstractTournamentClient {
public:
    void GetRank(const std::string&, RankCallback callback) override {
        Network::RestResponse response{200, body};
        const JsonValue reply = Network::Serializer::JsonResponseSerializer().Serialize(&response);
        auto r = Network::Restful::TournamentReplies::ReadRank(std::nullopt, reply, 200);
        callback(r.success, std::move(r.rows), r.rank, r.reward, r.nextPrizeScore, r.known);
    }
    void GetTop(const std::string&, TopCallback) override {}
    void RegisterPlayer(const std::string&, const std::string&, RegisterCallback) override {}
    void GetRewards(const std::string&, RewardsCallback) override {}
    void SendDiff(const std::string&, int32_t, int64_t, DiffCallback) override {}
    void collectReward(const std::string&, const std::string&, CollectCallback) override {}
    void SetPlayerName(const std::string&, const std::string&, NameCallback) override {}
    void SetPlayer(const std::string&, const JsonValue&, SetPlayerCallback) override {}
    void SendFCMToken(const std::string&, const JsonValue&, TokenCallback) override {}
    std::string body;
};

struct Hub {
    TournamentManager* manager = nullptr;
    TournamentRankController* controller = nullptr;
    std::string body;

    Hub() {
        Engine::Reset();
        Engine::Settings settings;
        settings.contentFolder = KESTROVA_CONTENT_DIR;
        settings.persistentFolder = (std::filesystem::temp_directory_path() / "kestrova-rank-cache-bench").string();
        std::filesystem::remove_all(settings.persistentFolder);
        std::filesystem::create_directories(settings.persistentFolder);
        Engine::Initialize(settings);
        RegisterAppTypes();
        Kestrova::UI::RegisterMenuFrameworkTypes();
        App::Instance();
        manager = TournamentManager::Current();
        FlagManager* flags = FlagManager::Current();
        if (!manager || !flags) return;
        body = RankReply(flags->Flags());
        auto* client = manager->gameObject()->AddComponent<MemoryRankClient>();
        client->body = body;
        manager->_client = Engine::Ref<AbstractTournamentClient>(client);
        controller = Engine::GameObject::Create("Leaderboard")->AddComponent<TournamentRankController>();
    }
    ~Hub() { Engine::Reset(); }
};

void DecodeAlone(benchmark::State& state) {
    Hub hub;
    if (hub.body.empty()) return state.SkipWithError("no hub");
    Network::Serializer::JsonResponseSerializer json;
    for (auto _ : state) {
        Network::RestResponse response{200, hub.body};
        JsonValue reply = json.Serialize(&response);
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(DecodeAlone)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void IntoTheCache(benchmark::State& state) {
    Hub hub;
    if (!hub.controller) return state.SkipWithError("no hub");
    for (auto _ : state) {
        Engine::Coroutine task = hub.controller->FetchPlayerRank();
        benchmark::DoNotOptimize(task);
    }
    // The fetch ends within the call: the reply is there before the routine first waits.
    if (hub.manager->CachedRankDatas.size() != kRows + 1) state.SkipWithError("the cache does not hold the rows and the gap");
}
BENCHMARK(IntoTheCache)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunInterleaved(argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "median, a 1,000-row rank reply into the cache / decoding it alone", "IntoTheCache",
                             "DecodeAlone", "at most 2x");
    benchmark::Shutdown();
    return 0;
}
