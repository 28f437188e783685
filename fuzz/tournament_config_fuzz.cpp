// Feeds arbitrary bytes to the tournament's readers: as the "TournamentConfig" section (decoded as the
// remote configuration decodes it, then checked), and as a date text, both as the parser sees it and as
// the start of week 0. The week computation then runs on what was read at the calendar's ends and now.
// Nothing may crash or compute out of range; the checked record always has a positive week.
// The same bytes are also read as the "DailyObjective" section: a record that reads writes a text that
// reads back as the same record, and the day bonus walk ends on one of its candidates or the default.
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/timed/time_utils.hpp"
#include "liveops/objectives/daily_objective_config.hpp"
#include "liveops/tournament/tournament_config.hpp"
#include "liveops/tournament/tournament_manager.hpp"

namespace {

void RunWeeks(const TournamentConfig& config) {
    if (config.TournamentDuration <= 0) std::abort();
    const System::DateTime first = TournamentManager::FirstStartDate(config);
    const System::DateTime times[] = {System::DateTime::MinValue(), System::DateTime::MaxValue(),
                                      HVFramework::Core::AppDateTime::UtcNow(), first};
    for (System::DateTime t : times) {
        const int32_t id = TournamentManager::IdForTime(first, config.TournamentDuration, t);
        const System::DateTime start = TournamentManager::WeekStart(first, config.TournamentDuration, id);
        const System::DateTime end = start.AddSeconds(config.TournamentDuration);
        if (end < start) std::abort();
        // The cooldown test and the time left, as the manager computes them.
        volatile bool cooling = (t - start).TotalSeconds() < config.TournamentCooldownTime;
        volatile double left = (end - t).TotalSeconds();
        (void)cooling;
        (void)left;
    }
    if (TournamentManager::IdForTime(first, config.TournamentDuration, first) != 0) std::abort();
}

void CheckDailyObjectiveSection(const nlohmann::json& section) {
    using DailyObjective::DailyObjectiveBonus;
    using DailyObjective::DailyObjectiveConfig;
    DailyObjectiveConfig config;
    try {
        config = section.get<DailyObjectiveConfig>();
    } catch (const std::exception&) {
        return;  // refused: the built-in record stays in force
    }
    const nlohmann::json written = nlohmann::json::parse(config.RemoteSettingContent());
    if (nlohmann::json(written.get<DailyObjectiveConfig>()) != written) std::abort();
    const float total = config.TotalBonusWeight();
    for (float r : {0.0f, -1.0f, total, total / 2, std::nextafter(total, INFINITY)}) {
        const DailyObjectiveBonus* chosen = &config.ChooseBonus(r);
        bool known = chosen == &config.DefaultBonus;
        for (const auto& entry : config.ObjectiveBonus) known = known || (entry && chosen == &*entry);
        if (!known) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Refused input is logged; keep the fuzzer's output readable.
    [[maybe_unused]] static const int sink = Engine::Debug::AddSink([](const Engine::LogEntry&) {});
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The section: what the remote configuration would decode, or the defaults when it cannot.
    TournamentConfig config = TournamentConfig::Default();
    const nlohmann::json section = nlohmann::json::parse(text, nullptr, false);
    if (!section.is_discarded()) {
        try {
            config = section.get<TournamentConfig>();
        } catch (const std::exception&) {
            config = TournamentConfig::Default();
        }
    }
    RunWeeks(TournamentConfig::Checked(config));
    if (!section.is_discarded()) CheckDailyObjectiveSection(section);

    // The bytes as a date text, read alone and as the start of week 0.
    (void)TimeUtils::DateTimeParse(std::string_view(text));
    TournamentConfig dated = TournamentConfig::Default();
    dated.TournamentStartDate = text;
    RunWeeks(TournamentConfig::Checked(dated));
    return 0;
}
