#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/runner_process.hpp"
#include "tests/app/runner_saves.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/tournament_server_stand_in.hpp"

namespace fs = std::filesystem;

namespace {

using RunnerTest::RunResult;

class RunnerTournamentWeekTest : public RunnerTest::RunnerSaveTest {};

TEST_F(RunnerTournamentWeekTest, Explore) {
    TestSupport::ScopedFakeClock clock;
    const System::DateTime start(2026, 12, 29, 10, 0, 0, System::DateTimeKind::Utc);
    clock.clock().SetUtcNowTicks(start.Ticks());
    TestSupport::TournamentServerStandIn server(System::DateTime(2018, 9, 3, 0, 0, 0, System::DateTimeKind::Utc), 604800);
    server.Start();
    const fs::path data = dataDir() / "player";
    ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data));
    const fs::path content = RunnerTest::ContentWithTournamentRunSeconds(dataDir() / "content", 10);
    const RunResult run = RunnerTest::RunKestrova({"--online", "--content", content.string(), "--tournaments", "--tournament-server", server.BaseUrl(),
        "--clock-start", "2026-12-29T10:00:00Z", "--data-dir", data.string(), "--seconds", "1", "--verbose", "--script",
        std::string(KESTROVA_RUNNER_FIXTURES) + "/tournament_week_first.txt"});
    std::printf("%s\n", run.output.c_str());
    for (auto& r : server.Requests()) std::printf("REQ %s %s %s\n", r.method.c_str(), r.path.c_str(), r.body.c_str());
}

}  // namespace
