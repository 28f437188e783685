// Feeds arbitrary bytes to the reader of the tournament's remote reward overrides. It may refuse the
// text (an error line and the built-in default) but never crash or convert a number outside its
// field's range (the sanitizers watch the conversions); a refusal must leave both lists empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"
#include "liveops/tournament/rewards/tournament_reward_config.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Refused sections are logged as errors; keep the fuzzer's output readable.
    [[maybe_unused]] static const int sink = Engine::Debug::AddSink([](const Engine::LogEntry&) {});
    std::string_view text(reinterpret_cast<const char*>(data), size);
    static int errors = 0;
    [[maybe_unused]] static const int counter = Engine::Debug::AddSink([](const Engine::LogEntry& entry) {
        if (entry.type == Engine::LogType::Error) ++errors;
    });
    const int before = errors;
    TournamentRewardConfig config = ReadTournamentRewardConfig(text);
    if (errors != before && !(config.Rewards.empty() && config.ClanRewards.empty())) std::abort();
    return 0;
}
